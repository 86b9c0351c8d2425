// SPDX-License-Identifier: LGPL-2.1-or-later

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

// Makes the module importable as version 1.0 under the URI handed to registerTypes(); no C++ type
// is registered here.
class FormCardPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char *uri) override;
};

void FormCardPlugin::registerTypes(const char *uri)
{
    qmlRegisterModule(uri, 1, 0);
}

#include "formcardplugin.moc"
