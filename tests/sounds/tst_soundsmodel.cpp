// SPDX-License-Identifier: LGPL-2.1-or-later
// The sounds model over a fixture tree of sound themes in three data
// locations: the user's own (XDG_DATA_HOME) and two of the system's
// (XDG_DATA_DIRS).
#include "soundspickermodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// initTestCase() builds one tree of empty sound files and points the data locations at it; the
// tests then read it without changing it, through models of their own. A test picks a theme and a
// kind and compares the rows, as names from names() or as paths from initialSourceUrl(). Names are
// sorted first where several files share a folder, since the order of a directory listing isn't
// fixed. In many tests a QAbstractItemModelTester watches that the model's signals agree with its
// rows.
class SoundsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void displayName_data();
    void displayName();
    void scan_data();
    void scan();
    void userLocationFirst();
    void unsafeThemeNames_data();
    void unsafeThemeNames();
    void notificationChange_data();
    void notificationChange();
    void sameThemeDoesNothing();
    void defaultAudioMovesRows();
    void defaultAudioSurvivesRescan();
    void dataAndRoles();

private:
    void makeFile(const QString &path);
    void makeLink(const QString &target, const QString &link);
    static QStringList names(const SoundsPickerModel &model);

    // Root of the fixture tree; the directory is removed along with the test object.
    QTemporaryDir m_root;
    QString m_home;
};

// The path is relative to the fixture root. A failed check here marks the test as failed but
// returns just from this helper, not from its caller.
void SoundsModelTest::makeFile(const QString &path)
{
    const QString full = m_root.filePath(path);
    // Makes the missing parents as well, and succeeds when the folder is there already.
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile file(full);
    // Opening for writing is enough to create the file. It stays empty, as the tests deal with
    // names and places, not with sound.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The link's own path is relative to the fixture root, but the target is stored as given. A
// relative target such as ".." is therefore resolved from the folder that holds the link, and it
// need not exist.
void SoundsModelTest::makeLink(const QString &target, const QString &link)
{
    QVERIFY(QFile::link(target, m_root.filePath(link)));
}

// Keeps the row order; callers that can't predict it sort the result.
QStringList SoundsModelTest::names(const SoundsPickerModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        result.append(model.data(model.index(row), SoundsPickerModel::RingtoneNameRole).toString());
    }
    return result;
}

void SoundsModelTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_home = m_root.filePath(u"home"_s);
    // Set before the locations are first asked for. system1 stands before system2, which is also
    // the order in which they are searched.
    qputenv("XDG_DATA_HOME", m_home.toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (m_root.filePath(u"system1"_s) + u':' + m_root.filePath(u"system2"_s)).toLocal8Bit());

    // Both kinds, in the user's location and in a system one, with a
    // subfolder, hidden entries and a dot in a folder's name.
    makeFile(u"home/sounds/alpha/stereo/ringtone/Bell.ogg"_s);
    makeFile(u"home/sounds/alpha/stereo/ringtone/chime.tone.oga"_s);
    makeFile(u"home/sounds/alpha/stereo/ringtone/more.d/Deep"_s);
    makeFile(u"home/sounds/alpha/stereo/ringtone/.hidden.oga"_s);
    makeFile(u"home/sounds/alpha/stereo/ringtone/.cache/Cached.oga"_s);
    makeFile(u"home/sounds/alpha/stereo/notification/Ping.oga"_s);
    makeFile(u"system1/sounds/alpha/stereo/ringtone/System.ogg"_s);
    // No kind folders: every file of the theme, whatever the kind.
    makeFile(u"system1/sounds/flat/stereo/Plain.wav"_s);
    makeFile(u"system1/sounds/flat/stereo/misc/Other.flac"_s);
    // Only notifications, and only in a system location.
    makeFile(u"system2/sounds/notifying/stereo/notification/Knock.oga"_s);
    makeFile(u"system2/sounds/notifying/stereo/Loose.oga"_s);
    // Only ringtones.
    makeFile(u"system2/sounds/ringing/stereo/ringtone/Ring.oga"_s);
    // Links that loop, a link to a file, one that leads nowhere, and a
    // folder linked from a second place.
    makeFile(u"system2/sounds/loop/stereo/ringtone/Echo.oga"_s);
    makeLink(u"."_s, u"system2/sounds/loop/stereo/ringtone/self"_s);
    // Leads from the ringtone folder up to stereo, from where ringtone can be entered again
    // without end.
    makeLink(u".."_s, u"system2/sounds/loop/stereo/ringtone/parent"_s);
    makeLink(m_root.filePath(u"system2/sounds/loop/stereo/ringtone/Echo.oga"_s),
             u"system2/sounds/loop/stereo/ringtone/Linked.oga"_s);
    makeLink(u"missing.oga"_s, u"system2/sounds/loop/stereo/ringtone/Broken.oga"_s);
    // This folder holds nothing but a link to the ringtone folder, so its sounds can be found by
    // following links alone.
    QVERIFY(QDir().mkpath(m_root.filePath(u"system2/sounds/loop/stereo/notification"_s)));
    makeLink(m_root.filePath(u"system2/sounds/loop/stereo/ringtone"_s), u"system2/sounds/loop/stereo/notification/ringtones"_s);
    // What a theme name that were taken as a path would reach.
    makeFile(u"home/outside/stereo/ringtone/Secret.oga"_s);
    // Below home/sounds, the names ".." and "alpha/../.." would lead to home/stereo, and "." or an
    // empty name to home/sounds/stereo. With files in those places, a name used as a path would
    // produce rows and be noticed.
    makeFile(u"home/stereo/ringtone/Parent.oga"_s);
    makeFile(u"home/sounds/stereo/ringtone/Itself.oga"_s);
    // The folder really has a backslash in its name, so an empty list for that theme comes from
    // refusing the name, not from a missing folder.
    makeFile(u"home/sounds/a\\b/stereo/ringtone/Backslash.oga"_s);
    // Many files of one folder, for the order of default sounds.
    for (const QString &name : {u"One"_s, u"Two"_s, u"Three"_s, u"Four"_s, u"Five"_s}) {
        makeFile(u"system1/sounds/many/stereo/ringtone/%1.oga"_s.arg(name));
    }

    // Confirms that the environment took effect; otherwise the tests would scan the sounds of the
    // machine they run on.
    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).constFirst(), m_home);
}

void SoundsModelTest::displayName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension") << u"/usr/share/sounds/t/stereo/ringtone/Bell.ogg"_s << u"Bell"_s;
    QTest::newRow("last extension only") << u"/usr/share/sounds/t/stereo/chime.tone.oga"_s << u"chime.tone"_s;
    // The last dot of this path is the one in ".local". Cutting the whole path there would lose
    // the file name, so the folder has to be removed before the extension.
    QTest::newRow("no extension, dot in a folder") << u"/home/u/.local/share/sounds/t/stereo/Bell"_s << u"Bell"_s;
    // A dot at the very start belongs to the name and doesn't begin an extension.
    QTest::newRow("leading dot kept") << u"/x/.rc"_s << u".rc"_s;
    QTest::newRow("no folder") << u"Alarm.wav"_s << u"Alarm"_s;
    QTest::newRow("trailing dot") << u"/x/Odd."_s << u"Odd"_s;
}

void SoundsModelTest::displayName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(SoundsPickerModel::displayName(path), name);
}

