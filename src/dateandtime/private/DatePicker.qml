// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQml
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.dateandtime

/*!
    \qmltype DatePicker
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \internal
    \brief Chooses a date on a page of days, a page of months and a page of years.

    A header with the selected day, month and year (each showing its page)
    and buttons to the previous page, to today and to the next page, above
    the three pages: a month as a grid of days, a year as a grid of months,
    twelve years as a grid of years. Each page is a strip that the user
    flicks up and down to the page before or after.

    The dates are calendar dates: a picked day is the start of that day in
    local time, also where a clock change skips the day's midnight.

    Accessibility: the day, month and year of the header are dials that
    assistive technology can read and set within the limits; each cell is
    named by its date. Tab moves from the header to the grid; the arrow keys
    move within the grid (Up and Down by a week on the page of days), Home
    and End to its first and last cell in scope, Return and Space pick.
*/
T.Control {
    id: root

    /*! The selected date; it decides which pages are shown. */
    property date selectedDate: new Date()
    /*! The selected date's full year. */
    readonly property int year: LocalDates.fullYear(root.selectedDate)
    /*! The selected date's month, 0 to 11. */
    readonly property int month: LocalDates.month(root.selectedDate)
    /*! The selected date's day of the month. */
    readonly property int day: LocalDates.day(root.selectedDate)
    /*! Whether the page of days is offered; clearing it turns the picker to the page of months. */
    property bool showDays: true
    /*! The earliest date that can be picked, inclusive; an invalid date sets no limit. */
    property date minimumDate
    /*! The latest date that can be picked, inclusive; an invalid date sets no limit. */
    property date maximumDate

    /*! Emitted when the user picks a cell, with the date it stands for. */
    signal datePicked(date pickedDate)

    property bool _complete: false
    property bool _settingDate: false
    readonly property bool _hasMinimum: root._isLimit(root.minimumDate)
    readonly property bool _hasMaximum: root._isLimit(root.maximumDate)
    // The limits of the months and years pages, widened to whole months and years.
    readonly property date _monthsMinimum: root._hasMinimum ? root._startOfDay(LocalDates.fullYear(root.minimumDate), LocalDates.month(root.minimumDate), 0) : new Date(NaN)
    readonly property date _monthsMaximum: root._hasMaximum ? root._startOfDay(LocalDates.fullYear(root.maximumDate), LocalDates.month(root.maximumDate) + 1, 0) : new Date(NaN)
    readonly property date _yearsMinimum: root._hasMinimum ? root._startOfDay(LocalDates.fullYear(root.minimumDate) - 1, 11, 31) : new Date(NaN)
    readonly property date _yearsMaximum: root._hasMaximum ? root._startOfDay(LocalDates.fullYear(root.maximumDate), 11, 31) : new Date(NaN)
    readonly property date _today: new Date()
    // The selected calendar day as one number, which the day cells compare with their own.
    readonly property int _selectedKey: LocalDates.dayKey(root.selectedDate)

    /*! Brings all three pages to \a date, clamped to the limits; the selected date stays as it is. */
    function setToDate(date: date): void {
        if (root._settingDate) {
            return;
        }
        root._settingDate = true;
        const target = root._clamped(date);
        const targetKey = root._dayKey(target);
        const targetYear = LocalDates.fullYear(target);

        // Rows of the months page lie a year apart, those of the years page ten years.
        const monthsCurrentYear = LocalDates.fullYear(root._rowStart(monthsModel, monthsView.currentIndex));
        let monthsTarget = monthsView.currentIndex + targetYear - monthsCurrentYear;
        const yearsCurrentYear = LocalDates.fullYear(root._rowStart(yearsModel, yearsView.currentIndex));
        let yearsTarget = yearsView.currentIndex + Math.floor((targetYear + 1 - yearsCurrentYear) / 12);
        // Counting twelve years a row goes astray over many decades: then the row whose twelve years hold the date.
        const yearsTargetStart = yearsCurrentYear + 10 * (yearsTarget - yearsView.currentIndex);
        if (targetYear < yearsTargetStart || targetYear > yearsTargetStart + 11) {
            yearsTarget = yearsView.currentIndex + Math.floor((targetYear - 1 - yearsCurrentYear) / 10);
        }

        if (root.showDays) {
            const current = root._rowFirstDay(daysView.currentIndex);
            let daysTarget = daysView.currentIndex + root._monthsBetween(current, target);
            let first = root._rowFirstDay(1);
            while (first !== null && root._dayKey(first) >= targetKey && root._grow(daysModel, false)) {
                first = root._rowFirstDay(1);
                daysTarget = 0;
            }
            if (first !== null && root._dayKey(first) < targetKey && daysTarget === 0) {
                daysTarget = root._monthsBetween(first, target) + 1;
            }
            let last = root._rowFirstDay(daysModel.rowCount() - 1);
            while (last !== null && root._dayKey(last) <= targetKey && root._grow(daysModel, true)) {
                last = root._rowFirstDay(daysModel.rowCount() - 1);
            }
            daysView.currentIndex = root._bounded(daysTarget, daysModel.rowCount());
        }

        let monthsFirst = root._rowStart(monthsModel, 1);
        while (root._dayKey(monthsFirst) >= targetKey && root._grow(monthsModel, false)) {
            monthsFirst = root._rowStart(monthsModel, 1);
            monthsTarget = 0;
        }
        if (root._dayKey(monthsFirst) < targetKey && monthsTarget === 0) {
            monthsTarget = targetYear - LocalDates.fullYear(monthsFirst) + 1;
        }
        let monthsLast = root._rowStart(monthsModel, monthsModel.rowCount() - 2);
        while (root._dayKey(monthsLast) <= targetKey && root._grow(monthsModel, true)) {
            monthsLast = root._rowStart(monthsModel, monthsModel.rowCount() - 2);
        }

        let yearsFirst = root._rowStart(yearsModel, 1);
        while (root._dayKey(yearsFirst) >= targetKey && root._grow(yearsModel, false)) {
            yearsFirst = root._rowStart(yearsModel, 1);
            yearsTarget = 0;
        }
        if (yearsTarget === 0 && root._dayKey(yearsFirst) < targetKey) {
            // Row 1 starts before the date; each row shows its start year and
            // the eleven after it, the decade it stands for in the middle.
            yearsTarget = 1 + Math.max(0, Math.floor((targetYear - 1 - LocalDates.fullYear(yearsFirst)) / 10));
        }
        let yearsLast = root._rowStart(yearsModel, yearsModel.rowCount() - 1);
        while (LocalDates.fullYear(yearsLast) <= targetYear && root._grow(yearsModel, true)) {
            yearsLast = root._rowStart(yearsModel, yearsModel.rowCount() - 1);
        }

        monthsView.currentIndex = root._bounded(monthsTarget, monthsModel.rowCount());
        yearsView.currentIndex = root._bounded(yearsTarget, yearsModel.rowCount());
        root._settingDate = false;
    }

    /*! Selects today, without clamping; the pages show the clamped date. */
    function goToday(): void {
        root.selectedDate = new Date();
    }

    /*! One month back, clamped to the minimum. */
    function prevMonth(): void {
        root._selectBack(root._startOfDay(root.year, root.month - 1, root.day));
    }

    /*! One month forward, clamped to the maximum. */
    function nextMonth(): void {
        root._selectForward(root._startOfDay(root.year, root.month + 1, root.day));
    }

    /*! One year back, clamped to the minimum. */
    function prevYear(): void {
        root._selectBack(root._startOfDay(root.year - 1, root.month, root.day));
    }

    /*! One year forward, clamped to the maximum. */
    function nextYear(): void {
        root._selectForward(root._startOfDay(root.year + 1, root.month, root.day));
    }

    /*! Ten years back, clamped to the minimum. */
    function prevDecade(): void {
        root._selectBack(root._startOfDay(root.year - 10, root.month, root.day));
    }

    /*! Ten years forward, clamped to the maximum. */
    function nextDecade(): void {
        root._selectForward(root._startOfDay(root.year + 10, root.month, root.day));
    }

    function _selectBack(candidate: date): void {
        root.selectedDate = root._hasMinimum && root._dayKey(candidate) < root._dayKey(root.minimumDate) ? root.minimumDate : candidate;
    }

    function _selectForward(candidate: date): void {
        root.selectedDate = root._hasMaximum && root._dayKey(candidate) > root._dayKey(root.maximumDate) ? root.maximumDate : candidate;
    }

    // A limit is set when its time value is a number other than 0.
    function _isLimit(limit: date): bool {
        // An invalid date's time value is NaN, the one number unequal to itself.
        const time = +limit;
        return time === time && time !== 0;
    }

    function _dayKey(moment: date): int {
        return LocalDates.dayKey(moment);
    }

    // The first moment of a calendar day; a day or month beyond its range
    // rolls over as the date constructor's do (31 January + one month is 2 or
    // 3 March). Where a clock change skips midnight, the script engine puts
    // the day's midnight into the hour before, on the previous day: the day
    // then begins when the clock resumes.
    function _startOfDay(year: int, month: int, day: int): date {
        const noon = new Date(year, month, day, 12);
        const start = new Date(LocalDates.fullYear(noon), LocalDates.month(noon), LocalDates.day(noon));
        if (LocalDates.day(start) !== LocalDates.day(noon)) {
            return new Date(+start + (LocalDates.timezoneOffset(start) - LocalDates.timezoneOffset(noon)) * 60000);
        }
        return start;
    }

    function _clamped(moment: date): date {
        if (root._hasMinimum && root._dayKey(moment) < root._dayKey(root.minimumDate)) {
            return root.minimumDate;
        }
        if (root._hasMaximum && root._dayKey(moment) > root._dayKey(root.maximumDate)) {
            return root.maximumDate;
        }
        return moment;
    }

    function _monthsBetween(from: date, to: date): int {
        return (LocalDates.fullYear(to) - LocalDates.fullYear(from)) * 12 + LocalDates.month(to) - LocalDates.month(from);
    }

    function _bounded(index: int, count: int): int {
        return Math.max(0, Math.min(index, count - 1));
    }

    // Adds a batch of pages; false when the model would take none (the
    // maximum ends the page of days), so that no loop waits for them.
    function _grow(model: InfiniteCalendarViewModel, atEnd: bool): bool {
        const before = model.rowCount();
        model.addDates(atEnd);
        return model.rowCount() > before;
    }

    function _rowStart(model: InfiniteCalendarViewModel, row: int): date {
        return model.data(model.index(row, 0), InfiniteCalendarViewModel.StartDateRole);
    }

    function _rowFirstDay(row: int): var {
        if (row < 0 || row >= daysModel.rowCount()) {
            return null;
        }
        return daysModel.data(daysModel.index(row, 0), InfiniteCalendarViewModel.FirstDayOfMonthRole);
    }

    // Pages came near an end of a strip: add more there.
    function _extend(view: DatePathView, model: InfiniteCalendarViewModel): void {
        if (view.currentIndex >= view.count - 2) {
            model.addDates(true);
        } else if (view.currentIndex <= 1) {
            model.addDates(false);
            view.startIndex += model.datesToAdd;
        }
    }

    padding: Plicora.Units.largeSpacing
    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    onSelectedDateChanged: {
        if (root._complete) {
            root.setToDate(root.selectedDate);
        }
    }
    onShowDaysChanged: {
        if (!root.showDays && swipeView.currentIndex === 0) {
            swipeView.currentIndex = 1;
        }
    }
    Component.onCompleted: {
        daysView._start();
        monthsView._start();
        yearsView._start();
        if (!root.showDays) {
            swipeView.currentIndex = 1;
        }
        root._complete = true;
        root.setToDate(root.selectedDate);
    }

    T.ActionGroup {
        id: pageGroup

        exclusive: true
    }

    T.Action {
        id: dayAction

        text: "" + root.day
        checkable: true
        checked: swipeView.currentIndex === 0
        enabled: root.showDays
        T.ActionGroup.group: pageGroup
        onTriggered: swipeView.currentIndex = 0
    }

    T.Action {
        id: monthAction

        text: LocalDates.format(root.selectedDate, "MMMM")
        checkable: true
        checked: swipeView.currentIndex === 1
        T.ActionGroup.group: pageGroup
        onTriggered: swipeView.currentIndex = 1
    }

    T.Action {
        id: yearAction

        text: "" + root.year
        checkable: true
        checked: swipeView.currentIndex === 2
        T.ActionGroup.group: pageGroup
        onTriggered: swipeView.currentIndex = 2
    }

    Plicora.Action {
        id: previousAction

        text: i18ndc("plicora-addons6", "@action:button", "Go Previous")
        // Towards the start of the line, which is on the right in
        // right-to-left layouts.
        icon.name: Application.layoutDirection === Qt.RightToLeft ? "go-next-view" : "go-previous-view"
        displayHint: Plicora.DisplayHint.IconOnly
        onTriggered: {
            if (swipeView.currentIndex === 1) {
                root.prevYear();
            } else if (swipeView.currentIndex === 2) {
                root.prevDecade();
            } else {
                root.prevMonth();
            }
        }
    }

    Plicora.Action {
        id: todayAction

        text: i18ndc("plicora-addons6", "@action:button", "Jump to today")
        icon.name: "go-jump-today"
        displayHint: Plicora.DisplayHint.IconOnly
        onTriggered: root.goToday()
    }

    Plicora.Action {
        id: nextAction

        text: i18ndc("plicora-addons6", "@action:button", "Go Next")
        icon.name: Application.layoutDirection === Qt.RightToLeft ? "go-previous-view" : "go-next-view"
        displayHint: Plicora.DisplayHint.IconOnly
        onTriggered: {
            if (swipeView.currentIndex === 1) {
                root.nextYear();
            } else if (swipeView.currentIndex === 2) {
                root.nextDecade();
            } else {
                root.nextMonth();
            }
        }
    }

    // One of a page's three grids: the current row's and its neighbours'.
    // Row r of the strip lies in grid r mod 3, so a step gives one grid a
    // new row and leaves the other two as they are, and no grid is made
    // again. Each sits in the item of its row, which moves with the strip.
    component PageGrid: Loader {
        id: page

        required property int index
        required property DatePathView view
        required property int pageIndex
        // The row this grid shows: the one among the current row and its neighbours that is its own.
        readonly property int row: {
            const count = page.view.count;
            const current = page.view.currentIndex;
            const offset = ((page.index - current) % 3 + 3) % 3;
            const row = current + (offset === 2 ? -1 : offset);
            return count > 0 ? (row % count + count) % count : -1;
        }
        readonly property bool _shown: page.row === page.view.currentIndex && swipeView.currentIndex === page.pageIndex

        parent: page.row >= 0 ? page.view.itemAtIndex(page.row) : null
        width: page.view.width
        height: page.view.height
        focus: page.row === page.view.currentIndex
        // Made once the strip has its rows.
        active: page.row >= 0
    }

    // A dial over a button of the day-month-year row, for assistive
    // technology, which reads and writes its "value" between
    // "minimumValue" and "maximumValue"; the button's own accessible object
    // is hidden.
    component HeaderDial: Item {
        id: dial

        required property int buttonIndex
        required property string name
        required property int currentValue
        required property int minimumValue
        required property int maximumValue
        readonly property int stepSize: 1
        // Follows the current value again after each write.
        property int value: dial.currentValue
        readonly property T.AbstractButton button: root._headerButton(dial.buttonIndex)

        signal valueWritten(int value)

        parent: dial.button
        anchors.fill: dial.parent
        Accessible.role: Accessible.Dial
        Accessible.name: dial.name
        Accessible.focusable: true
        Accessible.focused: dial.button !== null && dial.button.activeFocus
        onCurrentValueChanged: dial.value = dial.currentValue
        onValueChanged: {
            if (dial.value !== dial.currentValue) {
                dial.valueWritten(dial.value);
                dial.value = dial.currentValue;
            }
        }

        Binding {
            when: dial.button !== null
            target: dial.button
            property: "Accessible.ignored"
            value: true
        }
    }

    function _headerButton(index: int): T.AbstractButton {
        let seen = 0;
        const children = dayMonthYear.children;
        for (let i = 0; i < children.length; ++i) {
            const button = children[i] as T.AbstractButton;
            if (button !== null && seen++ === index) {
                return button;
            }
        }
        return null;
    }

    // The dials lie over the day, month and year buttons.
    HeaderDial {
        objectName: "dayDial"
        buttonIndex: 0
        name: i18nd("plicora-addons6", "Day")
        currentValue: root.day
        minimumValue: root._hasMinimum && root.year === LocalDates.fullYear(root.minimumDate)
                      && root.month === LocalDates.month(root.minimumDate) ? LocalDates.day(root.minimumDate) : 1
        maximumValue: root._hasMaximum && root.year === LocalDates.fullYear(root.maximumDate)
                      && root.month === LocalDates.month(root.maximumDate) ? LocalDates.day(root.maximumDate) : 31
        onValueWritten: value => root.selectedDate = root._startOfDay(root.year, root.month, value)
    }
    HeaderDial {
        objectName: "monthDial"
        buttonIndex: 1
        name: i18nd("plicora-addons6", "Month")
        currentValue: root.month + 1
        minimumValue: root._hasMinimum && root.year === LocalDates.fullYear(root.minimumDate) ? LocalDates.month(root.minimumDate) + 1 : 1
        maximumValue: root._hasMaximum && root.year === LocalDates.fullYear(root.maximumDate) ? LocalDates.month(root.maximumDate) + 1 : 12
        onValueWritten: value => root.selectedDate = root._startOfDay(root.year, value - 1, root.day)
    }
    HeaderDial {
        objectName: "yearDial"
        buttonIndex: 2
        name: i18nd("plicora-addons6", "Year")
        currentValue: root.year
        minimumValue: root._hasMinimum ? LocalDates.fullYear(root.minimumDate) : -9999
        maximumValue: root._hasMaximum ? LocalDates.fullYear(root.maximumDate) : 9999
        onValueWritten: value => root.selectedDate = root._startOfDay(value, root.month, root.day)
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: Plicora.Units.smallSpacing
            spacing: 0

            Components.SegmentedButton {
                id: dayMonthYear

                objectName: "dayMonthYear"
                focus: true
                actions: [dayAction, monthAction, yearAction]
            }

            Item {
                Layout.fillWidth: true
            }

            FocusScope {
                implicitWidth: navigation.implicitWidth
                implicitHeight: navigation.implicitHeight
                Layout.fillHeight: true

                Components.SegmentedButton {
                    id: navigation

                    objectName: "navigation"
                    anchors.fill: parent
                    actions: [previousAction, todayAction, nextAction]
                }
            }
        }

        // The pages slide as in every Qt Quick Controls style's swipe view;
        // built on the template, whose type the QML compiler knows, where the
        // style's type is chosen only at run time.
        T.SwipeView {
            id: swipeView

            objectName: "pages"
            implicitWidth: Math.max(swipeView.implicitBackgroundWidth + swipeView.leftInset + swipeView.rightInset,
                                    swipeView.contentWidth + swipeView.leftPadding + swipeView.rightPadding)
            implicitHeight: Math.max(swipeView.implicitBackgroundHeight + swipeView.topInset + swipeView.bottomInset,
                                     swipeView.contentHeight + swipeView.topPadding + swipeView.bottomPadding)
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            interactive: false
            padding: 0
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false

            contentItem: ListView {
                model: swipeView.contentModel
                interactive: swipeView.interactive
                currentIndex: swipeView.currentIndex
                focus: swipeView.focus
                spacing: swipeView.spacing
                orientation: swipeView.orientation
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                highlightRangeMode: ListView.StrictlyEnforceRange
                preferredHighlightBegin: 0
                preferredHighlightEnd: 0
                highlightMoveDuration: 250
                maximumFlickVelocity: 4 * (swipeView.orientation === Qt.Horizontal ? swipeView.width : swipeView.height)
            }

            DatePathView {
                id: daysView

                objectName: "daysView"
                mainView: swipeView
                focus: true
                onCurrentIndexChanged: {
                    if (!root._settingDate && root._complete && root.showDays && swipeView.currentIndex === 0) {
                        const first = root._rowFirstDay(daysView.currentIndex);
                        if (first !== null) {
                            root.selectedDate = root._startOfDay(LocalDates.fullYear(first), LocalDates.month(first), root.day);
                        }
                    }
                    root._extend(daysView, daysModel);
                }

                model: InfiniteCalendarViewModel {
                    id: daysModel

                    scale: InfiniteCalendarViewModel.MonthScale
                    currentDate: root.selectedDate
                    datesToAdd: 10
                    minimumDate: root.minimumDate
                    maximumDate: root.maximumDate
                }

                delegate: Item {
                    objectName: "dayPlace"
                    width: daysView.width
                    height: daysView.height
                }

                // The grids lie over the strip's items, which only hold a place.
                Instantiator {
                    model: 3

                    delegate: PageGrid {
                        id: daysPage

                        readonly property date firstDay: {
                            const first = root._rowFirstDay(daysPage.row);
                            return first !== null ? first : new Date(NaN);
                        }

                        objectName: "daysPage"
                        view: daysView
                        pageIndex: 0
                        asynchronous: true
                        active: root.showDays && daysPage.row >= 0

                        sourceComponent: GridLayout {
                            id: dayGrid

                            readonly property int _gridYear: LocalDates.fullYear(daysPage.firstDay)
                            readonly property int _gridMonth: LocalDates.month(daysPage.firstDay)
                            readonly property bool _selectedHere: root.year === dayGrid._gridYear && root.month === dayGrid._gridMonth

                            objectName: "dayGrid"
                            columns: 7
                            rows: 7
                            rowSpacing: 0
                            columnSpacing: 0

                            MonthModel {
                                id: monthModel

                                year: dayGrid._gridYear
                                month: dayGrid._gridMonth + 1
                            }

                            T.ButtonGroup {
                                id: dayGroup

                                exclusive: true
                            }

                            Repeater {
                                model: monthModel.weekDays

                                delegate: T.Label {
                                    id: weekDay

                                    required property string modelData

                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    text: weekDay.modelData
                                    // The colour of the style's labels.
                                    color: weekDay.palette.windowText
                                    linkColor: weekDay.palette.link
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    leftPadding: Plicora.Units.mediumSpacing
                                    rightPadding: Plicora.Units.mediumSpacing
                                    opacity: 0.7
                                    Accessible.ignored: true
                                }
                            }

                            Repeater {
                                id: dayRepeater

                                model: monthModel

                                delegate: DatePickerDelegate {
                                    id: dayCell

                                    required property bool isToday
                                    required property bool sameMonth
                                    required property int dayNumber
                                    readonly property bool _isSelected: LocalDates.dayKey(dayCell.date) === root._selectedKey

                                    objectName: "dayCell"
                                    repeater: dayRepeater
                                    minimumDate: root.minimumDate
                                    maximumDate: root.maximumDate
                                    previousAction: previousAction
                                    nextAction: nextAction
                                    _selectable: dayCell.sameMonth
                                    _active: daysPage._shown
                                    _preferred: dayCell._isSelected && dayCell.sameMonth
                                    _gridHasPreferred: dayGrid._selectedHere
                                    horizontalPadding: 0
                                    text: "" + dayCell.dayNumber
                                    highlighted: dayCell.isToday
                                    // Today and the selected day share the tint; the bold figure tells today.
                                    font.bold: dayCell.isToday
                                    checkable: true
                                    checked: dayCell._isSelected
                                    background.visible: dayCell.sameMonth
                                    opacity: dayCell.sameMonth && dayCell.inScope ? 1 : 0.6
                                    T.ButtonGroup.group: dayGroup
                                    Accessible.name: LocalDates.shortDate(dayCell.date)
                                    onClicked: {
                                        root.selectedDate = dayCell.date;
                                        root.datePicked(dayCell.date);
                                    }
                                }
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: monthsView

                objectName: "monthsView"
                mainView: swipeView
                onCurrentIndexChanged: {
                    if (!root._settingDate && root._complete && swipeView.currentIndex === 1) {
                        const start = root._rowStart(monthsModel, monthsView.currentIndex);
                        root.selectedDate = root._startOfDay(LocalDates.fullYear(start), root.month, root.day);
                    }
                    root._extend(monthsView, monthsModel);
                }

                model: InfiniteCalendarViewModel {
                    id: monthsModel

                    scale: InfiniteCalendarViewModel.YearScale
                    currentDate: root.selectedDate
                }

                delegate: Item {
                    objectName: "monthPlace"
                    width: monthsView.width
                    height: monthsView.height
                }

                Instantiator {
                    model: 3

                    delegate: PageGrid {
                        id: monthsPage

                        readonly property date startDate: monthsPage.row >= 0 ? root._rowStart(monthsModel, monthsPage.row) : new Date(NaN)

                        objectName: "monthsPage"
                        view: monthsView
                        pageIndex: 1

                        sourceComponent: GridLayout {
                            id: monthGrid

                            readonly property int _gridYear: LocalDates.fullYear(monthsPage.startDate)

                            objectName: "monthGrid"
                            columns: 3
                            rows: 4
                            rowSpacing: 0
                            columnSpacing: 0

                            T.ButtonGroup {
                                id: monthGroup

                                exclusive: true
                            }

                            Repeater {
                                id: monthRepeater

                                model: 12

                                delegate: DatePickerDelegate {
                                    id: monthCell

                                    readonly property bool _isSelected: root.year === monthGrid._gridYear && root.month === monthCell.index

                                    objectName: "monthCell"
                                    date: root._startOfDay(monthGrid._gridYear, monthCell.index, 1)
                                    repeater: monthRepeater
                                    minimumDate: root._monthsMinimum
                                    maximumDate: root._monthsMaximum
                                    previousAction: previousAction
                                    nextAction: nextAction
                                    _columns: 3
                                    _active: monthsPage._shown
                                    _preferred: monthCell._isSelected
                                    _gridHasPreferred: root.year === monthGrid._gridYear
                                    horizontalPadding: monthCell.padding * 2
                                    text: LocalDates.standaloneMonthName(monthCell.index)
                                    highlighted: LocalDates.fullYear(root._today) === monthGrid._gridYear && LocalDates.month(root._today) === monthCell.index
                                    checkable: true
                                    checked: monthCell._isSelected
                                    T.ButtonGroup.group: monthGroup
                                    Accessible.name: LocalDates.format(monthCell.date, "MMMM yyyy")
                                    onClicked: {
                                        root.selectedDate = monthCell.date;
                                        root.datePicked(monthCell.date);
                                        if (root.showDays) {
                                            swipeView.currentIndex = 0;
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: yearsView

                objectName: "yearsView"
                mainView: swipeView
                onCurrentIndexChanged: {
                    if (!root._settingDate && root._complete && swipeView.currentIndex === 2) {
                        const start = root._rowStart(yearsModel, yearsView.currentIndex);
                        root.selectedDate = root._startOfDay(LocalDates.fullYear(start) + 1, root.month, root.day);
                    }
                    root._extend(yearsView, yearsModel);
                }

                model: InfiniteCalendarViewModel {
                    id: yearsModel

                    scale: InfiniteCalendarViewModel.DecadeScale
                    currentDate: root.selectedDate
                }

                delegate: Item {
                    objectName: "yearPlace"
                    width: yearsView.width
                    height: yearsView.height
                }

                Instantiator {
                    model: 3

                    delegate: PageGrid {
                        id: yearsPage

                        readonly property date startDate: yearsPage.row >= 0 ? root._rowStart(yearsModel, yearsPage.row) : new Date(NaN)

                        objectName: "yearsPage"
                        view: yearsView
                        pageIndex: 2

                        sourceComponent: GridLayout {
                            id: yearGrid

                            readonly property int _startYear: LocalDates.fullYear(yearsPage.startDate)
                            readonly property bool _selectedHere: root.year >= yearGrid._startYear && root.year < yearGrid._startYear + 12

                            objectName: "yearGrid"
                            columns: 3
                            rows: 4
                            rowSpacing: 0
                            columnSpacing: 0

                            T.ButtonGroup {
                                id: yearGroup

                                exclusive: true
                            }

                            Repeater {
                                id: yearRepeater

                                model: 12

                                delegate: DatePickerDelegate {
                                    id: yearCell

                                    readonly property int _year: yearGrid._startYear + yearCell.index

                                    objectName: "yearCell"
                                    date: root._startOfDay(yearCell._year, 0, 1)
                                    repeater: yearRepeater
                                    minimumDate: root._yearsMinimum
                                    maximumDate: root._yearsMaximum
                                    previousAction: previousAction
                                    nextAction: nextAction
                                    _columns: 3
                                    _active: yearsPage._shown
                                    _preferred: root.year === yearCell._year
                                    _gridHasPreferred: yearGrid._selectedHere
                                    horizontalPadding: yearCell.padding * 2
                                    text: "" + yearCell._year
                                    highlighted: LocalDates.fullYear(root._today) === yearCell._year
                                    checkable: true
                                    checked: root.year === yearCell._year
                                    opacity: Math.floor(yearCell._year / 10) === Math.floor(root.year / 10) ? 1 : 0.7
                                    T.ButtonGroup.group: yearGroup
                                    Accessible.name: yearCell.text
                                    onClicked: {
                                        root.selectedDate = yearCell.date;
                                        root.datePicked(yearCell.date);
                                        swipeView.currentIndex = 1;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
