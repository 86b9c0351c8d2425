// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

/*!
 * A round picture that stands for a person or a room: the picture when one
 * is available, else the name's initials in a colour derived from the name,
 * else a generic person icon, inside a tinted circle with a thin border.
 *
 * - name: the person's name; the source of initials, colour and the
 *   accessible name.
 * - source, cache, sourceSize: the picture, decoded at the displayed size.
 * - imageMode: Avatar.AlwaysShowImage, Avatar.AdaptiveImageOrInitals (the
 *   picture once it has loaded, the default) or Avatar.AlwaysShowInitials.
 * - initialsMode: Avatar.UseInitials or Avatar.UseIcon (iconSource, "user").
 * - color: the name's colour; defaultInitialsColor the black or white that
 *   reads on it.
 * - clippedContent: the round item that holds the layers; children added to
 *   it are clipped to the circle with the rest.
 *
 * Accessibility: announced as a graphic named after `name`.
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

    property string name
    property alias source: image.source
    property alias iconSource: icon.source
    property int initialsMode: Avatar.InitialsMode.UseInitials
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    property alias cache: image.cache
    property alias sourceSize: image.sourceSize
    property color color: NameUtils.colorsFromString(root.name)
    property color initialsColor: root.defaultInitialsColor
    readonly property color defaultInitialsColor: Plicora.ColorUtils.brightnessForColor(root.color) === Plicora.ColorUtils.Light ? "black" : "white"
    readonly property Item clippedContent: content

    readonly property bool __unsuitable: NameUtils.isStringUnsuitableForInitials(root.name)
    readonly property real __diameter: Math.min(root.width, root.height)
    readonly property color __fillColor: Plicora.ColorUtils.tintWithAlpha(Plicora.Theme.backgroundColor, root.color, 0.07)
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
