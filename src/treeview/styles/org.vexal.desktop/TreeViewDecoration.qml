// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora.treemodels
import org.vexal.desktop.private as Desktop

/*!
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

    /*! The row's delegate. */
    required property T.ItemDelegate parentDelegate
    /*! The proxy model of the list view, whose toggleChildren() the expander calls. */
    required property DescendantsProxyModel model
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

    Layout.topMargin: -parentDelegate.topPadding
    Layout.bottomMargin: -parentDelegate.bottomPadding
    LayoutMirroring.enabled: parentDelegate.mirrored
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: Math.max(0, decoration.descendantLevel - 1)

        delegate: Desktop.StyleItem {
            required property int index

            objectName: "ancestorColumn"
            Layout.preferredWidth: expander.Layout.preferredWidth
            Layout.fillHeight: true
            elementType: "itembranchindicator"
            properties: ({
                isItem: false,
                hasSibling: decoration.descendantHasSiblings[index] ?? false
            })
        }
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
