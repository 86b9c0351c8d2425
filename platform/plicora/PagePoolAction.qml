// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype PagePoolAction
    \inqmlmodule org.vexal.plicora
    \brief An action that shows a page of a page pool in a page row.

    An action that shows a page of a page pool in a page row: triggering it
    loads the page from \c pagePool (once; later triggers reuse it) and
    pushes it on \c pageStack after \c basePage, or as a layer with \c
    useLayers. It is checked while its page is the pool's latest.

    Accessibility: as any Action; its checked state tells which page shows.
*/
Action {
    id: root

    /*!
        The URL of the page's QML file, relative to the file that declares
        the action.
    */
    property url page
    /*!
        The PagePool that keeps the page.
    */
    property PagePool pagePool: null
    /*!
        The PageRow that shows it.
    */
    property PageRow pageStack: null
    /*!
        The page of the row after which the page goes; every page after it
        is removed first. Without it, the page goes after the current page.
    */
    property Item basePage: null
    /*!
        Given to the page when it is created.
    */
    property var initialProperties: ({})
    /*!
        Push the page on pageStack.layers instead.
    */
    property bool useLayers: false

    /*! \internal */
    function _isCurrent(): bool {
        return root.pagePool !== null && root.page.toString().length > 0
               && root.pagePool.lastLoadedUrl.toString() === root.page.toString();
    }

    checkable: true
    checked: root._isCurrent()

    onTriggered: {
        // A checkable action has just toggled itself; its state is the pool's.
        root.checked = Qt.binding(() => root._isCurrent());
        if (root.page.toString().length === 0)
            return;
        if (!root.pagePool || !root.pageStack) {
            console.warn("PagePoolAction: the action", root.text, "needs a pagePool and a pageStack");
            return;
        }
        const item = root.pagePool.loadPage(root.page, root.initialProperties);
        if (!item)
            return;
        if (root.useLayers) {
            if (root.pageStack.layers.currentItem !== item)
                root.pageStack.layers.push(item);
            return;
        }
        const stack = root.pageStack;
        const base = root.basePage ? stack._pages.indexOf(root.basePage) : -1;
        const at = base >= 0 ? base + 1 : stack.currentIndex + 1;
        if (stack.get(at) === item && stack.depth === at + 1) {
            stack.currentIndex = at;
            return;
        }
        if (base >= 0) {
            stack.pop(root.basePage);
            stack.currentIndex = base;
        }
        stack.push(item);
    }
}
