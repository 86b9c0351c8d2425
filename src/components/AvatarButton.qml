// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

/*!
 * A clickable avatar, to open a person's profile or an account menu: an
 * Avatar inside a button with a focus ring and the name as tool tip.
 *
 * - name, source, initialsMode, imageMode, cache, sourceSize, color,
 *   initialsColor, and the read-only defaultInitialsColor and
 *   clippedContent: those of the inner Avatar.
 * - clicked(), pressed and the other signals and states of a button.
 *
 * Accessibility: announced as a button named after `name`; activated by
 * Space like any button once it has keyboard focus.
 */
T.AbstractButton {
    id: root

    property alias name: avatar.name
    property alias source: avatar.source
    property alias initialsMode: avatar.initialsMode
    property alias imageMode: avatar.imageMode
    property alias cache: avatar.cache
    property alias sourceSize: avatar.sourceSize
    property alias color: avatar.color
    property alias initialsColor: avatar.initialsColor
    readonly property alias defaultInitialsColor: avatar.defaultInitialsColor
    readonly property alias clippedContent: avatar.clippedContent

    Plicora.Theme.colorSet: Plicora.Theme.Button
    Plicora.Theme.inherit: false

    text: root.name
    padding: 1
    hoverEnabled: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.Button
    Accessible.name: root.text

    T.ToolTip.text: root.text
    T.ToolTip.delay: Plicora.Units.toolTipDelay
    T.ToolTip.visible: root.hovered && root.text.length > 0

    contentItem: Avatar {
        id: avatar

        // The button carries the name; the picture inside it adds nothing.
        Accessible.ignored: true
    }

    background: Rectangle {
        objectName: "avatarButtonFocus"
        radius: height
        color: Plicora.Theme.focusColor
        visible: root.visualFocus || root.pressed
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
