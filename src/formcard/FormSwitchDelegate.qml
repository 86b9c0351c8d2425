// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormSwitchDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card with a switch at its end; the whole row is
    the switch.

    \c checked works as on any switch delegate and the drawn switch follows
    it. \c text is the label (up to two lines), \c description a second line
    in the disabled colour; \c leading and \c trailing hold items for the
    ends of the row.

    Accessibility: announced as a check box named by \c text and described
    by \c description; its press and toggle actions flip the switch and emit
    \c toggled.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.SwitchDelegate {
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

    Accessible.role: Accessible.CheckBox
    Accessible.description: root.description
    // Toggling programmatically emits no `toggled` of its own, yet callers
    // commonly store the setting from that signal.
    Accessible.onPressAction: {
        if (!root.enabled) {
            return;
        }
        root.toggle();
        root.toggled();
        root.clicked();
    }
    Accessible.onToggleAction: {
        if (!root.enabled) {
            return;
        }
        root.toggle();
        root.toggled();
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

        FormLabelColumn {
            control: root
            text: root.text
            description: root.description
            descriptionAccessible: false
        }

        // The template, sized and padded as the styles size their switch,
        // whose indicator and text would both be replaced here.
        T.Switch {
            id: switchItem

            padding: 6
            implicitWidth: switchItem.implicitIndicatorWidth + switchItem.leftPadding + switchItem.rightPadding
            implicitHeight: switchItem.implicitIndicatorHeight + switchItem.topPadding + switchItem.bottomPadding

            // The row's state, from the start: the indicator, made when the
            // switch completes, shows it without moving the handle.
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

            // The track and handle, the same in every style and legible in
            // every scheme: off, an outlined track with the handle in the
            // outline's colour at the start; on, a track of the accent with a
            // light handle at the end (start and end follow mirroring);
            // dimmed when disabled. Drawn in the row's theme, which one of
            // the indicator's own would only repeat.
            indicator: Rectangle {
                id: indicatorItem

                readonly property color _outline: Plicora.ColorUtils.linearInterpolation(root.Plicora.Theme.backgroundColor, root.Plicora.Theme.textColor, 0.6)

                implicitWidth: Plicora.Units.iconSizes.small * 2 + 4
                implicitHeight: Plicora.Units.iconSizes.small + 2
                x: switchItem.leftPadding + (switchItem.availableWidth - width) / 2
                y: switchItem.topPadding + (switchItem.availableHeight - height) / 2
                radius: height / 2
                opacity: switchItem.enabled ? 1 : 0.4
                color: switchItem.checked ? root.Plicora.Theme.highlightColor : root.Plicora.Theme.backgroundColor
                border.width: 1
                border.color: switchItem.checked ? Plicora.ColorUtils.darker(root.Plicora.Theme.highlightColor, 1.3) : indicatorItem._outline

                // The handle follows the switch's position through an animation made
                // the first time the position changes, so that switches nobody touches
                // carry none; until the indicator is complete it moves at once.
                readonly property real _position: switchItem.visualPosition
                property real _shownPosition: 0
                property real _lastPosition: 0
                property bool _ready: false
                property NumberAnimation _animation: null

                Component.onCompleted: {
                    indicatorItem._lastPosition = indicatorItem._position;
                    indicatorItem._ready = true;
                }

                on_PositionChanged: {
                    const from = indicatorItem._animation ? indicatorItem._shownPosition : indicatorItem._lastPosition;
                    indicatorItem._lastPosition = indicatorItem._position;
                    if (!indicatorItem._ready) {
                        return;
                    }
                    const duration = Plicora.Units.shortDuration;
                    if (switchItem.down || duration <= 0) {
                        if (indicatorItem._animation) {
                            indicatorItem._animation.stop();
                            indicatorItem._shownPosition = indicatorItem._position;
                        }
                        return;
                    }
                    if (!indicatorItem._animation) {
                        const component = Qt.createComponent("QtQuick", "NumberAnimation");
                        const animation = component.createObject(indicatorItem, {
                            target: indicatorItem,
                            property: "_shownPosition",
                            "easing.type": Easing.InOutQuad
                        }) as NumberAnimation;
                        if (!animation) {
                            return;
                        }
                        indicatorItem._shownPosition = from;
                        indicatorItem._animation = animation;
                    }
                    indicatorItem._animation.stop();
                    indicatorItem._animation.duration = duration;
                    indicatorItem._animation.from = from;
                    indicatorItem._animation.to = indicatorItem._position;
                    indicatorItem._animation.start();
                }

                Rectangle {
                    id: handle

                    readonly property real _travel: indicatorItem.width - handle.width - 6

                    x: 3 + (indicatorItem._animation ? indicatorItem._shownPosition : indicatorItem._position) * handle._travel
                    anchors.verticalCenter: parent.verticalCenter
                    width: indicatorItem.height - 6
                    height: width
                    radius: width / 2
                    color: switchItem.checked ? root.Plicora.Theme.highlightedTextColor : indicatorItem._outline
                }
            }
            Layout.leftMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        }
    }
}