// The expected lists are in the order std::sort gives, by character code: capitals come before
// small letters, which puts "chime.tone" after "System".
void SoundsModelTest::scan_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("notification");
    QTest::addColumn<QStringList>("expected");

    // The user's location gives Bell, Deep and chime.tone, and system1 adds System. The hidden
    // file and the file in the hidden folder must not appear.
    QTest::newRow("ringtones of two locations, walked recursively")
        << u"alpha"_s << false << QStringList{u"Bell"_s, u"Deep"_s, u"System"_s, u"chime.tone"_s};
    // Each location decides on its own: one without the kind's folder gives
    // its whole theme.
    QTest::newRow("notifications, one location without their folder")
        << u"alpha"_s << true << QStringList{u"Ping"_s, u"System"_s};
    QTest::newRow("no kind folders: every file") << u"flat"_s << false << QStringList{u"Other"_s, u"Plain"_s};
    QTest::newRow("no kind folders, notification") << u"flat"_s << true << QStringList{u"Other"_s, u"Plain"_s};
    // The whole theme includes the folder of the other kind, so Knock is listed among the
    // ringtones along with Loose.
    QTest::newRow("kind folder missing: the whole theme")
        << u"notifying"_s << false << QStringList{u"Knock"_s, u"Loose"_s};
    QTest::newRow("kind folder present") << u"notifying"_s << true << QStringList{u"Knock"_s};
    // Echo appears once although two links lead back to its folder. Linked is a second name for
    // the same file and is listed in its own right, while the link without a target is left out.
    QTest::newRow("links that loop end the walk")
        << u"loop"_s << false << QStringList{u"Echo"_s, u"Linked"_s};
    // The walk enters the ringtone folder through the link, and from there the parent link leads
    // back to both kind folders; still the two names come once.
    QTest::newRow("a linked folder is walked once") << u"loop"_s << true << QStringList{u"Echo"_s, u"Linked"_s};
    QTest::newRow("theme in no location") << u"nowhere"_s << false << QStringList{};
}

void SoundsModelTest::scan()
{
    QFETCH(QString, theme);
    QFETCH(bool, notification);
    QFETCH(QStringList, expected);

    SoundsPickerModel model;
    // Attached before the first setter, so that it sees the signals of the scans below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setNotification(notification);
    // Set after the kind, so this scan already looks for the right one. notificationChange()
    // covers the opposite order.
    model.setTheme(theme);
    QStringList listed = names(model);
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, expected);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString path = model.initialSourceUrl(row);
        // isFile() follows links, so a link without a target fails here even if its name had been
        // listed.
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QVERIFY2(path.startsWith(m_root.path()), qPrintable(path));
    }
    // One row past the end gives an empty string.
    QCOMPARE(model.initialSourceUrl(model.rowCount()), QString());
}

void SoundsModelTest::userLocationFirst()
{
    SoundsPickerModel model;
    model.setTheme(u"alpha"_s);
    // Three ringtones in the user's location and one in system1.
    QCOMPARE(model.rowCount(), 4);
    for (int row = 0; row < 3; ++row) {
        // The slash makes sure that a neighbouring folder whose name merely begins with the same
        // letters would not pass.
        QVERIFY(model.initialSourceUrl(row).startsWith(m_home + u'/'));
    }
    QCOMPARE(model.data(model.index(3), SoundsPickerModel::RingtoneNameRole).toString(), u"System"_s);
}

void SoundsModelTest::unsafeThemeNames_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    QTest::newRow("up and over") << u"../outside"_s;
    QTest::newRow("down and back") << u"alpha/../.."_s;
    // m_root can be used here because initTestCase() runs before the data functions.
    QTest::newRow("absolute") << m_root.filePath(u"home/outside"_s);
    QTest::newRow("backslash") << u"a\\b"_s;
}

void SoundsModelTest::unsafeThemeNames()
{
    QFETCH(QString, theme);

    SoundsPickerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Begins with a filled list, so that zero rows later mean the old ones were removed and not
    // that there were none.
    model.setTheme(u"alpha"_s);
    QCOMPARE(model.rowCount(), 4);
    QSignalSpy themeSpy(&model, &SoundsPickerModel::themeChanged);

    // Must be announced before the call that warns. It also requires the warning: the test fails
    // if no such message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not the name of a sound theme"_s));
    model.setTheme(theme);
    QCOMPARE(themeSpy.count(), 1);
    // A refused name is still stored and signalled like another theme; just the list stays empty.
    QCOMPARE(model.theme(), theme);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.initialSourceUrl(0), QString());

    // Nor does the kind's folder check look outside.
    model.setNotification(true);
    QCOMPARE(model.rowCount(), 0);
}

