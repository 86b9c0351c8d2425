// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import org.vexal.plicoraaddons.dateandtime

// The values that assistive technology reads and writes on the time wheels
// and the date picker's header dials: after a write each follows what it
// stands for again, through any number of later changes.
Item {
    id: root

    width: 480
    height: 640

    Component {
        id: timePickerComponent

        TimePicker {}
    }

    Component {
        id: datePickerComponent

        DatePicker {
            width: 400
            height: 480
        }
    }

    TestCase {
        name: "AccessibleValues"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function test_hourWheel_data() {
            return [
                { tag: "24-hour", locale: "de_DE", hours: 9, written: 17, hoursAfter: 17, later: [3, 23, 0] },
                { tag: "12-hour, AM", locale: "en_US", hours: 9, written: 11, hoursAfter: 11, later: [1, 0, 10] },
                { tag: "12-hour, 12 in AM", locale: "en_US", hours: 9, written: 12, hoursAfter: 0, later: [5, 11] },
                { tag: "12-hour, PM", locale: "en_US", hours: 15, written: 12, hoursAfter: 12, later: [13, 23] },
                { tag: "past the last entry", locale: "de_DE", hours: 9, written: 26, hoursAfter: 2, later: [8] },
            ];
        }

        function test_hourWheel(data) {
            const picker = createTemporaryObject(timePickerComponent, root, { _locale: Qt.locale(data.locale), hours: data.hours }) as TimePicker;
            verify(picker);
            const hourWheel = findChild(picker, "hourWheel");
            compare(hourWheel.value, data.hours);
            hourWheel.value = data.written;
            compare(picker.hours, data.hoursAfter);
            compare(hourWheel.value, data.hoursAfter);
            for (const hours of data.later) {
                picker.hours = hours;
                compare(hourWheel.value, picker.hours, "the value follows the hours set to " + hours);
            }
            // And a second write after all that.
            hourWheel.value = data.written;
            compare(hourWheel.value, picker.hours);
        }

        function test_minuteWheel_data() {
            return [
                { tag: "within the hour", written: 30, minutes: 30 },
                { tag: "past the last entry", written: 75, minutes: 15 },
                { tag: "before the first entry", written: -5, minutes: 55 },
            ];
        }

        function test_minuteWheel(data) {
            const picker = createTemporaryObject(timePickerComponent, root, { _locale: Qt.locale("de_DE"), minutes: 10 }) as TimePicker;
            verify(picker);
            const minuteWheel = findChild(picker, "minuteWheel");
            compare(minuteWheel.value, 10);
            minuteWheel.value = data.written;
            compare(picker.minutes, data.minutes);
            compare(minuteWheel.value, data.minutes);
            // The wheel turned by its step actions: the value follows.
            minuteWheel.Accessible.increaseAction();
            compare(minuteWheel.value, (data.minutes + 1) % 60);
            minuteWheel.currentIndex = 7;
            compare(minuteWheel.value, 7);
            compare(picker.minutes, 7);
        }

        function test_headerDials() {
            const picker = createTemporaryObject(datePickerComponent, root, { selectedDate: new Date(2024, 2, 15) }) as DatePicker;
            verify(picker);
            const day = findChild(picker, "dayDial");
            const month = findChild(picker, "monthDial");
            const year = findChild(picker, "yearDial");
            day.value = 20;
            compare([picker.year, picker.month, picker.day], [2024, 2, 20]);
            month.value = 7;
            compare([picker.year, picker.month, picker.day], [2024, 6, 20]);
            year.value = 2030;
            compare([picker.year, picker.month, picker.day], [2030, 6, 20]);
            // Every dial follows the selection made elsewhere after its own writes.
            picker.selectedDate = new Date(2021, 10, 3);
            compare([day.value, month.value, year.value], [3, 11, 2021]);
            picker.nextMonth();
            compare([day.value, month.value, year.value], [3, 12, 2021]);
            day.value = 30;
            compare([day.value, month.value, year.value], [30, 12, 2021]);
            // A day beyond the new month rolls over into the next, as the date constructor does.
            month.value = 2;
            compare([picker.year, picker.month, picker.day], [2021, 2, 2]);
            compare([day.value, month.value, year.value], [2, 3, 2021]);
        }
    }
}
