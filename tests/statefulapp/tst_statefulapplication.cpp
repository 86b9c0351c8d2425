// SPDX-License-Identifier: LGPL-2.1-or-later
// The application object of the stateful-app base library: its actions,
// the command bar's and the shortcuts editor's models, and the shortcuts it
// keeps in the configuration, also across processes.
#include "actionsmodel.h"
#include "config.h"
#include "shortcutsmodel.h"
#include "testapplication.h"
#include "windowstatesaver.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace
{
// Finds the role by the name QML would use, so roleNames() is tested along with the data. An
// unknown name becomes role -1. Reads column 0 of the top-level rows, in model order.
QStringList column(const QAbstractItemModel *model, const QByteArray &role)
{
    const int roleNumber = model->roleNames().key(role, -1);
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data(roleNumber).toString());
    return result;
}

// Portable text keeps the comparisons free of platform and language. An empty sequence stays in
// the list as an empty string, so its place can be seen.
QStringList texts(const QList<QKeySequence> &sequences)
{
    QStringList result;
    for (const QKeySequence &sequence : sequences)
        result.append(sequence.toString(QKeySequence::PortableText));
    return result;
}

// Relies on the shortcuts model listing the actions in the order of allActions(). An unknown name
// has no action and gives -1.
int rowOf(AbstractPlicoraApplication &application, const QString &name)
{
    return int(application.allActions().indexOf(application.action(name)));
}

// Runs the helper program that lies beside the test executable and returns what it printed. A
// failed start, a run over 30 seconds or a nonzero exit code gives "failed: " and the error output
// instead, so the caller's comparison fails and shows the reason.
QString probe(const QString &mode, const QStringList &arguments = {})
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + u"/statefulappprobe"_s, QStringList{mode} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"failed: "_s + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

