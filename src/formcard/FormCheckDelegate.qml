// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormCheckDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A row of a form card with a check box at its start; the whole row
    is the check box.

    \c checked, \c checkState, \c tristate and \c nextCheckState work as on
    any check delegate, and the drawn check box follows them. \c text is the
    label (up to two lines), \c description a second line in the disabled
    colour; \c leading and \c trailing hold items for the ends of the row.
    Clicking the row or the check box, or pressing Space, advances the state
    once and emits \c toggled and \c clicked.

    Accessibility: announced as a check box named by \c text, with its check
    state and toggle action; the description is read as static text.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.CheckDelegate {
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
    /*!
        The label that shows \l description, for adjusting its look.
    */
    readonly property alias descriptionItem: internalDescriptionItem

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

    // The template's press action only emits `clicked` and its toggle action
    // flips `checked` without `toggled`; callers that store the setting on
    // `toggled` would miss both. They do what a click on the row does.
    Accessible.onPressAction: {
        if (root.enabled) {
            root._advance();
            root.clicked();
        }
    }
    Accessible.onToggleAction: {
        if (root.enabled) {
            root._advance();
        }
    }

    /*! \internal */
    function _advance(): void {
        const next = root.nextCheckState;
        if (typeof next === "function") {
            root.checkState = next();
        } else if (root.tristate) {
            root.checkState = (root.checkState + 1) % 3;
        } else {
            root.toggle();
            root.toggled();
        }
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

        Controls.CheckBox {
            id: checkBoxItem

            // Legible in every style and scheme.
            indicator: FormCheckIndicator { control: checkBoxItem }

            focusPolicy: Qt.NoFocus
            enabled: root.enabled
            checkState: root.checkState
            nextCheckState: root.nextCheckState
            tristate: root.tristate
            checked: root.checked
            Accessible.ignored: true
            Layout.rightMargin: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

            onCheckStateChanged: {
                // Also runs when the box follows the row; only a change the
                // box made itself is carried over.
                if (checkBoxItem.checkState === root.checkState) {
                    return;
                }
                if (!root.tristate && checkBoxItem.checkState !== Qt.PartiallyChecked) {
                    // Unlike an assignment, toggle() leaves the caller's
                    // binding of `checked` in place.
                    root.toggle();
                } else {
                    // A tristate box, or a custom nextCheckState, advances
                    // without `toggled`: the row follows it all the same.
                    root.checkState = checkBoxItem.checkState;
                }
            }
            onToggled: root.toggled()
            onClicked: root.clicked()
            onPressAndHold: root.pressAndHold()
            onDoubleClicked: root.doubleClicked()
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
                // The row itself carries the text.
                Accessible.ignored: true
                Layout.fillWidth: true
            }

            T.Label {
                id: internalDescriptionItem

                horizontalAlignment: Text.AlignLeft
                text: root.description
                color: Plicora.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: root.description !== ""
                Layout.fillWidth: true
            }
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
