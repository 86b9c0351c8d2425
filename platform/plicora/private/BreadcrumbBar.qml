// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// The one bar of the Breadcrumb style: the titles of all pages of a row, in
// order; the current one stands out, a click on another goes there.
T.ToolBar {
    id: root

    required property list<Item> pages
    required property int currentIndex
    property bool showBackButton: false

    signal backRequested()
    signal pageChosen(int index)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Units.smallSpacing
    horizontalPadding: Units.largeSpacing
    position: T.ToolBar.Header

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

        Repeater {
            model: root.pages

            delegate: RowLayout {
                id: crumb

                required property Item modelData
                required property int index

                spacing: Units.smallSpacing

                Icon {
                    visible: crumb.index > 0
                    source: root.mirrored ? "arrow-left" : "arrow-right"
                    implicitWidth: Units.iconSizes.small
                    implicitHeight: Units.iconSizes.small
                }
                ActionToolButton {
                    readonly property Page page: crumb.modelData as Page

                    text: page ? page.title : ""
                    display: T.AbstractButton.TextOnly
                    checked: crumb.index === root.currentIndex
                    font.weight: checked ? Font.DemiBold : Font.Normal
                    onClicked: root.pageChosen(crumb.index)
                }
            }
        }

        Item {
            Layout.fillWidth: true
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
