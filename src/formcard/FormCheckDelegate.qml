// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * A row of a form card with a check box at its start; the whole row is the
 * check box.
 *
 * `checked`, `checkState`, `tristate` and `nextCheckState` work as on any
 * check delegate, and the drawn check box follows them. `text` is the label
 * (up to two lines), `description` a second line in the disabled colour;
 * `leading` and `trailing` hold items for the ends of the row. Clicking the
 * row or the check box, or pressing Space, advances the state once and emits
 * `toggled` and `clicked`.
 *
 * Accessibility: announced as a check box named by `text`, with its check
 * state and toggle action; the description is read as static text.
 */
T.CheckDelegate {
    id: root

    property string description
    property var leading: null
    property real leadingPadding: Plicora.Units.smallSpacing
    property var trailing: null
    property real trailingPadding: Plicora.Units.smallSpacing
    readonly property alias descriptionItem: internalDescriptionItem

    topPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    bottomPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    leftPadding: root._sideMargin
    rightPadding: root._sideMargin

    readonly property real _sideMargin: {
        const margins = root.parent ? Number(Reflect.get(root.parent, "_internal_formcard_margins")) : 0;
        return margins ? margins : Plicora.Units.gridUnit;
    }

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + root.topPadding + root.bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    background: FormDelegateBackground {
        control: root
    }

    // The template's press action only emits `clicked` and its toggle action
    // flips `checked` without `toggled`; callers that store the setting on
    // `toggled` would miss both. The press action clicks the row, so the
    // template advances the state as for a mouse click; the toggle action
    // does the same without `clicked`. Neither assigns `checkState` or
    // `checked` from here, which would cut a caller's binding of them.
    Accessible.onPressAction: {
        if (root.enabled) {
            root.click();
        }
    }
    Accessible.onToggleAction: {
        if (root.enabled) {
            root._advanceWithoutClick();
        }
    }

    function _advanceWithoutClick(): void {
        const next = root.nextCheckState;
        if (typeof next !== "function" && !root.tristate) {
            // toggle() writes through the template and keeps a binding.
            root.toggle();
            root.toggled();
            return;
        }
        const state = typeof next === "function" ? next() : (root.checkState + 1) % 3;
        // A Binding takes the property over and gives a caller's binding back
        // when it is released, where an assignment would drop that binding.
        // Created only here: the toggle action is rare.
        const component = Qt.createComponent("QtQml", "Binding");
        const binding = component.createObject(root, {
            target: root,
            property: "checkState",
            value: state,
            restoreMode: Binding.RestoreBinding
        });
        if (binding) {
            binding.when = false;
            binding.destroy();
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

        Controls.CheckBox {
            id: checkBoxItem

            // The box only shows the row's state: a click on it falls through
            // to the row, whose template advances the state (also through a
            // custom nextCheckState) and emits the row's signals.
            containmentMask: QtObject {
                function contains(point: point): bool {
                    return false;
                }
            }
            focusPolicy: Qt.NoFocus
            enabled: root.enabled
            tristate: root.tristate
            checkState: root.checkState
            // The style's own side padding and the room it keeps for a text
            // would move the box off the start of the text column of the
            // card's other rows.
            leftPadding: 0
            rightPadding: 0
            spacing: 0
            Accessible.ignored: true
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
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
                // The row itself carries the text.
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            T.Label {
                id: internalDescriptionItem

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
