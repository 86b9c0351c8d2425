// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype SubtitleContentItem
    \inqmlmodule org.vexal.plicoraaddons.delegates
    \brief Content for list rows with a second line.

    Content for list rows with a second line: the delegate's icon, then its
    text above a smaller subtitle.

    Accessibility: both texts are hidden from assistive technology; the
    rounded and indicator delegates announce the text as name and the
    subtitle as description.

    \image gallery-delegates.png The delegates page of the gallery
*/
RowLayout {
    id: root

    /*!
        The item delegate it belongs to (icon, text, font, state).
    */
    required property T.ItemDelegate itemDelegate
    /*!
        The second line; when empty the text is centred on its own.
    */
    required property string subtitle
    /*!
        A stronger subtitle (opacity 0.9 instead of 0.7).
    */
    property bool bold: false
    /*!
        The parts, for callers to adjust.
    */
    readonly property alias labelItem: label
    /*!
        The parts, for callers to adjust.
    */
    readonly property alias subtitleItem: subtitleLabel
    /*!
        The parts, for callers to adjust.
    */
    readonly property alias iconItem: icon

    spacing: Plicora.Units.smallSpacing
    LayoutMirroring.enabled: root.itemDelegate.mirrored

    // The delegate announces the subtitle as its description. Set from here,
    // so that delegates without a subtitle create no accessibility object.
    Binding {
        target: root.itemDelegate
        property: "Accessible.description"
        value: root.subtitle
    }
    LayoutMirroring.childrenInherit: true

    Plicora.Icon {
        id: icon

        readonly property string _name: root.itemDelegate.icon.name
        readonly property url _source: root.itemDelegate.icon.source
        readonly property string _sourceText: _source

        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: Plicora.Units.smallSpacing
        Layout.rightMargin: Plicora.Units.smallSpacing
        Layout.preferredWidth: root.itemDelegate.icon.height
        Layout.preferredHeight: root.itemDelegate.icon.width
        visible: _name.length > 0 || _sourceText.length > 0
        source: _name.length > 0 ? _name : _source
    }

    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        Text {
            id: label

            readonly property real _trailingRoom: (root.itemDelegate.indicator ? root.itemDelegate.indicator.width : 0)
                                                  + root.itemDelegate.spacing

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.itemDelegate.text.length > 0
            text: root.itemDelegate.text
            font: root.itemDelegate.font
            // The delegate's theme, which the label's would only repeat.
            color: root.itemDelegate.enabled ? root.itemDelegate.Plicora.Theme.textColor : root.itemDelegate.Plicora.Theme.disabledTextColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            // Bottom against the subtitle's top, so the two lines meet at the row's centre.
            verticalAlignment: subtitleLabel.visible ? Text.AlignBottom : Text.AlignVCenter
            leftPadding: root.itemDelegate.mirrored ? _trailingRoom : 0
            rightPadding: root.itemDelegate.mirrored ? 0 : _trailingRoom
            Accessible.ignored: true
        }

        Text {
            id: subtitleLabel

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.subtitle.length > 0
            text: root.subtitle
            font: Plicora.Theme.smallFont
            color: label.color
            opacity: root.bold ? 0.9 : 0.7
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            Accessible.ignored: true
        }
    }
}
