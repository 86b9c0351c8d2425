// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QStringList>

// Texts translated from C++, for the template extraction and the C++ calls.
namespace TranslatedTexts
{
QStringList all(qint64 files, const QString &folder);
}
