// SPDX-License-Identifier: LGPL-2.1-or-later
// The second process of the tests, which sees only what the first one saved.
//   statefulappprobe shortcuts-save     changes shortcuts and saves them
//   statefulappprobe shortcuts-print    prints the shortcuts of every action
#include "shortcutsmodel.h"
#include "testapplication.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(u"statefulapptest"_s);
    const QString mode = app.arguments().value(1);
    QTextStream out(stdout);
    TestApplication application;
    ShortcutsModel *model = application.shortcutsModel();
    const int bookmark = int(application.allActions().indexOf(application.action(u"add_bookmark"_s)));
    const int edit = int(application.allActions().indexOf(application.action(u"edit_bookmarks"_s)));
    if (mode == u"shortcuts-save") {
        model->updateShortcut(bookmark, 0, QKeySequence(u"Ctrl+Alt+K"_s));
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
            out << action->objectName() << '=' << texts.join(u'|') << '\n';
        }
        return 0;
    }
    return 2;
}
