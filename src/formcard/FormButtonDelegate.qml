// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormButtonDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A clickable row of a form card that ends in an arrow, for opening
    a page or a dialog.

    \c text is the title (up to two lines), \c description a short second
    line; \c icon.name adds an icon (sized by \c icon.width and \c
    icon.height), and \c leading holds an item for the start of the row.
    Clicking, Space or the accessible press action emits \c clicked or
    triggers \c action. Hiding the background hides the arrow too.

    Accessibility: announced as a list item named by \c text, with the
    description as a static text inside it; its press action triggers \c
    action when one is set and emits \c clicked otherwise.

    \image gallery-formcard.png The form-card page of the gallery
*/
AbstractFormDelegate {
    id: root

    /*!
        A second line below the row's text, in a smaller, quieter style;
        hidden when empty.
    */
    property string description
    /*!
        The label that shows \l description, for adjusting its look.
    */
    readonly property alias descriptionItem: internalDescriptionItem
    /*!
        An item shown before the text, at the row's start (\c null for
        none).
    */
    property var leading: null
    /*!
        The space between \l leading and the text.
    */
    property real leadingPadding: Plicora.Units.smallSpacing

    icon {
        width: Plicora.Units.iconSizes.small
        height: Plicora.Units.iconSizes.small
    }

    Accessible.onPressAction: {
        if (root.action) {
            root.action.trigger();
        } else {
            root.clicked();
        }
    }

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

        Plicora.Icon {
            id: iconItem

            readonly property bool shown: root.icon.name !== ""

            visible: iconItem.shown
            source: root.icon.name
            color: root.icon.color
            // A disabled row shows it in its icon too.
            opacity: root.enabled ? 1 : 0.4
            implicitWidth: iconItem.shown ? root.icon.width : 0
            implicitHeight: iconItem.shown ? root.icon.height : 0
            Layout.rightMargin: iconItem.shown ? Plicora.Units.largeSpacing + Plicora.Units.smallSpacing : 0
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
                elide: Text.ElideRight
                visible: root.description !== ""
                Accessible.ignored: !internalDescriptionItem.visible
                Layout.fillWidth: true
            }
        }

        FormArrow {
            // Points where the page opens: towards the end of the line.
            direction: root.mirrored ? Qt.LeftArrow : Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Plicora.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
