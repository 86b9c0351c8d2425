// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FloatingButton
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief An elevated icon button that floats over a page's content,
    typically in a bottom corner of a list.

    An elevated icon button that floats over a page's content, typically in
    a bottom corner of a list: a rounded square, or a circle when \c radius
    is set to Infinity. It shows its icon only; the action's tool tip tells
    what it does.

    The padding keeps the icon clear of the edge: largeSpacing (doubled for
    touch input), or for a circle the amount that fits the icon's square in
    it.

    \list
    \li action, icon (name, source, width, height, color), radius: those of
    a round button; the icon is iconSizes.medium unless its size is set.
    \endlist

    Accessibility: announced as a button named after its action's text (or
    \c text) with the action's tool tip as description; Space presses it.

    \image gallery-components.png The components page of the gallery
*/
T.RoundButton {
    id: root

    /*!
        Extra clickable area around the drawn button, which keeps its size.
    */
    property real margins: 0
    /*!
        The space kept above the button; by default \l margins.
    */
    property real topMargin: root.margins
    /*!
        Extra clickable area around the drawn button, which keeps its size.
    */
    property real leftMargin: root.margins
    /*!
        Extra clickable area around the drawn button, which keeps its size.
    */
    property real rightMargin: root.margins
    /*!
        Extra clickable area around the drawn button, which keeps its size.
    */
    property real bottomMargin: root.margins

    /*!
        \internal
        The icon's height gives the width and its width the height; square
        icons, the usual case, are the same either way.
    */
    readonly property size __effectiveIconSize: Qt.size(root.icon.height > 0 ? root.icon.height : Plicora.Units.iconSizes.medium,
                                                        root.icon.width > 0 ? root.icon.width : Plicora.Units.iconSizes.medium)
    /*! \internal */
    readonly property string __tooltip: (root.action as Plicora.Action)?.tooltip ?? ""

    Plicora.Theme.colorSet: Plicora.Theme.Button
    Plicora.Theme.inherit: false

    radius: Plicora.Units.largeSpacing
    spacing: 0
    hoverEnabled: !Plicora.Settings.hasTransientTouchInput
    display: T.AbstractButton.IconOnly

    // A circle leaves room for the icon's square only inside it: √2 − 1 of
    // the icon's side on each side.
    padding: root.radius === Infinity
             ? Math.round(Math.max(root.__effectiveIconSize.width, root.__effectiveIconSize.height) * (Math.SQRT2 - 1))
             : (Plicora.Settings.hasTransientTouchInput ? 2 * Plicora.Units.largeSpacing : Plicora.Units.largeSpacing)
    topPadding: root.padding + root.topMargin
    leftPadding: root.padding + root.leftMargin
    rightPadding: root.padding + root.rightMargin
    bottomPadding: root.padding + root.bottomMargin
    topInset: root.topMargin
    leftInset: root.leftMargin
    rightInset: root.rightMargin
    bottomInset: root.bottomMargin

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: root.__tooltip

    T.ToolTip.text: root.__tooltip
    T.ToolTip.delay: Plicora.Units.toolTipDelay
    T.ToolTip.visible: root.hovered && root.__tooltip.length > 0

    contentItem: Item {
        implicitWidth: root.__effectiveIconSize.width
        implicitHeight: root.__effectiveIconSize.height

        Plicora.Icon {
            anchors.fill: parent
            color: root.icon.color
            source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
        }
    }

    background: Item {
        Plicora.ShadowedRectangle {
            id: shape

            objectName: "floatingButtonShape"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: shape.width
            radius: root.radius
            shadow.size: 10
            shadow.xOffset: 0
            shadow.yOffset: 2
            shadow.color: "#33000000"
            border.width: 1
            color: {
                if (root.pressed || root.visualFocus)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.6);
                if (root.enabled && root.hovered)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.8);
                return Plicora.Theme.backgroundColor;
            }
            border.color: {
                if (root.pressed || root.visualFocus)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.4);
                if (root.enabled && root.hovered)
                    return Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.hoverColor, Plicora.Theme.backgroundColor, 0.6);
                return Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor,
                                                              Plicora.Theme.frameContrast);
            }

            Behavior on color {
                ColorAnimation {
                    duration: Plicora.Units.veryShortDuration
                    easing.type: Easing.Linear
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    duration: Plicora.Units.veryShortDuration
                    easing.type: Easing.Linear
                }
            }
        }
    }
}
