// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components

// SearchPopupField: acceptance with and without autoAccept, the popup's
// geometry near the window's edges, focus moving the field into the popup
// and back, a replaced field, reopening while closing, hiding the control,
// and Tab or Down into the results.
TestCase {
    id: testCase

    name: "SearchPopupField"
    when: windowShown
    width: 600
    height: 600
    visible: true

    Item {
        id: root

        width: 600
        height: 600
    }

    Component {
        id: fieldComponent

        SearchPopupField {
            property alias results: results

            width: 300

            ListView {
                id: results

                activeFocusOnTab: true
                model: 20
                delegate: Text {
                    required property int index
                    text: "Result " + index
                }
            }
        }
    }

    Component {
        id: searchFieldComponent

        Plicora.SearchField {}
    }

    SignalSpy {
        id: acceptedSpy

        signalName: "accepted"
    }

    function init(): void {
        failOnWarning(/.?/);
        acceptedSpy.clear();
    }

    function createField(y: real): SearchPopupField {
        // Clear of the window's left edge, so that the popup's frame may lie
        // just outside the control.
        const control = createTemporaryObject(fieldComponent, root, { x: 20, y: y });
        verify(control);
        acceptedSpy.target = control;
        return control;
    }

    function focusField(control: SearchPopupField): void {
        control.searchField.forceActiveFocus();
        tryCompare(control.popup, "opened", true);
    }

    function test_autoAccept(): void {
        const control = createField(10);
        focusField(control);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        compare(acceptedSpy.count, 0);
        keyClick(Qt.Key_C);
        compare(acceptedSpy.count, 1);
        compare(control.text, "abc");
        keyClick(Qt.Key_D);
        compare(acceptedSpy.count, 2);
    }

    function test_acceptOnReturn_data() {
        return [
            { tag: "empty text closes", text: "", accepted: 0, open: false },
            { tag: "one character accepts", text: "x", accepted: 1, open: true },
        ];
    }

    function test_acceptOnReturn(data) {
        const control = createField(10);
        control.autoAccept = false;
        focusField(control);
        for (const c of data.text)
            keyClick(c);
        compare(acceptedSpy.count, 0);
        keyClick(Qt.Key_Return);
        compare(acceptedSpy.count, data.accepted);
        if (data.open)
            verify(control.popup.visible);
        else
            tryCompare(control.popup, "visible", false);
    }

    function test_fieldMovesIntoPopup(): void {
        const control = createField(10);
        const field = control.searchField;
        verify(field.parent === control.contentItem);
        focusField(control);
        verify(field.parent !== control.contentItem);
        verify(field.activeFocus);
        compare(field.background.opacity, 0);
        compare(control.popup.background.opacity, 1);
        control.popup.close();
        tryCompare(control.popup, "visible", false);
        verify(field.parent === control.contentItem);
        compare(field.background.opacity, 1);
        compare(control.popup.background.opacity, 0);
    }

    function test_geometry_data() {
        return [
            { tag: "room below", y: 10 },
            { tag: "near the bottom", y: 450 },
            { tag: "at the bottom", y: 560 },
        ];
    }

    function test_geometry(data) {
        const control = createField(data.y);
        focusField(control);
        const popup = control.popup;
        const border = popup.background.border.width;
        compare(border, 1);
        compare(popup.x, -border);
        compare(popup.width, control.width + 2 * border);
        const overlayHeight = testCase.Window.window.contentItem.height;
        const wantedHeight = Math.min(control.searchField.implicitHeight + Plicora.Units.gridUnit * 20, overlayHeight);
        tryCompare(popup, "height", wantedHeight);
        // Moved up just as far as the window lacks room, never above its top.
        const expectedOffset = Math.max(-data.y, Math.min(0, overlayHeight - data.y - wantedHeight));
        tryCompare(popup, "y", expectedOffset);
        const top = control.mapToItem(null, 0, popup.y).y;
        verify(top >= 0);
        verify(top + popup.height <= overlayHeight + 0.5);
    }

    function test_replacedFieldWithFocusOpens(): void {
        const control = createField(10);
        const replacement = createTemporaryObject(searchFieldComponent, root);
        replacement.forceActiveFocus();
        verify(replacement.activeFocus);
        verify(!control.popup.visible);
        control.searchField = replacement;
        tryCompare(control.popup, "opened", true);
        verify(replacement.parent !== root);
        verify(replacement.activeFocus);
    }

    function test_reopenWhileClosing(): void {
        const control = createField(10);
        focusField(control);
        control.popup.close();
        // Still in its closing transition, where animations run.
        if (Plicora.Units.longDuration > 0)
            verify(control.popup.visible);
        control.searchField.forceActiveFocus();
        tryCompare(control.popup, "opened", true);
        verify(control.popup.visible);
    }

    function test_hidingClosesPopup(): void {
        const control = createField(10);
        focusField(control);
        control.visible = false;
        tryCompare(control.popup, "visible", false);
        verify(control.searchField.parent === control.contentItem);
    }

    function test_keysIntoResults_data() {
        return [
            { tag: "tab", key: Qt.Key_Tab },
            { tag: "down", key: Qt.Key_Down },
        ];
    }

    function test_keysIntoResults(data) {
        const control = createField(10);
        focusField(control);
        keyClick(data.key);
        verify(control.results.activeFocus);
    }

    function test_tabIntoControlFocusesField(): void {
        const control = createField(10);
        control.forceActiveFocus(Qt.TabFocusReason);
        tryCompare(control.popup, "opened", true);
        verify(control.searchField.activeFocus);
    }
}
