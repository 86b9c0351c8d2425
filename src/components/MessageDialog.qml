// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
import org.vexal.plicoraaddons.components

/*!
    \qmltype MessageDialog
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A modal dialog telling of a success, a warning, an error or a
    piece of information.

    A modal dialog telling of a success, a warning, an error or a piece of
    information: an icon and a title that match \c dialogType, the items
    declared inside it, and the \c standardButtons the application chooses.

    Placed in the middle of the window's overlay, it mirrors itself with the
    application's layout direction.

    \list
    \li The button box's signals reach the dialog's own accepted, rejected,
    applied, discarded and helpRequested; the dialog never closes itself in
    response: the application closes it in its handlers.
    \endlist

    Accessibility: announced as a dialog named by its title, which is also
    its first heading; "Do not show again" is a check box named by its text,
    with its toggle action. Tab moves between the check box and the buttons in
    the order they are shown, the focused one showing it; Space presses them,
    Escape rejects the dialog.

    \image gallery-dialogs.png The dialogs page of the gallery
*/
T.Dialog {
    id: root

    enum DialogType {
        Success,
        Warning,
        Error,
        Information
    }

    /*!
        MessageDialog.Success, Warning, Error or Information; iconName and
        title follow it unless assigned.
    */
    property int dialogType: MessageDialog.Success
    /*!
        When set, a "Do not show again" check box is shown, and openDialog()
        answers at once from the stored choice instead of showing the dialog
        again. The choice is stored when the user checks the box and then
        accepts, applies or discards.
    */
    property string dontShowAgainName
    /*!
        The items shown below the text, in the dialog's column (the default
        property).
    */
    default property alias mainContent: column.children
    /*!
        The name of the icon shown beside the text; by default the icon of
        \l dialogType ("data-success", "data-information", "data-warning" or
        "data-error"). An empty name shows none.
    */
    property string iconName: {
        switch (root.dialogType) {
        case MessageDialog.Success:
            return "data-success";
        case MessageDialog.Warning:
            return "data-warning";
        case MessageDialog.Error:
            return "data-error";
        case MessageDialog.Information:
            return "data-information";
        default:
            return "data-warning";
        }
    }
    /*! \internal */
    property bool _automaticallyClosed: false

    /*! \internal */
    readonly property bool __oneAction: root.standardButtons === T.Dialog.Ok
    /*!
        \internal
        Popups live in the window's overlay, where no item's LayoutMirroring
        reaches them: they follow the application's direction instead.
    */
    readonly property bool __mirrored: root.mirrored || Application.layoutDirection === Qt.RightToLeft

    /*!
        Opens a dialog that remembers its answer under \l dontShowAgainName:
        when the user asked not to be asked again, the remembered answer is
        given at once (as if its button were pressed) and the dialog stays
        closed; otherwise the dialog opens with "Do not show again"
        unchecked. Does nothing without a \l dontShowAgainName; call
        \c open() for such a dialog.
    */
    function openDialog(): void {
        if (root.dontShowAgainName === "")
            return;
        if (root.__oneAction) {
            if (!MessageDialogHelper.shouldBeShownContinue(root.dontShowAgainName)) {
                root._automaticallyClosed = true;
                root.applied();
                root.accepted();
            } else {
                dontShowAgainBox.checked = false;
                root._automaticallyClosed = false;
                root.open();
            }
            return;
        }
        const answer = root.__storedAnswer(root.dontShowAgainName);
        if (answer.show === false) {
            root._automaticallyClosed = true;
            if (answer.result === true) {
                root.accepted();
                root.applied();
            } else {
                root.discarded();
            }
        } else {
            dontShowAgainBox.checked = false;
            root._automaticallyClosed = false;
            root.open();
        }
    }

    /*!
        \internal
        The helper's JSON object, as a plain script object: {"show",
        "result"}.
    */
    function __storedAnswer(name: string): var {
        return MessageDialogHelper.shouldBeShownTwoActions(name);
    }

    /*! \internal */
    function __remember(positive: bool): void {
        if (root.dontShowAgainName === "" || !dontShowAgainBox.checked || root._automaticallyClosed)
            return;
        if (root.__oneAction)
            MessageDialogHelper.saveDontShowAgainContinue(root.dontShowAgainName);
        else
            MessageDialogHelper.saveDontShowAgainTwoActions(root.dontShowAgainName, positive);
    }

    onApplied: root.__remember(true)
    onAccepted: root.__remember(true)
    onDiscarded: root.__remember(false)
    // Shown again, by open() or openDialog(), the dialog no longer stands for a stored answer.
    onAboutToShow: root._automaticallyClosed = false

    title: {
        switch (root.dialogType) {
        case MessageDialog.Success:
            return i18ndc("plicora-addons6", "@title:dialog", "Success");
        case MessageDialog.Error:
            return i18ndc("plicora-addons6", "@title:dialog", "Error");
        case MessageDialog.Information:
            return i18ndc("plicora-addons6", "@title:dialog", "Information");
        default:
            return i18ndc("plicora-addons6", "@title:dialog", "Warning");
        }
    }

    parent: T.Overlay.overlay
    x: root.parent ? Math.round((root.parent.width - root.width) / 2) : 0
    y: root.parent ? Math.round((root.parent.height - root.height) / 2) : 0
    z: Plicora.OverlayZStacking.z

    implicitWidth: Math.min(root.parent ? root.parent.width - 2 * Plicora.Units.gridUnit : Infinity,
                            20 * Plicora.Units.gridUnit)
    implicitHeight: Math.min(Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                                      root.contentHeight + root.topPadding + root.bottomPadding
                                      + (root.implicitHeaderHeight > 0 ? root.implicitHeaderHeight + root.spacing : 0)
                                      + (root.implicitFooterHeight > 0 ? root.implicitFooterHeight + root.spacing : 0)),
                             root.parent ? root.parent.height - 2 * Plicora.Units.gridUnit : Infinity,
                             30 * Plicora.Units.gridUnit)

    padding: 2 * Plicora.Units.largeSpacing
    bottomPadding: Plicora.Units.largeSpacing
    modal: true
    focus: true

    background: DialogRoundedBackground {}

    T.Overlay.modal: Rectangle {
        color: Plicora.ColorUtils.rgba(0, 0, 0, 0.3)

        Behavior on opacity {
            NumberAnimation {
                duration: Plicora.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Plicora.Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Plicora.Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: GridLayout {
        id: grid

        // Beside the text while there is room, above it on narrow dialogs.
        readonly property bool __twoColumns: root.iconName !== "" && root.width > 18 * Plicora.Units.gridUnit

        LayoutMirroring.enabled: root.__mirrored
        LayoutMirroring.childrenInherit: true
        objectName: "messageDialogContent"
        columns: grid.__twoColumns ? 2 : 1
        rowSpacing: Plicora.Units.largeSpacing
        columnSpacing: Plicora.Units.largeSpacing

        // Attached properties cannot reach the popup's own item, which
        // assistive technology announces as the dialog: it is named through
        // the content's parent.
        Binding {
            target: grid.parent
            property: "Accessible.name"
            value: root.title
            when: grid.parent !== null
        }

        Plicora.Icon {
            objectName: "messageDialogIcon"
            source: root.iconName
            visible: root.iconName !== ""
            Layout.preferredWidth: Plicora.Units.iconSizes.huge
            Layout.preferredHeight: Plicora.Units.iconSizes.huge
            Layout.alignment: grid.__twoColumns ? Qt.AlignTop : Qt.AlignHCenter
        }

        ColumnLayout {
            id: column

            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

            Plicora.Heading {
                objectName: "messageDialogHeading"
                text: root.title
                visible: root.title !== ""
                elide: Text.ElideRight
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }

    footer: GridLayout {
        id: footerRow

        // One row while the check box and the buttons fit side by side;
        // otherwise the check box goes above the buttons rather than the
        // buttons reaching out of the dialog.
        readonly property bool __fits: root.dontShowAgainName === ""
                                      || dontShowAgainBox.implicitWidth + footerRow.columnSpacing + buttonBox.implicitWidth <= footerRow.width

        LayoutMirroring.enabled: root.__mirrored
        LayoutMirroring.childrenInherit: true
        columns: footerRow.__fits ? 2 : 1
        columnSpacing: Plicora.Units.largeSpacing
        rowSpacing: 0

        FormCard.FormCheckDelegate {
            id: dontShowAgainBox

            objectName: "dontShowAgainCheckBox"
            visible: root.dontShowAgainName !== ""
            text: i18ndc("plicora-addons6", "@label:checkbox", "Do not show again")
            // Named whenever a screen reader starts, not only when the text is set.
            Accessible.name: dontShowAgainBox.text
            background: null
            Layout.fillWidth: true

            // Without a background the row would not show that it has the
            // keyboard: a frame does.
            Rectangle {
                objectName: "dontShowAgainFocusFrame"
                parent: dontShowAgainBox
                anchors.fill: parent
                visible: dontShowAgainBox.visualFocus
                color: "transparent"
                radius: Plicora.Units.smallSpacing
                border.width: 2
                border.color: Plicora.Theme.focusColor
            }
        }

        T.DialogButtonBox {
            id: buttonBox

            objectName: "messageDialogButtonBox"
            implicitWidth: Math.max(buttonBox.implicitBackgroundWidth + buttonBox.leftInset + buttonBox.rightInset,
                                    buttonBox.implicitContentWidth + buttonBox.leftPadding + buttonBox.rightPadding)
            implicitHeight: Math.max(buttonBox.implicitBackgroundHeight + buttonBox.topInset + buttonBox.bottomInset,
                                     buttonBox.implicitContentHeight + buttonBox.topPadding + buttonBox.bottomPadding)
            contentWidth: buttonRow.contentWidth
            standardButtons: root.standardButtons
            position: T.DialogButtonBox.Footer
            // At the end of the row. The box mirrors its alignment but only
            // places its buttons again when the alignment changes, so the
            // value changes, to the same effect, with the direction.
            alignment: root.__mirrored ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignRight
            padding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

            // The buttons of the application's style.
            delegate: Controls.Button {}

            // A row of the box's buttons: the repeater keeps them among
            // their siblings in the order the box shows them, so that Tab
            // follows the buttons on screen.
            contentItem: Row {
                id: buttonRow

                readonly property real contentWidth: buttonRow.implicitWidth

                spacing: buttonBox.spacing

                Repeater {
                    model: buttonBox.contentModel
                }
            }

            onAccepted: root.accepted()
            onDiscarded: root.discarded()
            onApplied: root.applied()
            onHelpRequested: root.helpRequested()
            onRejected: root.rejected()
        }
    }
}
