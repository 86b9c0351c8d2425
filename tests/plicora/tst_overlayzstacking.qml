// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "OverlayZStacking"
    when: windowShown
    width: 300
    height: 300
    visible: true

    Item {
        id: root
        width: 300
        height: 300
    }

    // Overlapping popups of one colour each; the colour at (75, 75) tells
    // which one is on top.
    Component {
        id: popupComponent
        T.Popup {
            id: popup
            property color color: "red"
            property alias childHolder: holder
            x: 50
            y: 50
            width: 100
            height: 100
            z: Plicora.OverlayZStacking.z
            background: Rectangle {
                color: popup.color
            }
            contentItem: Item {
                id: holder
            }
        }
    }

    Component {
        id: dialogComponent
        T.Dialog {}
    }

    Component {
        id: drawerComponent
        T.Drawer {}
    }

    Component {
        id: menuComponent
        T.Menu {}
    }

    Component {
        id: toolTipComponent
        T.ToolTip {}
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function makePopup(layer: int, color: color, parentItem: Item): T.Popup {
        const popup = createTemporaryObject(popupComponent, parentItem ?? root, { color: color });
        popup.Plicora.OverlayZStacking.layer = layer;
        return popup;
    }

    function open(popup: T.Popup): void {
        popup.open();
        tryCompare(popup, "opened", true);
    }

    function close(popup: T.Popup): void {
        popup.close();
        tryCompare(popup, "visible", false);
    }

    function topColor(): color {
        waitForRendering(root);
        return grabImage(root).pixel(75, 75);
    }

    function test_layersAscend(): void {
        const layers = [Plicora.OverlayZStacking.DefaultLowest, Plicora.OverlayZStacking.Drawer, Plicora.OverlayZStacking.FullScreen,
                        Plicora.OverlayZStacking.Dialog, Plicora.OverlayZStacking.Menu, Plicora.OverlayZStacking.Notification,
                        Plicora.OverlayZStacking.ToolTip];
        const popup = makePopup(layers[0], "red");
        let previous = -Infinity;
        for (const layer of layers) {
            popup.Plicora.OverlayZStacking.layer = layer;
            verify(popup.Plicora.OverlayZStacking.z > previous, "layer " + layer);
            compare(popup.z, popup.Plicora.OverlayZStacking.z);
            previous = popup.Plicora.OverlayZStacking.z;
        }
    }

    function test_defaultLayerFollowsThePopupKind_data() {
        return [
            { tag: "popup", component: popupComponent, layer: Plicora.OverlayZStacking.DefaultLowest },
            { tag: "dialog", component: dialogComponent, layer: Plicora.OverlayZStacking.Dialog },
            { tag: "drawer", component: drawerComponent, layer: Plicora.OverlayZStacking.Drawer },
            { tag: "menu", component: menuComponent, layer: Plicora.OverlayZStacking.Menu },
            { tag: "tool tip", component: toolTipComponent, layer: Plicora.OverlayZStacking.ToolTip },
        ];
    }

    function test_defaultLayerFollowsThePopupKind(data) {
        const popup = createTemporaryObject(data.component, root);
        compare(popup.Plicora.OverlayZStacking.layer, data.layer);
        popup.Plicora.OverlayZStacking.layer = Plicora.OverlayZStacking.Notification;
        compare(popup.Plicora.OverlayZStacking.layer, Plicora.OverlayZStacking.Notification);
        popup.Plicora.OverlayZStacking.layer = undefined;
        compare(popup.Plicora.OverlayZStacking.layer, data.layer);
    }

    function test_laterPopupOfTheSameLayerOnTop(): void {
        const a = makePopup(Plicora.OverlayZStacking.Dialog, "red");
        const b = makePopup(Plicora.OverlayZStacking.Dialog, "blue");
        open(a);
        open(b);
        compare(topColor(), Qt.color("blue"));
        // Opened again, the first one comes back on top.
        close(a);
        open(a);
        compare(topColor(), Qt.color("red"));
    }

    function test_higherLayerStaysOnTop_data() {
        return [
            { tag: "dialog over drawer", high: Plicora.OverlayZStacking.Dialog, low: Plicora.OverlayZStacking.Drawer },
            { tag: "dialog over full screen", high: Plicora.OverlayZStacking.Dialog, low: Plicora.OverlayZStacking.FullScreen },
            { tag: "full screen over drawer", high: Plicora.OverlayZStacking.FullScreen, low: Plicora.OverlayZStacking.Drawer },
            { tag: "tool tip over menu", high: Plicora.OverlayZStacking.ToolTip, low: Plicora.OverlayZStacking.Menu },
            { tag: "notification over dialog", high: Plicora.OverlayZStacking.Notification, low: Plicora.OverlayZStacking.Dialog },
        ];
    }

    function test_higherLayerStaysOnTop(data) {
        const high = makePopup(data.high, "red");
        const low = makePopup(data.low, "blue");
        // Opened first, the higher layer still covers the later, lower one.
        open(high);
        open(low);
        compare(topColor(), Qt.color("red"));
        close(low);
        close(high);
        open(low);
        open(high);
        compare(topColor(), Qt.color("red"));
    }

    function test_popupOpenedFromAnOpenPopupStaysAbove(): void {
        const dialog = makePopup(Plicora.OverlayZStacking.Dialog, "red");
        open(dialog);
        // A lowest-layer popup opened from inside the dialog.
        const inner = makePopup(Plicora.OverlayZStacking.DefaultLowest, "blue", dialog.childHolder);
        inner.x = 0;
        inner.y = 0;
        verify(inner.Plicora.OverlayZStacking.z < dialog.z, "before opening, its layer's z");
        open(inner);
        verify(inner.Plicora.OverlayZStacking.z >= dialog.z, "open, at least the dialog's z");
        compare(topColor(), Qt.color("blue"));
    }
}
