// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora
import org.vexal.plicora.treemodels
import org.vexal.plicoraaddons.treeview

/*!
    \qmltype RoundedTreeDelegate
    \inqmlmodule org.vexal.plicoraaddons.delegates
    \brief A rounded list row for a tree: indentation, connector lines and expander, then the row.

    The delegate of a ListView whose model is a DescendantsProxyModel. It
    places a TreeViewDecoration at its leading edge and begins its rounded
    highlight after it, so the connector lines run through the full height
    of the rows and join those above and below. The row reads the proxy's
    per-row values as required properties.

    The space for the decoration is reserved on the side where the
    application's layout direction begins: on the left in left-to-right
    layouts, on the right in right-to-left ones, and the row mirrors itself
    accordingly.

    From the keyboard, when the row is the view's current item, Left
    collapses an expanded row or else moves to its parent, and Right expands
    a collapsed row or else moves to its first child; in right-to-left
    layouts the two keys swap.

    Accessibility: a list item named by its text; Space, Return and Enter
    click it, Left and Right expand, collapse and move through the levels.
*/
RoundedItemDelegate {
    id: delegate

    /*! The row. */
    required property int index
    /*! The nesting level of the row, 1 for a top-level node. */
    required property int descendantLevel
    /*! Per level from the outermost to the row's own, whether a further sibling follows below. */
    required property list<bool> descendantHasSiblings
    /*! Whether the node has children. */
    required property bool descendantExpandable
    /*! Whether the node's children are shown. */
    required property bool descendantExpanded

    readonly property bool _rightToLeft: Application.layoutDirection === Qt.RightToLeft
    readonly property real _decorationRoom: decoration.width + 2 * padding
    readonly property DescendantsProxyModel _model: delegate._listViewItem
        ? delegate._listViewItem.model as DescendantsProxyModel : null

    leftInset: _rightToLeft ? 0 : _decorationRoom
    leftPadding: _rightToLeft ? Plicora.Units.smallSpacing : _decorationRoom + Plicora.Units.smallSpacing
    rightInset: _rightToLeft ? _decorationRoom + Plicora.Units.smallSpacing : Plicora.Units.smallSpacing
    rightPadding: _rightToLeft ? _decorationRoom + 2 * Plicora.Units.smallSpacing : 2 * Plicora.Units.smallSpacing

    // The room is reserved by the application's direction; the row follows it.
    LayoutMirroring.enabled: _rightToLeft
    LayoutMirroring.childrenInherit: true

    Keys.onLeftPressed: event => {
        event.accepted = delegate.mirrored ? delegate._expandOrEnter() : delegate._collapseOrLeave();
    }
    Keys.onRightPressed: event => {
        event.accepted = delegate.mirrored ? delegate._collapseOrLeave() : delegate._expandOrEnter();
    }

    /*! \internal Expands a collapsed row, else moves to its first child. */
    function _expandOrEnter(): bool {
        if (!delegate._model) {
            return false;
        }
        if (delegate.descendantExpandable && !delegate.descendantExpanded) {
            delegate._model.toggleChildren(delegate.index);
            return true;
        }
        if (delegate.descendantExpanded && delegate._listViewItem) {
            delegate._listViewItem.currentIndex = delegate.index + 1;
            return true;
        }
        return false;
    }

    /*! \internal Collapses an expanded row, else moves to its parent. */
    function _collapseOrLeave(): bool {
        if (!delegate._model) {
            return false;
        }
        if (delegate.descendantExpanded) {
            delegate._model.toggleChildren(delegate.index);
            return true;
        }
        const parentRow = delegate._model.parentRow(delegate.index);
        if (parentRow >= 0 && delegate._listViewItem) {
            delegate._listViewItem.currentIndex = parentRow;
            return true;
        }
        return false;
    }

    TreeViewDecoration {
        id: decoration

        objectName: "decoration"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: delegate.padding
        parentDelegate: delegate
        model: delegate._model
        index: delegate.index
        descendantLevel: delegate.descendantLevel
        descendantHasSiblings: delegate.descendantHasSiblings
        descendantExpandable: delegate.descendantExpandable
        descendantExpanded: delegate.descendantExpanded
    }
}
