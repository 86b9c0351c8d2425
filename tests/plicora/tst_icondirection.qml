// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

// Icon follows the direction in effect for it: the theme's right-to-left
// variant under LayoutMirroring, on a change of the mirroring and on moving
// into or out of a mirrored item; names without variants stay as they are.
// The application's direction is tested natively (tst_icondirection.cpp).
TestCase {
    id: testCase

    name: "IconDirection"
    when: windowShown
    width: 200
    height: 100
    visible: true

    // Mid grey: an icon pixel of any colour differs from it.
    Rectangle {
        id: root

        width: 200
        height: 100
        color: "#808080"
    }

    // Its children take its mirroring. Holders lie at the origin: grabImage()
    // reads an item's place in its parent as a place in the window.
    Component {
        id: holderComponent

        Item {
            width: 40
            height: 40
            LayoutMirroring.childrenInherit: true
        }
    }

    Component {
        id: iconComponent

        Plicora.Icon {
            width: 32
            height: 32
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function makeIcon(parent: Item, properties: var): Plicora.Icon {
        const icon = createTemporaryObject(iconComponent, parent, properties);
        verify(icon);
        waitForRendering(icon);
        return icon;
    }

    // What the theme draws for the right-to-left variant, named outright.
    function variantImage(name: string): var {
        const reference = makeIcon(root, { x: 150, y: 50, source: name });
        compare(reference.status, Plicora.Icon.Ready);
        return grabImage(reference);
    }

    function directionNames_data() {
        return [
            { tag: "symbolic, suffix last", source: "go-previous-symbolic", variant: "go-previous-symbolic-rtl" },
            { tag: "symbolic, suffix inside", source: "mail-reply-sender-symbolic", variant: "mail-reply-sender-rtl-symbolic" },
            { tag: "coloured", source: "media-playback-start", variant: "media-playback-start-rtl" },
        ];
    }

    function test_followsLayoutMirroring_data() {
        return directionNames_data();
    }

    function test_followsLayoutMirroring(data) {
        const holder = createTemporaryObject(holderComponent, root);
        const icon = makeIcon(holder, { source: data.source });
        const leftToRight = grabImage(icon);
        const rightToLeft = variantImage(data.variant);
        verify(!rightToLeft.equals(leftToRight), "the theme's variant differs from the icon");

        holder.LayoutMirroring.enabled = true;
        tryVerify(() => grabImage(icon).equals(rightToLeft), 2000, "mirrored: the right-to-left variant");
        compare(icon.status, Plicora.Icon.Ready);
        compare(icon.source, data.source);

        holder.LayoutMirroring.enabled = false;
        tryVerify(() => grabImage(icon).equals(leftToRight), 2000, "back to the left-to-right icon");
    }

    function test_followsItsParent_data() {
        return directionNames_data();
    }

    function test_followsItsParent(data) {
        const plain = createTemporaryObject(holderComponent, root);
        const mirrored = createTemporaryObject(holderComponent, root);
        mirrored.LayoutMirroring.enabled = true;
        const icon = makeIcon(plain, { source: data.source });
        const leftToRight = grabImage(icon);
        const rightToLeft = variantImage(data.variant);

        icon.parent = mirrored;
        tryVerify(() => grabImage(icon).equals(rightToLeft), 2000, "moved into a mirrored item");
        icon.parent = plain;
        tryVerify(() => grabImage(icon).equals(leftToRight), 2000, "moved out again");

        // Made right inside a mirrored item.
        const madeMirrored = makeIcon(mirrored, { y: 40, source: data.source });
        verify(grabImage(madeMirrored).equals(rightToLeft), "made in a mirrored item");
    }

    function test_withoutVariantsUnchanged_data() {
        return [
            // The theme has no "-rtl" file for these.
            { tag: "go-previous", source: "go-previous" },
            { tag: "a named direction", source: "go-previous-symbolic-rtl" },
        ];
    }

    function test_withoutVariantsUnchanged(data) {
        const holder = createTemporaryObject(holderComponent, root);
        const icon = makeIcon(holder, { source: data.source });
        const before = grabImage(icon);
        holder.LayoutMirroring.enabled = true;
        waitForRendering(icon);
        // Neither another variant nor the picture flipped.
        verify(grabImage(icon).equals(before), "the same icon when mirrored");
        compare(icon.status, Plicora.Icon.Ready);
    }
}
