// SPDX-License-Identifier: LGPL-2.1-or-later
// The second process of the tests, which sees only what the first one saved.
//   statefulappprobe shortcuts-save     changes shortcuts and saves them
//   statefulappprobe shortcuts-print    prints the shortcuts of every action
//   statefulappprobe window-save X Y W H   shows the window, moves it there, quits
//   statefulappprobe window-print          shows the window, prints its geometry
#include "shortcutsmodel.h"
#include "testapplication.h"

#include "testsetup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Runs one mode and ends without entering the main event loop; the waiting helpers turn it as
// needed. Modes that begin with "window-" work on the QML fixture, the others on the actions of
// TestApplication. The exit code tells the caller how it went: 0 for done, 2 for an unknown mode,
// 3 for a window that didn't load or show, 4 for a geometry that wasn't reached.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Set before the engine or TestApplication is made, so the saving and the printing run work
    // under the same name.
    app.setApplicationName(u"statefulapptest"_s);
    // Empty when no argument is given, which ends in exit code 2.
    const QString mode = app.arguments().value(1);
    QTextStream out(stdout);
    if (mode.startsWith(u"window-")) {
        QQmlApplicationEngine engine;
        PlicoraTest::prepareEngine(&engine);
        engine.load(QUrl::fromLocalFile(QStringLiteral(PLICORA_SOURCE_DIR "/tests/statefulapp/WindowStateFixture.qml")));
        auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return 3;
        if (mode == u"window-save") {
            const QStringList numbers = app.arguments().mid(2);
            // The arguments 40 50 300 200 give x 40, y 50, width 300 and height 200; a missing one
            // counts as 0.
            const QRect wanted(numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(), numbers.value(3).toInt());
            window->setGeometry(wanted);
            // The window system may apply the geometry later, so closing at once could still meet
            // the old one.
            if (!QTest::qWaitFor([&] { return window->geometry() == wanted; }))
                return 4;
            window->close();
            return 0;
        }
        const QRect geometry = window->geometry();
        out << geometry.x() << ' ' << geometry.y() << ' ' << geometry.width() << ' ' << geometry.height() << '\n';
        return 0;
    }
    TestApplication application;
    ShortcutsModel *model = application.shortcutsModel();
    // The model is addressed by row, here the position of the action in allActions().
    const int bookmark = int(application.allActions().indexOf(application.action(u"add_bookmark"_s)));
    const int edit = int(application.allActions().indexOf(application.action(u"edit_bookmarks"_s)));
    if (mode == u"shortcuts-save") {
        model->updateShortcut(bookmark, 0, QKeySequence(u"Ctrl+Alt+K"_s));
        // One sequence of two key presses, not two shortcuts.
        model->updateShortcut(bookmark, 2, QKeySequence(u"Ctrl+K, Ctrl+L"_s));
        model->updateShortcut(edit, 0, QKeySequence());
        model->save();
        return 0;
    }
    if (mode == u"shortcuts-print") {
        for (const QAction *action : application.allActions()) {
            QStringList texts;
            for (const QKeySequence &sequence : action->shortcuts())
                texts.append(sequence.toString(QKeySequence::PortableText));
            // Prints a line such as name=Ctrl+A|Ctrl+B, with nothing after the equals sign for an
            // action without shortcuts. The portable form doesn't vary with language or platform.
            out << action->objectName() << '=' << texts.join(u'|') << '\n';
        }
        return 0;
    }
    return 2;
}
