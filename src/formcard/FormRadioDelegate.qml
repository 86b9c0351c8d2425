// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * A row of a form card with a radio button at its start; the whole row is the
 * radio button.
 *
 * `checked` works as on any radio delegate and the drawn radio button follows
 * it. Radio delegates in the same column exclude one another. `text` is the
 * label (up to two lines), `description` a second line in the disabled
 * colour; `leading` and `trailing` hold items for the ends of the row.
 *
 * Accessibility: announced as a radio button named by `text`, with its
 * checked state; the text and description are also read as static text.
 */
T.RadioDelegate {
    id: root

    property string description
    property var leading: null
    property real leadingPadding: Plicora.Units.smallSpacing
    property var trailing: null
    property real trailingPadding: Plicora.Units.smallSpacing

    topPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    bottomPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    // Radio rows keep their own padding, also where the container asks for
    // other margins.
    leftPadding: Plicora.Units.gridUnit
    rightPadding: Plicora.Units.gridUnit

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + root.topPadding + root.bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    background: FormDelegateBackground {
        control: root
    }

    // The template's press action only emits `clicked` and its toggle action
    // would uncheck the row without `toggled`. Both check the row as a click
    // does, and leave a checked row checked.
    Accessible.onPressAction: {
        if (root.enabled) {
            root._check();
            root.clicked();
        }
    }
    Accessible.onToggleAction: {
        if (root.enabled) {
            root._check();
        }
    }

    function _check(): void {
        if (!root.checked) {
            root.toggle();
            root.toggled();
        }
    }

    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: 0

        ContentItemLoader {
            id: leadingLoader

            readonly property Item item: root.leading as Item

            contentItem: root.leading
            visible: leadingLoader.item !== null
            implicitWidth: leadingLoader.item ? leadingLoader.item.implicitWidth : 0
            implicitHeight: leadingLoader.item ? leadingLoader.item.implicitHeight : 0
            Layout.rightMargin: leadingLoader.item ? root.leadingPadding : 0
        }

        Controls.RadioButton {
            id: radioButtonItem

            focusPolicy: Qt.NoFocus
            enabled: root.enabled
            checked: root.checked
            // The style's own side padding and the room it keeps for a text
            // would move the button off the start of the text column of the
            // card's other rows.
            leftPadding: 0
            rightPadding: 0
            spacing: 0
            Accessible.ignored: true
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

            onCheckedChanged: {
                // Also runs when the button follows the row; writing back the
                // same value would only cut the caller's binding of `checked`.
                if (radioButtonItem.checked !== root.checked) {
                    root.toggle();
                }
            }
            onToggled: root.toggled()
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
        }

        ColumnLayout {
            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

            T.Label {
                // Set explicitly: only an explicit alignment follows layout mirroring.
                horizontalAlignment: Text.AlignLeft
                text: root.text
                color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            T.Label {
                horizontalAlignment: Text.AlignLeft
                text: root.description
                color: Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Layout.fillWidth: true
            }
        }

        ContentItemLoader {
            id: trailingLoader

            readonly property Item item: root.trailing as Item

            contentItem: root.trailing
            visible: trailingLoader.item !== null
            implicitWidth: trailingLoader.item ? trailingLoader.item.implicitWidth : 0
            implicitHeight: trailingLoader.item ? trailingLoader.item.implicitHeight : 0
            Layout.leftMargin: trailingLoader.item ? root.trailingPadding : 0
        }
    }
}
