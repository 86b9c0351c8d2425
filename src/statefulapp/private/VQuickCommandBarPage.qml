// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.statefulapp

/*!
    \qmltype VQuickCommandBarPage
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief A search dialog over all actions of a stateful application.

    The command bar: the user types part of an action's name, the list
    narrows to the matching actions of \l application (each with its icon,
    name and shortcut), and choosing one triggers it and closes the dialog.
    The application's actions model does the filtering and orders the
    results.

    Up and Down move through the results while the field keeps the focus,
    Return triggers the highlighted action, Escape closes the dialog.

    Accessibility: announced as a dialog with a search field and a list;
    each row is a list item named by the action's name.
*/
Plicora.SearchDialog {
    id: root

    /*!
        The application whose actions are listed.
    */
    required property AbstractPlicoraApplication application

    model: root.application.actionsModel
    emptyText: i18ndc("plicora-addons6", "@info:placeholder", "No results found")

    background: Components.DialogRoundedBackground {}

    onTextChanged: root.application.actionsModel.filterString = root.text
    // The model may still hold the filter of an earlier command bar.
    Component.onCompleted: root.application.actionsModel.filterString = root.text

    delegate: Delegates.RoundedItemDelegate {
        id: row

        required property string decoration
        required property string displayName
        required property string shortcut
        required property var qaction

        icon.name: row.decoration
        text: row.displayName

        contentItem: RowLayout {
            spacing: Plicora.Units.smallSpacing

            Delegates.DefaultContentItem {
                itemDelegate: row
                Layout.fillWidth: true
            }

            Controls.Label {
                text: row.shortcut
                color: Plicora.Theme.disabledTextColor
                Accessible.ignored: true
            }
        }

        onClicked: {
            if (row.qaction)
                row.qaction.trigger();
            root.close();
        }
    }
}
