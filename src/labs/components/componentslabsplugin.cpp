// SPDX-License-Identifier: LGPL-2.1-or-later

#include "nameutils.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

/*
 * The plugin of org.vexal.plicoraaddons.labs.components. Besides the media
 * viewer it offers the components module's avatar again, with a NameUtils
 * singleton of its own: a new object per engine that the engine owns.
 */
class ComponentsLabsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void ComponentsLabsPlugin::registerTypes(const char *uri)
{
    qmlRegisterModule(uri, 1, 0);

    qmlRegisterSingletonType<NameUtils>(uri, 1, 0, "NameUtils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new NameUtils;
    });
}

#include "componentslabsplugin.moc"
