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

// Expands the runner's name before the test macro turns it into a string.
#define PLICORA_QUICK_TEST_MAIN(name) QUICK_TEST_MAIN_WITH_SETUP(name, Setup)
PLICORA_QUICK_TEST_MAIN(PLICORA_TEST_NAME)

#include "quicktestmain.moc"
