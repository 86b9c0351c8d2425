// SPDX-License-Identifier: LGPL-2.1-or-later

#include "messagedialoghelper.h"
#include "nameutils.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

/*
 * The plugin of org.vexal.plicoraaddons.components. The QML-file types come
 * from the module's qmldir; this class adds the native singletons, each a new
 * object per engine that the engine owns.
 */
class ComponentsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void ComponentsPlugin::registerTypes(const char *uri)
{
    qmlRegisterModule(uri, 1, 0);

    qmlRegisterSingletonType<NameUtils>(uri, 1, 0, "NameUtils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new NameUtils;
    });
    qmlRegisterSingletonType<MessageDialogHelper>(uri, 1, 0, "MessageDialogHelper", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new MessageDialogHelper;
    });
}

#include "componentsplugin.moc"
