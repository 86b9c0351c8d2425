// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype AbstractHeaderComponent
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief The description of one column of a table: its title, role, widths and components.

    A plain object, not drawn itself, so it can be declared anywhere. Applications use its
    public name, HeaderComponent.

    Accessibility: the title names the column's header cell; the default cell and header
    label are hidden from assistive technology, the cell or header speaks for them.
*/
QtObject {
    id: root

    /*! The column's width; the table reads it, and a list table writes the laid-out width back. */
    property real width: 0
    /*! The least width that a width set on the view may give a resizable column. */
    property real minimumWidth: Plicora.Units.gridUnit * 2
    /*! The text of the column's header cell. */
    property string title
    /*! The name of the model role whose value the cells of the column show. */
    property string textRole
    /*! The role value of the column; the sort indicator shows while it equals the table's sortRole. */
    property int role: 0
    /*! Whether the column is shown; read when the table's list of header components is set. */
    property bool visible: true
    /*! When false the column always has its width, whatever width is set on the view. */
    property bool resizable: true
    /*! Whether the header cell can be dragged onto another column to move the column there. */
    property bool draggable: false
    /*! Drawn in every cell of the column; it sees modelData, model, row and column. */
    property Component itemDelegate: defaultLabel
    /*! Drawn in the column's header cell; it sees modelData (the title) and index. */
    property Component headerDelegate: defaultLabel
    /*! Drawn before the header content, when set. */
    property Component leading

    /*!
        \internal
        What a cell's or header's content sees. The loader is the context object of what it
        loads, so these names resolve unqualified in the loaded component; a component bound
        to the file it is declared in (pragma ComponentBehavior: Bound) does not see them, and
        declares properties of these names instead, which the loader keeps bound.
    */
    component CellLoader: Loader {
        id: loader

        property var modelData
        property var model
        property int row: -1
        property int column: -1
        property int index: -1
        /*! \internal The colour of the default label, set by the cell from its table's colours. */
        property color textColor: Plicora.Theme.textColor

        onLoaded: {
            const content = loader.item as QtObject;
            // The default label reads the loader itself.
            if (!content || content instanceof DefaultLabel) {
                return;
            }
            if ("modelData" in content) {
                content.modelData = Qt.binding(() => loader.modelData);
            }
            if ("model" in content) {
                content.model = Qt.binding(() => loader.model);
            }
            if ("row" in content) {
                content.row = Qt.binding(() => loader.row);
            }
            if ("column" in content) {
                content.column = Qt.binding(() => loader.column);
            }
            if ("index" in content) {
                content.index = Qt.binding(() => loader.index);
            }
        }
    }

    /*!
        \internal
        The label of cells and headers that name no component of their own: the loader's
        modelData, elided, with the whole text in a tool tip while it does not fit.
    */
    component DefaultLabel: Text {
        id: label

        readonly property CellLoader _loader: parent as CellLoader
        readonly property var _value: _loader ? _loader.modelData : undefined

        text: _value === undefined || _value === null ? "" : "" + _value
        color: _loader ? _loader.textColor : Plicora.Theme.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        leftPadding: Plicora.Units.largeSpacing
        rightPadding: Plicora.Units.largeSpacing

        // The tool tip is attached only once hovered, so that cells that never are carry none.
        HoverHandler {
            enabled: label.truncated
            onHoveredChanged: {
                const tip = label.T.ToolTip;
                if (hovered) {
                    tip.delay = Plicora.Units.toolTipDelay;
                    tip.text = label.text;
                }
                tip.visible = hovered;
            }
        }
    }

    readonly property Component _defaultLabel: Component {
        id: defaultLabel

        DefaultLabel {}
    }
}
