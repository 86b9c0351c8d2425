// SPDX-License-Identifier: LGPL-2.1-or-later
#include "standardshortcut.h"

#include <QMetaEnum>

namespace StandardShortcut
{
// Finds the standard action for a key sequence by trying the values of QKeySequence::StandardKey
// in their declared order, so the first one wins when several share a binding; name() turns such a
// value into its enumerator's text.
QKeySequence::StandardKey find(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return QKeySequence::UnknownKey;
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto key = static_cast<QKeySequence::StandardKey>(keys.value(i));
        if (key == QKeySequence::UnknownKey)
            continue;
        if (QKeySequence::keyBindings(key).contains(sequence))
            return key;
    }
    return QKeySequence::UnknownKey;
}

QString name(QKeySequence::StandardKey key)
{
    if (key == QKeySequence::UnknownKey)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<QKeySequence::StandardKey>().valueToKey(key));
}
}
