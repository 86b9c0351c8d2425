// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*
 * The feedback background of a form delegate: a tint of the text colour that
 * deepens on hover, keyboard focus and press, and that rounds the outer
 * corners of the first and last rows of a centred card.
 *
 * `control` is the delegate whose state it shows. `_isFirst` and `_isLast`
 * tell whether the control stands at an end of a container that asks for
 * rounded corners (`_roundCorners`).
 *
 * Accessibility: purely decorative, ignored by assistive technology.
 */
Plicora.ShadowedRectangle {
    id: root

    required property T.Control control

    readonly property bool _roundCorners: {
        const container = root.control ? root.control.parent : null;
        return container !== null && Reflect.get(container, "_roundCorners") === true;
    }
    // Hidden children count: a hidden item at an end of the column keeps the
    // neighbouring delegate square. A Repeater draws nothing and only stands
    // in for the rows it makes, so it is passed over at either end, and the
    // two ends of a card agree wherever rows come from.
    readonly property bool _isFirst: {
        void root._stackingRevision;
        if (!root._roundCorners) {
            return false;
        }
        const siblings = root.control.parent.children;
        for (let i = 0; i < siblings.length; ++i) {
            if (!(siblings[i] instanceof Repeater)) {
                return siblings[i] === root.control;
            }
        }
        return false;
    }
    readonly property bool _isLast: {
        void root._stackingRevision;
        if (!root._roundCorners) {
            return false;
        }
        const siblings = root.control.parent.children;
        for (let i = siblings.length - 1; i >= 0; --i) {
            if (!(siblings[i] instanceof Repeater)) {
                return siblings[i] === root.control;
            }
        }
        return false;
    }

    // A Repeater adds each row at the end of the column and moves it in front
    // of itself right after, and moving announces no change of `children`:
    // look again once the column has settled.
    property int _stackingRevision: 0

    function _recheckEnds(): void {
        ++root._stackingRevision;
    }

    Connections {
        target: root.control ? root.control.parent : null
        enabled: root._roundCorners

        function onChildrenChanged(): void {
            Qt.callLater(root._recheckEnds);
        }
    }

    readonly property real _alpha: {
        const control = root.control;
        if (!control || !control.enabled) {
            return 0;
        }
        const button = control as T.AbstractButton;
        if (button && button.pressed) {
            return 0.2;
        }
        if (control.visualFocus) {
            return 0.1;
        }
        if (!Plicora.Settings.tabletMode && control.hovered) {
            return 0.07;
        }
        return 0;
    }

    color: Qt.alpha(Plicora.Theme.textColor, root._alpha)
    corners {
        topLeftRadius: root._isFirst ? Plicora.Units.smallSpacing : 0
        topRightRadius: root._isFirst ? Plicora.Units.smallSpacing : 0
        bottomLeftRadius: root._isLast ? Plicora.Units.smallSpacing : 0
        bottomRightRadius: root._isLast ? Plicora.Units.smallSpacing : 0
    }

    Accessible.ignored: true

    Behavior on color {
        ColorAnimation {
            duration: Plicora.Units.shortDuration
        }
    }
}
