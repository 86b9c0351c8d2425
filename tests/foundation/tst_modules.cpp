// SPDX-License-Identifier: LGPL-2.1-or-later
// Loading and registration of every module: imports from two engines, plugin
// metadata and instances, resources, versions, and the style-dependent tree
// view decoration.
#include "moduletable.h"
#include "testsetup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A message handler is a plain function without a context argument, so what it collects has to
// live outside the test object. importFromTwoEngines() clears it before each use.
QStringList s_messages;

void collectMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info output says nothing about a broken registration; warnings and worse do.
    // Nothing is passed on to the previous handler, so collected messages appear only through the
    // test's own failure text.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        s_messages << message;
    }
}

// Compiles a small document in the engine; returns the errors, empty when it compiled.
QString compile(QQmlEngine &engine, const QByteArray &document)
{
    // No object is created, so a type with required properties passes without values for them. The
    // URL only names the document in error messages and serves as its base; no such file has to
    // exist.
    QQmlComponent component(&engine);
    component.setData(document, QUrl(u"file:///modulestest.qml"_s));
    return component.isError() ? component.errorString() : QString();
}

// For the form card module this is
// "org/vexal/plicoraaddons/formcard/libqml_org_vexal_plicoraaddons_formcard_formcardplugin.so"
// below the QML build folder.
QString pluginPath(const ModuleDescription &module)
{
    return QStringLiteral(PLICORA_QML_DIR) + u'/' + module.uriPath() + u"/lib"_s + module.pluginBaseName() + u".so"_s;
}

// Reads the names from the built qmldir rather than from the table, so typesResolve() asks only
// for types that the build really lists. A file that cannot be opened gives an empty list, and
// thus no rows for that module.
QStringList qmldirTypes(const ModuleDescription &module)
{
    QFile file(QStringLiteral(PLICORA_QML_DIR) + u'/' + module.uriPath() + u"/qmldir"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList types;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // "FormCard 1.0 FormCard.qml" passes. An "optional plugin" line also has three words but
        // does not end in ".qml", and an "internal" line has both marks, so it needs a check of
        // its own.
        if (words.size() == 3 && words.at(2).endsWith(".qml") && words.at(0) != "internal") {
            types << QString::fromUtf8(words.at(0));
        }
    }
    return types;
}
}

// Most tests here are driven by the module table and make their own engine, so an import in one
// case cannot fill the engine of the next. Plugins and type registrations do stay in the process,
// which is why the style cases go through a separate program.
class ModulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importFromTwoEngines_data();
    void importFromTwoEngines();
    void pluginMetadata_data();
    void pluginMetadata();
    void typesResolve_data();
    void typesResolve();
    void unknownVersionFails();
    void soundsVersions();
    void treeViewStyle_data();
    void treeViewStyle();
};

void ModulesTest::importFromTwoEngines_data()
{
    QTest::addColumn<QString>("uri");
    for (const ModuleDescription &module : libraryModules()) {
        QTest::newRow(qPrintable(module.uri)) << module.uri;
    }
    // This module has no entry in the table, so importing is the only thing checked for it.
    QTest::newRow("org.vexal.plicora") << u"org.vexal.plicora"_s;
}

void ModulesTest::importFromTwoEngines()
{
    QFETCH(QString, uri);
    // QtObject comes from QtQml, so the document can fail only through its imports.
    const QByteArray document = "import QtQml\nimport " + uri.toUtf8() + "\nQtObject {}\n";
    s_messages.clear();
    // The handler is in place only while the engines work. It is restored before the first
    // QVERIFY2, because a failed check returns from the function at once and would leave the
    // collector installed for later tests.
    const auto previous = qInstallMessageHandler(collectMessages);
    QString firstErrors;
    QString secondErrors;
    {
        // The first engine is still alive when the second imports the module, so the second meets
        // types that are already registered. Both are destroyed at the end of this block.
        QQmlEngine first;
        PlicoraTest::prepareEngine(&first);
        firstErrors = compile(first, document);
        QQmlEngine second;
        PlicoraTest::prepareEngine(&second);
        secondErrors = compile(second, document);
    }
    // And once more after both engines are gone: registrations outlive engines.
    QQmlEngine third;
    PlicoraTest::prepareEngine(&third);
    const QString thirdErrors = compile(third, document);
    qInstallMessageHandler(previous);

    QVERIFY2(firstErrors.isEmpty(), qPrintable(firstErrors));
    QVERIFY2(secondErrors.isEmpty(), qPrintable(secondErrors));
    QVERIFY2(thirdErrors.isEmpty(), qPrintable(thirdErrors));
    // A warning from any of the three imports fails the case, even when each document compiled.
    QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(u'\n')));
}

