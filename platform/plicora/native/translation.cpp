// SPDX-License-Identifier: LGPL-2.1-or-later
#include "translation.h"

#include <localizer.h>

PlicoraTranslation::PlicoraTranslation(QObject *parent)
    : QObject(parent)
{
}

QString PlicoraTranslation::tr(const QString &context, const QString &text) const
{
    // The domain is fixed, so only the framework's catalogue is consulted; both strings go in as
    // UTF-8.
    return Localizer::translate(Localizer::frameworkDomain, context.toUtf8(), text.toUtf8());
}
