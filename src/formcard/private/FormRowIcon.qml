// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormRowIcon
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The icon of a text or button row, made the first time the row
    names an icon.

    Shows the row's \c icon.name in \c icon.color, small or (with
    \c useControlSize) at the row's \c icon.width and \c icon.height, with a gap
    towards the text; while the name is empty it takes no room.
*/
Plicora.Icon {
    id: root

    /*! \internal The row whose icon is shown. */
    required property T.AbstractButton control
    /*! \internal Whether the row's icon size applies, rather than a small icon. */
    property bool useControlSize: false

    readonly property bool _shown: root.control.icon.name !== ""

    visible: root._shown
    source: root.control.icon.name
    color: root.control.icon.color
    // A disabled row shows it in its icon too.
    opacity: root.control.enabled ? 1 : 0.4
    implicitWidth: root._shown ? (root.useControlSize ? root.control.icon.width : Plicora.Units.iconSizes.small) : 0
    implicitHeight: root._shown ? (root.useControlSize ? root.control.icon.height : Plicora.Units.iconSizes.small) : 0
    Layout.rightMargin: root._shown ? Plicora.Units.largeSpacing + Plicora.Units.smallSpacing : 0

}
