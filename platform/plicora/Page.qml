// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype Page
    \inqmlmodule org.vexal.plicora
    \brief A page of an application.

    A page of an application: what a page row shows in one column, a layer
    or a dialog. The row shows the page's \c title and \c actions in its
    header.

    \list
    \li title: the page's name, in the header and as accessible name.
    \li padding: around the content, Units.gridUnit by default.
    \endlist

    Accessibility: announced as a pane named after its title.
*/
T.Page {
    id: root

    /*!
        The page's actions, in the header's tool bar (ToolBar style).
    */
    property list<T.Action> actions

    /*!
        \internal
        Set by whoever showed the page in a dialog or layer: what closes it.
    */
    property var _closeHandler: null

    /*!
        Emitted before the row navigates back from this page; setting
        \c{event.accepted} of the \a event to true keeps the page (to ask
        about unsaved changes, say).
    */
    signal backRequested(var event)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    padding: Units.gridUnit

    Accessible.role: Accessible.Pane
    Accessible.name: root.title

    background: Rectangle {
        color: Theme.backgroundColor
    }

    /*!
        Closes the dialog or layer that the page was shown in by
        pageStack.pushDialogLayer() or pageStack.layers.push(); elsewhere it
        does nothing.
    */
    function closeDialog(): void {
        const close = root._closeHandler;
        if (typeof close === "function")
            close();
    }
}
