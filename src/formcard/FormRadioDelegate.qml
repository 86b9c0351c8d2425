// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormRadioDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card with a radio button at its start; the whole
    row is the radio button.

    \c checked works as on any radio delegate and the drawn radio button
    follows it. Radio delegates in the same column exclude one another. \c
    text is the label (up to two lines), \c description a second line in the
    disabled colour; \c leading and \c trailing hold items for the ends of
    the row.

    Accessibility: announced as a radio button named by \c text, with its
    checked state; the text and description are also read as static text.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.RadioDelegate {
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

    verticalPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    // Radio rows keep their own padding, also where the container asks for
    // other margins.
    horizontalPadding: Plicora.Units.gridUnit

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

    /*! \internal */
    function _check(): void {
        if (!root.checked) {
            root.toggle();
            root.toggled();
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

        // The template, sized and padded as the styles size their radio
        // button less their side padding, so that the indicator lines up
        // with the text of the card's other rows; their indicator and text
        // would both be replaced here.
        T.RadioButton {
            id: radioButtonItem

            verticalPadding: 6
            implicitWidth: radioButtonItem.implicitIndicatorWidth
            implicitHeight: radioButtonItem.implicitIndicatorHeight + radioButtonItem.topPadding + radioButtonItem.bottomPadding

            // The row's state.
            checked: root.checked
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

            // The circle, the same in every style and legible in every
            // scheme: an outline that stands out from the row in light and
            // dark, with a dot of the accent when checked, dimmed when
            // disabled. Drawn in the row's theme, which one of the
            // indicator's own would only repeat.
            indicator: Rectangle {
                id: indicatorItem

                // The dot, made the first time the button is checked: most
                // buttons of a form never are.
                property Item _dot: null
                readonly property bool _checked: radioButtonItem.checked

                implicitWidth: Plicora.Units.iconSizes.small + 2
                implicitHeight: Plicora.Units.iconSizes.small + 2
                x: radioButtonItem.leftPadding + (radioButtonItem.availableWidth - width) / 2
                y: radioButtonItem.topPadding + (radioButtonItem.availableHeight - height) / 2
                radius: width / 2
                opacity: radioButtonItem.enabled ? 1 : 0.4
                color: root.Plicora.Theme.backgroundColor
                border.width: radioButtonItem.checked ? 2 : 1
                border.color: radioButtonItem.checked ? Plicora.ColorUtils.darker(root.Plicora.Theme.highlightColor, 1.3)
                                                      : Plicora.ColorUtils.linearInterpolation(root.Plicora.Theme.backgroundColor, root.Plicora.Theme.textColor, 0.6)

                // Also runs for the state the indicator is made with.
                on_CheckedChanged: indicatorItem._makeDot()

                function _makeDot(): void {
                    if (indicatorItem._checked && indicatorItem._dot === null) {
                        indicatorItem._dot = dotComponent.createObject(indicatorItem) as Item;
                    }
                }

                Component {
                    id: dotComponent

                    Rectangle {
                        visible: radioButtonItem.checked
                        anchors.centerIn: parent
                        width: parent.width / 2
                        height: width
                        radius: width / 2
                        color: root.Plicora.Theme.highlightColor
                    }
                }
            }
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        }

        FormLabelColumn {
            control: root
            text: root.text
            description: root.description
            textAccessible: true
        }
    }
}
