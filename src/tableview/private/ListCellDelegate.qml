// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype ListCellDelegate
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief One cell of a ListTableView row: the column's item delegate over the entry's value.

    Accessibility: announced as a cell named by the value it shows.
*/
T.Control {
    id: cell

    /*! The column. */
    required property int index
    /*! The column model's element: model.headerComponent is the column. */
    required property var model
    /*! The column, the column model's role of that name. */
    required property AbstractHeaderComponent headerComponent
    /*! The row's model entry. */
    property var entry
    /*! The row. */
    property int rowIndex: -1
    /*! \internal The colour of the default label. */
    property color textColor

    /*! \internal */
    readonly property AbstractHeaderComponent __headerComponent: cell.headerComponent
    /*! \internal */
    readonly property var __value: entry && __headerComponent && __headerComponent.textRole.length > 0
                                   ? entry[__headerComponent.textRole] : undefined

    hoverEnabled: false
    padding: 0
    Accessible.role: Accessible.Cell
    Accessible.name: __value === undefined || __value === null ? "" : "" + __value

    contentItem: AbstractHeaderComponent.CellLoader {
        modelData: cell.__value
        model: cell.entry
        row: cell.rowIndex
        column: cell.index
        textColor: cell.textColor
        sourceComponent: cell.__headerComponent ? cell.__headerComponent.itemDelegate : null
    }
}
