// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype PageRow
    \inqmlmodule org.vexal.plicora
    \brief The navigation of an application.

    The navigation of an application: pages side by side in columns, the
    newest at the end. When the row is at least two columns wide (\c
    wideMode) it shows as many columns as fit, the last one taking the rest
    of the width; otherwise it shows the current page alone. Above the
    columns a stack of layers holds pages that cover the whole row for a
    while (settings, a picture, a dialog on phones).

    Pages: a page is an Item (as a rule a Page), a Component or the URL of a
    QML file. Pages made from components and URLs belong to the row and are
    destroyed when popped; items given as they are go back to their parent.

    Keyboard: Alt+Left and the mouse's back button go back; Escape closes
    the top layer.

    \list
    \li get(index), depth, currentIndex (writable), currentItem, lastItem,
    initialPage (the page pushed at creation), clear().
    \li columnView.columnWidth: the width of a column (20 grid units).
    \li globalToolBar.style (ApplicationHeaderStyle),
    .showNavigationButtons, .preferredHeight (the height of page headers).
    \endlist

    \c pushDialogLayer() takes any item: one with a \c title property gives the
    dialog window its title, and a page row (or any item declaring
    \c _closeHandler) gets \c closeDialog() as a page does; \c closeDialog()
    closes the dialog or layer that this row was shown in.

    Accessibility: each column header announces its page title as a heading;
    the back and forward buttons are "Navigate Back" and "Navigate Forward".
