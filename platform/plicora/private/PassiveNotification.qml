// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora

// The transient messages of an application window, one at a time at the
// bottom of the window: messages that arrive while one shows wait their
// turn. Each goes after its timeout, or when its action button is used.
T.Popup {
    id: root

    // Waiting messages: { message, timeout, actionText, callback }.
    property var _queue: []
    property var _current: null

    readonly property string text: root._current ? root._current.message : ""
    readonly property string actionText: root._current ? root._current.actionText : ""
    readonly property int pending: root._queue.length

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    x: Math.round((root.parent ? root.parent.width - width : 0) / 2)
    y: root.parent ? root.parent.height - height - Units.gridUnit : 0
    width: Math.min(implicitWidth, root.parent ? root.parent.width - Units.gridUnit * 2 : implicitWidth)
    z: 1000
    modal: false
    focus: false
    closePolicy: T.Popup.NoAutoClose
    padding: Units.largeSpacing
    topPadding: Units.smallSpacing
    bottomPadding: Units.smallSpacing

    Theme.colorSet: Theme.Complementary
    Theme.inherit: false

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Units.longDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Units.longDuration
        }
    }

    //! timeout: milliseconds, or "short" (4 s) or "long" (12 s).
    function show(message: string, timeout: var, actionText: string, callback: var): void {
        let interval = 4000;
        if (typeof timeout === "number" && timeout > 0)
            interval = timeout;
        else if (timeout === "long")
            interval = 12000;
        else if (timeout !== undefined && timeout !== null && timeout !== "short")
            console.warn("showPassiveNotification: unknown timeout", timeout, "- using the short one");
        root._queue = root._queue.concat([{
            message: message,
            timeout: interval,
            actionText: actionText ?? "",
            callback: typeof callback === "function" ? callback : null
        }]);
        if (!root._current)
            root._next();
    }

    function hide(): void {
        root._queue = [];
        timer.stop();
        root.close();
    }

    function _next(): void {
        if (root._queue.length === 0) {
            root._current = null;
            return;
        }
        root._current = root._queue[0];
        root._queue = root._queue.slice(1);
        timer.interval = root._current.timeout;
        timer.restart();
        root.open();
    }

    onClosed: root._next()

    Timer {
        id: timer

        onTriggered: root.close()
    }

    contentItem: RowLayout {
        spacing: Units.largeSpacing
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        T.Label {
            text: root.text
            color: Theme.textColor
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.maximumWidth: Units.gridUnit * 30
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        ActionToolButton {
            visible: root.actionText.length > 0
            text: root.actionText
            display: T.AbstractButton.TextOnly
            onClicked: {
                const callback = root._current ? root._current.callback : null;
                timer.stop();
                root.close();
                if (callback)
                    callback();
            }
        }
    }

    background: Rectangle {
        implicitHeight: Units.gridUnit * 2
        radius: 5
        color: Theme.backgroundColor
        opacity: 0.95
    }
}
