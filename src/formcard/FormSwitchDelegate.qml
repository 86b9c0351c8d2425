// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormSwitchDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card with a switch at its end; the whole row is
    the switch.

    \c checked works as on any switch delegate and the drawn switch follows
    it. \c text is the label (up to two lines), \c description a second line
    in the disabled colour; \c leading and \c trailing hold items for the
    ends of the row.

    Accessibility: announced as a check box named by \c text and described
    by \c description; its press and toggle actions flip the switch and emit
    \c toggled.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.SwitchDelegate {
    id: root

    /*!
        A second line below the row's text, in a smaller, quieter style;
        hidden when empty.
    */
    property string description
    /*!
        An item shown before the text, at the row's start (\c null for
        none).
    */
    property var leading: null
    /*!
        The space between \l leading and the text.
    */
    property real leadingPadding: Plicora.Units.smallSpacing
    /*!
        An item shown after the text, at the row's end (\c null for none).
    */
    property var trailing: null
    /*!
        The space between the text and \l trailing.
    */
    property real trailingPadding: Plicora.Units.smallSpacing

    topPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    bottomPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    leftPadding: root._sideMargin
    rightPadding: root._sideMargin

    /*! \internal */
    readonly property real _sideMargin: {
        const margins = root.parent ? Number(Reflect.get(root.parent, "_internal_formcard_margins")) : 0;
        return margins ? margins : Plicora.Units.gridUnit;
    }

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + root.topPadding + root.bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    background: FormDelegateBackground {
        control: root
    }

    Accessible.role: Accessible.CheckBox
    Accessible.description: root.description
    // Toggling the switch programmatically emits no `toggled` of its own, yet
    // callers commonly store the setting from that signal.
    Accessible.onPressAction: {
        if (!root.enabled) {
            return;
        }
        switchItem.toggle();
        root.toggled();
        root.clicked();
    }
    Accessible.onToggleAction: {
        if (!root.enabled) {
            return;
        }
        switchItem.toggle();
        root.toggled();
    }

    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: 0

        ContentItemLoader {
            id: leadingLoader

            readonly property Item item: root.leading as Item

            contentItem: root.leading
            visible: leadingLoader.item !== null
            implicitWidth: leadingLoader.item ? leadingLoader.item.implicitWidth : 0
            implicitHeight: leadingLoader.item ? leadingLoader.item.implicitHeight : 0
            Layout.rightMargin: leadingLoader.item ? root.leadingPadding : 0
        }

        ColumnLayout {
            spacing: Plicora.Units.smallSpacing
            Layout.fillWidth: true

            T.Label {
                // Set explicitly: only an explicit alignment follows layout mirroring.
                horizontalAlignment: Text.AlignLeft
                text: root.text
                color: root.enabled ? Plicora.Theme.textColor : Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            T.Label {
                horizontalAlignment: Text.AlignLeft
                text: root.description
                color: Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Accessible.ignored: true
                Layout.fillWidth: true
            }
        }

        Controls.Switch {
            id: switchItem

            // Legible in every style and scheme.
            indicator: FormSwitchIndicator { control: switchItem }

            focusPolicy: Qt.NoFocus
            enabled: root.enabled
            checked: root.checked
            Accessible.ignored: true
            Layout.leftMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

            onCheckedChanged: {
                // Also runs when the switch follows the row; writing back the
                // same value would only cut the caller's binding of `checked`.
                if (switchItem.checked !== root.checked) {
                    root.toggle();
                }
            }
            onToggled: root.toggled()
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
        }

        ContentItemLoader {
            id: trailingLoader

            readonly property Item item: root.trailing as Item

            contentItem: root.trailing
            visible: trailingLoader.item !== null
            implicitWidth: trailingLoader.item ? trailingLoader.item.implicitWidth : 0
            implicitHeight: trailingLoader.item ? trailingLoader.item.implicitHeight : 0
            Layout.leftMargin: trailingLoader.item ? root.trailingPadding : 0
        }
    }
}
