// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

/*!
    \qmltype Avatar
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A round picture that stands for a person or a room.

    Shows the picture when one is available, else the name's initials in a
    colour derived from the name, else a generic person icon, inside a tinted
    circle with a thin border. Children added to \l clippedContent are clipped
    to the circle with the rest.

    \qml
    Avatar {
        name: "Ana Lima"
        source: "ana.png"
    }
    \endqml

    Accessibility: announced as a graphic named after \l name.

    \image gallery-components.png The components page of the gallery
*/
Item {
    id: root

    enum ImageMode {
        AlwaysShowImage,
        AdaptiveImageOrInitals,
        AlwaysShowInitials
    }

    enum InitialsMode {
        UseInitials,
        UseIcon
    }

    /*!
        The person's or room's name: the source of the initials, of the colour and
        of the accessible name.
    */
    property string name
    /*!
        \qmlproperty url Avatar::source
        The picture.
    */
    property alias source: image.source
    /*!
        \qmlproperty var Avatar::iconSource
        The icon shown without picture when \l initialsMode is
        \c Avatar.UseIcon, or for a name without initials. Defaults to "user".
    */
    property alias iconSource: icon.source
    /*!
        What stands in for a missing picture:
        \value Avatar.UseInitials the initials of \l name (the default)
        \value Avatar.UseIcon the icon of \l iconSource
    */
    property int initialsMode: Avatar.InitialsMode.UseInitials
    /*!
        When the picture is shown:
        \value Avatar.AlwaysShowImage the picture, also while it loads or fails
        \value Avatar.AdaptiveImageOrInitals the picture once it has loaded, the
               initials or icon until then (the default)
        \value Avatar.AlwaysShowInitials never the picture
    */
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    /*!
        \qmlproperty bool Avatar::cache
        Whether the picture is kept in the engine's image cache. Defaults to \c true.
    */
    property alias cache: image.cache
    /*!
        \qmlproperty size Avatar::sourceSize
        The size the picture is decoded at; by default the displayed size.
    */
    property alias sourceSize: image.sourceSize
    /*!
        The colour of the name, from \l NameUtils::colorsFromString(); tints the
        circle and fills the initials' background.
    */
    property color color: NameUtils.colorsFromString(root.name)
    /*!
        The colour of the initials; by default \l defaultInitialsColor.
    */
    property color initialsColor: root.defaultInitialsColor
    /*!
        Black or white, whichever reads on \l color.
    */
    readonly property color defaultInitialsColor: Plicora.ColorUtils.brightnessForColor(root.color) === Plicora.ColorUtils.Light ? "black" : "white"
    /*!
        The round item that holds the picture, the initials and the border; items
        added to it are clipped to the circle.
    */
    readonly property Item clippedContent: content

    /*!
        \internal
    */
    readonly property bool __unsuitable: NameUtils.isStringUnsuitableForInitials(root.name)
    /*!
        \internal
    */
    readonly property real __diameter: Math.min(root.width, root.height)
    /*!
        \internal
    */
    readonly property color __fillColor: Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, root.color, 0.07)
    /*!
        \internal
    */
    readonly property bool __showImage: {
        switch (root.imageMode) {
        case Avatar.ImageMode.AlwaysShowImage:
            return true;
        case Avatar.ImageMode.AdaptiveImageOrInitals:
            return image.status === Image.Ready;
        default:
            return false;
        }
    }

    implicitWidth: Plicora.Units.iconSizes.large
    implicitHeight: Plicora.Units.iconSizes.large

    Accessible.role: Accessible.Graphic
    Accessible.name: root.name

    Item {
        id: content

        objectName: "avatarClippedContent"
        anchors.centerIn: parent
        width: root.__diameter
        height: root.__diameter

        layer.enabled: true
        layer.effect: Plicora.ShadowedTexture {
            radius: root.__diameter
            color: root.__fillColor
            border.width: root.__showImage ? 0 : 1.25
            border.color: root.color
        }

        Image {
            id: image

            objectName: "avatarImage"
            anchors.fill: parent
            visible: root.__showImage
            fillMode: Image.PreserveAspectCrop
            mipmap: true
            asynchronous: true
            sourceSize.width: root.__diameter * root.Screen.devicePixelRatio
            sourceSize.height: root.__diameter * root.Screen.devicePixelRatio
            Accessible.ignored: true
        }

        Text {
            objectName: "avatarInitials"
            anchors.fill: parent
            visible: root.initialsMode === Avatar.InitialsMode.UseInitials && !root.__showImage && !root.__unsuitable
                     && root.width > Plicora.Units.gridUnit
            text: NameUtils.initialsFromString(root.name)
            color: root.color
            font.pixelSize: Math.max(1, Math.round((root.height - Plicora.Units.largeSpacing) / 2))
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        Plicora.Icon {
            id: icon

            objectName: "avatarIcon"
            anchors.fill: parent
            anchors.margins: Plicora.Units.largeSpacing
            source: "user"
            // Black or white as reads on what lies behind the icon: the
            // faintly tinted fill, light or dark with the theme, rather than
            // the name's colour itself.
            color: Plicora.ColorUtils.brightnessForColor(root.__fillColor) === Plicora.ColorUtils.Light ? "black" : "white"
            visible: !root.__showImage && (root.initialsMode === Avatar.InitialsMode.UseIcon || root.__unsuitable)
        }
    }
}
