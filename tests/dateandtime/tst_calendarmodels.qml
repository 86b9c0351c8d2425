// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import org.vexal.plicoraaddons.dateandtime

// The three calendar models as QML sees them: created by name from the
// module, their roles read by name in delegates, their setters and methods
// called from script. The tests run in the C locale: weeks begin on Monday.
TestCase {
    id: testCase

    name: "CalendarModels"
    when: windowShown

    Component {
        id: monthPage

        Repeater {
            model: MonthModel {
                year: 2021
                month: 6
            }
            delegate: Item {
                required property int index
                required property int dayNumber
                required property bool sameMonth
                required property date date
                required property bool isSelected
                required property bool isToday
            }
        }
    }

    Component {
        id: yearPage

        Repeater {
            model: YearModel {
                year: 2024
            }
            delegate: Item {
                required property string display
            }
        }
    }

    Component {
        id: strip

        ListView {
            width: 100
            height: 1000
            model: InfiniteCalendarViewModel {
                scale: InfiniteCalendarViewModel.MonthScale
                currentDate: new Date(2024, 5, 15, 12, 0)
                maximumDate: new Date(2024, 11, 31)
            }
            delegate: Item {
                required property date startDate
                required property date firstDay
                required property int selectedMonth
                required property int selectedYear

                width: 100
                height: 10
            }
        }
    }

    Component {
        id: yearStrip

        ListView {
            width: 100
            height: 1000
            model: InfiniteCalendarViewModel {
                scale: InfiniteCalendarViewModel.DecadeScale
                currentDate: new Date(2024, 5, 15, 12, 0)
            }
            // Outside the month scale the rows have no first day of month.
            delegate: Item {
                required property date startDate
                required property int selectedYear

                width: 100
                height: 10
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_weekStartsOnMonday() {
        compare(Qt.locale().firstDayOfWeek, Locale.Monday, "the test environment sets the C locale")
    }

    function test_monthCells() {
        const repeater = createTemporaryObject(monthPage, testCase) as Repeater
        verify(repeater)
        compare(repeater.count, 42)
        const month = repeater.model as MonthModel
        compare(month.weekDays, ["M", "T", "W", "T", "F", "S", "S"])

        // June 2021 begins on a Tuesday: eight days of May lead.
        const first = repeater.itemAt(0)
        compare(first.dayNumber, 24)
        verify(!first.sameMonth)
        compare(first.date.getMonth(), 4)
        compare(first.date.getDate(), 24)
        const firstOfJune = repeater.itemAt(8)
        compare(firstOfJune.dayNumber, 1)
        verify(firstOfJune.sameMonth)
        compare(repeater.itemAt(37).dayNumber, 30)
        compare(repeater.itemAt(38).dayNumber, 1)
        verify(!repeater.itemAt(38).sameMonth)
    }

    function test_monthSettersAndNavigation() {
        const repeater = createTemporaryObject(monthPage, testCase) as Repeater
        const month = repeater.model as MonthModel
        const yearSpy = createTemporaryObject(signalSpy, testCase, { target: month, signalName: "yearChanged" })
        const monthSpy = createTemporaryObject(signalSpy, testCase, { target: month, signalName: "monthChanged" })

        month.selected = new Date(2021, 5, 15)
        verify(repeater.itemAt(22).isSelected)
        compare(repeater.itemAt(22).dayNumber, 15)

        // July 2021 begins on a Thursday: three days of June lead.
        month.next()
        compare(month.month, 7)
        compare(monthSpy.count, 1)
        compare(repeater.itemAt(0).dayNumber, 28)
        compare(repeater.itemAt(3).dayNumber, 1)
        // A QDate reaches script as the start of its day in UTC.
        compare(month.selected.getUTCMonth(), 6)
        compare(month.selected.getUTCDate(), 15)

        month.month = 1
        month.previous()
        compare(month.year, 2020)
        compare(month.month, 12)
        compare(yearSpy.count, 1)
        compare(month.selected.getUTCFullYear(), 2020)
        compare(month.selected.getUTCMonth(), 11)

        month.goToday()
        const today = new Date()
        compare(month.year, today.getFullYear())
        compare(month.month, today.getMonth() + 1)
        let todayCells = 0
        for (let i = 0; i < repeater.count; ++i) {
            const cell = repeater.itemAt(i)
            if (cell.isToday) {
                ++todayCells
                compare(cell.dayNumber, today.getDate())
            }
        }
        compare(todayCells, 1)
    }

    function test_yearMonths() {
        const repeater = createTemporaryObject(yearPage, testCase) as Repeater
        compare(repeater.count, 12)
        compare(repeater.itemAt(0).display, "Jan")
        compare(repeater.itemAt(11).display, "Dec")
        const year = repeater.model as YearModel
        year.year = 1999
        compare(year.year, 1999)
        compare(repeater.count, 12)
    }

    function test_endlessStrip() {
        const view = createTemporaryObject(strip, testCase) as ListView
        verify(view)
        compare(view.count, 10)
        const model = view.model as InfiniteCalendarViewModel
        compare(model.scale, InfiniteCalendarViewModel.MonthScale)

        view.currentIndex = 5
        const june = view.currentItem
        compare(june.selectedYear, 2024)
        compare(june.selectedMonth, 6)
        compare(june.firstDay.getDate(), 1)
        // June 2024 begins on a Saturday; its page on the Monday before.
        compare(june.startDate.getMonth(), 4)
        compare(june.startDate.getDate(), 27)

        // The maximum stops the strip after January 2025.
        model.addDates(true)
        compare(view.count, 13)
        model.addDates(true)
        compare(view.count, 13)
        model.addDates(false)
        compare(view.count, 23)
        view.forceLayout()
        compare(view.itemAtIndex(0).firstDay.getMonth(), 2)
        compare(view.itemAtIndex(0).firstDay.getFullYear(), 2023)
    }

    function test_scales() {
        const view = createTemporaryObject(yearStrip, testCase) as ListView
        const model = view.model as InfiniteCalendarViewModel
        compare(view.count, 10)
        view.currentIndex = 5
        compare(view.currentItem.selectedYear, 2019)

        model.scale = InfiniteCalendarViewModel.YearScale
        compare(view.count, 10)
        view.currentIndex = 5
        compare(view.currentItem.selectedYear, 2024)
        compare(model.data(model.index(0, 0), InfiniteCalendarViewModel.SelectedYearRole), 2019)
        compare(model.rowCount(), 10)

        model.datesToAdd = 2
        model.addDates(true, new Date(2040, 0, 1))
        compare(view.count, 12)
        compare(model.data(model.index(11, 0), InfiniteCalendarViewModel.SelectedYearRole), 2041)
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
