// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard

// Where a switch row draws its handle: at once for the state a row is made
// with, and at the end of the track after every change, animated or not.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: switchComponent

        FormCard.FormSwitchDelegate {
            id: switchRow

            property bool mirror: false

            LayoutMirroring.enabled: switchRow.mirror
            LayoutMirroring.childrenInherit: true
            x: 20
            y: 20
            width: 400
            text: "Airplane mode"
        }
    }

    function innerSwitch(row) {
        for (const child of row.contentItem.children) {
            if (child instanceof T.Switch) {
                return child;
            }
        }
        return null;
    }

    // The handle's offset in its track: 0 at the start, 1 at the end.
    function handlePosition(row) {
        const track = innerSwitch(row).indicator;
        const handle = track.children[0];
        return (handle.x - 3) / (track.width - handle.width - 6);
    }

    TestCase {
        name: "FormSwitchHandle"
        when: windowShown

        function init() {
            failOnWarning(/.?/);
        }

        function test_madeInState_data() {
            return [
                { tag: "off", checked: false, mirrored: false, position: 0 },
                { tag: "on", checked: true, mirrored: false, position: 1 },
                { tag: "off, mirrored", checked: false, mirrored: true, position: 1 },
                { tag: "on, mirrored", checked: true, mirrored: true, position: 0 },
            ];
        }

        // A row made in a state shows it at once: no animation from the start.
        function test_madeInState(data) {
            const row = createTemporaryObject(switchComponent, root, {
                checked: data.checked,
                mirror: data.mirrored
            });
            verify(row);
            compare(handlePosition(row), data.position);
            wait(Plicora.Units.shortDuration + 50);
            compare(handlePosition(row), data.position);
        }

        // Every change ends with the handle at the new end, also a change
        // made while an earlier one is still moving it.
        function test_followsChanges() {
            const row = createTemporaryObject(switchComponent, root);
            verify(row);
            compare(handlePosition(row), 0);
            mouseClick(row);
            verify(row.checked);
            tryVerify(() => handlePosition(row) === 1, 5000);

            row.toggle();
            row.toggle();
            row.toggle();
            verify(!row.checked);
            tryVerify(() => handlePosition(row) === 0, 5000);
            wait(Plicora.Units.shortDuration + 50);
            compare(handlePosition(row), 0);
        }

        // With animations on, the handle travels: right after a change it
        // has not reached the new end yet, and it gets there.
        function test_travels() {
            if (Plicora.Units.shortDuration <= 0) {
                skip("animations are off");
            }
            const row = createTemporaryObject(switchComponent, root);
            verify(row);
            row.toggle();
            const position = handlePosition(row);
            verify(position < 1, `the handle jumped to ${position}`);
            tryVerify(() => handlePosition(row) === 1, 5000);
        }
    }
}
