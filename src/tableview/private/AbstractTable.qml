// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import QtQml.Models
import org.vexal.plicora as Plicora

/*!
    \qmltype AbstractTable
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief What ListTableView and VTableView share: columns, rows, selection, menu and keys.

    The table is a Flickable whose content the concrete view lays out; it holds the
    keyboard focus itself, so that its key handlers see every key. It is not interactive
    by dragging with a mouse (header cells are dragged to move columns); the mouse wheel
    scrolls it, and a finger drags it on touch screens.

    Accessibility: announced as a table; its rows and cells as rows and cells. Arrow keys
    move the current cell or row, Shift with an arrow extends the selection, Control+A
    selects everything in extended selection, the menu key opens the context menu.
*/
Flickable {
    id: root

    /*! The item model shown. */
    property var model
    /*! The column descriptions, in order. */
    property list<AbstractHeaderComponent> headerComponents
    /*! The number of rows shown. */
    readonly property int rowCount: __rowCount
    /*! The number of columns shown: the header components that were visible when set. */
    readonly property int columnCount: __columnCount
    /*! Odd rows use the alternate background colour. */
    property bool alternatingRows: true
    /*! Rows are two grid units high when true, three when false. */
    property bool compact: true
    /*! The entries of the context menu; without any, a right click opens nothing. */
    property list<QtObject> actions
    /*! The order that the header shows for the sorted column (a Qt sort order). */
    property int sortOrder: Qt.AscendingOrder
    /*! The role of the sorted column; the column whose header component has this role shows the indicator. */
    property int sortRole: -1
    /*! The selection; by default one made on model. */
    property ItemSelectionModel selectionModel: ItemSelectionModel {
        // Only item models can be selected in; a plain list or a count leaves it empty.
        model: root.__itemModel
    }
    /*! Cells, rows or columns (a TableView selection behaviour), or selection disabled. */
    property int selectionBehavior: TableView.SelectRows
    /*! Single or extended selection (a TableView selection mode). */
    property int selectionMode: TableView.ExtendedSelection

    /*! A header cell was clicked. */
    signal columnClicked(int column, AbstractHeaderComponent headerComponent)
    /*! A header cell was double clicked. */
    signal columnDoubleClicked(int column, AbstractHeaderComponent headerComponent)
    /*! A row was clicked. */
    signal rowClicked(int row)
    /*! A row was double clicked. */
    signal rowDoubleClicked(int row)

    /*! \internal One element per shown column, its role headerComponent holding the column. */
    readonly property ListModel __columnModel: ListModel {
        dynamicRoles: false
    }
    /*! \internal */
    readonly property real __rowHeight: Plicora.Units.gridUnit * (compact ? 2 : 3)
    /*! \internal Set by the concrete view. */
    property int __rowCount: 0
    /*! \internal */
    readonly property int __columnCount: __columnModel.count
    /*! \internal */
    property bool __isControlModifier: false
    /*! \internal */
    property bool __isShiftModifier: false
    /*! \internal Counts selection changes, so that rows re-evaluate their highlight. */
    property int __selectionRevision: 0
    /*!
        \internal
        The theme whose colours rows and cells draw with, the table's own, rather than one
        of every cell: a table's cells take the colours of the table. Cells read the colours
        through it, since the theme's colour properties cannot be overridden.
    */
    readonly property Plicora.Theme __theme: root.Plicora.Theme
    /*! \internal Hover tint; transparent on mobile devices, which do not hover. */
    readonly property color __hoverColor: Plicora.Settings.isMobile ? "transparent" : Plicora.ColorUtils.withAlpha(Plicora.Theme.hoverColor, 0.3)
    /*! \internal */
    property bool __completed: false
    /*! \internal Counts changes of the columns, so that cells find their column's component again. */
    property int __columnsRevision: 0
    /*! \internal The widths of the shown columns, followed so that the views lay their columns out again. */
    readonly property real __columnsWidth: __columnsContentWidth()
    /*! \internal Columns run from the right. */
    readonly property bool __mirrored: LayoutMirroring.enabled
    /*! \internal The model, when it is an item model. */
    readonly property AbstractItemModel __itemModel: root.model as AbstractItemModel
    /*! \internal The cell a Shift selection extends from. */
    property point __anchor: Qt.point(-1, -1)
    /*! \internal The view that lays out the columns: it knows the widths set on it and which columns it has loaded. */
    property TableView __columnsView
    /*! \internal The y of the first row in the content, below any header. */
    property real __rowsTop: 0
    /*! \internal Whether the rows use the current column (a list table has one column only). */
    property bool __hasCellNavigation: true

    /*! Rebuilds the column model from headerComponents. */
    function updateModel(): void {
        const columns = [];
        for (let i = 0; i < headerComponents.length; ++i) {
            const component = headerComponents[i];
            if (component && component.visible) {
                columns.push({ headerComponent: component });
            }
        }
        // One change for the views, however many columns.
        __columnModel.clear();
        __columnModel.append(columns);
    }

    /*! \internal The header component of a shown column, null outside. */
    function __headerComponentAt(column: int): AbstractHeaderComponent {
        if (column < 0 || column >= __columnModel.count) {
            return null;
        }
        return __columnModel.get(column).headerComponent as AbstractHeaderComponent;
    }

    /*!
        \internal
        The row of the selection's current index, -1 without one. Read afresh at every call:
        the index follows rows that the model inserts or removes before it, and tells nobody.
    */
    function __currentRow(): int {
        return selectionModel ? selectionModel.currentIndex.row : -1;
    }

    /*! \internal The column of the selection's current index, -1 without one. */
    function __currentColumn(): int {
        return selectionModel ? selectionModel.currentIndex.column : -1;
    }

    /*! \internal The sum of the widths of the shown, visible columns. */
    function __columnsContentWidth(): real {
        let total = 0;
        for (let i = 0; i < __columnModel.count; ++i) {
            const component = __headerComponentAt(i);
            if (component && component.visible) {
                total += component.width;
            }
        }
        return total;
    }

    /*! \internal The width of a column given the width set on the view for it. */
    function __columnWidth(column: int, explicitWidth: real): real {
        const component = __headerComponentAt(column);
        if (!component) {
            return 0;
        }
        if (!component.resizable) {
            return component.width;
        }
        if (explicitWidth > 0) {
            return Math.max(explicitWidth, component.minimumWidth);
        }
        return component.width;
    }

    /*! \internal What the views' column-width providers answer: -1 (the view's default) until the column is loaded, 0 beyond the shown columns. */
    function __provideColumnWidth(column: int): real {
        // A model column that no header component describes is not shown.
        if (column >= __columnModel.count) {
            return 0;
        }
        if (!__columnsView || !__columnsView.isColumnLoaded(column)) {
            return -1;
        }
        return __columnWidth(column, __columnsView.explicitColumnWidth(column));
    }

    /*! \internal Selects a cell as a click with the held modifiers does. */
    function __selectCell(row: int, column: int): void {
        if (!selectionModel || selectionBehavior === TableView.SelectionDisabled || !__itemModel) {
            return;
        }
        const index = __itemModel.index(row, column);
        const single = selectionMode === TableView.SingleSelection;
        if (__isControlModifier && !single) {
            selectionModel.setCurrentIndex(index, ItemSelectionModel.Toggle);
            if (!selectionModel.hasSelection) {
                selectionModel.clear();
                selectionModel.clearCurrentIndex();
            }
            __anchor = Qt.point(column, row);
        } else if (__isShiftModifier && !single) {
            __selectRange(__currentRow(), __currentColumn(), row, column);
        } else {
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect);
            __anchor = Qt.point(column, row);
        }
    }

    /*! \internal Applies __selectCell to every cell of a row. */
    function __selectRow(row: int): void {
        for (let column = 0; column < columnCount; ++column) {
            __selectCell(row, column);
        }
    }

    /*!
        \internal
        Applies __selectCell to every cell of a column, with the same result, but a column
        at a time: cell by cell, a column of a long model would take the selection model
        quadratic time.
    */
    function __selectColumn(column: int): void {
        if (!selectionModel || selectionBehavior === TableView.SelectionDisabled || !__itemModel || rowCount === 0) {
            return;
        }
        const single = selectionMode === TableView.SingleSelection;
        const top = __itemModel.index(0, column);
        const bottom = __itemModel.index(rowCount - 1, column);
        if (__isControlModifier && !single) {
            selectionModel.select(top, ItemSelectionModel.Toggle | ItemSelectionModel.Columns);
            selectionModel.setCurrentIndex(bottom, ItemSelectionModel.NoUpdate);
            if (!selectionModel.hasSelection) {
                selectionModel.clear();
                selectionModel.clearCurrentIndex();
            }
            __anchor = Qt.point(column, rowCount - 1);
        } else if (__isShiftModifier && !single) {
            // Every row from the current cell's column to this one: the union of the rectangles.
            const currentColumn = __currentColumn();
            const from = currentColumn >= 0 ? currentColumn : 0;
            for (let c = Math.min(from, column); c <= Math.max(from, column); ++c) {
                selectionModel.select(__itemModel.index(0, c), ItemSelectionModel.Select | ItemSelectionModel.Columns);
            }
        } else {
            __selectWholeColumn(column);
        }
    }

    /*! \internal Clears the selection, selects a whole column and makes its last cell current. */
    function __selectWholeColumn(column: int): void {
        selectionModel.clearCurrentIndex();
        selectionModel.select(__itemModel.index(0, column), ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Columns);
        selectionModel.setCurrentIndex(__itemModel.index(rowCount - 1, column), ItemSelectionModel.NoUpdate);
        __anchor = Qt.point(column, rowCount - 1);
    }

    /*! \internal Adds every cell of the rectangle between two cells, both included. */
    function __selectRange(fromRow: int, fromColumn: int, toRow: int, toColumn: int): void {
        const top = Math.max(0, Math.min(fromRow, toRow));
        const bottom = Math.max(fromRow, toRow);
        const left = Math.max(0, Math.min(fromColumn, toColumn));
        const right = Math.max(fromColumn, toColumn);
        for (let r = top; r <= bottom; ++r) {
            for (let c = left; c <= right; ++c) {
                selectionModel.select(__itemModel.index(r, c), ItemSelectionModel.Select);
            }
        }
    }

    /*! \internal Clears the selection, then makes each cell of a row current with select, from the first column on. */
    function __selectRowCells(row: int): void {
        selectionModel.clear();
        selectionModel.clearCurrentIndex();
        for (let column = 0; column < columnCount; ++column) {
            selectionModel.setCurrentIndex(__itemModel.index(row, column), ItemSelectionModel.Select);
        }
    }

    /*! \internal Selects every cell, one whole column at a time. */
    function __selectAll(): void {
        if (!selectionModel || !__itemModel || selectionBehavior === TableView.SelectionDisabled
                || selectionMode === TableView.SingleSelection || rowCount === 0) {
            return;
        }
        selectionModel.clearSelection();
        // A list table selects by its first column.
        const columns = __hasCellNavigation ? columnCount : 1;
        for (let c = 0; c < columns; ++c) {
            selectionModel.select(__itemModel.index(0, c), ItemSelectionModel.Select | ItemSelectionModel.Columns);
        }
    }

    /*!
        \internal
        Moves the current cell by a number of rows and columns from the keyboard, selecting
        what a click there selects, or, with Shift, everything from the anchor to it.
    */
    function __moveCurrent(rows: int, columns: int): void {
        if (!selectionModel || !__itemModel || rowCount === 0) {
            return;
        }
        const currentRow = __currentRow();
        const currentColumn = __currentColumn();
        // Without a current cell the first move lands on the first row.
        if (currentRow < 0 || currentColumn < 0) {
            __moveCurrentTo(0, 0);
        } else {
            __moveCurrentTo(currentRow + rows, currentColumn + columns);
        }
    }

    /*! \internal Makes a cell current from the keyboard, as __moveCurrent does. */
    function __moveCurrentTo(targetRow: int, targetColumn: int): void {
        if (!selectionModel || !__itemModel || rowCount === 0) {
            return;
        }
        const currentRow = __currentRow();
        const currentColumn = __currentColumn();
        const valid = currentRow >= 0 && currentColumn >= 0;
        const lastColumn = __hasCellNavigation ? Math.max(0, columnCount - 1) : 0;
        const fromRow = valid ? currentRow : 0;
        const fromColumn = valid ? currentColumn : 0;
        const row = Math.max(0, Math.min(rowCount - 1, targetRow));
        const column = Math.max(0, Math.min(lastColumn, targetColumn));
        const index = __itemModel.index(row, column);
        const extend = __isShiftModifier && selectionMode !== TableView.SingleSelection
            && selectionBehavior !== TableView.SelectionDisabled;
        if (selectionBehavior === TableView.SelectionDisabled) {
            selectionModel.setCurrentIndex(index, ItemSelectionModel.NoUpdate);
        } else if (extend) {
            const anchored = __anchor.x >= 0;
            const anchorRow = anchored ? __anchor.y : fromRow;
            const anchorColumn = anchored ? __anchor.x : fromColumn;
            selectionModel.clearSelection();
            if (selectionBehavior === TableView.SelectRows && __hasCellNavigation) {
                __selectRange(anchorRow, 0, row, lastColumn);
            } else if (selectionBehavior === TableView.SelectColumns) {
                __selectRange(0, anchorColumn, rowCount - 1, column);
            } else {
                __selectRange(anchorRow, anchorColumn, row, column);
            }
            __anchor = Qt.point(anchorColumn, anchorRow);
            selectionModel.setCurrentIndex(index, ItemSelectionModel.NoUpdate);
        } else {
            if (selectionBehavior === TableView.SelectRows) {
                selectionModel.select(index, ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Rows);
            } else if (selectionBehavior === TableView.SelectColumns) {
                selectionModel.select(index, ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Columns);
            } else {
                selectionModel.select(index, ItemSelectionModel.ClearAndSelect);
            }
            selectionModel.setCurrentIndex(index, ItemSelectionModel.NoUpdate);
            __anchor = Qt.point(column, row);
        }
        __ensureVisible(row, column);
    }

    /*! \internal Scrolls so that a cell lies inside the viewport. */
    function __ensureVisible(row: int, column: int): void {
        const rowTop = __rowsTop + row * __rowHeight;
        const visibleTop = contentY + __rowsTop;
        if (rowTop < visibleTop) {
            contentY = Math.max(0, rowTop - __rowsTop);
        } else if (rowTop + __rowHeight > contentY + height) {
            contentY = Math.min(Math.max(0, contentHeight - height), rowTop + __rowHeight - height);
        }
        if (!__hasCellNavigation) {
            return;
        }
        let left = 0;
        for (let c = 0; c < column; ++c) {
            left += __headerComponentAt(c).width;
        }
        const component = __headerComponentAt(column);
        const right = left + (component ? component.width : 0);
        // Columns run from the right of the content in right-to-left layouts.
        const start = __mirrored ? contentWidth - right : left;
        const end = __mirrored ? contentWidth - left : right;
        if (start < contentX) {
            contentX = Math.max(0, start);
        } else if (end > contentX + width) {
            contentX = Math.max(0, Math.min(contentWidth - width, end - width));
        }
    }

    /*! \internal Opens the context menu at a point of the table, when it has entries. */
    function __openContextMenu(x: real, y: real): bool {
        if (actions.length === 0) {
            return false;
        }
        if (!contextMenuLoader.active) {
            contextMenuLoader.active = true;
        }
        const menu = contextMenuLoader.item as T.Menu;
        menu.popup(root, x, y);
        return true;
    }

    /*! \internal Keeps the start of the columns in view on the side they start from. */
    function __scrollToStart(): void {
        contentX = __mirrored ? Math.max(0, contentWidth - width) : 0;
    }

    interactive: false
    clip: true
    focus: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Table

    // While the table is created the list grows one entry at a time: the columns are built once, when it is complete.
    onHeaderComponentsChanged: if (__completed) updateModel()
    Component.onCompleted: {
        __completed = true;
        updateModel();
    }
    on__MirroredChanged: __scrollToStart()

    /*! \internal Lays the columns out again after a change of the columns or their widths. */
    function __relayoutColumns(): void {
        ++__columnsRevision;
        if (__completed && __columnsView) {
            // A new provider makes the view lay its columns out again at its next polish, once
            // however many changes come, and also when asked from inside a layout (a list
            // table's header writes the widths back).
            __columnsView.columnWidthProvider = (column) => root.__provideColumnWidth(column);
        }
    }

    on__ColumnsWidthChanged: __relayoutColumns()

    Connections {
        target: root.__columnModel

        function onRowsInserted(): void {
            root.__relayoutColumns();
        }
        function onRowsRemoved(): void {
            root.__relayoutColumns();
        }
        function onRowsMoved(): void {
            root.__relayoutColumns();
        }
        function onModelReset(): void {
            root.__relayoutColumns();
        }
    }

    Connections {
        target: root.selectionModel

        function onSelectionChanged(): void {
            ++root.__selectionRevision;
        }
        function onCurrentChanged(): void {
            ++root.__selectionRevision;
        }
    }

    Keys.onPressed: (event) => {
        root.__isControlModifier = (event.modifiers & Qt.ControlModifier) !== 0;
        root.__isShiftModifier = (event.modifiers & Qt.ShiftModifier) !== 0;
        // Left and right follow the reading direction.
        const forward = root.__mirrored ? -1 : 1;
        const pageRows = Math.max(1, Math.floor((root.height - root.__rowsTop) / root.__rowHeight) - 1);
        const row = root.__currentRow();
        const column = root.__currentColumn();
        const valid = row >= 0 && column >= 0;
        const currentRow = valid ? row : 0;
        const currentColumn = valid ? column : 0;
        switch (event.key) {
        case Qt.Key_Up:
            root.__moveCurrent(-1, 0);
            break;
        case Qt.Key_Down:
            root.__moveCurrent(1, 0);
            break;
        // A list table has no current column: there the keys scroll sideways.
        case Qt.Key_Left:
            if (root.__hasCellNavigation) {
                root.__moveCurrent(0, -forward);
            } else {
                root.__scrollBy(-Plicora.Units.gridUnit * 4, 0);
            }
            break;
        case Qt.Key_Right:
            if (root.__hasCellNavigation) {
                root.__moveCurrent(0, forward);
            } else {
                root.__scrollBy(Plicora.Units.gridUnit * 4, 0);
            }
            break;
        case Qt.Key_PageUp:
            root.__moveCurrent(-pageRows, 0);
            break;
        case Qt.Key_PageDown:
            root.__moveCurrent(pageRows, 0);
            break;
        case Qt.Key_Home:
            root.__moveCurrentTo(0, currentColumn);
            break;
        case Qt.Key_End:
            root.__moveCurrentTo(root.rowCount - 1, currentColumn);
            break;
        case Qt.Key_Menu: {
            const rowTop = root.__rowsTop + currentRow * root.__rowHeight - root.contentY;
            const y = Math.max(root.__rowsTop, Math.min(root.height, rowTop + root.__rowHeight / 2));
            if (!root.__openContextMenu(root.width / 2, y)) {
                event.accepted = false;
            }
            break;
        }
        default:
            if (event.matches(StandardKey.SelectAll) && root.selectionMode === TableView.ExtendedSelection) {
                root.__selectAll();
            } else {
                event.accepted = false;
            }
            return;
        }
    }
    Keys.onReleased: (event) => {
        root.__isControlModifier = (event.modifiers & Qt.ControlModifier) !== 0;
        root.__isShiftModifier = (event.modifiers & Qt.ShiftModifier) !== 0;
        event.accepted = false;
    }

    /*! \internal Scrolls by a distance, within the content. */
    function __scrollBy(dx: real, dy: real): void {
        contentX = Math.max(0, Math.min(Math.max(0, contentWidth - width), contentX + dx));
        contentY = Math.max(0, Math.min(Math.max(0, contentHeight - height), contentY + dy));
    }

    // The table is not dragged with a mouse; the wheel and touch screens scroll it.
    WheelHandler {
        parent: root
        orientation: Qt.Vertical
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => {
            const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * root.__rowHeight * 3;
            // A wheel without a horizontal axis scrolls sideways with Shift.
            if ((event.modifiers & Qt.ShiftModifier) !== 0) {
                root.__scrollBy(root.__mirrored ? delta : -delta, 0);
            } else {
                root.__scrollBy(0, -delta);
            }
        }
    }
    WheelHandler {
        parent: root
        orientation: Qt.Horizontal
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => {
            const delta = event.pixelDelta.x !== 0 ? event.pixelDelta.x : event.angleDelta.x / 120 * root.__rowHeight * 3;
            root.__scrollBy(-delta, 0);
        }
    }
    DragHandler {
        id: touchDrag

        property point _start

        parent: root
        target: null
        acceptedDevices: PointerDevice.TouchScreen
        onActiveChanged: {
            if (active) {
                _start = Qt.point(root.contentX, root.contentY);
            }
        }
        onActiveTranslationChanged: {
            if (!active) {
                return;
            }
            root.__scrollBy(_start.x - activeTranslation.x - root.contentX, _start.y - activeTranslation.y - root.contentY);
        }
    }

    // Above all content: notes the modifiers of every press and lets it through, so that
    // Control and Shift clicks work also before the table has seen a key.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: 10
        acceptedButtons: Qt.LeftButton
        onPressed: (mouse) => {
            root.__isControlModifier = (mouse.modifiers & Qt.ControlModifier) !== 0;
            root.__isShiftModifier = (mouse.modifiers & Qt.ShiftModifier) !== 0;
            mouse.accepted = false;
        }
    }

    // Under all content: right clicks only, every other click goes through.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => {
            root.forceActiveFocus(Qt.MouseFocusReason);
            mouse.accepted = root.__openContextMenu(mouse.x, mouse.y);
        }
    }

    Loader {
        id: contextMenuLoader

        parent: root
        active: false
        sourceComponent: Controls.Menu {
            contentData: root.actions
        }
    }
}
