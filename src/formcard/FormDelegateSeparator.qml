// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormDelegateSeparator
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A thin line between two rows of a form card that fades out while
    a row next to it is hovered, pressed or has keyboard focus, so that the
    row's tint is not cut by a line.

    \c above and \c below are the rows on either side; left unset, they are
    looked up in the focus chain shortly after the separator is created.

    Accessibility: announced as a separator, like the framework's separator.

    \image gallery-formcard.png The form-card page of the gallery
*/
Plicora.Separator {
    id: root

    /*!
        The row above the separator: the separator hides while that row is
        hovered, pressed or has keyboard focus.
    */
    property Item above: null
    /*!
        The row below the separator: the separator hides while that row is
        hovered, pressed or has keyboard focus.
    */
    property Item below: null

    /*! \internal */
    readonly property real _sideMargin: {
        const margins = root.parent ? Number(Reflect.get(root.parent, "_internal_formcard_margins")) : 0;
        return margins ? margins : Plicora.Units.largeSpacing;
    }

    /*! \internal */
    function _isHighlighted(item: Item): bool {
        const control = item as T.Control;
        if (!control || !control.background || !control.enabled) {
            return false;
        }
        const button = control as T.AbstractButton;
        return control.visualFocus
            || (control.hovered && !Plicora.Settings.tabletMode)
            || (button !== null && button.pressed);
    }

    opacity: root._isHighlighted(root.above) || root._isHighlighted(root.below) ? 0 : 0.5

    Layout.leftMargin: root._sideMargin
    Layout.rightMargin: root._sideMargin
    Layout.fillWidth: true

    // Looked up late: while the separator is still being created the focus
    // chain would give back the separator itself.
    Timer {
        interval: 500
        running: root.above === null || root.below === null
        onTriggered: {
            if (root.above === null) {
                const next = root.nextItemInFocusChain(true);
                if (next !== root) {
                    root.above = next;
                }
            }
            if (root.below === null) {
                const previous = root.nextItemInFocusChain(false);
                if (previous !== root) {
                    root.below = previous;
                }
            }
        }
    }
}
