// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora.treemodels
import org.vexal.desktop.private as Desktop

/*
    \qmltype TreeViewDecoration
    \inqmlmodule org.vexal.plicoraaddons.treeview
    \internal
    \brief The indentation, connector lines and expander of one tree row, drawn by the desktop style.

    The variant of TreeViewDecoration registered under the Qt Quick Controls
    style "org.vexal.desktop": the same columns and expander, each drawn by
    the style's branch indicator, one level as wide as the style's tree
    indentation.

    Accessibility: decoration; the expander takes no keyboard focus and is
    not announced. The row's delegate announces whether it is expanded.
*/
RowLayout {
    id: decoration

    /* The row's delegate. */
    required property T.ItemDelegate parentDelegate
    /* The proxy model of the list view, whose toggleChildren() the expander calls. */
    required property DescendantsProxyModel model
    /* The row. */
    required property int index
    /* The nesting level of the row, 1 for a top-level node. */
    required property int descendantLevel
    /* Per level from the outermost to the row's own, whether a further sibling follows below. */
    required property list<bool> descendantHasSiblings
    /* Whether the node has children. */
    required property bool descendantExpandable
    /* Whether the node's children are shown. */
    required property bool descendantExpanded

    Layout.topMargin: -parentDelegate.topPadding
    Layout.bottomMargin: -parentDelegate.bottomPadding
    LayoutMirroring.enabled: parentDelegate.mirrored
    LayoutMirroring.childrenInherit: true

    // One branch indicator per ancestor level, as wide as the expander. Made
    // by hand: a Repeater's delegate model would cost more than all the rest
    // of the row.
    component AncestorColumn: Desktop.StyleItem {
        id: column

        required property T.Button expander
        property bool hasSibling

        objectName: "ancestorColumn"
        implicitWidth: column.expander.Layout.preferredWidth
        implicitHeight: column.parent ? column.parent.height : 0
        elementType: "itembranchindicator"
        properties: ({
            isItem: false,
            hasSibling: column.hasSibling
        })
    }

    Component {
        id: ancestorColumn

        AncestorColumn {}
    }

    function _updateAncestors(): void {
        const count = Math.max(0, decoration.descendantLevel - 1);
        for (let i = ancestors.children.length - 1; i >= count; --i) {
            const surplus = ancestors.children[i];
            surplus.parent = null;
            surplus.destroy();
        }
        for (let i = ancestors.children.length; i < count; ++i) {
            ancestorColumn.createObject(ancestors, {expander: expander});
        }
        for (let i = 0; i < count; ++i) {
            const column = ancestors.children[i] as AncestorColumn;
            column.hasSibling = decoration.descendantHasSiblings[i] ?? false;
        }
    }

    onDescendantLevelChanged: _updateAncestors()
    onDescendantHasSiblingsChanged: _updateAncestors()
    Component.onCompleted: _updateAncestors()

    Row {
        id: ancestors

        objectName: "ancestors"
        // Known before the row positions its columns, so that the row's room is right at once.
        Layout.preferredWidth: (decoration.descendantLevel - 1) * (expander.Layout.preferredWidth + decoration.spacing)
                               - decoration.spacing
        Layout.fillHeight: true
        spacing: decoration.spacing
        visible: decoration.descendantLevel > 1
    }

    T.Button {
        id: expander

        objectName: "expander"
        Layout.preferredWidth: branch.pixelMetric("treeviewindentation")
        Layout.fillHeight: true
        enabled: decoration.descendantExpandable
        hoverEnabled: true
        // The list keeps the focus; the row's delegate expands from the keyboard.
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: {
            if (decoration.model) {
                decoration.model.toggleChildren(decoration.index);
            }
        }

        contentItem: Desktop.StyleItem {
            id: branch

            objectName: "branch"
            control: expander
            hover: expander.hovered
            on: decoration.descendantExpanded
            elementType: "itembranchindicator"
            properties: ({
                isItem: true,
                hasChildren: decoration.descendantExpandable,
                hasSibling: decoration.descendantHasSiblings.length > 0
                            && decoration.descendantHasSiblings[decoration.descendantHasSiblings.length - 1]
            })
        }
    }
}
