// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "abstractplicoraapplication.h"

#include <QtQmlIntegration/qqmlintegration.h>

// Sets itself up on construction: the constructor calls setupActions(), which runs the base setup
// before it reads the settings.
class DefaultPlicoraApplication : public AbstractPlicoraApplication
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DefaultPlicoraApplication(QObject *parent = nullptr);

protected:
    void setupActions() override;
};
