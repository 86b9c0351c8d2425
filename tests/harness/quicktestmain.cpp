// SPDX-License-Identifier: LGPL-2.1-or-later
// The runner of a folder of Qt Quick tests.
#include "testsetup.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        PlicoraTest::prepareEngine(engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(PLICORA_TEST_NAME, Setup)

#include "quicktestmain.moc"
