// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype SearchDialog
    \inqmlmodule org.vexal.plicora
    \brief A dialog for finding one entry among many.

    A dialog for finding one entry among many: a search field on top and the
    results below. The application filters \c model by \c text (as a rule in
    a binding or in onTextChanged); the dialog shows what the model holds.

    Up and Down (and Page Up, Page Down) move through the results while the
    field keeps the focus; Return chooses the highlighted result (clicking
    it) and emits accepted(); Escape closes the dialog.

    Accessibility: announced as a dialog; the field as a search field, the
    results as a list.
*/
Dialog {
    id: root

    /*!
        What the user typed.
    */
    property alias text: searchField.text
    /*!
        The results and how each is shown; a delegate that is a button is
        clicked when the user chooses it by keyboard.
    */
    property alias model: list.model
    /*!
        The results and how each is shown; a delegate that is a button is
        clicked when the user chooses it by keyboard.
    */
    property alias delegate: list.delegate
    /*!
        The highlighted result (the first one after each change of the
        text).
    */
    property alias currentIndex: list.currentIndex
    /*!
        The highlighted result (the first one after each change of the
        text).
    */
    readonly property alias currentItem: list.currentItem
    readonly property alias count: list.count
    /*!
        Shown while there are no results ("No results found").
    */
    property string emptyText: Translation.tr("@info:placeholder", "No results found")
    /*!
        The field's placeholder ("Search…").
    */
    property alias searchFieldPlaceholderText: searchField.placeholderText

    showCloseButton: false
    padding: 0
    topPadding: 0
    preferredWidth: Units.gridUnit * 30
    preferredHeight: Units.gridUnit * 20

    onOpened: {
        searchField.forceActiveFocus();
        searchField.selectAll();
    }

    /*! \internal */
    function _choose(): void {
        const chosen = list.currentItem as T.AbstractButton;
        if (chosen)
            chosen.clicked();
        root.accept();
    }

    header: T.Control {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        padding: Units.largeSpacing
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        contentItem: SearchField {
            id: searchField

            KeyNavigation.tab: list
            Keys.onUpPressed: list.decrementCurrentIndex()
            Keys.onDownPressed: list.incrementCurrentIndex()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp) {
                    list.currentIndex = Math.max(0, list.currentIndex - list._rowsPerPage);
                    event.accepted = true;
                } else if (event.key === Qt.Key_PageDown) {
                    list.currentIndex = Math.min(list.count - 1, list.currentIndex + list._rowsPerPage);
                    event.accepted = true;
                }
            }
            // Return chooses; with automatic acceptance the field accepts on
            // every keystroke, so listen to the key itself.
            Keys.onReturnPressed: root._choose()
            Keys.onEnterPressed: root._choose()
            onTextChanged: list.currentIndex = list.count > 0 ? 0 : -1
        }

        background: Item {
            Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    contentItem: Item {
        implicitWidth: Units.gridUnit * 20
        implicitHeight: Units.gridUnit * 10

        ListView {
            id: list

            readonly property int _rowsPerPage: Math.max(1, Math.floor(height / Math.max(1, currentItem ? currentItem.height : Units.gridUnit * 2)))

            anchors.fill: parent
            clip: true
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Keys.onReturnPressed: root._choose()
            Keys.onEnterPressed: root._choose()
            onCountChanged: {
                if (list.currentIndex < 0 && list.count > 0)
                    list.currentIndex = 0;
            }
            Accessible.role: Accessible.List

            highlight: Rectangle {
                color: ColorUtils.tintWithAlpha("transparent", Theme.highlightColor, 0.25)
                radius: 3
            }
        }

        ScrollBar {
            flickable: list
            x: root.mirrored ? 0 : parent.width - width
            height: parent.height
        }

        PlaceholderMessage {
            anchors.centerIn: parent
            width: parent.width - Units.gridUnit * 4
            visible: list.count === 0
            text: root.emptyText
            icon.name: "search"
        }
    }

    footer: null
}
