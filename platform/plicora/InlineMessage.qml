// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype InlineMessage
    \inqmlmodule org.vexal.plicora
    \brief A message shown among a page's content (a failed save beside its
    form, a hint above a list).

    A message shown among a page's content (a failed save beside its form, a
    hint above a list): an icon and a tinted frame by kind, the text,
    optional actions and an optional close button. Showing and hiding it, by
    setting \c visible, fades and folds it in and out.

    \list
    \li icon.name, icon.source: replace the icon of the kind.
    \endlist

    Showing it, by setting \c visible, fades and unfolds it; hiding it takes
    it away at once.

    Accessibility: announced as an alert with the text as name; its buttons
    are reached with Tab.

    \image gallery-framework.png The framework page of the gallery
*/
T.Control {
    id: root

    component IconGroup: QtObject {
        property string name
        property url source
    }

    /*!
        A MessageType value (Information by default).
    */
    property int type: MessageType.Information
    /*!
        The message; rich text links report themselves through linkHovered
        and linkActivated.
    */
    property string text
    /*!
        Buttons after the text; those that do not fit go into a menu.
    */
    property list<T.Action> actions
    /*!
        A button that hides the message (default false).
    */
    property bool showCloseButton: false
    readonly property IconGroup icon: IconGroup {}
    readonly property string hoveredLink: label.hoveredLink
    /*! \internal */
    readonly property string _iconSource: root.icon.source

    signal linkHovered(string link)
    signal linkActivated(string link)

    /*!
        \internal
        0 folded away, 1 fully shown; only animated while it is being shown.
    */
    property real _shown: 1

    /*! \internal */
    readonly property color _typeColor: {
        switch (root.type) {
        case MessageType.Positive:
            return Theme.positiveTextColor;
        case MessageType.Warning:
            return Theme.neutralTextColor;
        case MessageType.Error:
            return Theme.negativeTextColor;
        default:
            return Theme.activeTextColor;
        }
    }
    /*! \internal */
    readonly property string _typeIcon: {
        switch (root.type) {
        case MessageType.Positive:
            return "emblem-success";
        case MessageType.Warning:
            return "dialog-warning";
        case MessageType.Error:
            return "dialog-error";
        default:
            return "dialog-information";
        }
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.round(root._shown * Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                                      implicitContentHeight + topPadding + bottomPadding))
    opacity: root._shown
    clip: root._shown < 1
    padding: Units.smallSpacing * 2

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text

    // Showing it unfolds it; hiding it takes it away at once, so that
    // layouts and bindings that follow `visible` move with it, not after a
    // fold.
    Behavior on visible {
        enabled: Units.longDuration > 0 && !root.visible
        SequentialAnimation {
            PropertyAction {
                target: root
                property: "visible"
                value: true
            }
            NumberAnimation {
                target: root
                property: "_shown"
                from: 0
                to: 1
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    contentItem: GridLayout {
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        columns: 4
        columnSpacing: Units.mediumSpacing
        rowSpacing: Units.smallSpacing

        Icon {
            source: root.icon.name.length > 0 ? root.icon.name
                                              : root._iconSource.length > 0 ? root.icon.source : root._typeIcon
            implicitWidth: Units.iconSizes.smallMedium
            implicitHeight: Units.iconSizes.smallMedium
            Layout.alignment: Qt.AlignTop
            Layout.rowSpan: 1
        }

        SelectableLabel {
            id: label

            text: root.text
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumHeight: Units.iconSizes.smallMedium
            verticalAlignment: Text.AlignVCenter
            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
            Accessible.ignored: true
        }

        ActionToolBar {
            id: actionBar

            visible: root.actions.length > 0
            actions: root.actions
            alignment: Qt.AlignRight
            flat: false
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: implicitWidth
            Layout.preferredWidth: Math.min(implicitWidth, root.availableWidth / 2)
        }

        FieldButton {
            visible: root.showCloseButton
            iconName: "dialog-close"
            text: Translation.tr("@action:button", "Close")
            Layout.alignment: Qt.AlignTop
            onClicked: root.visible = false
        }
    }

    background: Rectangle {
        radius: 5
        color: ColorUtils.linearInterpolation(Theme.backgroundColor, root._typeColor, 0.15)
        border.width: 1
        border.color: root._typeColor
    }
}