// Each test starts from a removed configuration file and builds its own application or windows.
// Changes go through the models or a window, and the results are read back from the actions, from
// a fresh Config or from a second process that shares the configuration.
class StatefulApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"statefulapptest"_s);
        // Test mode is a switch of one process. With it on here, standard paths could differ from
        // those of the second process.
        QStandardPaths::setTestModeEnabled(false);
    }

    // Runs before each test function and each data row, so no saved shortcut or window state leaks
    // from one to the next. The Config is needed just for its file name.
    void init()
    {
        Config config;
        QFile::remove(config.fileName());
    }

    void actionsByName()
    {
        TestApplication application;
        QAction *bookmark = application.action(u"add_bookmark"_s);
        QVERIFY(bookmark);
        QCOMPARE(bookmark->text(), u"Add &Bookmark"_s);
        // The main shortcut comes first, then the alternatives, in the order given to addAction().
        QCOMPARE(texts(bookmark->shortcuts()), (QStringList{u"Ctrl+D"_s, u"Ctrl+Shift+B"_s}));
        QVERIFY(application.action(u"open_command_bar"_s));
        QCOMPARE(application.action(u"open_command_bar"_s)->shortcut(), QKeySequence(u"Ctrl+Alt+I"_s));
        // An unknown name gives a null pointer, which rowOf() counts on.
        QCOMPARE(application.action(u"no_such_action"_s), nullptr);

        QSignalSpy requested(&application, &AbstractPlicoraApplication::commandBarRequested);
        application.action(u"open_command_bar"_s)->trigger();
        QCOMPARE(requested.size(), 1);
    }

    // The application's actions answer their shortcuts in any window.
    void shortcutsTriggerActions()
    {
        TestApplication application;
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy requested(&application, &AbstractPlicoraApplication::commandBarRequested);
        // The application adds QShortcut children to the window, perhaps some time after it is
        // shown, so the test waits for them before it sends a key.
        QTRY_VERIFY(!window.findChildren<QShortcut *>().isEmpty());
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(requested.size(), 1);

        // A changed shortcut answers at once, the old one no longer.
        const int row = rowOf(application, u"open_command_bar"_s);
        // Position 0 is the main shortcut and position 1 the first alternative; both must trigger
        // the action.
        application.shortcutsModel()->updateShortcut(row, 0, QKeySequence(u"Ctrl+Alt+O"_s));
        application.shortcutsModel()->updateShortcut(row, 1, QKeySequence(u"Ctrl+Alt+P"_s));
        // Lets the event loop run once, in case the window's shortcuts are rebuilt later than the
        // change.
        QTest::qWait(1);
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(requested.size(), 1);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        // One trigger before the change plus one each for O and P makes 3.
        QCOMPARE(requested.size(), 3);
        // A disabled action keeps its shortcut but must not answer it, so the count stays at 3.
        application.action(u"open_command_bar"_s)->setEnabled(false);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(requested.size(), 3);
    }

    // Expected names are listed in the order the model must give them, not just as a set.
    void actionsModelFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        // The base class's two actions come before those of TestApplication. Mnemonic marks are
        // taken out: in "Rock &&& Roll" the first two ampersands stand for a real one and the
        // third is a mark, which leaves "Rock & Roll".
        QTest::newRow("all") << QString() << QStringList{u"Open Command Bar"_s, u"Configure Keyboard Shortcuts…"_s,
                                                         u"Add Bookmark"_s, u"Edit Bookmarks"_s, u"Rock & Roll"_s};
        // Both names hold the text inside and neither begins with it, so they keep their order.
        QTest::newRow("any case") << u"BOOK"_s << QStringList{u"Add Bookmark"_s, u"Edit Bookmarks"_s};
        QTest::newRow("beginning first") << u"edit"_s << QStringList{u"Edit Bookmarks"_s};
        // "Configure" begins with the text and goes ahead of "Open Command Bar", which holds it
        // further in, although the unfiltered order is the other way round.
        QTest::newRow("beginning before inside") << u"co"_s << QStringList{u"Configure Keyboard Shortcuts…"_s, u"Open Command Bar"_s};
        // The action's text is "Add &Bookmark", but the filter looks at the shown name, which has
        // no mark.
        QTest::newRow("mnemonic ignored") << u"&b"_s << QStringList{};
        QTest::newRow("literal ampersand") << u"k & r"_s << QStringList{u"Rock & Roll"_s};
        QTest::newRow("nothing") << u"zebra"_s << QStringList{};
    }

    void actionsModelFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        TestApplication application;
        ActionsModel *model = application.actionsModel();
        // Checks the model's signals and indexes at each change, so a wrong row insertion or
        // removal fails here even if the final names are right.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(model, &ActionsModel::filterStringChanged);
        model->setFilterString(filter);
        // The filter is empty at the start, so setting an empty one is no change and must not
        // signal.
        QCOMPARE(changed.size(), filter.isEmpty() ? 0 : 1);
        QCOMPARE(column(model, "displayName"), names);
    }

    void actionsModelRoles()
    {
        TestApplication application;
        ActionsModel *model = application.actionsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Leaves "Add Bookmark" as the single row, so row 0 is known below.
        model->setFilterString(u"add"_s);
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex row = model->index(0, 0);
        // Shows the main shortcut alone, in the platform's notation; the alternative Ctrl+Shift+B
        // is left out.
        QCOMPARE(row.data(ActionsModel::ShortcutRole).toString(), QKeySequence(u"Ctrl+D"_s).toString(QKeySequence::NativeText));
        QCOMPARE(row.data(ActionsModel::QActionRole).value<QObject *>(), application.action(u"add_bookmark"_s));
        // The action was given no icon, and the role then reads as an empty string.
        QCOMPARE(model->index(0, 0).data(ActionsModel::DecorationRole).toString(), QString());

        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        application.action(u"add_bookmark"_s)->setShortcut(QKeySequence(u"Ctrl+J"_s));
        // A change made on the action itself must reach the filtered model as one signal, not one
        // for each shortcut or role.
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(row.data(ActionsModel::ShortcutRole).toString(), QKeySequence(u"Ctrl+J"_s).toString(QKeySequence::NativeText));
    }

    // Walks one action through a chain of edits, each building on the one before, so the order of
    // the calls matters. updateShortcut() takes the row and a position, 0 for the main shortcut
    // and 1 upwards for the alternatives, and returns the alternatives.
    void shortcutsModelEdits()
    {
        TestApplication application;
        ShortcutsModel *model = application.shortcutsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int row = rowOf(application, u"add_bookmark"_s);
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(ShortcutsModel::ActionNameRole).toString(), u"Add &Bookmark"_s);
        QCOMPARE(index.data(ShortcutsModel::ShortcutRole).value<QKeySequence>(), QKeySequence(u"Ctrl+D"_s));
        QCOMPARE(texts(index.data(ShortcutsModel::AlternateShortcutsRole).value<QList<QKeySequence>>()), QStringList{u"Ctrl+Shift+B"_s});

        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        // The main shortcut changes, so the returned alternatives stay as they were.
        QCOMPARE(texts(model->updateShortcut(row, 0, QKeySequence(u"Ctrl+E"_s))), QStringList{u"Ctrl+Shift+B"_s});
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex(), index);
        // One past the last alternative adds one.
        QCOMPARE(texts(model->updateShortcut(row, 2, QKeySequence(u"Ctrl+F"_s))), (QStringList{u"Ctrl+Shift+B"_s, u"Ctrl+F"_s}));
        // Position 1 is taken already: Ctrl+G replaces Ctrl+Shift+B and Ctrl+F keeps its place
        // behind it.
        QCOMPARE(texts(model->updateShortcut(row, 1, QKeySequence(u"Ctrl+G"_s))), (QStringList{u"Ctrl+G"_s, u"Ctrl+F"_s}));
        QCOMPARE(index.data(ShortcutsModel::ShortcutDisplayRole).toString(),
                 QStringList({QKeySequence(u"Ctrl+E"_s).toString(QKeySequence::NativeText),
                              QKeySequence(u"Ctrl+G"_s).toString(QKeySequence::NativeText),
                              QKeySequence(u"Ctrl+F"_s).toString(QKeySequence::NativeText)})
                     .join(u", "));
        // An emptied alternative goes; an emptied main shortcut keeps its place.
        QCOMPARE(texts(model->updateShortcut(row, 1, QKeySequence())), QStringList{u"Ctrl+F"_s});
        // The list now holds an empty sequence and then Ctrl+F. Were the empty one dropped, Ctrl+F
        // would move up and become the main shortcut.
        QCOMPARE(texts(model->updateShortcut(row, 0, QKeySequence())), QStringList{u"Ctrl+F"_s});
        QCOMPARE(application.action(u"add_bookmark"_s)->shortcut(), QKeySequence());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no shortcut at position 5"_s));
        // With one alternative left, position 2 is the last that can be written. Position 5 would
        // leave a gap, so it is refused and the list comes back unchanged.
        QCOMPARE(texts(model->updateShortcut(row, 5, QKeySequence(u"Ctrl+H"_s))), QStringList{u"Ctrl+F"_s});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no action in row 99"_s));
        QVERIFY(model->updateShortcut(99, 0, QKeySequence(u"Ctrl+H"_s)).isEmpty());

        // Resetting one row brings back both defaults; the return value again holds just the
        // alternative.
        QCOMPARE(texts(model->reset(row)), QStringList{u"Ctrl+Shift+B"_s});
        QCOMPARE(application.action(u"add_bookmark"_s)->shortcut(), QKeySequence(u"Ctrl+D"_s));

        const int edit = rowOf(application, u"edit_bookmarks"_s);
        model->updateShortcut(row, 0, QKeySequence(u"Ctrl+E"_s));
        // This action has one default shortcut, so position 1 adds an alternative. resetAll() must
        // take it away as well as restore the replaced main shortcut of the other action.
        model->updateShortcut(edit, 1, QKeySequence(u"Ctrl+1"_s));
        model->resetAll();
        QCOMPARE(texts(application.action(u"add_bookmark"_s)->shortcuts()), (QStringList{u"Ctrl+D"_s, u"Ctrl+Shift+B"_s}));
        QCOMPARE(texts(application.action(u"edit_bookmarks"_s)->shortcuts()), QStringList{u"Ctrl+Alt+B"_s});
        QVERIFY(model->emptyKeySequence().isEmpty());
    }

    // The first process saves, a second reads; only changed actions are kept.
    void shortcutsSurviveARestart()
    {
        // The saving run prints nothing when it succeeds; a failure text from probe() would show
        // up here.
        QCOMPARE(probe(u"shortcuts-save"_s), QString());
        const QString printed = probe(u"shortcuts-print"_s);
        // The bar separates the shortcuts of an action, while the comma belongs to one sequence of
        // two keys, Ctrl+K and then Ctrl+L.
        QVERIFY2(printed.contains(u"add_bookmark=Ctrl+Alt+K|Ctrl+Shift+B|Ctrl+K, Ctrl+L\n"_s), qPrintable(printed));
        // An action whose shortcuts were all removed must come back without them, not with its
        // default.
        QVERIFY2(printed.contains(u"edit_bookmarks=\n"_s), qPrintable(printed));
        QVERIFY2(printed.contains(u"open_command_bar=Ctrl+Alt+I\n"_s), qPrintable(printed));

        Config config;
        // The emptied edit_bookmarks needs an entry of its own, or a restart could not tell it
        // from an untouched action. The unchanged open_command_bar has none.
        QCOMPARE(config.keyList(AbstractPlicoraApplication::shortcutsGroup()), (QStringList{u"add_bookmark"_s, u"edit_bookmarks"_s}));

        // Saving the defaults again removes the entries.
        TestApplication application;
        // The application read the saved entries when it was built, so there is something to
        // reset.
        application.shortcutsModel()->resetAll();
        application.shortcutsModel()->save();
        // This Config was read before save() ran, so it is synchronised before its keys are listed
        // again.
        config.sync();
        QCOMPARE(config.keyList(AbstractPlicoraApplication::shortcutsGroup()), QStringList());
    }

    void corruptShortcutsAreIgnored()
    {
        {
            Config config;
            config.writeEntry(AbstractPlicoraApplication::shortcutsGroup(), u"add_bookmark"_s, u"Ctrl+Frobnicate"_s);
            // A semicolon separates the sequences of one entry.
            config.writeEntry(AbstractPlicoraApplication::shortcutsGroup(), u"edit_bookmarks"_s, u"Ctrl+2; Ctrl+3"_s);
            // The word "none" stands for an action without shortcuts, as the last check shows.
            config.writeEntry(AbstractPlicoraApplication::shortcutsGroup(), u"rock_and_roll"_s, u"none"_s);
            config.sync();
        }
        // Must be announced before the application is built, since its constructor reads the
        // settings.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"saved shortcuts of add_bookmark cannot be read"_s));
        TestApplication application;
        // The unreadable entry leaves the defaults in place, and the two good entries are still
        // applied.
        QCOMPARE(texts(application.action(u"add_bookmark"_s)->shortcuts()), (QStringList{u"Ctrl+D"_s, u"Ctrl+Shift+B"_s}));
        QCOMPARE(texts(application.action(u"edit_bookmarks"_s)->shortcuts()), (QStringList{u"Ctrl+2"_s, u"Ctrl+3"_s}));
        QVERIFY(application.action(u"rock_and_roll"_s)->shortcuts().isEmpty());
    }

    void windowStateSavedAndRestored()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Offset from the usable area, so that panels at the screen's edge do not move the window,
        // and with an odd size that is unlikely to be a default.
        const QRect wanted(available.topLeft() + QPoint(40, 30), QSize(321, 234));
        {
            QWindow window;
            window.setGeometry(QRect(available.topLeft(), QSize(200, 150)));
            new WindowStateSaver(&window, u"TestWindow"_s);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(wanted);
            // The window system may apply the new size later. The state has to be in the
            // configuration once this block destroys the window.
            QTRY_COMPARE(window.geometry().size(), wanted.size());
        }
        Config config;
        QCOMPARE(config.readEntry(u"TestWindow"_s, u"Width"_s), u"321"_s);
        QCOMPARE(config.readEntry(u"TestWindow"_s, u"State"_s), u"Normal"_s);

        QWindow again;
        again.resize(100, 100);
        // The state is applied as soon as the saver is built, without showing the window; the size
        // set before it shows that the saver replaced it.
        new WindowStateSaver(&again, u"TestWindow"_s);
        QCOMPARE(again.geometry(), wanted);
        // Another group knows nothing of it.
        QWindow other;
        other.resize(100, 100);
        new WindowStateSaver(&other, u"OtherWindow"_s);
        QCOMPARE(other.size(), QSize(100, 100));
    }

    void windowStateOffScreenComesBack()
    {
        {
            Config config;
            for (const auto &[key, value] : {std::pair{u"Width"_s, u"300"_s}, {u"Height"_s, u"200"_s},
                                             {u"X"_s, u"90000"_s}, {u"Y"_s, u"-70000"_s}})
                config.writeEntry(u"LostWindow"_s, key, value);
            config.sync();
        }
        QWindow window;
        new WindowStateSaver(&window, u"LostWindow"_s);
        // Just the position is corrected; the saved size fits the screen and is kept.
        QCOMPARE(window.size(), QSize(300, 200));
        // The whole window must lie in the usable area, not merely a corner of it.
        QVERIFY(window.screen()->availableGeometry().contains(window.geometry()));
    }

    // A window declared in QML with a WindowStateSaver comes back where the
    // previous run left it; one saved off every screen comes back onto one.
    void windowStateInASecondProcess()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint at = available.topLeft() + QPoint(70, 50);
        // The arguments are x, y, width and height, passed as text.
        QCOMPARE(probe(u"window-save"_s, {QString::number(at.x()), QString::number(at.y()), u"480"_s, u"360"_s}), QString());
        QCOMPARE(probe(u"window-print"_s), u"%1 %2 480 360\n"_s.arg(at.x()).arg(at.y()));

        Config config;
        // Moves just X, to 5000 pixels past the right edge; the other values stay as the first run
        // saved them.
        config.writeEntry(u"ProbeWindow"_s, u"X"_s, QString::number(available.right() + 5000));
        config.sync();
        const QStringList printed = probe(u"window-print"_s).trimmed().split(u' ');
        // Checked before at() is used, because the text of a failed probe could split into fewer
        // parts.
        QCOMPARE(printed.size(), 4);
        const QRect restored(printed.at(0).toInt(), printed.at(1).toInt(), printed.at(2).toInt(), printed.at(3).toInt());
        QCOMPARE(restored.size(), QSize(480, 360));
        QVERIFY2(available.contains(restored), qPrintable(printed.join(u' ')));
    }

    void windowStateNeedsAGroup()
    {
        QWindow window;
        window.resize(100, 100);
        // The warning comes from the saver's constructor, so it is announced before that.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"empty group name keeps nothing"_s));
        new WindowStateSaver(&window, QString());
        window.resize(200, 200);
        Config config;
        // Holds because init() removed the file: neither the saver nor the resize may have created
        // a group, not even one without a name.
        QCOMPARE(config.groupList(), QStringList());
    }
};

QTEST_MAIN(StatefulApplicationTest)
#include "tst_statefulapplication.moc"
