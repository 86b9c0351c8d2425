// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 900
    height: 700

    Component {
        id: gridComponent

        FormCard.FormGridContainer {}
    }
    Component {
        id: cardComponent

        FormCard.FormGridContainer.InfoCard {}
    }
    Component {
        id: actionComponent

        Plicora.Action {}
    }
    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    // Objects that are not InfoCards: one with every member of an InfoCard,
    // and one with texts alone.
    component LookAlikeCard: QtObject {
        property bool visible: true
        property string title
        property string subtitle
        property string buttonIcon
        property string tooltipText
        property int subtitleTextFormat: Text.AutoText
        property T.Action action
        signal linkActivated(string link)
    }
    component TextOnlyCard: QtObject {
        property string title
        property string subtitle
    }
    Component {
        id: lookAlikeComponent

        LookAlikeCard {}
    }
    Component {
        id: textOnlyComponent

        TextOnlyCard {}
    }

    readonly property real wide: Plicora.Units.gridUnit * 30 + 200
    readonly property real narrow: Plicora.Units.gridUnit * 20

    function makeGrid(testCase, width, count, hidden) {
        const cards = [];
        for (let i = 0; i < count; ++i) {
            cards.push(testCase.createTemporaryObject(cardComponent, root, {
                title: String(i + 1), subtitle: "Item " + i, visible: !(hidden ?? []).includes(i)
            }));
        }
        const grid = testCase.createTemporaryObject(gridComponent, root, { width: width, infoCards: cards });
        grid.height = Qt.binding(() => grid.implicitHeight);
        return grid;
    }
    function buttons(grid) {
        const layout = grid.children[0].children[0];
        return layout.children.filter(child => child instanceof T.AbstractButton);
    }

    TestCase {
        name: "FormGridContainer"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
            mouseMove(root, root.width - 1, root.height - 1);
        }

        function test_columnsAndSpans_data() {
            return [
                { tag: "3 wide", width: root.wide, count: 3, columns: 3, spans: [1, 1, 1] },
                { tag: "3 narrow", width: root.narrow, count: 3, columns: 2, spans: [1, 1, 2] },
                { tag: "6 wide", width: root.wide, count: 6, columns: 3, spans: [1, 1, 1, 1, 1, 1] },
                { tag: "5 wide", width: root.wide, count: 5, columns: 2, spans: [1, 1, 1, 1, 2] },
                { tag: "4 wide", width: root.wide, count: 4, columns: 2, spans: [1, 1, 1, 1] },
                { tag: "4 narrow", width: root.narrow, count: 4, columns: 2, spans: [1, 1, 1, 1] },
                // The last visible card spans, whatever hidden cards precede it.
                { tag: "4 with the first hidden", width: root.narrow, count: 4, hidden: [0], columns: 2, spans: [1, 1, 1, 2] },
                { tag: "4 with the last hidden", width: root.narrow, count: 4, hidden: [3], columns: 2, spans: [1, 1, 2, 1] },
                { tag: "4 wide with one hidden", width: root.wide, count: 4, hidden: [1], columns: 3, spans: [1, 1, 1, 1] },
            ];
        }

        function test_columnsAndSpans(data) {
            const grid = makeGrid(this, data.width, data.count, data.hidden);
            const layout = grid.children[0].children[0];
            compare(layout.columns, data.columns);
            compare(buttons(grid).map(b => b.Layout.columnSpan), data.spans);
            const visible = buttons(grid).filter(b => b.visible);
            compare(visible.length, data.count - (data.hidden ?? []).length);
        }

        function test_centring_data() {
            return [
                { tag: "narrow", width: root.narrow, restricted: false },
                { tag: "wide", width: root.wide, restricted: true },
            ];
        }

        function test_centring(data) {
            const grid = makeGrid(this, data.width, 2);
            compare(grid.cardWidthRestricted, data.restricted);
            const inner = grid.children[0];
            const margin = data.restricted ? Math.round((data.width - grid.maximumWidth) / 2) : 0;
            compare(inner.x, margin);
            compare(inner.width, data.width - 2 * margin);
            const first = buttons(grid)[0];
            compare(first.leftInset, data.restricted ? 0 : -1);
            compare(first.background.radius, data.restricted ? Plicora.Units.smallSpacing : 0);
        }

        // Only a card with an action is a button and tints under the pointer.
        function test_interaction() {
            const action = createTemporaryObject(actionComponent, root);
            const triggered = createTemporaryObject(signalSpyComponent, root, { target: action, signalName: "triggered" });
            const grid = makeGrid(this, root.wide, 2);
            grid.infoCards[0].action = action;
            const [withAction, passive] = buttons(grid);
            compare(withAction.Accessible.role, Accessible.Button);
            compare(passive.Accessible.role, Accessible.Note);
            compare(passive.Accessible.name, "2 Item 1");
            mouseMove(passive, passive.width / 2, passive.height / 2);
            wait(20);
            compare(passive.background.children[0].color.a, 0);
            mouseMove(withAction, withAction.width / 2, withAction.height / 2);
            tryVerify(() => Math.abs(withAction.background.children[0].color.a - 0.07) < 0.005);
            mouseClick(withAction);
            compare(triggered.count, 1);
        }

        function test_iconAlignsTexts() {
            const grid = makeGrid(this, root.wide, 2);
            grid.infoCards[0].buttonIcon = "mail-message";
            const [withIcon, plain] = buttons(grid);
            const title = button => button.contentItem.children[1].children[0];
            compare(title(withIcon).horizontalAlignment, Text.AlignLeft);
            compare(title(plain).horizontalAlignment, Text.AlignHCenter);
            verify(withIcon.contentItem.children[0].visible);
            verify(!plain.contentItem.children[0].visible);
        }

        // Any object with the members of an InfoCard stands for one; members
        // it lacks take an InfoCard's defaults.
        function test_otherObjects() {
            const action = createTemporaryObject(actionComponent, root);
            const triggered = createTemporaryObject(signalSpyComponent, root, { target: action, signalName: "triggered" });
            const full = createTemporaryObject(lookAlikeComponent, root, {
                title: "12", subtitle: "Open", buttonIcon: "mail-message", tooltipText: "Twelve open",
                subtitleTextFormat: Text.PlainText, action: action
            });
            const hidden = createTemporaryObject(lookAlikeComponent, root, { title: "0", visible: false });
            const bare = createTemporaryObject(textOnlyComponent, root, { title: "7" });
            const grid = createTemporaryObject(gridComponent, root, { width: root.narrow, infoCards: [full, hidden, bare] });
            grid.height = Qt.binding(() => grid.implicitHeight);
            const [withAll, invisible, textOnly] = buttons(grid);

            compare([withAll.visible, invisible.visible, textOnly.visible], [true, false, true]);
            // Two visible cards in two columns: none spans.
            compare(buttons(grid).map(b => b.Layout.columnSpan), [1, 1, 1]);

            compare(withAll.action, action);
            compare(withAll.Accessible.role, Accessible.Button);
            compare(withAll.Accessible.name, "12 Open");
            compare(withAll.T.ToolTip.text, "Twelve open");
            const title = button => button.contentItem.children[1].children[0];
            const subtitle = button => button.contentItem.children[1].children[1];
            verify(withAll.contentItem.children[0].visible);
            compare(String(withAll.contentItem.children[0].source), "mail-message");
            compare(title(withAll).text, "12");
            compare(title(withAll).horizontalAlignment, Text.AlignLeft);
            compare(subtitle(withAll).text, "Open");
            compare(subtitle(withAll).textFormat, Text.PlainText);
            verify(subtitle(withAll).visible);

            compare(textOnly.action, null);
            compare(textOnly.Accessible.role, Accessible.Note);
            compare(textOnly.Accessible.name, "7 ");
            compare(textOnly.T.ToolTip.text, "");
            verify(!textOnly.contentItem.children[0].visible);
            compare(title(textOnly).text, "7");
            compare(title(textOnly).horizontalAlignment, Text.AlignHCenter);
            verify(!subtitle(textOnly).visible);
            compare(subtitle(textOnly).textFormat, Text.AutoText);

            // Changes of the object's members show.
            full.title = "13";
            hidden.visible = true;
            compare(title(withAll).text, "13");
            verify(invisible.visible);
            compare(buttons(grid).map(b => b.Layout.columnSpan), [1, 1, 2]);

            waitForRendering(grid);
            mouseClick(withAll);
            compare(triggered.count, 1);
            const links = createTemporaryObject(signalSpyComponent, root, { target: full, signalName: "linkActivated" });
            subtitle(withAll).linkActivated("https://example.org/open");
            compare(links.count, 1);
            compare(links.signalArguments[0][0], "https://example.org/open");
            // An object without the signal ignores links, without an error.
            bare.subtitle = '<a href="https://example.org/help">Help</a>';
            verify(subtitle(textOnly).visible);
            subtitle(textOnly).linkActivated("https://example.org/help");
        }

        function test_link() {
            const grid = makeGrid(this, root.wide, 2);
            const entry = grid.infoCards[1];
            entry.subtitle = '<a href="https://example.org/help">Help</a>';
            entry.subtitleTextFormat = Text.RichText;
            const spy = createTemporaryObject(signalSpyComponent, root, { target: entry, signalName: "linkActivated" });
            const subtitle = buttons(grid)[1].contentItem.children[1].children[1];
            waitForRendering(grid);
            verify(subtitle.text.indexOf("href") >= 0);
            // Clicked where the link is drawn.
            let clicked = false;
            for (let x = 0; x < subtitle.width && !clicked; x += 4) {
                for (let y = 0; y < subtitle.height && !clicked; y += 4) {
                    if (subtitle.linkAt(x, y) !== "") {
                        mouseClick(subtitle, x, y);
                        clicked = true;
                    }
                }
            }
            verify(clicked);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "https://example.org/help");
        }
    }
}
