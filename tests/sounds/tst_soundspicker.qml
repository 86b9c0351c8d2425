// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtMultimedia
import QtTest
import org.vexal.plicoraaddons.sounds 0.1

// The picker over the generated theme "picker" (see make-sounds.sh), playing
// its files through the FFmpeg backend.
Item {
    id: root

    width: 400
    height: 500

    Component {
        id: pickerComponent

        SoundsPicker {
            width: 300
            height: 400
            theme: "picker"
            notification: false
        }
    }

    TestCase {
        name: "SoundsPicker"
        when: windowShown

        function init() {
            // Any warning fails, but those of a machine without a sound
            // server: the FFmpeg backend then plays to no device.
            failOnWarning(/^(?!PulseAudioService: pa_context_connect\(\) failed$|No audio device detected$)/);
        }

        function createPicker(properties) {
            const picker = createTemporaryObject(pickerComponent, root, properties || {});
            verify(picker);
            tryCompare(picker, "count", picker.notification ? 1 : 4);
            return picker;
        }

        function rowItem(picker, row) {
            picker.positionViewAtIndex(row, ListView.Contain);
            const item = picker.itemAtIndex(row);
            verify(item, "row " + row);
            return item;
        }

        function names(picker) {
            const result = [];
            for (let row = 0; row < picker.count; ++row) {
                result.push(rowItem(picker, row).text);
            }
            return result.sort();
        }

        function test_defaults() {
            const picker = createTemporaryObject(Qt.createComponent("org.vexal.plicoraaddons.sounds", "SoundsPicker"), root);
            verify(picker);
            compare(picker.notification, true);
            compare(picker.theme, "freedesktop");
            compare(picker.model.theme, "freedesktop");
            compare(picker.model.notification, true);
            verify(picker.audioPlayer instanceof MediaPlayer);
        }

        function test_kinds_data() {
            return [
                { tag: "ringtones", notification: false, names: ["Bell #2", "High.tone", "Low", "Middle"] },
                { tag: "notifications", notification: true, names: ["Ping"] },
            ];
        }

        function test_kinds(data) {
            const picker = createPicker({ notification: data.notification });
            compare(names(picker), data.names);
            compare(picker.model.notification, data.notification);

            // The kind follows the picker.
            picker.notification = !data.notification;
            tryCompare(picker, "count", data.notification ? 4 : 1);
        }

        function test_selectedFollowsCurrentRowUntilClicked() {
            const picker = createPicker();
            compare(picker.currentIndex, 0);
            compare(picker.selectedUrl, picker.model.initialSourceUrl(0));
            verify(picker.selectedUrl.endsWith(".oga") || picker.selectedUrl.endsWith(".ogg"));
            picker.currentIndex = 2;
            compare(picker.selectedUrl, picker.model.initialSourceUrl(2));
            compare(rowItem(picker, 2).icon.name, "object-select-symbolic");
            compare(rowItem(picker, 0).icon.name, "");

            // Moving a default sound to the current row changes the file it holds.
            const third = rowItem(picker, 3).text;
            picker.currentIndex = 0;
            picker.model.defaultAudio = [third];
            compare(rowItem(picker, 0).text, third);
            compare(picker.selectedUrl, picker.model.initialSourceUrl(0));

            mouseClick(rowItem(picker, 1));
            const clicked = picker.model.initialSourceUrl(1);
            compare(picker.selectedUrl, clicked);
            compare(picker.currentIndex, 0);
            picker.currentIndex = 3;
            compare(picker.selectedUrl, clicked);
            picker.audioPlayer.stop();
        }

        function test_fileUrl_data() {
            return [
                { tag: "path", path: "/usr/share/sounds/t/stereo/ringtone/Bell.oga",
                  url: "file:///usr/share/sounds/t/stereo/ringtone/Bell.oga" },
                { tag: "characters of URLs", path: "/home/a b/#1?x=%41.oga", url: "file:///home/a%20b/%231%3Fx%3D%2541.oga" },
                { tag: "drive letter", path: "C:/Sounds/Bell 2.oga", url: "file:///C:/Sounds/Bell%202.oga" },
                { tag: "already a URL", path: "file:///tmp/Bell.oga", url: "file:///tmp/Bell.oga" },
                { tag: "empty", path: "", url: "" },
            ];
        }

        function test_fileUrl(data) {
            const picker = createPicker();
            compare(picker._fileUrl(data.path).toString(), data.url);
        }

        function test_emptyTheme() {
            const picker = createPicker();
            picker.theme = "no-such-theme";
            compare(picker.count, 0);
            compare(picker.selectedUrl, "");
            compare(picker.model.initialSourceUrl(0), "");
        }

        function test_clickPlaysAndPauses() {
            const picker = createPicker();
            const player = picker.audioPlayer;
            const spaced = names(picker).indexOf("Bell #2") >= 0;
            verify(spaced);
            let bellRow = -1;
            for (let row = 0; row < picker.count; ++row) {
                if (rowItem(picker, row).text === "Bell #2")
                    bellRow = row;
            }
            const otherRow = bellRow === 0 ? 1 : 0;

            mouseClick(rowItem(picker, bellRow));
            tryCompare(player, "playbackState", MediaPlayer.PlayingState);
            compare(player.error, MediaPlayer.NoError);
            // The path is a local file, its "#" part of the name.
            const source = player.source.toString();
            compare(source.startsWith("file:///"), true);
            verify(source.indexOf("%23") > 0 && decodeURIComponent(source).endsWith("/Bell #2.oga"), source);
            tryVerify(() => player.position > 0, 5000, "the sound plays");
            compare(player.hasAudio, true);

            mouseClick(rowItem(picker, bellRow));
            tryCompare(player, "playbackState", MediaPlayer.PausedState);
            const pausedAt = player.position;
            wait(200);
            compare(player.position, pausedAt);

            // Clicking it again resumes; clicking another row while one plays
            // plays that one.
            mouseClick(rowItem(picker, bellRow));
            tryCompare(player, "playbackState", MediaPlayer.PlayingState);
            mouseClick(rowItem(picker, otherRow));
            compare(picker.selectedUrl, picker.model.initialSourceUrl(otherRow));
            tryCompare(player, "playbackState", MediaPlayer.PlayingState);
            verify(!decodeURIComponent(player.source.toString()).endsWith("/Bell #2.oga"));
            tryVerify(() => player.position > 0, 5000);
            player.stop();
            tryCompare(player, "playbackState", MediaPlayer.StoppedState);
        }

        function test_keyboard() {
            const picker = createPicker();
            picker.forceActiveFocus();
            keyClick(Qt.Key_Down);
            compare(picker.currentIndex, 1);
            compare(picker.selectedUrl, picker.model.initialSourceUrl(1));
            verify(picker.currentItem.activeFocus);
            keyClick(Qt.Key_Space);
            tryCompare(picker.audioPlayer, "playbackState", MediaPlayer.PlayingState);
            keyClick(Qt.Key_Return);
            tryCompare(picker.audioPlayer, "playbackState", MediaPlayer.PausedState);
            picker.audioPlayer.stop();
        }
    }
}
