// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora.about
import org.vexal.plicoraaddons.formcard as FormCard

// The community page: its buttons open the community's addresses and the test
// follows them with the URL opener turned off, so no test opens a browser.
Item {
    id: root

    width: 700
    height: 900

    property var opened: []

    Component {
        id: pageComponent

        FormCard.AboutVexal {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "AboutVexal"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            root.opened = [];
        }

        function test_title() {
            const page = createTemporaryObject(pageComponent, root);
            verify(page);
            compare(page.title, "About Vexal");
        }

        function test_links_data() {
            return [
                { tag: "homepage", button: "homepageButton", text: "Homepage", address: AboutData.makerHomepage },
                { tag: "bugs", button: "reportBugButton", text: "Report a bug", address: AboutData.makerBugEntry },
                { tag: "get involved", button: "getInvolvedButton", text: "Get Involved", address: AboutData.makerGetInvolved },
                { tag: "documentation", button: "documentationButton", text: "Developer Documentation",
                  address: AboutData.makerDeveloperDocumentation },
                { tag: "association", button: "associationButton", text: "Vexal Association", address: AboutData.makerAssociation },
                { tag: "donate", button: "donateButton", text: "Donate", address: AboutData.makerDonation },
            ];
        }

        function test_links(data) {
            const page = createTemporaryObject(pageComponent, root);
            page._opensUrls = false;
            page._urlRequested.connect(address => root.opened.push(address));
            const button = findChild(page, data.button);
            verify(button, data.button);
            compare(button.text, data.text);
            compare(button.visible, true);
            button.click();
            compare(root.opened, [data.address]);
            verify(/^https:\/\/[^/]+\.vexal\.org(\/|$)|^https:\/\/vexal\.org(\/|$)/.test(data.address), data.address);
        }

        function test_textsWrap() {
            const page = createTemporaryObject(pageComponent, root);
            const rows = [];
            const visit = object => {
                if (object instanceof FormCard.FormTextDelegate) {
                    rows.push(object);
                }
                for (let i = 0; i < object.children.length; ++i) {
                    visit(object.children[i]);
                }
            };
            visit(page);
            compare(rows.length, 4);
            for (const row of rows) {
                compare(row.textItem.wrapMode, Text.WordWrap);
                verify(!row.textItem.truncated, row.text);
                verify(row.textItem.lineCount > 1, row.text);
            }
        }
    }
}
