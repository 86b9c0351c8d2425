// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype ListRowDelegate
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief One row of a ListTableView: a cell per column of the table.

    Accessibility: announced as a row; its cells as cells.
*/
T.ItemDelegate {
    id: delegate

    /*! The row's model entry. */
    required property var model
    /*! The row. */
    required property int index
    /*! Odd rows use the alternate background colour. */
    property bool alternatingRows: false

    /*! \internal The table that shows the row. */
    property AbstractTable __table
    /*! \internal The table's theme, whose colours the row draws with. */
    readonly property Plicora.Theme __theme: __table ? __table.__theme : null
    /*! \internal The row is the table's current one, drawn with a frame while the table has the keyboard focus. */
    readonly property bool __current: __table !== null && __table.__selectionRevision >= 0 && __table.__currentRow() === index

    padding: 0
    height: __table ? __table.__rowHeight : implicitHeight
    hoverEnabled: true
    Accessible.role: Accessible.Row

    // The table holds the focus for its rows, so that its keys go on from the clicked row.
    onClicked: (delegate.__table ?? delegate).forceActiveFocus(Qt.MouseFocusReason)

    background: Rectangle {
        readonly property T.ItemDelegate _control: delegate
        readonly property AbstractTable _table: delegate.__table
        readonly property Plicora.Theme _theme: delegate.__theme

        color: !_table || !_theme ? "transparent"
             : _control.enabled && (_control.pressed || _control.highlighted) ? _theme.highlightColor
             : _control.enabled && _control.hovered ? _table.__hoverColor
             : delegate.alternatingRows && delegate.index % 2 === 1 ? _theme.alternateBackgroundColor
             : "transparent"
        // The current row, framed while the table has the keyboard focus.
        border.width: delegate.__current && _table.activeFocus ? 1 : 0
        border.color: _theme ? _theme.focusColor : "transparent"
    }

    contentItem: Row {
        spacing: 0

        Repeater {
            model: delegate.__table ? delegate.__table.__columnModel : null

            ListCellDelegate {
                entry: delegate.model
                rowIndex: delegate.index
                width: __headerComponent ? __headerComponent.width : 0
                height: delegate.__table.__rowHeight
                textColor: delegate.highlighted ? delegate.__theme.highlightedTextColor : delegate.__theme.textColor
            }
        }
    }
}
