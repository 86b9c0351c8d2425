// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype TableCellDelegate
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief One cell of a VTableView: the column's item delegate over the cell's value.

    The current cell has a frame in the highlight colour, drawn by its background.

    Accessibility: announced as a cell named by the value it shows.
*/
T.ItemDelegate {
    id: delegate

    /*! The row. */
    required property int row
    /*! The column. */
    required property int column
    /*! The flat index that the table view gives. */
    required property int index
    /*! The cell is the current one. */
    required property bool current
    /*! The cell is selected. */
    required property bool selected
    /*! The cell's model entry. */
    required property var model
    /*! The column's header component. */
    readonly property AbstractHeaderComponent headerComponent: __table && __table.__columnsRevision >= 0
                                                                ? __table.__headerComponentAt(column) : null

    /*! \internal The table that shows the cell. */
    property AbstractTable __table
    /*! \internal The table's theme, whose colours the cell draws with. */
    readonly property Plicora.Theme __theme: __table ? __table.__theme : null
    /*! \internal */
    readonly property var __value: {
        const display = model ? model.display : undefined;
        if (display !== undefined && display !== null) {
            return display;
        }
        return model && headerComponent && headerComponent.textRole.length > 0 ? model[headerComponent.textRole] : undefined;
    }

    implicitWidth: headerComponent ? headerComponent.width : 0
    implicitHeight: __table ? __table.__rowHeight : 0
    padding: 0
    highlighted: selected
    Accessible.role: Accessible.Cell
    Accessible.name: __value === undefined || __value === null ? "" : "" + __value
    Accessible.selected: selected
    // The table view is turned around in right-to-left layouts; its cells turn back.
    transform: Scale {
        origin.x: delegate.width / 2
        xScale: delegate.__table && delegate.__table.__mirrored ? -1 : 1
    }

    // The table holds the focus for its cells, so that its keys go on from the clicked cell.
    onClicked: (delegate.__table ?? delegate).forceActiveFocus(Qt.MouseFocusReason)

    background: Rectangle {
        readonly property AbstractTable _table: delegate.__table
        readonly property Plicora.Theme _theme: delegate.__theme

        color: !_table || !_theme ? "transparent"
             : delegate.highlighted ? _theme.highlightColor
             : delegate.hovered ? _table.__hoverColor
             : _table.alternatingRows && delegate.row % 2 === 1 ? _theme.alternateBackgroundColor
             : "transparent"
        // The current cell is framed; inside a selected cell in the colour that stands out on the highlight.
        border.width: delegate.current ? (delegate.selected ? 2 : 1) : 0
        border.color: !_theme ? "transparent" : delegate.selected ? _theme.highlightedTextColor : _theme.highlightColor
    }

    contentItem: AbstractHeaderComponent.CellLoader {
        modelData: delegate.__value
        model: delegate.model
        row: delegate.row
        column: delegate.column
        index: delegate.index
        textColor: !delegate.__theme ? "black"
                 : delegate.selected ? delegate.__theme.highlightedTextColor : delegate.__theme.textColor
        sourceComponent: delegate.headerComponent ? delegate.headerComponent.itemDelegate : null
    }
}
