// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype FormGridContainer
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A grid of small info cards, such as a row of counters, that follows
    a form card's width rules.

    \c infoCards holds the cards, normally \c FormGridContainer.InfoCard
    objects (any object with the same members will do). On a narrow page the
    grid spans the width; past \c maximumWidth it keeps that width and centres
    itself. It shows 3 columns when it is centred and the number of visible
    cards is a multiple of 3, else 2. When the visible cards do not fill the
    last row, the last visible card spans both columns of it, also when
    hidden cards come before it. A card with an \c action is a button that
    triggers it; a card without one is a passive note.

    Accessibility: each card is named by its title and subtitle, announced as
    a button when it has an action and as a note otherwise.
*/
Item {
    id: root

    /*!
        \qmltype InfoCard
        \inqmlmodule org.vexal.plicoraaddons.formcard
        \brief One card of a FormGridContainer: a title with an optional
        subtitle, icon, tooltip and action.
    */
    component InfoCard: QtObject {
        /*! Whether the card shows. */
        property bool visible: true
        /*! The main text, often a number. */
        property string title
        /*! The second text. */
        property string subtitle
        /*! An icon name shown before the texts. */
        property string buttonIcon
        /*! A tooltip shown on hover. */
        property string tooltipText
        /*! The format of the subtitle; rich text allows links. */
        property int subtitleTextFormat: Text.AutoText
        /*! The action a click triggers; without one the card is not interactive. */
        property T.Action action
        /*! A link in the subtitle was activated. */
        signal linkActivated(string link)
    }

    // The grid of the cards, which gives them what they need of the container.
    component CardGrid: GridLayout {
        id: cardGrid

        property bool restricted
        property int visibleCount
        property int lastVisible

        // A member of an entry of `infoCards` that is not an InfoCard, looked
        // up by its name; undefined when the object has no such member.
        function member(entry: QtObject, key: string): var {
            return entry ? Reflect.get(entry, key) : undefined;
        }

        // A text member of such an entry, empty when it is missing.
        function memberText(entry: QtObject, key: string): string {
            const value = cardGrid.member(entry, key);
            return value === undefined || value === null ? "" : value;
        }

        // Whether an entry of `infoCards` shows: an InfoCard's `visible`, or
        // for another object its `visible` member when it has one.
        function entryVisible(entry: QtObject): bool {
            if (!entry) {
                return false;
            }
            const card = entry as InfoCard;
            if (card) {
                return card.visible;
            }
            const value = cardGrid.member(entry, "visible");
            return value === undefined || value === true;
        }
    }

    /*! The widest the grid may be. */
    property real maximumWidth: Plicora.Units.gridUnit * 30
    /*! Padding around the grid. */
    property real padding: 0
    /*! Vertical padding. */
    property real verticalPadding: root.padding
    /*! Horizontal padding. */
    property real horizontalPadding: root.padding
    /*! Top padding. */
    property real topPadding: root.verticalPadding
    /*! Bottom padding. */
    property real bottomPadding: root.verticalPadding
    /*! Left padding. */
    property real leftPadding: root.horizontalPadding
    /*! Right padding. */
    property real rightPadding: root.horizontalPadding
    /*! Whether the container is wider than \c maximumWidth. */
    readonly property bool cardWidthRestricted: root.width > root.maximumWidth
    /*! The cards to show, in order. */
    property list<QtObject> infoCards

    // The visible cards, and the index of the last of them.
    readonly property int _visibleCount: {
        let count = 0;
        for (let i = 0; i < root.infoCards.length; ++i) {
            if (grid.entryVisible(root.infoCards[i])) {
                ++count;
            }
        }
        return count;
    }
    readonly property int _lastVisible: {
        for (let i = root.infoCards.length - 1; i >= 0; --i) {
            if (grid.entryVisible(root.infoCards[i])) {
                return i;
            }
        }
        return -1;
    }

    Plicora.Theme.colorSet: Plicora.Theme.View
    Plicora.Theme.inherit: false

    implicitHeight: root.topPadding + root.bottomPadding + grid.implicitHeight
    Layout.fillWidth: true

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.cardWidthRestricted ? Math.round((root.width - root.maximumWidth) / 2) : 0
        anchors.rightMargin: root.cardWidthRestricted ? Math.round((root.width - root.maximumWidth) / 2) : 0

        CardGrid {
            id: grid

            restricted: root.cardWidthRestricted
            visibleCount: root._visibleCount
            lastVisible: root._lastVisible

            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            anchors.topMargin: root.topPadding
            anchors.bottomMargin: root.bottomPadding
            columns: root.cardWidthRestricted && root._visibleCount % 3 === 0 ? 3 : 2
            columnSpacing: Plicora.Units.smallSpacing
            rowSpacing: Plicora.Units.smallSpacing

            Repeater {
                model: root.infoCards

                delegate: T.AbstractButton {
                    id: card

                    required property int index
                    required property QtObject modelData

                    readonly property CardGrid _grid: card.parent as CardGrid
                    // An InfoCard is read through its type; another object by
                    // the names of its members.
                    readonly property InfoCard _info: card.modelData as InfoCard
                    readonly property bool _interactive: card.action !== null
                    readonly property string _title: card._info ? card._info.title : card._text("title")
                    readonly property string _subtitle: card._info ? card._info.subtitle : card._text("subtitle")
                    readonly property string _icon: card._info ? card._info.buttonIcon : card._text("buttonIcon")

                    function _text(key: string): string {
                        return card._grid ? card._grid.memberText(card.modelData, key) : "";
                    }

                    function _textFormat(): int {
                        const value = card._grid ? card._grid.member(card.modelData, "subtitleTextFormat") : undefined;
                        return value === undefined || value === null ? Text.AutoText : value;
                    }

                    // Another object without the signal takes no notice of links.
                    function _activateLink(link: string): void {
                        if (card._info) {
                            card._info.linkActivated(link);
                            return;
                        }
                        const signal = card._grid ? card._grid.member(card.modelData, "linkActivated") : undefined;
                        if (typeof signal === "function") {
                            signal(link);
                        }
                    }

                    visible: card._grid ? card._grid.entryVisible(card.modelData) : false
                    action: card._info ? card._info.action
                        : card._grid ? card._grid.member(card.modelData, "action") as T.Action : null
                    padding: Plicora.Units.largeSpacing
                    hoverEnabled: true
                    // A page-wide grid reaches one pixel past the cell, as a page-wide card does.
                    leftInset: card._grid && card._grid.restricted ? 0 : -1
                    rightInset: card._grid && card._grid.restricted ? 0 : -1
                    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Plicora.Units.gridUnit * 10)
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding

                    Layout.preferredWidth: Plicora.Units.gridUnit * 10
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.columnSpan: card._grid && card.index === card._grid.lastVisible
                                       && card._grid.visibleCount % card._grid.columns !== 0 ? 2 : 1

                    Accessible.name: `${card._title} ${card._subtitle}`
                    Accessible.role: card._interactive ? Accessible.Button : Accessible.Note

                    T.ToolTip.text: card._info ? card._info.tooltipText : card._text("tooltipText")
                    T.ToolTip.visible: card.hovered && card.T.ToolTip.text !== ""
                    T.ToolTip.delay: Plicora.Units.toolTipDelay

                    background: Rectangle {
                        id: cardBackground

                        radius: card._grid && card._grid.restricted ? Plicora.Units.smallSpacing : 0
                        color: Plicora.Theme.backgroundColor
                        border {
                            width: 1
                            color: Plicora.ColorUtils.linearInterpolation(Plicora.Theme.backgroundColor, Plicora.Theme.textColor,
                                                                          Plicora.Theme.frameContrast)
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: cardBackground.radius
                            color: Plicora.ColorUtils.withAlpha(Plicora.Theme.textColor,
                                                                !card.enabled || !card._interactive ? 0
                                                                : card.pressed ? 0.2
                                                                : card.visualFocus ? 0.1
                                                                : card.hovered && !Plicora.Settings.tabletMode ? 0.07 : 0)

                            Behavior on color {
                                ColorAnimation {
                                    duration: Plicora.Units.shortDuration
                                }
                            }
                        }
                    }

                    contentItem: RowLayout {
                        spacing: Plicora.Units.largeSpacing

                        Plicora.Icon {
                            visible: card._icon !== ""
                            source: card._icon
                            implicitWidth: Plicora.Units.iconSizes.medium
                            implicitHeight: Plicora.Units.iconSizes.medium
                            Layout.alignment: Qt.AlignTop
                        }

                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Plicora.Heading {
                                id: title

                                readonly property bool _withIcon: card._icon !== ""

                                level: 4
                                text: card._title
                                horizontalAlignment: title._withIcon ? Text.AlignLeft : Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                Accessible.ignored: true
                                Layout.fillWidth: true
                            }

                            T.Label {
                                visible: card._subtitle !== ""
                                text: card._subtitle
                                textFormat: card._info ? card._info.subtitleTextFormat : card._textFormat()
                                color: Plicora.Theme.textColor
                                linkColor: Plicora.Theme.linkColor
                                opacity: 0.6
                                horizontalAlignment: title._withIcon ? Text.AlignLeft : Text.AlignHCenter
                                verticalAlignment: Text.AlignTop
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                Accessible.ignored: true
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                onLinkActivated: link => card._activateLink(link)
                            }
                        }
                    }
                }
            }
        }
    }
}
