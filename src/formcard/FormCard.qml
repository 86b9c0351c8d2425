// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormCard
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A card of a settings form.

    A card of a settings form: a rectangle of the view colour with a thin
    border and a soft shadow, holding a column of form delegates.

    Every item declared inside the card (\c delegates, the default property)
    becomes a row of its column. The card fills its layout's width; once it
    is given more than \c maximumWidth it keeps that width, centres itself
    and rounds its corners (\c cardWidthRestricted), and the delegates at
    both ends of its column round theirs to match. \c padding and its side
    variants put space between the border and the column.

    Accessibility: the card is a plain container and announces nothing
    itself; assistive technology reaches its delegates directly.

    \image gallery-formcard.png The form-card page of the gallery
*/
Item {
    id: root

    /*!
        The card's rows: every item declared inside the card becomes a row
        of its column (the default property).
    */
    default property alias delegates: internalColumn.data
    /*!
        The widest the content grows; beyond it, it centres itself. By
        default 30 grid units, the width cards share.
    */
    property real maximumWidth: Plicora.Units.gridUnit * 30
    /*!
        The space between the card's border and its column on every side; 0
        by default.
    */
    property real padding: 0
    /*!
        The space above and below the column; by default \l padding.
    */
    property real verticalPadding: padding
    /*!
        The space beside the column; by default \l padding.
    */
    property real horizontalPadding: padding
    /*!
        The space above the column; by default \l verticalPadding.
    */
    property real topPadding: verticalPadding
    /*!
        The space below the column; by default \l verticalPadding.
    */
    property real bottomPadding: verticalPadding
    /*!
        The space left of the column; by default \l horizontalPadding.
    */
    property real leftPadding: horizontalPadding
    /*!
        The space right of the column; by default \l horizontalPadding.
    */
    property real rightPadding: horizontalPadding
    /*!
        Whether the item is wider than \l maximumWidth, and so keeps that
        width and centres itself.
    */
    readonly property bool cardWidthRestricted: root.width > root.maximumWidth

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    Layout.fillWidth: true
    implicitHeight: root.topPadding + root.bottomPadding + internalColumn.implicitHeight + rectangle.borderWidth * 2

    // Outside the column, whose data are the card's delegates.
    Timer {
        id: recheckTimer

        interval: 0
        onTriggered: {
            const children = internalColumn.children;
            for (let i = 0; i < children.length; ++i) {
                const control = children[i] as T.Control;
                const background = control ? control.background as FormDelegateBackground : null;
                if (background) {
                    background._recheckEnds();
                }
            }
        }
    }

    Plicora.ShadowedRectangle {
        id: rectangle

        readonly property real borderWidth: 1
        readonly property color backgroundColor: Plicora.Theme.backgroundColor
        // A fully transparent background shows whatever is behind the card,
        // so its channels say nothing about how dark the card looks.
        readonly property bool isDarkColor: rectangle.backgroundColor.a > 0
            && 1 - (0.299 * rectangle.backgroundColor.r + 0.587 * rectangle.backgroundColor.g
                    + 0.114 * rectangle.backgroundColor.b) >= 0.4

        // Placed by bindings rather than anchors: anchors settle only once
        // the card is complete, after its rows, and would lay the rows out
        // once more. The side margins are equal, so mirroring changes
        // nothing here.
        //
        // Centred within the maximum width once restricted; unrestricted, the
        // side borders reach one pixel past the card so that only the top and
        // bottom lines show on a page-wide card. One expression of the card's
        // width, so that a change of width resizes the column once.
        width: root.width > root.maximumWidth ? root.width - 2 * Math.round((root.width - root.maximumWidth) / 2) : root.width + 2
        x: (root.width - rectangle.width) / 2
        height: root.height

        radius: root.cardWidthRestricted ? 5 : 0
        color: rectangle.backgroundColor
        border {
            color: rectangle.isDarkColor ? Plicora.ColorUtils.darker(rectangle.backgroundColor, 1.2)
                                         : Plicora.ColorUtils.linearInterpolation(rectangle.backgroundColor, Plicora.Theme.textColor, 0.15)
            width: rectangle.borderWidth
        }
        shadow {
            size: rectangle.isDarkColor ? Plicora.Units.smallSpacing : Plicora.Units.largeSpacing
            color: Plicora.ColorUtils.withAlpha(Plicora.Theme.textColor, 0.10)
        }

        ColumnLayout {
            id: internalColumn

            // Read by the delegates of this column to round the card's outer corners.
            readonly property bool _roundCorners: root.cardWidthRestricted

            // A Repeater moves the rows it adds in front of itself without a
            // change signal of `children`: once the column has settled, the
            // rows' backgrounds look for the column's ends again.
            onChildrenChanged: {
                if (internalColumn._roundCorners) {
                    recheckTimer.restart();
                }
            }
            on_RoundCornersChanged: recheckTimer.restart()

            spacing: 0
            // The start padding lies on the right in a mirrored layout.
            x: (internalColumn.LayoutMirroring.enabled ? root.rightPadding : root.leftPadding) + rectangle.borderWidth
            y: root.topPadding + rectangle.borderWidth
            width: rectangle.width - root.leftPadding - root.rightPadding - 2 * rectangle.borderWidth
            height: rectangle.height - root.topPadding - root.bottomPadding - 2 * rectangle.borderWidth
        }
    }
}
