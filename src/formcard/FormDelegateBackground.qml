// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormDelegateBackground
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief The feedback background of a form delegate.

    The feedback background of a form delegate: a tint of the text colour
    that deepens on hover, keyboard focus and press, and that rounds the
    outer corners of the first and last rows of a centred card.

    \c control is the delegate whose state it shows. \c _isFirst and \c
    _isLast tell whether the control stands at an end of a container that
    asks for rounded corners (\c _roundCorners).

    Accessibility: purely decorative, ignored by assistive technology.

    \image gallery-formcard.png The form-card page of the gallery
*/
Plicora.ShadowedRectangle {
    id: root

    /*! The delegate whose state the background shows. */
    required property T.Control control

    /*! Whether the control's container asks for rounded ends. */
    readonly property bool _roundCorners: {
        const container = root.control ? root.control.parent : null;
        return container !== null && Reflect.get(container, "_roundCorners") === true;
    }
    // Hidden children count: a hidden item at an end of the column keeps the
    // neighbouring delegate square. A Repeater draws nothing and only stands
    // in for the rows it makes, so it is passed over at either end, and the
    // two ends of a card agree wherever rows come from.
    /*! Whether the control is the first row of a container with rounded ends. */
    readonly property bool _isFirst: root._roundCorners && root._endRow(true) === root.control
    /*! Whether the control is the last row of a container with rounded ends. */
    readonly property bool _isLast: root._roundCorners && root._endRow(false) === root.control

    // A Repeater adds each row at the end of the column and moves it in front
    // of itself right after, and moving announces no change of `children`;
    // a card looks again once its column has settled (`_recheckEnds()`).
    property int _stackingRevision: 0

    /*! \internal Makes the background look for the ends of its container again. */
    function _recheckEnds(): void {
        ++root._stackingRevision;
    }

    function _endRow(first: bool): Item {
        void root._stackingRevision;
        const siblings = root.control.parent.children;
        const count = siblings.length;
        for (let i = 0; i < count; ++i) {
            const sibling = siblings[first ? i : count - 1 - i];
            if ((sibling as Repeater) === null) {
                return sibling;
            }
        }
        return null;
    }

    /*! \internal The tint's alpha for the control's state. */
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

    // The alpha drawn, which follows `_alpha` through an animation made the
    // first time the state changes, so that rows nobody touches carry none.
    property real _shownAlpha: 0
    property NumberAnimation _animation: null

    on_AlphaChanged: {
        const duration = Plicora.Units.shortDuration;
        if (duration <= 0) {
            root._shownAlpha = root._alpha;
            return;
        }
        if (!root._animation) {
            const component = Qt.createComponent("QtQuick", "NumberAnimation");
            root._animation = component.createObject(root, { target: root, property: "_shownAlpha" }) as NumberAnimation;
        }
        if (!root._animation) {
            root._shownAlpha = root._alpha;
            return;
        }
        root._animation.stop();
        root._animation.duration = duration;
        root._animation.from = root._shownAlpha;
        root._animation.to = root._alpha;
        root._animation.start();
    }

    // The control's theme: an attached theme of the background's own would
    // cost an object per row for the same colours.
    color: Plicora.ColorUtils.withAlpha(root.control.Plicora.Theme.textColor, root._shownAlpha)
    corners {
        topLeftRadius: root._isFirst ? Plicora.Units.smallSpacing : 0
        topRightRadius: root._isFirst ? Plicora.Units.smallSpacing : 0
        bottomLeftRadius: root._isLast ? Plicora.Units.smallSpacing : 0
        bottomRightRadius: root._isLast ? Plicora.Units.smallSpacing : 0
    }
}
