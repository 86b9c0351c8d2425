// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.dateandtime as DateAndTime

/*!
    \qmltype FormDateTimeDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A form row that shows a date, a time or both, and lets the user change them.

    The row holds a date button and a time button; each shows the current
    \l value in the user's locale and opens a picker when clicked: on
    Android the platform's own picker, elsewhere a \c DatePopup or
    \c TimePopup made for the occasion and destroyed when it closes. Picking
    a date keeps the time of day, picking a time keeps the date.

    \qml
    FormCard {
        FormDateTimeDelegate {
            text: "Appointment"
            value: new Date(2024, 2, 15, 9, 30)
            minimumDate: new Date()
            onValueChanged: console.log(value)
        }
    }
    \endqml

    The date button reads "Today" for today, and otherwise the abbreviated
    week day and the locale's short date; for dates of the current year the
    year is left out where the locale's short date format writes it in full
    ("yyyy"). An invalid \l value reads "Not set". The time reads in the
    locale's short time format, without seconds.

    Accessibility: the buttons are announced by their texts, each after the
    row's title; Tab moves from one to the other, Space opens the picker.
    A read-only row opens nothing.
*/
AbstractFormDelegate {
    id: root

    /*!
        \value DateTime Both the date and the time are shown.
        \value Date Only the date.
        \value Time Only the time.
    */
    enum DateTimeDisplay {
        DateTime,
        Date,
        Time
    }

    /*! Which buttons are shown, a \c DateTimeDisplay value. */
    property int dateTimeDisplay: FormDateTimeDelegate.DateTime
    /*! The earliest date that the date popup lets the user pick, inclusive; invalid (the default) for none. */
    property date minimumDate
    /*! The latest date that the date popup lets the user pick, inclusive; invalid (the default) for none. */
    property date maximumDate
    /*! The value to start from while \l value is not set; by default the moment the row was made. */
    property date initialValue: new Date()
    /*! When true, clicks open nothing and the buttons show no feedback. */
    property bool readOnly: false
    /*! The current value; an invalid date means "not set". By default the moment the row was made. */
    property date value: new Date()
    /*! The kind of the status message, a \c Plicora.MessageType value. */
    property var status: Plicora.MessageType.Information
    /*! A status message shown below the buttons; none while empty. */
    property string statusMessage
    /*! The window that parents the popups; by default the one that holds the row. */
    property var popupParent: root.Window.window

    /*! \internal The platform's own pickers are used; tests set it off Android. */
    property bool _android: Qt.platform.os === "android"

    readonly property bool _showTitle: root.text !== ""

    // The moment of a wall-clock time on a calendar day; a day beyond its
    // month rolls over as in the date constructor. Where a clock change
    // skips that time, the script engine answers the hour before, which may
    // lie on the previous day: the time then moves on by the length of the
    // change, and the day stays.
    function _moment(year: int, month: int, day: int, hours: int, minutes: int, seconds: int, milliseconds: int): date {
        const result = new Date(year, month, day, hours, minutes, seconds, milliseconds);
        const noon = new Date(year, month, day, 12);
        if (result.getDate() !== noon.getDate() || result.getHours() !== hours) {
            result.setTime(result.getTime() + (result.getTimezoneOffset() - noon.getTimezoneOffset()) * 60000);
        }
        return result;
    }

    function _isValid(moment: date): bool {
        return !isNaN(moment.getTime());
    }

    function _startValue(): date {
        return root._isValid(root.value) ? root.value : root.initialValue;
    }

    // The limit's calendar day at its start; an invalid limit stays invalid.
    function _limitDay(limit: date): date {
        return root._isValid(limit) ? root._moment(limit.getFullYear(), limit.getMonth(), limit.getDate(), 0, 0, 0, 0) : limit;
    }

    /*! \internal Gives the value the calendar date of the day given, keeping its time of day. */
    function _takeDate(day: date): void {
        const base = root._isValid(root.value) ? root.value : root.initialValue;
        root.value = root._moment(day.getFullYear(), day.getMonth(), day.getDate(),
                                  base.getHours(), base.getMinutes(), base.getSeconds(), base.getMilliseconds());
    }

    /*! \internal Gives the value the hours and minutes of the time given, keeping its date, seconds and milliseconds. */
    function _takeTime(time: date): void {
        const base = root._isValid(root.value) ? root.value : root.initialValue;
        root.value = root._moment(base.getFullYear(), base.getMonth(), base.getDate(),
                                  time.getHours(), time.getMinutes(), base.getSeconds(), base.getMilliseconds());
    }

    function _dateText(): string {
        if (!root._isValid(root.value)) {
            return i18ndc("plicora-addons6", "Date is not set", "Not set");
        }
        const now = new Date();
        if (root.value.getFullYear() === now.getFullYear() && root.value.getMonth() === now.getMonth()
            && root.value.getDate() === now.getDate()) {
            return i18ndc("plicora-addons6", "Displayed in place of the date if the selected day is today", "Today");
        }
        const locale = Qt.locale();
        let pattern = locale.dateFormat(Locale.ShortFormat);
        if (root.value.getFullYear() === now.getFullYear()) {
            pattern = pattern.replace("yyyy", "").replace(/^-+|-+$/g, "").replace(/^\.+|\.+$/g, "")
                .replace(/^\/+|\/+$/g, "").trim();
        }
        return root.value.toLocaleDateString(locale, "ddd, ") + root.value.toLocaleDateString(locale, pattern);
    }

    function _timeText(): string {
        if (!root._isValid(root.value)) {
            return i18ndc("plicora-addons6", "Date is not set", "Not set");
        }
        const locale = Qt.locale();
        return root.value.toLocaleTimeString(locale, locale.timeFormat(Locale.ShortFormat).replace(":ss", ""));
    }

    function _openDatePicker(): void {
        if (root.readOnly) {
            return;
        }
        const start = root._startValue();
        if (root._android) {
            dateButton.androidPickerActive = true;
            DateAndTime.AndroidIntegration.showDatePicker(start.getTime());
            return;
        }
        const parentWidth = root.popupParent ? root.popupParent.width : 0;
        const parentHeight = root.popupParent ? root.popupParent.height : 0;
        const width = Math.min(Plicora.Units.gridUnit * 20, parentWidth - 2 * Plicora.Units.gridUnit);
        const height = Plicora.Units.gridUnit * 20;
        const popup = datePopupComponent.createObject(root.popupParent, {
            value: start,
            minimumDate: root._limitDay(root.minimumDate),
            maximumDate: root._limitDay(root.maximumDate),
            width: width,
            height: height,
            x: Math.round((parentWidth - width) / 2),
            y: Math.round((parentHeight - height) / 2)
        }) as DateAndTime.DatePopup;
        popup.accepted.connect(() => root._takeDate(popup.value));
        popup.closed.connect(() => popup.destroy());
        popup.open();
    }

    function _openTimePicker(): void {
        if (root.readOnly) {
            return;
        }
        const start = root._startValue();
        if (root._android) {
            timeButton.androidPickerActive = true;
            DateAndTime.AndroidIntegration.showTimePicker(start.getTime());
            return;
        }
        // The overlay of the row's own window; another window places the popup itself.
        const parentItem = root.popupParent === root.Window.window ? root.T.Overlay.overlay : root.popupParent;
        const popup = timePopupComponent.createObject(parentItem, {
            value: start
        }) as DateAndTime.TimePopup;
        popup.x = Qt.binding(() => popup.parent ? Math.round((popup.parent.width - popup.width) / 2) : 0);
        popup.y = Qt.binding(() => popup.parent ? Math.round((popup.parent.height - popup.height) / 2) : 0);
        popup.accepted.connect(() => root._takeTime(popup.value));
        popup.closed.connect(() => popup.destroy());
        popup.open();
    }

    focusPolicy: root.text !== "" ? Qt.TabFocus : Qt.NoFocus
    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    background: null

    Component {
        id: datePopupComponent

        DateAndTime.DatePopup {
            modal: true
        }
    }

    Component {
        id: timePopupComponent

        DateAndTime.TimePopup {
            modal: true
        }
    }

    component PickerButton: T.ItemDelegate {
        id: button

        required property string valueText
        required property string iconName
        required property bool showsTitle
        property bool androidPickerActive: false

        implicitWidth: Math.max(button.implicitBackgroundWidth + button.leftInset + button.rightInset,
                                button.implicitContentWidth + button.leftPadding + button.rightPadding)
        implicitHeight: Math.max(button.implicitBackgroundHeight + button.topInset + button.bottomInset,
                                 button.implicitContentHeight + button.topPadding + button.bottomPadding)
        horizontalPadding: Plicora.Units.gridUnit
        verticalPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        hoverEnabled: !root.readOnly
        focusPolicy: Qt.StrongFocus
        text: button.valueText
        Layout.fillWidth: true
        Accessible.name: root.text !== "" ? root.text + ", " + button.valueText : button.valueText

        background: FormDelegateBackground {
            control: button
            visible: !root.readOnly
        }

        contentItem: RowLayout {
            spacing: 0

            Plicora.Icon {
                source: button.iconName
                Layout.preferredWidth: Plicora.Units.iconSizes.smallMedium
                Layout.preferredHeight: Plicora.Units.iconSizes.smallMedium
                Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
            }

            T.Label {
                visible: button.showsTitle
                text: root.text
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            T.Label {
                objectName: "valueText"
                text: button.valueText
                horizontalAlignment: button.showsTitle ? Text.AlignRight : Text.AlignLeft
                elide: Text.ElideRight
                color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.fillWidth: !button.showsTitle
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        T.Label {
            objectName: "title"
            visible: root.dateTimeDisplay === FormDateTimeDelegate.DateTime && root._showTitle
            text: root.text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
            leftPadding: Plicora.Units.gridUnit
            rightPadding: Plicora.Units.gridUnit
            topPadding: Plicora.Units.largeSpacing
            bottomPadding: Plicora.Units.largeSpacing
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        RowLayout {
            id: buttonRow

            spacing: 0
            Layout.fillWidth: true

            PickerButton {
                id: dateButton

                objectName: "dateButton"
                visible: root.dateTimeDisplay === FormDateTimeDelegate.DateTime || root.dateTimeDisplay === FormDateTimeDelegate.Date
                valueText: root._dateText()
                iconName: "view-calendar"
                showsTitle: root.dateTimeDisplay === FormDateTimeDelegate.Date && root._showTitle
                // Half the row beside the time; read from the row's own width, which the layout does not change.
                Layout.maximumWidth: root.dateTimeDisplay === FormDateTimeDelegate.DateTime ? root.availableWidth / 2 : Infinity
                onClicked: root._openDatePicker()

                Connections {
                    target: DateAndTime.AndroidIntegration
                    enabled: root._android && dateButton.androidPickerActive

                    function onDatePickerFinished(accepted: bool, newDate: date): void {
                        dateButton.androidPickerActive = false;
                        if (accepted) {
                            root._takeDate(newDate);
                        }
                    }
                }
            }

            Plicora.Separator {
                objectName: "separator"
                opacity: dateButton.hovered || timeButton.hovered ? 0 : 0.5
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Layout.topMargin: Plicora.Units.smallSpacing
                Layout.bottomMargin: Plicora.Units.smallSpacing
            }

            PickerButton {
                id: timeButton

                objectName: "timeButton"
                visible: root.dateTimeDisplay === FormDateTimeDelegate.DateTime || root.dateTimeDisplay === FormDateTimeDelegate.Time
                valueText: root._timeText()
                iconName: "clock"
                showsTitle: root.dateTimeDisplay === FormDateTimeDelegate.Time && root._showTitle
                onClicked: root._openTimePicker()

                Connections {
                    target: DateAndTime.AndroidIntegration
                    enabled: root._android && timeButton.androidPickerActive

                    function onTimePickerFinished(accepted: bool, newDate: date): void {
                        timeButton.androidPickerActive = false;
                        if (accepted) {
                            root._takeTime(newDate);
                        }
                    }
                }
            }
        }

        Plicora.InlineMessage {
            objectName: "statusMessage"
            visible: root.statusMessage !== ""
            text: root.statusMessage
            type: root.status
            Layout.fillWidth: true
            Layout.leftMargin: Plicora.Units.gridUnit
            Layout.rightMargin: Plicora.Units.gridUnit
            Layout.topMargin: visible ? Plicora.Units.smallSpacing : 0
            Layout.bottomMargin: visible ? Plicora.Units.smallSpacing : 0
        }
    }
}
