// SPDX-License-Identifier: LGPL-2.1-or-later
// The translation facility against real gettext catalogues: the library's own
// German one and the test catalogue of data/po.
#include "data/translatedtexts.h"

#include <localizer.h>

#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <libintl.h>

using namespace Qt::StringLiterals;

namespace
{
// The expressions in qmlFunctions_data() and qmlCountNotANumber() spell this domain out as a
// string, so a new name has to be entered there as well.
constexpr const char *testDomain = "plicora-i18n-test";

// gettext ignores LANGUAGE in the C locales, so a language needs a locale
// of its own as well.
void setLanguage(const QByteArray &language, const QByteArray &locale = {})
{
    // An explicit locale wins; otherwise the start of the language decides. A list such as "fr:de"
    // begins with "fr" and gets fr_FR.UTF-8, an empty language gets C.UTF-8, and anything that is
    // neither German nor French gets en_US.UTF-8.
    QByteArray messagesLocale = locale;
    if (messagesLocale.isEmpty()) {
        messagesLocale = language.isEmpty()         ? "C.UTF-8"_ba
                         : language.startsWith("de") ? "de_DE.UTF-8"_ba
                         : language.startsWith("fr") ? "fr_FR.UTF-8"_ba
                                                     : "en_US.UTF-8"_ba;
    }
    // LC_ALL outranks LC_MESSAGES and LANG, so the settings of the machine running the test do not
    // leak in. Both variables are in place before the reload, which has to see the new pair
    // together.
    qputenv("LC_ALL", messagesLocale);
    qputenv("LANGUAGE", language);
    Localizer::reloadLanguage();
}

// One message without its translations. An empty context stands for an entry without msgctxt, and
// an empty plural for one without msgid_plural.
struct PoEntry {
    QString context;
    QString id;
    QString plural;
    QStringList comments;
    friend bool operator==(const PoEntry &, const PoEntry &) = default;
};

// Works from the first to the last quote of a line, so a keyword in front needs no stripping:
// msgid "Color \"%1\"" gives Color "%1". Without a pair of quotes start and end are equal, the
// loop does not run and the result is empty.
QString unquote(QStringView line)
{
    const qsizetype start = line.indexOf(u'"');
    const qsizetype end = line.lastIndexOf(u'"');
    QString result;
    for (qsizetype i = start + 1; i < end; ++i) {
        // A backslash directly before the closing quote has nothing to escape and is copied as it
        // is. After \n and \t are handled, any other escaped character stands for itself, which
        // covers \" and \\.
        if (line[i] == u'\\' && i + 1 < end) {
            ++i;
            result += line[i] == u'n' ? u'\n' : line[i] == u't' ? u'\t' : line[i];
        } else {
            result += line[i];
        }
    }
    return result;
}

// The entries of a gettext template, continuation lines joined.
QList<PoEntry> readPo(const QString &fileName)
{
    // A line-by-line state machine: field points at the member of entry that continuation lines
    // extend, and is null while lines are to be passed over. A file that cannot be opened gives a
    // warning and an empty list, which the callers detect as a failure.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Cannot read" << fileName;
        return {};
    }
    QList<PoEntry> entries;
    PoEntry entry;
    QString *field = nullptr;
    bool started = false;
    // Stores the current entry and resets the state for the next one. The emptiness of the id is
    // judged here and not at its msgid line, because a long text starts with msgid "" and arrives
    // on the lines after it. The catalogue header has an id that stays empty, so it is dropped.
    const auto finish = [&] {
        if (started && !entry.id.isEmpty()) {
            entries.append(entry);
        }
        entry = {};
        field = nullptr;
        started = false;
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(u"#.")) {
            if (started && field) {
                finish();
            }
            // Comments stand before the msgctxt or msgid they belong to, so they gather in entry
            // while started is still false and are kept when that keyword arrives.
            entry.comments.append(line.mid(2).trimmed());
        } else if (line.startsWith(u"msgctxt ")) {
            // A context opens a new entry, so one still in progress without a blank line after it
            // is stored first.
            if (started && field != &entry.context) {
                finish();
            }
            started = true;
            field = &entry.context;
            *field = unquote(line);
        } else if (line.startsWith(u"msgid ")) {
            // If field still points at the context, this id belongs to the msgctxt just read and
            // the entry goes on. In any other case a started entry is complete and must be stored
            // before its id is overwritten.
            if (started && field != &entry.context) {
                finish();
            }
            started = true;
            field = &entry.id;
            *field = unquote(line);
        } else if (line.startsWith(u"msgid_plural ")) {
            // The space in the "msgid " test above keeps plural lines from being taken for a new
            // id. The entry is not finished here, as the plural belongs to the id before it.
            field = &entry.plural;
            *field = unquote(line);
        } else if (line.startsWith(u"msgstr")) {
            // Matches msgstr and the numbered msgstr[0] forms alike. With field null, the quoted
            // lines that follow match no branch, so translations and the header's fields are not
            // appended to a text.
            field = nullptr;
        } else if (line.startsWith(u'"') && field) {
            *field += unquote(line);
        } else if (line.trimmed().isEmpty()) {
            finish();
        }
    }
    // The last entry may end at the end of the file without a blank line. If a blank line did
    // close it, started is false and this call stores nothing.
    finish();
    return entries;
}

