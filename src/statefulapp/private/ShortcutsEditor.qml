// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.delegates as Delegates
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.statefulapp.private

/*!
    \qmltype ShortcutsEditor
    \inqmlmodule org.vexal.plicoraaddons.statefulapp.private
    \brief A page that lists an application's actions with their keyboard shortcuts.

    A page listing the actions of a shortcuts \l model (the application
    object's \c shortcutsModel) with their shortcuts, "No shortcuts found"
    when there are none. Choosing an action opens a dialog that records its
    main shortcut and any number of alternatives, and resets them to the
    defaults; every change reaches the model at once. Save makes the edited
    shortcuts permanent and closes the page; Reset restores every action's
    default shortcuts.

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
            required property var shortcut
            required property var alternateShortcuts

            text: row.actionName.replace("&", "")

            onClicked: {
                shortcutDialog.title = i18ndc("plicora-addons6", "@title:window", "Shortcut: %1", row.text);
                shortcutDialog.keySequence = row.shortcut;
                shortcutDialog.index = row.index;
                shortcutDialog.alternateShortcuts = row.alternateShortcuts;
                shortcutDialog.parent = root.T.Overlay.overlay;
                shortcutDialog.open();
            }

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

    // One dialog for every action: each opening overwrites its title,
    // sequence, row and alternatives.
    FormCard.FormCardDialog {
        id: shortcutDialog

        property alias keySequence: mainItem.keySequence
        property var alternateShortcuts
        property int index: -1

        objectName: "shortcutDialog"

            KeySequenceItem {
                id: mainItem

                objectName: "mainSequenceItem"
                label: i18ndc("plicora-addons6", "@label", "Shortcut:")
                onKeySequenceModified: root.model.updateShortcut(shortcutDialog.index, 0, mainItem.keySequence)
                onErrorOccurred: (title, message) => root._showError(title, message)
                onShowStealStandardShortcutDialog: (title, message, sequence) => root._askToSteal(mainItem, title, message, sequence)
            }

            Repeater {
                id: alternatives

                model: shortcutDialog.alternateShortcuts

                delegate: KeySequenceItem {
                    id: alternative

                    required property var modelData
                    required property int index

                    objectName: "alternativeSequenceItem"
                    label: alternative.index === 0 ? i18ndc("plicora-addons6", "@label", "Alternative:") : ""
                    keySequence: alternative.modelData
                    onKeySequenceModified: {
                        const result = root.model.updateShortcut(shortcutDialog.index, alternative.index + 1, alternative.keySequence);
                        if (result !== shortcutDialog.alternateShortcuts)
                            shortcutDialog.alternateShortcuts = result;
                    }
                    onErrorOccurred: (title, message) => root._showError(title, message)
                    onShowStealStandardShortcutDialog: (title, message, sequence) => root._askToSteal(alternative, title, message, sequence)
                }
            }

            KeySequenceItem {
                id: addItem

                objectName: "addSequenceItem"
                label: alternatives.count === 0 ? i18ndc("plicora-addons6", "@label", "Alternative:") : ""
                onKeySequenceModified: {
                    shortcutDialog.alternateShortcuts = root.model.updateShortcut(shortcutDialog.index, alternatives.count + 1, addItem.keySequence);
                    addItem.keySequence = root.model.emptyKeySequence();
                }
                onErrorOccurred: (title, message) => root._showError(title, message)
                onShowStealStandardShortcutDialog: (title, message, sequence) => root._askToSteal(addItem, title, message, sequence)
            }

        footer: RowLayout {
            Controls.DialogButtonBox {
                objectName: "shortcutDialogButtonBox"
                Layout.fillWidth: true
                leftPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
                rightPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
                bottomPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
                topPadding: Plicora.Units.smallSpacing
                standardButtons: T.DialogButtonBox.Close | T.DialogButtonBox.Reset
                onRejected: shortcutDialog.close()
                onReset: shortcutDialog.alternateShortcuts = root.model.reset(shortcutDialog.index)
            }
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

        // The template with the colours the style's label gives it.
        T.Label {
            id: stealMessage

            Layout.fillWidth: true
            text: stealDialog.message
            wrapMode: Text.WordWrap
            color: stealMessage.palette.windowText
            linkColor: stealMessage.palette.link
        }
    }
}
