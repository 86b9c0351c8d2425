// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtMultimedia
import org.vexal.plicora as Plicora

/*!
    \qmltype VideoMaximizeDelegate
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief The page of the media viewer that shows one video.

    The video is shown at the largest size the page allows less \l padding,
    zoomed by \l scaleFactor. Until its \l source is known a temporary image
    and a download button stand in; while the application downloads it a
    progress bar shows \l {DownloadAction::progress}{downloadAction.progress}.
    A control bar with play and pause, a seek slider, the time and a volume
    button shows while the pointer is over the video.

    Accessibility: the play, pause, download and volume buttons are
    announced with their actions' texts; the seek slider and the volume
    slider are sliders.
*/
Item {
    id: root

    /*!
        The address of the video; empty while it still has to be downloaded.
    */
    required property string source

    /*!
        A temporary image shown until the video's source is known.
    */
    required property string tempSource

    /*!
        The width of the video, or 0 to use the resolution in its metadata.
    */
    required property real sourceWidth

    /*!
        The height of the video, or 0 to use the resolution in its metadata.
    */
    required property real sourceHeight

    /*!
        The caption, which the album shows in its footer.
    */
    required property string caption

    /*!
        The position of this page in the album's list view.
    */
    required property int index

    /*!
        The page type, \c AlbumModelItem.Video.
    */
    readonly property int type: AlbumModelItem.Video

    /*!
        \deprecated Has no effect.
    */
    property bool autoLoad: false

    /*!
        Whether playback starts when the source arrives, on the album's current
        page.
    */
    property bool autoPlay: false

    /*!
        The action of the download button. The default one starts playback
        when triggered.
    */
    property DownloadAction downloadAction: DownloadAction {
        onTriggered: root.play()
    }

    /*!
        The action that starts playback, used by the play button and by
        auto-play.
    */
    property Plicora.Action playAction: Plicora.Action {
        text: i18nd("plicora-addons6", "Play")
        icon.name: "media-playback-start"
        onTriggered: root.play()
    }

    /*!
        The action that pauses playback, used by the pause button.
    */
    property Plicora.Action pauseAction: Plicora.Action {
        text: i18nd("plicora-addons6", "Pause")
        icon.name: "media-playback-pause"
        onTriggered: root.pause()
    }

    /*!
        The playback state of the player: playing, paused or stopped.
    */
    readonly property alias playbackState: video.playbackState

    /*!
        The space kept free around the video.
    */
    property var padding: Plicora.Units.largeSpacing

    /*!
        The zoom factor.
    */
    property var scaleFactor: 1

    /*!
        The page's free area or the video was clicked with the left button.
    */
    signal backgroundClicked()

    /*!
        The video was clicked with the right button.
    */
    signal itemRightClicked()

    /*!
        Starts playback.
    */
    function play(): void {
        video.play();
    }

    /*!
        Pauses playback.
    */
    function pause(): void {
        video.pause();
    }

    /*!
        Returns \a time as two digits at least: a "0" goes before numbers
        below 10.
    */
    function formatTimer(time: int): string {
        return (time < 10 ? "0" : "") + time;
    }

    /*!
        Returns \a timeMilliseconds as hours:minutes:seconds; hours are always
        shown, so 75 seconds read 00:01:15.
    */
    function getTimeString(timeMilliseconds: real): string {
        const t = Math.max(0, timeMilliseconds);
        const hours = Math.floor(t / 3600000);
        const minutes = Math.floor((t % 3600000) / 60000);
        const seconds = Math.floor((t % 60000) / 1000);
        return root.formatTimer(hours) + ":" + root.formatTimer(minutes) + ":" + root.formatTimer(seconds);
    }

    readonly property size __resolution: video.metaData.value(MediaMetaData.Resolution) ?? Qt.size(0, 0)
    readonly property bool __isCurrent: root.ListView.view ? root.ListView.view.currentIndex === root.index : false

    clip: true

    onSourceChanged: {
        const action = root.playAction;
        if (root.source.length > 0 && root.autoPlay && root.__isCurrent && action)
            action.trigger();
    }
    Component.onDestruction: video.stop()

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: root.backgroundClicked()
    }

    Video {
        id: video

        anchors.centerIn: parent
        width: root.sourceWidth > 0 ? Math.min(root.sourceWidth, root.width - 2 * root.padding)
             : root.__resolution.width > 0 ? Math.min(root.__resolution.width, root.width - 2 * root.padding) : 0
        height: root.sourceHeight > 0 ? Math.min(root.sourceHeight, root.height - 2 * root.padding)
              : root.__resolution.height > 0 ? Math.min(root.__resolution.height, root.height - 2 * root.padding) : 0
        source: root.source
        clip: true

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

        transform: Scale {
            origin.x: video.width / 2
            origin.y: video.height / 2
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

        HoverHandler {
            id: videoHover

            onHoveredChanged: {
                if (!videoHover.hovered)
                    barTimer.restart();
            }
        }

        TapHandler {
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onTapped: (eventPoint, button) => {
                if (button === Qt.RightButton)
                    root.itemRightClicked();
                else
                    root.backgroundClicked();
            }
        }

        Image {
            id: tempImage

            anchors.centerIn: parent
            width: root.sourceWidth > 0 || root.__resolution.width > 0 ? root.sourceWidth : implicitWidth
            height: root.sourceHeight > 0 || root.__resolution.height > 0 ? root.sourceHeight : implicitHeight
            source: root.tempSource
            visible: root.tempSource.length > 0 && tempImage.status === Image.Ready && root.source.length === 0
        }

        Controls.ProgressBar {
            anchors.centerIn: parent
            width: video.width * 0.8
            from: 0
            to: 100
            value: root.downloadAction?.progress ?? 0
            visible: (root.downloadAction?.started ?? false) && !(root.downloadAction?.completed ?? false)
        }

        Controls.Button {
            id: downloadButton

            anchors.centerIn: parent
            action: root.downloadAction
            display: T.AbstractButton.IconOnly
            icon.width: Plicora.Units.iconSizes.large
            icon.height: Plicora.Units.iconSizes.large
            visible: video.source.toString().length === 0 && !(root.downloadAction?.started ?? false)
        }

        Timer {
            id: barTimer

            interval: 1000
        }

        Timer {
            id: volumeTimer

            interval: 500
        }

        T.Control {
            id: controlBar

            readonly property bool __pointerOnVolume: volumeButton.hovered || volumePopupHover.hovered || volumeSlider.hovered

            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: Plicora.Units.smallSpacing
            visible: videoHover.hovered || controlBar.__pointerOnVolume || barTimer.running

            background: ControlBackground {}

            contentItem: RowLayout {
                spacing: Plicora.Units.smallSpacing

                Controls.ToolButton {
                    z: 1
                    readonly property bool playing: video.playbackState === MediaPlayer.PlayingState
                    action: playing ? root.pauseAction : root.playAction
                    icon.name: playing ? "media-playback-pause" : "media-playback-start"
                    display: T.AbstractButton.IconOnly
                }

                Controls.Slider {
                    id: seekSlider

                    Layout.fillWidth: true
                    from: 0
                    to: video.duration
                    value: video.position
                    onMoved: video.seek(seekSlider.value)
                }

                T.Label {
                    color: Plicora.Theme.textColor
                    text: root.getTimeString(video.position) + "/" + root.getTimeString(video.duration)
                }

                Controls.ToolButton {
                    id: volumeButton

                    // Bound to the volume until the slider sets it.
                    property real unmuteVolume: video.volume

                    icon.name: video.volume <= 0 ? "player-volume-muted" : "player-volume"
                    display: T.AbstractButton.IconOnly
                    text: i18ndc("plicora-addons6", "@action:button", "Volume")
                    T.ToolTip.text: volumeButton.text
                    T.ToolTip.visible: volumeButton.hovered
                    T.ToolTip.delay: Plicora.Units.toolTipDelay
                    T.ToolTip.timeout: Plicora.Units.toolTipDelay
                    onHoveredChanged: {
                        if (!volumeButton.hovered) {
                            barTimer.restart();
                            volumeTimer.restart();
                        }
                    }
                    onClicked: {
                        if (video.volume > 0)
                            video.volume = 0;
                        else
                            video.volume = volumeButton.unmuteVolume === 0 ? 1 : volumeButton.unmuteVolume;
                    }

                    T.Popup {
                        id: volumePopup

                        y: -height
                        // Declared in the volume button, its parent, whose width it takes.
                        width: volumePopup.parent ? volumePopup.parent.width : 0
                        padding: Plicora.Units.smallSpacing
                        closePolicy: T.Popup.NoAutoClose
                        focus: true
                        visible: controlBar.__pointerOnVolume || volumeTimer.running
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding

                        background: ControlBackground {
                            HoverHandler {
                                id: volumePopupHover

                                onHoveredChanged: {
                                    if (!volumePopupHover.hovered) {
                                        barTimer.restart();
                                        volumeTimer.restart();
                                    }
                                }
                            }
                        }

                        contentItem: Controls.Slider {
                            id: volumeSlider

                            orientation: Qt.Vertical
                            from: 0
                            to: 1
                            padding: 0
                            implicitHeight: Plicora.Units.gridUnit * 7
                            value: video.volume
                            onMoved: {
                                video.volume = volumeSlider.value;
                                volumeButton.unmuteVolume = volumeSlider.value;
                            }
                            onHoveredChanged: {
                                if (!volumeSlider.hovered) {
                                    barTimer.restart();
                                    volumeTimer.restart();
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component ControlBackground: Plicora.ShadowedRectangle {
        radius: 4
        color: Plicora.Theme.backgroundColor
        opacity: 0.8
        border {
            width: 1
            color: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast)
        }
        shadow {
            size: 8
            xOffset: 0
            yOffset: 4
            color: Plicora.ColorUtils.rgba(0, 0, 0, 0.3)
        }
    }
}
