// SPDX-License-Identifier: LGPL-2.1-or-later
// Imports the tree view module under the Qt Quick Controls style of its
// environment and prints which TreeViewDecoration it got. Run by tst_modules,
// once for each style, since the choice is made once per process.
#include "testsetup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    PlicoraTest::prepareEngine(&engine);
    if (argc > 1) {
        // A folder that takes precedence over the build tree's modules.
        engine.addImportPath(QString::fromLocal8Bit(argv[1]));
    }

    QQmlComponent component(&engine);
    component.setData("import org.vexal.plicoraaddons.treeview\nTreeViewDecoration {}\n", QUrl(u"file:///probe.qml"_s));
    QTextStream out(stdout);
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        out << "error=" << component.errorString().trimmed() << Qt::endl;
        return 1;
    }
    out << "variant=" << object->property("variant").toString() << Qt::endl;
    out << "url=" << qmlContext(object.get())->baseUrl().toString() << Qt::endl;
    return 0;
}
