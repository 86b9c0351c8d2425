// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
    \qmltype ScrollablePage
    \inqmlmodule org.vexal.plicora
    \brief A page whose content scrolls vertically, with a scroll bar at its
    trailing edge.

    The first item declared in it is the content: it is given the page's
    width (less the padding), and its height decides how far the page
    scrolls; the padding scrolls with it. When that item is itself a list or
    other flickable, it fills the page and scrolls on its own.

    \list
    \li Page Up, Page Down, Home and End scroll while the page has focus.
    \endlist

    Accessibility: announced as a pane named after its title; the scroll bar
    is announced as a scroll bar.
*/
Page {
    id: root

    /*! \internal */
    default property alias _content: holder.data
    /*!
        A component shown in the page row's header instead of the title (a
        search field, say).
    */
    property Component titleDelegate: null
    /*!
        What scrolls, for applications that move or watch it.
    */
    readonly property Flickable flickable: root._ownFlickable ? root._ownFlickable : scroller

    /*! \internal */
    property Flickable _ownFlickable: null
    /*! \internal */
    property Item _mainItem: null

    contentItem: Item {
        id: area

        Flickable {
            id: scroller

            // The padding belongs to the scrolled area, so that content
            // scrolls up to the page's edges.
            anchors.fill: parent
            anchors.leftMargin: -root.leftPadding
            anchors.rightMargin: -root.rightPadding
            anchors.topMargin: -root.topPadding
            anchors.bottomMargin: -root.bottomPadding
            visible: root._ownFlickable === null
            clip: true
            contentWidth: width
            contentHeight: holder.height + root.topPadding + root.bottomPadding
            boundsBehavior: Flickable.StopAtBounds
            pixelAligned: true

            Item {
                id: holder

                x: root.leftPadding
                y: root.topPadding
                width: scroller.width - root.leftPadding - root.rightPadding
                height: root._mainItem ? Math.max(root._mainItem.implicitHeight, root._mainItem.height) : childrenRect.height
            }
        }

        ScrollBar {
            id: scrollBar

            flickable: root.flickable
            z: 1
            // Along the page's trailing edge, over the padding that scrolls.
            x: root.mirrored ? -(root._ownFlickable ? 0 : root.leftPadding)
                             : area.width + (root._ownFlickable ? 0 : root.rightPadding) - scrollBar.width
            y: root._ownFlickable ? 0 : -root.topPadding
            height: area.height + (root._ownFlickable ? 0 : root.topPadding + root.bottomPadding)
        }
    }

    Keys.onPressed: event => {
        const f = root.flickable;
        const bottom = Math.max(f.originY, f.originY + f.contentHeight - f.height);
        let y = f.contentY;
        switch (event.key) {
        case Qt.Key_PageUp:
            y -= f.height * 0.9;
            break;
        case Qt.Key_PageDown:
            y += f.height * 0.9;
            break;
        case Qt.Key_Home:
            y = f.originY;
            break;
        case Qt.Key_End:
            y = bottom;
            break;
        default:
            return;
        }
        f.contentY = Math.max(f.originY, Math.min(bottom, y));
        event.accepted = true;
    }

    Component.onCompleted: {
        for (const child of holder.children) {
            if (child instanceof Flickable) {
                root._ownFlickable = child as Flickable;
                child.parent = area;
                child.anchors.fill = area;
                return;
            }
            if (!root._mainItem) {
                root._mainItem = child;
                child.width = Qt.binding(() => holder.width);
            }
        }
    }
}
