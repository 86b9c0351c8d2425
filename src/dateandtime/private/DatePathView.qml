// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype DatePathView
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \internal
    \brief One page of the date picker: a vertical strip of grids flicked up and down.

    Each item takes the view's whole height, so the current one fills it and
    its neighbours wait just outside. The strip is endless: the picker adds
    pages to its model as the view comes near an end.

    Accessibility: the view holds the focus for its current grid, whose
    cells are announced.
*/
PathView {
    id: root

    /*! The swipe view that holds the page. */
    required property T.SwipeView mainView
    /*! The index of the first page shown; the picker moves it on whenever it adds pages in front. */
    property int startIndex: 0

    property bool _started: false

    /*! \internal Shows the middle page; runs once, at the end of creation or when the picker asks first. */
    function _start(): void {
        if (root._started) {
            return;
        }
        root._started = true;
        root.startIndex = Math.floor(root.count / 2);
        // Shown at once, not scrolled to from the first page.
        root.positionViewAtIndex(root.startIndex, PathView.Center);
        root.currentIndex = root.startIndex;
    }

    implicitHeight: Plicora.Units.gridUnit * 16
    flickDeceleration: 200
    highlightMoveDuration: Plicora.Units.longDuration
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightRangeMode: PathView.StrictlyEnforceRange
    snapMode: PathView.SnapToItem
    clip: true
    focus: true

    path: Path {
        startX: root.width / 2
        startY: -root.height * root.count / 2 + root.height / 2

        PathLine {
            x: root.width / 2
            y: root.height * root.count / 2 + root.height / 2
        }
    }

    Component.onCompleted: root._start()
}
