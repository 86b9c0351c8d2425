// SPDX-License-Identifier: LGPL-2.1-or-later
// The configuration store on real files: formats, cascading, bad files and
// folders, and two processes writing one file.
#include <config.h>
#include <configfile_p.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// Runs Config and ConfigGroup on real files in a temporary folder and compares both the values
// read and the exact bytes on disk. initTestCase points the configuration folders into that
// folder, and init clears the shared global files before each test. The program is also its own
// second process: main runs a small writer instead of the tests when it is started with
// --write-keys or --write-one. The writer and the test that counts its entries share the number
// below, so they agree on how many keys to expect.
constexpr int keysPerWriter = 50;

// Returns empty bytes both for an empty file and for one that cannot be opened. The callers
// compare with text that is not empty, so either case fails there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. The result is true only if the file opened and the write took the
// full number of bytes.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Writes keysPerWriter keys, syncing after each, for the two-process test.
int runWriter(const QString &fileName, const QString &prefix)
{
    Config config(fileName);
    // With the globals left out, the shared file is the only one this writer works on.
    config.setIncludeGlobals(false);
    for (int i = 0; i < keysPerWriter; ++i) {
        // The prefix keeps the two writers' keys apart: "first" gives "first 0" to "first 49",
        // with the values "value 0" to "value 49".
        config.writeEntry(u"Shared Group"_s, u"%1 %2"_s.arg(prefix).arg(i), u"value %1"_s.arg(i));
        // Stops at the first failure; the exit code 1 is how the waiting test learns of it.
        if (!config.sync()) {
            return 1;
        }
    }
    return 0;
}

// Adds one entry for the lost-update test, in steps the test drives: reads
// the file, says "read", waits for "write" on its input, says "locking" and
// syncs.
int runSingleWriter(const QString &fileName, const QString &key)
{
    Config config(fileName);
    config.setIncludeGlobals(false);
    // The value is not needed. The read makes this process load the file before it reports "read",
    // so its copy is older than anything written afterwards.
    config.readEntry(u"Shared Group"_s, key);
    QTextStream out(stdout);
    // Qt::endl also flushes. Without that, the line could stay in the buffer while the test waits
    // for it.
    out << "read" << Qt::endl;
    QTextStream in(stdin);
    // Blocks until the test allows the write. The code 2 tells a broken conversation apart from a
    // failed sync, which gives 1.
    if (in.readLine() != u"write") {
        return 2;
    }
    config.writeEntry(u"Shared Group"_s, key, u"written"_s);
    // Said before the sync, because the sync may block on a lock that the test itself holds at
    // that moment.
    out << "locking" << Qt::endl;
    return config.sync() ? 0 : 1;
}

// Waits for a complete line, since output can arrive in pieces. The ten seconds apply to each
// wait, not to the whole call. False means a timeout, a process that ended, or a different line;
// trimming removes the line break before the comparison.
bool waitForLine(QProcess &process, const QByteArray &line)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000)) {
            return false;
        }
    }
    return process.readLine().trimmed() == line;
}
}

