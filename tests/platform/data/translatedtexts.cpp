// SPDX-License-Identifier: LGPL-2.1-or-later
#include "translatedtexts.h"

#include <localizer.h>

// Returns four texts in a fixed order, one each for a plain, a context, a plural and an argument
// call, all in one domain.
QStringList TranslatedTexts::all(qint64 files, const QString &folder)
{
    return {
        Plicora::i18nd("plicora-i18n-test", "Open the file"),
        Plicora::i18ndc("plicora-i18n-test", "@action:button", "Open"),
        Plicora::i18ndp("plicora-i18n-test", "%1 file in %2", "%1 files in %2", files, folder),
        Plicora::i18nd("plicora-i18n-test", "%1 by %2", "Song", "Band"),
    };
}
