// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.dateandtime

/*!
    \qmltype TimePopup
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \brief A dialog for choosing a time of day.

    A \l TimePicker with "Cancel" and "Select". Set \l value before opening;
    "Select" writes the chosen hours and minutes into it, keeping its date,
    seconds and milliseconds, and emits \c accepted. The popup closes after
    either button; its user destroys it after it has closed.

    \qml
    TimePopup {
        value: new Date(2024, 2, 15, 9, 30)
        onAccepted: console.log(value.getHours(), value.getMinutes())
    }
    \endqml

    Accessibility: announced as a dialog; the hour wheel has the focus, Tab
    moves to the minute wheel, the AM/PM wheel and the buttons; Escape
    cancels.
*/
T.Dialog {
    id: root

    /*! The chosen time; written on "Select". By default the moment the popup was made. */
    property date value: new Date()
    /*! \internal The working copy: the date of the value with the wheels' hours and minutes. */
    property date _value: root.value

    /*! Emitted when the user cancels. */
    signal cancelled()

    // The hours and minutes on the day of a moment, its seconds and
    // milliseconds kept. Where a clock change skips that time, the script
    // engine answers the hour before, on the day before at midnight: the time
    // then moves on by the length of the change, and the day stays.
    function _withTime(day: date, hours: int, minutes: int): date {
        const year = LocalDates.fullYear(day);
        const month = LocalDates.month(day);
        const date = LocalDates.day(day);
        const result = new Date(year, month, date, hours, minutes, LocalDates.seconds(day), LocalDates.milliseconds(day));
        const noon = new Date(year, month, date, 12);
        if (LocalDates.day(result) !== LocalDates.day(noon) || LocalDates.hours(result) !== hours) {
            return new Date(+result + (LocalDates.timezoneOffset(result) - LocalDates.timezoneOffset(noon)) * 60000);
        }
        return result;
    }

    function _follow(): void {
        // An invalid date's time value is NaN, the one number unequal to itself.
        const time = +root._value;
        if (time === time) {
            root._value = root._withTime(root._value, picker.hours, picker.minutes);
        }
    }

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding,
                            root.implicitFooterWidth)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding
                             + (root.implicitFooterHeight > 0 ? root.implicitFooterHeight + root.spacing : 0))

    modal: true
    focus: true
    padding: Plicora.Units.largeSpacing

    onValueChanged: root._value = root.value

    background: Components.DialogRoundedBackground {}

    T.Overlay.modal: Rectangle {
        color: Plicora.ColorUtils.rgba(0, 0, 0, 0.3)

        Behavior on opacity {
            NumberAnimation {
                duration: Plicora.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    contentItem: TimePicker {
        id: picker

        // The width of the application's window, or -1 without one.
        readonly property real _windowWidth: {
            const window = applicationWindow();
            return window ? window.width : -1;
        }

        objectName: "timePicker"
        // As wide as the window, less the popup's own padding and a margin, so that the popup fits in it.
        implicitWidth: picker._windowWidth >= 0
            ? Math.max(Plicora.Units.gridUnit * 10, picker._windowWidth - root.leftPadding - root.rightPadding - 2 * Plicora.Units.gridUnit)
            : Plicora.Units.gridUnit * 10
        hours: LocalDates.hours(root.value)
        minutes: LocalDates.minutes(root.value)
        focus: true
        onHoursChanged: root._follow()
        onMinutesChanged: root._follow()
    }

    footer: Controls.DialogButtonBox {
        objectName: "timePopupButtons"

        Controls.Button {
            objectName: "cancelButton"
            text: i18ndc("plicora-addons6", "@action:button", "Cancel")
            icon.name: "dialog-cancel"
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.RejectRole
            // The box then rejects the dialog, which closes it.
            onClicked: root.cancelled()
        }

        Controls.Button {
            objectName: "selectButton"
            text: i18ndc("plicora-addons6", "@action:button", "Select")
            icon.name: "dialog-ok-apply"
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.AcceptRole
            // The box then accepts the dialog, which emits accepted and closes it.
            onClicked: root.value = root._value
        }
    }
}
