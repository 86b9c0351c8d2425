// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.dateandtime

/*!
    \qmltype DatePopup
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \brief A dialog for choosing a date.

    The user picks a day on a page of days, or goes to a page of months or
    of years, within \l minimumDate and \l maximumDate. "Select" writes the
    chosen date into \l value and emits \c accepted; "Cancel" emits
    \l cancelled and \c rejected. The popup closes in either case; its user
    destroys it after it has closed.

    \qml
    DatePopup {
        value: new Date(2024, 2, 15)
        minimumDate: new Date(2024, 2, 10)
        onAccepted: console.log(value)
    }
    \endqml

    Set \l autoAccept for a popup without buttons, where a pick confirms at
    once.

    Accessibility: announced as a dialog. Tab moves from the header's day,
    month and year (dials to assistive technology) and its buttons to the
    grid, then to "Cancel" and "Select"; Escape cancels.
*/
T.Dialog {
    id: root

    /*! The date chosen, written when the user confirms; by default the moment the popup was made. */
    property date value: new Date()
    /*! The earliest date the user can pick, inclusive; an invalid date sets no limit. */
    property date minimumDate
    /*! The latest date the user can pick, inclusive; an invalid date sets no limit. */
    property date maximumDate
    /*! When true, a pick confirms at once and the buttons are hidden; the popup stays open. */
    property bool autoAccept: false

    /*!
        Emitted together with \c rejected when the user cancels.
        \deprecated Use \c rejected.
    */
    signal cancelled()

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding,
                            root.implicitHeaderWidth, root.implicitFooterWidth)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding
                             + (root.implicitHeaderHeight > 0 ? root.implicitHeaderHeight + root.spacing : 0)
                             + (root.implicitFooterHeight > 0 ? root.implicitFooterHeight + root.spacing : 0))

    padding: 0
    header: null
    modal: true
    focus: true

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

    contentItem: DatePicker {
        id: picker

        objectName: "datePicker"
        selectedDate: root.value
        minimumDate: root.minimumDate
        maximumDate: root.maximumDate
        focus: true
        onDatePicked: pickedDate => {
            if (root.autoAccept) {
                root.value = pickedDate;
                root.accepted();
            }
        }
    }

    footer: Controls.DialogButtonBox {
        objectName: "datePopupButtons"
        visible: !root.autoAccept
        leftPadding: Plicora.Units.mediumSpacing
        rightPadding: Plicora.Units.mediumSpacing
        bottomPadding: Plicora.Units.mediumSpacing

        Controls.Button {
            objectName: "cancelButton"
            text: i18ndc("plicora-addons6", "@action:button", "Cancel")
            icon.name: "dialog-cancel"
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.RejectRole
            // The box then rejects the dialog, which emits rejected and closes it.
            onClicked: root.cancelled()
        }

        Controls.Button {
            objectName: "selectButton"
            text: i18ndc("plicora-addons6", "@action:button", "Select")
            icon.name: "dialog-ok-apply"
            T.DialogButtonBox.buttonRole: T.DialogButtonBox.AcceptRole
            // The box then accepts the dialog, which emits accepted and closes it.
            onClicked: root.value = picker.selectedDate
        }
    }
}
