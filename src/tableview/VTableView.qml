// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype VTableView
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \brief A table over a table model (rows and columns), with a header row.

    Each cell is a delegate of its own, showing the model's display value, or else the
    value under its column's \c textRole. The columns are described by
    \c headerComponents (HeaderComponent objects), one per model column in order. Only the
    cells in view exist, so very large models stay fast.

    By default a click selects a cell (\c selectionBehavior \c TableView.SelectCells);
    with Control it toggles the cell and with Shift it selects the rectangle from the
    current cell in extended \c selectionMode. Row and column behaviours select whole rows
    or columns. Dragging over cells selects them too. The current cell has a frame.

    Accessibility: announced as a table of cells under column headers named by their
    titles. Arrow keys move the current cell, Shift with an arrow extends the selection,
    Control+A selects every cell, and the menu key opens the context menu.
*/
AbstractTable {
    id: root

    /*! The cell at \a row and \a column was clicked. */
    signal cellClicked(int row, int column)
    /*! The cell at \a row and \a column was double clicked. */
    signal cellDoubleClicked(int row, int column)

    /*! \internal The widest that the content can scroll. */
    readonly property real __maxContentX: Math.max(0, contentWidth - width)

    selectionBehavior: TableView.SelectCells
    contentWidth: header.contentWidth
    contentHeight: header.contentHeight + tableView.contentHeight
    __rowCount: tableView.rows
    __rowsTop: __rowHeight
    __columnsView: tableView

    onContentWidthChanged: if (root.__mirrored) root.__scrollToStart()
    onCellClicked: (row, column) => {
        if (root.selectionBehavior === TableView.SelectCells) {
            root.__selectCell(row, column);
            return;
        }
        if (!root.selectionModel || !root.__itemModel || root.selectionBehavior === TableView.SelectionDisabled) {
            return;
        }
        const modifiers = root.__isControlModifier || root.__isShiftModifier;
        if (root.selectionBehavior === TableView.SelectRows) {
            if (modifiers) {
                root.__selectRow(row);
                return;
            }
            root.__selectRowCells(row);
            root.__anchor = Qt.point(column, row);
        } else if (modifiers) {
            root.__selectColumn(column);
        } else if (root.rowCount > 0) {
            root.__selectWholeColumn(column);
        }
    }

    Item {
        // The viewport, moved with the content: the views inside scroll by themselves.
        x: root.contentX
        y: root.contentY
        width: root.width
        height: root.height
        // A table view lays out columns from the left only: turned around, they start at the right.
        transform: Scale {
            origin.x: root.width / 2
            xScale: root.__mirrored ? -1 : 1
        }

        TableView {
            id: tableView

            anchors.fill: parent
            topMargin: header.height
            contentX: root.__mirrored ? root.__maxContentX - root.contentX : root.contentX
            contentY: root.contentY - topMargin
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.model
            alternatingRows: root.alternatingRows
            selectionModel: root.selectionModel
            selectionMode: root.selectionMode
            selectionBehavior: root.selectionBehavior
            resizableColumns: false
            resizableRows: false
            keyNavigationEnabled: false
            rowHeightProvider: () => root.__rowHeight
            columnWidthProvider: (column) => root.__provideColumnWidth(column)
            delegate: TableCellDelegate {
                __table: root
                onClicked: root.cellClicked(row, column)
                onDoubleClicked: root.cellDoubleClicked(row, column)
            }

            T.SelectionRectangle {
                target: tableView
                topLeftHandle: null
                bottomRightHandle: null
            }
        }

        T.HorizontalHeaderView {
            id: header

            width: parent.width
            height: root.__rowHeight
            z: 2
            syncView: tableView
            model: root.__columnModel
            interactive: false
            resizableColumns: false
            clip: true
            rowHeightProvider: () => root.__rowHeight
            delegate: HeaderDelegate {
                __columnModel: root.__columnModel
                __mirrored: root.__mirrored
                implicitHeight: root.__rowHeight
                sortEnabled: headerComponent.role === root.sortRole
                sortOrder: root.sortOrder
                onClicked: root.columnClicked(index, headerComponent)
                onDoubleClicked: root.columnDoubleClicked(index, headerComponent)
            }
        }
    }
}
