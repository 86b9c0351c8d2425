// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype IndicatorItemDelegate
    \inqmlmodule org.vexal.plicoraaddons.delegates
    \brief A flat, full-width row of a list view for items that can be
    unread, such as messages or notifications.

    A flat, full-width row of a list view for items that can be unread, such
    as messages or notifications: a bar on the leading edge marks an unread
    row, and a line separates it from the next one.

    Meant as the direct delegate of a ListView, whose width it takes and
    whose current item it highlights.

    \list
    \li contentItem: a DefaultContentItem; a SubtitleContentItem makes the
    icon large and its subtitle the accessible description.
    \endlist

    Accessibility: a list item named by its text; the press action clicks
    it, and Space, Return and Enter click it from the keyboard. The unread
    state is only drawn: say it in the text or description where it matters.

    \image gallery-delegates.png The delegates page of the gallery
*/
Controls.ItemDelegate {
    id: delegate

    /*!
        The row of the model (required).
    */
    required property int index
    /*!
        Whether the row's unread bar shows (required).
    */
    required property bool unread
    /*!
        Whether the line below the row shows: on every row but the last.
    */
    readonly property bool showSeparator: !_view || index !== _view.count - 1

    /*! \internal */
    readonly property ListView _view: ListView.view
    /*! \internal */
    readonly property SubtitleContentItem _subtitleContent: delegate.contentItem as SubtitleContentItem

    width: _view ? _view.width : implicitWidth
    highlighted: ListView.isCurrentItem
    padding: Plicora.Units.largeSpacing
    hoverEnabled: true

    icon.width: _subtitleContent ? Plicora.Units.iconSizes.large : Plicora.Units.iconSizes.medium
    icon.height: _subtitleContent ? Plicora.Units.iconSizes.large : Plicora.Units.iconSizes.medium

    Keys.onReturnPressed: delegate.click()
    Keys.onEnterPressed: delegate.click()

    contentItem: DefaultContentItem {
        itemDelegate: delegate
    }

    background: Rectangle {
        id: backgroundRect

        // The style's type is known only at run time; through this typed reference the bindings below compile.
        readonly property T.ItemDelegate _control: delegate
        readonly property bool _tinted: _control.highlighted || _control.checked || _control.pressed || _control.visualFocus
        readonly property color _base: _tinted
            ? Plicora.ColorUtils.tintWithAlpha(_control.Plicora.Theme.backgroundColor, _control.Plicora.Theme.highlightColor, 0.3)
            : _control.Plicora.Theme.backgroundColor

        // The delegate's theme, which the background's would only repeat.
        color: _control.hovered ? Plicora.ColorUtils.tintWithAlpha(_base, _control.Plicora.Theme.textColor, 0.1) : _base
        // Keyboard focus shows also on the current row, which is tinted already.
        border.width: _control.visualFocus ? 1 : 0
        border.color: _control.Plicora.Theme.highlightColor

        Rectangle {
            objectName: "unreadIndicator"
            // Placed by x rather than anchors: the bar stays on the left in right-to-left layouts.
            x: 0
            y: 1
            width: 4
            height: parent.height - 2
            visible: delegate.unread
            color: Plicora.Theme.highlightColor
        }

        Plicora.Separator {
            objectName: "separator"
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                leftMargin: backgroundRect._control.leftPadding
                rightMargin: backgroundRect._control.rightPadding
            }
            opacity: 0.5
            visible: delegate.showSeparator && !backgroundRect._control.hovered
        }
    }
}
