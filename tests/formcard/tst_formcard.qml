// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 900
    height: 500

    Component {
        id: cardComponent

        FormCard.FormCard {}
    }

    Component {
        id: cardWithRowComponent

        FormCard.FormCard {
            property alias row: row

            Rectangle {
                id: row

                implicitWidth: 50
                implicitHeight: 37
                Layout.fillWidth: true
            }
        }
    }

    TestCase {
        name: "FormCard"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        // The card's only child is its visible rectangle; the rectangle's is the column.
        function surface(card) {
            return card.children[0];
        }

        function column(card) {
            return surface(card).children[0];
        }

        function test_geometry_data() {
            const max = Plicora.Units.gridUnit * 30;
            return [
                { tag: "narrow", width: 200, maximumWidth: max, restricted: false, margin: -1, radius: 0 },
                { tag: "exactly at maximumWidth", width: max, maximumWidth: max, restricted: false, margin: -1, radius: 0 },
                { tag: "one pixel past maximumWidth", width: max + 1, maximumWidth: max, restricted: true, margin: 1, radius: 5 },
                { tag: "half pixel margins round up", width: max + 101, maximumWidth: max, restricted: true, margin: 51, radius: 5 },
                { tag: "custom maximumWidth", width: 300, maximumWidth: 100, restricted: true, margin: 100, radius: 5 },
            ];
        }

        function test_geometry(data) {
            const card = createTemporaryObject(cardComponent, root, { width: data.width, height: 100, maximumWidth: data.maximumWidth });
            verify(card);
            compare(card.cardWidthRestricted, data.restricted);
            const rect = surface(card);
            compare(rect.x, data.margin);
            compare(rect.width, data.width - 2 * data.margin);
            compare(rect.y, 0);
            compare(rect.height, 100);
            compare(rect.radius, data.radius);
            compare(rect.border.width, 1);
            compare(column(card)._roundCorners, data.restricted);
        }

        function test_restrictionFollowsWidth() {
            const max = Plicora.Units.gridUnit * 30;
            const card = createTemporaryObject(cardComponent, root, { width: max, height: 50 });
            verify(!card.cardWidthRestricted);
            card.width = max + 1;
            verify(card.cardWidthRestricted);
            verify(column(card)._roundCorners);
            compare(surface(card).radius, 5);
            card.width = max;
            verify(!column(card)._roundCorners);
            compare(surface(card).radius, 0);
        }

        // Each row lays itself out again on every width it is given, so a
        // change of the card's width must reach the rows as one new width,
        // also when it crosses the maximum width.
        function test_rowsGetOneWidthPerChange_data() {
            const max = Plicora.Units.gridUnit * 30;
            return [
                { tag: "narrow to wide", from: max - 100, to: max + 200 },
                { tag: "wide to narrow", from: max + 200, to: max - 100 },
                { tag: "wide to wider", from: max + 200, to: max + 401 },
                { tag: "narrow to narrower", from: max - 100, to: max - 150 },
            ];
        }

        function test_rowsGetOneWidthPerChange(data) {
            const max = Plicora.Units.gridUnit * 30;
            // The column inside the border, as the card's geometry places it.
            const columnWidth = width => width > max ? width - 2 * Math.round((width - max) / 2) - 2 : width;
            const card = createTemporaryObject(cardWithRowComponent, root, { width: data.from, height: 100 });
            verify(card);
            compare(card.row.width, columnWidth(data.from));
            const widths = [];
            const record = () => widths.push(card.row.width);
            card.row.widthChanged.connect(record);
            card.width = data.to;
            card.row.widthChanged.disconnect(record);
            compare(widths, [columnWidth(data.to)]);
        }

        function test_padding_data() {
            return [
                { tag: "none", properties: {}, left: 0, right: 0, top: 0, bottom: 0 },
                { tag: "padding", properties: { padding: 6 }, left: 6, right: 6, top: 6, bottom: 6 },
                { tag: "vertical over padding", properties: { padding: 6, verticalPadding: 2 }, left: 6, right: 6, top: 2, bottom: 2 },
                { tag: "horizontal over padding", properties: { padding: 6, horizontalPadding: 3 }, left: 3, right: 3, top: 6, bottom: 6 },
                { tag: "single sides", properties: { padding: 6, leftPadding: 1, rightPadding: 2, topPadding: 3, bottomPadding: 4 }, left: 1, right: 2, top: 3, bottom: 4 },
            ];
        }

        function test_padding(data) {
            const properties = Object.assign({ width: 300 }, data.properties);
            const card = createTemporaryObject(cardWithRowComponent, root, properties);
            verify(card);
            // Grows from its content: the row, the paddings and the two border lines.
            compare(card.implicitHeight, 37 + data.top + data.bottom + 2);
            compare(card.implicitWidth, 0);
            card.height = card.implicitHeight;
            // The content keeps clear of the one-pixel border on every side.
            const rect = surface(card);
            const col = column(card);
            compare(col.x, data.left + 1);
            compare(col.y, data.top + 1);
            compare(rect.width - col.x - col.width, data.right + 1);
            compare(rect.height - col.y - col.height, data.bottom + 1);
            const rowInCard = card.row.mapToItem(card, 0, 0);
            // The rectangle reaches one pixel past the unrestricted card's sides.
            compare(rowInCard.x, data.left);
            compare(card.row.width, 300 - data.left - data.right);
        }

        function test_emptyCardHeight() {
            const card = createTemporaryObject(cardComponent, root, { width: 300, verticalPadding: 5 });
            compare(card.implicitHeight, 12);
        }

        function test_fillsLayoutWidthWithViewColors() {
            const card = createTemporaryObject(cardComponent, root);
            verify(card.Layout.fillWidth);
            compare(card.Plicora.Theme.colorSet, Plicora.Theme.View);
            verify(!card.Plicora.Theme.inherit);
        }

        function channelsClose(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.01 && Math.abs(actual.g - expected.g) < 0.01
                && Math.abs(actual.b - expected.b) < 0.01 && Math.abs(actual.a - expected.a) < 0.01;
        }

        function test_colors_data() {
            return [
                { tag: "light", background: "#ffffff", dark: false },
                { tag: "dark", background: "#202326", dark: true },
                { tag: "just light of the threshold", background: "#9a9a9a", dark: false },
                { tag: "just dark of the threshold", background: "#989898", dark: true },
                { tag: "transparent black", background: "#00000000", dark: false },
                { tag: "translucent dark", background: "#80202326", dark: true },
            ];
        }

        function test_colors(data) {
            const text = Qt.color("#ff8000");
            const card = createTemporaryObject(cardComponent, root, { width: 300, height: 50 });
            card.Plicora.Theme.backgroundColor = data.background;
            card.Plicora.Theme.textColor = text;
            const background = Qt.color(data.background);
            const rect = surface(card);
            verify(Qt.colorEqual(rect.color, background), `fill ${rect.color}`);
            if (data.dark) {
                verify(Qt.colorEqual(rect.border.color, Qt.darker(background, 1.2)), `border ${rect.border.color}`);
                compare(rect.shadow.size, Plicora.Units.smallSpacing);
            } else {
                // 15 % of the way from the background to the text colour.
                const expected = Plicora.ColorUtils.linearInterpolation(background, text, 0.15);
                verify(channelsClose(rect.border.color, expected), `border ${rect.border.color}, expected ${expected}`);
                verify(!Qt.colorEqual(rect.border.color, Qt.darker(background, 1.2)));
                compare(rect.shadow.size, Plicora.Units.largeSpacing);
            }
            verify(channelsClose(rect.shadow.color, Qt.rgba(text.r, text.g, text.b, 0.1)), `shadow ${rect.shadow.color}`);
        }

        function pixelClose(image, x, y, expected) {
            const actual = image.pixel(x, y);
            return Math.abs(actual.r - expected.r) < 0.03 && Math.abs(actual.g - expected.g) < 0.03
                && Math.abs(actual.b - expected.b) < 0.03;
        }

        // The side borders of a page-wide card lie outside it; a centred card
        // shows all four.
        function test_renderedBorders_data() {
            const max = Plicora.Units.gridUnit * 30;
            return [
                { tag: "unrestricted", width: 400, restricted: false },
                { tag: "restricted", width: max + 40, restricted: true },
            ];
        }

        function test_renderedBorders(data) {
            const card = createTemporaryObject(cardComponent, root, { x: 20, y: 20, width: data.width, height: 80 });
            card.Plicora.Theme.backgroundColor = "#ffffff";
            card.Plicora.Theme.textColor = "#000000";
            const rect = surface(card);
            const border = rect.border.color;
            const fill = Qt.color("#ffffff");
            waitForRendering(card);
            const image = grabImage(card);
            const middle = 40;
            verify(pixelClose(image, Math.round(data.width / 2), 0, border), `top border ${image.pixel(data.width / 2, 0)}`);
            if (data.restricted) {
                verify(pixelClose(image, 20, middle, border), `left border ${image.pixel(20, middle)}`);
                verify(pixelClose(image, data.width - 21, middle, border), `right border ${image.pixel(data.width - 21, middle)}`);
                verify(pixelClose(image, 25, middle, fill));
            } else {
                verify(pixelClose(image, 0, middle, fill), `left edge ${image.pixel(0, middle)}`);
                verify(pixelClose(image, data.width - 1, middle, fill), `right edge ${image.pixel(data.width - 1, middle)}`);
            }
        }
    }

    Component {
        id: headerComponent

        FormCard.FormHeader {}
    }

    Component {
        id: headerWithActionsComponent

        FormCard.FormHeader {
            property alias first: firstAction
            property alias extra: extraItem

            title: "Notifications"
            actions: [firstAction, null, hiddenAction]
            trailing: [
                Rectangle {
                    id: extraItem

                    implicitWidth: 20
                    implicitHeight: 20
                }
            ]

            Plicora.Action {
                id: firstAction

                text: "Configure"
                tooltip: "Configure the notifications"
            }
            Plicora.Action {
                id: hiddenAction

                text: "Hidden"
                visible: false
            }
        }
    }

    TestCase {
        name: "FormHeader"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function row(header) {
            return header.children[0];
        }

        function label(header) {
            return row(header).children[0];
        }

        function test_geometry_data() {
            const max = Plicora.Units.gridUnit * 30;
            const wide = Plicora.Units.smallSpacing;
            const narrow = Plicora.Units.largeSpacing + Plicora.Units.smallSpacing;
            return [
                { tag: "narrow", width: 300, restricted: false, margin: 0, padding: narrow },
                { tag: "exactly at maximumWidth", width: max, restricted: false, margin: 0, padding: narrow },
                { tag: "one pixel past maximumWidth", width: max + 1, restricted: true, margin: 1, padding: wide },
                { tag: "wide", width: max + 11, restricted: true, margin: 6, padding: wide },
            ];
        }

        function test_geometry(data) {
            const header = createTemporaryObject(headerComponent, root, { width: data.width, title: "Appearance" });
            verify(header);
            compare(header.cardWidthRestricted, data.restricted);
            compare(header.leftPadding, data.padding);
            compare(header.rightPadding, data.padding);
            compare(header.topPadding, Plicora.Units.largeSpacing + Plicora.Units.smallSpacing);
            compare(header.bottomPadding, Plicora.Units.smallSpacing);
            const r = row(header);
            compare(r.x, data.margin);
            compare(r.width, data.width - 2 * data.margin);
            const title = label(header);
            compare(title.leftPadding, data.padding);
            compare(title.topPadding, header.topPadding);
            compare(title.font.weight, Font.DemiBold);
            compare(header.implicitHeight, r.implicitHeight);
            compare(header.implicitWidth, r.implicitWidth + 2 * data.margin);
            verify(header.Layout.fillWidth);
            compare(header.Plicora.Theme.colorSet, Plicora.Theme.View);
            verify(!header.Plicora.Theme.inherit);
        }

        // A heading and a card of one maximum width line up on a wide page.
        function test_linesUpWithCard() {
            const width = Plicora.Units.gridUnit * 30 + 123;
            const header = createTemporaryObject(headerComponent, root, { width: width, title: "Appearance" });
            const card = createTemporaryObject(cardComponent, root, { width: width, height: 40 });
            compare(row(header).x, card.children[0].x);
            compare(row(header).width, card.children[0].width);
        }

        function test_titleIsAHeading() {
            const header = createTemporaryObject(headerComponent, root, { width: 300, title: "A heading long enough to wrap onto a second line in a narrow column" });
            const title = label(header);
            compare(title.Accessible.role, Accessible.Heading);
            compare(title.Accessible.name, header.title);
            compare(title.wrapMode, Text.WordWrap);
            verify(title.lineCount > 1);
            verify(header.implicitHeight > title.topPadding + title.bottomPadding + title.contentHeight / 2);
        }

        function test_emptyTitleKeepsPadding() {
            const header = createTemporaryObject(headerComponent, root, { width: 300 });
            verify(header.implicitHeight >= header.topPadding + header.bottomPadding);
        }

        function test_actionsAndTrailing() {
            const header = createTemporaryObject(headerWithActionsComponent, root, { width: 400 });
            verify(header);
            const children = row(header).children;
            // Title, the repeater, one button per entry, then the trailing item.
            const buttons = [];
            for (let i = 0; i < children.length; ++i) {
                if (children[i].hasOwnProperty("action")) {
                    buttons.push(children[i]);
                }
            }
            compare(buttons.length, 3);
            compare(buttons[0].action, header.first);
            verify(buttons[0].visible);
            compare(buttons[0].Accessible.description, "Configure the notifications");
            compare(buttons[1].action, null);
            verify(!buttons[1].visible);
            // A framework action that takes itself out of bars is not shown either.
            verify(!buttons[2].visible);
            compare(children[children.length - 1], header.extra);
            verify(header.extra.x > buttons[0].x);
            verify(buttons[0].x > label(header).x);
        }
    }

    Component {
        id: pageComponent

        FormCard.FormCardPage {
            property alias heading: heading
            property alias card: card
            property alias sectionText: sectionText

            width: Plicora.Units.gridUnit * 30 + 200
            height: 400

            FormCard.FormHeader {
                id: heading

                title: "General"
            }
            FormCard.FormCard {
                id: card

                FormCard.FormTextDelegate {
                    text: "Version"
                }
            }
            FormCard.FormSectionText {
                id: sectionText

                text: "Shown in the About dialog."
            }
        }
    }

    Component {
        id: plainPageComponent

        Plicora.ScrollablePage {}
    }

    Component {
        id: longPageComponent

        FormCard.FormCardPage {
            property alias heading: heading
            property alias card: card

            width: 360
            height: 300

            FormCard.FormHeader {
                id: heading

                title: "Accounts"
                trailing: Controls.Button {
                    text: "Add account"
                }
            }
            FormCard.FormCard {
                id: card

                Repeater {
                    model: 12
                    FormCard.FormSwitchDelegate {
                        required property int index

                        text: "Account " + index
                    }
                }
            }
        }
    }

    TestCase {
        name: "FormCardPage"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_column() {
            const page = createTemporaryObject(pageComponent, root);
            const plain = createTemporaryObject(plainPageComponent, root);
            compare(page.topPadding, 0);
            compare(page.leftPadding, 0);
            compare(page.rightPadding, 0);
            compare(page.bottomPadding, plain.bottomPadding);
            // One column, no gaps: the heading sits right on its card.
            const column = page.card.parent;
            compare(page.heading.parent, column);
            compare(page.sectionText.parent, column);
            compare(column.spacing, 0);
            compare(page.cards.length, 3);
            tryCompare(page.card, "width", page.width);
            compare(page.heading.width, page.width);
            compare(page.card.y, page.heading.y + page.heading.height);
            // On a wide page the heading lines up with the centred card.
            verify(page.card.cardWidthRestricted);
            compare(page.heading.children[0].x, page.card.children[0].x);
        }
    }

    TestCase {
        name: "FormCardPageScrollBar"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function scrollBar(page) {
            for (const child of page.contentItem.children) {
                if (child instanceof T.ScrollBar) {
                    return child;
                }
            }
            return null;
        }

        function test_scrollBarCoversNothing_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ];
        }

        // While the page scrolls, its scroll bar lies beside the rows and the
        // heading's buttons, at its widest too.
        function test_scrollBarCoversNothing(data) {
            const page = createTemporaryObject(longPageComponent, root);
            page.LayoutMirroring.enabled = data.mirrored;
            page.LayoutMirroring.childrenInherit = true;
            const bar = scrollBar(page);
            verify(bar);
            tryVerify(() => bar.visible);
            // Under the pointer the handle widens.
            mouseMove(bar, bar.width / 2, bar.height / 2);
            tryVerify(() => bar.hovered);
            tryVerify(() => bar.width >= bar.leftPadding + bar.rightPadding + 2 * Plicora.Units.smallSpacing);
            const barLeft = bar.mapToItem(page, 0, 0).x;
            const barRight = barLeft + bar.width;
            const button = page.heading.children[0].children[page.heading.children[0].children.length - 1];
            verify(button instanceof T.Button);
            for (const item of [page.card, button]) {
                const left = item.mapToItem(page, 0, 0).x;
                const right = left + item.width;
                verify(right <= barLeft || left >= barRight,
                       `${item} spans ${left}..${right}, the scroll bar ${barLeft}..${barRight}`);
            }
            mouseMove(root, root.width - 1, root.height - 1);
        }

        // A page that does not scroll gives its cards the whole width.
        function test_noRoomWithoutScrolling() {
            const page = createTemporaryObject(longPageComponent, root, { height: 2000 });
            verify(!scrollBar(page).visible);
            tryCompare(page.card, "width", page.width);
        }
    }

    Component {
        id: sectionTextColumnComponent

        ColumnLayout {
            property alias text: sectionText

            spacing: 0

            FormCard.FormSectionText {
                id: sectionText

                text: "Applies to every account on this device."
            }
        }
    }

    TestCase {
        name: "FormSectionText"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_layout_data() {
            const max = Plicora.Units.gridUnit * 30;
            return [
                { tag: "narrow", width: 300, expectedWidth: 300 - 2 * Plicora.Units.gridUnit },
                { tag: "wide", width: max + 400, expectedWidth: max },
            ];
        }

        function test_layout(data) {
            const column = createTemporaryObject(sectionTextColumnComponent, root, { width: data.width });
            const text = column.text;
            tryCompare(text, "width", data.expectedWidth);
            compare(text.x, Math.max(Plicora.Units.gridUnit, (data.width - data.expectedWidth) / 2));
            compare(text.y, Plicora.Units.largeSpacing);
            compare(column.implicitHeight, text.implicitHeight + 2 * Plicora.Units.largeSpacing);
            verify(Qt.colorEqual(text.color, text.Plicora.Theme.disabledTextColor));
            compare(text.wrapMode, Text.Wrap);
        }

        function test_wraps() {
            const column = createTemporaryObject(sectionTextColumnComponent, root, { width: 150 });
            tryVerify(() => column.text.lineCount > 1);
            verify(column.text.contentWidth <= column.text.width);
        }
    }
}
