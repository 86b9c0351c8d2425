// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicora.config
import org.vexal.plicoraaddons.components

// MessageDialog: looks by type, the answers remembered through "Do not show
// again" in a configuration of the test's own and in the application's
// default one, the order of the signals of answered requests, placement,
// size, the one- and two-column content, the dimmed background and the
// keyboard.
TestCase {
    id: testCase

    name: "MessageDialog"
    when: windowShown
    width: 800
    height: 600
    visible: true

    // Every answer the test writes is under a name of this run alone: both
    // backends run at once and share the default configuration.
    readonly property string runTag: Date.now() + "-" + Math.floor(Math.random() * 1e9)
    property list<string> writtenNames
    property int serial: 0

    Rectangle {
        id: root

        anchors.fill: parent
        color: "white"
    }

    Component {
        id: configComponent

        Config {}
    }

    Component {
        id: dialogComponent

        MessageDialog {
            id: dialog

            property list<string> events

            onAccepted: dialog.events.push("accepted")
            onApplied: dialog.events.push("applied")
            onDiscarded: dialog.events.push("discarded")
            onRejected: dialog.events.push("rejected")
            onHelpRequested: dialog.events.push("helpRequested")

            Text {
                objectName: "body"
                text: "The file was saved."
            }
        }
    }

    Component {
        id: tallDialogComponent

        MessageDialog {
            Rectangle {
                implicitWidth: 10
                implicitHeight: 2000
            }
        }
    }

    function uniqueName(base: string): string {
        const name = base + "-" + testCase.runTag + "-" + (++testCase.serial);
        testCase.writtenNames.push(name);
        return name;
    }

    // A configuration file of the test's own, beside the default one.
    function givenConfig(): Config {
        return createTemporaryObject(configComponent, testCase, { name: "tst_messagedialogrc" }) as Config;
    }

    // Where the helper looks: `config` when one is given, else the default
    // configuration (a fresh object, so that it reads what is on disk).
    function useSource(source: string): Config {
        const config = source === "given" ? givenConfig() : null;
        MessageDialogHelper.config = config;
        return config;
    }

    function storedText(config: Config, name: string): string {
        const reader = config ?? createTemporaryObject(configComponent, testCase) as Config;
        return reader.hasKey("Notification Messages", name) ? reader.readEntry("Notification Messages", name) : "<none>";
    }

    function makeDialog(properties: var): MessageDialog {
        const dialog = createTemporaryObject(dialogComponent, root, properties) as MessageDialog;
        verify(dialog);
        return dialog;
    }

    function checkBox(dialog: MessageDialog): T.CheckDelegate {
        return findChild(dialog.footer, "dontShowAgainCheckBox") as T.CheckDelegate;
    }

    function button(dialog: MessageDialog, which: int): T.AbstractButton {
        const box = findChild(dialog.footer, "messageDialogButtonBox") as T.DialogButtonBox;
        return box.standardButton(which);
    }

    // Shows the dialog the way applications do, answers it with `which`
    // after checking the box or not, and closes it as the handlers would.
    function answer(dialog: MessageDialog, which: int, check: bool): void {
        dialog.openDialog();
        tryCompare(dialog, "opened", true);
        const box = checkBox(dialog);
        verify(box.visible);
        compare(box.checked, false);
        if (check) {
            mouseClick(box);
            compare(box.checked, true);
        }
        const target = button(dialog, which);
        verify(target);
        mouseClick(target);
        // The dialog leaves closing to the application.
        verify(dialog.opened);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    function init() {
        failOnWarning(/.?/);
        MessageDialogHelper.config = null;
    }

    function cleanup() {
        MessageDialogHelper.config = null;
        for (const config of [createTemporaryObject(configComponent, testCase) as Config, givenConfig()]) {
            for (const name of testCase.writtenNames)
                config.deleteEntry("Notification Messages", name, Config.Persistent | Config.Global);
            config.sync();
        }
        testCase.writtenNames = [];
    }

    function test_defaults() {
        const dialog = makeDialog({});
        compare(dialog.dialogType, MessageDialog.Success);
        compare(dialog.iconName, "data-success");
        compare(dialog.title, "Success");
        compare(dialog.dontShowAgainName, "");
        compare(dialog._automaticallyClosed, false);
        verify(dialog.modal);
        verify(dialog.focus);
        verify(dialog.background instanceof DialogRoundedBackground);
        compare(dialog.header, null);
        compare(dialog.padding, 2 * Plicora.Units.largeSpacing);
        compare(dialog.bottomPadding, Plicora.Units.largeSpacing);
        compare(dialog.parent, T.Overlay.overlay);

        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(checkBox(dialog).visible, false);
        compare(checkBox(dialog).text, "Do not show again");
        compare(checkBox(dialog).background, null);
    }

    function test_type_data() {
        return [
            { tag: "success", type: MessageDialog.Success, icon: "data-success", title: "Success" },
            { tag: "warning", type: MessageDialog.Warning, icon: "data-warning", title: "Warning" },
            { tag: "error", type: MessageDialog.Error, icon: "data-error", title: "Error" },
            { tag: "information", type: MessageDialog.Information, icon: "data-information", title: "Information" },
            { tag: "out of range above", type: 4, icon: "data-warning", title: "Warning" },
            { tag: "out of range below", type: -1, icon: "data-warning", title: "Warning" },
        ];
    }

    function test_type(data) {
        const dialog = makeDialog({ dialogType: data.type });
        compare(dialog.iconName, data.icon);
        compare(dialog.title, data.title);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const icon = findChild(dialog.contentItem, "messageDialogIcon") as Plicora.Icon;
        compare(icon.source, data.icon);
        verify(icon.visible);
        const heading = findChild(dialog.contentItem, "messageDialogHeading") as Plicora.Heading;
        compare(heading.text, data.title);
        verify(heading.visible);
    }

    function test_typeFollowsChangesUnlessOverridden() {
        const dialog = makeDialog({});
        dialog.dialogType = MessageDialog.Error;
        compare(dialog.title, "Error");
        compare(dialog.iconName, "data-error");

        const custom = makeDialog({ title: "Disk full", iconName: "drive-harddisk" });
        custom.dialogType = MessageDialog.Information;
        compare(custom.title, "Disk full");
        compare(custom.iconName, "drive-harddisk");

        // An empty title hides the heading.
        custom.title = "";
        custom.open();
        tryCompare(custom, "opened", true);
        compare((findChild(custom.contentItem, "messageDialogHeading") as Item).visible, false);
    }

    function test_oneAction_data() {
        return [
            { tag: "given configuration", source: "given" },
            { tag: "default configuration", source: "default" },
        ];
    }

    // OK alone, checked at OK: false is stored, and the next request is
    // answered with applied, then accepted, without showing anything.
    function test_oneAction(data) {
        const config = useSource(data.source);
        const name = uniqueName("notice");
        const dialog = makeDialog({ standardButtons: T.Dialog.Ok, dontShowAgainName: name });

        answer(dialog, T.Dialog.Ok, true);
        compare(dialog.events, ["accepted"]);
        compare(storedText(config, name), "false");

        dialog.events = [];
        const aboutToShow = createTemporaryObject(signalSpyComponent, testCase, { target: dialog, signalName: "aboutToShow" }) as SignalSpy;
        dialog.openDialog();
        compare(dialog.events, ["applied", "accepted"]);
        compare(dialog._automaticallyClosed, true);
        compare(aboutToShow.count, 0);
        compare(dialog.visible, false);

        // open() shows it whatever is stored.
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog._automaticallyClosed, false);
    }

    function test_twoActions_data() {
        const rows = [
            { tag: "OK of OK and Cancel", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Ok, event: "accepted", stored: "true", replay: ["accepted", "applied"] },
            { tag: "Yes of Yes and No", buttons: T.Dialog.Yes | T.Dialog.No, press: T.Dialog.Yes, event: "accepted", stored: "true", replay: ["accepted", "applied"] },
            { tag: "Apply of Apply and Cancel", buttons: T.Dialog.Apply | T.Dialog.Cancel, press: T.Dialog.Apply, event: "applied", stored: "true", replay: ["accepted", "applied"] },
            { tag: "Save of Save, Discard and Cancel", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, press: T.Dialog.Save, event: "accepted", stored: "true", replay: ["accepted", "applied"] },
            { tag: "Discard of Save, Discard and Cancel", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, press: T.Dialog.Discard, event: "discarded", stored: "false", replay: ["discarded"] },
        ];
        const result = [];
        for (const source of ["given", "default"]) {
            for (const row of rows)
                result.push(Object.assign({}, row, { tag: row.tag + ", " + source, source: source }));
        }
        return result;
    }

    function test_twoActions(data) {
        const config = useSource(data.source);
        const name = uniqueName("question");
        const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: name });

        answer(dialog, data.press, true);
        compare(dialog.events, [data.event]);
        compare(storedText(config, name), data.stored);

        dialog.events = [];
        dialog.openDialog();
        compare(dialog.events, data.replay);
        compare(dialog._automaticallyClosed, true);
        compare(dialog.visible, false);
    }

    function test_nothingStored_data() {
        return [
            { tag: "Cancel, checked", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Cancel, check: true, event: "rejected" },
            { tag: "Cancel, unchecked", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Cancel, check: false, event: "rejected" },
            { tag: "No, checked", buttons: T.Dialog.Yes | T.Dialog.No, press: T.Dialog.No, check: true, event: "rejected" },
            { tag: "Help, checked", buttons: T.Dialog.Ok | T.Dialog.Help, press: T.Dialog.Help, check: true, event: "helpRequested" },
            { tag: "OK alone, unchecked", buttons: T.Dialog.Ok, press: T.Dialog.Ok, check: false, event: "accepted" },
            { tag: "OK of two, unchecked", buttons: T.Dialog.Ok | T.Dialog.Cancel, press: T.Dialog.Ok, check: false, event: "accepted" },
            { tag: "Discard, unchecked", buttons: T.Dialog.Discard | T.Dialog.Cancel, press: T.Dialog.Discard, check: false, event: "discarded" },
        ];
    }

    function test_nothingStored(data) {
        const config = useSource("given");
        const name = uniqueName("question");
        const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: name });

        answer(dialog, data.press, data.check);
        compare(dialog.events, [data.event]);
        compare(storedText(config, name), "<none>");

        // Asked again, the dialog shows, with the box unchecked.
        dialog.events = [];
        if (data.check)
            checkBox(dialog).checked = true;
        dialog.openDialog();
        tryCompare(dialog, "opened", true);
        compare(dialog.events, []);
        compare(checkBox(dialog).checked, false);
        compare(dialog._automaticallyClosed, false);
    }

    function test_storedText_data() {
        const twoButtons = T.Dialog.Ok | T.Dialog.Cancel;
        return [
            { tag: "two actions, Yes", buttons: twoButtons, text: "Yes", events: ["accepted", "applied"] },
            { tag: "two actions, TRUE", buttons: twoButtons, text: "TRUE", events: ["accepted", "applied"] },
            { tag: "two actions, No", buttons: twoButtons, text: "No", events: ["discarded"] },
            { tag: "two actions, False", buttons: twoButtons, text: "False", events: ["discarded"] },
            { tag: "two actions, 1", buttons: twoButtons, text: "1", events: null },
            { tag: "two actions, 0", buttons: twoButtons, text: "0", events: null },
            { tag: "two actions, garbage", buttons: twoButtons, text: "perhaps", events: null },
            { tag: "two actions, empty", buttons: twoButtons, text: "", events: null },
            { tag: "one action, true", buttons: T.Dialog.Ok, text: "true", events: null },
            { tag: "one action, 1", buttons: T.Dialog.Ok, text: "1", events: null },
            { tag: "one action, garbage", buttons: T.Dialog.Ok, text: "perhaps", events: null },
            { tag: "one action, false", buttons: T.Dialog.Ok, text: "false", events: ["applied", "accepted"] },
            { tag: "one action, NO", buttons: T.Dialog.Ok, text: "NO", events: ["applied", "accepted"] },
            { tag: "one action, 0", buttons: T.Dialog.Ok, text: "0", events: ["applied", "accepted"] },
        ];
    }

    // Entries written by hand or by other programs, in any case.
    function test_storedText(data) {
        const config = useSource("given");
        const name = uniqueName("edited");
        config.writeEntry("Notification Messages", name, data.text);
        verify(config.sync());
        const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: name });

        dialog.openDialog();
        if (data.events === null) {
            tryCompare(dialog, "opened", true);
            compare(dialog.events, []);
            compare(dialog._automaticallyClosed, false);
        } else {
            compare(dialog.events, data.events);
            compare(dialog._automaticallyClosed, true);
            compare(dialog.visible, false);
        }
    }

    // A name beginning with ":" is shared by all applications: it lands in
    // the shared file, not in the application's own.
    function test_sharedName() {
        const name = ":" + uniqueName("shared");
        testCase.writtenNames.push(name);
        const dialog = makeDialog({ standardButtons: T.Dialog.Yes | T.Dialog.No, dontShowAgainName: name });
        answer(dialog, T.Dialog.Yes, true);

        const shared = createTemporaryObject(configComponent, testCase, { name: "plicoraglobals" }) as Config;
        compare(shared.readEntry("Notification Messages", name), "true");
        const own = createTemporaryObject(configComponent, testCase, { includeGlobals: false }) as Config;
        compare(own.hasKey("Notification Messages", name), false);

        // Another dialog of the same name in this application answers at once.
        const again = makeDialog({ standardButtons: T.Dialog.Yes | T.Dialog.No, dontShowAgainName: name });
        again.openDialog();
        compare(again.events, ["accepted", "applied"]);
    }

    function test_openDialogWithoutName() {
        const dialog = makeDialog({ standardButtons: T.Dialog.Ok });
        dialog.openDialog();
        wait(0);
        compare(dialog.visible, false);
        compare(dialog.events, []);
        compare(dialog._automaticallyClosed, false);
    }

    function test_placement() {
        const dialog = makeDialog({});
        const overlay = T.Overlay.overlay;
        const gridUnit = Plicora.Units.gridUnit;
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.implicitWidth, Math.min(overlay.width - 2 * gridUnit, 20 * gridUnit));
        compare(dialog.width, dialog.implicitWidth);
        compare(dialog.x, Math.round((overlay.width - dialog.width) / 2));
        compare(dialog.y, Math.round((overlay.height - dialog.height) / 2));
        compare(dialog.z, dialog.Plicora.OverlayZStacking.z);
        // Content and footer, nothing more.
        const expected = dialog.contentHeight + dialog.topPadding + dialog.bottomPadding
                + dialog.implicitFooterHeight + dialog.spacing;
        compare(dialog.implicitHeight, Math.max(dialog.implicitBackgroundHeight + dialog.topInset + dialog.bottomInset, expected));
    }

    function test_heightIsBounded() {
        const dialog = createTemporaryObject(tallDialogComponent, root) as MessageDialog;
        const overlay = T.Overlay.overlay;
        const gridUnit = Plicora.Units.gridUnit;
        compare(dialog.implicitHeight, Math.min(overlay.height - 2 * gridUnit, 30 * gridUnit));
    }

    function test_smallWindow() {
        const window = testCase.Window.window;
        const oldWidth = window.width;
        const oldHeight = window.height;
        const gridUnit = Plicora.Units.gridUnit;
        window.width = 12 * gridUnit;
        window.height = 10 * gridUnit;
        try {
            const dialog = makeDialog({});
            const overlay = T.Overlay.overlay;
            tryCompare(overlay, "width", 12 * gridUnit);
            compare(dialog.implicitWidth, 10 * gridUnit);
            verify(dialog.implicitHeight <= 8 * gridUnit);
            dialog.open();
            tryCompare(dialog, "opened", true);
            compare(dialog.x, gridUnit);
            compare((dialog.contentItem as GridLayout).columns, 1);
        } finally {
            window.width = oldWidth;
            window.height = oldHeight;
        }
    }

    function test_columns_data() {
        const gridUnit = Plicora.Units.gridUnit;
        return [
            { tag: "wide", width: 20 * gridUnit, iconName: "data-success", columns: 2 },
            { tag: "just above 18 grid units", width: 18 * gridUnit + 1, iconName: "data-success", columns: 2 },
            { tag: "18 grid units", width: 18 * gridUnit, iconName: "data-success", columns: 1 },
            { tag: "narrow", width: 12 * gridUnit, iconName: "data-success", columns: 1 },
            { tag: "wide without icon", width: 20 * gridUnit, iconName: "", columns: 1 },
        ];
    }

    function test_columns(data) {
        const dialog = makeDialog({ width: data.width, iconName: data.iconName });
        dialog.open();
        tryCompare(dialog, "opened", true);
        const grid = dialog.contentItem as GridLayout;
        compare(grid.columns, data.columns);
        const icon = findChild(grid, "messageDialogIcon") as Item;
        const heading = findChild(grid, "messageDialogHeading") as Item;
        const column = heading.parent;
        const body = findChild(column, "body") as Item;
        // The application's items follow the heading.
        verify(body.y >= heading.y + heading.height);
        compare(body.parent, column);
        if (data.iconName === "") {
            compare(icon.visible, false);
            compare(column.x, 0);
            return;
        }
        compare(icon.width, Plicora.Units.iconSizes.huge);
        compare(icon.height, Plicora.Units.iconSizes.huge);
        if (data.columns === 2) {
            // Beside the text, at its top.
            compare(icon.y, 0);
            verify(column.x >= icon.x + icon.width);
        } else {
            // Above the text, in the middle.
            compare(icon.x, Math.round((grid.width - icon.width) / 2));
            verify(column.y >= icon.y + icon.height);
            compare(column.width, grid.width);
        }
    }

    function test_footer_data() {
        return [
            { tag: "OK alone, beside the check box", buttons: T.Dialog.Ok, name: "footer", rows: 1 },
            { tag: "three buttons, below the check box", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, name: "footer", rows: 2 },
            { tag: "three buttons, no check box", buttons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel, name: "", rows: 1 },
        ];
    }

    // However many buttons, they stay inside the dialog.
    function test_footer(data) {
        const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: data.name === "" ? "" : uniqueName(data.name) });
        dialog.open();
        tryCompare(dialog, "opened", true);
        const box = checkBox(dialog);
        const buttons = findChild(dialog.footer, "messageDialogButtonBox") as Item;
        compare(box.visible, data.name !== "");
        if (data.name !== "") {
            if (data.rows === 1) {
                // One row: centred on one line, whatever the style's sizes.
                fuzzyCompare(box.y + box.height / 2, buttons.y + buttons.height / 2, 1);
                verify(box.x + box.width <= buttons.x);
            } else {
                verify(buttons.y >= box.y + box.height);
            }
        }
        for (const which of [T.Dialog.Ok, T.Dialog.Save, T.Dialog.Discard, T.Dialog.Cancel]) {
            const target = button(dialog, which);
            if (!target)
                continue;
            const left = target.mapToItem(dialog.footer, 0, 0).x;
            verify(left >= 0, "left edge " + left);
            verify(left + target.width <= dialog.footer.width, "right edge " + (left + target.width) + " of " + dialog.footer.width);
        }
    }

    // The page behind is dimmed with black at 30 %.
    function test_dimming() {
        const dialog = makeDialog({});
        dialog.open();
        tryCompare(dialog, "opened", true);
        waitForRendering(root);
        const image = grabImage(root);
        const pixel = image.pixel(2, 2);
        fuzzyCompare(pixel.r * 255, 255 * 0.7, 2);
        fuzzyCompare(pixel.g * 255, 255 * 0.7, 2);
        fuzzyCompare(pixel.b * 255, 255 * 0.7, 2);
        dialog.close();
        tryCompare(dialog, "visible", false);
        waitForRendering(root);
        compare(grabImage(root).pixel(2, 2), Qt.color("white"));
    }

    function test_keyboard() {
        const name = uniqueName("keyboard");
        useSource("given");
        const dialog = makeDialog({ standardButtons: T.Dialog.Ok, dontShowAgainName: name });
        dialog.openDialog();
        tryCompare(dialog, "opened", true);
        const box = checkBox(dialog);

        // Tab reaches the check box, Space checks it, Tab the button, Space presses it.
        keyClick(Qt.Key_Tab);
        tryVerify(() => box.activeFocus);
        keyClick(Qt.Key_Space);
        compare(box.checked, true);
        keyClick(Qt.Key_Tab);
        const ok = button(dialog, T.Dialog.Ok);
        tryVerify(() => ok.activeFocus);
        keyClick(Qt.Key_Space);
        compare(dialog.events, ["accepted"]);
        dialog.close();
        tryCompare(dialog, "visible", false);
        dialog.events = [];
        dialog.openDialog();
        compare(dialog.events, ["applied", "accepted"]);
    }

    // Escape is the one answer the dialog acts on itself: it rejects and closes, storing nothing.
    function test_escapeRejects() {
        const config = useSource("given");
        const name = uniqueName("escape");
        const dialog = makeDialog({ standardButtons: T.Dialog.Ok, dontShowAgainName: name });
        dialog.openDialog();
        tryCompare(dialog, "opened", true);
        checkBox(dialog).checked = true;
        keyClick(Qt.Key_Escape);
        compare(dialog.events, ["rejected"]);
        tryCompare(dialog, "visible", false);
        compare(storedText(config, name), "<none>");
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }
}
