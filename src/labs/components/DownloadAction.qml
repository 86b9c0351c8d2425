// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

/*!
    \qmltype DownloadAction
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief The action behind a video page's download button.

    The application downloads the video in the action's \c triggered handler,
    reports \l progress as it goes, and gives the page a source when done.

    Accessibility: the download button is announced with the action's text,
    "Download".
*/
Plicora.Action {
    /*!
        The progress of the download in per cent, set by the application; -1
        before it starts.
    */
    property real progress: -1

    /*!
        Whether the download has started: \l progress above 0.
    */
    readonly property bool started: progress > 0

    /*!
        Whether the download has completed: \l progress at 100 or more.
    */
    readonly property bool completed: progress >= 100

    text: i18nd("plicora-addons6", "Download")
    icon.name: "download"
}
