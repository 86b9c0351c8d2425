// SPDX-License-Identifier: LGPL-2.1-or-later
// The about-data record: defaults, the entries as the about page reads them,
// and one record for every QML engine.
#include <aboutdata.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Drives AboutData through its setters, its add functions, a whole-record write and QML, and
// compares the entries that come back as complete maps. main gives the application its name,
// version, domain and display name before the tests start, since the expected defaults are derived
// from them. Most tests build a record of their own; qmlSingleton works on the shared application
// record, and what it sets there stays set. The key list below is in sorted order because the
// tests sort a record's keys before comparing them with it.
const QStringList recordKeys{u"authors"_s,     u"bugAddress"_s,      u"componentName"_s,      u"components"_s,
                             u"copyrightStatement"_s, u"credits"_s,  u"desktopFileName"_s,    u"displayName"_s,
                             u"homepage"_s,    u"licenses"_s,        u"otherText"_s,          u"productName"_s,
                             u"programIconName"_s, u"programLogo"_s, u"shortDescription"_s,   u"translators"_s,
                             u"version"_s};

// Builds a complete person entry as the record returns it. An argument left out becomes an empty
// string, not a missing key: personMap("A") has six keys, five of them empty. The expected values
// therefore also prove that absent keys are filled in.
QVariantMap personMap(const QString &name, const QString &task = {}, const QString &email = {},
                      const QString &web = {}, const QString &ocs = {}, const QString &avatar = {})
{
    return {{u"name"_s, name},      {u"task"_s, task},       {u"emailAddress"_s, email},
            {u"webAddress"_s, web}, {u"ocsUsername"_s, ocs}, {u"avatarUrl"_s, avatar}};
}
}