// The temporary folder lives as long as this object and is deleted with it. The tests share it, so
// most use a file name of their own, and those that reuse one remove the old file first.
class TestConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Set in initTestCase. The first stands for the user's configuration folder, the second for
    // the system's.
    QString m_userFolder;
    QString m_systemFolder;

    // Gives an absolute path, which Config uses as it stands. A bare file name would be placed in
    // the user's configuration folder instead.
    QString path(const QString &name) const
    {
        return m_home.filePath(name);
    }

    // Root can read and write regardless of permission bits, so the tests that take permissions
    // away cannot fail as intended and are skipped. The effective user id is the one that counts
    // for file access.
    bool runningAsRoot() const
    {
        return ::geteuid() == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_userFolder = m_home.filePath(u"config"_s);
        m_systemFolder = m_home.filePath(u"system"_s);
        QVERIFY(QDir().mkpath(m_userFolder));
        QVERIFY(QDir().mkpath(m_systemFolder));
        // Both variables must be set before the first Config is made; otherwise the tests would
        // read and write the real configuration of whoever runs them. Child processes inherit them
        // as well.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_userFolder));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemFolder));
        // The default configuration file takes its name from this, as defaultConfiguration
        // expects.
        QCoreApplication::setApplicationName(u"tst_platform_config"_s);
    }

    // Runs before each test and each data row. An entry left in either globals file would show up
    // in the key and group lists of later tests.
    void init()
    {
        QFile::remove(Config::globalFileName());
        QFile::remove(m_systemFolder + u"/plicoraglobals"_s);
    }

    void textToBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");

        // Case and surrounding white space do not matter. The default is the opposite of the
        // expected result, so a parser that merely returned its default would fail.
        for (const QString &word : {u"true"_s, u"TRUE"_s, u" yes "_s, u"On"_s, u"1"_s, u"\tyEs\n"_s}) {
            QTest::addRow("'%s' is true", qPrintable(word)) << word << false << true;
        }
        for (const QString &word : {u"false"_s, u"No"_s, u"OFF"_s, u"0"_s, u" 0 "_s}) {
            QTest::addRow("'%s' is false", qPrintable(word)) << word << true << false;
        }
        // Text that is not one of the known words gives the default, whichever it is; hence two
        // rows for each word. Numbers other than 0 and 1, abbreviations and longer phrases are not
        // guessed at.
        for (const QString &word : {QString(), u"2"_s, u"maybe"_s, u"truee"_s, u"yes please"_s, u"-1"_s, u"y"_s}) {
            QTest::addRow("'%s', default true", qPrintable(word)) << word << true << true;
            QTest::addRow("'%s', default false", qPrintable(word)) << word << false << false;
        }
    }

    // Tests the conversion directly and then through a file. That file is named after the row tag
    // in hexadecimal, because tags contain quotes, tabs and line breaks.
    void textToBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        QCOMPARE(Config::textToBool(text, defaultValue), expected);
        // The same through a file.
        const QString file = path(u"bool-%1.rc"_s.arg(QString::fromLatin1(QByteArray(QTest::currentDataTag()).toHex())));
        {
            // The block destroys the writing Config before another one opens the file.
            Config config(file);
            config.writeEntry(u"G"_s, u"k"_s, text);
            QVERIFY(config.sync());
        }
        Config config(file);
        QCOMPARE(config.readBoolEntry(u"G"_s, u"k"_s, defaultValue), expected);
    }

    void booleansAreWrittenAsWords()
    {
        const QString file = path(u"booleans.rc"_s);
        Config config(file);
        config.writeBoolEntry(u"G"_s, u"yes"_s, true);
        config.writeBoolEntry(u"G"_s, u"no"_s, false);
        QVERIFY(config.sync());
        // Entries are sorted by key within their group: "no" was written second but comes first in
        // the file.
        QCOMPARE(readFile(file), "[G]\nno=false\nyes=true\n"_ba);
        QCOMPARE(config.readEntry(u"G"_s, u"yes"_s), u"true"_s);
        // The default is true, so false can only come from the stored entry.
        QCOMPARE(config.readBoolEntry(u"G"_s, u"no"_s, true), false);
    }

    // Each row holds text that a careless file format would alter, such as separators, comment
    // marks, or spaces that the parser trims.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        QTest::newRow("slash and space") << u"Notification Messages"_s << u"a/b c"_s << u"true"_s;
        QTest::newRow("slash in the group") << u"Window/Main"_s << u"size"_s << u"800x600"_s;
        QTest::newRow("no group") << QString() << u"top"_s << u"level"_s;
        QTest::newRow("equals in key") << u"G"_s << u"a=b"_s << u"c=d"_s;
        QTest::newRow("comment marks") << u"G"_s << u"#not a comment"_s << u"; nor this"_s;
        QTest::newRow("brackets") << u"[odd]"_s << u"[k]"_s << u"[v]"_s;
        // Text that looks like a percent code is plain text here and must not be decoded: "k%25"
        // may not come back as "k%".
        QTest::newRow("percent codes") << u"G%2F"_s << u"k%25"_s << u"%2F"_s;
        // The file uses backslash escapes of its own, so a backslash in the text has to be
        // escaped. Otherwise "\\x41" would be read back as "A".
        QTest::newRow("backslashes") << u"C:\\g"_s << u"\\x41"_s << u"C:\\path\\n"_s;
        QTest::newRow("line breaks") << u"G"_s << u"multi"_s << u"one\ntwo\r\nthree\tfour"_s;
        QTest::newRow("spaces at the ends") << u" G "_s << u" k "_s << u"  padded  "_s;
        QTest::newRow("only spaces") << u"G"_s << u"blank"_s << u"   "_s;
        // An empty value is still an entry. It must come back as empty text and not as the default
        // that the test passes.
        QTest::newRow("empty value") << u"G"_s << u"empty"_s << QString();
        QTest::newRow("unicode") << u"Grüße"_s << u"ключ"_s << u"值 😀"_s;
        QTest::newRow("control character") << u"G"_s << u"bell"_s << u"a\u0007b"_s;
        QTest::newRow("colon prefix") << u"Notification Messages"_s << u":shared"_s << u"false"_s;
    }

    // Each value comes back from the file itself: the copy has never been
    // opened in this process, so nothing is answered from memory.
    void roundTrip()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString file = path(u"roundtrip.rc"_s);
        // The row tag makes the name of the copy unique, so no row reads a path that an earlier
        // row has opened.
        const QString copy = path(u"roundtrip-%1.rc"_s.arg(QTest::currentDataTag()).replace(u' ', u'-'));
        // The file is shared by the rows; entries of the previous row would otherwise appear in
        // the key list.
        QFile::remove(file);
        {
            Config config(file);
            config.writeEntry(group, key, value);
            // A second entry shows that odd text in the first one does not damage the line next to
            // it.
            config.writeEntry(group, u"neighbour"_s, u"kept"_s);
            QVERIFY(config.sync());
        }
        QVERIFY(QFile::copy(file, copy));
        Config config(copy);
        // The explicit default separates a lost entry, which reads as "default", from one stored
        // with an empty value.
        QCOMPARE(config.readEntry(group, key, u"default"_s), value);
        QCOMPARE(config.readEntry(group, u"neighbour"_s), u"kept"_s);
        // Keys are listed in sorted order, so the expected list depends on the row: "a/b c" sorts
        // before "neighbour", while "size" sorts after it.
        QCOMPARE(config.keyList(group), (QStringList{key, u"neighbour"_s}.size() == 2 && key < u"neighbour"_s
                                             ? QStringList{key, u"neighbour"_s}
                                             : QStringList{u"neighbour"_s, key}));
        // Entries without a group are not listed under an empty name, so there is no group to
        // expect for them.
        if (!group.isEmpty()) {
            QCOMPARE(config.groupList(), QStringList{group});
        }
    }

    // No text given as a group, key or value changes the file's structure:
    // every entry comes back, in its own group, with no other group or entry
    // and no warning.
    void namesKeepTheFileStructure_data()
    {
        // Each text serves as a group, a key and a value in one file. With raw line breaks, the
        // "injected group" row would add a group "Injected" and an entry "evil" to that file.
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char *, QString>> names = {
            {"slash", u"/"_s}, {"dot dot", u".."_s}, {"opening bracket", u"["_s}, {"closing bracket", u"]"_s},
            {"equals", u"="_s}, {"a=b", u"a=b"_s}, {"newline", u"\n"_s}, {"carriage return", u"\r"_s},
            {"tab", u"\t"_s}, {"hash", u"#"_s}, {"semicolon", u";"_s}, {"spaces around", u"  spaced  "_s},
            {"backslash", u"\\"_s}, {"percent code", u"%2F"_s}, {"nul", QString(QChar(0))},
            {"U+0001", QString(QChar(1))}, {"U+0001 first", u"\u0001000001"_s},
            {"injected group", u"x\n[Injected]\nevil=1"_s}, {"group line", u"[G]"_s},
            {"no-break space at the ends", u"\u00a0x\u00a0"_s},
        };
        for (const auto &[tag, text] : names) {
            QTest::newRow(tag) << text;
        }
    }

    void namesKeepTheFileStructure()
    {
        QFETCH(QString, text);
        // The pattern matches any message, even an empty one, so a single warning while writing or
        // reading fails the row.
        QTest::failOnWarning(QRegularExpression(u".?"_s));
        const QString file = path(u"structure.rc"_s);
        QFile::remove(file);
        {
            Config config(file);
            config.writeEntry(u"G"_s, text, u"as key"_s);
            config.writeEntry(u"G"_s, u"value"_s, text);
            config.writeEntry(text, u"k"_s, u"in the group"_s);
            config.writeEntry(u"Other"_s, u"k"_s, u"untouched"_s);
            config.writeEntry(QString(), text, u"top"_s);
            QVERIFY(config.sync());
        }
        const QString copy = path(u"structure-copy.rc"_s);
        QFile::remove(copy);
        QVERIFY(QFile::copy(file, copy));
        Config config(copy);
        // The list is built to hold no group twice and is sorted as groupList() returns it. The
        // check keeps it right should a row ever use "G" or "Other" as its text.
        QStringList groups{u"G"_s, u"Other"_s};
        if (!groups.contains(text)) {
            groups.append(text);
        }
        groups.sort();
        QCOMPARE(config.groupList(), groups);
        // A text equal to "value" would make the second write replace the first, so the expected
        // result allows for that.
        QCOMPARE(config.readEntry(u"G"_s, text), text == u"value" ? text : u"as key"_s);
        QCOMPARE(config.readEntry(u"G"_s, u"value"_s), text);
        QCOMPARE(config.readEntry(text, u"k"_s), u"in the group"_s);
        QCOMPARE(config.readEntry(u"Other"_s, u"k"_s), u"untouched"_s);
        QCOMPARE(config.keyList(u"Other"_s), QStringList{u"k"_s});
        QCOMPARE(config.readEntry(QString(), text), u"top"_s);
        // The group was written with an empty name, so its entry is the single one at the top of
        // the file.
        QCOMPARE(config.keyList(QString()), QStringList{text});
        QStringList keys{u"value"_s};
        if (text != u"value") {
            keys.append(text);
        }
        keys.sort();
        QCOMPARE(config.keyList(u"G"_s), keys);
        // The top entry, then three groups, each after a blank line, with one
        // line per entry: and the empty text after the last line break.
        const QList<QByteArray> lines = readFile(file).split('\n');
        // The sum is 12. Group G accounts for the 4: a blank line, its header and two entries. A
        // line break written unescaped would raise the count.
        QCOMPARE(lines.size(), 1 + 4 + 3 + 3 + 1);
    }

    // Pins down the format byte for byte. Entries without a group come first even if written last,
    // and groups are sorted. A leading space becomes \s, a line break \n, a backslash is doubled,
    // and "=" in a key becomes \x3d. Spaces inside a text and letters beyond ASCII stay readable.
    void fileLooksAsWritten()
    {
        const QString file = path(u"looks.rc"_s);
        Config config(file);
        config.writeBoolEntry(u"Notification Messages"_s, u"a/b c"_s, true);
        config.writeEntry(u"Notification Messages"_s, u"ask me"_s, u"no"_s);
        config.writeEntry(u"Notification Messages"_s, u"note"_s, u" two\nlines"_s);
        config.writeEntry(u"Window/Main"_s, u"k=1"_s, u"C:\\"_s);
        config.writeEntry(QString(), u"top"_s, u"Grüße"_s);
        QVERIFY(config.sync());
        QCOMPARE(QString::fromUtf8(readFile(file)),
                 u"top=Grüße\n"
                 u"\n"
                 u"[Notification Messages]\n"
                 u"a/b c=true\n"
                 u"ask me=no\n"
                 u"note=\\stwo\\nlines\n"
                 u"\n"
                 u"[Window/Main]\n"
                 u"k\\x3d1=C:\\\\\n"_s);
    }

    void handWrittenFile()
    {
        const QString file = path(u"hand.rc"_s);
        // Mixes a byte order mark, both kinds of line ending, spaces around "=", a repeated key
        // and two malformed lines. The byte order mark must not hide that the first line is a
        // comment.
        QVERIFY(writeFile(file, "\xEF\xBB\xBF# written by hand\r\n"
                                "top = level \r\n"
                                "\r\n"
                                "[Notification Messages]\r\n"
                                "  a/b c = TRUE\r\n"
                                "; a comment\r\n"
                                "this line means nothing\r\n"
                                "[Other]\n"
                                "k=v\n"
                                "k=later wins\n"
                                "[broken\n"));
        // Lines are counted from 1 and include comments and blank lines, which makes the
        // meaningless line number 7 and the broken group number 11.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"hand.rc:7: neither an entry nor a group"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"hand.rc:11: a group name without its closing"_s));
        Config config(file);
        QCOMPARE(config.readEntry(QString(), u"top"_s), u"level"_s);
        QVERIFY(config.readBoolEntry(u"Notification Messages"_s, u"a/b c"_s, false));
        // When a key is repeated in a group, the last line counts.
        QCOMPARE(config.readEntry(u"Other"_s, u"k"_s), u"later wins"_s);
        QCOMPARE(config.keyList(u"Notification Messages"_s), QStringList{u"a/b c"_s});
        // The broken header does not start a group, so it is missing from the list.
        QCOMPARE(config.groupList(), (QStringList{u"Notification Messages"_s, u"Other"_s}));

        // A write keeps every entry, the comments and the unreadable lines.
        config.writeEntry(u"Other"_s, u"new"_s, u"entry"_s);
        QVERIFY(config.sync());
        const QByteArray written = readFile(file);
        // Entries are written in the plain form, so "top = level " becomes "top=level", but the
        // values keep their spelling: "TRUE" is not turned into "true". Each line is looked up
        // with a bare line feed, which shows that the carriage returns are gone.
        for (const QByteArray &line : {"# written by hand"_ba, "top=level"_ba, "[Notification Messages]"_ba,
                                       "a/b c=TRUE"_ba, "; a comment"_ba, "this line means nothing"_ba,
                                       "k=later wins"_ba, "new=entry"_ba, "[broken"_ba}) {
            QVERIFY2(written.contains(line + '\n'), line.constData());
        }
    }

    void corruptFile()
    {
        const QString file = path(u"corrupt.rc"_s);
        // The explicit length is needed because the third byte is zero and would otherwise end the
        // text. The 14 bytes are the thirteen in the literal and its terminating zero.
        const QByteArray garbage("\xff\xfe\x00\x01garbage\x80\x81", 14);
        QVERIFY(writeFile(file, "[G]\nkept=yes\n" + garbage + "\nafter=1\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"corrupt.rc:3: not UTF-8 text"_s));
        Config config(file);
        QVERIFY(config.readBoolEntry(u"G"_s, u"kept"_s, false));
        // An unreadable line does not end its group: "after" still belongs to G.
        QCOMPARE(config.readEntry(u"G"_s, u"after"_s), u"1"_s);
        QCOMPARE(config.readEntry(u"G"_s, u"missing"_s, u"default"_s), u"default"_s);
        config.writeBoolEntry(u"G"_s, u"added"_s, true);
        QVERIFY(config.sync());
        const QByteArray written = readFile(file);
        QVERIFY(written.contains("kept=yes\n"));
        QVERIFY(written.contains("after=1\n"));
        QVERIFY(written.contains("added=true\n"));
        // The damaged line passes through the rewrite byte for byte, so saving one entry does not
        // destroy content that could not be understood.
        QVERIFY(written.contains(garbage + '\n'));
    }

    void unreadableFile_data()
    {
        QTest::addColumn<bool>("byPermissions");
        QTest::newRow("no read permission") << true;
        QTest::newRow("a folder in its place") << false;
    }

    void unreadableFile()
    {
        QFETCH(bool, byPermissions);
        if (byPermissions && runningAsRoot()) {
            QSKIP("File permissions do not apply to root");
        }
        const QString file = path(u"unreadable-%1.rc"_s.arg(byPermissions));
        if (byPermissions) {
            QVERIFY(writeFile(file, "[G]\nk=stored\n"));
            // Write permission alone: the file could be overwritten but not read. This is the case
            // in which a blind save would wipe out the stored entry.
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        } else {
            // A folder with the file's name cannot be read or replaced as a file.
            QVERIFY(QDir().mkpath(file));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot read the configuration file .*unreadable"_s));
        {
            // The block ends before the permissions are restored. A Config also saves when it is
            // destroyed, and it could then write to the file that is compared below.
            Config config(file);
            QCOMPARE(config.readEntry(u"G"_s, u"k"_s, u"default"_s), u"default"_s);
            QCOMPARE(config.readBoolEntry(u"G"_s, u"k"_s, true), true);
            config.writeEntry(u"G"_s, u"other"_s, u"x"_s);
            // A file that could not be read must not be written either, since its entries are
            // unknown and would be lost.
            QVERIFY(!config.sync());
        }
        if (byPermissions) {
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // The stored entry is still there and "other" was not added.
            QCOMPARE(readFile(file), "[G]\nk=stored\n"_ba);
        } else {
            QVERIFY(QFileInfo(file).isDir());
        }
    }

    void unwritableFolder_data()
    {
        QTest::addColumn<bool>("byPermissions");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("a file in place of the folder") << false;
    }

    void unwritableFolder()
    {
        QFETCH(bool, byPermissions);
        if (byPermissions && runningAsRoot()) {
            QSKIP("File permissions do not apply to root");
        }
        const QString folder = path(u"locked-%1"_s.arg(byPermissions));
        QString file = folder + u"/app.rc"_s;
        if (byPermissions) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(file, "[G]\nk=stored\n"));
            // Read and execute permission let the file be opened, but nothing can be created or
            // replaced in the folder.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            // Here a plain file stands where a folder is needed, so "sub" cannot be created below
            // it.
            QVERIFY(writeFile(folder, "[G]\nk=stored\n"));
            file = folder + u"/sub/app.rc"_s;
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot write the configuration file .*app.rc"_s));
        {
            Config config(file);
            // Failing to write is separate from failing to read: the file in the read-only folder
            // still gives its entry, while the impossible path simply has none.
            QCOMPARE(config.readEntry(u"G"_s, u"k"_s, u"absent"_s), byPermissions ? u"stored"_s : u"absent"_s);
            config.writeEntry(u"G"_s, u"new"_s, u"x"_s);
            QVERIFY(!config.sync());
            // What could not be saved is still what this process reads.
            QCOMPARE(config.readEntry(u"G"_s, u"new"_s), u"x"_s);
        }
        if (byPermissions) {
            // Done after the Config is gone, so that its last save cannot succeed. The temporary
            // folder also needs the permission back to be deleted.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
            QCOMPARE(readFile(file), "[G]\nk=stored\n"_ba);
        } else {
            QCOMPARE(readFile(folder), "[G]\nk=stored\n"_ba);
        }
    }

    // Reading from a path whose folders do not exist gives the default without a complaint; the
    // sync then creates the three missing levels.
    void missingFolderIsCreated()
    {
        const QString file = path(u"new/sub/folder/app.rc"_s);
        Config config(file);
        QCOMPARE(config.readEntry(u"G"_s, u"k"_s, u"default"_s), u"default"_s);
        config.writeBoolEntry(u"G"_s, u"k"_s, false);
        QVERIFY(config.sync());
        QCOMPARE(readFile(file), "[G]\nk=false\n"_ba);
    }

    void defaultConfiguration()
    {
        Config config;
        QCOMPARE(config.name(), QString());
        // Without a name, the file is the application name with "rc" added, in the user's
        // configuration folder.
        QCOMPARE(config.fileName(), m_userFolder + u"/tst_platform_configrc"_s);
        QCOMPARE(Config::globalFileName(), m_userFolder + u"/plicoraglobals"_s);
        config.writeBoolEntry(u"Notification Messages"_s, u"asked"_s, true);
        QVERIFY(config.sync());
        QCOMPARE(readFile(m_userFolder + u"/tst_platform_configrc"_s), "[Notification Messages]\nasked=true\n"_ba);

        // A bare file name goes into the same folder and is used as given, with no "rc" added.
        Config relative(u"otherapprc"_s);
        QCOMPARE(relative.fileName(), m_userFolder + u"/otherapprc"_s);
    }

    void globalEntries()
    {
        const QString fileA = path(u"app-a.rc"_s);
        const QString fileB = path(u"app-b.rc"_s);
        {
            Config a(fileA);
            a.writeBoolEntry(u"Notification Messages"_s, u":shared"_s, false);
            // The global write takes over from the application's own entry. The false written just
            // before must vanish from the application's file, or it would keep hiding the shared
            // true.
            a.writeBoolEntry(u"Notification Messages"_s, u":shared"_s, true, Config::Persistent | Config::Global);
            a.writeBoolEntry(u"Notification Messages"_s, u"own"_s, false);
            QVERIFY(a.sync());
            QVERIFY(a.readBoolEntry(u"Notification Messages"_s, u":shared"_s, false));
        }
        QCOMPARE(readFile(Config::globalFileName()), "[Notification Messages]\n:shared=true\n"_ba);
        QCOMPARE(readFile(fileA), "[Notification Messages]\nown=false\n"_ba);

        // A different application file that shares nothing with the first except the globals.
        Config b(fileB);
        QVERIFY(b.readBoolEntry(u"Notification Messages"_s, u":shared"_s, false));
        // The first application stored "own" as false in its own file, which this one does not
        // read, so the default is returned.
        QVERIFY(b.readBoolEntry(u"Notification Messages"_s, u"own"_s, true));
        QVERIFY(b.groupList().contains(u"Notification Messages"_s));
        // The application's own entry comes before the shared one.
        b.writeBoolEntry(u"Notification Messages"_s, u":shared"_s, false);
        // The default is true, so the false shows that the own entry was found before the shared
        // one.
        QVERIFY(!b.readBoolEntry(u"Notification Messages"_s, u":shared"_s, true));

        Config alone(fileB);
        // The shared entry is still in the globals file. With the globals switched off and the own
        // entry removed in memory, the key must not be found there.
        alone.setIncludeGlobals(false);
        alone.deleteEntry(u"Notification Messages"_s, u":shared"_s, Config::Transient);
        QVERIFY(!alone.hasKey(u"Notification Messages"_s, u":shared"_s));
    }

    void systemFilesGiveDefaults()
    {
        // A file of the same name in the system folder supplies the defaults, and so does the
        // system's globals file.
        QVERIFY(writeFile(m_systemFolder + u"/cascaderc"_s, "[G]\nfrom system=1\noverridden=system\n"));
        QVERIFY(writeFile(m_systemFolder + u"/plicoraglobals"_s, "[G]\nglobal default=yes\n"));
        Config config(u"cascaderc"_s);
        config.writeEntry(u"G"_s, u"overridden"_s, u"user"_s);
        QVERIFY(config.sync());
        QCOMPARE(config.readEntry(u"G"_s, u"from system"_s), u"1"_s);
        // The user's entry hides the system's entry with the same key.
        QCOMPARE(config.readEntry(u"G"_s, u"overridden"_s), u"user"_s);
        QVERIFY(config.readBoolEntry(u"G"_s, u"global default"_s, false));
        // The list merges the keys of three files in sorted order, and "overridden", which is in
        // two of them, appears once.
        QCOMPARE(config.keyList(u"G"_s), (QStringList{u"from system"_s, u"global default"_s, u"overridden"_s}));
        // The system's files are never written.
        QCOMPARE(readFile(m_systemFolder + u"/cascaderc"_s), "[G]\nfrom system=1\noverridden=system\n"_ba);
        // The user's file receives only what was written through this Config; the system's
        // defaults are not copied into it.
        QCOMPARE(readFile(m_userFolder + u"/cascaderc"_s), "[G]\noverridden=user\n"_ba);
    }

    void transientEntries()
    {
        const QString file = path(u"transient.rc"_s);
        Config config(file);
        config.writeEntry(u"G"_s, u"saved"_s, u"1"_s);
        // Transient changes stay in memory. The file keeps "saved" although it is deleted here,
        // and it never receives "memory".
        config.writeEntry(u"G"_s, u"memory"_s, u"2"_s, Config::Transient);
        config.deleteEntry(u"G"_s, u"saved"_s, Config::Transient);
        QVERIFY(config.sync());
        QCOMPARE(config.readEntry(u"G"_s, u"memory"_s), u"2"_s);
        // For this object the transient deletion hides the stored entry, even after a sync.
        QVERIFY(!config.hasKey(u"G"_s, u"saved"_s));
        QCOMPARE(config.keyList(u"G"_s), QStringList{u"memory"_s});
        QCOMPARE(readFile(file), "[G]\nsaved=1\n"_ba);
        // The transient changes belong to the Config that made them: a second one in the same
        // process sees the file's state.
        Config other(file);
        QVERIFY(!other.hasKey(u"G"_s, u"memory"_s));
        QCOMPARE(other.readEntry(u"G"_s, u"saved"_s), u"1"_s);
    }

    void deleteEntries()
    {
        const QString file = path(u"delete.rc"_s);
        Config config(file);
        config.writeEntry(u"G"_s, u"a"_s, u"1"_s);
        config.writeEntry(u"G"_s, u"b"_s, u"2"_s);
        config.writeEntry(u"G"_s, u"shared"_s, u"3"_s, Config::Persistent | Config::Global);
        QVERIFY(config.sync());
        config.deleteEntry(u"G"_s, u"a"_s);
        // The Global flag is needed to reach the globals file, where the write with the same flag
        // had put the entry.
        config.deleteEntry(u"G"_s, u"shared"_s, Config::Persistent | Config::Global);
        QVERIFY(config.sync());
        QCOMPARE(readFile(file), "[G]\nb=2\n"_ba);
        QVERIFY(!config.hasKey(u"G"_s, u"shared"_s));
    }

    // A deletion reaches an entry that another writer added after this copy
    // was read; deleting what is nowhere writes no file.
    void deleteWhatAnotherWroteSince()
    {
        const QString file = path(u"delete-later.rc"_s);
        QFile::remove(file);
        Config first(file);
        first.setIncludeGlobals(false);
        // This read loads the still missing file, so the first copy holds no entries from here on.
        QVERIFY(!first.hasKey(u"G"_s, u"k"_s));
        first.deleteEntry(u"G"_s, u"k"_s);
        // Deleting what does not exist counts as success, and no empty file is left behind.
        QVERIFY(first.sync());
        QVERIFY(!QFileInfo::exists(file));

        Config second(file);
        second.setIncludeGlobals(false);
        second.writeEntry(u"G"_s, u"k"_s, u"v"_s);
        second.writeEntry(u"G"_s, u"kept"_s, u"v"_s);
        QVERIFY(second.sync());
        // The first copy was read before "k" existed. The deletion must still be applied to the
        // file as it is at the sync, and it must leave "kept" alone, which this Config has never
        // written.
        first.deleteEntry(u"G"_s, u"k"_s);
        QVERIFY(first.sync());
        QCOMPARE(readFile(file), "[G]\nkept=v\n"_ba);
    }

    void groupsAndBadKeys()
    {
        const QString file = path(u"groups.rc"_s);
        Config config(file);
        // The group holds no entries itself; it passes calls on to its Config with the group name
        // filled in.
        ConfigGroup group = config.group(u"Notification Messages"_s);
        QVERIFY(group.isValid());
        QCOMPARE(group.name(), u"Notification Messages"_s);
        QCOMPARE(group.config(), &config);
        group.writeBoolEntry(u"x"_s, true, Config::Persistent);
        // Syncing a group syncs its Config.
        QVERIFY(group.sync());
        QVERIFY(group.readBoolEntry(u"x"_s, false));
        QVERIFY(group.hasKey(u"x"_s));
        QCOMPARE(group.keyList(), QStringList{u"x"_s});
        QCOMPARE(group.readEntry(u"x"_s), u"true"_s);
        group.deleteEntry(u"x"_s);
        QVERIFY(!group.hasKey(u"x"_s));

        // An empty key cannot be stored: the write is refused with a warning and leaves no group
        // content behind.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"an entry needs a key"_s));
        config.writeEntry(u"G"_s, QString(), u"v"_s);
        QVERIFY(config.keyList(u"G"_s).isEmpty());
    }

    void groupOutlivesItsConfig()
    {
        // A default-made group has no Config and is therefore invalid until one is assigned.
        ConfigGroup group;
        QVERIFY(!group.isValid());
        {
            Config config(path(u"outlive.rc"_s));
            group = config.group(u"G"_s);
            group.writeEntry(u"k"_s, u"v"_s);
        }
        // The group notices that its Config was destroyed, so using it afterwards gives a warning
        // and not a crash.
        QVERIFY(!group.isValid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"readBoolEntry: the configuration of group \"G\""_s));
        // A read without a Config returns the default it was given.
        QCOMPARE(group.readBoolEntry(u"k"_s, true), true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"writeEntry: the configuration of group \"G\""_s));
        // This write goes nowhere: the file compared below still holds "v", not "w".
        group.writeEntry(u"k"_s, u"w"_s);
        // Destroying the configuration saved what was written.
        QCOMPARE(readFile(path(u"outlive.rc"_s)), "[G]\nk=v\n"_ba);
    }

    void changeSignals()
    {
        Config config(path(u"signals-a.rc"_s));
        QSignalSpy nameSpy(&config, &Config::nameChanged);
        QSignalSpy fileSpy(&config, &Config::fileNameChanged);
        QSignalSpy globalsSpy(&config, &Config::includeGlobalsChanged);
        // Setting the current values again emits nothing. For the globals this also shows that
        // they are included by default.
        config.setName(path(u"signals-a.rc"_s));
        config.setIncludeGlobals(true);
        QCOMPARE(nameSpy.size(), 0);
        QCOMPARE(fileSpy.size(), 0);
        QCOMPARE(globalsSpy.size(), 0);

        config.writeEntry(u"G"_s, u"k"_s, u"a"_s);
        config.setName(path(u"signals-b.rc"_s));
        QCOMPARE(nameSpy.size(), 1);
        QCOMPARE(fileSpy.size(), 1);
        QCOMPARE(config.fileName(), path(u"signals-b.rc"_s));
        // Changing files saves the previous one and reads the new one.
        QCOMPARE(readFile(path(u"signals-a.rc"_s)), "[G]\nk=a\n"_ba);
        // The key was stored in the first file, so it must not follow the Config to the second
        // one.
        QVERIFY(!config.hasKey(u"G"_s, u"k"_s));

        // Another spelling of the same file changes the name only.
        config.setName(m_home.path() + u"/./signals-b.rc"_s);
        // The name is compared as text but the file by its cleaned path: "/./signals-b.rc" is a
        // new name for the same file.
        QCOMPARE(nameSpy.size(), 2);
        QCOMPARE(fileSpy.size(), 1);

        config.setIncludeGlobals(false);
        QCOMPARE(globalsSpy.size(), 1);
    }

    // A writer whose copy of the file was read before another process
    // committed an entry keeps that entry: the other process commits between
    // the first's reading and its locked write, or holds the lock while the
    // first one waits for it.
    void noLostUpdate_data()
    {
        // The two rows place the other process's commit on either side of this process's locked
        // write.
        QTest::addColumn<bool>("whileLocked");
        QTest::newRow("other commits before the locked write") << false;
        QTest::newRow("other waits for the lock") << true;
    }

    void noLostUpdate()
    {
        QFETCH(bool, whileLocked);
        const QString file = path(u"lost-update-%1.rc"_s.arg(whileLocked));
        QVERIFY(writeFile(file, "[Shared Group]\nbefore=1\n"));
        QProcess other;
        // The messages on standard error are kept out of the channel on which the test reads the
        // other process's steps.
        other.setProcessChannelMode(QProcess::SeparateChannels);
        other.setReadChannel(QProcess::StandardOutput);
        // Collected in a variable, because a QVERIFY inside the lambda would only leave the lambda
        // and the test would carry on.
        bool stepsOk = true;
        const auto runOther = [&](bool waitForLock) {
            other.start(QCoreApplication::applicationFilePath(), {u"--write-one"_s, file, u"other"_s});
            // Each step runs only if the one before it worked. The 6 is the length of "write" with
            // its line break.
            stepsOk = other.waitForStarted() && waitForLine(other, "read") && other.write("write\n") == 6
                && waitForLine(other, "locking");
            // While this process holds the lock, the other one cannot finish, so waiting for its
            // end here would only run into the timeout.
            if (waitForLock) {
                // Time to reach the lock; the result must not depend on it.
                QThread::msleep(200);
            } else {
                stepsOk = stepsOk && other.waitForFinished(10000);
            }
        };

        Config config(file);
        config.setIncludeGlobals(false);
        // Loads the file now, which makes this copy older than the other process's commit.
        QCOMPARE(config.readEntry(u"Shared Group"_s, u"before"_s), u"1"_s);
        if (whileLocked) {
            // The hook runs inside sync() while the lock is held, so the other process reads the
            // old file and then has to wait for its turn.
            PlicoraConfigTesting::setLockedSyncHook([&](const QString &) { runOther(true); });
        } else {
            runOther(false);
        }
        config.writeEntry(u"Shared Group"_s, u"mine"_s, u"written"_s);
        const bool synced = config.sync();
        // Removed before the first check. A failing QVERIFY returns from the function, and the
        // hook would then be left with references to local variables that no longer exist.
        PlicoraConfigTesting::setLockedSyncHook({});
        QVERIFY(synced);
        QVERIFY(stepsOk);
        // In the locked case the other process can finish only now that the lock has been
        // released.
        QVERIFY(other.state() == QProcess::NotRunning || other.waitForFinished(10000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);

        Config reader(file);
        reader.setIncludeGlobals(false);
        // The entry from the start, this process's entry and the other's are all present, in
        // sorted order.
        QCOMPARE(reader.keyList(u"Shared Group"_s), (QStringList{u"before"_s, u"mine"_s, u"other"_s}));
        // And the first writer reads the other's entry after its sync.
        QVERIFY(config.sync());
        QCOMPARE(config.readEntry(u"Shared Group"_s, u"other"_s), u"written"_s);
    }

    // A failed sync does not make later ones fail: each reports its own
    // result, with one warning for each failure.
    void syncReportsItsOwnResult()
    {
        const QString blocker = path(u"blocked-folder"_s);
        const QString file = blocker + u"/app.rc"_s;
        // A plain file in place of the folder makes the write fail until it is removed.
        QVERIFY(writeFile(blocker, "not a folder"));
        Config config(file);
        config.writeEntry(u"G"_s, u"k"_s, u"v"_s);
        // ignoreMessage accepts one message for each call, so it is repeated for each attempt. The
        // entry stays pending after a failure.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot write the configuration file .*app.rc"_s));
            QVERIFY(!config.sync());
        }
        QVERIFY(QFile::remove(blocker));
        QTest::failOnWarning(QRegularExpression(u".?"_s));
        // Nothing was written again in between: the sync stores the "v" that is still pending from
        // the failed attempts.
        QVERIFY(config.sync());
        QCOMPARE(readFile(file), "[G]\nk=v\n"_ba);
        // With nothing left to save, a sync succeeds.
        QVERIFY(config.sync());
        config.writeEntry(u"G"_s, u"k"_s, u"w"_s);
        QVERIFY(config.sync());
        QCOMPARE(readFile(file), "[G]\nk=w\n"_ba);
    }

    // A name is a file name or an absolute path: nothing else reaches a file.
    void refusedFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << u"../escaped.rc"_s;
        QTest::newRow("sub-folder") << u"sub/escaped.rc"_s;
        // A backslash is an ordinary character in Unix file names but is refused all the same.
        QTest::newRow("backslash") << u"..\\escaped.rc"_s;
        QTest::newRow("dot") << u"."_s;
        QTest::newRow("dot dot") << u".."_s;
    }

    void refusedFileNames()
    {
        QFETCH(QString, name);
        // Both folders are listed beforehand, since "../escaped.rc" would land above the user's
        // configuration folder, next to the other test files.
        const QStringList before = QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList beforeUser = QDir(m_userFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        Config config(name);
        // An empty file name marks a refused name; the object itself stays usable in memory.
        QCOMPARE(config.fileName(), QString());
        // Announced after the object is made, because the warning is expected from its use and not
        // from its construction.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is neither a file name .* nor an absolute path"_s));
        config.writeEntry(u"G"_s, u"k"_s, u"v"_s);
        // This process still reads what it wrote, but nothing is saved.
        QCOMPARE(config.readEntry(u"G"_s, u"k"_s), u"v"_s);
        QVERIFY(!config.sync());
        QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(m_userFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), beforeUser);
        // A refused sub-folder name must not leave an empty folder behind.
        QVERIFY(!QFileInfo::exists(m_userFolder + u"/sub"_s));
    }

    // Two processes add 50 entries each to one file, syncing after every
    // entry; none may be lost.
    void twoProcesses()
    {
        const QString file = path(u"shared-by-two.rc"_s);
        QVERIFY(writeFile(file, "[Shared Group]\nbefore=1\n"));
        QProcess first;
        QProcess second;
        // Both processes are started before either is waited for, so that their writes overlap.
        for (auto [process, prefix] : {std::pair{&first, u"first"_s}, std::pair{&second, u"second"_s}}) {
            // Passes the writers' messages on to the test's own output, where a failure can be
            // read.
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(), {u"--write-keys"_s, file, prefix});
        }
        for (QProcess *process : {&first, &second}) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        Config config(file);
        const QStringList keys = config.keyList(u"Shared Group"_s);
        // Two writers with 50 keys each and the entry from the start make 101.
        QCOMPARE(keys.size(), 2 * keysPerWriter + 1);
        for (const QString &prefix : {u"first"_s, u"second"_s}) {
            for (int i = 0; i < keysPerWriter; ++i) {
                // A full count is not enough: "second 7" must also hold "value 7", so a mixed-up
                // or damaged value is found too.
                QCOMPARE(config.readEntry(u"Shared Group"_s, u"%1 %2"_s.arg(prefix).arg(i)), u"value %1"_s.arg(i));
            }
        }
        QCOMPARE(config.readEntry(u"Shared Group"_s, u"before"_s), u"1"_s);
    }
};

// The writer modes need exactly four arguments: the program, the option, the file and a prefix or
// key. Any other call is left to the test framework, so its usual options keep working. Each
// branch makes its own application object, as a process may have only one at a time.
int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--write-keys") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 4 && qstrcmp(argv[1], "--write-one") == 0) {
        QCoreApplication app(argc, argv);
        return runSingleWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestConfig test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_config.moc"
