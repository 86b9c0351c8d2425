// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    name: "Units"
    when: windowShown

    function init(): void {
        failOnWarning(/.?/);
    }

    function test_spacingsGrowWithTheGridUnit(): void {
        const u = Plicora.Units;
        verify(u.gridUnit >= 12, "grid unit " + u.gridUnit);
        compare(u.gridUnit % 2, 0);
        verify(u.smallSpacing >= 2);
        verify(u.smallSpacing < u.mediumSpacing, "small < medium");
        verify(u.mediumSpacing < u.largeSpacing, "medium < large");
        verify(u.largeSpacing < u.gridUnit, "large spacing < grid unit");
    }

    function test_iconSizesAscend(): void {
        const s = Plicora.Units.iconSizes;
        verify(s.small > 0);
        verify(s.small < s.smallMedium);
        verify(s.smallMedium < s.medium);
        verify(s.medium < s.large);
        verify(s.large < s.huge);
        verify(s.sizeForLabels >= s.small && s.sizeForLabels <= s.huge);
        // The scale never shrinks icons below the sizes themes draw at 1x.
        verify(s.small >= 16);
    }

    // The suites run with animations disabled (PLICORA_DISABLE_ANIMATIONS=1)
    // and again with them on: then every duration is zero, else they grow
    // from very short to long.
    function test_durations(): void {
        const u = Plicora.Units;
        if (u.longDuration === 0) {
            compare(u.veryShortDuration, 0);
            compare(u.shortDuration, 0);
        } else {
            verify(u.veryShortDuration > 0);
            verify(u.veryShortDuration < u.shortDuration);
            verify(u.shortDuration < u.longDuration);
        }
        verify(u.toolTipDelay > 0, "the tool-tip delay is no animation");
    }
}
