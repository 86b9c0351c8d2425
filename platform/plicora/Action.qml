// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Templates as T

/*!
    \qmltype Action
    \inqmlmodule org.vexal.plicora
    \brief An action of the framework.

    An action of the framework: everything a Qt Quick Controls Action offers
    (text, icon, shortcut, checkable, checked, enabled, triggered()), plus
    what tool bars and menus need to present it.

    Accessibility: buttons and menu items of an action take its text as name
    and its tooltip as description, also when only the icon is shown.
*/
T.Action {
    id: root

    /*!
        False takes the action out of every bar and menu.
    */
    property bool visible: true
    /*!
        The longer text of tool tips and accessible descriptions.
    */
    property string tooltip
    /*!
        DisplayHint flags (IconOnly, KeepVisible, AlwaysHide,
        HideChildIndicator), combined with "|".
    */
    property int displayHint: DisplayHint.NoPreference
    /*!
        An item that a tool bar shows in place of a button, a search field
        for instance.
    */
    property Component displayComponent: null
    /*!
        Child actions, declared inside the action; tool bars show them as a
        menu.
    */
    default property list<T.Action> children

    //! Whether every flag of hint is set in displayHint.
    function displayHintSet(hint: int): bool {
        return (root.displayHint & hint) === hint;
    }
}
