// SPDX-License-Identifier: LGPL-2.1-or-later
#include "applicationwindowregistration.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>

extern void qml_register_types_org_vexal_plicora();
Q_GHS_KEEP_REFERENCE(qml_register_types_org_vexal_plicora)

/*
 * The plugin of org.vexal.plicora. Its types register themselves; the plugin
 * only prepares each engine that imports the module, so that the global
 * applicationWindow() can be called from any file of that engine before the
 * application's window exists (it answers null until then).
 *
 * Accessibility: none.
 */
class org_vexal_plicoraPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit org_vexal_plicoraPlugin(QObject *parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the module's registration function in the library.
        volatile auto registration = &qml_register_types_org_vexal_plicora;
        Q_UNUSED(registration)
    }

    void initializeEngine(QQmlEngine *engine, const char *uri) override
    {
        Q_UNUSED(uri)
        PlicoraApplicationWindowList::forEngine(engine);
    }
};

#include "plicoraplugin.moc"
