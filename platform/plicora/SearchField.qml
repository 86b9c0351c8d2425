// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype SearchField
    \inqmlmodule org.vexal.plicora
    \brief A text field for searching, with a search icon at its start and a
    clear button at its end while it holds text.

    \list
    \li accepted(): the search should run with the current \c text. With \c
    autoAccept (default true) it is emitted on every change of the text, or,
    with \c delaySearch, once the text has not changed for 2.5 seconds;
    without \c autoAccept, only when the user presses Return. Return always
    accepts at once, and so does the clear button.
    \li placeholderText: "Search…" by default.
    \endlist

    Accessibility: announced as a search field named after its placeholder;
    the clear button ("Clear Search") is reached with Tab.

    \image gallery-framework.png The framework page of the gallery
*/
T.TextField {
    id: root

    /*!
        Wait for a pause in typing (default false), for searches that are
        slow or go over the network.
    */
    property bool delaySearch: false
    property bool autoAccept: true

    /*! \internal */
    readonly property bool _mirrored: LayoutMirroring.enabled

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    placeholderText: Translation.tr("@info:placeholder", "Search…")
    inputMethodHints: Qt.ImhNoPredictiveText
    padding: Units.smallSpacing
    leftPadding: Units.smallSpacing * 2 + (root._mirrored ? clearButton.width : searchIcon.width + Units.smallSpacing)
    rightPadding: Units.smallSpacing * 2 + (root._mirrored ? searchIcon.width + Units.smallSpacing : clearButton.width)
    hoverEnabled: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    // Set, rather than left to the text, so that it mirrors with the layout.
    horizontalAlignment: TextInput.AlignLeft

    color: root.enabled ? Theme.textColor : Theme.disabledTextColor
    placeholderTextColor: Theme.disabledTextColor
    selectionColor: Theme.highlightColor
    selectedTextColor: Theme.highlightedTextColor

    Theme.colorSet: Theme.View
    Theme.inherit: false

    Accessible.role: Accessible.EditableText
    Accessible.searchEdit: true
    Accessible.name: root.placeholderText

    onTextChanged: {
        if (!root.autoAccept)
            return;
        if (root.delaySearch)
            quietTimer.restart();
        else
            root.accepted();
    }
    // Return, the clear button and the timer all end up here: whichever came
    // first, no later acceptance is still pending.
    onAccepted: quietTimer.stop()

    Timer {
        id: quietTimer

        interval: 2500
        onTriggered: root.accepted()
    }

    T.Label {
        id: placeholder

        x: root.leftPadding
        y: root.topPadding
        width: root.width - (root.leftPadding + root.rightPadding)
        height: root.height - (root.topPadding + root.bottomPadding)
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: root.verticalAlignment
        // Mirrored with the field, like the field's own text.
        LayoutMirroring.enabled: root._mirrored
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        visible: !root.length && !root.preeditText
        Accessible.ignored: true
    }

    Icon {
        id: searchIcon

        anchors.verticalCenter: root.verticalCenter
        x: root._mirrored ? root.width - width - Units.smallSpacing * 2 : Units.smallSpacing * 2
        implicitWidth: Units.iconSizes.small
        implicitHeight: Units.iconSizes.small
        source: "search"
        color: Theme.disabledTextColor
    }

    FieldButton {
        id: clearButton

        anchors.verticalCenter: root.verticalCenter
        x: root._mirrored ? Units.smallSpacing : root.width - width - Units.smallSpacing
        // Hidden rather than removed, so that the text does not jump when
        // the first character is typed.
        opacity: root.length > 0 ? 1 : 0
        enabled: root.length > 0 && !root.readOnly
        iconName: root._mirrored ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl"
        text: Translation.tr("@action:button", "Clear Search")
        onClicked: {
            root.clear();
            root.forceActiveFocus();
            // Without automatic acceptance, or with a delay, the emptied field
            // would not search now; without both, clearing has accepted.
            if (!root.autoAccept || root.delaySearch)
                root.accepted();
        }
    }

    background: TextFieldBackground {
        control: root
    }
}
