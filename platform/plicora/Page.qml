// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
 * A page of an application: what a page row shows in one column, a layer or
 * a dialog. The row shows the page's `title` and `actions` in its header.
 *
 * - title: the page's name, in the header and as accessible name.
 * - actions: the page's actions, in the header's tool bar (ToolBar style).
 * - padding: around the content, Units.gridUnit by default.
 * - closeDialog(): closes the dialog or layer that the page was shown in by
 *   pageStack.pushDialogLayer() or pageStack.layers.push(); elsewhere it
 *   does nothing.
 * - backRequested(event): emitted before the row navigates back from this
 *   page; setting event.accepted to true keeps the page (to ask about
 *   unsaved changes, say).
 *
 * Accessibility: announced as a pane named after its title.
 */
T.Page {
    id: root

    property list<T.Action> actions

    // Set by whoever showed the page in a dialog or layer: what closes it.
    property var _closeHandler: null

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

    function closeDialog(): void {
        const close = root._closeHandler;
        if (typeof close === "function")
            close();
    }
}
