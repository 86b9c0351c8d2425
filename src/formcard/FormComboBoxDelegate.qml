// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates as Delegates

/*!
    \qmltype FormComboBoxDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card for choosing one entry of a model.

    Three presentations (\c displayMode): the style's drop-down combo box
    under the title (\c FormComboBoxDelegate.ComboBox, the desktop default);
    the current entry greyed at the right of the title with a down arrow,
    opening a centred dialog of the entries (\c FormComboBoxDelegate.Dialog,
    the mobile default); or the same row opening a page of the entries in a
    dialog layer of the window (\c FormComboBoxDelegate.Page). In every mode
    the current entry lives in one combo box of the row, so \c currentIndex,
    \c currentValue and \c currentText mean the same. The dialog and the page
    close on a choice and on Escape; \c closeDialog() closes them from code.

    Accessibility: announced as a list item named by \c text and described by
    \c description; its press action opens the presentation. In the dialog and
    the page the entries are reached with the arrow keys and chosen with
    Space or Return.
*/
AbstractFormDelegate {
    id: root

    /*! The presentations of the row. */
    enum DisplayMode {
        ComboBox,
        Dialog,
        Page
    }

    /*! The user chose the entry at \a index. */
    signal activated(int index)
    /*! Return or Enter was pressed in an editable combo box. */
    signal accepted()

    /*! The line under the control, in the disabled colour. */
    property string description
    /*! The value (by \c valueRole) of the current entry. */
    readonly property alias currentValue: combobox.currentValue
    /*! The text of the current entry. */
    readonly property alias currentText: combobox.currentText
    /*! The entries. */
    property var model
    /*! The number of entries. */
    readonly property alias count: combobox.count
    /*! The model role that gives an entry's text. */
    property alias textRole: combobox.textRole
    /*! The model role that gives an entry's value. */
    property alias valueRole: combobox.valueRole
    /*! The index of the current entry. */
    property alias currentIndex: combobox.currentIndex
    /*! The entry highlighted in the open drop-down list. */
    readonly property alias highlightedIndex: combobox.highlightedIndex
    /*! The text shown for the current entry. */
    property alias displayText: combobox.displayText
    /*! Whether the user may type an entry. */
    property alias editable: combobox.editable
    /*! The typed text of an editable combo box. */
    property alias editText: combobox.editText
    /*! The presentation, a FormComboBoxDelegate.DisplayMode. */
    property int displayMode: Plicora.Settings.isMobile ? FormComboBoxDelegate.Dialog : FormComboBoxDelegate.ComboBox

    /*! An entry of the drop-down list. */
    property Component comboBoxDelegate: Delegates.RoundedItemDelegate {
        required property int index
        required property var modelData
        required property var model

        implicitWidth: ListView.view ? ListView.view.width : Plicora.Units.gridUnit * 16
        text: root._entryText(modelData, model)
        highlighted: index === root._combo.highlightedIndex
    }

    /*! An entry of the dialog and of the page. */
    property Component dialogDelegate: Delegates.RoundedItemDelegate {
        id: dialogEntry

        required property int index
        required property var modelData
        required property var model

        implicitWidth: ListView.view ? ListView.view.width : Plicora.Units.gridUnit * 16
        Layout.fillWidth: true
        Layout.topMargin: index === 0 ? Math.round(Plicora.Units.smallSpacing / 2) : 0
        text: root._entryText(modelData, model)
        checkable: true
        checked: index === root._combo.currentIndex
        onClicked: root._choose(index)
        // In the dialog's column the arrow keys move between the entries;
        // in the page's list the list takes them.
        Keys.onUpPressed: event => root._moveFocus(dialogEntry.index, false, event)
        Keys.onDownPressed: event => root._moveFocus(dialogEntry.index, true, event)
    }

    /*! The dialog of the Dialog presentation; may be replaced. */
    property var dialog: Plicora.Dialog {
        id: defaultDialog

        title: root.text
        showCloseButton: false
        preferredWidth: Plicora.Units.gridUnit * 16
        parent: T.Overlay.overlay

        onOpened: {
            const item = dialogEntries.itemAt(Math.max(0, root._combo.currentIndex));
            if (item) {
                item.forceActiveFocus(Qt.PopupFocusReason);
            }
        }

        ColumnLayout {
            spacing: 0

            Repeater {
                id: dialogEntries

                // Made while the dialog shows only.
                model: defaultDialog.visible ? root.model : null
                delegate: root.dialogDelegate
            }

            Controls.TextField {
                visible: root.editable
                text: root.editText
                Layout.fillWidth: true
                onTextChanged: root.editText = text
            }
        }
    }

    /*! The page of the Page presentation; may be replaced. */
    property Component page: Plicora.ScrollablePage {
        title: root.text

        ListView {
            id: pageList

            spacing: 0
            model: root.model
            delegate: root.dialogDelegate
            currentIndex: root._combo.currentIndex
            keyNavigationEnabled: true
            focus: true
            Keys.onEscapePressed: root.closeDialog()

            footer: Controls.TextField {
                visible: root.editable
                width: pageList.width
                text: root.editText
                onTextChanged: root.editText = text
            }
        }
    }

    /*! The page item while the page is shown, else null. */
    property Item _selectionPageItem: null
    /*! The room the row keeps for an indicator at its end. */
    readonly property real __indicatorMargin: root.indicator && root.indicator.visible && root.indicator.width > 0
        ? root.spacing + root.indicator.width + root.spacing : 0

    /*! Closes the page layer and the dialog, whichever is open. */
    function closeDialog(): void {
        if (root._selectionPageItem) {
            const page = root._selectionPageItem as Plicora.Page;
            root._selectionPageItem = null;
            if (page) {
                page.closeDialog();
            }
        }
        const popup = root.dialog as T.Popup;
        if (popup) {
            popup.close();
        }
    }

    /*! Returns the combo box's index of the entry with \a value, -1 if none. */
    function indexOfValue(value: var): int {
        return root._combo.indexOfValue(value);
    }

    function _entryText(modelData: var, model: var): string {
        const role = root._combo.textRole;
        if (role === "") {
            return String(modelData);
        }
        const source = Array.isArray(root.model) ? modelData : model;
        return source ? String(source[role]) : "";
    }

    function _moveFocus(index: int, forward: bool, event: KeyEvent): void {
        const next = dialogEntries.itemAt(index + (forward ? 1 : -1));
        if (next) {
            next.forceActiveFocus(Qt.TabFocusReason);
        }
        event.accepted = true;
    }

    function _choose(index: int): void {
        root._combo.currentIndex = index;
        root.activated(index);
        root.closeDialog();
    }

    // The style's combo box, typed, so that the code that drives it compiles.
    readonly property T.ComboBox _combo: combobox

    leftPadding: root.horizontalPadding + (root.mirrored ? root.__indicatorMargin : 0)
    rightPadding: root.horizontalPadding + (root.mirrored ? 0 : root.__indicatorMargin)

    Accessible.description: root.description
    Accessible.onPressAction: root.clicked()

    Connections {
        target: root

        function onClicked(): void {
            if (root.displayMode === FormComboBoxDelegate.Dialog) {
                const popup = root.dialog as T.Popup;
                if (popup) {
                    popup.open();
                }
            } else if (root.displayMode === FormComboBoxDelegate.Page) {
                const window = root.Window.window as Plicora.ApplicationWindow;
                const pageStack = window ? window.pageStack as Plicora.PageRow : null;
                if (pageStack) {
                    root._selectionPageItem = pageStack.pushDialogLayer(root.page, {}, {});
                    // The page's list takes the keyboard.
                    if (root._selectionPageItem) {
                        root._selectionPageItem.forceActiveFocus(Qt.PopupFocusReason);
                    }
                }
            } else {
                root._combo.popup.open();
                root._combo.forceActiveFocus(Qt.PopupFocusReason);
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: Plicora.Units.smallSpacing

        RowLayout {
            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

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

            T.Label {
                visible: root.displayMode !== FormComboBoxDelegate.ComboBox
                text: root._combo.displayText
                color: Plicora.Theme.disabledTextColor
                Accessible.ignored: true
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Plicora.Units.smallSpacing
            }

            FormArrow {
                visible: root.displayMode !== FormComboBoxDelegate.ComboBox
                direction: Qt.DownArrow
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
        }

        Controls.ComboBox {
            id: combobox

            visible: root.displayMode === FormComboBoxDelegate.ComboBox
            focusPolicy: Qt.NoFocus
            model: root.model
            delegate: root.comboBoxDelegate
            popup.contentItem.clip: true
            Layout.fillWidth: true
            onActivated: index => root.activated(index)
            onAccepted: root.accepted()
        }

        T.Label {
            horizontalAlignment: Text.AlignLeft
            text: root.description
            color: Plicora.Theme.disabledTextColor
            wrapMode: Text.Wrap
            visible: root.description !== ""
            Layout.fillWidth: true
        }
    }
}
