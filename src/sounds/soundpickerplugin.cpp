// SPDX-License-Identifier: LGPL-2.1-or-later

#include "soundspickermodel.h"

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
    // The generated registration function registers the module versions 0.0
    // and 0.1; the model arrives with 0.1.
    qmlRegisterType<SoundsPickerModel>(uri, 0, 1, "SoundsModel");
}

#include "soundpickerplugin.moc"