void ModulesTest::pluginMetadata_data()
{
    // The row carries an index, which needs no metatype, instead of the whole description.
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < libraryModules().size(); ++i) {
        QTest::newRow(qPrintable(libraryModules().at(i).uri)) << int(i);
    }
}

void ModulesTest::pluginMetadata()
{
    QFETCH(int, index);
    const ModuleDescription &module = libraryModules().at(index);
    QPluginLoader loader(pluginPath(module));
    // Metadata is read from the file without loading the library. It is empty when the file is
    // missing or is no Qt plugin, and errorString() then tells why.
    const QJsonObject metaData = loader.metaData();
    QVERIFY2(!metaData.isEmpty(), qPrintable(loader.errorString()));

    const bool handWritten = !module.pluginClass.startsWith(u"org_vexal_"_s);
    QCOMPARE(metaData.value(u"IID"_s).toString(),
             handWritten ? u"org.qt-project.Qt.QQmlExtensionInterface"_s : u"org.qt-project.Qt.QQmlEngineExtensionInterface"_s);
    QCOMPARE(metaData.value(u"className"_s).toString(), module.pluginClass);
    QCOMPARE(metaData.value(u"uri"_s).toArray(), QJsonArray{module.uri});

    // One plugin object for the life of the process.
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    // A second loader for the same file shares the loaded library and its root object. Destroying
    // this temporary loader does not unload it.
    QCOMPARE(QPluginLoader(pluginPath(module)).instance(), instance);
    if (handWritten) {
        QVERIFY(qobject_cast<QQmlExtensionPlugin *>(instance));
    } else {
        QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(instance));
    }

    // The loaded plugin carries the module's qmldir and QML sources in its resources.
    const QString resourceDir = u":/qt/qml/"_s + module.uriPath() + u'/';
    QFile resourceQmldir(resourceDir + u"qmldir"_s);
    QFile buildQmldir(QStringLiteral(PLICORA_QML_DIR) + u'/' + module.uriPath() + u"/qmldir"_s);
    QVERIFY(resourceQmldir.open(QIODevice::ReadOnly));
    QVERIFY(buildQmldir.open(QIODevice::ReadOnly));
    QCOMPARE(resourceQmldir.readAll(), buildQmldir.readAll());
    // The comparison above has read the file to its end; without going back, the loop would see no
    // lines and check nothing.
    buildQmldir.seek(0);
    for (const QByteArray &line : buildQmldir.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // Unlike in qmldirTypes(), internal lines count here, so the desktop variant of the tree
        // view decoration must be in the resources too.
        if (words.size() == 3 && words.at(2).endsWith(".qml")) {
            QVERIFY2(QFile::exists(resourceDir + QString::fromUtf8(words.at(2))), words.at(2).constData());
        }
    }
}

void ModulesTest::typesResolve_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("type");
    for (const ModuleDescription &module : libraryModules()) {
        for (const QString &type : qmldirTypes(module)) {
            // The row name joins module and type, since names such as Avatar and Banner occur in
            // more than one module.
            QTest::addRow("%s %s", qPrintable(module.uri), qPrintable(type)) << module.uri << type;
        }
    }
}

