// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Qt.labs.qmlmodels
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.tableview

// Tables: a list of people that the page sorts when a header is clicked, with
// columns to drag around and a context menu, and a table model of planets
// with cell selection. Both scroll sideways where the page is narrow.
Item {
    id: page

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    // The roles of the people list, which the sort indicator compares.
    enum Column {
        Name = 1,
        City,
        Born,
        Role
    }

    readonly property var people: [
        { name: "Ada Lovelace", city: "London", born: 1815, role: "Mathematician" },
        { name: "Grace Hopper", city: "New York", born: 1906, role: "Rear admiral and computer scientist" },
        { name: "Edsger Dijkstra", city: "Rotterdam", born: 1930, role: "Computer scientist" },
        { name: "Barbara Liskov", city: "Los Angeles", born: 1939, role: "Computer scientist" },
        { name: "Alan Turing", city: "London", born: 1912, role: "Mathematician and cryptanalyst" },
        { name: "Katherine Johnson", city: "White Sulphur Springs", born: 1918, role: "Mathematician" },
        { name: "Donald Knuth", city: "Milwaukee", born: 1938, role: "Computer scientist" },
        { name: "Margaret Hamilton", city: "Paoli", born: 1936, role: "Software engineer" },
        { name: "John von Neumann", city: "Budapest", born: 1903, role: "Mathematician and physicist" },
        { name: "Frances Allen", city: "Peru, New York", born: 1932, role: "Computer scientist" },
        { name: "Dennis Ritchie", city: "Bronxville", born: 1941, role: "Computer scientist" },
        { name: "Sophie Wilson", city: "Leeds", born: 1957, role: "Computer scientist" }
    ]

    // The application sorts; the table only shows which column is sorted.
    function sortPeople(role: int, order: int): void {
        const key = role === TableViewGallery.Column.City ? "city"
                  : role === TableViewGallery.Column.Born ? "born"
                  : role === TableViewGallery.Column.Role ? "role" : "name";
        const sorted = page.people.slice().sort((a, b) => {
            const left = a[key];
            const right = b[key];
            const result = left < right ? -1 : left > right ? 1 : 0;
            return order === Qt.AscendingOrder ? result : -result;
        });
        peopleModel.clear();
        for (const person of sorted) {
            peopleModel.append(person);
        }
        peopleTable.sortRole = role;
        peopleTable.sortOrder = order;
    }

    Component.onCompleted: sortPeople(TableViewGallery.Column.Name, Qt.AscendingOrder)

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    ListModel {
        id: peopleModel
    }

    TableModel {
        id: planetModel

        TableModelColumn { display: "name" }
        TableModelColumn { display: "moons" }
        TableModelColumn { display: "distance" }
        TableModelColumn { display: "rings" }

        rows: [
            { name: "Mercury", moons: 0, distance: "0.39 AU", rings: "No" },
            { name: "Venus", moons: 0, distance: "0.72 AU", rings: "No" },
            { name: "Earth", moons: 1, distance: "1 AU", rings: "No" },
            { name: "Mars", moons: 2, distance: "1.52 AU", rings: "No" },
            { name: "Jupiter", moons: 95, distance: "5.2 AU", rings: "Yes" },
            { name: "Saturn", moons: 146, distance: "9.54 AU", rings: "Yes" },
            { name: "Uranus", moons: 28, distance: "19.2 AU", rings: "Yes" },
            { name: "Neptune", moons: 16, distance: "30.06 AU", rings: "Yes" }
        ]
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Plicora.Units.largeSpacing
        spacing: Plicora.Units.mediumSpacing

        Label {
            Layout.fillWidth: true
            text: "ListTableView: click a header to sort, drag the name and city headers to move them"
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        ListTableView {
            id: peopleTable

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 3
            model: peopleModel
            onColumnClicked: (column, headerComponent) => {
                const order = peopleTable.sortRole === headerComponent.role && peopleTable.sortOrder === Qt.AscendingOrder
                    ? Qt.DescendingOrder : Qt.AscendingOrder;
                page.sortPeople(headerComponent.role, order);
            }
            actions: [
                Action {
                    text: "Select all"
                    icon.name: "edit-select-all"
                    onTriggered: peopleTable.selectionModel.select(peopleModel.index(0, 0),
                                                                   ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Columns)
                },
                Action {
                    text: "Clear selection"
                    icon.name: "edit-select-none"
                    onTriggered: peopleTable.selectionModel.clear()
                }
            ]
            headerComponents: [
                HeaderComponent {
                    title: "Name"
                    textRole: "name"
                    role: TableViewGallery.Column.Name
                    width: Plicora.Units.gridUnit * 10
                    draggable: true
                    leading: Plicora.Icon {
                        implicitWidth: Plicora.Units.iconSizes.small
                        implicitHeight: Plicora.Units.iconSizes.small
                        source: "user-identity"
                    }
                },
                HeaderComponent {
                    title: "City"
                    textRole: "city"
                    role: TableViewGallery.Column.City
                    width: Plicora.Units.gridUnit * 9
                    draggable: true
                },
                HeaderComponent {
                    title: "Born"
                    textRole: "born"
                    role: TableViewGallery.Column.Born
                    width: Plicora.Units.gridUnit * 5
                    resizable: false
                },
                HeaderComponent {
                    title: "Known as"
                    textRole: "role"
                    role: TableViewGallery.Column.Role
                    width: Plicora.Units.gridUnit * 9
                }
            ]

            ScrollBar.horizontal: ScrollBar {}
            ScrollBar.vertical: ScrollBar {}
        }

        Label {
            Layout.fillWidth: true
            text: "VTableView: click, Control-click or Shift-click cells; arrows move the current cell"
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        VTableView {
            id: planetTable

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 2
            model: planetModel
            compact: false
            headerComponents: [
                HeaderComponent {
                    title: "Planet"
                    width: Plicora.Units.gridUnit * 7
                },
                HeaderComponent {
                    title: "Moons"
                    width: Plicora.Units.gridUnit * 5
                    // A cell of its own: a bar as long as the number of moons.
                    itemDelegate: Item {
                        id: moonsCell

                        // Kept bound to the cell's value by the table.
                        property var modelData
                        readonly property int moons: modelData

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: Plicora.Units.largeSpacing
                            width: Math.max(2, Math.min(moonsCell.width - 2 * Plicora.Units.largeSpacing,
                                                        moonsCell.moons / 146 * (moonsCell.width - 2 * Plicora.Units.largeSpacing)))
                            height: Plicora.Units.smallSpacing
                            radius: height / 2
                            color: Plicora.Theme.highlightColor
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: Plicora.Units.largeSpacing
                            text: moonsCell.moons
                            color: Plicora.Theme.textColor
                        }
                    }
                },
                HeaderComponent {
                    title: "Distance from the Sun"
                    width: Plicora.Units.gridUnit * 7
                },
                HeaderComponent {
                    title: "Rings"
                    width: Plicora.Units.gridUnit * 5
                }
            ]

            ScrollBar.horizontal: ScrollBar {}
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
