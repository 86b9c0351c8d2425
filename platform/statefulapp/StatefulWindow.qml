// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.statefulapp

/*!
    \qmltype StatefulWindow
    \inqmlmodule org.vexal.plicoraaddons.statefulapp
    \brief An application window of a stateful application.

    An application window that knows its \l application: it opens the
    application's command bar and shortcuts editor when the application's
    actions ask for them ("open_command_bar", Ctrl+Alt+I, and
    "configure_shortcuts", Ctrl+Alt+Comma).

    Accessibility: the command bar and the editor are announced as a dialog
    and a page of their own.
*/
Plicora.ApplicationWindow {
    id: root

    /*!
        The application object whose actions the window offers.
    */
    property AbstractPlicoraApplication application: null

    /*! \internal */
    function _create(type: string, properties: var): QtObject {
        const component = Qt.createComponent("org.vexal.plicoraaddons.statefulapp.private", type);
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        return component.createObject(root.overlay, properties);
    }

    Connections {
        target: root.application
        function onCommandBarRequested(): void {
            const bar = root._create("VQuickCommandBarPage", {
                objectName: "commandBar",
                application: root.application
            }) as T.Popup;
            if (bar) {
                bar.closed.connect(bar.destroy);
                bar.open();
            }
        }
        function onShortcutsEditorRequested(): void {
            const editor = root._create("ShortcutsEditor", {
                model: root.application.shortcutsModel
            });
            if (editor)
                root.pageStack.push(editor, undefined);
        }
    }
}
