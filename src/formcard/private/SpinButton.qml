// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype SpinButton
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The minus or plus button of a spin box row's phone presentation.

    A square, touch-sized button showing its \c icon.name, one end of a framed
    three-part control: the corners on its outer side (\c isStart or \c isEnd,
    in the direction of the layout) are rounded. Its frame takes the focus
    colour while it is hovered, pressed or focused. It shows only on mobile.

    Accessibility: announced as a button named by its \c text.
*/
T.Button {
    id: root

    /*! \internal Whether the button is the start of the control (left in left-to-right layouts). */
    required property bool isStart
    /*! \internal Whether the button is the end of the control (right in left-to-right layouts). */
    required property bool isEnd
    /*! \internal The colour of the button's frame. */
    readonly property color borderColor: root.enabled && (root.visualFocus || root.hovered || root.pressed)
        ? Plicora.Theme.focusColor
        : Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast)

    readonly property bool _roundLeft: (root.isStart && !root.mirrored) || (root.isEnd && root.mirrored)
    readonly property bool _roundRight: (root.isEnd && !root.mirrored) || (root.isStart && root.mirrored)

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    visible: Plicora.Settings.isMobile
    hoverEnabled: true
    Plicora.Theme.colorSet: Plicora.Theme.Button

    contentItem: Item {
        implicitWidth: Plicora.Units.iconSizes.small
        implicitHeight: Plicora.Units.iconSizes.small

        Plicora.Icon {
            anchors.centerIn: parent
            width: Plicora.Units.iconSizes.small
            height: Plicora.Units.iconSizes.small
            source: root.icon.name
        }
    }

    background: Plicora.ShadowedRectangle {
        implicitWidth: Plicora.Units.gridUnit * 2
        implicitHeight: Plicora.Units.gridUnit * 2
        color: root.pressed ? Plicora.Theme.alternateBackgroundColor : Plicora.Theme.backgroundColor
        border {
            width: 1
            color: root.borderColor
        }
        corners {
            topLeftRadius: root._roundLeft ? 4 : 0
            bottomLeftRadius: root._roundLeft ? 4 : 0
            topRightRadius: root._roundRight ? 4 : 0
            bottomRightRadius: root._roundRight ? 4 : 0
        }
    }
}
