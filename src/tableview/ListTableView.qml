// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype ListTableView
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \brief A table over a list model: one row delegate per entry, one cell per column.

    The columns are the \c headerComponents (HeaderComponent objects); each cell shows the
    value of its row's entry under the column's \c textRole. The header shows the titles,
    and an arrow on the column whose \c role equals \c sortRole, up for ascending and down
    for descending \c sortOrder. The table sorts nothing itself: answer \c columnClicked,
    sort the model and set \c sortRole and \c sortOrder.

    A click selects a row (with Control it toggles, with Shift it extends in extended
    \c selectionMode), and the selection lives in \c selectionModel. Rows only exist for
    the entries in view, so very long models stay fast. In right-to-left layouts the
    columns start at the right.

    \code
    ListTableView {
        model: people
        sortRole: PeopleModel.NameRole
        onColumnClicked: (column, headerComponent) => people.sortBy(headerComponent.role)
        headerComponents: [
            HeaderComponent { title: "Name"; textRole: "name"; role: PeopleModel.NameRole; width: 200 }
        ]
    }
    \endcode

    Accessibility: announced as a table, its rows as rows and its cells as cells; the
    header cells are column headers named by their titles. Up and Down move the current
    row (Page Up, Page Down, Home and End too), Shift extends the selection, Control+A
    selects every row, and the menu key opens the context menu.
*/
AbstractTable {
    id: root

    contentWidth: __columnsWidth
    contentHeight: listView.contentHeight
    __rowCount: listView.count
    __rowsTop: __rowHeight
    __hasCellNavigation: false
    __columnsView: __header

    /*! \internal */
    readonly property T.HorizontalHeaderView __header: listView.headerItem as T.HorizontalHeaderView

    onRowClicked: (row) => root.__selectCell(row, 0)
    onContentWidthChanged: if (root.__mirrored) root.__scrollToStart()

    ListView {
        id: listView

        // Viewport high and moved with the table, so that only the rows in view exist.
        x: 0
        y: root.contentY
        width: Math.max(root.contentWidth, root.width)
        height: root.height
        contentY: originY + root.contentY
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        model: root.model
        reuseItems: true
        headerPositioning: ListView.OverlayHeader

        header: T.HorizontalHeaderView {
            id: header

            // A header view lays out columns from the left only: turned around, they start at the right.
            transform: Scale {
                origin.x: header.width / 2
                xScale: root.__mirrored ? -1 : 1
            }
            width: listView.width
            height: root.__rowHeight
            z: 2
            model: root.__columnModel
            interactive: false
            resizableColumns: false
            clip: false
            rowHeightProvider: () => root.__rowHeight
            columnWidthProvider: (column) => root.__provideColumnWidth(column)
            onLayoutChanged: {
                for (let c = 0; c < root.__columnModel.count; ++c) {
                    const width = root.__provideColumnWidth(c);
                    const component = root.__headerComponentAt(c);
                    if (width >= 0 && component && component.width !== width) {
                        component.width = width;
                    }
                }
            }
            delegate: HeaderDelegate {
                id: headerDelegate

                __columnModel: root.__columnModel
                __mirrored: root.__mirrored
                implicitHeight: root.__rowHeight
                sortEnabled: headerComponent.role === root.sortRole
                sortOrder: root.sortOrder
                onClicked: root.columnClicked(index, headerComponent)
                onDoubleClicked: root.columnDoubleClicked(index, headerComponent)
            }
        }

        delegate: ListRowDelegate {
            id: row

            __table: root
            alternatingRows: root.alternatingRows
            width: listView.width
            highlighted: root.__selectionRevision >= 0 && root.selectionModel !== null && root.__itemModel !== null
                         && root.selectionModel.isSelected(root.__itemModel.index(index, 0))
            onClicked: root.rowClicked(index)
            onDoubleClicked: root.rowDoubleClicked(index)
        }
    }
}
