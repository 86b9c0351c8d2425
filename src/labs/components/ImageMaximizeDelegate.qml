// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import org.vexal.plicora as Plicora

/*!
    \qmltype ImageMaximizeDelegate
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief The page of the media viewer that shows one image.

    The image, still or animated, is shown at the largest size the page
    allows less \l padding, zoomed by \l scaleFactor and turned by
    \l rotationAngle. A temporary image stands in while the image loads, and
    a busy indicator while neither has loaded.

    Accessibility: announced as an image named after its caption.
*/
Item {
    id: root

    /*!
        The address of the image.
    */
    required property string source

    /*!
        The width of the image, or 0 to use the loaded image's own.
    */
    required property real sourceWidth

    /*!
        The height of the image, or 0 to use the loaded image's own.
    */
    required property real sourceHeight

    /*!
        A temporary image shown while the image loads.
    */
    required property string tempSource

    /*!
        The caption, which the album shows in its footer.
    */
    required property string caption

    /*!
        The page type, \c AlbumModelItem.Image.
    */
    readonly property int type: AlbumModelItem.Image

    /*!
        The space kept free around the image.
    */
    property var padding: Plicora.Units.largeSpacing

    /*!
        The zoom factor.
    */
    property var scaleFactor: 1

    /*!
        The rotation in degrees, clockwise.
    */
    property int rotationAngle: 0

    /*!
        The page was clicked with the left button.
    */
    signal backgroundClicked()

    /*!
        The image was clicked with the right button.
    */
    signal itemRightClicked()

    /*!
        Plays an animated image.
    */
    function play(): void {
        image.paused = false;
    }

    /*!
        Pauses an animated image.
    */
    function pause(): void {
        image.paused = true;
    }

    // The largest box the image may take, before rotation.
    readonly property real __maximumWidth: Math.max(0, Math.min(root.sourceWidth > 0 ? root.sourceWidth : image.sourceSize.width,
                                                    root.width - 2 * root.padding))
    readonly property real __maximumHeight: Math.max(0, Math.min(root.sourceHeight > 0 ? root.sourceHeight : image.sourceSize.height,
                                                     root.height - 2 * root.padding))
    readonly property bool __upright: root.rotationAngle % 180 === 0

    clip: true

    Accessible.role: Accessible.Graphic
    Accessible.name: root.caption

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: root.backgroundClicked()
    }

    AnimatedImage {
        id: image

        anchors.centerIn: parent
        width: root.__upright ? root.__maximumWidth : root.__maximumHeight
        height: root.__upright ? root.__maximumHeight : root.__maximumWidth
        source: root.source
        fillMode: Image.PreserveAspectFit
        clip: true
        asynchronous: true

        Behavior on width {
            NumberAnimation {
                duration: Plicora.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        Behavior on height {
            NumberAnimation {
                duration: Plicora.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }

        transform: [
            Rotation {
                origin.x: image.width / 2
                origin.y: image.height / 2
                angle: root.rotationAngle

                Behavior on angle {
                    RotationAnimation {
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.InOutCubic
                    }
                }
            },
            Scale {
                origin.x: image.width / 2
                origin.y: image.height / 2
                xScale: root.scaleFactor
                yScale: root.scaleFactor

                Behavior on xScale {
                    NumberAnimation {
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.InOutCubic
                    }
                }
                Behavior on yScale {
                    NumberAnimation {
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.InOutCubic
                    }
                }
            }
        ]

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    root.itemRightClicked();
                else
                    root.backgroundClicked();
            }
        }
    }

    Image {
        id: tempImage

        anchors.centerIn: image
        width: root.sourceWidth > 0 || image.sourceSize.width > 0 ? root.sourceWidth : implicitWidth
        height: root.sourceHeight > 0 || image.sourceSize.height > 0 ? root.sourceHeight : implicitHeight
        source: root.tempSource
        visible: root.tempSource.length > 0 && tempImage.status === Image.Ready && image.status !== Image.Ready
    }

    Controls.BusyIndicator {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready && tempImage.status !== Image.Ready
        running: visible
    }
}
