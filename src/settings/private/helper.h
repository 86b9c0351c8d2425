// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/*!
    \class Helper
    \inmodule org.vexal.plicoraaddons.settings.private
    \brief Tells the settings types which Qt Quick Controls style is in use.

    A singleton of the private settings module: the spell-checking module
    shows itself only with the desktop styles.

    Accessibility: none; it only reports a name.
*/
class Helper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString styleName READ styleName CONSTANT FINAL)

public:
    explicit Helper(QObject *parent = nullptr);

    QString styleName() const;

private:
    QString m_styleName;
};
