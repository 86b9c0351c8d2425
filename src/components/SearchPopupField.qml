// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype SearchPopupField
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief A search field that grows into a popup of results.

    \deprecated Use the framework's SearchDialog in new applications.

    When the field takes focus it grows into a popup below itself (or, when
    the window has no room below, around itself), holding
    \l popupContentItem, as a rule a list view of results, in a scroll view.
    The field moves into the popup, so the user keeps typing in the same
    field while the results show under it:

    \qml
    SearchPopupField {
        onAccepted: results.model = search(text)
        ListView { id: results; delegate: RoundedItemDelegate { } }
    }
    \endqml

    Accessibility: the search field is announced as a search field; Tab or
    Down moves from it into the results, Escape closes the popup.
*/
T.Control {
    id: root

    /*!
        The popup's content, as a rule a list view of results. It is placed in
        the popup's scroll view, which handles overflow.
    */
    default property alias popupContentItem: scrollView.contentItem

    /*!
        The text of the search field.
    */
    property string text

    /*!
        When true, automatic acceptance waits 2.5 seconds after typing, for
        expensive searches.
    */
    property bool delaySearch: false

    /*!
        Whether \l accepted() follows the text as it changes (texts longer
        than two characters), or comes only on Return or Enter.
    */
    property bool autoAccept: true

    /*!
        \deprecated Read by nothing.
    */
    property bool spaceAvailableLeft: true

    /*!
        \deprecated Read by nothing.
    */
    property bool spaceAvailableRight: true

    /*!
        The focus of the search field.
    */
    property bool fieldFocus

    /*!
        The popup that holds the field and the results while searching.
    */
    readonly property alias popup: popup

    /*!
        The search field. An application may replace it with a field of its
        own.
    */
    property Plicora.SearchField searchField: Plicora.SearchField {}

    /*!
        The user triggered a search: with \l autoAccept, the text changed and is
        longer than two characters; without it, Return was pressed on a text
        that is not empty.
    */
    signal accepted()

    readonly property Item __overlay: T.Overlay.overlay

    function __placeField(container: Item): void {
        const field = root.searchField;
        if (!field)
            return;
        field.parent = container;
        field.anchors.left = container.left;
        field.anchors.right = container.right;
    }

    // A field that lost the focus again before this turn came does not open
    // the popup, unless it is a new field that had the focus when it came.
    function __openPopup(newField: bool): void {
        if (popup.opened || (!newField && !root.searchField?.activeFocus))
            return;
        if (!popup.visible)
            popup.z = Qt.binding(() => popup.Plicora.OverlayZStacking.z);
        popup.open();
    }

    padding: 0
    focusPolicy: Qt.NoFocus
    activeFocusOnTab: true

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    onActiveFocusChanged: {
        const field = root.searchField;
        if (root.activeFocus && field)
            field.forceActiveFocus(Qt.TabFocusReason);
    }
    onVisibleChanged: {
        if (!root.visible)
            popup.close();
    }
    onSearchFieldChanged: {
        const focused = root.searchField?.activeFocus ?? false;
        root.__placeField(popup.visible ? fieldContainer : closedContent);
        if (focused)
            Qt.callLater(root.__openPopup, true);
    }
    Component.onCompleted: root.__placeField(closedContent)

    // The field's properties follow the control's both ways, whichever
    // field is in place.
    Binding {
        target: root.searchField
        property: "text"
        value: root.text
    }
    Binding {
        target: root.searchField
        property: "delaySearch"
        value: root.delaySearch
    }
    Binding {
        target: root.searchField
        property: "autoAccept"
        value: root.autoAccept
    }
    Binding {
        target: root.searchField
        property: "focus"
        value: root.fieldFocus
    }
    Connections {
        target: root.searchField

        function onTextChanged(): void {
            root.text = root.searchField.text;
        }
        function onFocusChanged(): void {
            root.fieldFocus = root.searchField.focus;
        }
        function onActiveFocusChanged(): void {
            // Not inside the focus change: the popup moves the field.
            if (root.searchField.activeFocus)
                Qt.callLater(root.__openPopup, false);
        }
        function onAccepted(): void {
            if (root.autoAccept) {
                if (root.searchField.text.length > 2)
                    root.accepted();
            } else if (root.searchField.text.length === 0) {
                popup.close();
            } else {
                root.accepted();
            }
        }
    }

    // Tab and Down move from the field into the results.
    component FieldContainer: Item {
        implicitWidth: root.searchField?.implicitWidth ?? 0
        implicitHeight: root.searchField?.implicitHeight ?? 0
        Keys.onPressed: event => {
            if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Down) && root.popupContentItem) {
                root.popupContentItem.forceActiveFocus(Qt.TabFocusReason);
                event.accepted = true;
            }
        }
    }

    contentItem: FieldContainer {
        id: closedContent
    }

    T.Popup {
        id: popup

        // The width of the frame, which lies just outside the control.
        readonly property real borderWidth: popupBackground.border.width
        readonly property real collapsedHeight: (root.searchField?.implicitHeight ?? 0)
                                                + topMargin + bottomMargin + topPadding + bottomPadding
        readonly property real realisticHeight: root.__overlay
                                                ? Math.min((root.searchField?.implicitHeight ?? 0) + Plicora.Units.gridUnit * 20,
                                                           root.__overlay.height - topMargin - bottomMargin)
                                                : 0
        readonly property real realisticContentHeight: realisticHeight - topPadding - bottomPadding
        // Up as far as needed to stay in the window, never above its top.
        readonly property real yOffset: root.__overlay
                                        ? Math.max(-root.Plicora.ScenePosition.y,
                                                   Math.min(0, root.__overlay.height - root.Plicora.ScenePosition.y - realisticHeight))
                                        : 0
        readonly property Item __fieldBackground: root.searchField?.background ?? null

        parent: root
        margins: 0
        clip: false
        Plicora.OverlayZStacking.layer: Plicora.OverlayZStacking.Dialog
        z: Plicora.OverlayZStacking.z

        x: -borderWidth
        y: 0
        implicitWidth: root.width + 2 * borderWidth
        height: collapsedHeight
        topPadding: 0
        leftPadding: borderWidth
        rightPadding: borderWidth
        bottomPadding: borderWidth

        onVisibleChanged: {
            if (popup.visible) {
                root.__placeField(fieldContainer);
                const field = root.searchField;
                if (field)
                    field.forceActiveFocus();
            } else {
                root.__placeField(closedContent);
            }
        }
        onAboutToHide: {
            if (root.searchField)
                root.searchField.focus = false;
        }
        onOpened: {
            if (popup.__fieldBackground)
                popup.__fieldBackground.opacity = 0;
            popupBackground.opacity = 1;
            popup.y = Qt.binding(() => popup.yOffset);
            popup.height = Qt.binding(() => popup.realisticHeight);
        }
        onClosed: {
            // A closing popup gives the focus back to the item that had it
            // before it opened, the field, which would open it again.
            if (root.searchField)
                root.searchField.focus = false;
            if (popup.__fieldBackground)
                popup.__fieldBackground.opacity = 1;
            popupBackground.opacity = 0;
            popup.y = 0;
            popup.height = Qt.binding(() => popup.collapsedHeight);
        }

        enter: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: popup.__fieldBackground
                        property: "opacity"
                        to: 0
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: popupBackground
                        property: "opacity"
                        to: 1
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: popup.yOffset
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.realisticHeight
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
        exit: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: 0
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.collapsedHeight
                        duration: Plicora.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        target: popup.__fieldBackground
                        property: "opacity"
                        to: 1
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: popupBackground
                        property: "opacity"
                        to: 0
                        duration: Plicora.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }

        background: DialogRoundedBackground {
            id: popupBackground

            opacity: 0
        }

        contentItem: Item {
            // While growing or shrinking, the content is clipped to the
            // rounded shape.
            layer.enabled: popup.enter.running || popup.exit.running
            layer.effect: Plicora.ShadowedTexture {
                color: "transparent"
                radius: popupBackground.radius - popup.leftPadding - popup.bottomPadding
            }

            ColumnLayout {
                anchors {
                    top: parent.top
                    left: parent.left
                    right: parent.right
                }
                height: popup.realisticContentHeight
                spacing: 0

                FieldContainer {
                    id: fieldContainer

                    Layout.fillWidth: true
                }

                Plicora.Separator {
                    Layout.fillWidth: true
                }

                Controls.ScrollView {
                    id: scrollView

                    Plicora.Theme.colorSet: Plicora.Theme.View
                    Plicora.Theme.inherit: false
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }
}
