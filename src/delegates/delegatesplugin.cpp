// SPDX-License-Identifier: LGPL-2.1-or-later

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

// Registers the module as version 1.0 under the URI the engine passes in, without adding a C++
// type to it.
class DelegatesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void DelegatesPlugin::registerTypes(const char *uri)
{
    qmlRegisterModule(uri, 1, 0);
}

#include "delegatesplugin.moc"
