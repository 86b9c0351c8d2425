// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype RoundedItemDelegate
    \inqmlmodule org.vexal.plicoraaddons.delegates
    \brief The library's row look for list and grid views.

    The library's row look for list and grid views: a rounded highlight
    inset from the row's edges that tints on hover, press, check, focus and
    for the view's current item, with the icon and text of a
    DefaultContentItem.

    \list
    \li In a list view the row takes the view's width, in a grid view the
    cell's size, outside any view its implicit size. The first and last rows
    of a list without top or bottom margin leave a whole small spacing
    towards the edge, other rows half of it.
    \li contentItem: a DefaultContentItem; a SubtitleContentItem makes the
    icon large and its subtitle the accessible description.
    \endlist

    Accessibility: a list item named by its text; the press action clicks
    it, and Space, Return and Enter click it from the keyboard.

    \image gallery-delegates.png The delegates page of the gallery
*/
T.ItemDelegate {
    id: delegate

    /*!
        The ListView and GridView attached objects that give the view and
        whether this is its current item. Set them by hand (for example to
        the attached object of the view's direct delegate) when this
        delegate is nested inside the one the view creates.
    */
    property var listView: ListView
    /*!
        The ListView and GridView attached objects that give the view and
        whether this is its current item. Set them by hand (for example to
        the attached object of the view's direct delegate) when this
        delegate is nested inside the one the view creates.
    */
    property var gridView: GridView

    /*!
        \internal
        The views behind the attached objects, typed, so that the geometry
        bindings compile.
    */
    readonly property ListView _listViewItem: delegate.listView ? delegate.listView.view : null
    /*!
        \internal
        Asked only outside a list view, so rows of a list never create grid
        attachments.
    */
    readonly property GridView _gridViewItem: !delegate._listViewItem && delegate.gridView ? delegate.gridView.view : null
    /*!
        \internal
        The row, when the delegate declares an index (a required property of
        the model), else -1. Looked up by name, since only the types that
        derive from this one declare it.
    */
    readonly property int _index: {
        const key = "index";
        const value = delegate[key];
        return typeof value === "number" ? value : -1;
    }
    /*! \internal */
    readonly property SubtitleContentItem _subtitleContent: delegate.contentItem as SubtitleContentItem

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding,
                             Plicora.Units.gridUnit * 2)

    width: _listViewItem ? _listViewItem.width : (_gridViewItem ? _gridViewItem.cellWidth : implicitWidth)
    height: _gridViewItem ? _gridViewItem.cellHeight : implicitHeight

    highlighted: _listViewItem ? delegate.listView.isCurrentItem
                               : (_gridViewItem ? delegate.gridView.isCurrentItem : false)

    spacing: Plicora.Units.mediumSpacing
    padding: Plicora.Units.mediumSpacing
    horizontalPadding: padding + Math.round(Plicora.Units.smallSpacing / 2)

    leftInset: Plicora.Units.smallSpacing
    rightInset: Plicora.Units.smallSpacing
    topInset: _listViewItem && _index === 0 && _listViewItem.topMargin === 0
              ? Plicora.Units.smallSpacing : Math.round(Plicora.Units.smallSpacing / 2)
    bottomInset: _listViewItem && _index >= 0 && _index === _listViewItem.count - 1 && _listViewItem.bottomMargin === 0
                 ? Plicora.Units.smallSpacing : Math.round(Plicora.Units.smallSpacing / 2)

    icon.width: _subtitleContent ? Plicora.Units.iconSizes.large : Plicora.Units.iconSizes.sizeForLabels
    icon.height: _subtitleContent ? Plicora.Units.iconSizes.large : Plicora.Units.iconSizes.sizeForLabels

    // A button clicks on Space only; a row of a list is also chosen with
    // Return and Enter. Their handlers are connected the first time the row
    // has active focus, before any key can reach it: a key handler object
    // for each row of a long list costs more than the row's text.
    property bool _keysConnected: false

    onActiveFocusChanged: {
        if (delegate.activeFocus && !delegate._keysConnected) {
            delegate._connectKeys();
        }
    }

    // Apart from the handler, which runs on every change of focus: the
    // compiler cannot compile connections of function values.
    function _connectKeys(): void {
        delegate._keysConnected = true;
        delegate.Keys.returnPressed.connect(delegate._clickFromKey);
        delegate.Keys.enterPressed.connect(delegate._clickFromKey);
    }

    function _clickFromKey(): void {
        delegate.click();
    }

    contentItem: DefaultContentItem {
        itemDelegate: delegate
    }

    background: Rectangle {
        radius: 5
        // The colour of the delegate's state, in the delegate's theme (the background's would only repeat it).
        color: {
            const theme = delegate.Plicora.Theme;
            const base = delegate.highlighted || delegate.checked || delegate.pressed || delegate.visualFocus
                ? Plicora.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.3)
                : theme.backgroundColor;
            return delegate.hovered ? Plicora.ColorUtils.tintWithAlpha(base, theme.textColor, 0.1) : base;
        }
        border.width: delegate.visualFocus || delegate.activeFocus ? 1 : 0
        border.color: delegate.Plicora.Theme.highlightColor

        Behavior on color {
            ColorAnimation {
                duration: Plicora.Units.shortDuration
            }
        }
    }
}
