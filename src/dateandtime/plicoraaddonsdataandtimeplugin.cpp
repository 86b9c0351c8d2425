// SPDX-License-Identifier: LGPL-2.1-or-later

#include "androidintegration.h"
#include "infinitecalendarviewmodel.h"
#include "localdates.h"
#include "monthmodel.h"
#include "yearmodel.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

class PlicoraAddonsDataAndTimePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void PlicoraAddonsDataAndTimePlugin::registerTypes(const char *uri)
{
    // The generated registration function registers the module version; this
    // plugin adds the native calendar models and the picker bridge.
    qmlRegisterType<YearModel>(uri, 1, 0, "YearModel");
    qmlRegisterType<MonthModel>(uri, 1, 0, "MonthModel");
    qmlRegisterType<InfiniteCalendarViewModel>(uri, 1, 0, "InfiniteCalendarViewModel");
    // The calendar fields of dates for the pickers' QML; one object per engine.
    qmlRegisterSingletonType<LocalDates>(uri, 1, 0, "LocalDates", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new LocalDates;
    });
    // One object for the process: every engine gets it, and none may delete it.
    qmlRegisterSingletonType<PlicoraAddonsDateAndTime::AndroidIntegration>(uri, 1, 0, "AndroidIntegration", [](QQmlEngine *, QJSEngine *) -> QObject * {
        PlicoraAddonsDateAndTime::AndroidIntegration *integration = &PlicoraAddonsDateAndTime::AndroidIntegration::instance();
        QQmlEngine::setObjectOwnership(integration, QQmlEngine::CppOwnership);
        return integration;
    });
}

#include "plicoraaddonsdataandtimeplugin.moc"
