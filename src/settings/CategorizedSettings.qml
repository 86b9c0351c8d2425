// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.delegates as Delegates

/*!
    \qmltype CategorizedSettings
    \inherits PageRow
    \inqmlmodule org.vexal.plicoraaddons.settings
    \brief A settings area: a list of pages beside the chosen page.

    The first column lists one SettingAction per page, with a search field;
    the next column shows the chosen page. Once the area is at least thirty
    grid units wide, \l defaultPage (or the first page) is chosen by itself.
    Pages and controls inside the area that call \c applicationWindow() get
    an object that stands for the area, so they measure and navigate within
    it.

    \qml
    CategorizedSettings {
        defaultPage: "general"
        actions: [
            SettingAction { actionName: "general"; text: "General"; page: "GeneralPage.qml" },
            SettingAction { actionName: "privacy"; text: "Privacy"; page: "PrivacyPage.qml" }
        ]
    }
    \endqml

    Accessibility: the search field and the list of pages are reached with
    Tab; arrows move in the list and Return or Space opens a page.
*/
Plicora.PageRow {
    id: root

    /*!
        The \c actionName of the page shown first, once the area is wide
        enough.
    */
    property string defaultPage

    /*!
        The settings pages, in list order.
    */
    property list<Plicora.PagePoolAction> actions

    /*!
        \internal
        The page row the actions push their pages on: the area itself.
    */
    readonly property Plicora.PageRow _stack: root

    /*!
        \internal
        The pool that creates and keeps the pages.
    */
    readonly property Plicora.PagePool _pool: Plicora.PagePool {}

    /*!
        The title of the settings area: "Settings", followed by the shown
        page's title once a page is shown.
    */
    readonly property string title: root.depth < 2
                                    ? i18ndc("plicora-addons6", "@title:window", "Settings")
                                    : i18ndc("plicora-addons6", "@title:window", "Settings — %1", root.get(1)?.["title"] ?? "")

    /*!
        Set to true once the declaration of the area is complete.
    */
    property bool completed: false

    /*!
        Emitted when the user asks to go back, with the request's \a event;
        in a narrow area showing a page the event is accepted, the page closed
        and the list shown again.
    */
    signal backRequested(var event)

    /*!
        Stands for the application window inside the settings area.
    */
    function applicationWindow(): QtObject {
        return substituteWindow;
    }

    /*!
        Returns the first action whose \c actionName is \a actionName, or
        undefined.
    */
    function getActionByName(actionName: string): Plicora.PagePoolAction {
        for (const action of root.actions) {
            if (action["actionName"] === actionName)
                return action;
        }
        return null;
    }

    /*!
        Returns the position of \a action in \l actions.
    */
    function indexOfAction(action: Plicora.PagePoolAction): int {
        for (let i = 0; i < root.actions.length; ++i) {
            if (root.actions[i] === action)
                return i;
        }
        return -1;
    }

    // The actions push their pages here, after the list of pages.
    function _adoptActions(): void {
        for (let i = 0; i < root.actions.length; ++i) {
            const action = root.actions[i];
            action.pageStack = root;
            action.pagePool = root._pool;
            action.basePage = listPage;
        }
    }

    padding: 0
    columnView.columnWidth: Plicora.Units.gridUnit * 13
    globalToolBar.style: Plicora.ApplicationHeaderStyle.ToolBar
    globalToolBar.showNavigationButtons: root.currentIndex > 0
                                         ? Plicora.ApplicationHeaderStyle.ShowBackButton
                                         : Plicora.ApplicationHeaderStyle.NoNavigationButtons
    initialPage: listPage

    onActionsChanged: root._adoptActions()
    onBackRequested: event => {
        if (root.depth > 1 && !root.wideMode && root.currentIndex !== 0) {
            event.accepted = true;
            root.pop();
        }
    }
    Component.onCompleted: {
        root._adoptActions();
        root.completed = true;
    }

    readonly property QtObject _substituteWindow: QtObject {
        id: substituteWindow

        readonly property Plicora.PageRow pageStack: root
        readonly property bool controlsVisible: true
        readonly property var globalDrawer: null
        readonly property var contextDrawer: null
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property Item overlay: root
    }

    Plicora.ScrollablePage {
        id: listPage

        padding: 0

        titleDelegate: Component {
            RowLayout {
                Layout.fillWidth: true

                T.ToolButton {
                    id: backButton

                    readonly property T.StackView applicationLayers: (root.Window.window as Plicora.ApplicationWindow)?.pageStack.layers ?? null

                    visible: (backButton.applicationLayers?.depth ?? 0) > 1
                    display: T.AbstractButton.IconOnly
                    text: i18ndc("plicora-addons6", "@action:intoolbar", "Go back")
                    icon.name: "go-previous-view"
                    implicitWidth: Plicora.Units.iconSizes.smallMedium + 2 * Plicora.Units.smallSpacing
                    implicitHeight: implicitWidth
                    Accessible.name: backButton.text
                    onClicked: backButton.applicationLayers?.pop()

                    contentItem: Plicora.Icon {
                        source: backButton.icon.name
                        implicitWidth: Plicora.Units.iconSizes.smallMedium
                        implicitHeight: Plicora.Units.iconSizes.smallMedium
                    }
                    background: Rectangle {
                        radius: Plicora.Units.smallSpacing
                        color: Plicora.ColorUtils.tintWithAlpha("transparent", Plicora.Theme.textColor,
                                                                backButton.down ? 0.2 : backButton.hovered ? 0.07 : 0)
                        border.width: backButton.visualFocus ? 1 : 0
                        border.color: Plicora.Theme.focusColor
                    }
                }

                Plicora.SearchField {
                    id: searchField

                    Layout.fillWidth: true
                    onTextChanged: pageList.filterText = searchField.text.toLowerCase()
                    KeyNavigation.down: pageList
                }
            }
        }

        ListView {
            id: pageList

            property string filterText
            property bool preselected: false
            readonly property list<Plicora.PagePoolAction> shown: {
                const wanted = pageList.filterText;
                const result = [];
                for (const action of root.actions) {
                    if (!action.visible)
                        continue;
                    if (wanted.length > 0 && action.text.toLowerCase().indexOf(wanted) < 0)
                        continue;
                    result.push(action);
                }
                return result;
            }

            function showCurrentTitle(text: string): void {
                const page = root.currentItem as T.Page;
                if (page && !page.title)
                    page.title = text;
            }

            topMargin: Math.round(Plicora.Units.smallSpacing / 2)
            bottomMargin: Math.round(Plicora.Units.smallSpacing / 2)
            currentIndex: -1
            model: pageList.shown
            keyNavigationEnabled: true
            activeFocusOnTab: true

            function preselect(): void {
                if (pageList.preselected || root.width < Plicora.Units.gridUnit * 30)
                    return;
                const action = root.getActionByName(root.defaultPage);
                if (action) {
                    action.trigger();
                    pageList.currentIndex = pageList.shown.indexOf(action);
                } else if (root.actions.length > 0) {
                    root.actions[0].trigger();
                    pageList.currentIndex = 0;
                    pageList.showCurrentTitle(root.actions[0].text);
                }
                pageList.preselected = true;
            }

            // The first page comes once the area is wide enough for it; not
            // inside the change of width, which the new page changes again.
            onWidthChanged: Qt.callLater(pageList.preselect)

            delegate: Delegates.RoundedItemDelegate {
                id: pageRow

                required property int index
                required property Plicora.PagePoolAction modelData

                width: ListView.view.width
                action: pageRow.modelData
                checked: pageRow.index === pageList.currentIndex
                onClicked: {
                    pageList.currentIndex = pageRow.index;
                    pageList.showCurrentTitle(pageRow.text);
                }
            }
        }
    }
}
