// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

/*
 * NameUtils: turns a display name into what an avatar draws for it.
 *
 * initialsFromString() gives the one or two characters to draw ("John Doe"
 * gives "JD", "王小明" gives "王"; an emoji is kept whole with its modifiers),
 * colorsFromString() a colour of the current Qt Quick Controls style's
 * palette that is the same for the same name in every run, and
 * isStringUnsuitableForInitials() tells when initials make no sense (empty
 * names, numbers, scripts whose initials would mislead), so that a generic
 * icon is drawn instead.
 *
 * A QML singleton, one object per engine, without state. It has no visual
 * presence: the avatar that uses it announces the person's name itself.
 */
class NameUtils : public QObject
{
    Q_OBJECT

public:
    explicit NameUtils(QObject *parent = nullptr);

    Q_INVOKABLE QString initialsFromString(const QString &name) const;
    Q_INVOKABLE QColor colorsFromString(const QString &name) const;
    Q_INVOKABLE bool isStringUnsuitableForInitials(const QString &name) const;
};
