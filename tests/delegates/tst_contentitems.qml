// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: defaultComponent

        T.ItemDelegate {
            id: button

            width: 300
            height: 48
            padding: 6
            spacing: 7
            text: "Label"
            icon.width: 16
            icon.height: 16
            contentItem: DefaultContentItem {
                itemDelegate: button
            }
        }
    }

    // A button with an indicator, as a check row has: the label must keep out of its way.
    Component {
        id: indicatorComponent

        T.ItemDelegate {
            id: checkRow

            width: 300
            height: 48
            spacing: 7
            text: "Checkable"
            indicator: Rectangle {
                implicitWidth: 20
                implicitHeight: 20
                x: checkRow.mirrored ? checkRow.leftPadding : checkRow.width - width - checkRow.rightPadding
                y: (checkRow.height - height) / 2
            }
            contentItem: DefaultContentItem {
                itemDelegate: checkRow
            }
        }
    }

    Component {
        id: subtitleComponent

        T.ItemDelegate {
            id: subtitled

            width: 300
            height: 64
            padding: 4
            text: "Title"
            icon.name: "document-open"
            icon.width: 32
            icon.height: 32
            contentItem: SubtitleContentItem {
                itemDelegate: subtitled
                subtitle: "Second line"
            }
        }
    }

    TestCase {
        id: testCase

        name: "ContentItems"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_icon_data() {
            return [
                { tag: "name", name: "document-open", source: "", shown: true, expected: "document-open" },
                { tag: "source", name: "", source: "qrc:/icons/custom.svg", shown: true, expected: "qrc:/icons/custom.svg" },
                { tag: "name before source", name: "edit-copy", source: "qrc:/icons/custom.svg", shown: true, expected: "edit-copy" },
                { tag: "none", name: "", source: "", shown: false },
            ];
        }

        function test_icon(data) {
            const button = createTemporaryObject(defaultComponent, root, { "icon.name": data.name, "icon.source": data.source });
            verify(button);
            const content = button.contentItem as DefaultContentItem;
            compare(content.iconItem.visible, data.shown);
            compare(content.spacing, Plicora.Units.smallSpacing);
            waitForItemPolished(content);
            if (data.shown) {
                compare(String(content.iconItem.source), data.expected);
                compare(content.iconItem.width, 16);
                compare(content.iconItem.height, 16);
                compare(content.labelItem.x, 16 + content.spacing, "the label follows the icon");
            } else {
                compare(content.labelItem.x, 0);
                compare(content.labelItem.width, content.width, "the label takes the whole width");
            }
        }

        function test_label_data() {
            return [
                { tag: "text beside icon", display: T.AbstractButton.TextBesideIcon, text: "Label", shown: true },
                { tag: "text only", display: T.AbstractButton.TextOnly, text: "Label", shown: true },
                { tag: "icon only", display: T.AbstractButton.IconOnly, text: "Label", shown: false },
                { tag: "no text", display: T.AbstractButton.TextBesideIcon, text: "", shown: false },
            ];
        }

        function test_label(data) {
            const button = createTemporaryObject(defaultComponent, root,
                                                 { display: data.display, text: data.text, "icon.name": "document-open" });
            const content = button.contentItem as DefaultContentItem;
            compare(content.labelItem.visible, data.shown);
            verify(content.iconItem.visible, "the icon stays in every mode");
            compare(content.labelItem.text, data.text);
            compare(content.labelItem.elide, Text.ElideRight);
            verify(content.labelItem.Accessible.ignored);
            button.font.pixelSize = 23;
            compare(content.labelItem.font.pixelSize, 23, "the button's font");
        }

        function test_labelColour() {
            const button = createTemporaryObject(defaultComponent, root);
            const label = (button.contentItem as DefaultContentItem).labelItem;
            compare(label.color, Plicora.Theme.textColor);
            button.enabled = false;
            compare(label.color, Plicora.Theme.disabledTextColor);
        }

        function test_trailingRoom_data() {
            return [
                { tag: "left to right", mirrored: false, component: defaultComponent, indicator: 0 },
                { tag: "right to left", mirrored: true, component: defaultComponent, indicator: 0 },
                { tag: "indicator, left to right", mirrored: false, component: indicatorComponent, indicator: 20 },
                { tag: "indicator, right to left", mirrored: true, component: indicatorComponent, indicator: 20 },
            ];
        }

        function test_trailingRoom(data) {
            const button = createTemporaryObject(data.component, root, { "LayoutMirroring.enabled": data.mirrored, "icon.name": "document-open" });
            verify(button);
            compare(button.mirrored, data.mirrored);
            const content = button.contentItem as DefaultContentItem;
            const room = data.indicator + button.spacing;
            compare(content.labelItem.rightPadding, data.mirrored ? 0 : room);
            compare(content.labelItem.leftPadding, data.mirrored ? room : 0);
            // The row mirrors with the button although the button's children do not inherit it.
            waitForItemPolished(content);
            const iconRight = content.iconItem.x + content.iconItem.width;
            if (data.mirrored) {
                compare(iconRight, content.width, "icon on the right");
                verify(content.labelItem.x + content.labelItem.width <= content.iconItem.x);
                compare(content.labelItem.effectiveHorizontalAlignment, Text.AlignRight);
            } else {
                compare(content.iconItem.x, 0, "icon on the left");
                verify(content.labelItem.x >= iconRight);
                compare(content.labelItem.effectiveHorizontalAlignment, Text.AlignLeft);
            }
        }

        function test_subtitle_data() {
            return [
                { tag: "with subtitle", subtitle: "Second line", bold: false, display: T.AbstractButton.TextBesideIcon },
                { tag: "bold subtitle", subtitle: "Second line", bold: true, display: T.AbstractButton.TextBesideIcon },
                { tag: "empty subtitle", subtitle: "", bold: false, display: T.AbstractButton.TextBesideIcon },
                { tag: "icon only keeps the label", subtitle: "Second line", bold: false, display: T.AbstractButton.IconOnly },
            ];
        }

        function test_subtitle(data) {
            const button = createTemporaryObject(subtitleComponent, root, { display: data.display });
            const content = button.contentItem as SubtitleContentItem;
            content.subtitle = data.subtitle;
            content.bold = data.bold;
            waitForItemPolished(content);
            const label = content.labelItem;
            const subtitle = content.subtitleItem;
            const shown = data.subtitle.length > 0;

            verify(label.visible);
            compare(subtitle.visible, shown);
            compare(subtitle.text, data.subtitle);
            compare(subtitle.opacity, data.bold ? 0.9 : 0.7);
            compare(subtitle.font, Plicora.Theme.smallFont);
            compare(subtitle.elide, Text.ElideRight);
            verify(subtitle.Accessible.ignored);
            compare(content.iconItem.Layout.leftMargin, Plicora.Units.smallSpacing);
            compare(content.iconItem.Layout.rightMargin, Plicora.Units.smallSpacing);

            // Where the drawn text lies within the content item.
            const textTop = item => item.mapToItem(content, 0, 0).y + (item.height - item.contentHeight)
                * (item.verticalAlignment === Text.AlignBottom ? 1 : item.verticalAlignment === Text.AlignVCenter ? 0.5 : 0);
            const centre = content.height / 2;
            if (shown) {
                const labelBottom = textTop(label) + label.contentHeight;
                const subtitleTop = textTop(subtitle);
                fuzzyCompare(labelBottom, subtitleTop, 1, "the two lines touch");
                verify(Math.abs(labelBottom - centre) <= label.contentHeight / 2, "around the centre");
            } else {
                fuzzyCompare(textTop(label) + label.contentHeight / 2, centre, 1, "the label alone is centred");
            }
        }

        function test_subtitleColourAndMirroring() {
            const button = createTemporaryObject(subtitleComponent, root, { "LayoutMirroring.enabled": true });
            const content = button.contentItem as SubtitleContentItem;
            waitForItemPolished(content);
            compare(content.labelItem.leftPadding, button.spacing);
            compare(content.labelItem.rightPadding, 0);
            verify(content.iconItem.x > content.labelItem.x, "icon on the right");
            compare(content.subtitleItem.color, Plicora.Theme.textColor);
            button.enabled = false;
            compare(content.labelItem.color, Plicora.Theme.disabledTextColor);
            compare(content.subtitleItem.color, Plicora.Theme.disabledTextColor);
        }
    }
}
