// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype DoubleFloatingButton
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief Two elevated icon buttons joined into one pill that floats over a
    page's content, for a pair of opposite actions such as zoom out and zoom
    in.

    The two square halves overlap by one pixel so that their inner borders
    coincide; the half under the pointer, pressed or focused is drawn above
    the other.

    Accessibility: each half is a button named after its action's text with
    the action's tool tip as description; Tab reaches both.

    \image gallery-components.png The components page of the gallery
*/
Plicora.ShadowedRectangle {
    id: root

    /*!
        The Plicora.Action of the leading button (left in left-to-right
        layouts, right in right-to-left ones) and of the trailing one; a
        button without an action is disabled.
    */
    property Plicora.Action leadingAction: null
    /*!
        The Plicora.Action of the leading button (left in left-to-right
        layouts, right in right-to-left ones) and of the trailing one; a
        button without an action is disabled.
    */
    property Plicora.Action trailingAction: null
    /*!
        Extra clickable area around both buttons, which keep their drawn
        size.
    */
    property real margins: 0
    /*!
        The space kept above the buttons; by default \l margins.
    */
    property real topMargin: root.margins
    /*!
        Extra clickable area around both buttons, which keep their drawn
        size.
    */
    property real leftMargin: root.margins
    /*!
        Extra clickable area around both buttons, which keep their drawn
        size.
    */
    property real rightMargin: root.margins
    /*!
        Extra clickable area around both buttons, which keep their drawn
        size.
    */
    property real bottomMargin: root.margins

    /*!
        \internal
        Both halves share one padding, so that they stay the same size even
        when their icons differ.
    */
    readonly property real __padding: {
        if (root.radius === Infinity) {
            const side = Math.max(leadingButton.__effectiveIconSize.width, leadingButton.__effectiveIconSize.height,
                                  trailingButton.__effectiveIconSize.width, trailingButton.__effectiveIconSize.height);
            return Math.round(side * (Math.SQRT2 - 1));
        }
        return Plicora.Settings.hasTransientTouchInput ? 2 * Plicora.Units.largeSpacing : Plicora.Units.largeSpacing;
    }

    component HalfButton: T.RoundButton {
        id: half

        required property bool leading

        readonly property size __effectiveIconSize: Qt.size(half.icon.height > 0 ? half.icon.height : Plicora.Units.iconSizes.medium,
                                                            half.icon.width > 0 ? half.icon.width : Plicora.Units.iconSizes.medium)
        readonly property string __tooltip: (half.action as Plicora.Action)?.tooltip ?? ""
        readonly property bool __raised: half.pressed || half.visualFocus || (half.enabled && half.hovered)
        // The rounded corners face outwards: the leading half's start side,
        // the trailing half's end side.
        readonly property bool __roundLeft: half.leading !== half.mirrored

        width: root.height
        height: root.height
        enabled: half.action !== null && half.action.enabled
        hoverEnabled: !Plicora.Settings.hasTransientTouchInput
        display: T.AbstractButton.IconOnly
        spacing: 0
        radius: root.radius
        z: half.__raised ? 2 : (borderAnimation.running ? 1 : 0)

        padding: root.__padding
        topPadding: root.__padding + root.topMargin
        leftPadding: root.__padding + root.leftMargin
        rightPadding: root.__padding + root.rightMargin
        bottomPadding: root.__padding + root.bottomMargin
        topInset: root.topMargin
        leftInset: root.leftMargin
        rightInset: root.rightMargin
        bottomInset: root.bottomMargin

        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)

        Accessible.role: Accessible.Button
        Accessible.name: half.text
        Accessible.description: half.__tooltip

        T.ToolTip.text: half.__tooltip
        T.ToolTip.delay: Plicora.Units.toolTipDelay
        T.ToolTip.visible: half.hovered && half.__tooltip.length > 0

        contentItem: Item {
            implicitWidth: half.__effectiveIconSize.width
            implicitHeight: half.__effectiveIconSize.height

            Plicora.Icon {
                anchors.fill: parent
                color: half.icon.color
                source: half.icon.name.length > 0 ? half.icon.name : half.icon.source
            }
        }

        background: Plicora.ShadowedRectangle {
            Plicora.Theme.colorSet: Plicora.Theme.Button
            Plicora.Theme.inherit: false

            corners.topLeftRadius: half.__roundLeft ? half.radius : 0
            corners.bottomLeftRadius: half.__roundLeft ? half.radius : 0
            corners.topRightRadius: half.__roundLeft ? 0 : half.radius
            corners.bottomRightRadius: half.__roundLeft ? 0 : half.radius
            border.width: 1
            color: {
                if (half.pressed || half.visualFocus)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.6);
                if (half.enabled && half.hovered)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.8);
                return Plicora.Theme.backgroundColor;
            }
            border.color: {
                if (half.pressed || half.visualFocus)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.4);
                if (half.enabled && half.hovered)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.6);
                return Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor,
                                                              Plicora.Theme.frameContrast);
            }

            Behavior on color {
                ColorAnimation {
                    duration: Plicora.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    id: borderAnimation

                    objectName: "borderAnimation"
                    duration: Plicora.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    radius: Plicora.Units.largeSpacing
    color: Plicora.Theme.backgroundColor
    shadow.size: 10
    shadow.xOffset: 0
    shadow.yOffset: 2
    shadow.color: "#33000000"

    implicitHeight: Math.max(leadingButton.implicitBackgroundHeight + leadingButton.topInset + leadingButton.bottomInset,
                             leadingButton.implicitContentHeight + leadingButton.topPadding + leadingButton.bottomPadding)
    // One pixel less than two squares: the halves share their inner border.
    implicitWidth: 2 * root.implicitHeight - 1

    Accessible.role: Accessible.Grouping

    HalfButton {
        id: leadingButton

        objectName: "leadingButton"
        leading: true
        anchors.left: parent.left
        action: root.leadingAction
    }

    HalfButton {
        id: trailingButton

        objectName: "trailingButton"
        leading: false
        anchors.right: parent.right
        action: root.trailingAction
    }
}
