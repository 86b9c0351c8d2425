// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.statefulapp.private

/*!
    \qmltype ShortcutsEditor
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief A page that lists an application's actions with their keyboard shortcuts.

    A page listing the actions of a shortcuts \l model (the application
    object's \c shortcutsModel) with their shortcuts, "No shortcuts found"
    when there are none. Save makes the edited shortcuts permanent and
    closes the page; Reset restores every action's default shortcuts.

    When a shortcut the user records belongs to a standard action, the page
    asks whether to take it over ("stealStandardShortcutDialog", whose "Do
    not show again" answer is remembered).

    Accessibility: the rows are list items named by the action's text; the
    footer's buttons are reached with Tab.
*/
Plicora.ScrollablePage {
    id: root

    /*!
        The shortcuts model: one row per action with the roles
        \c actionName, \c shortcut, \c shortcutDisplay and
        \c alternateShortcuts, and the operations \c updateShortcut(),
        \c emptyKeySequence(), \c reset(), \c resetAll() and \c save().
    */
    property alias model: list.model

    title: i18ndc("plicora-addons6", "@title:window", "Shortcuts")

    /*!
        \internal
        Asks whether \a sequence should be taken over from a standard action
        for \a sequenceItem; a remembered answer applies at once.
    */
    function _askToSteal(sequenceItem: KeySequenceItem, title: string, message: string, sequence: var): void {
        stealDialog.title = title;
        stealDialog.message = message;
        stealDialog.sequence = sequence;
        stealDialog.sequenceItem = sequenceItem;
        stealDialog.parent = root.T.Overlay.overlay;
        stealDialog.openDialog();
    }

    /*!
        \internal
        A conflict check's error, shown as a passive notification.
    */
    function _showError(title: string, message: string): void {
        const window = root.Window.window as Plicora.ApplicationWindow;
        if (window)
            window.showPassiveNotification(title + "\n" + message, undefined, "", undefined);
    }

    actions: [
        Plicora.Action {
            displayComponent: Plicora.SearchField {
                placeholderText: i18ndc("plicora-addons6", "@label:textbox", "Filter…")
            }
        }
    ]

    ListView {
        id: list

        objectName: "shortcutsList"
        reuseItems: true
        // No row stands out until the user moves to one.
        currentIndex: -1
        activeFocusOnTab: true
        keyNavigationEnabled: true

        delegate: Delegates.RoundedItemDelegate {
            id: row

            required property int index
            required property string actionName
            required property string shortcutDisplay

            text: row.actionName.replace("&", "")

            contentItem: RowLayout {
                spacing: Plicora.Units.smallSpacing

                Controls.Label {
                    Layout.fillWidth: true
                    text: row.text
                    color: row.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }

                Controls.Label {
                    text: row.shortcutDisplay
                    color: row.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                    Accessible.ignored: true
                }
            }

            Accessible.description: row.shortcutDisplay
        }

        Plicora.PlaceholderMessage {
            anchors.centerIn: parent
            width: parent.width - Plicora.Units.gridUnit * 4
            visible: list.count === 0
            text: i18ndc("plicora-addons6", "Placeholder message", "No shortcuts found")
        }
    }

    footer: T.ToolBar {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        padding: 0

        contentItem: Controls.DialogButtonBox {
            objectName: "shortcutsButtonBox"
            padding: Plicora.Units.largeSpacing
            standardButtons: T.DialogButtonBox.Save | T.DialogButtonBox.Reset

            onAccepted: {
                root.model.save();
                root.closeDialog();
            }
            onReset: root.model.resetAll()
        }
    }

    Components.MessageDialog {
        id: stealDialog

        property string message
        property var sequence
        property KeySequenceItem sequenceItem

        objectName: "stealStandardShortcutDialog"
        dialogType: Components.MessageDialog.Warning
        dontShowAgainName: "stealStandardShortcutDialog"
        standardButtons: Plicora.PromptDialog.Apply | Plicora.PromptDialog.Cancel

        // A remembered answer emits accepted() before applied(): act on one.
        onApplied: {
            if (stealDialog.sequenceItem)
                stealDialog.sequenceItem.stealStandardShortcut(stealDialog.sequence);
            stealDialog.close();
        }
        onRejected: stealDialog.close()

        Controls.Label {
            Layout.fillWidth: true
            text: stealDialog.message
            wrapMode: Text.WordWrap
        }
    }
}
