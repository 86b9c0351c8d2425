// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// The bar above a page in a page row, a layer or a dialog window: the back
// and forward buttons where the row can go there, the page's title (or its
// titleDelegate) and, in the ToolBar style, the page's actions.
T.ToolBar {
    id: root

    required property Item page
    // The page's title; an item that is no page may have one too.
    property string title: root._page ? root._page.title : root._titleOf(root.page)
    property bool showBackButton: false
    property bool showForwardButton: false
    property bool showActions: true

    readonly property Page _page: root.page as Page
    readonly property ScrollablePage _scrollablePage: root.page as ScrollablePage

    function _titleOf(item: Item): string {
        if (!item)
            return "";
        const title = Reflect.get(item, "title");
        return typeof title === "string" ? title : "";
    }

    signal backRequested()
    signal forwardRequested()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    position: T.ToolBar.Header
    padding: Units.smallSpacing
    horizontalPadding: Units.largeSpacing

    Theme.colorSet: Theme.Header
    Theme.inherit: false

    contentItem: RowLayout {
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        spacing: Units.smallSpacing

        ActionToolButton {
            visible: root.showBackButton
            display: T.AbstractButton.IconOnly
            icon.name: root.mirrored ? "go-next" : "go-previous"
            text: Translation.tr("@action:button", "Navigate Back")
            onClicked: root.backRequested()
        }
        ActionToolButton {
            visible: root.showForwardButton
            display: T.AbstractButton.IconOnly
            icon.name: root.mirrored ? "go-previous" : "go-next"
            text: Translation.tr("@action:button", "Navigate Forward")
            onClicked: root.forwardRequested()
        }

        Loader {
            active: root._scrollablePage !== null && root._scrollablePage.titleDelegate !== null
            visible: active
            sourceComponent: root._scrollablePage ? root._scrollablePage.titleDelegate : null
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }

        Heading {
            visible: !(root._scrollablePage !== null && root._scrollablePage.titleDelegate !== null)
            text: root.title
            level: 2
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: Math.min(implicitWidth, Units.gridUnit * 4)
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            // Keeps the title at the start when there are no actions.
            visible: !actionBar.visible
            Layout.fillWidth: true
        }

        ActionToolBar {
            id: actionBar

            visible: root.showActions && root._page !== null && root._page.actions.length > 0
            actions: root._page?.actions ?? []
            alignment: Qt.AlignRight
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
    }

    background: Rectangle {
        color: Theme.backgroundColor

        Separator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
