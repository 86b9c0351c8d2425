// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormCheckDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card with a check box at its start; the whole row
    is the check box.

    \c checked, \c checkState, \c tristate and \c nextCheckState work as on
    any check delegate, and the drawn check box follows them. \c text is the
    label (up to two lines), \c description a second line in the disabled
    colour; \c leading and \c trailing hold items for the ends of the row.
    Clicking the row or the check box, or pressing Space, advances the state
    once and emits \c toggled and \c clicked; none of these cuts an application's binding
    of \c checked or \c checkState.

    Accessibility: announced as a check box named by \c text, with its check
    state and toggle action; the description is read as static text.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.CheckDelegate {
    id: root

    /*! The second line, under the text. */
    property string description
    /*! An item shown at the start of the row. */
    property var leading: null
    /*! The gap after the leading item. */
    property real leadingPadding: Plicora.Units.smallSpacing
    /*! An item shown at the end of the row. */
    property var trailing: null
    /*! The gap before the trailing item. */
    property real trailingPadding: Plicora.Units.smallSpacing
    /*! The description label. */
    readonly property alias descriptionItem: labelColumn.descriptionItem

    verticalPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    horizontalPadding: root._sideMargin

    /*! \internal */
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

    // The slots are made the first time the row is given an item for them:
    // most rows have none.
    property FormSlot _leadingSlot: null
    property FormSlot _trailingSlot: null

    onLeadingChanged: root._makeSlots()
    onTrailingChanged: root._makeSlots()
    onContentItemChanged: root._makeSlots()

    function _makeSlots(): void {
        // Only the row's own content takes slots, not a caller's content item.
        if (root.contentItem === contentRow && ((!root._leadingSlot && root.leading !== null)
                || (!root._trailingSlot && root.trailing !== null))) {
            root._createSlots();
        }
    }

    // Runs only for rows given a leading or trailing item.
    function _createSlots(): void {
        if (!root._leadingSlot && root.leading !== null) {
            root._leadingSlot = Qt.createComponent("org.vexal.plicoraaddons.formcard", "FormSlot")
                .createObject(contentRow, { row: root }) as FormSlot;
        }
        if (!root._trailingSlot && root.trailing !== null) {
            root._trailingSlot = Qt.createComponent("org.vexal.plicoraaddons.formcard", "FormSlot")
                .createObject(contentRow, { row: root, trailing: true }) as FormSlot;
        }
    }

    contentItem: RowLayout {
        id: contentRow

        spacing: 0

        // The template, sized and padded as the styles size their check
        // box less their side padding, so that the indicator lines up with
        // the text of the card's other rows; their indicator and text would
        // both be replaced here.
        T.CheckBox {
            id: checkBoxItem

            verticalPadding: 6
            implicitWidth: checkBoxItem.implicitIndicatorWidth
            implicitHeight: checkBoxItem.implicitIndicatorHeight + checkBoxItem.topPadding + checkBoxItem.bottomPadding

            // The row's state.
            tristate: root.tristate
            checkState: root.checkState
            // A mirror of the row: it takes no focus, never contains a point,
            // so that presses reach the row beneath, whose template changes
            // the state and emits the row's signals, and is hidden from
            // assistive technology, where the row speaks for it.
            focusPolicy: Qt.NoFocus
            containmentMask: QtObject {
                function contains(point: point): bool {
                    return false;
                }
            }
            Accessible.ignored: true

            // The box, the same in every style and legible in every scheme:
            // an outline that stands out from the row in light and dark,
            // filled with the accent and a check mark (or a dash, partly
            // checked) when checked, dimmed when disabled. Drawn in the row's
            // theme, which one of the indicator's own would only repeat.
            indicator: Rectangle {
                id: indicatorItem

                readonly property bool _on: checkBoxItem.checkState !== Qt.Unchecked
                // The check mark and the dash, made the first time the box is
                // not unchecked: most boxes of a form never are.
                property Item _marks: null

                implicitWidth: Plicora.Units.iconSizes.small + 2
                implicitHeight: Plicora.Units.iconSizes.small + 2
                x: checkBoxItem.leftPadding + (checkBoxItem.availableWidth - width) / 2
                y: checkBoxItem.topPadding + (checkBoxItem.availableHeight - height) / 2
                radius: 3
                opacity: checkBoxItem.enabled ? 1 : 0.4
                color: indicatorItem._on ? root.Plicora.Theme.highlightColor : root.Plicora.Theme.backgroundColor
                border.width: 1
                border.color: indicatorItem._on ? Plicora.ColorUtils.darker(root.Plicora.Theme.highlightColor, 1.3)
                                                : Plicora.ColorUtils.linearInterpolation(root.Plicora.Theme.backgroundColor, root.Plicora.Theme.textColor, 0.6)

                // Also runs for the state the indicator is made with.
                on_OnChanged: indicatorItem._makeMarks()

                function _makeMarks(): void {
                    if (indicatorItem._on && indicatorItem._marks === null) {
                        indicatorItem._marks = marksComponent.createObject(indicatorItem) as Item;
                    }
                }

                Component {
                    id: marksComponent

                    Item {
                        anchors.fill: parent

                        // The check mark: a short and a long stroke.
                        Item {
                            visible: checkBoxItem.checkState === Qt.Checked
                            anchors.fill: parent

                            Rectangle {
                                x: parent.width * 0.2
                                y: parent.height * 0.5
                                width: parent.width * 0.3
                                height: 2
                                radius: 1
                                rotation: 45
                                transformOrigin: Item.Left
                                antialiasing: true
                                color: root.Plicora.Theme.highlightedTextColor
                            }
                            Rectangle {
                                x: parent.width * 0.38
                                y: parent.height * 0.71
                                width: parent.width * 0.5
                                height: 2
                                radius: 1
                                rotation: -50
                                transformOrigin: Item.Left
                                antialiasing: true
                                color: root.Plicora.Theme.highlightedTextColor
                            }
                        }

                        Rectangle {
                            visible: checkBoxItem.checkState === Qt.PartiallyChecked
                            anchors.centerIn: parent
                            width: parent.width * 0.5
                            height: 2
                            radius: 1
                            color: root.Plicora.Theme.highlightedTextColor
                        }
                    }
                }
            }
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        }

        FormLabelColumn {
            id: labelColumn

            control: root
            text: root.text
            description: root.description
        }
    }
}
