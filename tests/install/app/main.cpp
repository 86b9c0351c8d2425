// SPDX-License-Identifier: LGPL-2.1-or-later
// Imports every module of the installed library, reads one of its texts in
// German from the installed catalogues and reports what failed.
#include <androidintegration.h>
#include <localizer.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <clocale>
#include <cstdio>
#include <string_view>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QML_DIR));
    const char *uris[] = {
        "org.vexal.plicora",
        "org.vexal.plicoraaddons.formcard",
        "org.vexal.plicoraaddons.components",
        "org.vexal.plicoraaddons.labs.components",
        "org.vexal.plicoraaddons.delegates",
        "org.vexal.plicoraaddons.treeview",
        "org.vexal.plicoraaddons.dateandtime",
        "org.vexal.plicoraaddons.tableview",
        "org.vexal.plicoraaddons.sounds",
        "org.vexal.plicoraaddons.settings",
        "org.vexal.plicoraaddons.settings.private",
        "org.vexal.plicoraaddons.statefulapp",
        "org.vexal.plicoraaddons.statefulapp.private",
        "org.vexal.plicoraaddons.statefulapp.labs",
    };
    int failures = 0;
    for (const char *uri : uris) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQml\nimport ") + uri + "\nQtObject {}\n", QUrl(u"file:///importall.qml"_s));
        if (component.isError()) {
            std::fprintf(stderr, "%s: %s\n", uri, qPrintable(component.errorString()));
            ++failures;
        } else {
            std::printf("imported %s\n", uri);
        }
    }
    // The bridge library links and resolves from the installed tree as well.
    std::printf("bridge %p\n", static_cast<void *>(&PlicoraAddonsDateAndTime::AndroidIntegration::instance()));

    // The translation library finds the catalogues of the prefix it was
    // installed in, whatever the build tree was.
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "de_DE.UTF-8");
    Localizer::reloadLanguage();
    if (std::setlocale(LC_MESSAGES, nullptr) == std::string_view("C")) {
        std::printf("catalogue: skipped, no German locale on this system\n");
    } else {
        const QString close = Localizer::translate(Localizer::libraryDomain, "@action:button", "Close");
        if (close != u"Schließen"_s) {
            std::fprintf(stderr, "catalogue: \"Close\" reads \"%s\", not \"Schließen\"\n", qPrintable(close));
            ++failures;
        } else {
            std::printf("catalogue: %s\n", qPrintable(close));
        }
    }
    return failures == 0 ? 0 : 1;
}
