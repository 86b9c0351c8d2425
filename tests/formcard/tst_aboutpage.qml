// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicora.about
import org.vexal.plicoraaddons.components as Components
import org.vexal.plicoraaddons.formcard as FormCard

// The application's about page over plain records. Its URL opener is
// turned off in every case, so no test opens a browser.
Item {
    id: root

    width: 700
    height: 900

    property var opened: []
    // An address as a url value, as a record of the application may hold it.
    property url homepageAddress: "https://notes.example/home"

    Component {
        id: pageComponent

        FormCard.AboutPage {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "AboutPage"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            root.opened = [];
        }

        function record(fields) {
            const result = {
                displayName: "Notes",
                version: "2.1",
                shortDescription: "Take notes",
                componentName: "notes",
                copyrightStatement: "© 2025 The Notes authors",
                bugAddress: AboutData.defaultBugAddress,
                productName: "notes",
                desktopFileName: "org.example.notes",
            };
            for (const key in fields) {
                result[key] = fields[key];
            }
            return result;
        }

        function createPage(fields) {
            const page = createTemporaryObject(pageComponent, root, { aboutData: record(fields || {}) });
            verify(page);
            page._opensUrls = false;
            page._urlRequested.connect(address => root.opened.push(address));
            return page;
        }

        function child(page, name) {
            const item = findChild(page, name);
            verify(item, name);
            return item;
        }

        function children(item, name) {
            const result = [];
            const visit = object => {
                if (object.objectName === name) {
                    result.push(object);
                }
                for (let i = 0; i < object.children.length; ++i) {
                    visit(object.children[i]);
                }
            };
            visit(item);
            return result;
        }

        function test_defaultRecord() {
            const page = createTemporaryObject(pageComponent, root);
            verify(page);
            compare(page.aboutData, AboutData);
            compare(page.title, "About " + AboutData.displayName);
            compare(createPage().title, "About Notes");
        }

        function test_bugTarget_data() {
            const entry = "https://bugs.vexal.org/enter_bug.cgi?format=guided";
            return [
                { tag: "product and component", productName: "notes/editor", version: "2.1",
                  target: entry + "&product=notes&version=2.1&component=editor" },
                { tag: "product alone", productName: "notes", version: "2.1",
                  target: entry + "&product=notes&version=2.1" },
                { tag: "two slashes", productName: "notes/editor/extra", version: "2.1",
                  target: entry + "&product=notes&version=2.1" },
                { tag: "values are encoded", productName: "a&host=evil.org/b c#", version: "1?2",
                  target: entry + "&product=a%26host%3Devil.org&version=1%3F2&component=b%20c%23" },
                { tag: "own web address", bugAddress: "https://example.org/bugs", productName: "notes/editor",
                  target: "https://example.org/bugs" },
                { tag: "own mail address", bugAddress: "bugs@example.org", target: "mailto:bugs@example.org" },
                { tag: "no address", bugAddress: "", target: "" },
                { tag: "address missing", bugAddress: null, target: "" },
            ];
        }

        function test_bugTarget(data) {
            const fields = { productName: data.productName || "", version: data.version || "" };
            if (data.bugAddress !== undefined) {
                fields.bugAddress = data.bugAddress;
            }
            const page = createPage(fields);
            const button = child(page, "bugButton");
            compare(button.visible, data.target !== "");
            // With no other link either, the links card goes too.
            compare(child(page, "linksCard").visible, data.target !== "");
            if (data.target !== "") {
                button.click();
                compare(root.opened, [data.target]);
            }
        }

        function test_onlyWebAndMailAreOpened_data() {
            return [
                { tag: "https", address: "https://example.org/notes", opened: true },
                { tag: "http", address: "HTTP://example.org/notes", opened: true },
                { tag: "mailto", address: "mailto:notes@example.org", opened: true },
                { tag: "file", address: "file:///etc/passwd", opened: false },
                { tag: "javascript", address: "javascript:alert(1)", opened: false },
                { tag: "no scheme", address: "example.org", opened: false },
                { tag: "leading blank", address: " https://example.org", opened: false },
            ];
        }

        function test_onlyWebAndMailAreOpened(data) {
            const page = createPage({ homepage: data.address, bugAddress: data.address });
            for (const name of ["homepageButton", "bugButton"]) {
                if (!data.opened) {
                    ignoreWarning(new RegExp("AboutPage: not opening .*only http, https and mailto"));
                }
                child(page, name).click();
            }
            compare(root.opened, data.opened ? [data.address, data.address] : []);
        }

        function test_licenseHeading_data() {
            const license = { name: "MIT", text: "Permission is hereby granted" };
            return [
                { tag: "none", licenses: [], heading: "" },
                { tag: "missing", licenses: undefined, heading: "" },
                { tag: "one", licenses: [license], heading: "License" },
                { tag: "two", licenses: [license, { name: "GPL", text: "GNU" }], heading: "Licenses" },
            ];
        }

        function test_licenseHeading(data) {
            const page = createPage({ licenses: data.licenses });
            const header = child(page, "licenseHeader");
            const card = child(page, "licenseCard");
            compare(header.visible, data.heading !== "");
            compare(card.visible, data.heading !== "");
            if (data.heading !== "") {
                compare(header.title, data.heading);
                const buttons = children(card, "licenseButton");
                compare(buttons.length, data.licenses.length);
                compare(buttons[0].text, data.licenses[0].name);
            }
        }

        function test_hiddenSections_data() {
            const person = { name: "Mira Okonkwo" };
            return [
                { tag: "another maker's application", fields: { desktopFileName: "org.example.notes" },
                  shown: { homepageButton: false, donateButton: false, getInvolvedButton: false, bugButton: true,
                           homepageSeparator: false, donateSeparator: false, getInvolvedSeparator: false,
                           authorsCard: false, creditsCard: false, translatorsCard: false } },
                { tag: "the maker's application", fields: { desktopFileName: "org.vexal.notes", homepage: "https://notes.example" },
                  shown: { homepageButton: true, donateButton: true, getInvolvedButton: true,
                           homepageSeparator: true, donateSeparator: true, getInvolvedSeparator: true } },
                { tag: "own links", fields: { donateUrl: "https://example.org/give" },
                  shown: { donateButton: true, donateSeparator: true, getInvolvedButton: false } },
                { tag: "people", fields: { authors: [person], credits: [], translators: [person, person] },
                  shown: { authorsHeader: true, authorsCard: true, creditsHeader: false, creditsCard: false,
                           translatorsHeader: true, translatorsCard: true } },
            ];
        }

        function test_hiddenSections(data) {
            const page = createPage(data.fields);
            if (data.fields.donateUrl) {
                page.donateUrl = data.fields.donateUrl;
            }
            for (const name in data.shown) {
                compare(child(page, name).visible, data.shown[name], name);
            }
            compare(child(page, "librariesHeader").visible, Plicora.Settings.information.length > 0);
        }

        function test_makerLinks() {
            const page = createPage({ desktopFileName: "org.vexal.notes", componentName: "notes&x=1" });
            compare(page.getInvolvedUrl, AboutData.makerGetInvolved);
            compare(page.donateUrl, AboutData.makerDonation);
            child(page, "donateButton").click();
            child(page, "getInvolvedButton").click();
            compare(root.opened, [AboutData.makerDonation + "?app=notes%26x%3D1", AboutData.makerGetInvolved]);
        }

        function test_copyright_data() {
            return [
                { tag: "statement only", otherText: "", description: "© 2025 The Notes authors" },
                { tag: "other text first", otherText: "Based on <b>Jotter</b>",
                  description: "Based on <b>Jotter</b>\n© 2025 The Notes authors" },
            ];
        }

        function test_copyright(data) {
            const page = createPage({ otherText: data.otherText });
            const row = child(page, "copyrightDelegate");
            compare(row.text, "Copyright");
            compare(row.description, data.description);
            compare(row.descriptionItem.textFormat, Text.PlainText);
        }

        // Fields that are not texts show as their text, missing ones as
        // nothing.
        function test_fieldValues_data() {
            return [
                { tag: "text", version: "2.1", heading: "Notes 2.1" },
                { tag: "number", version: 2, heading: "Notes 2" },
                { tag: "null", version: null, heading: "Notes " },
                { tag: "undefined", version: undefined, heading: "Notes " },
                { tag: "url", version: root.homepageAddress, heading: "Notes https://notes.example/home" },
            ];
        }

        function test_fieldValues(data) {
            const page = createPage({ version: data.version });
            compare(child(page, "generalRow").heading, data.heading);
        }

        function test_urlValues() {
            const page = createPage({
                homepage: root.homepageAddress,
                authors: [{ name: "Mira Okonkwo", webAddress: root.homepageAddress }],
            });
            const homepage = child(page, "homepageButton");
            verify(homepage.visible);
            homepage.click();
            const author = child(child(page, "authorsCard"), "webButton").parent;
            const webButton = children(author, "webButton")[0];
            compare(webButton.text, "https://notes.example/home");
            webButton.click();
            compare(root.opened, ["https://notes.example/home", "https://notes.example/home"]);
        }

        // The application's own record, the default of aboutData.
        function test_applicationRecord() {
            const saved = AboutData.record;
            try {
                AboutData.record = {
                    displayName: "Atlas",
                    version: "3.0",
                    desktopFileName: "org.vexal.atlas",
                    componentName: "atlas",
                    licenses: [{ name: "GPL", text: "GNU General Public License" }],
                    authors: [{ name: "Ana Lima", emailAddress: "ana@example.org" }],
                    components: [{ name: "Jotter", version: "1.0", licenses: { name: "MIT", text: "Permission" } }],
                };
                const page = createTemporaryObject(pageComponent, root);
                verify(page);
                page._opensUrls = false;
                page._urlRequested.connect(address => root.opened.push(address));
                compare(page.title, "About Atlas");
                compare(child(page, "generalRow").heading, "Atlas 3.0");
                compare(child(page, "licenseHeader").title, "License");
                verify(child(page, "licenseCard").visible);
                compare(children(child(page, "licenseCard"), "licenseButton").map(button => button.text), ["GPL"]);
                verify(child(page, "authorsCard").visible);
                verify(!child(page, "creditsCard").visible);
                const author = child(child(page, "authorsCard"), "emailButton").parent;
                compare(children(author, "emailButton")[0].text, "Send an email to ana@example.org");
                compare(children(author, "personAvatar")[0].name, "Ana Lima");
                const libraryButtons = children(child(page, "librariesCard"), "libraryLicenseButton");
                compare(libraryButtons.map(button => [button.visible, button.text]), [[true, "MIT"]]);
                child(page, "donateButton").click();
                compare(root.opened, [AboutData.makerDonation + "?app=atlas"]);
            } finally {
                AboutData.record = saved;
            }
        }

        function test_iconSource_data() {
            return [
                { tag: "logo", fields: { programLogo: "qrc:/logo.png", programIconName: "notes-app" }, source: "qrc:/logo.png" },
                { tag: "icon name", fields: { programIconName: "notes-app" }, source: "notes-app" },
                { tag: "component name", fields: {}, source: "notes" },
            ];
        }

        function test_iconSource(data) {
            const page = createPage(data.fields);
            const expected = Plicora.Settings.applicationWindowIcon === undefined ? data.source
                                                                                 : Plicora.Settings.applicationWindowIcon;
            compare(child(page, "generalRow").iconSource, expected);
        }

        function test_avatarSource_data() {
            return [
                { tag: "https", url: "https://example.org/mira.png", source: "https://example.org/mira.png?s=32" },
                { tag: "https with a query", url: "https://example.org/a?id=7", source: "https://example.org/a?id=7&s=32" },
                { tag: "size replaced", url: "https://example.org/a?s=512", source: "https://example.org/a?s=32" },
                { tag: "fragment kept last", url: "https://example.org/a#top", source: "https://example.org/a?s=32#top" },
                { tag: "scheme in capitals", url: "HTTPS://example.org/a", source: "https://example.org/a?s=32" },
                { tag: "http", url: "http://example.org/mira.png", source: "" },
                { tag: "file", url: "file:///home/mira/mira.png", source: "" },
                { tag: "empty", url: "", source: "" },
            ];
        }

        function test_avatarSource(data) {
            const page = createPage();
            compare(page._avatarSource(data.url, 32), data.source);
        }

        function test_personRow() {
            const page = createPage({
                authors: [{ name: "Priya Raman", task: "Pickers", emailAddress: "priya@example.org?cc=all@example.org",
                            webAddress: "https://priya.example", ocsUsername: "priya r/../admin",
                            avatarUrl: "http://example.org/priya.png" }],
                credits: [{ name: "Tomás Herrera" }],
            });
            const author = child(child(page, "authorsCard"), "storeButton").parent;
            const storeButton = children(author, "storeButton")[0];
            const emailButton = children(author, "emailButton")[0];
            const webButton = children(author, "webButton")[0];
            compare(storeButton.visible, true);
            compare(storeButton.text, "Visit Priya Raman's Vexal Store page");
            compare(emailButton.text, "Send an email to priya@example.org?cc=all@example.org");
            compare(webButton.text, "https://priya.example");
            storeButton.click();
            emailButton.click();
            webButton.click();
            compare(root.opened, [AboutData.makerStoreUser + "priya%20r%2F..%2Fadmin",
                                  "mailto:priya@example.org%3Fcc%3Dall@example.org",
                                  "https://priya.example"]);
            const avatar = children(author, "personAvatar")[0];
            compare(avatar.name, "Priya Raman");
            compare(avatar.source.toString(), "");

            // Without addresses no buttons.
            const credits = child(page, "creditsCard");
            for (const name of ["storeButton", "emailButton", "webButton"]) {
                compare(children(credits, name)[0].visible, false, name);
            }
        }

        function test_licenseDialogs_data() {
            return [
                { tag: "application", button: "licenseButton", title: "MIT" },
                { tag: "library", button: "libraryLicenseButton", title: "Jotter" },
            ];
        }

        function test_licenseDialogs(data) {
            const markup = "<b>Permission</b> is hereby granted";
            const page = createPage({
                licenses: [{ name: "MIT", text: markup }],
                components: [{ name: "Jotter", version: "1.0", description: "Note storage",
                               licenses: { name: "MIT", text: markup }, webAddress: "https://jotter.example" },
                             { name: "Unlicensed", licenses: 0 }],
            });
            const libraryButtons = children(child(page, "librariesCard"), "libraryLicenseButton");
            compare(libraryButtons.length, 2);
            compare(libraryButtons[0].visible, true);
            compare(libraryButtons[0].text, "MIT");
            compare(libraryButtons[1].visible, false);

            const button = data.button === "licenseButton" ? child(page, "licenseButton") : libraryButtons[0];
            button.click();
            const dialog = child(page, "licenseDialog");
            verify(dialog instanceof Components.MessageDialog);
            tryCompare(dialog, "opened", true);
            compare(dialog.title, data.title);
            // Over the whole window, in its overlay.
            verify(dialog.parent instanceof T.Overlay);
            compare(dialog.parent.width, root.Window.width);
            compare(dialog.width > 0 && dialog.height > 0, true);
            compare(dialog.footer, null);
            compare([dialog.leftPadding, dialog.rightPadding, dialog.topPadding, dialog.bottomPadding], [0, 0, 0, 0]);
            const text = findChild(dialog.contentItem, "licenseText");
            verify(text);
            compare(text.text, markup);
            compare(text.textFormat, TextEdit.PlainText);
            compare(text.length, markup.length);

            keyClick(Qt.Key_Escape);
            tryVerify(() => findChild(page, "licenseDialog") === null, 2000, "the dialog is destroyed when it closes");
        }
    }
}