*/
T.Control {
    id: root

    component ColumnViewSettings: QtObject {
        property real columnWidth: Units.gridUnit * 20
    }

    component GlobalToolBarSettings: QtObject {
        property int style: ApplicationHeaderStyle.Auto
        property int showNavigationButtons: ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton
        property real preferredHeight: Units.gridUnit * 2 + Units.smallSpacing * 2
        readonly property int actualStyle: {
            if (style === ApplicationHeaderStyle.Auto)
                return Settings.isMobile ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.ToolBar;
            return style;
        }
    }

    property var initialPage: null
    readonly property int depth: root._pages.length
    property int currentIndex: -1
    readonly property Item currentItem: root.currentIndex >= 0 && root.currentIndex < root._pages.length
                                        ? root._pages[root.currentIndex] : null
    readonly property Item lastItem: root._pages.length > 0 ? root._pages[root._pages.length - 1] : null
    readonly property bool wideMode: root.availableWidth >= root.columnView.columnWidth * 2
    /*!
        Remove the pages after the current one once they can no longer be
        seen.
    */
    property bool popHiddenPages: false
    readonly property ColumnViewSettings columnView: ColumnViewSettings {}
    readonly property GlobalToolBarSettings globalToolBar: GlobalToolBarSettings {}
    /*!
        A StackView (push, pop, depth, currentItem); depth is 1 while no
        layer is shown.
    */
    readonly property T.StackView layers: layerStack

    /*! \internal */
    property list<Item> _pages
    /*! \internal */
    property list<Item> _columns

    /*! \internal */
    readonly property int _visibleCount: root.wideMode
                                         ? Math.max(1, Math.floor(root.availableWidth / root.columnView.columnWidth)) : 1
    /*! \internal */
    readonly property int _firstShownIndex: root.wideMode
                                            ? Math.max(0, Math.min(root.currentIndex, root.depth - root._visibleCount))
                                            : root.currentIndex
    /*! \internal */
    readonly property int _lastShownIndex: Math.min(root.depth, root._firstShownIndex + root._visibleCount) - 1
    /*!
        \internal
        Narrow, any page before the current one; wide, only a page scrolled
        out of view: one that is in view needs no button to reach it.
    */
    readonly property bool _canGoBackInColumns: root.wideMode ? root._firstShownIndex > 0 : root.currentIndex > 0
    /*! \internal */
    readonly property bool _canGoBack: layerStack.depth > 1 || root._canGoBackInColumns
    /*! \internal */
    readonly property bool _canGoForward: !root.wideMode && root.currentIndex < root.depth - 1
    /*! \internal */
    readonly property int _backButtonIndex: root._canGoBackInColumns
                                            && (root.globalToolBar.showNavigationButtons & ApplicationHeaderStyle.ShowBackButton)
                                            ? root._firstShownIndex : -1
    /*! \internal */
    readonly property int _forwardButtonIndex: root._canGoForward
                                               && (root.globalToolBar.showNavigationButtons & ApplicationHeaderStyle.ShowForwardButton)
                                               ? root.currentIndex : -1
    /*!
        \internal
        The window's controlsVisible: false hides every header of the row.
    */
    property bool _controlsVisible: true
    /*! \internal */
    readonly property int _style: root._controlsVisible ? root.globalToolBar.actualStyle : ApplicationHeaderStyle.None
    /*!
        \internal
        Only the outermost row of a window answers the navigation keys; rows
        inside it hear of them through their layer's backRequested.
    */
    property bool _nested: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            root.columnView.columnWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Units.gridUnit * 10 + topPadding + bottomPadding)
    padding: 0

    Accessible.role: Accessible.Pane

    contentItem: T.StackView {
        id: layerStack

        initialItem: columnsArea
        clip: true

        onCurrentItemChanged: {
            const layer = layerStack.currentItem;
            if (!layer || layer === columnsArea)
                return;
            root._setCloseHandler(layer, () => root._removeLayer(layer));
            const page = layer as Page;
            if (!page)
                return;
            if (!page.header && root._style !== ApplicationHeaderStyle.None) {
                page.header = layerHeaderComponent.createObject(page, {
                    page: page
                }) as Item;
            }
        }

        pushEnter: Units.longDuration > 0 ? pushEnterTransition : null
        pushExit: Units.longDuration > 0 ? stillTransition : null
        popEnter: Units.longDuration > 0 ? stillTransition : null
        popExit: Units.longDuration > 0 ? popExitTransition : null
        replaceEnter: Units.longDuration > 0 ? pushEnterTransition : null
        replaceExit: Units.longDuration > 0 ? popExitTransition : null
    }

    Item {
        id: columnsArea

        BreadcrumbBar {
            id: breadcrumb

            visible: root._style === ApplicationHeaderStyle.Breadcrumb && root.depth > 0
            width: columnsArea.width
            height: visible ? root.globalToolBar.preferredHeight : 0
            pages: root._pages
            currentIndex: root.currentIndex
            showBackButton: root._canGoBackInColumns
                            && (root.globalToolBar.showNavigationButtons & ApplicationHeaderStyle.ShowBackButton)
            onBackRequested: root.goBack()
            onPageChosen: index => root.currentIndex = index
        }

        Item {
            id: columnsHolder

            y: breadcrumb.height
            width: columnsArea.width
            height: columnsArea.height - breadcrumb.height
        }
    }

    Component {
        id: columnComponent

        Item {
            id: column

            required property Item page
            required property int index
            property bool ownsPage: false
            property Item originalParent: null

            readonly property int _style: root._style
            readonly property bool _showHeader: column._style === ApplicationHeaderStyle.ToolBar
                                                || column._style === ApplicationHeaderStyle.Titles
            readonly property bool _shown: root.wideMode
                                           ? column.index >= root._firstShownIndex && column.index <= root._lastShownIndex
                                           : column.index === root.currentIndex
            readonly property real _x: root.wideMode ? (column.index - root._firstShownIndex) * root.columnView.columnWidth : 0
            readonly property real _width: {
                if (!root.wideMode)
                    return columnsHolder.width;
                if (column.index === root._lastShownIndex)
                    return columnsHolder.width - column._x;
                return root.columnView.columnWidth;
            }

            visible: column._shown
            x: root.mirrored ? columnsHolder.width - column._x - column._width : column._x
            width: column._width
            height: columnsHolder.height
            clip: true

            PageHeader {
                id: columnHeader

                page: column.page
                visible: column._showHeader
                width: column.width
                height: column._showHeader ? root.globalToolBar.preferredHeight : 0
                showActions: column._style === ApplicationHeaderStyle.ToolBar
                showBackButton: root._backButtonIndex === column.index
                showForwardButton: root._forwardButtonIndex === column.index
                onBackRequested: root.goBack()
                onForwardRequested: root.goForward()
            }

            Separator {
                visible: root.wideMode && column.index < root._lastShownIndex
                z: 1
                x: root.mirrored ? 0 : column.width - width
                width: 1
                height: column.height
            }

            function adopt(): void {
                const page = column.page;
                column.originalParent = page.parent;
                page.parent = column;
                page.x = 0;
                page.y = Qt.binding(() => columnHeader.height);
                page.width = Qt.binding(() => column.width);
                page.height = Qt.binding(() => column.height - columnHeader.height);
                page.visible = true;
            }

            // Gives the page back, or destroys it when the row made it.
            function release(): void {
                const page = column.page;
                if (!page)
                    return;
                if (column.ownsPage) {
                    page.destroy();
                    return;
                }
                page.width = page.width;
                page.height = page.height;
                page.y = page.y;
                page.visible = false;
                page.parent = column.originalParent;
            }
        }
    }

    Component {
        id: layerHeaderComponent

        PageHeader {
            implicitHeight: root.globalToolBar.preferredHeight
            showBackButton: layerStack.depth > 1
                            && (root.globalToolBar.showNavigationButtons & ApplicationHeaderStyle.ShowBackButton)
            showActions: root._style !== ApplicationHeaderStyle.Titles
            onBackRequested: root.goBack()
        }
    }

    Component {
        id: dialogWindowComponent

        DialogWindow {}
    }

    Transition {
        id: pushEnterTransition

        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Units.longDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            property: "y"
            from: Units.gridUnit * 2
            to: 0
            duration: Units.longDuration
            easing.type: Easing.OutCubic
        }
    }

    Transition {
        id: popExitTransition

        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InCubic
        }
        NumberAnimation {
            property: "y"
            from: 0
            to: Units.gridUnit * 2
            duration: Units.longDuration
            easing.type: Easing.InCubic
        }
    }

    Transition {
        id: stillTransition
    }

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: root._canGoBack && !root._nested
        onActivated: root.goBack()
    }

    Shortcut {
        sequences: [StandardKey.Forward]
        enabled: root._canGoForward && layerStack.depth <= 1 && !root._nested
        onActivated: root.goForward()
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: layerStack.depth > 1 && !root._nested
        onActivated: root.goBack()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton | Qt.ForwardButton
        onTapped: (eventPoint, button) => {
            if (button === Qt.BackButton)
                root.goBack();
            else
                root.goForward();
        }
    }

    onCurrentIndexChanged: {
        if (root.depth === 0) {
            if (root.currentIndex !== -1)
                root.currentIndex = -1;
            return;
        }
        if (root.currentIndex < 0 || root.currentIndex >= root.depth) {
            console.warn("PageRow: there is no page at index", root.currentIndex);
            root.currentIndex = Math.max(0, Math.min(root.depth - 1, root.currentIndex));
            return;
        }
        if (root.popHiddenPages)
            Qt.callLater(root._popHidden);
    }

    onWidthChanged: {
        if (root.popHiddenPages)
            Qt.callLater(root._popHidden);
    }

    /*! \internal */
    function _findNesting(): void {
        let nested = false;
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof PageRow) {
                nested = true;
                break;
            }
        }
        root._nested = nested;
    }

    // A row pushed as a layer of another one learns of it here.
    onParentChanged: root._findNesting()

    Component.onCompleted: {
        root._findNesting();
        if (root.initialPage)
            root.push(root.initialPage);
    }

    Component.onDestruction: {
        for (const column of root._columns)
            root._releaseColumn(column);
    }

    // Set by whoever showed the row in a dialog or layer: what closes it.
    property var _closeHandler: null

    //! Closes the dialog or layer that the row was shown in, as a page's
    //! closeDialog() does; elsewhere it does nothing.
    function closeDialog(): void {
        const close = root._closeHandler;
        if (typeof close === "function")
            close();
    }

    // Gives an item shown in a dialog or layer what closes it: pages and page
    // rows, and any item that declares a _closeHandler property of its own.
    function _setCloseHandler(item: Item, handler: var): void {
        if (!item || !("_closeHandler" in item))
            return;
        if (handler && typeof Reflect.get(item, "_closeHandler") === "function")
            return;
        Reflect.set(item, "_closeHandler", handler);
    }

    //! The page at index, or null.
    function get(index: int): Item {
        return index >= 0 && index < root._pages.length ? root._pages[index] : null;
    }

    /*!
        Removes the pages after the current one, adds \a page (an item, a
        component, a URL or an array of them) at the end, made with the
        \a properties, and makes it current; returns the new page.
    */
    function push(page: var, properties: var): Item {
        if (Array.isArray(page)) {
            let last = null;
            for (const entry of page)
                last = root.push(entry, properties) ?? last;
            return last;
        }
        const made = root._makePage(page, properties);
        if (!made)
            return null;
        if (root.currentIndex >= 0 && root.currentIndex < root.depth - 1)
            root._removeAfter(root.currentIndex);
        root._append(made.item, made.owned);
        return made.item;
    }

    /*!
        Puts \a page, made with the \a properties, in place of the current
        one and of those after it; returns the new page.
    */
    function replace(page: var, properties: var): Item {
        if (root.depth === 0)
            return root.push(page, properties);
        const made = root._makePage(page, properties);
        if (!made)
            return null;
        const index = Math.max(0, root.currentIndex);
        root._removeAfter(index - 1);
        root._append(made.item, made.owned);
        return made.item;
    }

    /*!
        Without argument removes the last page; with a \a page of the row
        removes every page after it. Returns the last page removed.
    */
    function pop(page: var): Item {
        if (root.depth === 0)
            return null;
        let keep = root.depth - 2;
        if (page !== undefined && page !== null) {
            keep = root._pages.indexOf(page as Item);
            if (keep < 0) {
                console.warn("PageRow: pop() was given a page that is not in the row");
                return null;
            }
        }
        if (keep >= root.depth - 1)
            return null;
        const last = root.lastItem;
        root._removeAfter(keep);
        // A removed page may already be gone; report it only while it lives.
        return last;
    }

    function clear(): void {
        root._removeAfter(-1);
    }

    /*!
        What the back and forward buttons do. Back closes the top layer;
        else, on a narrow row, it shows the previous page, and on a wide
        one, while pages are out of view at the start, it removes the
        current page and those after it, so that they come back into view.
        It first emits the leaving page's backRequested(event); a page (or a
        layer with such a signal) that accepts the event stays.
    */
    function goBack(): bool {
        if (layerStack.depth > 1) {
            const layer = layerStack.currentItem;
            if (root._offerBack(layer))
                return true;
            layerStack.pop();
            return true;
        }
        if (!root._canGoBackInColumns)
            return false;
        if (root.wideMode) {
            // Closing the current page (and any after it) brings the pages
            // before it back into view.
            if (root._offerBack(root.currentItem))
                return true;
            root.pop(root.get(root.currentIndex - 1));
        } else {
            if (root._offerBack(root.currentItem))
                return true;
            root.currentIndex = root.currentIndex - 1;
        }
        return true;
    }

    /*!
        What the back and forward buttons do. Back closes the top layer;
        else, on a narrow row, it shows the previous page, and on a wide
        one, while pages are out of view at the start, it removes the
        current page and those after it, so that they come back into view.
        It first emits the leaving page's backRequested(event); a page (or a
        layer with such a signal) that accepts the event stays.
    */
    function goForward(): bool {
        if (!root._canGoForward)
            return false;
        root.currentIndex = root.currentIndex + 1;
        return true;
    }

    /*!
        Shows \a page, made with the \a properties, in a dialog window on
        the desktop (\a windowProperties: width, height, title, ...) and as
        a layer on phones (\c Settings.isMobile); returns the page, whose
        \c closeDialog() closes it again.
    */
    function pushDialogLayer(page: var, properties: var, windowProperties: var): Item {
        if (Settings.isMobile) {
            const layer = layerStack.push(page, properties ?? {}) as Item;
            if (!layer)
                console.warn("PageRow: pushDialogLayer() could not show", page);
            return layer;
        }
        const made = root._makePage(page, properties);
        if (!made)
            return null;
        const window = dialogWindowComponent.createObject(root, Object.assign({
            transientParent: root.Window.window
        }, windowProperties ?? {})) as DialogWindow;
        window.adopt(made.item, made.owned);
        window.show();
        window.requestActivate();
        return made.item;
    }

    /*!
        \internal
        Emits backRequested on the page (or layer) being left; true when it
        wants to stay.
    */
    function _offerBack(item: var): bool {
        if (!item || typeof item.backRequested !== "function")
            return false;
        const event = {
            accepted: false
        };
        item.backRequested(event);
        return event.accepted === true;
    }

    /*! \internal */
    function _removeLayer(item: Item): void {
        const index = item.T.StackView.index;
        if (index <= 0)
            return;
        layerStack.pop(layerStack.get(index - 1));
    }

    /*! \internal */
    function _makePage(page: var, properties: var): var {
        if (page instanceof Item) {
            const item = page as Item;
            for (const key in properties ?? {})
                item[key] = properties[key];
            return {
                item: item,
                owned: false
            };
        }
        let component = null;
        if (page instanceof Component) {
            component = page as Component;
        } else if (typeof page === "string" || (page instanceof Object && String(page).match(/^[a-z][a-z0-9+.-]*:|\.qml$/i))) {
            // A string or a url value.
            component = Qt.createComponent(String(page));
        } else {
            console.warn("PageRow: cannot show", page, "- a page is an Item, a Component or the URL of a QML file");
            return null;
        }
        if (component.status !== Component.Ready) {
            console.warn("PageRow: cannot create the page:", component.errorString());
            return null;
        }
        const item = component.createObject(root, properties ?? {}) as Item;
        if (!item) {
            console.warn("PageRow: cannot create the page:", component.errorString());
            return null;
        }
        return {
            item: item,
            owned: true
        };
    }

    /*! \internal */
    function _append(item: Item, owned: bool): void {
        const column = columnComponent.createObject(columnsHolder, {
            page: item,
            index: root._pages.length,
            ownsPage: owned
        }) as Item;
        root._adoptColumn(column);
        const pages = Array.from(root._pages);
        const columns = Array.from(root._columns);
        pages.push(item);
        columns.push(column);
        root._columns = columns;
        root._pages = pages;
        root.currentIndex = pages.length - 1;
        item.forceActiveFocus(Qt.OtherFocusReason);
    }

    /*!
        \internal
        Removes every page after index (all of them for -1).
    */
    function _removeAfter(index: int): void {
        if (index >= root.depth - 1)
            return;
        const keep = Math.max(0, index + 1);
        const removed = Array.from(root._columns).slice(keep);
        root._pages = Array.from(root._pages).slice(0, keep);
        root._columns = Array.from(root._columns).slice(0, keep);
        if (root.currentIndex >= keep)
            root.currentIndex = keep - 1;
        for (const column of removed)
            root._releaseColumn(column);
    }

    /*! \internal */
    function _adoptColumn(column: var): void {
        column.adopt();
    }

    /*! \internal */
    function _releaseColumn(column: var): void {
        column.release();
        column.destroy();
    }

    /*! \internal */
    function _popHidden(): void {
        if (root.popHiddenPages && root._lastShownIndex >= 0 && root._lastShownIndex < root.depth - 1)
            root._removeAfter(root._lastShownIndex);
    }
}
