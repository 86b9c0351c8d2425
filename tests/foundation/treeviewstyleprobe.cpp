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
    // A decoration of a top-level leaf, with the required properties it needs.
    component.setData("import QtQuick\n"
                      "import QtQuick.Templates as T\n"
                      "import org.vexal.plicoraaddons.treeview\n"
                      "Item {\n"
                      "    T.ItemDelegate { id: row }\n"
                      "    TreeViewDecoration {\n"
                      "        objectName: \"decoration\"\n"
                      "        parentDelegate: row; model: null; index: 0; descendantLevel: 1\n"
                      "        descendantHasSiblings: []; descendantExpandable: false; descendantExpanded: false\n"
                      "    }\n"
                      "}\n",
                      QUrl(u"file:///probe.qml"_s));
    QTextStream out(stdout);
    std::unique_ptr<QObject> root(component.create());
    QObject *decoration = root ? root->findChild<QObject *>(u"decoration"_s) : nullptr;
    if (!decoration) {
        out << "error=" << component.errorString().trimmed() << Qt::endl;
        return 1;
    }
    // The file the decoration's own children were made from; the desktop
    // variant is the one in the style's folder.
    QString url;
    const QList<QObject *> children = decoration->findChildren<QObject *>();
    for (QObject *child : children) {
        const QQmlContext *context = qmlContext(child);
        if (context && context->baseUrl() != QUrl(u"file:///probe.qml"_s)) {
            url = context->baseUrl().toString();
            break;
        }
    }
    out << "variant=" << (url.contains(u"/styles/org.vexal.desktop/"_s) ? "desktop" : "default") << Qt::endl;
    out << "url=" << url << Qt::endl;
    return 0;
}
