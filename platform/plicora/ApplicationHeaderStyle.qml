// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml

/*!
    \qmltype ApplicationHeaderStyle
    \inqmlmodule org.vexal.plicora
    \brief The values of a page row's global tool bar.

    The values of a page row's global tool bar: its style
    (globalToolBar.style) and its navigation buttons
    (globalToolBar.showNavigationButtons).

    Styles:

    Navigation buttons (flags):

    \list
    \li Auto: ToolBar on the desktop, Titles on phones.
    \li Breadcrumb: one bar with the titles of all pages; a click goes to a
    page.
    \li Titles: the title of each visible page above its column.
    \li ToolBar: the title and the actions of each visible page above its
    column.
    \li None: no bar; pages show no header of their own either.
    \li NoNavigationButtons, ShowBackButton, ShowForwardButton.
    \endlist

    Accessibility: the bars announce each page title as a heading and the
    navigation buttons as "Navigate Back" and "Navigate Forward".
*/
QtObject {
    enum Style {
        Auto = 0,
        Breadcrumb = 1,
        Titles = 2,
        ToolBar = 3,
        None = 4
    }

    enum NavigationButton {
        NoNavigationButtons = 0,
        ShowBackButton = 1,
        ShowForwardButton = 2
    }
}
