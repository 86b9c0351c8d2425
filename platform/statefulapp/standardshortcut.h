// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraguiaddons_export.h"

#include <QKeySequence>
#include <QString>

/*!
 * The standard-shortcut catalogue: the shortcuts that the platform binds
 * to the standard actions (copy, paste, open, quit, ...), as Qt's
 * QKeySequence::StandardKey bindings of the running platform give them.
 */
namespace StandardShortcut
{
/*!
 * The standard action that the platform binds to \a sequence, or
 * QKeySequence::UnknownKey when there is none (and for an empty sequence).
 */
PLICORAGUIADDONS_EXPORT QKeySequence::StandardKey find(const QKeySequence &sequence);

/*!
 * The enumerator's name of a standard action ("Copy", "Quit"), empty for
 * QKeySequence::UnknownKey.
 */
PLICORAGUIADDONS_EXPORT QString name(QKeySequence::StandardKey key);
}
