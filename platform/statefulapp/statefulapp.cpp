// SPDX-License-Identifier: LGPL-2.1-or-later
// The types of the stateful-app base library arrive with the shortcut
// editor, the command bar and the window state saver.
