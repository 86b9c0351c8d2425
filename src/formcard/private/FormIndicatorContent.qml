// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype FormIndicatorContent
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \internal
    \brief The empty text item of the check box, radio button or switch
    drawn in a toggle row, which makes that control a mirror of the row.

    Given as the \c contentItem of the row's control, it sizes the control
    to its indicator and keeps the control showing \c row's state (\c checked,
    and for a check box \c checkState and \c tristate). The control takes no
    focus, lets presses through to the row, whose template changes the
    state and emits the row's signals, and is hidden from assistive
    technology, where the row speaks for it.
*/
Item {
    id: root

    /*! \internal The toggle row whose state the control shows. */
    required property T.AbstractButton row

    readonly property T.AbstractButton _control: root.parent as T.AbstractButton
    readonly property T.CheckDelegate _checkRow: root.row as T.CheckDelegate
    readonly property T.CheckBox _box: root._control as T.CheckBox
    readonly property bool _checked: root.row.checked
    readonly property int _checkState: root._checkRow ? root._checkRow.checkState : Qt.Unchecked
    readonly property bool _tristate: root._checkRow ? root._checkRow.tristate : false

    // The control never contains a point, so presses reach the row beneath.
    readonly property QtObject _noInput: QtObject {
        function contains(point: point): bool {
            return false;
        }
    }

    implicitWidth: root._control && root._control.indicator ? root._control.indicator.implicitWidth : 0

    on_ControlChanged: {
        const control = root._control;
        if (!control) {
            return;
        }
        control.focusPolicy = Qt.NoFocus;
        control.containmentMask = root._noInput;
        control.Accessible.ignored = true;
        root._showState();
    }
    on_CheckedChanged: root._showState()
    on_CheckStateChanged: root._showState()
    on_TristateChanged: root._showState()

    function _showState(): void {
        if (root._box && root._checkRow) {
            root._box.tristate = root._tristate;
            root._box.checkState = root._checkState;
        } else if (root._control) {
            root._control.checked = root._checked;
        }
    }
}
