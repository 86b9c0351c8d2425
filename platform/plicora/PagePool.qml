// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype PagePool
    \inqmlmodule org.vexal.plicora
    \brief Creates pages from the URLs of their QML files once, and keeps
    them.

    Creates pages from the URLs of their QML files once, and keeps them: the
    second request for a URL gives the same page, with the state the user
    left in it. The pool owns its pages; they go when it goes, or on clear()
    and deletePage().

    \list
    \li pageForUrl(url), contains(page), urlForPage(page).
    \li deletePage(page), clear().
    \endlist

    Accessibility: none, it shows nothing itself.
*/
QtObject {
    id: root

    /*!
        The latest page asked for.
    */
    readonly property url lastLoadedUrl: root._lastUrl
    /*!
        The latest page asked for.
    */
    readonly property Item lastLoadedItem: root._lastItem

    /*! \internal */
    property url _lastUrl
    /*! \internal */
    property Item _lastItem: null
    /*!
        \internal
        Keyed by URL string; the values are the pages.
    */
    property var _pages: ({})
    /*! \internal */
    property list<Item> _owned
    /*!
        \internal
        Where pages wait while no page row shows them: an item, so that they
        are items among items, but never shown.
    */
    readonly property Item _holder: Item {
        visible: false
    }

    /*!
        Returns the page of \a url, created with the \a properties on first
        request; null, with a warning, when the file cannot be loaded.
    */
    function loadPage(url: url, properties: var): Item {
        const key = url.toString();
        if (key.length === 0) {
            console.warn("PagePool: loadPage() needs the URL of a page");
            return null;
        }
        let page = root._pages[key] ?? null;
        if (!page) {
            const component = Qt.createComponent(key);
            if (component.status !== Component.Ready) {
                console.warn("PagePool: cannot load", key + ":", component.errorString());
                return null;
            }
            page = component.createObject(root._holder, properties ?? {}) as Item;
            if (!page) {
                console.warn("PagePool: cannot create the page of", key + ":", component.errorString());
                return null;
            }
            const pages = Object.assign({}, root._pages);
            pages[key] = page;
            root._pages = pages;
            root._owned = Array.from(root._owned).concat([page]);
        }
        root._lastUrl = url;
        root._lastItem = page;
        return page;
    }

    function pageForUrl(url: url): Item {
        return root._pages[url.toString()] ?? null;
    }

    function contains(page: Item): bool {
        return root.urlForPage(page).length > 0;
    }

    function urlForPage(page: Item): string {
        for (const key in root._pages) {
            if (root._pages[key] === page)
                return key;
        }
        return "";
    }

    function deletePage(page: Item): void {
        const key = root.urlForPage(page);
        if (key.length === 0)
            return;
        const pages = Object.assign({}, root._pages);
        delete pages[key];
        root._pages = pages;
        root._owned = Array.from(root._owned).filter(item => item !== page);
        if (root._lastItem === page) {
            root._lastItem = null;
            root._lastUrl = "";
        }
        page.destroy();
    }

    function clear(): void {
        const owned = Array.from(root._owned);
        root._pages = {};
        root._owned = [];
        root._lastItem = null;
        root._lastUrl = "";
        for (const page of owned)
            page.destroy();
    }
}
