// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtMultimedia
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.labs.components
import LabsTestMedia

// VideoMaximizeDelegate and DownloadAction: real playback of a video made by
// the build through Qt Multimedia, the time text, the download states, the
// mute rule, auto-play only on the current page, a replaced play action, and
// the page without any size.
TestCase {
    id: testCase

    name: "VideoMaximizeDelegate"
    when: windowShown
    width: 640
    height: 480
    visible: true

    Item {
        id: root

        width: 640
        height: 480
    }

    Component {
        id: pageComponent

        VideoMaximizeDelegate {
            width: 640
            height: 480
            source: ""
            tempSource: ""
            sourceWidth: 320
            sourceHeight: 240
            caption: ""
            index: 0
        }
    }

    Component {
        id: listComponent

        ListView {
            width: 640
            height: 480
            orientation: ListView.Horizontal
            model: 2
            currentIndex: 0
            delegate: VideoMaximizeDelegate {
                width: 640
                height: 480
                source: ""
                tempSource: ""
                sourceWidth: 320
                sourceHeight: 240
                caption: ""
                autoPlay: true
            }
        }
    }

    Component {
        id: actionComponent

        Plicora.Action {
            property int count: 0
            onTriggered: ++count
        }
    }

    Component {
        id: downloadComponent

        DownloadAction {}
    }

    function initTestCase(): void {
        if (!Media.available)
            skip("ImageMagick or FFmpeg was missing at build time");
    }

    function init(): void {
        // Every warning fails but the sound server's absence, which machines
        // without one report when a player first makes its audio output.
        failOnWarning(/^(?!PulseAudioService: pa_context_connect\(\) failed)/);
    }

    function buttonWithIcon(item: Item, name: string): T.AbstractButton {
        const button = item as T.AbstractButton;
        if (button && button.icon.name === name)
            return button;
        for (const child of item.children) {
            const found = buttonWithIcon(child, name);
            if (found)
                return found;
        }
        return null;
    }

    function findType(item: Item, typeName: string): Item {
        if (item.toString().startsWith(typeName))
            return item;
        for (const child of item.children) {
            const found = findType(child, typeName);
            if (found)
                return found;
        }
        return null;
    }

    function test_timeString_data() {
        return [
            { tag: "zero", ms: 0, text: "00:00:00" },
            { tag: "75 s", ms: 75000, text: "00:01:15" },
            { tag: "3 725 000 ms", ms: 3725000, text: "01:02:05" },
            { tag: "a day", ms: 86400000, text: "24:00:00" },
            { tag: "fraction of a second", ms: 999, text: "00:00:00" },
        ];
    }

    function test_timeString(data) {
        const page = createTemporaryObject(pageComponent, root);
        compare(page.getTimeString(data.ms), data.text);
    }

    function test_downloadStates_data() {
        return [
            { tag: "not started", progress: -1, button: true, bar: false },
            { tag: "zero", progress: 0, button: true, bar: false },
            { tag: "half a per cent", progress: 0.5, button: false, bar: true },
            { tag: "half", progress: 50, button: false, bar: true },
            { tag: "done", progress: 100, button: false, bar: false },
        ];
    }

    function test_downloadStates(data) {
        const page = createTemporaryObject(pageComponent, root);
        page.downloadAction.progress = data.progress;
        compare(page.downloadAction.started, data.progress > 0);
        compare(page.downloadAction.completed, data.progress >= 100);
        const button = buttonWithIcon(page, "download");
        verify(button);
        compare(button.visible, data.button);
        compare(button.text, "Download");
        const bar = findType(page, "ProgressBar");
        verify(bar);
        compare(bar.visible, data.bar);
    }

    function test_playsARealVideo(): void {
        const page = createTemporaryObject(pageComponent, root);
        page.source = Media.video;
        page.play();
        tryCompare(page, "playbackState", MediaPlayer.PlayingState, 10000);
        const video = findType(page, "QQuickVideoOutput");
        tryVerify(() => (video as VideoOutput).sourceRect.width > 0, 10000, "a frame arrived");
        page.pause();
        tryCompare(page, "playbackState", MediaPlayer.PausedState);
    }

    function test_muteRule(): void {
        const page = createTemporaryObject(pageComponent, root);
        const video = page.children[0] as Video;
        const volumeButton = buttonWithIcon(page, "player-volume");
        verify(volumeButton);
        compare(video.volume, 1);

        // Without the slider, unmuting gives full volume.
        volumeButton.click();
        compare(video.volume, 0);
        compare(volumeButton.icon.name, "player-volume-muted");
        volumeButton.click();
        compare(video.volume, 1);
        compare(volumeButton.icon.name, "player-volume");

        // After the slider, unmuting gives the slider's volume back.
        let popup = null;
        for (const object of volumeButton.data) {
            if (object as T.Popup)
                popup = object as T.Popup;
        }
        verify(popup);
        const slider = popup.contentItem as T.Slider;
        slider.value = 0.4;
        slider.moved();
        fuzzyCompare(video.volume, 0.4, 0.001);
        volumeButton.click();
        compare(video.volume, 0);
        volumeButton.click();
        fuzzyCompare(video.volume, 0.4, 0.001);
    }

    // The volume pop-up is as wide as the volume button, also after the
    // button changes its width; the button's tool tip names it.
    function test_volumePopupFollowsItsButton(): void {
        const page = createTemporaryObject(pageComponent, root);
        const volumeButton = buttonWithIcon(page, "player-volume");
        verify(volumeButton);
        let popup = null;
        for (const object of volumeButton.data) {
            if (object as T.Popup)
                popup = object as T.Popup;
        }
        verify(popup);
        verify(volumeButton.width > 0);
        compare(popup.width, volumeButton.width);
        volumeButton.width = volumeButton.width + 17;
        compare(popup.width, volumeButton.width);
        compare(volumeButton.T.ToolTip.text, "Volume");
        compare(volumeButton.T.ToolTip.delay, Plicora.Units.toolTipDelay);
        compare(volumeButton.T.ToolTip.timeout, Plicora.Units.toolTipDelay);
    }

    function test_autoPlayOnlyOnTheCurrentPage(): void {
        const view = createTemporaryObject(listComponent, root);
        tryCompare(view, "count", 2);
        const first = view.itemAtIndex(0);
        const second = view.itemAtIndex(1) ?? null;
        const firstAction = actionComponent.createObject(first);
        first.playAction = firstAction;
        if (second) {
            const secondAction = actionComponent.createObject(second);
            second.playAction = secondAction;
            second.source = Media.video;
            compare(secondAction.count, 0);
        }
        first.source = Media.video;
        compare(firstAction.count, 1);
    }

    function test_replacedPlayActionDrivesTheButton(): void {
        const page = createTemporaryObject(pageComponent, root);
        const replacement = actionComponent.createObject(page, { text: "Start", "icon.name": "media-playback-start" });
        page.playAction = replacement;
        const playButton = buttonWithIcon(page, "media-playback-start");
        verify(playButton);
        compare(playButton.action, replacement);
        playButton.click();
        compare(replacement.count, 1);
    }

    function test_noSizeAnywhere(): void {
        const page = createTemporaryObject(pageComponent, root, { sourceWidth: 0, sourceHeight: 0,
                                                                   tempSource: Media.thumbnail });
        const video = page.children[0];
        compare(video.width, 0);
        compare(video.height, 0);
        const button = buttonWithIcon(page, "download");
        verify(button.visible);
        const centre = button.mapToItem(page, button.width / 2, button.height / 2);
        fuzzyCompare(centre.x, page.width / 2, 1);
        fuzzyCompare(centre.y, page.height / 2, 1);
        const thumbnail = findType(page, "QQuickImage");
        tryVerify(() => thumbnail.visible);
        compare(thumbnail.width, 160);
    }
}
