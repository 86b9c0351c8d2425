// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>

namespace PlicoraI18nPrivate
{
// On a miss gettext hands back the key pointer itself; the source text is then returned without
// its context prefix.
QString lookup(const QByteArray &domain, const QByteArray &context, const QByteArray &text);
// Whole values below 9.0e15 in magnitude print as integers, so 3.0 reads "3".
QString numberText(double value);
QString jsArgumentText(const QJSValue &value);
QStringList jsArguments(const QJSValue &arguments);

// What the JavaScript functions installed by Localizer::install call.
class QmlFunctions : public QObject
{
    Q_OBJECT

public:
    explicit QmlFunctions(QObject *parent);

    Q_INVOKABLE QString translate(const QString &domain, const QString &context, const QString &text,
                                  const QJSValue &arguments) const;
    // An undefined count converts to NaN, so it logs a warning and is treated as 0.
    Q_INVOKABLE QString translatePlural(const QString &domain, const QString &context, const QString &singular,
                                        const QString &plural, const QJSValue &count, const QJSValue &arguments) const;
};
}
