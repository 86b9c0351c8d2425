// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import org.vexal.plicoraaddons.dateandtime

// The time picker's wheels in 12- and 24-hour locales, and the time popup.
Item {
    id: root

    width: 480
    height: 640

    Component {
        id: pickerComponent

        TimePicker {}
    }

    Component {
        id: popupComponent

        TimePopup {}
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "TimePicker"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        function makePicker(properties: var): TimePicker {
            const picker = createTemporaryObject(pickerComponent, root, properties) as TimePicker;
            verify(picker);
            return picker;
        }

        function test_twelveHourDetection_data() {
            return [
                // Qt writes the marker "Ap" for the United States.
                { tag: "en_US", locale: "en_US", twelve: true },
                { tag: "en_GB", locale: "en_GB", twelve: false },
                { tag: "de_DE", locale: "de_DE", twelve: false },
                { tag: "ko_KR, marker first", locale: "ko_KR", twelve: true },
                { tag: "ja_JP, no marker", locale: "ja_JP", twelve: false },
            ];
        }

        function test_twelveHourDetection(data) {
            const picker = makePicker({ _locale: Qt.locale(data.locale) });
            compare(picker._isAmPm, data.twelve);
            compare(findChild(picker, "hourWheel").count, data.twelve ? 12 : 24);
            compare(findChild(picker, "amPmWheel").visible, data.twelve);
        }

        function test_startUp_data() {
            return [
                { tag: "midnight", hours: 0, hourIndex: 0, pm: false },
                { tag: "noon", hours: 12, hourIndex: 0, pm: true },
                { tag: "23", hours: 23, hourIndex: 11, pm: true },
                { tag: "9", hours: 9, hourIndex: 9, pm: false },
            ];
        }

        function test_startUp(data) {
            const picker = makePicker({ _locale: Qt.locale("en_US"), hours: data.hours, minutes: 42 });
            const hourWheel = findChild(picker, "hourWheel");
            compare(hourWheel.currentIndex, data.hourIndex);
            compare(picker.formatText(12, hourWheel.currentIndex), data.hourIndex === 0 ? "12" : String(data.hourIndex).padStart(2, "0"));
            compare(findChild(picker, "amPmWheel").currentIndex, data.pm ? 1 : 0);
            compare(findChild(picker, "minuteWheel").currentIndex, 42);
            compare(picker.hours, data.hours);
            compare(picker.minutes, 42);
        }

        // The wheels stand on the start values from the first frame shown,
        // rather than turning there from their first entries.
        function test_startUpShowsTheValuesAtOnce_data() {
            return [
                { tag: "24 hours", locale: "en_GB", hours: 19, minutes: 30 },
                { tag: "12 hours, PM", locale: "en_US", hours: 19, minutes: 30 },
                { tag: "12 hours, AM", locale: "en_US", hours: 7, minutes: 55 },
            ];
        }

        function test_startUpShowsTheValuesAtOnce(data) {
            const picker = makePicker({ _locale: Qt.locale(data.locale), hours: data.hours, minutes: data.minutes });
            const names = ["hourWheel", "minuteWheel"].concat(picker._isAmPm ? ["amPmWheel"] : []);
            const centred = wheel => {
                const entry = wheel.currentItem;
                return entry !== null && Math.abs(entry.mapToItem(wheel, 0, entry.height / 2).y - wheel.height / 2) < 1;
            };
            waitForRendering(picker);
            for (const name of names) {
                const wheel = findChild(picker, name);
                verify(centred(wheel), name + " in the first frame");
                verify(!wheel.moving, name);
            }
            wait(700);
            for (const name of names) {
                verify(centred(findChild(picker, name)), name + " after the move duration");
            }
        }

        function test_wheelsSetTheTime_data() {
            return [
                { tag: "12 with PM is noon", start: 15, hourIndex: 0, expected: 12 },
                { tag: "12 with AM is midnight", start: 3, hourIndex: 0, expected: 0 },
                { tag: "5 with PM", start: 13, hourIndex: 5, expected: 17 },
            ];
        }

        function test_wheelsSetTheTime(data) {
            const picker = makePicker({ _locale: Qt.locale("en_US"), hours: data.start });
            findChild(picker, "hourWheel").currentIndex = data.hourIndex;
            compare(picker.hours, data.expected);
        }

        function test_amPmSwitch() {
            const picker = makePicker({ _locale: Qt.locale("en_US"), hours: 9 });
            const amPm = findChild(picker, "amPmWheel");
            amPm.currentIndex = 1;
            compare(picker.hours, 21);
            compare(picker._pm, true);
            amPm.currentIndex = 0;
            compare(picker.hours, 9);
        }

        function test_twentyFourHours() {
            const picker = makePicker({ _locale: Qt.locale("de_DE"), hours: 17, minutes: 5 });
            const hourWheel = findChild(picker, "hourWheel");
            compare(hourWheel.currentIndex, 17);
            compare(picker.formatText(24, 7), "07");
            hourWheel.currentIndex = 23;
            compare(picker.hours, 23);
        }

        function test_accessibility() {
            const picker = makePicker({ _locale: Qt.locale("en_US"), hours: 14, minutes: 59 });
            const hourWheel = findChild(picker, "hourWheel");
            const minuteWheel = findChild(picker, "minuteWheel");
            compare(hourWheel.Accessible.name, "Hours");
            compare([hourWheel.minimumValue, hourWheel.maximumValue], [1, 12]);
            compare(minuteWheel.Accessible.name, "Minutes");
            // Written by assistive technology: the wheel follows, and the value follows hours again.
            hourWheel.value = 12;
            compare(hourWheel.currentIndex, 0);
            compare(picker.hours, 12);
            minuteWheel.value = 30;
            compare(minuteWheel.currentIndex, 30);
            compare(picker.minutes, 30);
            compare(findChild(picker, "amPmWheel").Accessible.name, "PM");
        }

        function test_stepActionsWrap_data() {
            return [
                { tag: "minute 59 up", wheel: "minuteWheel", start: { minutes: 59 }, up: true, index: 0, minutes: 0 },
                { tag: "minute 0 down", wheel: "minuteWheel", start: { minutes: 0 }, up: false, index: 59, minutes: 59 },
                { tag: "hour 11 PM up", wheel: "hourWheel", start: { hours: 23 }, up: true, index: 0, hours: 12 },
                { tag: "hour 12 AM down", wheel: "hourWheel", start: { hours: 0 }, up: false, index: 11, hours: 11 },
            ];
        }

        // The increase and decrease actions of assistive technology.
        function test_stepActionsWrap(data) {
            const properties = Object.assign({ _locale: Qt.locale("en_US") }, data.start);
            const picker = makePicker(properties);
            const wheel = findChild(picker, data.wheel);
            if (data.up) {
                wheel.Accessible.increaseAction();
            } else {
                wheel.Accessible.decreaseAction();
            }
            compare(wheel.currentIndex, data.index);
            if (data.minutes !== undefined) {
                compare(picker.minutes, data.minutes);
            } else {
                compare(picker.hours, data.hours);
            }
        }

        function test_amPmToggleAction() {
            const picker = makePicker({ _locale: Qt.locale("en_US"), hours: 9 });
            const amPm = findChild(picker, "amPmWheel");
            compare(amPm.Accessible.name, "AM");
            amPm.Accessible.toggleAction();
            compare(picker.hours, 21);
            compare(amPm.Accessible.name, "PM");
        }

        function test_formatText_data() {
            return [
                { tag: "twelve", count: 12, value: 0, text: "12" },
                { tag: "padded", count: 60, value: 7, text: "07" },
                { tag: "zero of 24", count: 24, value: 0, text: "00" },
                { tag: "long text unchanged", count: 2, value: "a. m.", text: "a. m." },
            ];
        }

        function test_formatText(data) {
            const picker = makePicker({});
            compare(picker.formatText(data.count, data.value), data.text);
        }

        function test_popupSelectKeepsTheDate() {
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2024, 2, 15, 9, 30, 12, 500) }) as TimePopup;
            const accepted = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "accepted" });
            popup.open();
            tryCompare(popup, "opened", true);
            mouseClick(findChild(popup, "selectButton"));
            compare(accepted.count, 1);
            compare([popup.value.getFullYear(), popup.value.getMonth(), popup.value.getDate(), popup.value.getHours(),
                     popup.value.getMinutes(), popup.value.getSeconds(), popup.value.getMilliseconds()],
                    [2024, 2, 15, 9, 30, 12, 500]);
            tryCompare(popup, "visible", false);
        }

        function test_popupTimeOnASkippedMidnight() {
            // In America/Santiago 11 September 2022 begins at 01:00.
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2022, 8, 11, 12, 0) }) as TimePopup;
            popup.open();
            tryCompare(popup, "opened", true);
            const picker = findChild(popup, "timePicker") as TimePicker;
            picker.hours = 0;
            picker.minutes = 30;
            mouseClick(findChild(popup, "selectButton"));
            compare(popup.value.getDate(), 11);
            compare(popup.value.getMonth(), 8);
            compare(popup.value.getMinutes(), 30);
        }

        function test_popupCancel() {
            const popup = createTemporaryObject(popupComponent, root, { value: new Date(2024, 2, 15, 9, 30) }) as TimePopup;
            const cancelled = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "cancelled" });
            const accepted = createTemporaryObject(signalSpy, testCase, { target: popup, signalName: "accepted" });
            popup.open();
            tryCompare(popup, "opened", true);
            (findChild(popup, "timePicker") as TimePicker).minutes = 45;
            mouseClick(findChild(popup, "cancelButton"));
            compare(cancelled.count, 1);
            compare(accepted.count, 0);
            compare(popup.value.getMinutes(), 30);
            tryCompare(popup, "visible", false);
        }
    }
}
