// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype ApplicationWindow
    \inqmlmodule org.vexal.plicora
    \brief The main window of an application.

    The main window of an application: a page row that fills it, an optional
    drawer at its side, and transient notifications. It shows itself when it
    is created. Every QML file of the application reaches it with the global
    function applicationWindow(): the first such window of the engine that
    is still open, so a second window (a settings window, say) does not take
    the main window's place.

    The content mirrors itself when the application's layout direction is
    right-to-left.

    The window's \c palette holds the theme's colours, so that Qt Quick
    Controls created in it at any time follow the colour scheme.

    Accessibility: announced as a window titled by \c title; notifications
    are announced as alerts.

    \image gallery-framework.png The framework page of the gallery
*/
T.ApplicationWindow {
    id: root

    /*!
        The PageRow of the window (pageStack.initialPage, pageStack.push(),
        pageStack.layers, ...).
    */
    readonly property PageRow pageStack: row
    /*!
        A drawer (as a rule an OverlayDrawer); while it is not modal and
        open, the page row makes room for it.
    */
    property T.Drawer globalDrawer: null
    /*!
        A second drawer, placed by the application.
    */
    property T.Drawer contextDrawer: null
    /*!
        Whether the page row shows its headers.
    */
    property bool controlsVisible: true
    /*!
        The item above the content where popups and sheets go.
    */
    readonly property Item overlay: T.Overlay.overlay

    /*! \internal */
    readonly property real _drawerSpace: {
        const drawer = root.globalDrawer;
        if (!drawer || drawer.modal || !drawer.visible)
            return 0;
        return drawer.width * drawer.position;
    }
    /*! \internal */
    readonly property bool _drawerAtLeft: root.globalDrawer !== null && root.globalDrawer.edge === Qt.LeftEdge

    width: Units.gridUnit * 50
    height: Units.gridUnit * 35
    visible: true
    color: Theme.backgroundColor

    /*!
        Shows \a message as a transient note at the bottom of the window for
        \a timeout: milliseconds, or "short" (the default) or "long". With an
        \a actionText, a button of that text calls \a callback. Messages
        shown while one is visible wait their turn.
    */
    function showPassiveNotification(message: string, timeout: var, actionText: string, callback: var): void {
        notification.show(message, timeout, actionText, callback);
    }

    /*!
        Hides it and drops the waiting ones.
    */
    function hidePassiveNotification(): void {
        notification.hide();
    }

    onGlobalDrawerChanged: root._adoptDrawer(root.globalDrawer)
    onContextDrawerChanged: root._adoptDrawer(root.contextDrawer)
    Component.onCompleted: {
        root._adoptDrawer(root.globalDrawer);
        root._adoptDrawer(root.contextDrawer);
    }

    /*!
        \internal
        A drawer given as a property value has no parent yet; it belongs
        over this window's content.
    */
    function _adoptDrawer(drawer: T.Drawer): void {
        if (drawer && !drawer.parent)
            drawer.parent = root.contentItem;
    }

    ApplicationWindowRegistration {
        window: root
    }

    // Controls read their window's palette, not the application's.
    WindowPalette {
        window: root
    }

    PageRow {
        id: row

        // Drawer edges are physical, like x.
        x: root._drawerAtLeft ? root._drawerSpace : 0
        width: parent.width - root._drawerSpace
        height: parent.height
        _controlsVisible: root.controlsVisible
        LayoutMirroring.enabled: root._mirroredLayout
        LayoutMirroring.childrenInherit: true
        focus: true
    }

    /*! \internal */
    readonly property bool _mirroredLayout: Application.layoutDirection === Qt.RightToLeft

    PassiveNotification {
        id: notification

        objectName: "passiveNotification"
        parent: root.overlay
    }
}
