// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.dateandtime

// What the calendar models give a view: a month page over MonthModel, its
// week-day header from the model, and the months of the year from YearModel.
Item {
    id: page

    // A calendar date from C++ reaches script as the start of its day in UTC;
    // this is the same day at local midnight, for local formatting.
    function localDay(day: date): date {
        return new Date(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate())
    }

    function monthTitle(month: int, year: int): string {
        return Qt.locale().standaloneMonthName(month - 1, Locale.LongFormat) + " " + year
    }

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    MonthModel {
        id: monthModel
    }

    YearModel {
        id: yearModel

        year: monthModel.year
    }

    Rectangle {
        anchors.fill: parent
        color: Plicora.Theme.backgroundColor
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Plicora.Units.largeSpacing
        width: Math.min(parent.width - 2 * Plicora.Units.largeSpacing, Plicora.Units.gridUnit * 24)
        spacing: Plicora.Units.mediumSpacing

        Label {
            text: "MonthModel"
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Plicora.Units.smallSpacing

            Button {
                text: "Previous month"
                // The arrow points to where the earlier month lies, which is
                // the right in a right-to-left layout.
                icon.name: mirrored ? "go-next" : "go-previous"
                display: AbstractButton.IconOnly
                flat: true
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: text
                onClicked: monthModel.previous()
            }
            Label {
                Layout.fillWidth: true
                text: page.monthTitle(monthModel.month, monthModel.year)
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            Button {
                text: "Today"
                icon.name: "go-jump-today"
                flat: true
                onClicked: monthModel.goToday()
            }
            Button {
                text: "Next month"
                icon.name: mirrored ? "go-previous" : "go-next"
                display: AbstractButton.IconOnly
                flat: true
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: text
                onClicked: monthModel.next()
            }
        }

        // Read once: the names follow the locale, which does not change while
        // the page is shown.
        Row {
            Layout.fillWidth: true

            Repeater {
                model: monthModel.weekDays

                Label {
                    required property string modelData

                    width: dayGrid.cellWidth
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 0.7
                    Accessible.ignored: true
                }
            }
        }

        GridView {
            id: dayGrid

            Layout.fillWidth: true
            Layout.preferredHeight: cellHeight * 6
            cellWidth: Math.floor(width / 7)
            cellHeight: Plicora.Units.gridUnit * 2
            interactive: false
            activeFocusOnTab: true
            keyNavigationEnabled: true
            currentIndex: 0
            model: monthModel
            Accessible.role: Accessible.Table
            Accessible.name: page.monthTitle(monthModel.month, monthModel.year)

            delegate: ItemDelegate {
                id: dayCell

                required property int index
                required property int dayNumber
                required property bool sameMonth
                required property date date
                required property bool isSelected
                required property bool isToday

                function choose() {
                    monthModel.selected = date
                    if (!sameMonth) {
                        monthModel.month = date.getMonth() + 1
                        monthModel.year = date.getFullYear()
                    }
                }

                width: dayGrid.cellWidth
                height: dayGrid.cellHeight
                focusPolicy: Qt.NoFocus
                text: dayNumber
                highlighted: isSelected
                opacity: sameMonth ? 1 : 0.6
                Accessible.name: date.toLocaleDateString(Qt.locale(), Locale.LongFormat)
                Accessible.selectable: true
                Accessible.selected: isSelected
                onClicked: {
                    dayGrid.currentIndex = index
                    choose()
                }

                contentItem: Label {
                    text: dayCell.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: dayCell.isSelected ? Plicora.Theme.highlightedTextColor : Plicora.Theme.textColor
                    font.bold: dayCell.isToday
                }
                background: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        radius: width / 2
                        color: dayCell.isSelected ? Plicora.Theme.highlightColor
                             : dayCell.hovered ? Plicora.Theme.hoverColor : "transparent"
                        opacity: dayCell.hovered && !dayCell.isSelected ? 0.3 : 1
                    }
                    // Today keeps its ring when it is selected too; the keyboard's
                    // place in the grid takes the focus colour.
                    Rectangle {
                        readonly property bool keyboardCurrent: dayCell.GridView.isCurrentItem && dayGrid.activeFocus

                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - (dayCell.isSelected ? 6 : 0)
                        height: width
                        radius: width / 2
                        visible: dayCell.isToday || keyboardCurrent
                        color: "transparent"
                        border.width: 2
                        border.color: keyboardCurrent ? Plicora.Theme.focusColor
                                    : dayCell.isSelected ? Plicora.Theme.highlightedTextColor : Plicora.Theme.highlightColor
                    }
                }
            }

            Keys.onReturnPressed: (currentItem as ItemDelegate)?.click()
            Keys.onEnterPressed: (currentItem as ItemDelegate)?.click()
            Keys.onSpacePressed: (currentItem as ItemDelegate)?.click()
        }

        Label {
            Layout.fillWidth: true
            text: "Selected: " + page.localDay(monthModel.selected).toLocaleDateString(Qt.locale(), Locale.LongFormat)
            // Set, so that it mirrors in a right-to-left layout whatever the text's own direction.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }

        Label {
            Layout.topMargin: Plicora.Units.largeSpacing
            text: "YearModel: the months of " + yearModel.year
            font.bold: true
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 6
            columnSpacing: Plicora.Units.smallSpacing
            rowSpacing: Plicora.Units.smallSpacing

            Repeater {
                model: yearModel

                Button {
                    required property int index
                    // The role "display" is taken by the button's own property of that name.
                    required property var model

                    Layout.fillWidth: true
                    text: model.display
                    flat: true
                    // Shown, not toggled: the model's month decides which one is marked.
                    highlighted: monthModel.month === index + 1
                    Accessible.checkable: true
                    Accessible.checked: highlighted
                    Accessible.name: page.monthTitle(index + 1, yearModel.year)
                    onClicked: monthModel.month = index + 1
                }
            }
        }
    }
}
