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

    An item inside the page that takes the keyboard focus (by Tab, say) is
    scrolled into view.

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
    readonly property Item _focusItem: root.Window.activeFocusItem

    on_FocusItemChanged: root._showFocusItem()

    // Scrolls the least that brings the focused item, with a little room
    // around it, into view; items outside the scrolled content are left.
    function _showFocusItem(): void {
        const item = root._focusItem;
        const f = root.flickable;
        if (!item || !f || item === f)
            return;
        let inside = false;
        for (let p = item.parent; p; p = p.parent) {
            if (p === f.contentItem) {
                inside = true;
                break;
            }
            if (p === root)
                break;
        }
        if (!inside)
            return;
        const top = item.mapToItem(f.contentItem, 0, 0).y;
        const bottom = top + item.height;
        const room = Units.smallSpacing;
        const last = Math.max(f.originY, f.originY + f.contentHeight - f.height);
        let y = f.contentY;
        if (bottom + room > y + f.height)
            y = bottom + room - f.height;
        // Near the start, the padding above comes back into view too.
        if (top - room < y)
            y = top - room <= root.topPadding ? f.originY : top - room;
        f.contentY = Math.max(f.originY, Math.min(last, y));
    }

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
                // The page's own width, not the scroller's: the scroller's
                // anchors settle only once the page is complete, after its
                // content, which would then lay itself out a second time.
                width: root.availableWidth
                height: root._mainItem ? Math.max(root._mainItem.implicitHeight, root._mainItem.height) : childrenRect.height

                // Bound as soon as the content is added, while the page is
                // still being created: the content then lays itself out once,
                // at its final width, rather than once more afterwards.
                onChildrenChanged: root._adoptContent()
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

    function _adoptContent(): void {
        if (root._ownFlickable)
            return;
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
