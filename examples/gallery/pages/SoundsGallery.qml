// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.sounds

// A ringtone setting: the picker over the gallery's own sound theme, a small
// set of tones the build makes with sox. Clicking a tone plays it, clicking it
// again pauses it; the chosen file is shown below.
Item {
    id: page

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        spacing: Plicora.Units.mediumSpacing

        Label {
            text: "Ringtone"
            font.bold: true
        }

        SoundsPicker {
            id: picker

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: Plicora.Units.gridUnit * 30
            theme: "plicora-gallery"
            notification: false
            Accessible.name: "Ringtone"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Plicora.Units.mediumSpacing

            Label {
                Layout.fillWidth: true
                text: picker.count === 0 ? "The gallery's sound theme is not installed"
                                         : "Chosen: " + picker.selectedUrl.substring(picker.selectedUrl.lastIndexOf("/") + 1)
                elide: Text.ElideMiddle
            }
            Button {
                text: "Stop"
                icon.name: "media-playback-stop"
                enabled: picker.audioPlayer.playbackState !== MediaPlayer.StoppedState
                onClicked: picker.audioPlayer.stop()
            }
        }
    }
}
