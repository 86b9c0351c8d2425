// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import Qt.labs.platform as Labs
import org.vexal.plicoraaddons.statefulapp
import org.vexal.plicoraaddons.statefulapp.private

/*!
    \qmltype NativeMenuItem
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.labs
    \brief An item of a native menu that presents one of the application's actions.

    An item of a native menu bar's menu (\c Qt.labs.platform) that shows the
    action named \l actionName of \l application: its text, icon, main
    shortcut, check state and whether it is enabled. Choosing the item, or
    pressing one of the action's other shortcuts, triggers the action. An
    item whose action does not exist is hidden and disabled.

    \qml
    Labs.MenuBar {
        Labs.Menu {
            title: "File"
            NativeMenuItem {
                application: DefaultPlicoraApplication
                actionName: "open_command_bar"
            }
        }
    }
    \endqml

    Accessibility: the platform's menu announces the item by its text and
    shortcut.
*/
Labs.MenuItem {
    id: root

    /*!
        The name of the action in \l application.
    */
    required property string actionName
    /*!
        The application object that holds the action.
    */
    required property AbstractPlicoraApplication application
    /*!
        \internal
        The action, or null when the application has none of that name.
    */
    readonly property var _action: root.application ? root.application.action(root.actionName) : null
    /*!
        A shortcut whose sequences are the action's shortcuts after the
        first; each triggers the item.
    */
    readonly property Shortcut alternateShortcut: Shortcut {
        context: Qt.ApplicationShortcut
        sequences: Helper.alternateShortcuts(root._action)
        onActivated: root.triggered()
    }

    text: root._action ? root._action.text : ""
    shortcut: root._action ? root._action.shortcut : undefined
    icon.name: root._action ? Helper.iconName(root._action.icon) : ""
    visible: !!root._action && root._action.text !== ""
    checkable: root._action ? root._action.checkable : false
    checked: root._action ? root._action.checked : false
    enabled: !!root._action && root._action.enabled && (root.menu ? root.menu.enabled : true)

    onTriggered: {
        if (root._action)
            root._action.trigger();
    }
}
