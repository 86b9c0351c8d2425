// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype Heading
    \inqmlmodule org.vexal.plicora
    \brief A title above a part of a page.

    A title above a part of a page: a label whose size follows its \c level,
    from 1 (the largest) to 5 (the size of body text).

    Accessibility: announced as a heading with its text as name.

    \image gallery-framework.png The framework page of the gallery
*/
T.Label {
    id: root

    enum Type {
        Normal = 0,
        Primary = 1,
        Secondary = 2
    }

    /*!
        1 to 5; other values are reported and taken as the nearest.
    */
    property int level: 1
    /*!
        Heading.Type.Normal, Heading.Type.Primary (bolder) or
        Heading.Type.Secondary (lighter colour, for subtitles).
    */
    property int type: Heading.Type.Normal

    /*! \internal */
    readonly property int _level: Math.max(1, Math.min(5, root.level))
    /*! \internal */
    property bool _complete: false
    /*! \internal */
    readonly property real _factor: [1.35, 1.20, 1.15, 1.10, 1.0][root._level - 1]

    font.pointSize: Theme.defaultFont.pointSize * root._factor
    font.weight: root.type === Heading.Type.Primary ? Font.DemiBold : Font.Normal
    color: root.type === Heading.Type.Secondary ? Theme.disabledTextColor : Theme.textColor
    linkColor: Theme.linkColor
    // Set, rather than left to the text, so that it mirrors with the layout.
    horizontalAlignment: Text.AlignLeft
    lineHeight: 1.0
    elide: Text.ElideRight
    wrapMode: Text.NoWrap

    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    /*! \internal */
    function _checkLevel(): void {
        if (root.level < 1 || root.level > 5)
            console.warn("Heading: level", root.level, "is outside 1 to 5; using", root._level);
    }

    // A bad level is reported once at creation, then on each change,
    // whichever way it was first given.
    onLevelChanged: {
        if (root._complete)
            root._checkLevel();
    }
    Component.onCompleted: {
        root._complete = true;
        root._checkLevel();
    }
}
