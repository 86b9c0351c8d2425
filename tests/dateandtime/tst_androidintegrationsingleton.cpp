// SPDX-License-Identifier: LGPL-2.1-or-later
// The AndroidIntegration singleton as the date and time module registers it:
// one process-wide object, the same in every engine, that no engine deletes.
#include "androidintegration.h"
#include "testsetup.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using PlicoraAddonsDateAndTime::AndroidIntegration;

namespace
{
QObject *singletonIn(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport org.vexal.plicoraaddons.dateandtime\n"
                      "QtObject { readonly property QtObject bridge: AndroidIntegration }\n",
                      QUrl(QStringLiteral("singleton.qml")));
    const std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    return object->property("bridge").value<QObject *>();
}
}

class AndroidIntegrationSingletonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameObjectInEveryEngine()
    {
        QPointer<QObject> first;
        {
            QQmlEngine engine;
            PlicoraTest::prepareEngine(&engine);
            first = singletonIn(engine);
            QVERIFY(first);
            QCOMPARE(first.data(), &AndroidIntegration::instance());
            QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
        }
        // The engine is gone; the object stays.
        QVERIFY(first);
        QQmlEngine second;
        PlicoraTest::prepareEngine(&second);
        QCOMPARE(singletonIn(second), first.data());
    }

    // Off Android, without a virtual machine, a picker cannot open: the
    // bridge says so and reports a dismissal, after the call has returned.
    void pickerWithoutVirtualMachineIsDismissed()
    {
        AndroidIntegration &integration = AndroidIntegration::instance();
        QSignalSpy dates(&integration, &AndroidIntegration::datePickerFinished);
        QSignalSpy times(&integration, &AndroidIntegration::timePickerFinished);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot show the native picker .*DatePicker")));
        integration.showDatePicker(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot show the native picker .*TimePicker")));
        integration.showTimePicker(0);
        QCOMPARE(dates.count(), 0);
        QTRY_COMPARE(dates.count(), 1);
        QTRY_COMPARE(times.count(), 1);
        QCOMPARE(dates.at(0).at(0).toBool(), false);
        QVERIFY(!dates.at(0).at(1).toDateTime().isValid());
        QCOMPARE(times.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(AndroidIntegrationSingletonTest)

#include "tst_androidintegrationsingleton.moc"
