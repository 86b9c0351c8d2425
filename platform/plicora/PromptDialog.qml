// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

/*!
    \qmltype PromptDialog
    \inqmlmodule org.vexal.plicora
    \brief A dialog that asks one question.

    A dialog that asks one question: a title, a \c subtitle with the
    question or explanation, optional content below it, and the buttons (Ok
    and Cancel unless \c standardButtons says otherwise). Its
    standard-button values are the Dialog's: PromptDialog.Apply,
    PromptDialog.Cancel, ...

    Accessibility: announced as a dialog named after its title; the subtitle
    is read as static text.
*/
Dialog {
    id: root

    property string subtitle

    preferredWidth: Units.gridUnit * 20
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel

    contentItem: ColumnLayout {
        spacing: Units.largeSpacing
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        SelectableLabel {
            text: root.subtitle
            visible: text.length > 0
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
