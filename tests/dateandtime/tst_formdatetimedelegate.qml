// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtTest
import org.vexal.plicoraaddons.dateandtime
import org.vexal.plicoraaddons.formcard

// The form row of a date and a time: its texts, the popups it opens, and
// the answers of the native pickers, reached off Android through _android.
Item {
    id: root

    width: 600
    height: 700

    Component {
        id: rowComponent

        FormDateTimeDelegate {
            width: 500
        }
    }

    TestCase {
        id: testCase

        name: "FormDateTimeDelegate"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function makeRow(properties: var): FormDateTimeDelegate {
            const row = createTemporaryObject(rowComponent, root, properties) as FormDateTimeDelegate;
            verify(row);
            return row;
        }

        function valueText(row: Item, buttonName: string): string {
            return findChild(findChild(row, buttonName), "valueText").text;
        }

        function test_texts_data() {
            const now = new Date();
            return [
                { tag: "not set", value: new Date(NaN), date: "Not set", time: "Not set" },
                { tag: "today", value: new Date(now.getFullYear(), now.getMonth(), now.getDate(), 8, 5), date: "Today", time: "08:05" },
                // The C locale's short date is "d MMM yyyy", its short time "HH:mm:ss", shown without seconds.
                { tag: "another year", value: new Date(2001, 1, 3, 14, 30, 20), date: "Sat, 3 Feb 2001", time: "14:30" },
            ];
        }

        function test_texts(data) {
            const row = makeRow({ value: data.value });
            compare(valueText(row, "dateButton"), data.date);
            compare(valueText(row, "timeButton"), data.time);
        }

        function test_currentYearLeavesTheYearOut() {
            const now = new Date();
            const day = new Date(now.getFullYear(), now.getMonth() === 0 ? 11 : 0, 15, 10, 0);
            const row = makeRow({ value: day });
            const text = valueText(row, "dateButton");
            verify(text.indexOf(String(now.getFullYear())) === -1, text);
            compare(text, day.toLocaleDateString(Qt.locale(), "ddd, ") + day.toLocaleDateString(Qt.locale(), "d MMM"));
        }

        function test_displays_data() {
            return [
                { tag: "date and time", display: FormDateTimeDelegate.DateTime, date: true, time: true, title: true },
                { tag: "date", display: FormDateTimeDelegate.Date, date: true, time: false, title: false },
                { tag: "time", display: FormDateTimeDelegate.Time, date: false, time: true, title: false },
            ];
        }

        function test_displays(data) {
            const row = makeRow({ dateTimeDisplay: data.display, text: "Start" });
            compare(findChild(row, "dateButton").visible, data.date);
            compare(findChild(row, "timeButton").visible, data.time);
            compare(findChild(row, "title").visible, data.title);
            compare(findChild(row, "separator").visible, true);
            if (data.display === FormDateTimeDelegate.Date) {
                compare(findChild(row, "dateButton").width, row.width - 1);
            }
        }

        function test_readOnlyOpensNothing() {
            const row = makeRow({ readOnly: true, value: new Date(2024, 2, 15, 9, 30), _android: true });
            mouseClick(findChild(row, "dateButton"));
            mouseClick(findChild(row, "timeButton"));
            compare(findChild(row, "dateButton").androidPickerActive, false);
            compare(findChild(row, "dateButton").background.visible, false);
        }

        function test_datePopupKeepsTheTime_data() {
            return [
                { tag: "31st to a shorter month", value: new Date(2024, 0, 31, 18, 45), pick: [2024, 1, 15], expected: [2024, 1, 15, 18, 45] },
                { tag: "not set takes the initial time", value: new Date(NaN), initial: new Date(2020, 5, 1, 7, 10),
                  pick: [2024, 2, 3], expected: [2024, 2, 3, 7, 10] },
                { tag: "onto a skipped midnight", value: new Date(2022, 8, 1, 0, 30), pick: [2022, 8, 11], expectedDay: [2022, 8, 11] },
            ];
        }

        function test_datePopupKeepsTheTime(data) {
            const properties = { value: data.value };
            if (data.initial) {
                properties.initialValue = data.initial;
            }
            const row = makeRow(properties);
            row._takeDate(new Date(data.pick[0], data.pick[1], data.pick[2], 12));
            const v = row.value;
            if (data.expected) {
                compare([v.getFullYear(), v.getMonth(), v.getDate(), v.getHours(), v.getMinutes()], data.expected);
            } else {
                compare([v.getFullYear(), v.getMonth(), v.getDate()], data.expectedDay);
            }
        }

        function test_timeKeepsTheDate() {
            const row = makeRow({ value: new Date(2022, 8, 11, 12, 0, 5) });
            // 00:30 does not exist in America/Santiago on that day; the day stays.
            row._takeTime(new Date(2024, 0, 1, 0, 30));
            compare([row.value.getFullYear(), row.value.getMonth(), row.value.getDate(), row.value.getSeconds()], [2022, 8, 11, 5]);
            row._takeTime(new Date(2024, 0, 1, 16, 20));
            compare([row.value.getDate(), row.value.getHours(), row.value.getMinutes()], [11, 16, 20]);
        }

        function test_opensTheDatePopup() {
            const row = makeRow({ value: new Date(2024, 2, 15, 9, 30), minimumDate: new Date(2024, 2, 10, 15, 0) });
            mouseClick(findChild(row, "dateButton"));
            let popup = null;
            tryVerify(() => {
                popup = findChild(root.Controls.Overlay.overlay, "datePicker");
                return popup !== null;
            });
            const picker = popup as DatePicker;
            compare(picker.minimumDate.getHours(), 0);
            compare(picker.minimumDate.getDate(), 10);
            keyClick(Qt.Key_Escape);
            tryVerify(() => findChild(root.Controls.Overlay.overlay, "datePicker") === null);
        }

        function test_androidAnswersReachOnlyTheOpener() {
            ignoreWarning(/Cannot show the native picker/);
            const first = makeRow({ value: new Date(2024, 2, 15, 9, 30), _android: true });
            const second = makeRow({ value: new Date(2024, 2, 15, 9, 30), _android: true, y: 300 });
            mouseClick(findChild(first, "dateButton"));
            compare(findChild(first, "dateButton").androidPickerActive, true);
            AndroidIntegration.datePickerFinished(true, new Date(2024, 1, 29));
            compare([first.value.getMonth(), first.value.getDate(), first.value.getHours()], [1, 29, 9]);
            compare([second.value.getMonth(), second.value.getDate()], [2, 15]);
            compare(findChild(first, "dateButton").androidPickerActive, false);
        }

        function test_androidTimeAnswer() {
            ignoreWarning(/Cannot show the native picker/);
            const row = makeRow({ value: new Date(2024, 2, 15, 9, 30), _android: true });
            mouseClick(findChild(row, "timeButton"));
            AndroidIntegration.timePickerFinished(true, new Date(2030, 0, 1, 13, 5));
            compare([row.value.getFullYear(), row.value.getMonth(), row.value.getDate(), row.value.getHours(), row.value.getMinutes()],
                    [2024, 2, 15, 13, 5]);
        }

        // A picker that could not be shown answers as dismissed: the button is not left waiting.
        function test_androidFailedPickerIsNotStuck() {
            ignoreWarning(/Cannot show the native picker/);
            const row = makeRow({ value: new Date(2024, 2, 15, 9, 30), _android: true });
            const button = findChild(row, "dateButton");
            mouseClick(button);
            tryCompare(button, "androidPickerActive", false);
            compare(row.value.getDate(), 15);
        }
    }
}
