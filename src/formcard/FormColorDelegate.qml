// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormColorDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card that shows a colour in a round swatch and lets
    the user pick another in the platform's colour dialog.

    A click opens the colour dialog; accepting it makes its selection the
    row's \c color, cancelling it changes nothing. The dialog opens on its own
    last selection.

    Accessibility: announced as a list item named by its text ("Color" unless
    set) and described by the current colour.
*/
AbstractFormDelegate {
    id: root

    /*! The chosen colour, shown in the swatch. */
    property color color: "transparent"

    /*! \internal The colour dialog, made on the first click. */
    property ColorDialog _dialog: null

    text: i18ndc("plicora-addons6", "@action:button", "Color")
    icon.name: "color-picker"

    Accessible.description: i18ndc("plicora-addons6", "Accessible description", "Current color \"%1\"", root.color)

    onClicked: {
        if (!root._dialog) {
            root._dialog = colorDialogComponent.createObject(root) as ColorDialog;
        }
        if (root._dialog) {
            root._dialog.open();
        }
    }

    Component {
        id: colorDialogComponent

        ColorDialog {
            id: colorDialog

            onAccepted: root.color = colorDialog.selectedColor
        }
    }

    contentItem: RowLayout {
        spacing: 0

        Plicora.Icon {
            source: "color-picker"
            implicitWidth: Plicora.Units.iconSizes.small
            implicitHeight: Plicora.Units.iconSizes.small
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        }

        T.Label {
            // Set explicitly: only an explicit alignment follows layout mirroring.
            horizontalAlignment: Text.AlignLeft
            text: root.text
            color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        Rectangle {
            radius: height
            color: root.color
            Layout.preferredWidth: Plicora.Units.iconSizes.small
            Layout.preferredHeight: Plicora.Units.iconSizes.small
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        }

        FormArrow {
            // Points where the dialog opens: towards the end of the line.
            direction: root.mirrored ? Qt.LeftArrow : Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Plicora.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
