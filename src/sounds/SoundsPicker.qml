// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.sounds

/*!
    \qmltype SoundsPicker
    \inqmlmodule org.vexal.plicoraaddons.sounds
    \brief A list of the ringtones or notification sounds of a sound theme, played when clicked.

    The picker lists the sounds of \l theme (see SoundsModel) in rounded rows,
    the current row marked with a check icon. Clicking a row makes its file
    \l selectedUrl and plays it; clicking it again while it plays pauses it,
    and clicking another row plays that one instead. Clicking does not move
    the current row. Until the first click, \l selectedUrl is the file of the
    current row.

    \qml
    SoundsPicker {
        notification: false
        theme: "ostrel"
        onSelectedUrlChanged: settings.ringtone = selectedUrl
    }
    \endqml

    Accessibility: a list named "Sounds" by default; each row is a list item
    named by the sound's name, and the current row is announced as selected.
    The arrow keys move the current row, Space, Return and Enter click the
    focused row.
*/
ListView {
    id: picker

    /*!
        The path of the chosen sound file. It follows the current row until the
        user clicks a row, and then holds the file of the last row clicked.
    */
    property string selectedUrl: picker._revision >= 0 ? soundsModel.initialSourceUrl(picker.currentIndex) : ""
    /*!
        Lists notification sounds when true (the default), ringtones when false.
    */
    property bool notification: true
    /*!
        The name of the sound theme; "freedesktop" by default.
    */
    property alias theme: soundsModel.theme
    /*!
        The media player that plays the clicked sound, for the application to
        stop it or follow its state.
    */
    property alias audioPlayer: player

    // Counts the model's changes, so that selectedUrl asks the model again
    // when the file in the current row changes under an unchanged index.
    property int _revision: 0

    /*!
        \internal The file URL of a local path (with a drive letter on
        Windows), every character of its names escaped; a URL as it is.
    */
    function _fileUrl(path: string): url {
        const drive = /^[A-Za-z]:\//.test(path);
        if (!drive && !path.startsWith("/")) {
            return path;
        }
        const names = path.split("/");
        for (let i = drive ? 1 : 0; i < names.length; ++i) {
            names[i] = encodeURIComponent(names[i]);
        }
        return (drive ? "file:///" : "file://") + names.join("/");
    }

    activeFocusOnTab: true
    keyNavigationEnabled: true
    clip: true
    Accessible.role: Accessible.List
    Accessible.name: i18nd("plicora-addons6", "Sounds")

    model: SoundsModel {
        id: soundsModel

        notification: picker.notification
        theme: "freedesktop"

        onModelReset: ++picker._revision
    }

    delegate: Delegates.RoundedItemDelegate {
        id: row

        required property int index
        required property string ringtoneName
        required property string sourceUrl

        text: ringtoneName
        hoverEnabled: true
        icon.name: ListView.isCurrentItem ? "object-select-symbolic" : ""
        Accessible.selected: ListView.isCurrentItem

        // The model moves default sounds by changing the files of rows.
        onSourceUrlChanged: ++picker._revision

        onClicked: {
            picker.selectedUrl = row.sourceUrl;
            if (player.playbackState === MediaPlayer.PlayingState) {
                player.pause();
            } else {
                player.play();
            }
        }
    }

    MediaPlayer {
        id: player

        source: picker._fileUrl(picker.selectedUrl)
        audioOutput: AudioOutput {}
    }
}
