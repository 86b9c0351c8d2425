// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml

/*!
    \qmltype DisplayHint
    \inqmlmodule org.vexal.plicora
    \brief Flags that tell the tool bars how to show an Action, combined
    with "|" in Action.displayHint, for example
    Plicora.DisplayHint.IconOnly.

    \list
    \li NoPreference: the tool bar decides.
    \li IconOnly: a button with the icon alone; the text stays as tool tip
    and accessible name.
    \li KeepVisible: the action stays in the bar; it goes into the overflow
    menu last, only when it cannot fit at all.
    \li AlwaysHide: the action is only ever listed in the overflow menu.
    \li HideChildIndicator: a button whose action has child actions shows no
    menu arrow.
    \endlist

    Accessibility: the hints change the look only; every action keeps its
    text as accessible name, in the bar and in the overflow menu.
*/
QtObject {
    enum Hint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8
    }
}
