// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick

/*!
 * An action that shows a page of a page pool in a page row: triggering it
 * loads the page from `pagePool` (once; later triggers reuse it) and pushes
 * it on `pageStack` after `basePage`, or as a layer with `useLayers`. It is
 * checked while its page is the pool's latest.
 *
 * - page: the URL of the page's QML file, relative to the file that
 *   declares the action.
 * - pagePool: the PagePool that keeps the page.
 * - pageStack: the PageRow that shows it.
 * - basePage: the page of the row after which the page goes; every page
 *   after it is removed first. Without it, the page goes after the current
 *   page.
 * - initialProperties: given to the page when it is created.
 * - useLayers: push the page on pageStack.layers instead.
 *
 * Accessibility: as any Action; its checked state tells which page shows.
 */
Action {
    id: root

    property url page
    property PagePool pagePool: null
    property PageRow pageStack: null
    property Item basePage: null
    property var initialProperties: ({})
    property bool useLayers: false

    function _isCurrent(): bool {
        return root.pagePool !== null && root.page.toString().length > 0
               && root.pagePool.lastLoadedUrl.toString() === root.page.toString();
    }

    checkable: true
    checked: root._isCurrent()

    onTriggered: {
        // A checkable action has just toggled itself; its state is the pool's.
        root.checked = Qt.binding(() => root._isCurrent());
        if (root.page.toString().length === 0)
            return;
        if (!root.pagePool || !root.pageStack) {
            console.warn("PagePoolAction: the action", root.text, "needs a pagePool and a pageStack");
            return;
        }
        const item = root.pagePool.loadPage(root.page, root.initialProperties);
        if (!item)
            return;
        if (root.useLayers) {
            if (root.pageStack.layers.currentItem !== item)
                root.pageStack.layers.push(item);
            return;
        }
        const stack = root.pageStack;
        const base = root.basePage ? stack._pages.indexOf(root.basePage) : -1;
        const at = base >= 0 ? base + 1 : stack.currentIndex + 1;
        if (stack.get(at) === item && stack.depth === at + 1) {
            stack.currentIndex = at;
            return;
        }
        if (base >= 0) {
            stack.pop(root.basePage);
            stack.currentIndex = base;
        }
        stack.push(item);
    }
}
