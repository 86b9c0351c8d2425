// SPDX-License-Identifier: LGPL-2.1-or-later
// The remembered answers of message dialogs on real files, in a home of the
// test's own: what each stored text means, where each answer is written, a
// corrupt file, and answers that a second process reads back.
#include "messagedialoghelper.h"
#include "testsetup.h"

#include <config.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The group is part of the stored format: the expected file contents below spell it out, so
// changing it here alone makes them fail.
const QString groupName = u"Notification Messages"_s;
const QString applicationName = u"tst_messagedialoghelper"_s;

// A missing or unreadable file reads as empty, so callers can compare or search the content
// without first asking whether the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held and reports a short write as a failure. The file is closed, and
// with that flushed, when the function returns.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// QJsonObject keeps its keys sorted, so equal objects give equal bytes. Comparing those bytes also
// makes a failed comparison print readable text.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The three results of a two-action question. With `show` false the remembered answer stands in
// `result`; with `show` true nothing is remembered and there is no `result` at all.
const QJsonObject positive{{u"result"_s, true}, {u"show"_s, false}};
const QJsonObject negative{{u"result"_s, false}, {u"show"_s, false}};
const QJsonObject show{{u"show"_s, true}};

// What the helper answers for one name, in one line of JSON.
QByteArray answers(const MessageDialogHelper &helper, const QString &name)
{
    return compact({{u"twoActions"_s, helper.shouldBeShownTwoActions(name)},
                    {u"continue"_s, helper.shouldBeShownContinue(name)}});
}

// The answers that a stored answer of each kind must give.
QByteArray expectedAnswers(const QString &kind)
{
    // One name is asked in both ways. A one-action answer is stored as "false", which hides the
    // notice and which a two-action question reads as the negative answer.
    if (kind == "continue"_L1) {
        return compact({{u"twoActions"_s, negative}, {u"continue"_s, false}});
    }
    // Stored as "true", which a one-action question reads as "show it", hence true for `continue`
    // although the two-action question counts as answered.
    if (kind == "positive"_L1) {
        return compact({{u"twoActions"_s, positive}, {u"continue"_s, true}});
    }
    return compact({{u"twoActions"_s, negative}, {u"continue"_s, false}});
}

// A kind other than "continue" and "positive" is stored as the negative answer. Both processes
// save through this function, so a kind means the same in each.
void save(MessageDialogHelper &helper, const QString &kind, const QString &name)
{
    if (kind == "continue"_L1) {
        helper.saveDontShowAgainContinue(name);
    } else {
        helper.saveDontShowAgainTwoActions(name, kind == "positive"_L1);
    }
}

/*
 * The second process of the restart tests:
 *   --child [--config PATH] read NAME         prints the answers for NAME
 *   --child [--config PATH] write KIND NAME   stores an answer and quits at
 *                                             once, without any clean-up
 */
int runChild(QStringList arguments)
{
    MessageDialogHelper helper;
    // Declared after the helper and so destroyed before it, which the helper has to put up with;
    // configProperty() tests that case.
    std::unique_ptr<Config> config;
    if (arguments.size() >= 2 && arguments.at(0) == "--config"_L1) {
        config = std::make_unique<Config>(arguments.at(1));
        helper.setConfig(config.get());
        // Drops the option and its path so that the commands below find their words at the same
        // places: "--config P read N" becomes "read N".
        arguments = arguments.mid(2);
    }
    if (arguments.size() == 2 && arguments.at(0) == "read"_L1) {
        const QByteArray line = answers(helper, arguments.at(1));
        // No newline is added, because the parent compares the whole output with
        // expectedAnswers().
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
        return 0;
    }
    if (arguments.size() == 3 && arguments.at(0) == "write"_L1) {
        save(helper, arguments.at(1), arguments.at(2));
        // No destructor runs: what is not on disk by now is lost.
        std::_Exit(0);
    }
    // The exit code other than 0 is what makes the parent take the run as failed.
    std::fputs("unknown child command\n", stderr);
    return 2;
}

