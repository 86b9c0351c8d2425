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

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: Math.max(row.implicitHeight, Units.gridUnit + Units.smallSpacing * 2)

        // At the end of the footer: the right, or the left when mirrored.
        Row {
            id: row

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.spacing

            Repeater {
                model: root.contentModel
            }
        }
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
