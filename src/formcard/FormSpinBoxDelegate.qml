// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormSpinBoxDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card for a whole number, edited with a spin box.

    On the desktop the style's spin box sits under the title \c label; on
    mobile (\c Plicora.Settings.isMobile) a compact control of a minus button,
    the value and a plus button sits at the right of the title, sized for
    touch and without typing. Both show the same \c value, which lives in the
    spin box whatever the presentation, so switching presentations keeps
    it. \c from, \c to, \c stepSize, \c textFromValue and \c valueFromText work as
    on a spin box; a non-empty \c statusMessage shows under the row as a
    message of the kind \c status.

    Accessibility: on the desktop the spin box takes the focus and is named
    by \c label; on mobile the row takes it, and its buttons are named
    "Decrease" and "Increase" (their icons' meaning).
*/
AbstractFormDelegate {
    id: root

    /*! The title of the row. */
    required property string label
    /*! The current value. */
    property alias value: spinBox.value
    /*! The lowest value. */
    property alias from: spinBox.from
    /*! The highest value. */
    property alias to: spinBox.to
    /*! The step of increase and decrease. */
    property alias stepSize: spinBox.stepSize
    /*! Formats a value for display: function (value, locale) returning a string. */
    property alias textFromValue: spinBox.textFromValue
    /*! Parses typed text: function (text, locale) returning an integer. */
    property alias valueFromText: spinBox.valueFromText
    /*! The spin box's displayed text. */
    readonly property alias displayText: spinBox.displayText
    /*! The kind of the status message, a Plicora.MessageType. */
    property var status: Plicora.MessageType.Information
    /*! The status message; none shows while empty. */
    property string statusMessage

    /*! Raises the value by \c stepSize, as the spin box does. */
    function increase(): void {
        root._spinBox.increase();
    }
    /*! Lowers the value by \c stepSize, as the spin box does. */
    function decrease(): void {
        root._spinBox.decrease();
    }

    // The style's spin box, typed, so that the code that drives it compiles.
    readonly property T.SpinBox _spinBox: spinBox
    readonly property bool _mobile: Plicora.Settings.isMobile

    focusPolicy: root._mobile ? Qt.StrongFocus : Qt.NoFocus
    background: null
    Accessible.name: root.label

    onClicked: root._spinBox.forceActiveFocus()

    contentItem: ColumnLayout {
        RowLayout {
            spacing: 0
            Layout.fillWidth: true

            T.Label {
                // Set explicitly: only an explicit alignment follows layout mirroring.
                horizontalAlignment: Text.AlignLeft
                text: root.label
                color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            SpinButton {
                text: i18ndc("plicora-addons6", "@action:button", "Decrease")
                display: T.AbstractButton.IconOnly
                icon.name: "list-remove-symbolic"
                isStart: true
                isEnd: false
                onClicked: root.decrease()
            }

            T.Pane {
                visible: root._mobile
                focusPolicy: Qt.NoFocus
                topPadding: 0
                bottomPadding: 0
                leftPadding: Plicora.Units.largeSpacing * 2
                rightPadding: Plicora.Units.largeSpacing * 2
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: Plicora.Units.gridUnit * 2

                contentItem: T.Label {
                    text: {
                        const format = root.textFromValue;
                        return typeof format === "function" ? format(root.value, root.locale) : String(root.value);
                    }
                    color: Plicora.Theme.textColor
                    verticalAlignment: Text.AlignVCenter
                }

                background: Item {
                    id: valueFrame

                    implicitHeight: Plicora.Units.gridUnit * 2

                    readonly property color _frame: Plicora.ColorUtils.linearInterpolation(
                        Plicora.Theme.backgroundColor, Plicora.Theme.textColor, Plicora.Theme.frameContrast)

                    Rectangle {
                        width: valueFrame.width
                        height: 1
                        color: valueFrame._frame
                    }
                    Rectangle {
                        y: valueFrame.height - 1
                        width: valueFrame.width
                        height: 1
                        color: valueFrame._frame
                    }
                }
            }

            SpinButton {
                text: i18ndc("plicora-addons6", "@action:button", "Increase")
                display: T.AbstractButton.IconOnly
                icon.name: "list-add"
                isStart: false
                isEnd: true
                onClicked: root.increase()
            }
        }

        Controls.SpinBox {
            id: spinBox

            visible: !root._mobile
            locale: root.locale
            Accessible.name: root.label
            Layout.fillWidth: true
        }

        Plicora.InlineMessage {
            text: root.statusMessage
            type: root.status
            visible: root.statusMessage !== ""
            Layout.fillWidth: true
            Layout.topMargin: root.statusMessage !== "" ? Plicora.Units.smallSpacing : 0
        }
    }
}
