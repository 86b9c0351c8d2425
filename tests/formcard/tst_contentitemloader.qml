// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: loaderComponent

        FormCard.ContentItemLoader {
            width: 80
            height: 30
        }
    }

    Component {
        id: boxComponent

        Rectangle {
            implicitWidth: 24
            implicitHeight: 18
        }
    }

    TestCase {
        name: "ContentItemLoader"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_showsAndReplacesItems() {
            const loader = createTemporaryObject(loaderComponent, root);
            const first = createTemporaryObject(boxComponent, root);
            const second = createTemporaryObject(boxComponent, root);
            loader.contentItem = first;
            compare(first.parent, loader);
            compare(loader.children.length, 1);
            compare(first.width, 80);
            compare(first.height, 30);
            loader.width = 120;
            compare(first.width, 120);

            loader.contentItem = second;
            compare(loader.children.length, 1);
            compare(loader.children[0], second);
            compare(first.parent, null);
            compare(second.width, 120);
        }

        function test_nonItemsLeaveItEmpty_data() {
            return [
                { tag: "null", value: null },
                { tag: "undefined", value: undefined },
                { tag: "string", value: "not an item" },
                { tag: "number", value: 42 },
                { tag: "plain object", value: ({ width: 3 }) },
            ];
        }

        function test_nonItemsLeaveItEmpty(data) {
            const loader = createTemporaryObject(loaderComponent, root);
            const item = createTemporaryObject(boxComponent, root);
            loader.contentItem = item;
            compare(loader.children.length, 1);
            loader.contentItem = data.value;
            compare(loader.children.length, 0);
            compare(item.parent, null);
            // The item was not destroyed on the way out and can come back.
            loader.contentItem = item;
            compare(item.parent, loader);
        }

        function test_itemGivenAtCreation() {
            const item = createTemporaryObject(boxComponent, root);
            const loader = createTemporaryObject(loaderComponent, root, { contentItem: item });
            compare(item.parent, loader);
            compare(item.width, 80);
            compare(loader.implicitWidth, 0);
        }
    }

    Component {
        id: arrowComponent

        FormCard.FormArrow {}
    }

    TestCase {
        name: "FormArrow"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_direction_data() {
            return [
                { tag: "default", direction: undefined, icon: "arrow-right" },
                { tag: "up", direction: Qt.UpArrow, icon: "arrow-up" },
                { tag: "down", direction: Qt.DownArrow, icon: "arrow-down" },
                { tag: "left", direction: Qt.LeftArrow, icon: "arrow-left" },
                { tag: "right", direction: Qt.RightArrow, icon: "arrow-right" },
                { tag: "no arrow", direction: Qt.NoArrow, icon: "" },
                { tag: "out of range", direction: 77, icon: "" },
            ];
        }

        function test_direction(data) {
            const properties = data.direction === undefined ? {} : { direction: data.direction };
            const arrow = createTemporaryObject(arrowComponent, root, properties);
            compare(String(arrow.source), data.icon);
            // Without an icon the arrow still keeps its place.
            const size = Math.round(Plicora.Units.iconSizes.small * 0.75);
            compare(arrow.implicitWidth, size);
            compare(arrow.implicitHeight, size);
        }
    }
}
