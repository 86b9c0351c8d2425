// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml

/*!
    \qmltype AlbumModelItem
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief One entry of an album for AlbumMaximizeComponent.

    A list of these objects is the simplest album model; any model with the
    roles \c type, \c source, \c tempSource, \c caption, \c sourceWidth and
    \c sourceHeight serves as well.

    Accessibility: data only; the page that shows the entry is announced.
*/
QtObject {
    /*!
        The kinds of entry: still or animated images, and videos.

        \value Image A still image or an animated GIF.
        \value Video A video.
    */
    enum Type {
        Image,
        Video
    }

    /*!
        \c AlbumModelItem.Image or \c AlbumModelItem.Video; chooses the page.
    */
    property int type: AlbumModelItem.Image

    /*!
        The address of the media.
    */
    property string source

    /*!
        A temporary image, such as a thumbnail, shown while the media loads.
    */
    property string tempSource: ""

    /*!
        The caption; as a rule the file name when there is no caption.
    */
    property string caption: ""

    /*!
        The height of the media, or 0 when the application does not have it.
    */
    property real sourceHeight: 0

    /*!
        The width of the media, or 0 when the application does not have it.
    */
    property real sourceWidth: 0
}
