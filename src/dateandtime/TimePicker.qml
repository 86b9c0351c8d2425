// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora

/*!
    \qmltype TimePicker
    \inqmlmodule org.vexal.plicoraaddons.dateandtime
    \brief Chooses an hour and a minute on turning wheels.

    A wheel of hours and a wheel of minutes, and a wheel of AM and PM where
    the locale writes its times with such a marker (a 12-hour clock, as in
    English of the United States). \l hours and \l minutes are read into the
    wheels once, when the picker is made; afterwards the wheels set them.

    Accessibility: the hour and minute wheels are dials named "Hours" and
    "Minutes" whose value assistive technology reads, sets and steps; the
    AM/PM wheel is a check box named after its entry. The hour wheel has
    the focus; Up and Down turn the focused wheel.
*/
RowLayout {
    id: root

    /*! The selected hour, 0 to 23. */
    property int hours: 0
    /*! The selected minute, 0 to 59. */
    property int minutes: 0
    /*! \internal The AM/PM wheel shows PM. */
    property bool _pm: false
    /*! \internal Set at the end of creation; before it the wheels do not write back. */
    property bool _init: false
    /*! \internal The locale whose time format decides between a 12-hour and a 24-hour clock. */
    property var _locale: Qt.locale()
    /*!
        \internal A 12-hour clock: the locale's long time format has an
        AM/PM marker, in any letter case (Qt's formats write it "a", "A",
        "ap", "AP" or "Ap"), outside quoted text.
    */
    readonly property bool _isAmPm: /[aA]/.test(String(root._locale.timeFormat(Locale.LongFormat)).replace(/'[^']*'/g, ""))

    /*!
        Returns the text of entry \a modelData of a wheel of \a count entries:
        entry 0 of twelve reads "12", short texts get a leading "0".
    */
    function formatText(count: int, modelData: var): string {
        if (count === 12 && modelData === 0) {
            return "12";
        }
        const text = "" + modelData;
        return text.length < 2 ? "0" + text : text;
    }

    implicitWidth: Plicora.Units.gridUnit * 10
    implicitHeight: Plicora.Units.gridUnit * 5

    onHoursChanged: hourWheel.value = root.hours
    Component.onCompleted: {
        if (root._isAmPm) {
            const pm = root.hours >= 12;
            hourWheel.currentIndex = pm ? root.hours - 12 : root.hours;
            minuteWheel.currentIndex = root.minutes;
            root._pm = pm;
            amPmWheel.currentIndex = pm ? 1 : 0;
        } else {
            hourWheel.currentIndex = root.hours;
            minuteWheel.currentIndex = root.minutes;
        }
        root._showStartEntries();
        root._init = true;
    }

    // The wheels show their start values at once: a current index set on a
    // complete wheel turns it there over the view's move duration. (Apart,
    // as the compiler cannot type the position mode argument.)
    function _showStartEntries(): void {
        hourWheel.positionViewAtIndex(hourWheel.currentIndex, T.Tumbler.Center);
        minuteWheel.positionViewAtIndex(minuteWheel.currentIndex, T.Tumbler.Center);
        amPmWheel.positionViewAtIndex(amPmWheel.currentIndex, T.Tumbler.Center);
    }

    FontMetrics {
        id: metrics
    }

    // A wheel laid out as every Qt Quick Controls style lays out its
    // tumbler, with entries of the picker's own look. Built on the
    // templates, whose types the QML compiler knows, where the style's type
    // is chosen only at run time.
    component Wheel: T.Tumbler {
        id: wheel

        readonly property real _entryHeight: wheel.availableHeight / wheel.visibleItemCount

        implicitWidth: Math.max(wheel.implicitBackgroundWidth + wheel.leftInset + wheel.rightInset,
                                wheel.implicitContentWidth + wheel.leftPadding + wheel.rightPadding)
        implicitHeight: Math.max(wheel.implicitBackgroundHeight + wheel.topInset + wheel.bottomInset,
                                 wheel.implicitContentHeight + wheel.topPadding + wheel.bottomPadding)
        Layout.preferredHeight: Plicora.Units.gridUnit * 10
        visibleItemCount: 5

        delegate: T.Label {
            id: entry

            required property var modelData
            required property int index
            readonly property real _defaultPixelSize: metrics.font.pixelSize > 0
                ? metrics.font.pixelSize : metrics.font.pointSize * Screen.logicalPixelDensity * 25.4 / 72

            text: root.formatText(wheel.count, entry.modelData)
            // The colour of the style's labels.
            color: entry.palette.windowText
            linkColor: entry.palette.link
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Math.round(entry._defaultPixelSize * 1.25)
            opacity: 1 - Math.abs(entry.T.Tumbler.displacement) / (wheel.visibleItemCount / 2)
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: Plicora.Units.mediumSpacing
                border.width: 1
                border.color: Plicora.Theme.highlightColor
                visible: entry.index === wheel.currentIndex
            }
        }

        // The styles' own view of a tumbler's entries, which holds the path
        // view or list view that the tumbler drives; qmllint asks for one of
        // those two directly.
        // qmllint disable Quick.unexpected-var-type
        contentItem: TumblerView {
            implicitWidth: 60
            implicitHeight: 200
            model: wheel.model
            delegate: wheel.delegate
            path: Path {
                startX: wheel.contentItem.width / 2
                startY: -wheel._entryHeight / 2

                PathLine {
                    x: wheel.contentItem.width / 2
                    y: (wheel.visibleItemCount + 1) * wheel._entryHeight - wheel._entryHeight / 2
                }
            }
        }
        // qmllint enable Quick.unexpected-var-type
    }

    Item {
        Layout.fillWidth: true
    }

    Wheel {
        id: hourWheel

        // The accessible value: assistive technology reads and writes it,
        // and it follows the hours again after each write.
        property int value: root.hours
        readonly property int minimumValue: root._isAmPm ? 1 : 0
        readonly property int maximumValue: root._isAmPm ? 12 : 23
        readonly property int stepSize: 1

        objectName: "hourWheel"
        focus: true
        model: root._isAmPm ? 12 : 24
        Accessible.role: Accessible.Dial
        Accessible.name: i18nd("plicora-addons6", "Hours")
        Accessible.onDecreaseAction: hourWheel.currentIndex = (hourWheel.currentIndex - 1 + hourWheel.count) % hourWheel.count
        Accessible.onIncreaseAction: hourWheel.currentIndex = (hourWheel.currentIndex + 1) % hourWheel.count
        onValueChanged: {
            hourWheel.currentIndex = root._isAmPm && hourWheel.value === 12 ? 0 : hourWheel.value % hourWheel.count;
            hourWheel.value = root.hours;
        }
        onCurrentIndexChanged: {
            if (root._init) {
                root.hours = root._isAmPm && root._pm ? hourWheel.currentIndex + 12 : hourWheel.currentIndex;
            }
        }
    }

    T.Label {
        id: separator

        text: i18ndc("plicora-addons6", "Time separator", ":")
        // The colour of the style's labels.
        color: separator.palette.windowText
        linkColor: separator.palette.link
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: metrics.font.pointSize * 1.3
        Accessible.ignored: true
    }

    Wheel {
        id: minuteWheel

        // Follows the wheel again after each write.
        property int value: minuteWheel.currentIndex
        readonly property int minimumValue: 0
        readonly property int maximumValue: 59
        readonly property int stepSize: 1

        objectName: "minuteWheel"
        model: 60
        Accessible.role: Accessible.Dial
        Accessible.name: i18nd("plicora-addons6", "Minutes")
        Accessible.onDecreaseAction: minuteWheel.currentIndex = (minuteWheel.currentIndex + 59) % 60
        Accessible.onIncreaseAction: minuteWheel.currentIndex = (minuteWheel.currentIndex + 1) % 60
        onValueChanged: {
            if (minuteWheel.value !== minuteWheel.currentIndex) {
                minuteWheel.currentIndex = ((minuteWheel.value % 60) + 60) % 60;
                minuteWheel.value = minuteWheel.currentIndex;
            }
        }
        onCurrentIndexChanged: {
            minuteWheel.value = minuteWheel.currentIndex;
            if (root._init) {
                root.minutes = minuteWheel.currentIndex;
            }
        }
    }

    Wheel {
        id: amPmWheel

        objectName: "amPmWheel"
        visible: root._isAmPm
        model: [root._locale.amText, root._locale.pmText]
        Accessible.role: Accessible.CheckBox
        Accessible.name: amPmWheel.currentIndex === 1 ? root._locale.pmText : root._locale.amText
        Accessible.checkable: true
        Accessible.checked: amPmWheel.currentIndex === 1
        Accessible.ignored: !root._isAmPm
        Accessible.onPressAction: amPmWheel.currentIndex = 1 - amPmWheel.currentIndex
        Accessible.onToggleAction: amPmWheel.currentIndex = 1 - amPmWheel.currentIndex
        onCurrentIndexChanged: {
            if (root._init && root._isAmPm) {
                root._pm = amPmWheel.currentIndex === 1;
                root.hours = (root.hours + 12) % 24;
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
