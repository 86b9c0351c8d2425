// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype PlaceholderMessage
    \inqmlmodule org.vexal.plicora
    \brief What an empty view shows in its middle.

    What an empty view shows in its middle: a large faded icon, a short text
    ("No shortcuts found"), an optional explanation below it and an optional
    button for the action that helps ("Add an account").

    Give it a width (as a rule a little less than the view's) and centre it.

    \list
    \li icon.name, icon.source: the icon; none by default.
    \endlist

    Accessibility: announced as static text with the text as name and the
    explanation as description; the button is reached with Tab.

    \image gallery-framework.png The framework page of the gallery
*/
T.Control {
    id: root

    component IconGroup: QtObject {
        property string name
        property url source
    }

    /*!
        The two texts, centred and wrapped.
    */
    property string text
    /*!
        The two texts, centred and wrapped.
    */
    property string explanation
    readonly property IconGroup icon: IconGroup {}
    /*!
        An action shown as a button; hidden when null or invisible.
    */
    property T.Action helpfulAction: null

    /*! \internal */
    readonly property string _iconSource: root.icon.source
    /*! \internal */
    readonly property bool _hasIcon: root.icon.name.length > 0 || root._iconSource.length > 0
    /*! \internal */
    readonly property Action _plicoraAction: root.helpfulAction as Action

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Units.largeSpacing

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
    Accessible.description: root.explanation

    contentItem: ColumnLayout {
        spacing: Units.largeSpacing

        Icon {
            visible: root._hasIcon
            source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
            opacity: 0.5
            implicitWidth: Units.iconSizes.huge
            implicitHeight: Units.iconSizes.huge
            Layout.alignment: Qt.AlignHCenter
        }

        Heading {
            text: root.text
            level: 2
            type: Heading.Type.Secondary
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            visible: text.length > 0
            Layout.fillWidth: true
            Accessible.ignored: true
        }

        T.Label {
            text: root.explanation
            visible: text.length > 0
            color: Theme.disabledTextColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Accessible.ignored: true
        }

        DialogButton {
            visible: root.helpfulAction !== null && (root._plicoraAction === null || root._plicoraAction.visible)
            action: root.helpfulAction
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