// The rebuilds column says whether the model should reset. That depends on a notification folder
// existing in some location: where there is none, both kinds give the same files and the list can
// stay.
void SoundsModelTest::notificationChange_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("rebuilds");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("both kinds") << u"alpha"_s << true << QStringList{u"Ping"_s, u"System"_s};
    QTest::newRow("notifications only in a system location") << u"notifying"_s << true << QStringList{u"Knock"_s};
    QTest::newRow("no notification folder: list kept")
        << u"ringing"_s << false << QStringList{u"Ring"_s};
    QTest::newRow("no kind folders") << u"flat"_s << false << QStringList{u"Other"_s, u"Plain"_s};
}

void SoundsModelTest::notificationChange()
{
    QFETCH(QString, theme);
    QFETCH(bool, rebuilds);
    QFETCH(QStringList, after);

    SoundsPickerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTheme(theme);
    // The spies are made after setTheme(), so the reset from loading the theme isn't counted.
    QSignalSpy notificationSpy(&model, &SoundsPickerModel::notificationChanged);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);

    model.setNotification(true);
    QCOMPARE(notificationSpy.count(), 1);
    QCOMPARE(model.notification(), true);
    QCOMPARE(resetSpy.count(), rebuilds ? 1 : 0);
    QStringList listed = names(model);
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, after);

    // Setting the value it already has must leave both counts where they were.
    model.setNotification(true);
    QCOMPARE(notificationSpy.count(), 1);
    QCOMPARE(resetSpy.count(), rebuilds ? 1 : 0);
}

void SoundsModelTest::sameThemeDoesNothing()
{
    SoundsPickerModel model;
    QCOMPARE(model.theme(), u"ostrel-mobile"_s);
    QCOMPARE(model.notification(), false);
    model.setTheme(u"alpha"_s);
    QSignalSpy themeSpy(&model, &SoundsPickerModel::themeChanged);
    // Watches for the start of a reset, so even one that changed nothing would be counted.
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelAboutToBeReset);
    model.setTheme(u"alpha"_s);
    QCOMPARE(themeSpy.count(), 0);
    QCOMPARE(resetSpy.count(), 0);
    // A real change moves both counters, which shows that the zeros above were not due to spies
    // that hear nothing.
    model.setTheme(u"flat"_s);
    QCOMPARE(themeSpy.count(), 1);
    QCOMPARE(resetSpy.count(), 1);
}