// Context and id must both match exactly, and the first match wins. The pointer leads into the
// caller's list, so that list must outlive it and stay unmodified; null means there is no such
// entry.
const PoEntry *findEntry(const QList<PoEntry> &entries, const QString &context, const QString &id)
{
    for (const PoEntry &entry : entries) {
        if (entry.context == context && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}
}

// The tests share process-wide state: the environment, the default QLocale and the application
// domain. init() resets the first two, while a test that changes the application domain puts it
// back itself.
class TestI18n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, so calls that name the test domain find its catalogue without
    // each test giving the directory.
    void initTestCase()
    {
        Localizer::setCatalogueDirectory(testDomain, QStringLiteral(TEST_LOCALE_DIR));
    }

    // Qt Test calls this before every data row as well as every plain test, so a row that changed
    // the language or failed halfway does not affect the next. Texts are German by default while
    // numbers stay in C format; tests of number formatting choose their own locale.
    void init()
    {
        setLanguage("de");
        QLocale::setDefault(QLocale::c());
    }

    void cleanupTestCase()
    {
        setLanguage("");
        QLocale::setDefault(QLocale::c());
    }

    void substitute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        QTest::newRow("in order") << u"%1 and %2"_s << QStringList{u"a"_s, u"b"_s} << u"a and b"_s;
        QTest::newRow("reordered") << u"%2 before %1"_s << QStringList{u"a"_s, u"b"_s} << u"b before a"_s;
        QTest::newRow("repeated") << u"%1, %1"_s << QStringList{u"x"_s} << u"x, x"_s;
        // A placeholder without an argument stays visible in the text, and the "unused extra" row
        // shows that a surplus argument is ignored.
        QTest::newRow("no arguments") << u"%1 of %2"_s << QStringList{} << u"%1 of %2"_s;
        QTest::newRow("too few") << u"%1 of %2"_s << QStringList{u"3"_s} << u"3 of %2"_s;
        QTest::newRow("unused extra") << u"only %1"_s << QStringList{u"a"_s, u"b"_s} << u"only a"_s;
        // Inserted text must not be searched for placeholders again. Chained QString::arg() calls
        // would first give "%2 %2" and then "y y" here.
        QTest::newRow("placeholder in argument") << u"%1 %2"_s << QStringList{u"%2"_s, u"y"_s} << u"%2 y"_s;
        QTest::newRow("percent sign") << u"100% done, %1"_s << QStringList{u"ok"_s} << u"100% done, ok"_s;
        QTest::newRow("trailing percent") << u"%1%"_s << QStringList{u"50"_s} << u"50%"_s;
        QTest::newRow("zero is no placeholder") << u"%0 %1"_s << QStringList{u"a"_s} << u"%0 a"_s;
        // %10 has to be read as the tenth placeholder and not as %1 followed by a zero, which
        // would give "10|1".
        QTest::newRow("two digits") << u"%10|%1"_s
                                    << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                                                   u"9"_s, u"ten"_s}
                                    << u"ten|1"_s;
        // A null string still counts as an argument, so the placeholder is replaced by nothing and
        // does not remain in the text.
        QTest::newRow("empty argument") << u"[%1]"_s << QStringList{QString()} << u"[]"_s;
        QTest::newRow("non-Latin") << u"«%1» — %2"_s << QStringList{u"日本"_s, u"😀"_s} << u"«日本» — 😀"_s;
    }

    void substitute()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(Localizer::substitute(text, arguments), expected);
    }

    void argumentText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("int, German") << german << QVariant(1234567) << u"1.234.567"_s;
        QTest::newRow("int, English") << english << QVariant(1234567) << u"1,234,567"_s;
        QTest::newRow("int, C") << QLocale::c() << QVariant(1234567) << u"1234567"_s;
        QTest::newRow("negative") << english << QVariant(qint64(-42)) << u"-42"_s;
        QTest::newRow("unsigned") << german << QVariant(quint64(5000)) << u"5.000"_s;
        QTest::newRow("fraction, German") << german << QVariant(1.5) << u"1,5"_s;
        // JavaScript has one number type, so a whole number can arrive as a double; it must not
        // gain a decimal part.
        QTest::newRow("whole double") << german << QVariant(3.0) << u"3"_s;
        // Only numeric types are formatted: digits held in a string may be a name or a code and
        // get no group separator.
        QTest::newRow("string") << german << QVariant(u"1234"_s) << u"1234"_s;
        QTest::newRow("null") << german << QVariant() << QString();
    }

    void argumentText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // argumentText() takes no locale and is expected to follow the default one. init() sets it
        // back before the next row.
        QLocale::setDefault(locale);
        QCOMPARE(Localizer::argumentText(value), expected);
    }

    void context_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        // The same English word has two German translations, told apart by the context alone.
        QTest::newRow("button") << "@action:button"_ba << "Open"_ba << u"Öffnen"_s;
        QTest::newRow("label") << "@label"_ba << "Open"_ba << u"Geöffnet"_s;
        QTest::newRow("no context, only contexted entries") << QByteArray() << "Open"_ba << u"Open"_s;
        QTest::newRow("no context") << QByteArray() << "Open the file"_ba << u"Die Datei öffnen"_s;
        // An unknown context does not fall back to the entry without context, although the row
        // above shows that one exists. The source text comes back instead.
        QTest::newRow("unknown context") << "@info"_ba << "Open the file"_ba << u"Open the file"_s;
    }

    void context()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(Localizer::translate(testDomain, context, text), expected);
    }

    void plural_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        // English is the source language: the catalogue is not needed.
        QTest::newRow("en 0") << ""_ba << qint64(0) << u"0 hours"_s;
        QTest::newRow("en 1") << ""_ba << qint64(1) << u"1 hour"_s;
        QTest::newRow("en 2") << ""_ba << qint64(2) << u"2 hours"_s;
        QTest::newRow("en 5") << ""_ba << qint64(5) << u"5 hours"_s;
        QTest::newRow("de 0") << "de"_ba << qint64(0) << u"0 Stunden"_s;
        QTest::newRow("de 1") << "de"_ba << qint64(1) << u"1 Stunde"_s;
        QTest::newRow("de 2") << "de"_ba << qint64(2) << u"2 Stunden"_s;
        QTest::newRow("de 5") << "de"_ba << qint64(5) << u"5 Stunden"_s;
        // The form follows the magnitude while the number keeps its sign. Passed directly to
        // ngettext(), which takes an unsigned count, -1 would become a huge value and select the
        // plural.
        QTest::newRow("de -1") << "de"_ba << qint64(-1) << u"-1 Stunde"_s;
    }

    void plural()
    {
        QFETCH(QByteArray, language);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        // Replaces the German set by init(). The empty language of the English rows leads to the C
        // locale, where gettext does not translate.
        setLanguage(language);
        QCOMPARE(Localizer::translatePlural(testDomain, {}, "%1 hour", "%1 hours", count), expected);
    }

    void pluralWithContextAndArguments_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");

        // The German wording differs between the entries with and without context ("in Musik", "im
        // Ordner Musik"), so a lookup that mixed them up would fail.
        QTest::newRow("context, one") << "@info"_ba << qint64(1) << u"1 Datei in Musik"_s;
        QTest::newRow("context, many") << "@info"_ba << qint64(3) << u"3 Dateien in Musik"_s;
        QTest::newRow("no context, one") << QByteArray() << qint64(1) << u"1 Datei im Ordner Musik"_s;
        QTest::newRow("unknown context, many") << "@title"_ba << qint64(3) << u"3 files in Musik"_s;
        QTest::newRow("unknown context, one") << "@title"_ba << qint64(1) << u"1 file in Musik"_s;
    }

    void pluralWithContextAndArguments()
    {
        QFETCH(QByteArray, context);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        // The count fills %1 by itself and the list starts at %2: a count of 3 with Musik gives "3
        // files in Musik" before translation.
        QCOMPARE(Localizer::translatePlural(testDomain, context, "%1 file in %2", "%1 files in %2", count,
                                            {u"Musik"_s}),
                 expected);
    }

    void libraryCatalogue_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("check box") << "@label:checkbox"_ba << "Do not show again"_ba << u"Nicht erneut anzeigen"_s;
        QTest::newRow("button") << "@action:button"_ba << "Close"_ba << u"Schließen"_s;
        QTest::newRow("plain") << QByteArray() << "Close"_ba << u"Schließen"_s;
        // A context is any string that matches the catalogue, not just a marker starting with @.
        QTest::newRow("phrase as context") << "Displayed in place of the date if the selected day is today"_ba
                                           << "Today"_ba << u"Heute"_s;
        QTest::newRow("untranslated") << "@action:button"_ba << "No such text"_ba << u"No such text"_s;
    }

    void libraryCatalogue()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(Localizer::translate(Localizer::libraryDomain, context, text), expected);
    }

    void libraryPlural()
    {
        // These texts have no %1, so the count only selects the form and does not appear in the
        // result.
        QCOMPARE(Localizer::translatePlural(Localizer::libraryDomain, {}, "License", "Licenses", 1), u"Lizenz"_s);
        QCOMPARE(Localizer::translatePlural(Localizer::libraryDomain, {}, "License", "Licenses", 2), u"Lizenzen"_s);
        QCOMPARE(Localizer::translate(Localizer::libraryDomain, {}, "About %1", {u"Gallery"_s}), u"Über Gallery"_s);
    }

    void missingCatalogue()
    {
        // Without a catalogue the source text is used, but arguments are still inserted and the
        // plural form is still chosen by the English rule, as the next two checks show.
        QCOMPARE(Localizer::translate("plicora-no-such-catalogue", "@action:button", "Open %1", {u"x"_s}),
                 u"Open x"_s);
        QCOMPARE(Localizer::translatePlural("plicora-no-such-catalogue", {}, "%1 hour", "%1 hours", 2), u"2 hours"_s);
        // gettext looks up contexted messages under a key that joins context and text. The
        // fallback must return the bare text with no trace of "@info".
        QCOMPARE(Localizer::translatePlural("plicora-no-such-catalogue", "@info", "%1 hour", "%1 hours", 1),
                 u"1 hour"_s);
        // No French catalogue exists for the library.
        setLanguage("fr");
        QCOMPARE(Localizer::translate(Localizer::libraryDomain, "@action:button", "Close"), u"Close"_s);
        // A list of languages falls through to the first one with a catalogue.
        setLanguage("fr:de");
        QCOMPARE(Localizer::translate(Localizer::libraryDomain, "@action:button", "Close"), u"Schließen"_s);
    }

    void switchLanguage()
    {
        // The same text is requested after each switch, so a translation remembered from the
        // previous language would fail the next comparison.
        const auto close = [] {
            return Localizer::translate(Localizer::libraryDomain, "@action:button", "Close");
        };
        // LANGUAGE alone, in an English locale.
        setLanguage("de", "en_US.UTF-8");
        QCOMPARE(close(), u"Schließen"_s);
        // An empty LANGUAGE counts as unset for gettext, which leaves the decision to the locale.
        setLanguage("", "en_US.UTF-8");
        QCOMPARE(close(), u"Close"_s);
        setLanguage("de", "en_US.UTF-8");
        QCOMPARE(close(), u"Schließen"_s);
        // The locale alone.
        setLanguage("", "de_DE.UTF-8");
        QCOMPARE(close(), u"Schließen"_s);
        // The C locale has no translations whatever LANGUAGE says.
        setLanguage("de", "C.UTF-8");
        QCOMPARE(close(), u"Close"_s);
    }

    void applicationDomain()
    {
        const QByteArray previous = Localizer::applicationDomain();
        // With no domain chosen, the name of the application serves as one. The value is kept to
        // check that each way of choosing a domain can be undone.
        QCOMPARE(previous, QCoreApplication::applicationName().toUtf8());
        Localizer::setApplicationDomain(testDomain, QStringLiteral(TEST_LOCALE_DIR));
        QCOMPARE(Localizer::applicationDomain(), QByteArray(testDomain));
        QCOMPARE(Plicora::i18nc("@label %1 is current text length, %2 is maximum length of text field", "%1/%2", 12, 80),
                 u"12 von 80"_s);
        // An empty domain withdraws the choice.
        Localizer::setApplicationDomain({});
        QCOMPARE(Localizer::applicationDomain(), previous);
        // A domain chosen the gettext way is the application's.
        textdomain(testDomain);
        QCOMPARE(Localizer::applicationDomain(), QByteArray(testDomain));
        QCOMPARE(Plicora::i18nc("@title:window", "Properties of %1", u"x"_s), u"Eigenschaften von x"_s);
        // "messages" is gettext's default domain, so it counts as no choice and the application
        // name applies again. It also restores the process-wide setting for the tests that follow.
        textdomain("messages");
        QCOMPARE(Localizer::applicationDomain(), previous);
    }

    void cppCalls()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The comparison covers order as well as content, so the list must follow the order in
        // which TranslatedTexts::all() returns its texts. The German default locale turns 1200
        // into 1.200.
        const QStringList expected{u"Die Datei öffnen"_s, u"Öffnen"_s, u"1.200 Dateien im Ordner Musik"_s,
                                   u"von Band: Song"_s};
        QCOMPARE(TranslatedTexts::all(1200, u"Musik"_s), expected);
    }

    void qmlFunctions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");

        // The German text names %2 before %1, so this row also covers reordered arguments through
        // the script function.
        QTest::newRow("i18nd") << u"i18nd('plicora-i18n-test', '%1 by %2', 'Song', 'Band')"_s << u"von Band: Song"_s;
        QTest::newRow("i18ndc") << u"i18ndc('plicora-i18n-test', '@label', 'Open')"_s << u"Geöffnet"_s;
        QTest::newRow("i18ndp one") << u"i18ndp('plicora-i18n-test', '%1 hour', '%1 hours', 1)"_s << u"1 Stunde"_s;
        QTest::newRow("i18ndp many") << u"i18ndp('plicora-i18n-test', '%1 hour', '%1 hours', 1500)"_s
                                     << u"1.500 Stunden"_s;
        // A fractional count must not be cut down to 1 before the form is chosen, since that would
        // give the singular.
        QTest::newRow("i18ndp fraction") << u"i18ndp('plicora-i18n-test', '%1 hour', '%1 hours', 1.5)"_s
                                         << u"1,5 Stunden"_s;
        QTest::newRow("i18ndp more arguments")
            << u"i18ndp('plicora-i18n-test', '%1 file in %2', '%1 files in %2', 2, 'Musik')"_s
            << u"2 Dateien im Ordner Musik"_s;
        QTest::newRow("i18nc") << u"i18nc('@title:window', 'Properties of %1', 'a.txt')"_s
                               << u"Eigenschaften von a.txt"_s;
        // The text comes back in English, yet the number still follows the German locale:
        // formatting does not depend on a translation being found.
        QTest::newRow("number") << u"i18nd('plicora-i18n-test', 'Size: %1', 1234.25)"_s << u"Size: 1.234,25"_s;
        // Script values without content become empty text and not the words "undefined" or "null".
        QTest::newRow("undefined and null") << u"i18nd('plicora-i18n-test', '[%1|%2]', undefined, null)"_s
                                            << u"[|]"_s;
        QTest::newRow("boolean") << u"i18nd('plicora-i18n-test', '%1', true)"_s << u"true"_s;
        // A binding can be evaluated before the property holding its text has a value. It then
        // yields an empty string and not a script error.
        QTest::newRow("text not there yet") << u"i18nd('plicora-i18n-test', undefined)"_s << QString();
        // A null context is treated as no context, so the plain entry is found, unlike with an
        // unknown context such as "@info".
        QTest::newRow("context not there yet") << u"i18ndc('plicora-i18n-test', null, 'Open the file')"_s
                                               << u"Die Datei öffnen"_s;
        QTest::newRow("missing argument") << u"i18nd('plicora-i18n-test', '%1 and %2', 'a')"_s << u"a and %2"_s;
        QTest::newRow("no double substitution") << u"i18nd('plicora-i18n-test', '%1 %2', '%2', 'b')"_s
                                                << u"%2 b"_s;
        QTest::newRow("missing catalogue") << u"i18ndc('plicora-no-such-catalogue', '@info', 'Hello %1', 'you')"_s
                                           << u"Hello you"_s;
    }

    void qmlFunctions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Needed for the i18nc row, which names no domain; the other expressions carry their own.
        Localizer::setApplicationDomain(testDomain);
        QJSEngine engine;
        Localizer::install(&engine);
        const QJSValue result = engine.evaluate(expression);
        // Reset before the checks, because a failing QVERIFY2 or QCOMPARE returns from the
        // function at once and would leave the domain set for later tests.
        Localizer::setApplicationDomain({});
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toString(), expected);
    }

    void qmlCountNotANumber()
    {
        QJSEngine engine;
        Localizer::install(&engine);
        // Has to be registered before the script runs. It also makes the warning mandatory: the
        // test fails if no matching message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"i18ndp: the count of .* is not a number"_s));
        const QJSValue result = engine.evaluate(u"i18ndp('plicora-i18n-test', '%1 hour', '%1 hours', 'many')"_s);
        // A count that cannot be read is treated as 0, which takes the plural form in German.
        QCOMPARE(result.toString(), u"0 Stunden"_s);
    }

    // A QML file of its own, loaded from disk, finds the functions unqualified
    // in every scope: bindings, functions, and a second engine as well.
    void qmlFile()
    {
        Localizer::setApplicationDomain(testDomain);
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            Localizer::install(&engine);
            // Declared after the engine and before the object, so destruction runs object,
            // component, engine and nothing outlives the engine it depends on.
            QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/TranslatedTexts.qml")));
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("plain").toString(), u"Die Datei öffnen"_s);
            QCOMPARE(object->property("button").toString(), u"Öffnen"_s);
            QCOMPARE(object->property("state").toString(), u"Geöffnet"_s);
            QCOMPARE(object->property("duration").toString(), u"1 Stunde"_s);
            // No new object is created: the binding has to run again when the property changes,
            // and 3 instead of 1 also moves it from the singular to the plural form.
            object->setProperty("hours", 3);
            QCOMPARE(object->property("duration").toString(), u"3 Stunden"_s);
            QCOMPARE(object->property("counter").toString(), u"12 von 80"_s);
            QString title;
            // The return type must match for the call to succeed. A QML function without type
            // annotations returns QVariant, so fileTitle has to declare a string.
            QVERIFY(QMetaObject::invokeMethod(object.get(), "fileTitle", Q_RETURN_ARG(QString, title)));
            QCOMPARE(title, u"Eigenschaften von notes.txt"_s);
        }
        Localizer::setApplicationDomain({});
    }

    void templateOfFixture_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("plural");

        QTest::newRow("qml i18nd") << QString() << u"Open the file"_s << QString();
        QTest::newRow("qml i18ndc") << u"@action:button"_s << u"Open"_s << QString();
        QTest::newRow("qml second context") << u"@label"_s << u"Open"_s << QString();
        QTest::newRow("qml i18ndp") << QString() << u"%1 hour"_s << u"%1 hours"_s;
        QTest::newRow("qml i18nc") << u"@label %1 is current text length, %2 is maximum length of text field"_s
                                   << u"%1/%2"_s << QString();
        // Written here in decoded form. The template stores the quotes as \" and unquote() removes
        // the backslashes before the comparison.
        QTest::newRow("qml escaped quotes") << QString() << u"Current color \"%1\""_s << QString();
        QTest::newRow("qml in a function") << u"@title:window"_s << u"Properties of %1"_s << QString();
        QTest::newRow("c++ i18ndp") << QString() << u"%1 file in %2"_s << u"%1 files in %2"_s;
        QTest::newRow("c++ i18nd") << QString() << u"%1 by %2"_s << QString();
    }

    void templateOfFixture()
    {
        QFETCH(QString, context);
        QFETCH(QString, id);
        QFETCH(QString, plural);
        const QList<PoEntry> entries = readPo(QStringLiteral(TEST_POT));
        // readPo() reports an unreadable file just by an empty list, so this check separates a
        // missing template from a missing entry.
        QVERIFY(!entries.isEmpty());
        const PoEntry *entry = findEntry(entries, context, id);
        QVERIFY2(entry, qPrintable(u"no entry %1 / %2"_s.arg(context, id)));
        // Compared for texts without a plural too: their expected value is empty, so an unexpected
        // msgid_plural fails the row.
        QCOMPARE(entry->plural, plural);
    }

    void templateKeepsTranslatorComments()
    {
        const QList<PoEntry> entries = readPo(QStringLiteral(TEST_POT));
        const PoEntry *entry = findEntry(entries, u"@title:window"_s, u"Properties of %1"_s);
        QVERIFY(entry);
        // The whole list is compared, so the comment must be attached to this entry and be the
        // only one there.
        QCOMPARE(entry->comments, QStringList{u"TRANSLATORS: %1 is the name of a file"_s});
    }

    // Every plain call of the library's QML, with its context, is in the
    // library's template.
    void templateOfLibrary()
    {
        const QList<PoEntry> entries = readPo(QStringLiteral(LIBRARY_POT));
        // Captures the function and up to two double-quoted literals after the domain.
        // i18ndc("plicora-addons6", "@action:button", "Close") gives i18ndc, @action:button and
        // Close. The literal pattern steps over escaped characters, so \" does not end a string
        // early.
        static const QRegularExpression call(
            QStringLiteral("(i18nd|i18ndc|i18ndp)\\(\\s*\"plicora-addons6\"\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*(?:,\\s*\"((?:[^\"\\\\]|\\\\.)*)\")?"));
        int checked = 0;
        QDirIterator it(QStringLiteral(PLICORA_SOURCE_DIR "/src"), {u"*.qml"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (const auto &match : call.globalMatch(source)) {
                const QString function = match.captured(1);
                // The literal's escapes, as the template holds them decoded.
                const auto unescape = [](QString text) {
                    return text.replace(u"\\\""_s, u"\""_s).replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s);
                };
                QString first = unescape(match.captured(2));
                QString second = unescape(match.captured(3));
                const bool contexted = function == u"i18ndc";
                // A null capture means the group took no part in the match, while an empty literal
                // "" gives a string that is empty but not null. Only the first case is passed
                // over.
                if (contexted && match.captured(3).isNull()) {
                    continue; // the text is not a literal
                }
                // For i18ndc the first literal is the context and the second the text. For the
                // other two the first is the text; a second literal, be it a plural or an
                // argument, is not compared.
                const QString context = contexted ? first : QString();
                const QString id = contexted ? second : first;
                QVERIFY2(findEntry(entries, context, id),
                         qPrintable(u"%1: \"%2\" (context \"%3\") is not in the template"_s.arg(file.fileName(), id,
                                                                                              context)));
                // Counts the calls really compared, so that a run in which the pattern matched
                // nothing is reported as skipped and not as passed.
                ++checked;
            }
        }
        if (checked == 0) {
            QSKIP("The library's QML translates no texts yet");
        }
    }
};

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestI18n)

#include "tst_i18n.moc"
