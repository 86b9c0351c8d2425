// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates as Delegates

/*!
    \qmltype SegmentedButton
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A row of actions shown as one control split into segments.

    A row of actions shown as one control split into segments: the outer
    corners of the first and last segment are rounded, the inner ones
    square, and the segments of checked actions are highlighted. Used for
    choices such as day, month and year, or previous, today and next.

    The first segment takes the focus within the row; in right-to-left
    layouts the row is mirrored and so are its rounded corners.

    Accessibility: each segment is a button (a toggle button when its action
    is checkable) named by its action's text, also when only the icon shows.

    \image gallery-components.png The components page of the gallery
*/
RowLayout {
    id: root

    /*!
        The actions (Templates Action, so Plicora.Action too), one segment
        each, in order. A Plicora.Action whose displayHint includes
        Plicora.DisplayHint.IconOnly shows its icon alone.
    */
    property list<T.Action> actions

    spacing: Math.round(Plicora.Units.smallSpacing / 2)
    // The segments fill the row's height; without this the row would claim all the height of a column layout.
    Layout.fillHeight: false

    Repeater {
        model: root.actions

        delegate: T.AbstractButton {
            id: button

            required property T.Action modelData
            required property int index

            readonly property Plicora.Action _plicoraAction: modelData as Plicora.Action
            readonly property bool _iconOnly: _plicoraAction !== null
                                              && (_plicoraAction.displayHint & Plicora.DisplayHint.IconOnly) !== 0
            readonly property bool highlightBackground: pressed || checked
            readonly property bool highlightBorder: (enabled && pressed) || checked || visualFocus || hovered
            // The segment drawn leftmost, and the one drawn rightmost, whichever way the row runs.
            readonly property bool _leftEnd: root.LayoutMirroring.enabled ? index === root.actions.length - 1 : index === 0
            readonly property bool _rightEnd: root.LayoutMirroring.enabled ? index === 0 : index === root.actions.length - 1
            readonly property real _leftRadius: _leftEnd ? Plicora.Units.mediumSpacing : 0
            readonly property real _rightRadius: _rightEnd ? Plicora.Units.mediumSpacing : 0

            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            Layout.fillHeight: true
            Layout.minimumWidth: height

            action: modelData
            padding: Plicora.Units.mediumSpacing
            focus: index === 0
            display: _iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
            icon.width: Plicora.Units.iconSizes.smallMedium
            icon.height: Plicora.Units.iconSizes.smallMedium

            contentItem: Delegates.DefaultContentItem {
                itemDelegate: button
                iconItem.Layout.fillWidth: button._iconOnly || button._plicoraAction === null
                labelItem.elide: Text.ElideRight
                labelItem.horizontalAlignment: Text.AlignHCenter
                labelItem.Layout.fillWidth: true
                labelItem.Accessible.ignored: true
            }

            background: Plicora.ShadowedRectangle {
                color: button.highlightBackground ? Plicora.Theme.alternateBackgroundColor : Plicora.Theme.backgroundColor
                corners {
                    topLeftRadius: button._leftRadius
                    bottomLeftRadius: button._leftRadius
                    topRightRadius: button._rightRadius
                    bottomRightRadius: button._rightRadius
                }
                border {
                    width: 1
                    color: button.highlightBorder
                           ? Plicora.Theme.focusColor
                           : Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast)
                }

                Behavior on color {
                    enabled: button.highlightBackground
                    ColorAnimation {
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
                Behavior on border.color {
                    enabled: button.highlightBorder
                    ColorAnimation {
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }

                // One pixel of it shows under the bottom edge, a hint of depth that a press takes away.
                Plicora.ShadowedRectangle {
                    objectName: "shade"
                    z: -1
                    anchors {
                        left: parent.left
                        right: parent.right
                        top: parent.top
                        topMargin: 1
                    }
                    height: button.height
                    visible: button.enabled
                    opacity: button.pressed ? 0 : 1
                    color: Plicora.ColorUtils.rgba(0, 0, 0, 0.1)
                    corners {
                        topLeftRadius: button._leftRadius
                        bottomLeftRadius: button._leftRadius
                        topRightRadius: button._rightRadius
                        bottomRightRadius: button._rightRadius
                    }
                }
            }
        }
    }
}