// Each private slot is one test for qExec. A slot whose name ends in _data supplies the rows for
// the slot it is named after, which then runs once for each row.
class TestAboutData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing is set on this record, so the values come from the application or are empty.
    // Comparing the whole key list catches a key that was added or removed without updating
    // recordKeys.
    void defaults()
    {
        AboutData data(nullptr);
        const QVariantMap record = data.record();
        QStringList keys = record.keys();
        keys.sort();
        QCOMPARE(keys, recordKeys);
        QCOMPARE(data.displayName(), u"Test Display Name"_s);
        QCOMPARE(data.version(), u"2.5.1"_s);
        QCOMPARE(data.componentName(), u"tst_platform_aboutdata"_s);
        QCOMPARE(data.productName(), u"tst_platform_aboutdata"_s);
        // Built from the organization domain in reverse order and the application name: vexal.org
        // and tst_platform_aboutdata give org.vexal.tst_platform_aboutdata.
        QCOMPARE(data.desktopFileName(), u"org.vexal.tst_platform_aboutdata"_s);
        QCOMPARE(data.bugAddress(), AboutData::defaultBugAddress());
        // An unset logo is a variant holding an empty string, which differs from an invalid
        // QVariant. changeSignals relies on the same default.
        QCOMPARE(data.programLogo(), QVariant(QString()));
        // An unset list is an empty list rather than a missing or invalid value, so a reader can
        // take its length without a check.
        for (const QString &list : {u"licenses"_s, u"components"_s, u"authors"_s, u"credits"_s, u"translators"_s}) {
            QCOMPARE(record.value(list), QVariant(QVariantList()));
        }
        // A desktop file name set on the application comes before the derived one. A new record is
        // built for this, since the first one already existed when the name changed.
        QGuiApplication::setDesktopFileName(u"org.example.Tester"_s);
        QCOMPARE(AboutData(nullptr).desktopFileName(), u"org.example.Tester"_s);
        // The name is global to the process, so it is emptied again to keep it out of the tests
        // that follow.
        QGuiApplication::setDesktopFileName(QString());
    }

    // The typed add functions must give the same map shapes as lists written through the
    // properties. Whole maps are compared, so a missing or an extra key fails here too.
    void peopleAndLicencesFromCpp()
    {
        AboutData data(nullptr);
        // The avatar goes in as a QUrl but is expected back as text, like the other fields of the
        // entry.
        data.addAuthor(u"Mira"_s, u"Maintainer"_s, u"mira@example.org"_s, u"https://example.org/mira"_s, u"mira"_s,
                       QUrl(u"https://example.org/mira.png"_s));
        data.addCredit(u"Jonas"_s, u"Icons"_s);
        // A translator is added with a name and an e-mail address but no task, so the expected
        // entry has an empty task.
        data.addTranslator(u"Priya"_s, u"priya@example.org"_s);
        data.addLicense(u"GNU LGPL 2.1 or later"_s, u"Full text"_s, u"LGPL-2.1-or-later"_s);
        data.addComponent(u"Qt"_s, u"Application framework"_s, u"6.8"_s, u"https://www.qt.io"_s, u"LGPL-3.0"_s,
                          u"Text"_s, u"LGPL-3.0-only"_s);
        // Added with nothing but a name, to see what stands in for the licence when none is given.
        data.addComponent(u"Unlicensed"_s);

        QCOMPARE(data.authors(), (QVariantList{personMap(u"Mira"_s, u"Maintainer"_s, u"mira@example.org"_s,
                                                         u"https://example.org/mira"_s, u"mira"_s,
                                                         u"https://example.org/mira.png"_s)}));
        QCOMPARE(data.credits(), (QVariantList{personMap(u"Jonas"_s, u"Icons"_s)}));
        QCOMPARE(data.translators(), (QVariantList{personMap(u"Priya"_s, {}, u"priya@example.org"_s)}));
        const QVariantMap license{{u"name"_s, u"GNU LGPL 2.1 or later"_s},
                                  {u"text"_s, u"Full text"_s},
                                  {u"spdx"_s, u"LGPL-2.1-or-later"_s}};
        QCOMPARE(data.licenses(), QVariantList{license});
        const QVariantList components = data.components();
        QCOMPARE(components.size(), 2);
        QCOMPARE(components.at(0).toMap(),
                 (QVariantMap{{u"name"_s, u"Qt"_s},
                              {u"version"_s, u"6.8"_s},
                              {u"description"_s, u"Application framework"_s},
                              {u"webAddress"_s, u"https://www.qt.io"_s},
                              {u"licenses"_s, QVariantMap{{u"name"_s, u"LGPL-3.0"_s},
                                                          {u"text"_s, u"Text"_s},
                                                          {u"spdx"_s, u"LGPL-3.0-only"_s}}}}));
        // The about page hides the licence button of a library whose licenses is 0.
        QCOMPARE(components.at(1).toMap().value(u"licenses"_s), QVariant(0));
    }

    // Each row names a list property, the value written to it, the value expected back and the
    // warnings expected on the way. The warnings are patterns that may match anywhere in a
    // message.
    void entriesAreNormalised_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QVariantList>("given");
        QTest::addColumn<QVariantList>("expected");
        QTest::addColumn<QStringList>("warnings");

        QTest::newRow("missing keys filled")
            << u"authors"_s << QVariantList{QVariantMap{{u"name"_s, u"A"_s}}} << QVariantList{personMap(u"A"_s)}
            << QStringList{};
        QTest::newRow("url becomes text")
            << u"credits"_s
            << QVariantList{QVariantMap{{u"name"_s, u"B"_s}, {u"avatarUrl"_s, QUrl(u"https://example.org/b.png"_s)}}}
            << QVariantList{personMap(u"B"_s, {}, {}, {}, {}, u"https://example.org/b.png"_s)} << QStringList{};
        // Dropping one bad entry must not cost the others: two go in, and the one with a name
        // comes back.
        QTest::newRow("nameless person dropped")
            << u"translators"_s
            << QVariantList{QVariantMap{{u"task"_s, u"x"_s}}, QVariantMap{{u"name"_s, u"C"_s}}}
            << QVariantList{personMap(u"C"_s)} << QStringList{u"without a name"_s};
        QTest::newRow("not an object dropped")
            << u"authors"_s << QVariantList{u"just a name"_s} << QVariantList{} << QStringList{u"not an object"_s};
        // The entry survives without its unknown key: "phone" is reported and left out, while "D"
        // stays with the usual six keys.
        QTest::newRow("unknown key reported")
            << u"authors"_s << QVariantList{QVariantMap{{u"name"_s, u"D"_s}, {u"phone"_s, u"123"_s}}}
            << QVariantList{personMap(u"D"_s)} << QStringList{u"unknown key"_s};
        QTest::newRow("licence keys")
            << u"licenses"_s << QVariantList{QVariantMap{{u"name"_s, u"MIT"_s}}}
            << QVariantList{QVariantMap{{u"name"_s, u"MIT"_s}, {u"text"_s, QString()}, {u"spdx"_s, QString()}}}
            << QStringList{};
        QTest::newRow("nameless licence dropped")
            << u"licenses"_s << QVariantList{QVariantMap{{u"text"_s, u"T"_s}}} << QVariantList{}
            << QStringList{u"licence without a name"_s};
        const QVariantMap mit{{u"name"_s, u"MIT"_s}, {u"text"_s, u"T"_s}, {u"spdx"_s, QString()}};
        // The expected form of a component given by name alone; only the licence part varies
        // between the rows.
        const auto component = [](const QVariant &licenses) {
            return QVariantMap{{u"name"_s, u"Lib"_s},
                               {u"version"_s, QString()},
                               {u"description"_s, QString()},
                               {u"webAddress"_s, QString()},
                               {u"licenses"_s, licenses}};
        };
        QTest::newRow("component licence object")
            << u"components"_s
            << QVariantList{QVariantMap{{u"name"_s, u"Lib"_s},
                                        {u"licenses"_s, QVariantMap{{u"name"_s, u"MIT"_s}, {u"text"_s, u"T"_s}}}}}
            << QVariantList{component(mit)} << QStringList{};
        // A component keeps one licence. Of the two given, the first, MIT, stays, and GPL is
        // dropped with a warning.
        QTest::newRow("component licence list")
            << u"components"_s
            << QVariantList{QVariantMap{{u"name"_s, u"Lib"_s},
                                        {u"licenses"_s, QVariantList{QVariantMap{{u"name"_s, u"MIT"_s},
                                                                                 {u"text"_s, u"T"_s}},
                                                                     QVariantMap{{u"name"_s, u"GPL"_s}}}}}}
            << QVariantList{component(mit)} << QStringList{u"several licences"_s};
        QTest::newRow("component without licence")
            << u"components"_s << QVariantList{QVariantMap{{u"name"_s, u"Lib"_s}}} << QVariantList{component(0)}
            << QStringList{};
        // The 0 that stands for "no licence" is accepted as input without a warning, so a
        // component list that was read can be written back.
        QTest::newRow("component licence 0")
            << u"components"_s << QVariantList{QVariantMap{{u"name"_s, u"Lib"_s}, {u"licenses"_s, 0}}}
            << QVariantList{component(0)} << QStringList{};
    }

    // Goes through the property system by name, which lets one body serve the people, licence and
    // component lists alike.
    void entriesAreNormalised()
    {
        QFETCH(QString, list);
        QFETCH(QVariantList, given);
        QFETCH(QVariantList, expected);
        QFETCH(QStringList, warnings);
        AboutData data(nullptr);
        for (const QString &warning : warnings) {
            // Must come before the write that causes the message. A message announced here that
            // never arrives makes the test fail, so a missing warning is noticed as well.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        // setProperty returns false for a name that is not a declared property, so a misspelt list
        // name in a row fails here.
        QVERIFY(data.setProperty(list.toUtf8().constData(), given));
        QCOMPARE(data.property(list.toUtf8().constData()).toList(), expected);
        // The record must show the normalised entries too, not the list as it was given.
        QCOMPARE(data.record().value(list).toList(), expected);
    }

    // The spy counts one signal for each real change, so its size goes 1, 1, 2, 2, 2, 2, 3 through
    // the steps below.
    void changeSignals()
    {
        AboutData data(nullptr);
        QSignalSpy spy(&data, &AboutData::recordChanged);
        data.setDisplayName(u"Name"_s);
        QCOMPARE(spy.size(), 1);
        data.setDisplayName(u"Name"_s);
        QCOMPARE(spy.size(), 1);
        data.setAuthors({QVariantMap{{u"name"_s, u"A"_s}}});
        QCOMPARE(spy.size(), 2);
        // The same people again, written differently, are no change.
        data.setAuthors({personMap(u"A"_s)});
        QCOMPARE(spy.size(), 2);
        // Writing back what was just read must be silent; otherwise code that copies a record onto
        // itself would trigger its listeners for nothing.
        data.setRecord(data.record());
        QCOMPARE(spy.size(), 2);
        // An invalid variant means "no logo" and equals the default empty string, so nothing
        // changes.
        data.setProgramLogo(QVariant());
        QCOMPARE(spy.size(), 2);
        data.setProgramLogo(QUrl(u"qrc:/logo.svg"_s));
        QCOMPARE(spy.size(), 3);
    }

    // setRecord replaces the record instead of merging into it. The homepage is set beforehand so
    // that its reset can be seen.
    void wholeRecord()
    {
        AboutData data(nullptr);
        data.setHomepage(u"https://example.org"_s);
        // An unknown key is reported but does not stop the write: the name and the authors in the
        // same map still take effect.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"the record has no key \"website\""_s));
        data.setRecord({{u"displayName"_s, u"Shown"_s},
                        {u"website"_s, u"https://wrong.example.org"_s},
                        {u"authors"_s, QVariantList{QVariantMap{{u"name"_s, u"A"_s}}}}});
        QCOMPARE(data.displayName(), u"Shown"_s);
        // Keys not given are back to their defaults.
        QCOMPARE(data.homepage(), QString());
        // The default for a key that was not given is the application's value, not an empty
        // string.
        QCOMPARE(data.version(), u"2.5.1"_s);
        QCOMPARE(data.authors(), QVariantList{personMap(u"A"_s)});
        // The rejected "website" must not have slipped into the record as an extra key.
        QStringList keys = data.record().keys();
        keys.sort();
        QCOMPARE(keys, recordKeys);
    }

    // Every engine sees the application's record, and no engine deletes it.
    void qmlSingleton()
    {
        // The pointer is kept to compare again at the end, after two engines have come and gone.
        AboutData *application = AboutData::applicationData();
        QCOMPARE(AboutData::applicationData(), application);
        application->setDisplayName(u"From C++"_s);
        // Each round destroys its engine at the end of the loop body. The second round would fail
        // if the first engine had taken the record with it or if each engine had a record of its
        // own.
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
            QQmlComponent component(&engine);
            // The properties are bindings on the singleton. fill() writes the author list from the
            // QML side, and the authors binding must then follow by itself.
            component.setData("import QtQml\n"
                              "import org.vexal.plicora.about\n"
                              "QtObject {\n"
                              "    property string name: AboutData.displayName\n"
                              "    property var record: AboutData.record\n"
                              "    property int authors: AboutData.authors.length\n"
                              "    function fill() { AboutData.authors = [{ name: \"From QML\", task: \"Tests\" }] }\n"
                              "}\n",
                              QUrl::fromLocalFile(QDir::currentPath() + u"/Probe.qml"_s));
            // Declared after the engine, so it is destroyed first and the object never outlives
            // the engine it runs in.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("name").toString(), u"From C++"_s);
            QCOMPARE(object->property("record").toMap().value(u"displayName"_s).toString(), u"From C++"_s);
            QVERIFY(QMetaObject::invokeMethod(object.get(), "fill"));
            // In the second round the list already holds the author from the first. The assignment
            // replaces the list, so the length stays 1 and does not grow to 2.
            QCOMPARE(object->property("authors").toInt(), 1);
        }
        // No engine is left at this point. The entry written from QML carried two keys and is
        // expected back with all six.
        QCOMPARE(AboutData::applicationData(), application);
        QCOMPARE(application->authors(), (QVariantList{personMap(u"From QML"_s, u"Tests"_s)}));
    }
};

// Written by hand instead of using a QTEST macro, so that the application's details are in place
// before any record is built.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tst_platform_aboutdata"_s);
    QCoreApplication::setApplicationVersion(u"2.5.1"_s);
    QCoreApplication::setOrganizationDomain(u"vexal.org"_s);
    QGuiApplication::setApplicationDisplayName(u"Test Display Name"_s);
    TestAboutData test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutdata.moc"
