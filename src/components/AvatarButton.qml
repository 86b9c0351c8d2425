// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

/*!
    \qmltype AvatarButton
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A clickable avatar, to open a person's profile or an account
    menu.

    A clickable avatar, to open a person's profile or an account menu: an
    Avatar inside a button with a focus ring and the name as tool tip.

    \list
    \li name, source, initialsMode, imageMode, cache, sourceSize, color,
    initialsColor, and the read-only defaultInitialsColor and
    clippedContent: those of the inner Avatar.
    \li clicked(), pressed and the other signals and states of a button.
    \endlist

    Accessibility: announced as a button named after \c name; activated by
    Space like any button once it has keyboard focus.

    \image gallery-components.png The components page of the gallery
*/
T.AbstractButton {
    id: root

    /*!
        The name shown by the avatar: the source of the initials, the colour
        and the accessible name. See \l Avatar::name.
    */
    property alias name: avatar.name
    /*!
        The picture. See \l Avatar::source.
    */
    property alias source: avatar.source
    /*!
        What stands in for a missing picture. See \l Avatar::initialsMode.
    */
    property alias initialsMode: avatar.initialsMode
    /*!
        When the picture is shown. See \l Avatar::imageMode.
    */
    property alias imageMode: avatar.imageMode
    /*!
        Whether the picture is kept in the engine's image cache.
    */
    property alias cache: avatar.cache
    /*!
        The size the picture is decoded at.
    */
    property alias sourceSize: avatar.sourceSize
    /*!
        The colour of the name. See \l Avatar::color.
    */
    property alias color: avatar.color
    /*!
        The colour of the initials.
    */
    property alias initialsColor: avatar.initialsColor
    /*!
        Black or white, whichever reads on \l color.
    */
    readonly property alias defaultInitialsColor: avatar.defaultInitialsColor
    /*!
        The round item that holds the avatar's layers; items added to it are
        clipped to the circle.
    */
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
