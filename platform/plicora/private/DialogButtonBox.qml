// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// The footer of the framework's dialogs: the standard buttons, and a
// button for each extra action, in the platform's order.
T.DialogButtonBox {
    id: root

    property list<T.Action> extraActions

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    visible: root.count > 0
    spacing: Units.smallSpacing
    padding: Units.largeSpacing
    alignment: Qt.AlignRight

    delegate: DialogButton {}

    contentItem: ListView {
        implicitWidth: contentWidth
        implicitHeight: Units.gridUnit + Units.smallSpacing * 2
        model: root.contentModel
        spacing: root.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
        interactive: false
    }

    background: Item {}

    Instantiator {
        model: root.extraActions

        delegate: DialogButton {
            required property T.Action modelData

            action: modelData
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.ActionRole
        }

        onObjectAdded: (index, object) => root.addItem(object as Item)
        onObjectRemoved: (index, object) => root.removeItem(object as Item)
    }
}