void ModulesTest::typesResolve()
{
    // Private types resolve under the module's URI like public ones.
    QFETCH(QString, uri);
    QFETCH(QString, type);
    QQmlEngine engine;
    PlicoraTest::prepareEngine(&engine);
    const QString errors = compile(engine, "import " + uri.toUtf8() + "\n" + type.toUtf8() + " {}\n");
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void ModulesTest::unknownVersionFails()
{
    QQmlEngine engine;
    PlicoraTest::prepareEngine(&engine);
    const QString errors = compile(engine, "import QtQml\nimport org.vexal.plicoraaddons.formcard 2.0\nQtObject {}\n");
    // Either wording of the engine's error is accepted.
    QVERIFY(errors.contains(u"version 2.0"_s) || errors.contains(u"is not installed"_s));
    // The same document with version 1.0 has to compile, which shows that the failure above came
    // from the version alone.
    QVERIFY(compile(engine, "import QtQml\nimport org.vexal.plicoraaddons.formcard 1.0\nQtObject {}\n").isEmpty());
}

void ModulesTest::soundsVersions()
{
    QQmlEngine engine;
    PlicoraTest::prepareEngine(&engine);
    QVERIFY(compile(engine, "import QtQml\nimport org.vexal.plicoraaddons.sounds 0.0\nQtObject {}\n").isEmpty());
    QVERIFY(compile(engine, "import QtQml\nimport org.vexal.plicoraaddons.sounds 0.1\nQtObject {}\n").isEmpty());
    // Versions 0.0 and 0.1 exist and 0.2 does not, so the highest minor version is pinned from
    // both sides.
    QVERIFY(!compile(engine, "import QtQml\nimport org.vexal.plicoraaddons.sounds 0.2\nQtObject {}\n").isEmpty());

    const QString withModel = compile(engine, "import org.vexal.plicoraaddons.sounds 0.1\nSoundsModel {}\n");
    if (withModel.contains(u"is not a type"_s)) {
        // QSKIP leaves the function, so the checks below run only once SoundsModel is registered.
        QSKIP("SoundsModel arrives with the sounds picker");
    }
    QVERIFY2(withModel.isEmpty(), qPrintable(withModel));
    // The engine looks unqualified names up in every version of a module it
    // has loaded; the version of an import is kept apart under a qualifier.
    QVERIFY(compile(engine, "import org.vexal.plicoraaddons.sounds 0.0 as Sounds\nSounds.SoundsModel {}\n")
                .contains(u"is not a type"_s));
    QVERIFY(compile(engine, "import org.vexal.plicoraaddons.sounds 0.1 as Sounds\nSounds.SoundsModel {}\n").isEmpty());
    QVERIFY(compile(engine, "import org.vexal.plicoraaddons.sounds 0.1\nSoundsPicker {}\n").isEmpty());
    // SoundsPicker belongs to version 0.0 and stays visible in the later minor version, so both
    // imports find it.
    QVERIFY(compile(engine, "import org.vexal.plicoraaddons.sounds 0.0\nSoundsPicker {}\n").isEmpty());
}

void ModulesTest::treeViewStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("withStyleFolder");
    QTest::addColumn<QString>("variant");
    QTest::newRow("no style") << QString() << true << u"default"_s;
    QTest::newRow("a style without a folder") << u"Fusion"_s << true << u"default"_s;
    QTest::newRow("an unknown style") << u"NoSuchStyle"_s << true << u"default"_s;
    QTest::newRow("desktop style") << u"org.vexal.desktop"_s << true << u"desktop"_s;
    // The desktop style is asked for but its folder is absent, so the probe must fall back to the
    // default decoration instead of failing.
    QTest::newRow("desktop style, its file missing") << u"org.vexal.desktop"_s << false << u"default"_s;
}

void ModulesTest::treeViewStyle()
{
    // The choice is made once per process, so each case runs in a process of its own.
    QFETCH(QString, style);
    QFETCH(bool, withStyleFolder);
    QFETCH(QString, variant);

    QStringList arguments;
    // Declared at function level because the folder is deleted with this object, and the probe
    // needs it until it has finished.
    QTemporaryDir copy;
    if (!withStyleFolder) {
        // The module without its styles folder, found before the build tree's.
        QVERIFY(copy.isValid());
        const QString source = QStringLiteral(PLICORA_QML_DIR) + u"/org/vexal/plicoraaddons/treeview/"_s;
        const QString target = copy.path() + u"/org/vexal/plicoraaddons/treeview/"_s;
        QVERIFY(QDir().mkpath(target));
        // QDir::Files skips subfolders, which is what leaves the styles folder behind while the
        // qmldir and the plugin are copied.
        const QStringList files = QDir(source).entryList(QDir::Files);
        for (const QString &file : files) {
            QVERIFY(QFile::copy(source + file, target + file));
        }
        QVERIFY(!QFile::exists(target + u"styles"_s));
        // The probe takes the import root, not the module's own folder, and puts it ahead of the
        // build tree.
        arguments << copy.path();
    }

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (style.isEmpty()) {
        // A style inherited from the caller's environment would otherwise decide the "no style"
        // case.
        environment.remove(u"QT_QUICK_CONTROLS_STYLE"_s);
    } else {
        environment.insert(u"QT_QUICK_CONTROLS_STYLE"_s, style);
    }
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationDirPath() + u"/treeviewstyleprobe"_s, arguments);
    // Waits up to 30 seconds. On a timeout the check returns, and the QProcess destructor kills
    // the probe.
    QVERIFY(probe.waitForFinished(30000));
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    // The probe exits with 1 when it could not create or find the decoration.
    QCOMPARE(probe.exitCode(), 0);
    // The line end is part of the search, so the whole value has to match and not just its
    // beginning.
    QVERIFY2(output.contains(u"variant="_s + variant + u'\n'), qPrintable(output + errors));
    QVERIFY2(!errors.contains(u"qmlRegisterType requires absolute URLs."_s), qPrintable(errors));
}

// A QCoreApplication is enough in this process, and applicationDirPath() needs one. The probe
// makes its own GUI application.
QTEST_GUILESS_MAIN(ModulesTest)

#include "tst_modules.moc"
