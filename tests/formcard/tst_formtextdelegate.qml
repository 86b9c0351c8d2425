// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 800
    height: 600

    readonly property string longText: "A very long line of text that cannot possibly fit into the narrow row that this test gives it, "
        + "so it has to be shortened or wrapped somewhere along the way to the end of the row"

    Component {
        id: textComponent

        FormCard.FormTextDelegate {
            width: 300
        }
    }

    Component {
        id: buttonComponent

        FormCard.FormButtonDelegate {
            x: 50
            y: 50
            width: 300
        }
    }

    Component {
        id: actionComponent

        Plicora.Action {
            text: "Open"
        }
    }

    TestCase {
        name: "FormTextDelegate"
        when: windowShown

        readonly property real verticalPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

        function init() {
            failOnWarning(/.?/);
        }

        function test_lines_data() {
            return [
                { tag: "text and description", text: "Version", description: "6.8.2", textShown: true, descriptionShown: true },
                { tag: "text only", text: "Version", description: "", textShown: true, descriptionShown: false },
                { tag: "description only", text: "", description: "6.8.2", textShown: false, descriptionShown: true },
                { tag: "neither", text: "", description: "", textShown: false, descriptionShown: false },
            ];
        }

        function test_lines(data) {
            const row = createTemporaryObject(textComponent, root, { text: data.text, description: data.description });
            compare(row.textItem.visible, data.textShown);
            compare(row.descriptionItem.visible, data.descriptionShown);
            let content = 0;
            if (data.textShown && data.descriptionShown) {
                content = row.textItem.implicitHeight + Plicora.Units.smallSpacing + row.descriptionItem.implicitHeight;
            } else if (data.textShown) {
                content = row.textItem.implicitHeight;
            } else if (data.descriptionShown) {
                content = row.descriptionItem.implicitHeight;
            }
            compare(row.implicitHeight, content + 2 * verticalPadding);
            compare(row.leftPadding, Plicora.Units.gridUnit);
        }

        function test_passive() {
            const row = createTemporaryObject(textComponent, root, { text: "Version" });
            compare(row.background, null);
            compare(row.focusPolicy, Qt.NoFocus);
            verify(row.textItem.Accessible.ignored);
            verify(!row.descriptionItem.Accessible.ignored);
        }

        function test_longText() {
            const row = createTemporaryObject(textComponent, root, { text: root.longText, description: root.longText });
            verify(row.textItem.truncated);
            compare(row.textItem.lineCount, 1);
            verify(row.descriptionItem.lineCount > 1);
            verify(!row.descriptionItem.truncated);
        }

        function test_icon() {
            const row = createTemporaryObject(textComponent, root, { text: "Version" });
            const plain = row.contentItem.implicitWidth;
            row.icon.name = "help-about";
            const withIcon = Plicora.Units.iconSizes.small + Plicora.Units.largeSpacing + Plicora.Units.smallSpacing;
            tryCompare(row.contentItem, "implicitWidth", plain + withIcon);
            row.icon.name = "";
            tryCompare(row.contentItem, "implicitWidth", plain);
        }

        function test_links_data() {
            return [
                { tag: "in the text", text: "<a href=\"https://example.org/a\">Home page</a>", description: "", link: "https://example.org/a" },
                { tag: "in the description", text: "Licence", description: "<a href=\"https://example.org/b\">Read it</a>", link: "https://example.org/b" },
            ];
        }

        function test_links(data) {
            const row = createTemporaryObject(textComponent, root, { text: data.text, description: data.description });
            const spy = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "linkActivated" });
            const clicked = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "clicked" });
            const label = data.description !== "" ? row.descriptionItem : row.textItem;
            mouseClick(label, 5, label.height / 2);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], data.link);
            // The link takes the click; the row does not see it.
            compare(clicked.count, 0);
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    TestCase {
        name: "FormButtonDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            mouseMove(root, root.width - 1, root.height - 1);
        }

        function label(row) {
            return row.descriptionItem.parent.children[0];
        }

        function arrow(row) {
            const children = row.contentItem.children;
            return children[children.length - 1];
        }

        function test_text() {
            const row = createTemporaryObject(buttonComponent, root, { text: root.longText + root.longText, description: "Short" });
            const title = label(row);
            compare(title.lineCount, 2);
            verify(title.truncated);
            verify(title.Accessible.ignored);
            verify(row.descriptionItem.visible);
            verify(!row.descriptionItem.Accessible.ignored);
            row.description = "";
            verify(!row.descriptionItem.visible);
            verify(row.descriptionItem.Accessible.ignored);
        }

        function test_feedbackAndFocus() {
            const row = createTemporaryObject(buttonComponent, root, { text: "Accounts" });
            compare(row.focusPolicy, Qt.StrongFocus);
            verify(row.background);
            mouseMove(row, 10, 10);
            tryVerify(() => row.background.color.a > 0.05);
        }

        function test_disabled() {
            const row = createTemporaryObject(buttonComponent, root, { text: "Accounts", enabled: false });
            const spy = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "clicked" });
            verify(Qt.colorEqual(label(row).color, row.Plicora.Theme.disabledTextColor));
            mouseMove(row, 10, 10);
            mouseClick(row, 10, 10);
            compare(spy.count, 0);
            wait(20);
            compare(row.background.color.a, 0);
            row.enabled = true;
            verify(Qt.colorEqual(label(row).color, row.Plicora.Theme.textColor));
        }

        function test_clickAndKeyboard() {
            const row = createTemporaryObject(buttonComponent, root, { text: "Accounts" });
            const spy = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "clicked" });
            mouseClick(row);
            compare(spy.count, 1);
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            compare(spy.count, 2);
        }

        function test_icon() {
            const row = createTemporaryObject(buttonComponent, root, { text: "Accounts" });
            compare(row.icon.width, Plicora.Units.iconSizes.small);
            compare(row.icon.height, Plicora.Units.iconSizes.small);
            const plain = row.contentItem.implicitWidth;
            row.icon.name = "user-identity";
            tryCompare(row.contentItem, "implicitWidth", plain + Plicora.Units.iconSizes.small + Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
            row.icon.width = 40;
            tryCompare(row.contentItem, "implicitWidth", plain + 40 + Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
            row.icon.name = "";
            tryCompare(row.contentItem, "implicitWidth", plain);
        }

        function test_arrowFollowsBackground() {
            const row = createTemporaryObject(buttonComponent, root, { text: "Accounts" });
            const a = arrow(row);
            verify(a.visible);
            compare(a.direction, Qt.RightArrow);
            compare(a.Layout.leftMargin, Plicora.Units.smallSpacing);
            // Flush with the end of the row.
            compare(a.mapToItem(row, 0, 0).x + a.width, row.width - row.rightPadding);
            row.background.visible = false;
            verify(!a.visible);
            row.background.visible = true;
            verify(a.visible);
        }

        function test_accessiblePress_data() {
            return [
                { tag: "without action", withAction: false },
                { tag: "with action", withAction: true },
            ];
        }

        function test_accessiblePress(data) {
            const action = createTemporaryObject(actionComponent, root);
            const row = createTemporaryObject(buttonComponent, root, data.withAction ? { action: action } : {});
            const clicked = createTemporaryObject(signalSpyComponent, root, { target: row, signalName: "clicked" });
            const triggered = createTemporaryObject(signalSpyComponent, root, { target: action, signalName: "triggered" });
            row.Accessible.pressAction();
            if (data.withAction) {
                compare(triggered.count, 1);
            } else {
                compare(clicked.count, 1);
            }
        }
    }
}
