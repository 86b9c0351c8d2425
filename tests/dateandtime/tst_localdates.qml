// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import org.vexal.plicoraaddons.dateandtime

// The calendar fields and texts that the pickers read through LocalDates must
// be those of the script engine's own date methods, in every zone: the runner
// also runs where clocks skip midnight on some days (America/Santiago on
// 11 September 2022 and 8 September 2024, America/Sao_Paulo on 4 November
// 2018) and where they skip 02:00 (America/Los_Angeles on 10 March 2024).
// Then the times that the time popup builds from them.
Item {
    id: root

    width: 400
    height: 400

    Component {
        id: timePopupComponent

        TimePopup {}
    }

    TestCase {
        name: "LocalDates"
        when: windowShown

        function init(): void {
            failOnWarning(/.?/);
        }

        // A moment of an early year, which the date constructor would read as 19xx.
        function inYear(year: int, month: int, day: int, hours: int): date {
            const moment = new Date(2000, month, day, hours);
            moment.setFullYear(year);
            return moment;
        }

        function moments(): var {
            return [
                { tag: "ordinary", moment: new Date(2024, 2, 15, 9, 30, 12, 500) },
                { tag: "first moment of a year", moment: new Date(2024, 0, 1) },
                { tag: "last moment of a year", moment: new Date(2023, 11, 31, 23, 59, 59, 999) },
                { tag: "leap day", moment: new Date(2024, 1, 29, 18) },
                { tag: "day whose midnight Santiago skips", moment: new Date(2022, 8, 11) },
                { tag: "after midnight Santiago skips", moment: new Date(2024, 8, 8, 1, 30) },
                { tag: "day whose midnight Sao Paulo skips", moment: new Date(2018, 10, 4, 0, 30) },
                { tag: "hour Los Angeles skips", moment: new Date(2024, 2, 10, 2, 30) },
                { tag: "hour Los Angeles repeats", moment: new Date(2024, 10, 3, 1, 30) },
                { tag: "midnight UTC", moment: new Date(Date.UTC(2024, 5, 30, 0, 0)) },
                { tag: "before 1970", moment: new Date(1969, 11, 31, 23, 59) },
                { tag: "1900", moment: new Date(1900, 0, 1, 12) },
                { tag: "year 99", moment: inYear(99, 6, 1, 12) },
                { tag: "year 1", moment: inYear(1, 0, 1, 12) },
                { tag: "year 0, 1 BC", moment: inYear(0, 11, 31, 12) },
                { tag: "year -5, 6 BC", moment: inYear(-5, 2, 1, 12) },
                { tag: "year 9999", moment: new Date(9999, 11, 31, 12) },
            ];
        }

        function test_fields_data() {
            return moments();
        }

        function test_fields(data) {
            const moment = data.moment;
            compare(LocalDates.fullYear(moment), moment.getFullYear());
            compare(LocalDates.month(moment), moment.getMonth());
            compare(LocalDates.day(moment), moment.getDate());
            compare(LocalDates.hours(moment), moment.getHours());
            compare(LocalDates.minutes(moment), moment.getMinutes());
            compare(LocalDates.seconds(moment), moment.getSeconds());
            compare(LocalDates.milliseconds(moment), moment.getMilliseconds());
            compare(LocalDates.timezoneOffset(moment), moment.getTimezoneOffset());
            compare(LocalDates.dayKey(moment), moment.getFullYear() * 10000 + (moment.getMonth() + 1) * 100 + moment.getDate());
        }

        function test_texts_data() {
            return moments();
        }

        function test_texts(data) {
            const moment = data.moment;
            compare(LocalDates.format(moment, "MMMM"), moment.toLocaleDateString(Qt.locale(), "MMMM"));
            compare(LocalDates.format(moment, "MMMM yyyy"), moment.toLocaleDateString(Qt.locale(), "MMMM yyyy"));
            compare(LocalDates.shortDate(moment), moment.toLocaleDateString(Qt.locale(), Locale.ShortFormat));
        }

        function test_monthNames() {
            for (let month = 0; month < 12; ++month) {
                compare(LocalDates.standaloneMonthName(month), Qt.locale().standaloneMonthName(month, Locale.LongFormat));
            }
        }

        // A script's NaN, which an int property turns into 0.
        function test_invalidDate() {
            const invalid = new Date(NaN);
            compare(LocalDates.fullYear(invalid), 0);
            compare(LocalDates.month(invalid), 0);
            compare(LocalDates.day(invalid), 0);
            compare(LocalDates.hours(invalid), 0);
            compare(LocalDates.minutes(invalid), 0);
            compare(LocalDates.timezoneOffset(invalid), 0);
            compare(LocalDates.dayKey(invalid), 0);
            compare(LocalDates.format(invalid, "MMMM"), "");
            compare(LocalDates.shortDate(invalid), "");
        }

        // The hours and minutes on the day of a moment: where the clock skips
        // that time, it moves on by the length of the change (an hour in
        // these zones) and the day stays.
        function test_timeOnADay_data() {
            return [
                { tag: "ordinary", day: [2024, 2, 15], hours: 9, minutes: 30 },
                { tag: "midnight Santiago skips, 2022", day: [2022, 8, 11], hours: 0, minutes: 30 },
                { tag: "midnight Santiago skips, 2024", day: [2024, 8, 8], hours: 0, minutes: 0 },
                { tag: "midnight Sao Paulo skips", day: [2018, 10, 4], hours: 0, minutes: 15 },
                { tag: "02:00 Los Angeles skips", day: [2024, 2, 10], hours: 2, minutes: 45 },
                { tag: "01:00 Los Angeles repeats", day: [2024, 10, 3], hours: 1, minutes: 30 },
                { tag: "last minute of a day", day: [2024, 11, 31], hours: 23, minutes: 59 },
            ];
        }

        function test_timeOnADay(data) {
            const popup = createTemporaryObject(timePopupComponent, root) as TimePopup;
            verify(popup);
            const day = new Date(data.day[0], data.day[1], data.day[2], 12, 0, 42, 250);
            const result = popup._withTime(day, data.hours, data.minutes);
            compare([result.getFullYear(), result.getMonth(), result.getDate()], data.day);
            compare([result.getMinutes(), result.getSeconds(), result.getMilliseconds()], [data.minutes, 42, 250]);
            // Whether this zone's clock shows the time on that day at all.
            const probe = new Date(data.day[0], data.day[1], data.day[2], data.hours, data.minutes);
            const exists = probe.getDate() === data.day[2] && probe.getHours() === data.hours;
            compare(result.getHours(), exists ? data.hours : data.hours + 1);
        }
    }
}
