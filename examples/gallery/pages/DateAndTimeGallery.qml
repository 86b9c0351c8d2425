// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.dateandtime as DateAndTime
import org.vexal.plicoraaddons.formcard as FormCard

// Booking a table at a restaurant: date-and-time rows in a form (one with
// limits, one read-only), the date picker and the time picker as they show
// inside their popups, and buttons that open both popups. "Narrow window"
// shows the page at a phone's width.
Item {
    id: gallery

    property bool narrow: false
    // The booking's day and time; the form rows and the popups share it.
    property date booking: new Date(new Date().getFullYear(), new Date().getMonth(), new Date().getDate() + 3, 19, 30)
    readonly property date _today: new Date()

    function _dayText(day: date): string {
        return day.toLocaleDateString(Qt.locale(), Locale.LongFormat);
    }

    Component {
        id: datePopupComponent

        DateAndTime.DatePopup {
            minimumDate: gallery._today
        }
    }

    Component {
        id: timePopupComponent

        DateAndTime.TimePopup {}
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Controls.ToolBar {
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent

                Controls.Label {
                    text: gallery.narrow ? "Narrow window: as on a phone" : "Wide window"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.leftMargin: Plicora.Units.largeSpacing
                }
                Controls.Switch {
                    text: "Narrow window"
                    checked: gallery.narrow
                    onToggled: gallery.narrow = checked
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FormCard.FormCardPage {
                id: page

                title: "Book a table"
                width: gallery.narrow ? Math.min(parent.width, Plicora.Units.gridUnit * 20) : parent.width
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                FormCard.FormHeader {
                    title: "Your booking"
                }

                FormCard.FormCard {
                    FormCard.FormDateTimeDelegate {
                        id: bookingRow

                        text: "Arrival"
                        value: gallery.booking
                        minimumDate: gallery._today
                        statusMessage: "Tables can be booked from today on."
                        onValueChanged: gallery.booking = bookingRow.value
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormDateTimeDelegate {
                        text: "Deposit due"
                        dateTimeDisplay: FormCard.FormDateTimeDelegate.Date
                        value: new Date(gallery.booking.getFullYear(), gallery.booking.getMonth(), gallery.booking.getDate() - 1)
                        readOnly: true
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormDateTimeDelegate {
                        text: "Reminder"
                        dateTimeDisplay: FormCard.FormDateTimeDelegate.Time
                        value: new Date(NaN)
                        initialValue: new Date(2024, 0, 1, 17, 0)
                    }
                }

                FormCard.FormHeader {
                    title: "Date picker"
                }

                FormCard.FormCard {
                    DateAndTime.DatePicker {
                        id: inlinePicker

                        selectedDate: gallery.booking
                        minimumDate: gallery._today
                        Layout.fillWidth: true
                    }
                }

                FormCard.FormSectionText {
                    text: "Picked: " + gallery._dayText(inlinePicker.selectedDate)
                }

                FormCard.FormHeader {
                    title: "Time picker"
                }

                FormCard.FormCard {
                    DateAndTime.TimePicker {
                        id: inlineTime

                        hours: gallery.booking.getHours()
                        minutes: gallery.booking.getMinutes()
                        Layout.fillWidth: true
                    }
                }

                FormCard.FormHeader {
                    title: "Popups"
                }

                FormCard.FormCard {
                    FormCard.FormButtonDelegate {
                        text: "Choose a day"
                        description: gallery._dayText(gallery.booking)
                        icon.name: "view-calendar"
                        onClicked: {
                            const popup = datePopupComponent.createObject(gallery, { value: gallery.booking }) as DateAndTime.DatePopup;
                            popup.x = Math.round((gallery.width - popup.width) / 2);
                            popup.y = Math.round((gallery.height - popup.height) / 2);
                            popup.accepted.connect(() => gallery.booking = new Date(popup.value.getFullYear(), popup.value.getMonth(),
                                                                                    popup.value.getDate(), gallery.booking.getHours(),
                                                                                    gallery.booking.getMinutes()));
                            popup.closed.connect(() => popup.destroy());
                            popup.open();
                        }
                    }

                    FormCard.FormDelegateSeparator {}

                    FormCard.FormButtonDelegate {
                        text: "Choose a time"
                        description: gallery.booking.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                        icon.name: "clock"
                        onClicked: {
                            const popup = timePopupComponent.createObject(gallery, { value: gallery.booking }) as DateAndTime.TimePopup;
                            popup.x = Math.round((gallery.width - popup.width) / 2);
                            popup.y = Math.round((gallery.height - popup.height) / 2);
                            popup.accepted.connect(() => gallery.booking = popup.value);
                            popup.closed.connect(() => popup.destroy());
                            popup.open();
                        }
                    }
                }
            }
        }
    }
}