// Collects the configuration store's warnings while it is installed.
class WarningCollector
{
public:
    WarningCollector()
    {
        // The list is static because a message handler is a plain function without an object.
        // Emptying it here keeps the messages of an earlier collector out of this one.
        s_messages.clear();
        m_previous = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector()
    {
        // Collectors must end in the reverse order of their creation, or a handler that is already
        // gone is put back.
        qInstallMessageHandler(m_previous);
    }
    QStringList messages() const
    {
        return s_messages;
    }

private:
    // Nothing is passed on to the previous handler, so messages of other categories and types are
    // dropped while a collector exists.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "plicora.config") == 0) {
            s_messages.append(message);
        }
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};
}

// Each case runs against real files in a temporary home. A source of "config" means a
// configuration handed to the helper, "default" the one it uses when it has been given none; most
// data tables run their rows once for each.
class TestMessageDialogHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Set by initTestCase(), as the temporary folder has to be checked first; defaultFile()
    // depends on it.
    QString m_configFolder;

    // The store names its default file after the application, here "tst_messagedialoghelperrc" in
    // the configuration folder. initTestCase() checks that the store agrees.
    QString defaultFile() const
    {
        return m_configFolder + u'/' + applicationName + u"rc"_s;
    }

    // The file handed through `config`.
    // Cases read either a configuration handed to the helper or the
    // application's default one.
    static void useSource(MessageDialogHelper &helper, Config &given, const QString &source)
    {
        if (source == "config"_L1) {
            helper.setConfig(&given);
        }
    }

    QString givenFile() const
    {
        return m_home.filePath(u"given.rc"_s);
    }

    // Where an answer under a name without a leading colon belongs. Names that start with a colon
    // go to the global file whatever the source is.
    QString fileOf(const QString &source) const
    {
        return source == "config"_L1 ? givenFile() : defaultFile();
    }

    // Writes through a configuration of its own that is gone on return, so the helper under test
    // finds the text in the file and not in a shared object. A failed QVERIFY here leaves only
    // this function; the caller goes on, with the failure recorded.
    void store(const QString &source, const QString &name, const QString &text)
    {
        Config config(source == "config"_L1 ? givenFile() : QString());
        config.writeEntry(groupName, name, text);
        QVERIFY(config.sync());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_configFolder = m_home.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(m_configFolder));
        QVERIFY(QDir().mkpath(m_home.filePath(u"system"_s)));
        // The environment has to be changed before the first Config is made, so that the tests
        // neither read nor write the settings of the user. The system folder stays empty, so no
        // system-wide entry can stand in for a missing one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configFolder));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_home.filePath(u"system"_s)));
        // Proves that the redirection took effect before a test writes anything.
        QCOMPARE(Config().fileName(), defaultFile());
        QCOMPARE(Config::globalFileName(), m_configFolder + u"/plicoraglobals"_s);
    }

    // Runs before each test function and each data row, so every one starts without stored
    // answers. Files that do not exist are no error, which is why the results of remove() are
    // ignored.
    void init()
    {
        for (const QString &file : {defaultFile(), givenFile(), Config::globalFileName()}) {
            QFile::remove(file);
        }
    }

    // Follows one signal counter through the life of the property: 1 after the first
    // configuration, still 1 when the same is set again, 2 for the second, 3 for the third, and 4
    // when the third is destroyed while in use.
    void configProperty()
    {
        MessageDialogHelper helper;
        QCOMPARE(helper.config(), nullptr);
        QSignalSpy changed(&helper, &MessageDialogHelper::configChanged);

        // On the heap, so that the test can destroy it at a chosen moment.
        auto *first = new Config(m_home.filePath(u"first.rc"_s));
        helper.setConfig(first);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(helper.config(), first);
        helper.setConfig(first);
        QCOMPARE(changed.count(), 1);

        Config second(givenFile());
        helper.setConfig(&second);
        QCOMPARE(changed.count(), 2);
        // One that is no longer in use goes without a word.
        delete first;
        QCOMPARE(changed.count(), 2);
        QCOMPARE(helper.config(), &second);

        // The helper does not own what it is given.
        {
            MessageDialogHelper other;
            other.setConfig(&second);
        }
        // The other helper is gone by now. That this write still reaches `second` shows that it
        // did not take the configuration with it.
        helper.saveDontShowAgainContinue(u"kept"_s);
        QCOMPARE(second.readEntry(groupName, u"kept"_s), u"false"_s);

        // One destroyed while in use leaves the default configuration in its place.
        auto *third = new Config(m_home.filePath(u"third.rc"_s));
        helper.setConfig(third);
        QCOMPARE(changed.count(), 3);
        delete third;
        QCOMPARE(changed.count(), 4);
        QCOMPARE(helper.config(), nullptr);
        // With the third configuration gone, the answer must land in the default file rather than
        // fail or follow the dead pointer.
        helper.saveDontShowAgainContinue(u"afterwards"_s);
        QCOMPARE(readFile(defaultFile()), "[Notification Messages]\nafterwards=false\n"_ba);
        // The property is already null, so setting null again is no change and the count stays at
        // 4.
        helper.setConfig(nullptr);
        QCOMPARE(changed.count(), 4);
    }

    void twoActionsAnswer_data()
    {
        QTest::addColumn<QString>("source");
        // An invalid QVariant stands for no entry at all, while one holding a null QString is
        // valid and stands for an entry with empty text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QJsonObject>("expected");

        const struct {
            const char *tag;
            QVariant stored;
            QJsonObject expected;
        } rows[] = {
            {"no entry", QVariant(), show},
            {"yes", u"yes"_s, positive},
            {"Yes", u"Yes"_s, positive},
            {"YES", u"YES"_s, positive},
            {"true", u"true"_s, positive},
            {"TRUE", u"TRUE"_s, positive},
            {"tRuE", u"tRuE"_s, positive},
            {"no", u"no"_s, negative},
            {"No", u"No"_s, negative},
            {"false", u"false"_s, negative},
            {"FALSE", u"FALSE"_s, negative},
            // Words that the store reads as booleans are no answer here.
            {"1", u"1"_s, show},
            {"0", u"0"_s, show},
            {"on", u"on"_s, show},
            {"off", u"off"_s, show},
            {"empty", QString(), show},
            {"yes please", u"yes please"_s, show},
            {"y", u"y"_s, show},
        };
        // The 18 rows run for both sources, which makes 36 cases with tags such as "config, tRuE".
        for (const char *source : {"config", "default"}) {
            for (const auto &row : rows) {
                QTest::addRow("%s, %s", source, row.tag) << QString::fromLatin1(source) << row.stored << row.expected;
            }
        }
    }

    void twoActionsAnswer()
    {
        QFETCH(QString, source);
        QFETCH(QVariant, stored);
        QFETCH(QJsonObject, expected);

        const QString name = u"question"_s;
        if (stored.isValid()) {
            store(source, name, stored.toString());
        } else {
            // Another name is stored so that the file and its group exist and only the entry asked
            // for is missing.
            store(source, u"another question"_s, u"yes"_s);
        }
        // Opened only after store() has written the file, so it loads the finished content.
        Config given(givenFile());
        MessageDialogHelper helper;
        useSource(helper, given, source);
        QCOMPARE(compact(helper.shouldBeShownTwoActions(name)), compact(expected));
    }

    // Here the rule is the other way round from the two-action question: only a text that means
    // false hides the notice. "0" and "off" therefore hide it, although they are no answer to a
    // two-action question, and an empty or unknown text such as "maybe" leaves it shown.
    void continueAnswer_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");

        const struct {
            const char *tag;
            QVariant stored;
            bool expected;
        } rows[] = {
            {"no entry", QVariant(), true},
            {"true", u"true"_s, true},
            {"Yes", u"Yes"_s, true},
            {"1", u"1"_s, true},
            {"false", u"false"_s, false},
            {"FALSE", u"FALSE"_s, false},
            {"No", u"No"_s, false},
            {"0", u"0"_s, false},
            {"off", u"off"_s, false},
            {"empty", QString(), true},
            {"maybe", u"maybe"_s, true},
        };
        for (const char *source : {"config", "default"}) {
            for (const auto &row : rows) {
                QTest::addRow("%s, %s", source, row.tag) << QString::fromLatin1(source) << row.stored << row.expected;
            }
        }
    }

    void continueAnswer()
    {
        QFETCH(QString, source);
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);

        const QString name = u"notice"_s;
        // Without an entry nothing is written, so this row covers a file that does not exist, as
        // init() has removed it.
        if (stored.isValid()) {
            store(source, name, stored.toString());
        }
        Config given(givenFile());
        MessageDialogHelper helper;
        useSource(helper, given, source);
        QCOMPARE(helper.shouldBeShownContinue(name), expected);
    }

    void writes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("text");
        // `text` is what the file must hold after the equals sign, and `shared` tells that the
        // entry belongs in the global file instead of the source's own.
        QTest::addColumn<bool>("shared");

        for (const char *source : {"config", "default"}) {
            const QString s = QString::fromLatin1(source);
            QTest::addRow("%s, one action", source) << s << u"notice"_s << u"continue"_s << "false"_ba << false;
            QTest::addRow("%s, positive", source) << s << u"question"_s << u"positive"_s << "true"_ba << false;
            QTest::addRow("%s, negative", source) << s << u"question"_s << u"negative"_s << "false"_ba << false;
            QTest::addRow("%s, shared one action", source) << s << u":notice"_s << u"continue"_s << "false"_ba << true;
            QTest::addRow("%s, shared positive", source) << s << u":question"_s << u"positive"_s << "true"_ba << true;
            QTest::addRow("%s, shared negative", source) << s << u":question"_s << u"negative"_s << "false"_ba << true;
            // A colon elsewhere in the name does not share it.
            QTest::addRow("%s, inner colon", source) << s << u"a:b"_s << u"positive"_s << "true"_ba << false;
            QTest::addRow("%s, slash and spaces", source) << s << u"ask/before quit"_s << u"negative"_s << "false"_ba << false;
            QTest::addRow("%s, not Latin", source) << s << u"名前"_s << u"positive"_s << "true"_ba << false;
        }
    }

    void writes()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(bool, shared);

        {
            // Created in both cases but handed over only for "config". It stays alive until the
            // file has been checked, so a flush in its destructor cannot make the test pass.
            auto *given = new Config(givenFile());
            MessageDialogHelper helper;
            if (source == "config"_L1) {
                helper.setConfig(given);
            }
            save(helper, kind, name);
            // Flushed at once, not when the configuration goes away: the
            // given one is left behind without being destroyed until later.
            const QString own = fileOf(source);
            // The whole file is compared, with the colon kept as part of the key: for ":notice"
            // the global file holds the group line and then ":notice=false".
            const QByteArray expected = "[Notification Messages]\n" + name.toUtf8() + '=' + text + '\n';
            QCOMPARE(readFile(shared ? Config::globalFileName() : own), expected);
            // The answer must not be in the other file as well. If that file was never created it
            // reads as empty, which passes.
            QVERIFY(!readFile(shared ? own : Config::globalFileName()).contains(name.toUtf8()));
            delete given;
        }

        // Read back by a helper that opens everything anew.
        Config given(givenFile());
        MessageDialogHelper helper;
        useSource(helper, given, source);
        QCOMPARE(answers(helper, name), expectedAnswers(kind));
    }

    // Saves each name twice with opposite answers. The exact file contents show that the second
    // answer replaces the line instead of adding one, and that "question" and ":question" are
    // separate entries in separate files.
    void laterAnswerReplacesEarlier()
    {
        MessageDialogHelper helper;
        helper.saveDontShowAgainTwoActions(u"question"_s, true);
        helper.saveDontShowAgainTwoActions(u"question"_s, false);
        helper.saveDontShowAgainTwoActions(u":question"_s, false);
        helper.saveDontShowAgainTwoActions(u":question"_s, true);
        QCOMPARE(readFile(defaultFile()), "[Notification Messages]\nquestion=false\n"_ba);
        QCOMPARE(readFile(Config::globalFileName()), "[Notification Messages]\n:question=true\n"_ba);
        QCOMPARE(compact(helper.shouldBeShownTwoActions(u"question"_s)), compact(negative));
        QCOMPARE(compact(helper.shouldBeShownTwoActions(u":question"_s)), compact(positive));
    }

    void otherEntriesAreKept()
    {
        // Begins with a foreign group and an earlier answer, so the save has to extend a group
        // that already exists. Only the presence of the lines is checked, not their order.
        QVERIFY(writeFile(defaultFile(),
                          "[General]\nwidth=400\n\n[Notification Messages]\nearlier=true\n"));
        MessageDialogHelper helper;
        helper.saveDontShowAgainContinue(u"later"_s);
        const QByteArray content = readFile(defaultFile());
        QVERIFY2(content.contains("[General]\nwidth=400\n"), content.constData());
        QVERIFY2(content.contains("earlier=true\n"), content.constData());
        QVERIFY2(content.contains("later=false\n"), content.constData());
        QCOMPARE(compact(helper.shouldBeShownTwoActions(u"earlier"_s)), compact(positive));
    }

    void corruptFile()
    {
        // The length is given because a plain C string would end at the embedded zero, after two
        // bytes. The 14 takes in the 13 bytes spelt out and the closing zero.
        const QByteArray garbage("\xff\xfe\x00\x01garbage\x80\x81", 14);
        // Three kinds of damage lie between sound lines: raw bytes, a group header without its
        // closing bracket and a line without an equals sign. The last group is whole, but its
        // "maybe" is no answer to a two-action question.
        QVERIFY(writeFile(defaultFile(),
                          "[General]\nkept=yes\n" + garbage + "\n[Notification Messages\nnot a line of any kind\n"
                          "[Notification Messages]\nquestion=maybe\n"));
        MessageDialogHelper helper;
        {
            // Installed before the first question is asked, so that a warning given while the file
            // is being read is caught.
            WarningCollector warnings;
            QCOMPARE(compact(helper.shouldBeShownTwoActions(u"question"_s)), compact(show));
            QCOMPARE(helper.shouldBeShownContinue(u"notice"_s), true);
            helper.saveDontShowAgainTwoActions(u"question"_s, false);
            helper.saveDontShowAgainContinue(u"notice"_s);
            // The same helper must see its own answers at once, in spite of the damage around
            // them.
            QCOMPARE(compact(helper.shouldBeShownTwoActions(u"question"_s)), compact(negative));
            QCOMPARE(helper.shouldBeShownContinue(u"notice"_s), false);
            // Told, and told where.
            QVERIFY(!warnings.messages().isEmpty());
            QVERIFY2(warnings.messages().constFirst().contains(defaultFile()), qPrintable(warnings.messages().constFirst()));
        }
        // Nothing of the file is lost to the answers written into it.
        const QByteArray content = readFile(defaultFile());
        // Compared as raw bytes, so the test fails if saving decodes the damaged part and encodes
        // it differently.
        QVERIFY(content.contains(garbage));
        QVERIFY(content.contains("kept=yes"));
        QVERIFY(content.contains("not a line of any kind"));
        QVERIFY(content.contains("question=false\n"));
        QVERIFY(content.contains("notice=false\n"));
    }

    void emptyName()
    {
        MessageDialogHelper helper;
        QCOMPARE(compact(helper.shouldBeShownTwoActions(QString())), compact(show));
        QCOMPARE(helper.shouldBeShownContinue(QString()), true);
        // ignoreMessage() also fails the test if no matching warning comes, so this both silences
        // the warning and demands it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"needs a key"_s));
        helper.saveDontShowAgainContinue(QString());
        // An entry needs an equals sign, so its absence shows that nothing was stored, whether or
        // not a file was created.
        QVERIFY(!readFile(defaultFile()).contains('='));
    }

    void survivesRestart_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("writerIsChild");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");

        for (const char *source : {"config", "default"}) {
            const QString s = QString::fromLatin1(source);
            // Each kind is tried in both directions, since either process may be the one that
            // writes: two sources, two directions and three kinds make 12 rows.
            for (const bool child : {true, false}) {
                const char *who = child ? "written by a second process" : "read by a second process";
                QTest::addRow("%s, one action, %s", source, who) << s << child << u"continue"_s << u"notice"_s;
                QTest::addRow("%s, positive, %s", source, who) << s << child << u"positive"_s << u"question"_s;
                QTest::addRow("%s, shared negative, %s", source, who) << s << child << u"negative"_s << u":question"_s;
            }
        }
    }

    void survivesRestart()
    {
        QFETCH(QString, source);
        QFETCH(bool, writerIsChild);
        QFETCH(QString, kind);
        QFETCH(QString, name);

        QStringList configArguments;
        if (source == "config"_L1) {
            configArguments = {u"--config"_s, givenFile()};
        }
        // Starts this same executable, where main() turns to runChild() on seeing "--child". The
        // child inherits the environment set in initTestCase() and so works on the same temporary
        // home.
        const auto runChildProcess = [&](const QStringList &command) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s} + configArguments + command);
            // waitForFinished() is false both when the child cannot be started and when it takes
            // longer than 30 seconds. The text returned then matches neither the empty output of a
            // write nor any line of answers, so the caller's comparison fails.
            if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
                qWarning() << "child failed:" << process.readAllStandardError();
                return QByteArray("child failed");
            }
            return process.readAllStandardOutput();
        };

        if (writerIsChild) {
            // A successful write prints nothing. The child leaves through _Exit(), so an answer
            // found afterwards must have been on disk before it ended.
            QCOMPARE(runChildProcess({u"write"_s, kind, name}), QByteArray());
            Config given(givenFile());
            MessageDialogHelper helper;
            useSource(helper, given, source);
            QCOMPARE(answers(helper, name), expectedAnswers(kind));
        } else {
            // The configuration and the helper are still alive while the child reads, so the
            // answer has to reach the file as part of the save itself.
            Config given(givenFile());
            MessageDialogHelper helper;
            useSource(helper, given, source);
            save(helper, kind, name);
            QCOMPARE(runChildProcess({u"read"_s, name}), expectedAnswers(kind));
        }
    }

    void singletonPerEngine()
    {
        // Declared outside the block of the engines, so that they can tell afterwards whether the
        // objects went away with them.
        QPointer<QObject> first;
        QPointer<QObject> second;
        {
            QQmlEngine engineA;
            QQmlEngine engineB;
            for (QQmlEngine *engine : {&engineA, &engineB}) {
                PlicoraTest::prepareEngine(engine);
                QQmlComponent component(engine);
                component.setData("import org.vexal.plicoraaddons.components\nimport QtQml\nQtObject {}", QUrl());
                // Creating an object makes the engine load the import, so the singleton can be
                // looked up by module and name below.
                std::unique_ptr<QObject> object(component.create());
                QVERIFY2(object, qPrintable(component.errorString()));
            }
            const auto uri = "org.vexal.plicoraaddons.components"_L1;
            first = engineA.singletonInstance<QObject *>(uri, u"MessageDialogHelper"_s);
            second = engineB.singletonInstance<QObject *>(uri, u"MessageDialogHelper"_s);
            QVERIFY(first);
            QVERIFY(second);
            QVERIFY(first != second);
            // Without a parent, the object cannot owe its end to one; the checks after the block
            // show that it goes with its engine all the same.
            QCOMPARE(first->parent(), nullptr);
            QCOMPARE(engineA.singletonInstance<QObject *>(uri, u"MessageDialogHelper"_s), first.data());

            // As QML sees it: `config` writable and notified.
            QCOMPARE(first->property("config").value<Config *>(), nullptr);
            Config given(givenFile());
            // The singleton is held as a plain QObject here, so the signal, the property and the
            // method are all reached by name, as they are from QML.
            QSignalSpy changed(first.data(), SIGNAL(configChanged()));
            QVERIFY(first->setProperty("config", QVariant::fromValue(&given)));
            QCOMPARE(changed.count(), 1);
            QVERIFY(QMetaObject::invokeMethod(first.data(), "saveDontShowAgainContinue", Q_ARG(QString, u"fromEngine"_s)));
            QCOMPARE(readFile(givenFile()), "[Notification Messages]\nfromEngine=false\n"_ba);
            // `given` is declared after the engines and is destroyed before them, so it is taken
            // out of use while it still exists.
            first->setProperty("config", QVariant::fromValue<Config *>(nullptr));
        }
        // Each belonged to its engine.
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Must come before any Config is made and before the branch below: the default file takes its
    // name from the application, and the child has to arrive at the same one.
    QCoreApplication::setApplicationName(applicationName);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == "--child"_L1) {
        // Decided before the test framework sees the arguments, as it would refuse "--child". The
        // first two words, the program and the option, are dropped.
        return runChild(arguments.mid(2));
    }
    TestMessageDialogHelper test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagedialoghelper.moc"