void SoundsModelTest::defaultAudioMovesRows()
{
    SoundsPickerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTheme(u"many"_s);
    // The directory order isn't known in advance, so the order found here is the reference and the
    // test speaks of positions in it.
    const QStringList found = names(model);
    QCOMPARE(found.size(), 5);
    const QString first = model.initialSourceUrl(0);
    const QString third = model.initialSourceUrl(2);

    QSignalSpy defaultSpy(&model, &SoundsPickerModel::defaultAudioChanged);
    QSignalSpy dataSpy(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelAboutToBeReset);
    // The third sound becomes the default and trades places with the first: the positions 0 and 2
    // are swapped, with a change reported for those two rows alone.
    model.setDefaultAudio({found.at(2)});
    QCOMPARE(defaultSpy.count(), 1);
    // Without a reset, views can keep their selection and scroll position.
    QCOMPARE(resetSpy.count(), 0);
    QCOMPARE(model.initialSourceUrl(0), third);
    QCOMPARE(model.initialSourceUrl(2), first);
    QCOMPARE(dataSpy.count(), 2);
    // The row that the default left is reported first, then the row it moved to, as two ranges of
    // one row.
    QCOMPARE(dataSpy.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(dataSpy.at(0).at(1).toModelIndex().row(), 2);
    QCOMPARE(dataSpy.at(1).at(0).toModelIndex().row(), 0);
    QCOMPARE(dataSpy.at(1).at(1).toModelIndex().row(), 0);

    // The same list again changes nothing.
    model.setDefaultAudio({found.at(2)});
    QCOMPARE(defaultSpy.count(), 1);
    QCOMPARE(dataSpy.count(), 2);

    // Several defaults come first in the order the scan found them,
    // whatever the order of the list; names match exactly.
    model.setDefaultAudio({});
    // Choosing the current theme again does nothing, so another one goes in between to force a new
    // scan, which brings back the order in found.
    model.setTheme(u"flat"_s);
    model.setTheme(u"many"_s);
    QCOMPARE(names(model), found);
    // The list names position 4 before 1, but position 1 must come first, as in the scan. The
    // lower-case name matches no sound, since these all begin with a capital.
    model.setDefaultAudio({found.at(4), found.at(1), found.at(3).toLower()});
    QCOMPARE(names(model).mid(0, 2), (QStringList{found.at(1), found.at(4)}));
    // Sorted, both lists must be equal: moving rows may neither lose nor repeat a sound.
    QStringList all = names(model);
    QStringList expected = found;
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(all, expected);
}

void SoundsModelTest::defaultAudioSurvivesRescan()
{
    SoundsPickerModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The names are set before a theme that has them. Ping is no ringtone of alpha, so it has no
    // effect until the kind changes.
    model.setDefaultAudio({u"System"_s, u"Ping"_s});
    model.setTheme(u"alpha"_s);
    // Without defaults System would be the last row, as in userLocationFirst(), so finding it
    // first shows that the scan applied the defaults.
    QCOMPARE(names(model).constFirst(), u"System"_s);
    model.setNotification(true);
    // With both sounds being defaults, the scan order decides: the user's Ping before the system's
    // System.
    QCOMPARE(names(model), (QStringList{u"Ping"_s, u"System"_s}));
    model.setNotification(false);
    QCOMPARE(names(model).constFirst(), u"System"_s);
}

void SoundsModelTest::dataAndRoles()
{
    SoundsPickerModel model;
    model.setTheme(u"flat"_s);
    QCOMPARE(model.rowCount(), 2);
    const QHash<int, QByteArray> roles = model.roleNames();
    // 256 is Qt::UserRole and 257 the next role. The plain numbers and names are written out
    // because delegates and callers depend on them, so a renumbered role fails here.
    QCOMPARE(roles.value(256), QByteArray("ringtoneName"));
    QCOMPARE(roles.value(257), QByteArray("sourceUrl"));
    const QModelIndex first = model.index(0);
    const QString path = model.initialSourceUrl(0);
    QCOMPARE(model.data(first, 257).toString(), path);
    QCOMPARE(model.data(first, Qt::DisplayRole).toString(), path);
    QCOMPARE(model.data(first, Qt::ToolTipRole).toString(), path);
    // A role without a meaning of its own gives the path, like the display and tooltip roles.
    QCOMPARE(model.data(first, Qt::UserRole + 7).toString(), path);
    // Views expect a size for this role, so the path must not be returned for it.
    QVERIFY(!model.data(first, Qt::SizeHintRole).isValid());
    QCOMPARE(model.data(first, 256).toString(), SoundsPickerModel::displayName(path));
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
    QVERIFY(!model.data(model.index(2), 257).isValid());
    // Rows of a flat list have no children, and Qt's model rules ask for a count of zero below a
    // valid index.
    QCOMPARE(model.rowCount(first), 0);
    QCOMPARE(model.initialSourceUrl(-1), QString());
}

QTEST_GUILESS_MAIN(SoundsModelTest)

#include "tst_soundsmodel.moc"
