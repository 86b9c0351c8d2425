// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora

// The window in which a page row shows a dialog layer on the desktop: the
// page with its header, closed by Escape, by the window's close button or
// by the page's closeDialog(). It destroys itself once closed, and the page
// with it when the row made the page.
Window {
    id: root

    property Item page: null
    property bool ownsPage: false
    property Item _originalParent: null

    width: Units.gridUnit * 30
    height: Units.gridUnit * 25
    minimumWidth: Units.gridUnit * 15
    minimumHeight: Units.gridUnit * 10
    title: root._title
    flags: Qt.Dialog
    modality: Qt.WindowModal
    color: Theme.backgroundColor

    readonly property Page _page: root.page as Page
    // Any item may be shown; one that is no page may still have a title.
    readonly property string _title: {
        const page = root.page;
        if (!page)
            return "";
        if (root._page)
            return root._page.title;
        const title = Reflect.get(page, "title");
        return typeof title === "string" ? title : "";
    }
    // A page row brings its own headers.
    readonly property bool _showHeader: root.page !== null && !(root.page instanceof PageRow)

    function adopt(page: Item, owned: bool): void {
        root.page = page;
        root.ownsPage = owned;
        root._originalParent = page.parent;
        page.parent = content;
        page.x = 0;
        page.y = Qt.binding(() => header.height);
        page.width = Qt.binding(() => content.width);
        page.height = Qt.binding(() => content.height - header.height);
        page.visible = true;
        root._setCloseHandler(page, () => root.close());
        page.forceActiveFocus();
    }

    function _setCloseHandler(item: Item, handler: var): void {
        if ("_closeHandler" in item)
            Reflect.set(item, "_closeHandler", handler);
    }

    onClosing: {
        const page = root.page;
        if (page) {
            root._setCloseHandler(page, null);
            if (root.ownsPage) {
                page.destroy();
            } else {
                page.width = page.width;
                page.height = page.height;
                page.y = page.y;
                page.visible = false;
                page.parent = root._originalParent;
            }
            root.page = null;
        }
        Qt.callLater(root.destroy);
    }

    Item {
        id: content

        anchors.fill: parent
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        PageHeader {
            id: header

            page: root.page
            visible: root._showHeader
            width: content.width
            height: visible ? implicitHeight : 0
        }
    }

    WindowPalette {
        window: root
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: root.close()
    }
}
