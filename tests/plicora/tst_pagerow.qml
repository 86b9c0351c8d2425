// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vexal.plicora as Plicora

TestCase {
    id: testCase
    name: "PageRow"
    when: windowShown
    width: 1000
    height: 600
    visible: true

    // Guarded: it turns null when the watched object is destroyed.
    property QtObject watched: null

    Item {
        id: root
        width: 1000
        height: 600
    }

    Component {
        id: rowComponent
        Plicora.PageRow {
            width: 1000
            height: 600
            columnView.columnWidth: 300
        }
    }

    Component {
        id: pageComponent
        Plicora.Page {
            property string label
            title: label
        }
    }

    Component {
        id: guardedPageComponent
        Plicora.Page {
            property bool keep: true
            property int asked: 0
            title: "Unsaved"
            onBackRequested: event => {
                ++asked;
                event.accepted = keep;
            }
        }
    }

    Component {
        id: holderComponent
        Item {
            property alias page: ownPage
            Plicora.Page {
                id: ownPage
                title: "Kept by its parent"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: poolComponent
        Plicora.PagePool {}
    }

    Component {
        id: poolActionComponent
        Plicora.PagePoolAction {
            page: Qt.resolvedUrl("PoolPage.qml")
        }
    }

    Component {
        id: titleDelegatePageComponent
        Plicora.ScrollablePage {
            title: "Hidden title"
            titleDelegate: Plicora.SearchField {
                objectName: "titleField"
            }
        }
    }

    Component {
        id: actionsPageComponent
        Plicora.Page {
            title: "With actions"
            actions: [
                Plicora.Action { text: "Edit the note"; icon.name: "document-edit" }
            ]
        }
    }

    // Other test programs may share the display and take the keyboard from
    // this window: keys reach the focused item only while its window is
    // active, so each key first makes sure of that.
    function giveKeyboard(item: Item, reason: int): void {
        const window = item.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            return window.active;
        }, 5000, "the test window is active");
        if (!item.activeFocus)
            item.forceActiveFocus(reason === undefined ? Qt.OtherFocusReason : reason);
        tryVerify(() => item.activeFocus, 5000, "the item has the keyboard");
    }

    function press(item: Item, key: int, modifiers: int): void {
        giveKeyboard(item);
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers);
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function cleanup(): void {
        Plicora.Settings.isMobile = undefined;
    }

    function makeRow(properties: var): Plicora.PageRow {
        const row = createTemporaryObject(rowComponent, root, properties ?? {});
        verify(row);
        return row;
    }

    function test_pushPopReplace(): void {
        const row = makeRow();
        compare(row.depth, 0);
        compare(row.currentIndex, -1);
        compare(row.currentItem, null);

        const first = row.push(pageComponent, { label: "one" });
        const second = row.push(pageComponent, { label: "two" });
        compare(row.depth, 2);
        compare(row.currentIndex, 1);
        compare(row.currentItem, second);
        compare(row.get(0), first);
        compare(row.get(0).title, "one");
        compare(row.get(2), null);

        const replacement = row.replace(pageComponent, { label: "three" });
        compare(row.depth, 2);
        compare(row.get(1), replacement);
        compare(row.currentItem.title, "three");

        compare(row.pop(), replacement);
        compare(row.depth, 1);
        compare(row.currentItem, first);
        compare(row.pop(first), null, "popping to the last page removes nothing");
        compare(row.depth, 1);
    }

    function test_pushRemovesPagesAfterCurrent(): void {
        const row = makeRow({ width: 400 });
        verify(!row.wideMode);
        row.push([pageComponent, pageComponent, pageComponent]);
        compare(row.depth, 3);
        row.currentIndex = 0;
        const pushed = row.push(pageComponent, { label: "after first" });
        compare(row.depth, 2);
        compare(row.get(1), pushed);
        compare(row.currentIndex, 1);
    }

    function test_popToPage(): void {
        const row = makeRow();
        const first = row.push(pageComponent, { label: "a" });
        row.push(pageComponent, { label: "b" });
        const last = row.push(pageComponent, { label: "c" });
        compare(row.pop(first), last);
        compare(row.depth, 1);
        compare(row.currentItem, first);
    }

    function test_ownership(): void {
        const row = makeRow();
        const holder = createTemporaryObject(holderComponent, root);
        const own = holder.page;
        row.push(own);
        verify(own.parent !== holder);
        verify(own.visible);
        testCase.watched = row.push(pageComponent, { label: "made" });
        row.pop();
        // A page the row created goes with its column.
        tryCompare(testCase, "watched", null);
        row.clear();
        compare(row.depth, 0);
        compare(own.parent, holder, "an item page returns to its parent");
        verify(!own.visible, "and stays hidden there");
    }

    function test_initialPageAndUrl(): void {
        const row = makeRow({ initialPage: Qt.resolvedUrl("PoolPage.qml") });
        compare(row.depth, 1);
        compare(row.currentItem.title, "pool page");
        const second = row.push(Qt.resolvedUrl("PoolPage.qml"), { label: "second" });
        compare(second.title, "second");
    }

    function test_badPages_data() {
        return [
            { tag: "number", page: 42, warning: /cannot show 42/ },
            { tag: "missing file", page: "file:///nowhere/Missing.qml", warning: /cannot create the page/ }
        ];
    }

    function test_badPages(data): void {
        const row = makeRow();
        ignoreWarning(data.warning);
        compare(row.push(data.page), null);
        compare(row.depth, 0);
    }

    function test_wideAndNarrowColumns_data() {
        return [
            { tag: "narrow", width: 500, wide: false, shown: [false, false, true] },
            { tag: "two columns", width: 650, wide: true, shown: [false, true, true] },
            { tag: "three columns", width: 1000, wide: true, shown: [true, true, true] }
        ];
    }

    function test_wideAndNarrowColumns(data): void {
        const row = makeRow({ width: data.width });
        const pages = row.push([pageComponent, pageComponent, pageComponent]);
        compare(row.wideMode, data.wide);
        for (let i = 0; i < 3; ++i)
            compare(row.get(i).visible && row.get(i).parent.visible, data.shown[i], "page " + i);
        // The last page shown takes the rest of the width.
        const last = row.get(2);
        const lastColumn = last.parent;
        const mapped = lastColumn.mapToItem(row, 0, 0);
        compare(mapped.x + lastColumn.width, row.width);
        if (data.wide)
            verify(lastColumn.width >= row.columnView.columnWidth);
        else
            compare(lastColumn.width, row.width);
    }

    function test_columnsMirror(): void {
        const row = makeRow({ width: 1000 });
        row.LayoutMirroring.enabled = true;
        row.push([pageComponent, pageComponent]);
        const firstColumn = row.get(0).parent;
        compare(firstColumn.mapToItem(row, 0, 0).x + firstColumn.width, row.width, "the first column is at the right");
    }

    function test_goBackNarrow(): void {
        const row = makeRow({ width: 400 });
        row.push([pageComponent, pageComponent, pageComponent]);
        verify(row.goBack());
        compare(row.currentIndex, 1);
        compare(row.depth, 3, "without popHiddenPages the page stays, ready to go forward to");
        verify(row.goForward());
        compare(row.currentIndex, 2);
        row.popHiddenPages = true;
        verify(row.goBack());
        compare(row.currentIndex, 1);
        tryCompare(row, "depth", 2);
        verify(row.goBack());
        verify(!row.goBack(), "nothing before the first page");
    }

    function test_goBackWide(): void {
        const row = makeRow({ width: 650 });
        row.push([pageComponent, pageComponent, pageComponent]);
        verify(row.wideMode);
        // Two columns in view, the first page scrolled out: back closes the
        // current page and brings the first back.
        verify(row.goBack());
        compare(row.depth, 2);
        compare(row.currentIndex, 1);
        verify(!row.goBack(), "both pages are in view");
        compare(row.depth, 2);
        row.push([pageComponent, pageComponent]);
        row.currentIndex = 2;
        verify(row.goBack(), "from a column before the last");
        compare(row.depth, 2, "the current page and those after it go");
    }

    function test_backRequestedKeepsPage(): void {
        const row = makeRow({ width: 400 });
        row.push(pageComponent);
        const guarded = row.push(guardedPageComponent);
        verify(row.goBack());
        compare(guarded.asked, 1);
        compare(row.currentItem, guarded);
        guarded.keep = false;
        verify(row.goBack());
        compare(row.currentIndex, 0);
    }

    function test_backButtonAndShortcut(): void {
        const row = makeRow({ width: 400 });
        row.push([pageComponent, pageComponent]);
        waitForRendering(row);
        press(row.currentItem, Qt.Key_Left, Qt.AltModifier);
        compare(row.currentIndex, 0);
        press(row.currentItem, Qt.Key_Right, Qt.AltModifier);
        compare(row.currentIndex, 1);
        const back = findBackButton(row.currentItem.parent);
        verify(back && back.visible);
        mouseClick(back);
        compare(row.currentIndex, 0);
    }

    function test_navigationButtonsFollowSettings_data() {
        return [
            { tag: "narrow", width: 400, pages: 2, headerOf: 1, currentAfter: 0, depthAfter: 2 },
            { tag: "wide, all in view", width: 1000, pages: 2, headerOf: -1 },
            { tag: "wide, first out of view", width: 650, pages: 3, headerOf: 1, currentAfter: 1, depthAfter: 2 }
        ];
    }

    function test_navigationButtonsFollowSettings(data): void {
        const row = makeRow({ width: data.width });
        for (let i = 0; i < data.pages; ++i)
            row.push(pageComponent);
        for (let i = 0; i < data.pages; ++i) {
            const back = findBackButton(row.get(i).parent);
            compare(back.visible, i === data.headerOf, "back button of page " + i);
        }
        if (data.headerOf < 0)
            return;
        row.globalToolBar.showNavigationButtons = Plicora.ApplicationHeaderStyle.NoNavigationButtons;
        verify(!findBackButton(row.get(data.headerOf).parent).visible);
        row.globalToolBar.showNavigationButtons = Plicora.ApplicationHeaderStyle.ShowBackButton;
        mouseClick(findBackButton(row.get(data.headerOf).parent));
        compare(row.currentIndex, data.currentAfter);
        compare(row.depth, data.depthAfter);
    }

    function findBackButton(item: Item): T.AbstractButton {
        for (const child of item.children) {
            if (child instanceof T.AbstractButton && child.text === "Navigate Back")
                return child;
            const found = findBackButton(child);
            if (found)
                return found;
        }
        return null;
    }

    function test_headerStyles_data() {
        return [
            { tag: "ToolBar", style: Plicora.ApplicationHeaderStyle.ToolBar, headerShown: true },
            { tag: "Titles", style: Plicora.ApplicationHeaderStyle.Titles, headerShown: true },
            { tag: "None", style: Plicora.ApplicationHeaderStyle.None, headerShown: false },
            { tag: "Breadcrumb", style: Plicora.ApplicationHeaderStyle.Breadcrumb, headerShown: false }
        ];
    }

    function test_headerStyles(data): void {
        const row = makeRow();
        row.globalToolBar.style = data.style;
        const page = row.push(pageComponent, { label: "Styled" });
        // The page sits below its column's header, whose height is the
        // preferred height of the global tool bar.
        compare(page.y, data.headerShown ? row.globalToolBar.preferredHeight : 0);
        row.globalToolBar.preferredHeight = 60;
        compare(page.y, data.headerShown ? 60 : 0);
    }

    function test_headerActionsInToolBarStyleOnly_data() {
        return [
            { tag: "ToolBar", style: Plicora.ApplicationHeaderStyle.ToolBar, shown: true },
            { tag: "Titles", style: Plicora.ApplicationHeaderStyle.Titles, shown: false }
        ];
    }

    function test_headerActionsInToolBarStyleOnly(data): void {
        const row = makeRow();
        row.globalToolBar.style = data.style;
        const page = row.push(actionsPageComponent);
        waitForRendering(row);
        const button = findButton(page.parent, "Edit the note");
        compare(button !== null && button.visible, data.shown);
    }

    function test_titleDelegateReplacesTitle(): void {
        const row = makeRow();
        const page = row.push(titleDelegatePageComponent);
        waitForRendering(row);
        const field = findChild(page.parent, "titleField");
        verify(field && field.visible, "the delegate is in the page's header");
        const texts = [];
        const visit = item => {
            for (const child of item.children) {
                if (child.visible && child.text === "Hidden title")
                    texts.push(child);
                visit(child);
            }
        };
        visit(page.parent);
        compare(texts.length, 0, "and the title is not");
    }

    function findButton(item: Item, text: string): T.AbstractButton {
        for (const child of item.children) {
            if (!child.visible)
                continue;
            if (child instanceof T.AbstractButton && child.text === text)
                return child;
            const found = findButton(child, text);
            if (found)
                return found;
        }
        return null;
    }

    function test_pagePoolKeepsPages(): void {
        const pool = createTemporaryObject(poolComponent, testCase);
        const url = Qt.resolvedUrl("PoolPage.qml");
        const page = pool.loadPage(url, { label: "pooled" });
        verify(page);
        compare(page.title, "pooled");
        page.counter = 7;
        compare(pool.loadPage(url), page, "the same page, with its state");
        compare(page.counter, 7);
        compare(pool.pageForUrl(url), page);
        verify(pool.contains(page));
        compare(pool.lastLoadedUrl, url);
        compare(pool.lastLoadedItem, page);
        testCase.watched = page;
        pool.deletePage(page);
        tryCompare(testCase, "watched", null);
        verify(!pool.contains(page));
        ignoreWarning(/PagePool: cannot load/);
        compare(pool.loadPage("file:///nowhere/Missing.qml"), null);
    }

    function test_pagePoolActionPushesAfterBasePage(): void {
        const row = makeRow({ width: 1000 });
        const pool = createTemporaryObject(poolComponent, testCase);
        const base = row.push(pageComponent, { label: "list" });
        const action = createTemporaryObject(poolActionComponent, testCase, { pagePool: pool, pageStack: row, basePage: base });
        row.push(pageComponent, { label: "something else" });
        row.push(pageComponent, { label: "and more" });
        verify(!action.checked);
        action.trigger();
        compare(row.depth, 2, "the pages after the base page make way");
        compare(row.get(0), base);
        const pooled = row.get(1);
        compare(pooled, pool.lastLoadedItem);
        verify(action.checked);
        action.trigger();
        compare(row.depth, 2);
        compare(row.get(1), pooled, "the pooled page is reused, not pushed again");
        verify(action.checked, "still checked after the second trigger");
        row.pop();
        verify(pooled.parent !== null, "a pooled page is not destroyed by the row");
        compare(pool.pageForUrl(Qt.resolvedUrl("PoolPage.qml")), pooled);
    }

    function test_pagePoolActionNeedsItsParts(): void {
        const action = createTemporaryObject(poolActionComponent, testCase);
        ignoreWarning(/PagePoolAction: the action .* needs a pagePool and a pageStack/);
        action.trigger();
    }

    function test_layers(): void {
        const row = makeRow();
        row.push(pageComponent);
        compare(row.layers.depth, 1);
        const layer = row.layers.push(pageComponent, { label: "layer" });
        compare(row.layers.depth, 2);
        compare(row.layers.currentItem, layer);
        verify(layer.header, "a layer page gets a header with a back button");
        waitForRendering(row);
        press(layer, Qt.Key_Escape);
        compare(row.layers.depth, 1);

        const second = row.layers.push(pageComponent, { label: "closable" });
        second.closeDialog();
        compare(row.layers.depth, 1);
    }

    function test_pushDialogLayerDesktop(): void {
        const row = makeRow();
        row.push(pageComponent);
        const page = row.pushDialogLayer(pageComponent, { label: "in a window" }, { width: 420, height: 330 });
        verify(page);
        compare(row.layers.depth, 1);
        const window = page.Window.window;
        verify(window && window !== row.Window.window);
        compare(window.width, 420);
        compare(window.title, "in a window");
        tryVerify(() => window.visible);
        testCase.watched = page;
        page.closeDialog();
        tryCompare(testCase, "watched", null);
    }

    function test_pushDialogLayerMobile(): void {
        Plicora.Settings.isMobile = true;
        const row = makeRow();
        row.push(pageComponent);
        const page = row.pushDialogLayer(pageComponent, { label: "as a layer" });
        compare(row.layers.depth, 2);
        compare(row.layers.currentItem, page);
        page.closeDialog();
        compare(row.layers.depth, 1);
    }

    function test_nestedRowLeavesKeysToOuter(): void {
        const outer = makeRow({ width: 400 });
        outer.push(pageComponent);
        const inner = rowComponent.createObject(null, { width: 400 });
        const layer = outer.layers.push(inner);
        inner.push([pageComponent, pageComponent]);
        waitForRendering(outer);
        // One Alt+Left: the outer row offers it to nobody but pops its layer,
        // and the inner row's own shortcut does not fire too.
        press(inner.currentItem, Qt.Key_Left, Qt.AltModifier);
        compare(outer.layers.depth, 1);
        compare(inner.currentIndex, 1);
        inner.destroy();
    }
}
