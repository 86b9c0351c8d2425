// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components as Components

/*!
    \qmltype FormCardDialog
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A small modal dialog whose body is a column of form rows, under a
    heading and above a row of standard buttons.

    Every item declared inside the dialog (\c content, the default property)
    becomes a row of its body. The body asks its rows for tighter side
    margins than a card's (\c _internal_formcard_margins), so that base rows,
    check and switch rows and separators line up with the heading and the
    buttons; radio rows keep their own padding. The dialog is centred over
    the window, as wide as the window allows up to \c Plicora.Units.gridUnit
    × 15, and no row rounds its corners.

    Accessibility: announced as a dialog named by its title; its rows and
    buttons are reached with Tab, and Escape rejects it.
*/
T.Dialog {
    id: root

    /*! The rows of the dialog's body. */
    default property alias content: column.data

    parent: T.Overlay.overlay
    x: Math.round(((root.parent ? root.parent.width : 0) - root.width) / 2)
    y: Math.round(((root.parent ? root.parent.height : 0) - root.height) / 2)
    z: Plicora.OverlayZStacking.z

    implicitWidth: Math.min((root.parent ? root.parent.width : Infinity) - Plicora.Units.gridUnit * 2, Plicora.Units.gridUnit * 15)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.contentHeight + root.topPadding + root.bottomPadding
                             + (root.implicitHeaderHeight > 0 ? root.implicitHeaderHeight + root.spacing : 0)
                             + (root.implicitFooterHeight > 0 ? root.implicitFooterHeight + root.spacing : 0))

    modal: true
    focus: true
    padding: 0

    background: Components.DialogRoundedBackground {}

    header: Plicora.Heading {
        text: root.title
        elide: Text.ElideRight
        leftPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        rightPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        topPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        bottomPadding: 0
    }

    contentItem: ColumnLayout {
        id: column

        // Read by the rows of this column for their side margins.
        readonly property int _internal_formcard_margins: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing

        spacing: 0
    }

    footer: Controls.DialogButtonBox {
        standardButtons: root.standardButtons
        leftPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        rightPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        bottomPadding: Plicora.Units.largeSpacing + Plicora.Units.smallSpacing
        topPadding: Plicora.Units.smallSpacing
        spacing: Plicora.Units.mediumSpacing
    }
}
