// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora

// A menu of actions, rebuilt each time it opens so that it always shows the
// actions as they are at that moment; child actions become submenus.
T.Menu {
    id: root

    property list<T.Action> actions
    property list<QtObject> _created

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 0
    padding: Units.smallSpacing
    overlap: 1
    cascade: true

    delegate: ActionMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        implicitWidth: {
            let widest = 0;
            for (let i = 0; i < root.count; ++i) {
                const item = root.itemAt(i);
                if (item && item.visible)
                    widest = Math.max(widest, item.implicitWidth);
            }
            return widest;
        }
        model: root.contentModel
        interactive: Math.ceil(contentHeight) > Math.ceil(height)
        clip: true
    }

    background: Rectangle {
        implicitWidth: Units.gridUnit * 8
        color: Theme.backgroundColor
        border.color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
        radius: 3
    }

    onAboutToShow: root._rebuild()

    function _rebuild(): void {
        while (root.count > 0)
            root.removeItem(root.itemAt(0));
        for (const old of root._created)
            old.destroy();
        root._created = [];
        const made = [];
        for (const entry of root.actions) {
            const action = entry as Action;
            if (!entry || (action && !action.visible))
                continue;
            if (action && action.children.length > 0) {
                const sub = root._submenu().createObject(root, {
                    title: action.text,
                    actions: action.children
                }) as T.Menu;
                made.push(sub);
                root.addMenu(sub);
            } else {
                root.addAction(entry);
            }
        }
        root._created = made;
    }

    property Component _submenuComponent: null

    // Loaded on first need: a file cannot declare its own type inside it.
    function _submenu(): Component {
        if (!root._submenuComponent)
            root._submenuComponent = Qt.createComponent("ActionMenu.qml");
        return root._submenuComponent;
    }
}
