// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Qt.labs.qmlmodels
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components

/*!
    \qmltype AlbumMaximizeComponent
    \inherits AbstractMaximizeComponent
    \inqmlmodule org.vexal.plicoraaddons.labs.components
    \brief A full-window viewer for an album of images and videos.

    The viewer shows one entry of \l model at a time, at the largest size the
    window allows. The user pages through the album by swiping (touch), with
    the previous and next buttons, or with the Left and Right keys; the
    header's actions zoom, rotate images, show or hide the caption and save
    the entry:

    \qml
    property list<AlbumModelItem> pictures: [
        AlbumModelItem { source: "holiday.jpg"; caption: "The lake" },
        AlbumModelItem { type: AlbumModelItem.Video; source: "boat.webm" }
    ]
    AlbumMaximizeComponent {
        id: viewer
        model: pictures
        onSaveItem: saveDialog.open()
    }
    \endqml

    Accessibility: Left and Right page through the album, Escape closes it;
    the buttons are announced as "Previous image" and "Next image".
*/
AbstractMaximizeComponent {
    id: root

    /*!
        The album: a list of AlbumModelItem objects, or a model with the roles
        \c type, \c source, \c tempSource, \c caption, \c sourceWidth and
        \c sourceHeight.
    */
    property var model

    /*!
        The entry shown when the viewer opens; -1 leaves the view where it
        stands.
    */
    property int initialIndex: -1

    /*!
        Whether captions may be shown at all.
    */
    property bool showCaption: true

    /*!
        Whether the user has hidden the caption.
    */
    property bool hideCaption: false

    /*!
        \deprecated Has no effect.
    */
    property bool autoLoad: true

    /*!
        Whether videos start playing by themselves.
    */
    property bool autoPlay: true

    /*!
        The download action for videos without a source; null keeps each
        video page's own.
    */
    property DownloadAction downloadAction: null

    /*!
        The play action for videos; null keeps each video page's own.
    */
    property Plicora.Action playAction: null

    /*!
        The pause action for videos; null keeps each video page's own.
    */
    property Plicora.Action pauseAction: null

    /*!
        The page shown now.
    */
    readonly property alias currentItem: view.currentItem

    /*!
        The media of a page was clicked with the right button.
    */
    signal itemRightClicked()

    /*!
        The user chose "Save as"; the application saves the entry.
    */
    signal saveItem()

    readonly property ImageMaximizeDelegate __currentImage: view.currentItem as ImageMaximizeDelegate
    readonly property VideoMaximizeDelegate __currentVideo: view.currentItem as VideoMaximizeDelegate
    readonly property string __currentCaption: root.__currentImage?.caption ?? root.__currentVideo?.caption ?? ""

    // Zoom and rotation belong to the page shown.
    function __zoom(step: real): void {
        const image = root.__currentImage;
        const video = root.__currentVideo;
        if (image)
            image.scaleFactor = Math.max(0.25, Math.min(3, image.scaleFactor + step));
        else if (video)
            video.scaleFactor = Math.max(0.25, Math.min(3, video.scaleFactor + step));
    }

    function __step(delta: int): void {
        const image = root.__currentImage;
        const video = root.__currentVideo;
        if (image)
            image.pause();
        if (video)
            video.pause();
        view.currentIndex += delta;
        const page = view.currentItem as VideoMaximizeDelegate;
        if (root.autoPlay && page && page.playAction)
            page.playAction.trigger();
    }

    __footerHidden: root.hideCaption

    onAboutToShow: {
        if (root.initialIndex >= 0)
            view.currentIndex = root.initialIndex;
    }

    actions: [
        Plicora.Action {
            text: i18nd("plicora-addons6", "Zoom in")
            icon.name: "zoom-in"
            onTriggered: root.__zoom(0.25)
        },
        Plicora.Action {
            text: i18nd("plicora-addons6", "Zoom out")
            icon.name: "zoom-out"
            onTriggered: root.__zoom(-0.25)
        },
        Plicora.Action {
            text: i18nd("plicora-addons6", "Rotate left")
            icon.name: "object-rotate-left"
            visible: root.__currentImage !== null
            onTriggered: root.__currentImage.rotationAngle -= 90
        },
        Plicora.Action {
            text: i18nd("plicora-addons6", "Rotate right")
            icon.name: "object-rotate-right"
            visible: root.__currentImage !== null
            onTriggered: root.__currentImage.rotationAngle += 90
        },
        Plicora.Action {
            text: root.hideCaption ? i18ndc("plicora-addons6", "@action:intoolbar", "Show caption")
                                   : i18ndc("plicora-addons6", "@action:intoolbar", "Hide caption")
            icon.name: "add-subtitle"
            visible: root.showCaption && root.__currentCaption.length > 0
            onTriggered: root.hideCaption = !root.hideCaption
        },
        Plicora.Action {
            text: i18nd("plicora-addons6", "Save as")
            icon.name: "document-save"
            onTriggered: root.saveItem()
        }
    ]

    content: ListView {
        id: view

        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        clip: true
        focus: true
        keyNavigationEnabled: true
        keyNavigationWraps: false
        // A mouse pages with the buttons; touch and pens swipe.
        interactive: view.count > 1 && !viewHover.hovered
        model: root.model

        HoverHandler {
            id: viewHover

            acceptedDevices: PointerDevice.Mouse
        }

        delegate: DelegateChooser {
            role: "type"

            DelegateChoice {
                roleValue: AlbumModelItem.Image

                ImageMaximizeDelegate {
                    width: view.width
                    height: view.height
                    onItemRightClicked: root.itemRightClicked()
                    onBackgroundClicked: root.close()
                }
            }

            DelegateChoice {
                roleValue: AlbumModelItem.Video

                VideoMaximizeDelegate {
                    id: videoPage

                    width: view.width
                    height: view.height
                    autoPlay: root.autoPlay
                    onItemRightClicked: root.itemRightClicked()
                    onBackgroundClicked: root.close()

                    Binding {
                        target: videoPage
                        property: "downloadAction"
                        value: root.downloadAction
                        when: root.downloadAction !== null
                    }
                    Binding {
                        target: videoPage
                        property: "playAction"
                        value: root.playAction
                        when: root.playAction !== null
                    }
                    Binding {
                        target: videoPage
                        property: "pauseAction"
                        value: root.pauseAction
                        when: root.pauseAction !== null
                    }
                }
            }
        }

        Components.FloatingButton {
            anchors {
                left: parent.left
                leftMargin: Plicora.Units.largeSpacing
                verticalCenter: parent.verticalCenter
            }
            width: Plicora.Units.gridUnit * 2
            height: Plicora.Units.gridUnit * 2
            icon.name: "arrow-left"
            text: i18nd("plicora-addons6", "Previous image")
            visible: !Plicora.Settings.isMobile && view.currentIndex > 0
            Keys.forwardTo: [view]
            onClicked: root.__step(-1)
        }

        Components.FloatingButton {
            anchors {
                right: parent.right
                rightMargin: Plicora.Units.largeSpacing
                verticalCenter: parent.verticalCenter
            }
            width: Plicora.Units.gridUnit * 2
            height: Plicora.Units.gridUnit * 2
            icon.name: "arrow-right"
            text: i18nd("plicora-addons6", "Next image")
            visible: !Plicora.Settings.isMobile && view.currentIndex < view.count - 1
            Keys.forwardTo: [view]
            onClicked: root.__step(1)
        }
    }

    footer: T.Control {
        id: captionFooter

        visible: root.showCaption && root.__currentCaption.length > 0 && !root.hideCaption
        implicitWidth: Math.max(captionFooter.implicitBackgroundWidth + captionFooter.leftInset + captionFooter.rightInset,
                                captionFooter.implicitContentWidth + captionFooter.leftPadding + captionFooter.rightPadding)
        implicitHeight: captionFooter.visible ? captionFooter.implicitContentHeight + captionFooter.topPadding + captionFooter.bottomPadding : 0
        padding: 0

        background: Rectangle {
            color: Plicora.Theme.alternateBackgroundColor

            Plicora.Separator {
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.top
                }
                height: 1
            }
        }

        contentItem: Controls.ScrollView {
            T.ScrollBar.vertical.policy: T.ScrollBar.AlwaysOn
            T.ScrollBar.horizontal.policy: T.ScrollBar.AsNeeded
            contentWidth: captionLabel.width - captionLabel.padding * 2

            Flickable {
                width: root.width
                contentWidth: captionLabel.width
                contentHeight: captionLabel.height - captionLabel.padding * 2 + Plicora.Units.largeSpacing

                T.Label {
                    id: captionLabel

                    color: Plicora.Theme.textColor
                    padding: Plicora.Units.largeSpacing
                    width: root.width - padding * 2
                    wrapMode: Text.Wrap
                    text: root.__currentCaption
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
