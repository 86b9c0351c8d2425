// SPDX-License-Identifier: LGPL-2.1-or-later

/*!
    \qmltype HeaderComponent
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \brief One column of a ListTableView or VTableView.

    A header component tells a table what one of its columns shows: the header \c title,
    the model role whose value its cells show (\c textRole), the \c role value that the
    table compares with its \c sortRole to show the sort indicator, its \c width and
    \c minimumWidth, whether it is \c visible, \c resizable and \c draggable (onto another
    column, to move it there), and the components that draw its cells (\c itemDelegate),
    its header (\c headerDelegate) and an item before the header text (\c leading).

    The default cell and header components are a label of the value, elided, which shows
    the whole text in a tool tip while hovered if it does not fit. A cell component sees
    \c modelData (the value), \c model (the row's entry), \c row and \c column; a table
    cell also \c index. A header component sees \c modelData (the title) and \c index.
    Components declared in a file with \c{pragma ComponentBehavior: Bound} do not see
    these names; they declare properties of the same names instead (for example
    \c{property var modelData}), which the table keeps bound to the cell's values.

    \code
    ListTableView {
        model: people
        headerComponents: [
            HeaderComponent { title: "Name"; textRole: "name"; role: PeopleModel.NameRole; width: 200 },
            HeaderComponent { title: "Age"; textRole: "age"; role: PeopleModel.AgeRole; width: 80; resizable: false }
        ]
    }
    \endcode

    Accessibility: the title names the column's header cell, which assistive technology
    announces as a column header; the cells are announced as cells of their table.
*/
AbstractHeaderComponent {}
