// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQml

/*!
    \qmltype MessageType
    \inqmlmodule org.vexal.plicora
    \brief The kinds of message that InlineMessage and the library's banners
    show, read as Plicora.MessageType.Information and so on.

    \list
    \li Information: neutral news, no action needed.
    \li Positive: something went well.
    \li Warning: something may go wrong, or needs the user's attention.
    \li Error: something failed.
    \endlist

    Accessibility: the kind itself is not announced; the components that
    show a message choose their icon and colours by it and announce the
    text.
*/
QtObject {
    enum Type {
        Information = 0,
        Positive = 1,
        Warning = 2,
        Error = 3
    }
}
