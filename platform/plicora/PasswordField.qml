// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype PasswordField
    \inqmlmodule org.vexal.plicora
    \brief A text field for passwords.

    A text field for passwords: the characters are hidden until the user
    presses the eye button at the field's end (or the application sets \c
    showPassword).

    While hidden the text cannot be copied out, input methods are told that
    it is sensitive and no word suggestions are offered.

    \list
    \li placeholderText: "Password" by default.
    \endlist

    Accessibility: announced as a password field; the eye button is reached
    with Tab and announced as "Show Password" or "Hide Password".

    \image gallery-framework.png The framework page of the gallery
*/
T.TextField {
    id: root

    /*!
        Whether the text is shown in the clear (default false).
    */
    property bool showPassword: false

    /*! \internal */
    readonly property bool _mirrored: LayoutMirroring.enabled

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    echoMode: root.showPassword ? TextInput.Normal : TextInput.Password
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                      | (root.showPassword ? 0 : Qt.ImhHiddenText)
    placeholderText: Translation.tr("@info:placeholder", "Password")
    padding: Units.smallSpacing
    leftPadding: Units.smallSpacing * 2 + (root._mirrored ? toggle.width : 0)
    rightPadding: Units.smallSpacing * 2 + (root._mirrored ? 0 : toggle.width)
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
    Accessible.passwordEdit: !root.showPassword
    Accessible.name: root.placeholderText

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

    FieldButton {
        id: toggle

        anchors.verticalCenter: root.verticalCenter
        x: root._mirrored ? Units.smallSpacing : root.width - width - Units.smallSpacing
        iconName: root.showPassword ? "password-show-off" : "password-show-on"
        text: root.showPassword ? Translation.tr("@action:button", "Hide Password")
                                : Translation.tr("@action:button", "Show Password")
        onClicked: root.showPassword = !root.showPassword
    }

    background: TextFieldBackground {
        control: root
    }
}
