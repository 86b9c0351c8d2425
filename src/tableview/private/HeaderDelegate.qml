// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype HeaderDelegate
    \inqmlmodule org.vexal.plicoraaddons.tableview
    \internal
    \brief The header cell of one column: leading item, title and sort indicator.

    A tap emits clicked, a double tap doubleClicked. A draggable column's header can be
    dragged along the header onto another draggable column, which moves the column there.

    Accessibility: announced as a column header named by the column's title.
*/
T.Control {
    id: delegate

    /*! The column's position in the column model. */
    required property int index
    /*! The column. */
    required property AbstractHeaderComponent headerComponent
    /*! This column is the sorted one. */
    property bool sortEnabled: false
    /*! The order to show (a Qt sort order). */
    property int sortOrder: Qt.AscendingOrder
    /*! The indicator shown while sortEnabled. */
    property Component sortIndicator: Plicora.Icon {
        objectName: "sortIndicator"
        source: "arrow-up-symbolic"
        implicitWidth: Plicora.Units.iconSizes.small
        implicitHeight: Plicora.Units.iconSizes.small
        rotation: delegate.sortEnabled && delegate.sortOrder === Qt.DescendingOrder ? 180 : 0

        Behavior on rotation {
            RotationAnimation {
                direction: RotationAnimation.Counterclockwise
                duration: Plicora.Units.longDuration
            }
        }
    }

    /*! A tap on the header cell. */
    signal clicked()
    /*! A double tap on the header cell. */
    signal doubleClicked()

    /*! \internal The table's column model, which a drop reorders. */
    property ListModel __columnModel
    /*! \internal The header is turned around in right-to-left layouts; its cells turn back. */
    property bool __mirrored: false
    /*! \internal */
    readonly property bool __dragged: dragHandler.active
    /*! \internal Another draggable column's header hovers over this one. */
    readonly property bool __dropTarget: dropArea.containsDrag && dropArea.drag.source !== delegate
    /*! \internal */
    property real __dragStartX: 0

    implicitWidth: headerComponent.width
    padding: Plicora.Units.smallSpacing
    z: __dragged ? 2 : 0
    transform: Scale {
        origin.x: delegate.width / 2
        xScale: delegate.__mirrored ? -1 : 1
    }

    Accessible.role: Accessible.ColumnHeader
    Accessible.name: headerComponent.title

    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    background: Rectangle {
        readonly property T.Control _control: delegate

        color: !_control.enabled ? "transparent"
             : _control.hovered && !Plicora.Settings.isMobile ? Plicora.ColorUtils.withAlpha(Plicora.Theme.hoverColor, 0.3)
             : Plicora.Theme.backgroundColor
        border.color: delegate.__dropTarget ? Plicora.Theme.highlightColor : "transparent"

        Plicora.Separator {
            anchors {
                top: parent.top
                bottom: parent.bottom
                right: parent.right
            }
            visible: !delegate.__dragged && !dropArea.containsDrag
        }
        Plicora.Separator {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            visible: !delegate.__dragged && !dropArea.containsDrag
        }
    }

    contentItem: DropArea {
        id: dropArea

        onDropped: (drop) => {
            const source = drop.source as HeaderDelegate;
            if (!source || !delegate.__columnModel || !delegate.headerComponent.draggable) {
                return;
            }
            const from = source.index;
            const to = delegate.index;
            if (from === -1 || to === -1 || from === to) {
                return;
            }
            delegate.__columnModel.move(from, to, 1);
            drop.accept();
        }

        RowLayout {
            anchors.fill: parent
            spacing: delegate.spacing

            Loader {
                Layout.alignment: Qt.AlignVCenter
                active: delegate.headerComponent.leading !== null
                visible: active
                sourceComponent: delegate.headerComponent.leading
            }
            AbstractHeaderComponent.CellLoader {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                Layout.fillHeight: true
                modelData: delegate.headerComponent.title
                index: delegate.index
                column: delegate.index
                textColor: Plicora.Theme.textColor
                sourceComponent: delegate.headerComponent.headerDelegate
            }
            Loader {
                Layout.alignment: Qt.AlignVCenter
                active: delegate.sortEnabled
                visible: active
                sourceComponent: delegate.sortIndicator
            }
        }
    }

    TapHandler {
        onTapped: delegate.clicked()
        onDoubleTapped: delegate.doubleClicked()
    }

    DragHandler {
        id: dragHandler

        enabled: delegate.headerComponent.draggable
        target: delegate
        yAxis.enabled: false
        cursorShape: Qt.SizeAllCursor
        onActiveChanged: {
            if (active) {
                delegate.__dragStartX = delegate.x;
                delegate.Drag.start();
            } else {
                delegate.Drag.drop();
                delegate.x = delegate.__dragStartX;
            }
        }
    }
}
