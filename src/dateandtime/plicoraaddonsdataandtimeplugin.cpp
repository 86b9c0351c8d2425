// SPDX-License-Identifier: LGPL-2.1-or-later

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
    Q_UNUSED(uri)
}

#include "plicoraaddonsdataandtimeplugin.moc"
