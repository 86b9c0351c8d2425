// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype AbstractFormDelegate
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief The base of every row of a form card.

    The base of every row of a form card: an item delegate that fills the
    card's width, pads its content, and tints its background on hover, press
    and keyboard focus.

    Give it a \c contentItem; it sizes itself from that item plus its
    padding. Its side padding follows the container's \c
    _internal_formcard_margins when the container sets one. Setting \c
    background to null removes the feedback and lets neighbouring separators
    ignore the row.

    Accessibility: announced as its item-delegate template does, named by \c
    text, with a press action.

    \image gallery-formcard.png The form-card page of the gallery
*/
T.ItemDelegate {
    id: root

    horizontalPadding: {
        // Containers without the property hold the default; a missing value
        // reads as NaN here and falls back like zero.
        const margins = root.parent ? Number(Reflect.get(root.parent, "_internal_formcard_margins")) : 0;
        return margins ? margins : Plicora.Units.gridUnit;
    }
    verticalPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + root.topPadding + root.bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    background: FormDelegateBackground {
        control: root
    }

    Layout.fillWidth: true
}
