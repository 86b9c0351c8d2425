// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.dateandtime

/*!
    \qmltype DatePickerDelegate
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \internal
    \brief One cell of the date picker's grids: a day, a month or a year.

    A rounded item delegate that fills its grid cell. A cell outside the
    limits that are set is disabled and skipped by the keyboard. The arrow
    keys move between the cells of a grid; at its edges they trigger
    \l previousAction or \l nextAction, which turn the picker to the page
    before or after. Home and End go to the first and last cell in scope,
    Return and Space pick the cell.

    Accessibility: a button named by the cell's full date (set by the grid),
    checked while it is the selected one; only the cells of the shown grid
    are announced.
*/
Delegates.RoundedItemDelegate {
    id: root

    /*! Position of the cell in its grid. */
    required property int index
    /*! The day, the first day of the month or 1 January of the year the cell stands for. */
    required property date date
    /*! The earliest date in scope; an invalid date sets no limit. */
    required property date minimumDate
    /*! The latest date in scope; an invalid date sets no limit. */
    required property date maximumDate
    /*! The repeater that made the grid's cells, through which a cell reaches its neighbours. */
    required property Repeater repeater
    /*! Triggered when the keyboard runs off the start of the grid. */
    required property T.Action previousAction
    /*! Triggered when the keyboard runs off the end of the grid. */
    required property T.Action nextAction

    /*! The limits that are set hold: \c {minimumDate <= date <= maximumDate}, compared as calendar days. */
    readonly property bool inScope: (root._minimumKey === 0 || root._minimumKey <= root._key)
                                    && (root._maximumKey === 0 || root._key <= root._maximumKey)

    /*! \internal The grid's number of columns, for Up and Down. */
    property int _columns: 7
    /*! \internal False for cells that the keyboard does not start on (days of the neighbouring months). */
    property bool _selectable: true
    /*! \internal True while the grid is the one shown; the others are not announced and take no Tab. */
    property bool _active: true
    /*! \internal True when the grid wants this cell to take its focus (the selected one). */
    property bool _preferred: false
    /*! \internal True when some cell of the grid is preferred. */
    property bool _gridHasPreferred: false

    // Untyped: the grids' cells are types derived in other files, which a cast to this one misses.
    // The calendar days as numbers, 0 for a limit that is not set; each is
    // worked out again only when its own date changes.
    readonly property int _key: root._dayKey(root.date)
    readonly property int _minimumKey: root._isLimit(root.minimumDate) ? root._dayKey(root.minimumDate) : 0
    readonly property int _maximumKey: root._isLimit(root.maximumDate) ? root._dayKey(root.maximumDate) : 0

    readonly property var _previousCell: root.index > 0 ? root.repeater.itemAt(root.index - 1) : null
    readonly property bool _firstSelectable: root.inScope && root._selectable
        && (!root._previousCell || !root._previousCell.inScope || !root._previousCell._selectable)

    // A limit is set when its time value is a number other than 0.
    function _isLimit(limit: date): bool {
        // An invalid date's time value is NaN, the one number unequal to itself.
        const time = +limit;
        return time === time && time !== 0;
    }

    // The calendar day of a moment, as one comparable number.
    function _dayKey(moment: date): int {
        return LocalDates.dayKey(moment);
    }

    function _cell(i: int): var {
        return i >= 0 && i < root.repeater.count ? root.repeater.itemAt(i) : null;
    }

    // Moves the focus by a step of cells, over cells out of scope; off the
    // grid's edge, the action turns the page.
    function _move(step: int): void {
        for (let i = root.index + step; i >= 0 && i < root.repeater.count; i += step) {
            const cell = root._cell(i);
            if (cell && cell.inScope) {
                cell.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
            if (Math.abs(step) === 1) {
                // Left and Right stop at a cell out of scope.
                return;
            }
        }
        if (step < 0 && root.index + step < 0) {
            root.previousAction.trigger();
        } else if (step > 0 && root.index + step >= root.repeater.count) {
            root.nextAction.trigger();
        }
    }

    function _moveToEnd(fromStart: bool): void {
        const count = root.repeater.count;
        for (let n = 0; n < count; ++n) {
            const cell = root._cell(fromStart ? n : count - 1 - n);
            if (cell && cell.inScope && cell._selectable) {
                cell.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    enabled: root.inScope
    // The grid is one stop of the Tab chain: its focused cell; the arrow keys move inside it.
    focusPolicy: root.inScope && root._active && root.focus ? Qt.TabFocus : Qt.NoFocus
    focus: root.inScope && (root._preferred || (!root._gridHasPreferred && root._firstSelectable))

    Layout.fillWidth: true
    Layout.fillHeight: true

    Accessible.ignored: !root._active
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked

    contentItem: Delegates.DefaultContentItem {
        itemDelegate: root
        labelItem.leftPadding: Plicora.Units.mediumSpacing
        labelItem.rightPadding: Plicora.Units.mediumSpacing
        labelItem.horizontalAlignment: Text.AlignHCenter
    }

    // The keys follow the grid as it is drawn: mirrored in right-to-left layouts.
    Keys.onLeftPressed: event => {
        if (root.inScope) {
            root._move(root.mirrored ? 1 : -1);
        }
    }
    Keys.onRightPressed: event => {
        if (root.inScope) {
            root._move(root.mirrored ? -1 : 1);
        }
    }
    Keys.onUpPressed: event => {
        if (root.inScope) {
            root._move(-root._columns);
        }
    }
    Keys.onDownPressed: event => {
        if (root.inScope) {
            root._move(root._columns);
        }
    }
    Keys.onPressed: event => {
        if (!root.inScope) {
            return;
        }
        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            root._moveToEnd(event.key === Qt.Key_Home);
            event.accepted = true;
        }
    }
}
