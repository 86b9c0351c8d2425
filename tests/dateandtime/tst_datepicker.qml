// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import org.vexal.plicoraaddons.dateandtime

// The date picker's pages, navigation, cells and keys, and the date popup.
// The runner also runs in zones whose clocks skip midnight on some days
// (America/Santiago on 11 September 2022, America/Sao_Paulo on 4 November
// 2018), so every date is compared as a calendar day.
Item {
    id: root

    width: 480
    height: 640

    Component {
        id: pickerComponent

        DatePicker {
            width: 400
            height: 480
        }
    }

    Component {
        id: popupComponent

        DatePopup {
            width: 400
            height: 480
        }
    }

    TestCase {
        id: testCase

        name: "DatePicker"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function dayText(d: date): string {
            return isNaN(d.getTime()) ? "invalid" : d.getFullYear() + "-" + (d.getMonth() + 1) + "-" + d.getDate();
        }

        function findAll(item: Item, name: string, out): void {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name) {
                    out.push(child);
                }
                findAll(child, name, out);
            }
        }

        function items(item: Item, name: string): var {
            const out = [];
            findAll(item, name, out);
            return out;
        }

        function makePicker(properties: var): DatePicker {
            const picker = createTemporaryObject(pickerComponent, root, properties) as DatePicker;
            verify(picker);
            return picker;
        }

        readonly property var cellNames: ({ dayGrid: ["dayCell", 42], monthGrid: ["monthCell", 12], yearGrid: ["yearCell", 12] })

        // The current grid of a page, once its model and all of its cells are made.
        function currentGrid(picker: DatePicker, viewName: string, gridName: string): Item {
            const view = findChild(picker, viewName) as PathView;
            let found = null;
            tryVerify(() => {
                const grids = items(view, gridName);
                for (const grid of grids) {
                    const page = grid.parent as Loader;
                    // The days page's grids tell their row; those of the other pages are the rows' own items.
                    const row = page && page.row !== undefined ? page.row : page ? page.index : -1;
                    if (row === view.currentIndex
                        && items(grid, cellNames[gridName][0]).length === cellNames[gridName][1]) {
                        found = grid;
                        return true;
                    }
                }
                return false;
            }, 5000, "the current " + gridName + " should be made");
            // Laid out, so that taps find the cells where they are drawn.
            tryVerify(() => !isPolishScheduled(found));
            return found;
        }

        // A tap as a finger gives it; the strip takes a press and release of
        // the same instant for the start of a flick.
        function tap(item: Item): void {
            mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, 20);
        }

        // Shows a page of the picker and waits until the swipe view stands on it.
        function showPage(picker: DatePicker, page: int): void {
            const pages = findChild(picker, "pages");
            pages.currentIndex = page;
            tryVerify(() => Math.abs(pages.contentItem.contentX - pages.contentItem.currentItem.x) < 1 && !pages.contentItem.moving);
        }

        function cells(grid: Item, name: string): var {
            return items(grid, name).sort((a, b) => a.index - b.index);
        }

        function test_navigation_data() {
            return [
                { tag: "previous month", action: "prevMonth", from: new Date(2024, 2, 15), expected: "2024-2-15" },
                { tag: "previous month clamped to the minimum", action: "prevMonth", from: new Date(2024, 2, 15),
                  minimum: new Date(2024, 2, 10), expected: "2024-3-10" },
                { tag: "next month rolls over", action: "nextMonth", from: new Date(2024, 0, 31), expected: "2024-3-2" },
                { tag: "next month clamped to the maximum", action: "nextMonth", from: new Date(2024, 10, 20),
                  maximum: new Date(2024, 11, 5), expected: "2024-12-5" },
                { tag: "next year", action: "nextYear", from: new Date(2024, 1, 29), expected: "2025-3-1" },
                { tag: "previous year", action: "prevYear", from: new Date(2024, 5, 1), expected: "2023-6-1" },
                { tag: "next decade", action: "nextDecade", from: new Date(2024, 5, 1), expected: "2034-6-1" },
                { tag: "previous decade clamped", action: "prevDecade", from: new Date(2024, 5, 1),
                  minimum: new Date(2020, 0, 1), expected: "2020-1-1" },
                { tag: "onto a day whose midnight is skipped", action: "nextMonth", from: new Date(2022, 7, 11, 12),
                  expected: "2022-9-11" },
                { tag: "onto another such day", action: "prevYear", from: new Date(2019, 10, 4, 12), expected: "2018-11-4" },
            ];
        }

        function test_navigation(data) {
            const properties = { selectedDate: data.from };
            if (data.minimum) {
                properties.minimumDate = data.minimum;
            }
            if (data.maximum) {
                properties.maximumDate = data.maximum;
            }
            const picker = makePicker(properties);
            picker[data.action]();
            compare(dayText(picker.selectedDate), data.expected);
        }

        function test_goTodayPastTheMaximum() {
            const picker = makePicker({ selectedDate: new Date(2020, 5, 10), maximumDate: new Date(2020, 11, 31) });
            picker.goToday();
            compare(dayText(picker.selectedDate), dayText(new Date()));
            const grid = currentGrid(picker, "daysView", "dayGrid");
            // The page shows the maximum's month.
            compare(grid._gridYear, 2020);
            compare(grid._gridMonth, 11);
        }

        function test_headerGoNextByPage_data() {
            return [
                { tag: "days", page: 0, expected: "2024-4-15" },
                { tag: "months", page: 1, expected: "2025-3-15" },
                { tag: "years", page: 2, expected: "2034-3-15" },
            ];
        }

        function test_headerGoNextByPage(data) {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const pages = findChild(picker, "pages");
            showPage(picker, data.page);
            const navigation = findChild(picker, "navigation");
            const buttons = navigation.children.filter(c => c.hasOwnProperty("action") && c.action);
            compare(buttons.length, 3);
            mouseClick(buttons[2]);
            compare(dayText(picker.selectedDate), data.expected);
        }

        function test_dayCells() {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15), minimumDate: new Date(2024, 2, 10) });
            const grid = currentGrid(picker, "daysView", "dayGrid");
            const days = cells(grid, "dayCell");
            compare(days.length, 42);
            // With Monday as first week day March 2024 begins on a Friday: four days of February lead.
            const february = days[0];
            compare(february.sameMonth, false);
            compare(february.opacity, 0.6);
            compare(february.background.visible, false);
            compare(february.inScope, false);
            compare(february.enabled, false);
            const ninth = days[12];
            compare(ninth.dayNumber, 9);
            compare(ninth.inScope, false);
            const tenth = days[13];
            compare(tenth.dayNumber, 10);
            compare(tenth.inScope, true);
            compare(tenth.opacity, 1);
            const fifteenth = days[18];
            compare(fifteenth.checked, true);
            compare(fifteenth.Accessible.name, fifteenth.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat));
            // The selected day takes the grid's focus, and the picker's Tab reaches it.
            compare(fifteenth.focus, true);
        }

        function test_pickDay() {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const spy = createTemporaryObject(signalSpy, testCase, { target: picker, signalName: "datePicked" });
            const grid = currentGrid(picker, "daysView", "dayGrid");
            const days = cells(grid, "dayCell");
            tap(days[25]);
            compare(spy.count, 1);
            compare(dayText(picker.selectedDate), "2024-3-22");
            compare(dayText(spy.signalArguments[0][0]), "2024-3-22");
        }

        function test_pickSkippedMidnight_data() {
            return [
                { tag: "Santiago 2022", year: 2022, month: 8, day: 11 },
                { tag: "Sao Paulo 2018", year: 2018, month: 10, day: 4 },
            ];
        }

        // Picking the day, its month and its year gives that calendar day in any zone.
        function test_pickSkippedMidnight(data) {
            const picker = makePicker({ selectedDate: new Date(data.year, data.month, 1, 12) });
            const grid = currentGrid(picker, "daysView", "dayGrid");
            const day = cells(grid, "dayCell").find(cell => cell.sameMonth && cell.dayNumber === data.day);
            tap(day);
            compare(dayText(picker.selectedDate), data.year + "-" + (data.month + 1) + "-" + data.day);
            const pages = findChild(picker, "pages");
            showPage(picker, 1);
            const monthGrid = currentGrid(picker, "monthsView", "monthGrid");
            tap(cells(monthGrid, "monthCell")[data.month]);
            compare(dayText(picker.selectedDate), data.year + "-" + (data.month + 1) + "-1");
            compare(pages.currentIndex, 0);
        }

        function test_flickFromJanuary31() {
            const picker = makePicker({ selectedDate: new Date(2024, 0, 31) });
            const view = findChild(picker, "daysView") as PathView;
            view.incrementCurrentIndex();
            tryCompare(picker, "month", 2);
            compare(dayText(picker.selectedDate), "2024-3-2");
            const grid = currentGrid(picker, "daysView", "dayGrid");
            compare(grid._gridMonth, 2);
        }

        function test_onlyThreeGridsPerPage() {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const views = ["daysView", "monthsView", "yearsView"];
            const names = ["dayGrid", "monthGrid", "yearGrid"];
            for (let i = 0; i < 3; ++i) {
                const view = findChild(picker, views[i]) as PathView;
                verify(view.count >= 10);
                tryVerify(() => items(view, names[i]).length === 3);
            }
            picker.nextMonth();
            picker.nextMonth();
            tryVerify(() => items(findChild(picker, "daysView"), "dayGrid").length === 3);
            wait(50);
            compare(items(findChild(picker, "daysView"), "dayGrid").length, 3);
        }

        function test_limitsOfMonthsAndYears() {
            const picker = makePicker({ selectedDate: new Date(2024, 4, 15), minimumDate: new Date(2024, 2, 10) });
            const pages = findChild(picker, "pages");
            showPage(picker, 1);
            const months = cells(currentGrid(picker, "monthsView", "monthGrid"), "monthCell");
            compare(months.map(cell => cell.inScope), [false, false, true, true, true, true, true, true, true, true, true, true]);
            showPage(picker, 2);
            const years = cells(currentGrid(picker, "yearsView", "yearGrid"), "yearCell");
            // The page of the 2020s starts in 2019.
            compare(years[0].text, "2019");
            compare(years.map(cell => cell.inScope), [false, false, false, false, false, true, true, true, true, true, true, true]);
            compare(years[11].opacity, 0.7);
            compare(years[5].opacity, 1);
        }

        function test_keys_data() {
            return [
                { tag: "right", from: 18, key: Qt.Key_Right, expected: 19 },
                { tag: "left", from: 18, key: Qt.Key_Left, expected: 17 },
                { tag: "down a week", from: 18, key: Qt.Key_Down, expected: 25 },
                { tag: "up a week", from: 18, key: Qt.Key_Up, expected: 11 },
                { tag: "left stops at the minimum", from: 13, key: Qt.Key_Left, expected: 13, minimum: true },
                { tag: "home", from: 18, key: Qt.Key_Home, expected: 4 },
                { tag: "home with a minimum", from: 18, key: Qt.Key_Home, expected: 13, minimum: true },
                { tag: "end", from: 18, key: Qt.Key_End, expected: 34 },
            ];
        }

        function test_keys(data) {
            const properties = { selectedDate: new Date(2024, 2, 15) };
            if (data.minimum) {
                properties.minimumDate = new Date(2024, 2, 10);
            }
            const picker = makePicker(properties);
            const days = cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell");
            days[data.from].forceActiveFocus(Qt.TabFocusReason);
            keyClick(data.key);
            verify(days[data.expected].activeFocus, "cell " + data.expected + " should have the focus");
            compare(days[data.expected].visualFocus, true);
        }

        function test_keysOffTheGrid_data() {
            return [
                { tag: "left on the first cell", key: Qt.Key_Left, from: 0, expected: "2024-2-15" },
                { tag: "up from the first week", key: Qt.Key_Up, from: 3, expected: "2024-2-15" },
                { tag: "right on the last cell", key: Qt.Key_Right, from: 41, expected: "2024-4-15" },
                { tag: "down from the last week", key: Qt.Key_Down, from: 38, expected: "2024-4-15" },
            ];
        }

        function test_keysOffTheGrid(data) {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const days = cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell");
            days[data.from].forceActiveFocus(Qt.TabFocusReason);
            keyClick(data.key);
            compare(dayText(picker.selectedDate), data.expected);
        }

        function test_returnAndSpacePick_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "space", key: Qt.Key_Space }];
        }

        function test_returnAndSpacePick(data) {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const days = cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell");
            days[18].forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Right);
            keyClick(data.key);
            compare(dayText(picker.selectedDate), "2024-3-16");
        }

        function test_tabOrder() {
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2024, 2, 15) }) as DatePopup;
            popup.open();
            tryCompare(popup, "opened", true);
            const picker = findChild(popup, "datePicker") as DatePicker;
            const days = cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell");
            const header = findChild(picker, "dayMonthYear");
            const dayButton = header.children.find(c => c.hasOwnProperty("action") && c.action);
            // The popup's focus goes to the day of the header.
            tryVerify(() => dayButton.activeFocus, 5000, "the header's day should have the focus");
            dayButton.forceActiveFocus(Qt.TabFocusReason);
            const order = [];
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = root.Window.activeFocusItem;
                order.push(focused.objectName === "dayCell" ? "day " + focused.text : focused.objectName !== "" ? focused.objectName : focused.text);
            }
            // Month, Year, the three navigation buttons, the selected day (the grid's one stop), Cancel, Select.
            compare(order.slice(0, 2), ["March", "2024"]);
            compare(order.slice(5), ["day 15", "cancelButton", "selectButton"]);
        }

        function test_popupButtons() {
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2024, 2, 15, 9, 30) }) as DatePopup;
            const accepted = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "accepted" });
            const rejected = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "rejected" });
            const cancelled = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "cancelled" });
            popup.open();
            tryCompare(popup, "opened", true);
            const picker = findChild(popup, "datePicker") as DatePicker;
            tap(cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell")[25]);
            compare(dayText(popup.value), "2024-3-15");
            mouseClick(findChild(popup, "selectButton"));
            compare(accepted.count, 1);
            compare(dayText(popup.value), "2024-3-22");
            tryCompare(popup, "visible", false);
            popup.open();
            tryCompare(popup, "opened", true);
            mouseClick(findChild(popup, "cancelButton"));
            compare(cancelled.count, 1);
            compare(rejected.count, 1);
            compare(accepted.count, 1);
            tryCompare(popup, "visible", false);
        }

        function test_autoAccept() {
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2024, 2, 15), autoAccept: true }) as DatePopup;
            const accepted = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "accepted" });
            popup.open();
            tryCompare(popup, "opened", true);
            compare(findChild(popup, "datePopupButtons").visible, false);
            const picker = findChild(popup, "datePicker") as DatePicker;
            tap(cells(currentGrid(picker, "daysView", "dayGrid"), "dayCell")[25]);
            compare(accepted.count, 1);
            compare(dayText(popup.value), "2024-3-22");
            compare(popup.opened, true);
        }

        function test_headerDials() {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15), minimumDate: new Date(2024, 2, 10),
                                        maximumDate: new Date(2026, 5, 20) });
            const day = findChild(picker, "dayDial");
            compare(day.Accessible.name, "Day");
            compare([day.value, day.minimumValue, day.maximumValue], [15, 10, 31]);
            const month = findChild(picker, "monthDial");
            compare([month.value, month.minimumValue, month.maximumValue], [3, 3, 12]);
            const year = findChild(picker, "yearDial");
            compare([year.value, year.minimumValue, year.maximumValue], [2024, 2024, 2026]);
            // Written by assistive technology.
            year.value = 2025;
            compare(dayText(picker.selectedDate), "2025-3-15");
            compare(year.value, 2025);
            picker.nextYear();
            compare(year.value, 2026);
            compare(month.maximumValue, 6);
        }

        function test_showDays() {
            const picker = makePicker({ selectedDate: new Date(2024, 2, 15) });
            const pages = findChild(picker, "pages");
            picker.showDays = false;
            compare(pages.currentIndex, 1);
            showPage(picker, 1);
            tap(cells(currentGrid(picker, "monthsView", "monthGrid"), "monthCell")[6]);
            compare(dayText(picker.selectedDate), "2024-7-1");
            compare(pages.currentIndex, 1);
            compare(items(findChild(picker, "daysView"), "dayGrid").length, 0);
        }

        Component {
            id: signalSpy

            SignalSpy {}
        }
    }
}
