// SPDX-License-Identifier: LGPL-2.1-or-later
// A page of an application that uses every public module of the installed
// library. qmllint must read it without a warning against the installed
// import path alone.
import QtQuick
import QtQuick.Controls as Controls
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.labs.components as LabsComponents
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.treeview as TreeView
import org.vexal.plicoraaddons.dateandtime as DateAndTime
// Modules whose types are still to come: their imports resolve already.
import org.vexal.plicoraaddons.tableview as TableView
import org.vexal.plicoraaddons.sounds as Sounds
import org.vexal.plicoraaddons.settings as Settings
import org.vexal.plicoraaddons.statefulapp as StatefulApp

FormCard.FormCardPage {
    id: page

    title: "Account"

    FormCard.FormHeader {
        title: "Profile"
    }

    FormCard.FormCard {
        FormCard.FormTextDelegate {
            text: "Name"
            description: "Ana Lima"
            leading: Components.Avatar {
                name: "Ana Lima"
                implicitWidth: Plicora.Units.iconSizes.medium
                implicitHeight: Plicora.Units.iconSizes.medium
            }
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormSwitchDelegate {
            id: sync
            text: "Synchronise"
        }
    }

    Components.Banner {
        text: page.title + (sync.checked ? " is synchronised" : " stays on this device")
    }

    LabsComponents.Avatar {
        name: Components.NameUtils.isStringUnsuitableForInitials("Kofi") ? "" : "Kofi"
    }

    ListView {
        implicitHeight: contentHeight
        model: DateAndTime.MonthModel {}
        delegate: Delegates.RoundedItemDelegate {
            required property int index
            text: "Day " + (index + 1)
        }
    }

    // A tree row's decoration needs the row that holds it: the type alone.
    property TreeView.TreeViewDecoration decoration: null

    Controls.Label {
        text: "Last change"
    }
}
