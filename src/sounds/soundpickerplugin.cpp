// SPDX-License-Identifier: LGPL-2.1-or-later

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

class SoundPickerPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void SoundPickerPlugin::registerTypes(const char *uri)
{
    // The picker model arrives with version 0.1 of the module.
    Q_UNUSED(uri)
}

#include "soundpickerplugin.moc"
