// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates

// What the rows show after they are made: the content follows changes of
// its button, and a row drawn in a theme of its own keeps that theme.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: buttonComponent

        T.ItemDelegate {
            id: button

            width: 300
            height: 48
            spacing: 7
            text: "Label"
            icon.width: 16
            icon.height: 16
            contentItem: DefaultContentItem {
                itemDelegate: button
            }
        }
    }

    Component {
        id: themedComponent

        RoundedItemDelegate {
            text: "Themed"
            Plicora.Theme.backgroundColor: "#204060"
            Plicora.Theme.textColor: "#f0e0d0"
        }
    }

    TestCase {
        name: "ContentChanges"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_iconFollowsTheButton() {
            const button = createTemporaryObject(buttonComponent, root);
            const content = button.contentItem as DefaultContentItem;
            const icon = content.iconItem;
            verify(!icon.visible, "no icon named yet");

            button.icon.name = "document-open";
            verify(icon.visible);
            compare(String(icon.source), "document-open");
            waitForItemPolished(content);
            compare(icon.width, 16);
            compare(content.labelItem.x, 16 + content.spacing);

            button.icon.width = 24;
            button.icon.height = 24;
            waitForItemPolished(content);
            compare(icon.width, 24, "a larger icon of the button");
            compare(icon.height, 24);
            compare(content.labelItem.x, 24 + content.spacing, "the label makes room");

            // Sides as the library's rows never set them: width from the height, height from the width.
            button.icon.width = 30;
            button.icon.height = 20;
            waitForItemPolished(content);
            compare(icon.width, 20);
            compare(icon.height, 30);

            button.icon.name = "";
            button.icon.source = "qrc:/icons/custom.svg";
            verify(icon.visible, "a source alone shows the icon");
            compare(String(icon.source), "qrc:/icons/custom.svg");

            button.icon.source = "";
            verify(!icon.visible, "neither name nor source");
            waitForItemPolished(content);
            compare(content.labelItem.x, 0);
            compare(content.labelItem.width, content.width, "the label takes the whole width again");
        }

        function test_ownTheme() {
            const row = createTemporaryObject(themedComponent, root) as RoundedItemDelegate;
            verify(row);
            const label = (row.contentItem as DefaultContentItem).labelItem;
            verify(Qt.colorEqual(label.color, "#f0e0d0"), `label ${label.color}`);
            tryVerify(() => Qt.colorEqual(row.background.color, "#204060"), 1000, "the row's own background colour");

            row.Plicora.Theme.backgroundColor = "#406080";
            tryVerify(() => Qt.colorEqual(row.background.color, "#406080"), 1000, "follows a change of the row's theme");
            row.enabled = false;
            verify(Qt.colorEqual(label.color, row.Plicora.Theme.disabledTextColor));
        }
    }
}
