// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormHeader
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief The heading of a section of a settings form, placed in the page's
    column above a FormCard.

    \c title is the heading's text; each entry of \c actions becomes a tool
    button at the end of the row, followed by any \c trailing items. Past \c
    maximumWidth (the card's default) the heading centres itself so that it
    lines up with the centred card below it.

    Accessibility: the title is announced with the heading role; the action
    buttons are ordinary buttons named after their actions.

    \image gallery-formcard.png The form-card page of the gallery
*/
Item {
    id: root

    /*!
        The heading's text.
    */
    property alias title: headerContent.text
    /*!
        Items shown at the end of the heading's row, after the action
        buttons.
    */
    property alias trailing: header.data
    /*!
        The widest the content grows; beyond it, it centres itself. By
        default 30 grid units, the width cards share.
    */
    property real maximumWidth: Plicora.Units.gridUnit * 30
    /*!
        Actions shown as tool buttons at the end of the heading's row.
    */
    property list<T.Action> actions
    /*!
        The space above the heading.
    */
    property real topPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    /*!
        The space between the heading and the card below it.
    */
    property real bottomPadding: Plicora.Units.smallSpacing
    /*!
        The space left of the title.

        Beside a centred card the title sits close to the card's rounded
        edge.
    */
    property real leftPadding: root.cardWidthRestricted ? Plicora.Units.smallSpacing : Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    /*!
        The space right of the title and buttons.
    */
    property real rightPadding: root.cardWidthRestricted ? Plicora.Units.smallSpacing : Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
    /*!
        Whether the item is wider than \l maximumWidth, and so keeps that
        width and centres itself.
    */
    readonly property bool cardWidthRestricted: root.width > root.maximumWidth

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Layout.fillWidth: true
    implicitHeight: header.implicitHeight
    implicitWidth: header.implicitWidth + header.anchors.leftMargin + header.anchors.rightMargin

    RowLayout {
        id: header

        readonly property real sideMargin: root.cardWidthRestricted ? Math.round((root.width - root.maximumWidth) / 2) : 0

        anchors {
            fill: parent
            leftMargin: header.sideMargin
            rightMargin: header.sideMargin
        }

        T.Label {
            id: headerContent

            // Set explicitly: only an explicit alignment follows layout mirroring.
            horizontalAlignment: Text.AlignLeft
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            color: Plicora.Theme.textColor
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: headerContent.text
            Layout.fillWidth: true
        }

        Repeater {
            // Counted rather than handed the list itself: a model of objects
            // cannot hold the null entries that `actions` allows.
            model: root.actions.length

            Controls.ToolButton {
                required property int index
                readonly property T.Action entry: root.actions[index] ?? null
                readonly property Plicora.Action frameworkAction: entry as Plicora.Action

                action: entry
                // Framework actions can take themselves out of every bar.
                visible: entry !== null && (frameworkAction === null || frameworkAction.visible)
                Accessible.description: frameworkAction !== null ? frameworkAction.tooltip : ""
            }
        }
    }
}
