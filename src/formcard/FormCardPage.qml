// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import org.vexal.plicora as Plicora

/*!
    \qmltype FormCardPage
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A scrolling page of a settings form.

    A scrolling page of a settings form: a column of section headings
    (FormHeader), cards (FormCard) and explanatory texts (FormSectionText).

    Every item declared inside the page (\c cards, the default property)
    becomes an entry of its column. Cards and headings reach the page's side
    edges on a narrow window and centre themselves on a wide one.

    Accessibility: announced as the framework's page; its headings carry the
    heading role, so screen readers can jump between sections.

    \image gallery-formcard.png The form-card page of the gallery
*/
Plicora.ScrollablePage {
    id: root

    /*!
        The page's content: every item declared inside the page becomes an
        entry of its column (the default property).
    */
    default property alias cards: internalLayout.data

    topPadding: 0
    leftPadding: 0
    rightPadding: 0

    // Cards reach the page's sides, where the scroll bar lies over the
    // content: while the page scrolls, the column keeps clear of the bar's
    // widest extent on the trailing side (under the pointer, a handle of two
    // small spacings between paddings of 2 pixels).
    readonly property real _scrollBarRoom: root.flickable.contentHeight > root.flickable.height
        ? Plicora.Units.smallSpacing * 2 + 4 : 0

    Item {
        implicitHeight: internalLayout.implicitHeight

        ColumnLayout {
            id: internalLayout

            x: root.mirrored ? root._scrollBarRoom : 0
            width: parent.width - root._scrollBarRoom
            spacing: 0
        }
    }
}
