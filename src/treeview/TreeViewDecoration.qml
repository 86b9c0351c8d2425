// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicora.treemodels

/*!
    \qmltype TreeViewDecoration
    \inqmlmodule org.vexal.plicoraaddons.treeview
    \brief The indentation, connector lines and expander of one tree row.

    \image gallery-treeview.png The tree-view page of the gallery

    A row of a list view over a DescendantsProxyModel places this at its
    leading edge: one column per ancestor level, with a vertical line where
    that ancestor has a further sibling below, then the expander button with
    the row's own branch lines and, for a node with children, an arrow that
    points down while expanded and towards the trailing side while collapsed.
    A click on the expander calls \c {model.toggleChildren(index)}. Each level
    takes \c {Plicora.Units.gridUnit} and the row layout's spacing; the whole
    mirrors in right-to-left layouts.

    With the Qt Quick Controls style "org.vexal.desktop" the module registers
    a variant of the same structure that the desktop style draws.

    Accessibility: decoration; the expander takes no keyboard focus and is
    not announced. The row's delegate announces whether it is expanded and
    expands or collapses from the keyboard.
*/
RowLayout {
    id: decoration

    /*! The row's delegate. */
    required property T.ItemDelegate parentDelegate
    /*! The proxy model of the list view, whose toggleChildren() the expander calls. */
    required property DescendantsProxyModel model
    /*! The colour of the expander's arrow while it is hovered; unset, the arrow keeps its colour. */
    property color decorationHighlightColor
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

    readonly property real _lineCentre: Math.floor(Plicora.Units.gridUnit / 2)

    Layout.topMargin: -parentDelegate.topPadding
    Layout.bottomMargin: -parentDelegate.bottomPadding
    LayoutMirroring.enabled: parentDelegate.mirrored
    LayoutMirroring.childrenInherit: true

    // One column per ancestor level, as wide as the expander, with the line of
    // that ancestor while it has a sibling below. Made by hand: a Repeater's
    // delegate model would cost more than all the rest of the row.
    component AncestorColumn: Item {
        id: column

        required property T.Button expander
        property bool hasSibling

        objectName: "ancestorColumn"
        implicitWidth: column.expander.Layout.preferredWidth
        implicitHeight: column.parent ? column.parent.height : 0

        Rectangle {
            objectName: "ancestorLine"
            x: Math.floor(column.expander.Layout.preferredWidth / 2)
            width: 1
            height: column.height
            color: Plicora.Theme.textColor
            opacity: 0.5
            visible: column.hasSibling
        }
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
        Layout.preferredWidth: Plicora.Units.gridUnit
        Layout.fillHeight: true
        enabled: decoration.descendantExpandable
        hoverEnabled: true
        // The list keeps the focus; the row's delegate expands from the keyboard.
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        background: Item {}
        onClicked: {
            if (decoration.model) {
                decoration.model.toggleChildren(decoration.index);
            }
        }

        contentItem: Item {
            id: branch

            readonly property real _iconTop: icon.visible ? icon.y : Math.floor(height / 2)
            readonly property real _iconBottom: icon.visible ? icon.y + icon.height : Math.floor(height / 2)
            // The icon's trailing edge, else the centre, measured from the leading edge.
            readonly property real _lineStart: icon.visible ? (width + icon.width) / 2 : decoration._lineCentre

            implicitWidth: Plicora.Units.gridUnit

            Rectangle {
                objectName: "upperLine"
                x: decoration._lineCentre
                width: 1
                height: branch._iconTop
                color: Plicora.Theme.textColor
                opacity: 0.5
            }

            Plicora.Icon {
                id: icon

                objectName: "expanderIcon"
                anchors.centerIn: parent
                width: Plicora.Units.iconSizes.small
                height: Plicora.Units.iconSizes.small
                visible: decoration.descendantExpandable
                isMask: true
                // Named for each direction: the icon is drawn as named. A leaf
                // looks up no icon at all.
                source: !decoration.descendantExpandable ? ""
                      : decoration.descendantExpanded ? "go-down-symbolic"
                      : (Application.layoutDirection === Qt.RightToLeft ? "go-previous-symbolic" : "go-next-symbolic")
                color: expander.hovered && decoration.decorationHighlightColor.valid
                       ? decoration.decorationHighlightColor : Plicora.Theme.textColor

                Behavior on color {
                    ColorAnimation {
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            Rectangle {
                objectName: "lowerLine"
                x: decoration._lineCentre
                y: branch._iconBottom
                width: 1
                height: branch.height - branch._iconBottom
                color: Plicora.Theme.textColor
                opacity: 0.5
                visible: decoration.descendantHasSiblings.length > 0
                         && decoration.descendantHasSiblings[decoration.descendantHasSiblings.length - 1]
            }

            Rectangle {
                objectName: "horizontalLine"
                // Towards the trailing edge: the right, or the left when mirrored.
                x: decoration.parentDelegate.mirrored ? 0 : Math.floor(branch._lineStart)
                y: Math.floor(branch.height / 2)
                width: branch.width - Math.floor(branch._lineStart)
                height: 1
                color: Plicora.Theme.textColor
                opacity: 0.5
            }
        }
    }
}
