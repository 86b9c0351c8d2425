// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype ActionToolBar
    \inqmlmodule org.vexal.plicora
    \brief A row of buttons for a list of actions that adapts to its width.

    A row of buttons for a list of actions that adapts to its width: the
    actions that do not fit go, in order, into an overflow menu behind a
    "More Actions" button at the row's end.

    \list
    \li An action with a displayComponent shows that component instead of a
    button; an action with child actions opens them as a menu.
    \endlist

    Accessibility: announced as a tool bar; each button takes its action's
    text as name and tooltip as description; every button and the overflow
    button are reached with Tab.

    \image gallery-framework.png The framework page of the gallery
*/
T.Control {
    id: root

    /*!
        The actions (Plicora.Action or any Qt Quick Controls action);
        invisible ones are left out, AlwaysHide ones are only in the menu,
        KeepVisible ones are the last to move into it.
    */
    property list<T.Action> actions
    /*!
        Qt.AlignLeft (default), Qt.AlignHCenter or Qt.AlignRight, mirrored
        in right-to-left layouts.
    */
    property int alignment: Qt.AlignLeft
    /*!
        How buttons show their action (TextBesideIcon by default); IconOnly
        actions show their icon alone whatever this says.
    */
    property int display: T.AbstractButton.TextBesideIcon
    /*!
        Buttons without a frame until hovered (default true).
    */
    property bool flat: true
    property string overflowIconName: "overflow-menu"

    /*!
        \internal
        ! Where each action goes: 0 nowhere, 1 the bar, 2 the overflow menu.
    */
    readonly property list<int> _placement: {
        const count = repeater.count;
        const available = root.availableWidth;
        const spacing = row.spacing;
        const result = [];
        const wanted = [];
        let overflowNeeded = false;
        for (let i = 0; i < root.actions.length; ++i) {
            const entry = root.actions[i];
            const action = entry as Action;
            if (!entry || (action && !action.visible)) {
                result.push(0);
            } else if (action && action.displayHintSet(DisplayHint.AlwaysHide)) {
                result.push(2);
                overflowNeeded = true;
            } else {
                result.push(1);
                const item = i < count ? repeater.itemAt(i) : null;
                wanted.push({
                    index: i,
                    width: item ? item.implicitWidth : 0,
                    keep: action !== null && action.displayHintSet(DisplayHint.KeepVisible)
                });
            }
        }
        let total = 0;
        for (const w of wanted)
            total += w.width + (total > 0 ? spacing : 0);
        if (!overflowNeeded && total <= available)
            return result;
        // Room for the overflow button first, then the actions that must
        // stay, then the others in their order: once one does not fit, the
        // rest follow it into the menu, so that the menu continues the bar.
        let used = overflowButton.implicitWidth;
        for (const pass of [true, false]) {
            let full = false;
            for (const w of wanted) {
                if (w.keep !== pass)
                    continue;
                if (!full && used + spacing + w.width <= available) {
                    used += spacing + w.width;
                } else {
                    full = true;
                    result[w.index] = 2;
                }
            }
        }
        return result;
    }
    /*! \internal */
    readonly property bool _overflowing: root._placement.indexOf(2) >= 0
    /*! \internal */
    readonly property int _effectiveAlignment: {
        const horizontal = root.alignment & Qt.AlignHorizontal_Mask;
        if (!root.mirrored)
            return horizontal;
        if (horizontal & Qt.AlignLeft)
            return Qt.AlignRight;
        if (horizontal & Qt.AlignRight)
            return Qt.AlignLeft;
        return horizontal;
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            row.fullWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             row.implicitHeight + topPadding + bottomPadding)
    padding: 0

    Accessible.role: Accessible.ToolBar

    contentItem: Item {
        implicitHeight: row.implicitHeight
        // Mirrored as the bar is, also when only the bar was told.
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true

        RowLayout {
            id: row

            // The width of every action in the bar, so that layouts offer
            // the room for all of them when they can.
            readonly property real fullWidth: {
                let total = 0;
                let shown = 0;
                for (let i = 0; i < repeater.count; ++i) {
                    const entry = root.actions[i];
                    const action = entry as Action;
                    if (!entry || (action && (!action.visible || action.displayHintSet(DisplayHint.AlwaysHide))))
                        continue;
                    const item = repeater.itemAt(i);
                    total += (item ? item.implicitWidth : 0) + (shown > 0 ? spacing : 0);
                    ++shown;
                }
                return total;
            }

            height: parent.height
            spacing: Units.smallSpacing
            x: {
                if (root._effectiveAlignment & Qt.AlignRight)
                    return parent.width - width;
                if (root._effectiveAlignment & Qt.AlignHCenter)
                    return Math.round((parent.width - width) / 2);
                return 0;
            }

            Repeater {
                id: repeater

                model: root.actions

                delegate: Loader {
                    id: entry

                    required property T.Action modelData
                    required property int index
                    readonly property Action plicoraAction: entry.modelData as Action

                    visible: root._placement[entry.index] === 1
                    sourceComponent: entry.plicoraAction && entry.plicoraAction.displayComponent
                                     ? entry.plicoraAction.displayComponent : buttonComponent
                    Layout.alignment: Qt.AlignVCenter

                    Component {
                        id: buttonComponent

                        ActionToolButton {
                            action: entry.modelData
                            flat: root.flat
                            display: {
                                if (entry.plicoraAction && entry.plicoraAction.displayHintSet(DisplayHint.IconOnly))
                                    return T.AbstractButton.IconOnly;
                                return root.display;
                            }
                        }
                    }
                }
            }

            ActionToolButton {
                id: overflowButton

                visible: root._overflowing
                flat: root.flat
                display: T.AbstractButton.IconOnly
                icon.name: root.overflowIconName
                text: Translation.tr("@action:button", "More Actions")
                Layout.alignment: Qt.AlignVCenter
                Accessible.role: Accessible.ButtonMenu
                onClicked: {
                    overflowMenu.actions = root.actions.filter((action, index) => root._placement[index] === 2);
                    overflowMenu.popup(overflowButton, overflowButton.mirrored ? overflowButton.width - overflowMenu.width : 0,
                                       overflowButton.height);
                }

                ActionMenu {
                    id: overflowMenu

                    objectName: "overflowMenu"
                }
            }
        }
    }
}
