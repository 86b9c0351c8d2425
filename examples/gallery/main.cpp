// SPDX-License-Identifier: LGPL-2.1-or-later
// The gallery, the library's showcase program.
//
//   plicora-addons-gallery                   opens the gallery in a window
//   plicora-addons-gallery --screenshots DIR renders every page whole, light and
//                                            dark, left-to-right and right-to-left,
//                                            at desktop width to
//                                            DIR/<page>-<scheme>-<direction>.png and
//                                            at phone width (360 px) to
//                                            DIR/<page>-phone-<scheme>-<direction>.png
//   plicora-addons-gallery -style NAME       uses that Qt Quick Controls style
//                                            (as QT_QUICK_CONTROLS_STYLE does);
//                                            Basic when neither is given
//   plicora-addons-gallery --print-style     prints the style in force and quits
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtMath>

#include <algorithm>

#include <aboutdata.h>
#include <localizer.h>

using namespace Qt::StringLiterals;

namespace
{
// Starts from a default palette and names the same roles as lightPalette(), so switching schemes
// replaces each colour that the other one set.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x20, 0x22, 0x26);
    const QColor base(0x14, 0x16, 0x19);
    const QColor text(0xe6, 0xe8, 0xeb);
    const QColor button(0x2b, 0x2e, 0x33);
    const QColor highlight(0x3d, 0xae, 0xe9);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, button);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x90, 0x96));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    palette.setColor(QPalette::Light, QColor(0x3a, 0x3e, 0x44));
    palette.setColor(QPalette::Midlight, QColor(0x32, 0x35, 0x3b));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x28, 0x2d));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x11, 0x13));
    palette.setColor(QPalette::Shadow, Qt::black);
    // setColor() without a group writes the active, inactive and disabled groups alike. The
    // disabled greys must therefore come after the calls above, which would otherwise overwrite
    // them.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x6e, 0x72, 0x78));
    }
    return palette;
}

// Keep its roles in step with darkPalette(): a role set in one alone could keep the other scheme's
// colour after a switch.
QPalette lightPalette()
{
    QPalette palette;
    const QColor window(0xef, 0xf0, 0xf1);
    const QColor text(0x23, 0x26, 0x29);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x70, 0x7d, 0x8a));
    palette.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xf6, 0xf7, 0xf7));
    palette.setColor(QPalette::Mid, QColor(0xc4, 0xc9, 0xcd));
    palette.setColor(QPalette::Dark, QColor(0x88, 0x8e, 0x93));
    palette.setColor(QPalette::Shadow, QColor(0x47, 0x4d, 0x54));
    // Last for the same reason as in darkPalette(): the calls without a group have already given
    // the disabled group the normal text colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa4, 0xa8));
    }
    return palette;
}

// Follows the window's "dark" and "rightToLeft" switches with the application
// palette and layout direction.
class SchemeWatcher : public QObject
{
    Q_OBJECT

public:
    // Only stores the pointer. The caller runs apply() once for the starting values and connects
    // it to the notify signals for later changes.
    explicit SchemeWatcher(QObject *root)
        : m_root(root)
    {
    }

public Q_SLOTS:
    // Reads both properties afresh on each call, so one slot can serve both signals without
    // knowing which one changed. A property that the root lacks reads as false, which gives the
    // light palette and left-to-right.
    void apply()
    {
        const bool dark = m_root->property("dark").toBool();
        QGuiApplication::setPalette(dark ? darkPalette() : lightPalette());
        QGuiApplication::setLayoutDirection(m_root->property("rightToLeft").toBool() ? Qt::RightToLeft : Qt::LeftToRight);
    }

private:
    // Not owned. The engine owns the root object, and main() declares the watcher after the engine
    // so that the watcher is destroyed first.
    QObject *m_root;
};

// Lets the event loop run until the window has drawn a frame after the last
// change, and a little longer for images and text that load late.
void settle(QQuickWindow *window)
{
    // The lambda holds this local by reference, so the connection has to be cut before the
    // function returns.
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] {
        swapped = true;
    });
    // Asks for a frame even if nothing has changed; without a new frame the loop below would run
    // to its upper limit.
    window->requestUpdate();
    QElapsedTimer timer;
    timer.start();
    // Waits at least 300 ms and at most about 5 s. A frame after 40 ms still means waiting until
    // 300 ms, and one after 900 ms ends the wait soon afterwards. If no frame comes, the function
    // returns at the limit without reporting it.
    while ((!swapped || timer.elapsed() < 300) && timer.elapsed() < 5000) {
        // The 20 ms bound returns control to the loop condition even while events keep arriving.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QObject::disconnect(connection);
}

// The gallery's own about-data record, shown by its about page.
void fillAboutData()
{
    AboutData *about = AboutData::applicationData();
    // Takes the name from the application, so main() has to set the display name before it calls
    // this function.
    about->setDisplayName(QGuiApplication::applicationDisplayName());
    about->setVersion(QStringLiteral(PLICORA_ADDONS_VERSION));
    about->setShortDescription(u"The components of Plicora Addons at work"_s);
    about->setCopyrightStatement(u"© 2025 The Plicora Addons developers"_s);
    about->setHomepage(u"https://vexal.org/plicora-addons"_s);
    about->setProductName(u"plicora-addons/gallery"_s);
    about->setProgramIconName(u"applications-development"_s);
    about->addLicense(u"GNU Lesser General Public License v2.1 or later"_s,
                      u"This library is free software; you can redistribute it and/or modify it under the terms of "
                      u"the GNU Lesser General Public License as published by the Free Software Foundation; either "
                      u"version 2.1 of the License, or (at your option) any later version.\n\n"
                      u"This library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
                      u"without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
                      u"See the GNU Lesser General Public License for more details."_s,
                      u"LGPL-2.1-or-later"_s);
    about->addAuthor(u"Mira Okonkwo"_s, u"Maintainer"_s, u"mira@example.org"_s, u"https://example.org/~mira"_s);
    about->addAuthor(u"Jonas Lindqvist"_s, u"Form cards and dialogs"_s, u"jonas@example.org"_s);
    about->addAuthor(u"Priya Raman"_s, u"Date and time pickers"_s, {}, {}, u"priyar"_s);
    about->addCredit(u"Tomás Herrera"_s, u"Icons and testing"_s);
    // qVersion() gives the version of the Qt library loaded at run time, which may differ from the
    // one compiled against.
    about->addComponent(u"Qt"_s, u"Cross-platform application framework"_s, QString::fromLatin1(qVersion()),
                        u"https://www.qt.io"_s, u"GNU Lesser General Public License v3.0"_s, {}, u"LGPL-3.0-only"_s);
}

// The page that the gallery shows, grown so that nothing of it scrolls out of
// the picture: each page is rendered whole, however tall.
void fitWholePage(QQuickWindow *window, int width, int baseHeight)
{
    // Bounds the picture's height; content beyond this limit is cut off.
    constexpr int maximumHeight = 8000;
    // Goes back to the base height first, because the previous page may have left the window
    // taller and the hidden height is measured against this size.
    window->resize(width, baseHeight);
    settle(window);
    auto *loader = window->findChild<QQuickItem *>(u"pageLoader"_s);
    auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    if (!page) {
        // Without a loaded page the window stays at its base size, and the caller still takes its
        // picture.
        return;
    }
    // What the page hides is what its most scrolled vertical area hides.
    qreal hidden = 0;
    // Searches all descendants and keeps the largest overflow instead of a sum, since areas side
    // by side grow together with the window. An area 700 high with content of 2300 hides 1600.
    for (QQuickItem *item : page->findChildren<QQuickItem *>()) {
        // Matches by class name because the Flickable class is not part of Qt Quick's public C++
        // headers. Invisible or flat areas would report content that the picture does not lack.
        if (item->inherits("QQuickFlickable") && item->isVisible() && item->height() > 0) {
            hidden = std::max(hidden, item->property("contentHeight").toReal() - item->height());
        }
    }
    if (hidden > 0) {
        // Rounds up so that no fraction of a pixel stays hidden: a base of 800 with 1600.5 hidden
        // gives 2401, while 7500 hidden would give 8300 and is held to 8000.
        window->resize(width, std::min(maximumHeight, baseHeight + qCeil(hidden)));
        settle(window);
    }
}

// Writes eight pictures per page: two widths, two schemes and two directions. It needs no running
// app.exec(), as settle() processes the events itself. The result is the process exit code, 1 if
// the folder or any picture failed.
int takeScreenshots(QQuickWindow *window, const QString &directory)
{
    if (!QDir().mkpath(directory)) {
        qCritical("Cannot create the folder %s", qPrintable(directory));
        return 1;
    }
    QTextStream out(stdout);
    const auto pages = QQmlProperty::read(window, u"pages"_s).value<QQmlListReference>();
    auto *pageStack = QQmlProperty::read(window, u"pageStack"_s).value<QObject *>();
    // Remembered before the loops resize the window; it supplies the desktop width, the base
    // height of both forms and the size restored at the end.
    const QSize desktop = window->size();
    struct Form {
        QString suffix;
        int width;
    };
    // The desktop suffix is empty, so a page named "cards" gives cards-light-ltr.png and
    // cards-phone-light-ltr.png.
    const Form forms[] = {{QString(), desktop.width()}, {u"-phone"_s, 360}};
    int failures = 0;
    for (qsizetype i = 0; i < pages.count(); ++i) {
        const QString name = pages.at(i)->property("name").toString();
        for (const Form &form : forms) {
            for (const bool dark : {false, true}) {
                for (const bool rightToLeft : {false, true}) {
                    // The change signal reaches SchemeWatcher::apply() directly, so the palette is
                    // already switched when the window settles. This relies on main() having
                    // connected the watcher before taking screenshots.
                    window->setProperty("dark", dark);
                    window->setProperty("rightToLeft", rightToLeft);
                    window->setProperty("pageIndex", int(i));
                    // On a phone the row shows one column: the page, not the list.
                    if (pageStack) {
                        // The width is applied and laid out before the column is chosen, so that
                        // the index is set on the row in its final form.
                        window->resize(form.width, desktop.height());
                        settle(window);
                        pageStack->setProperty("currentIndex", 1);
                    }
                    fitWholePage(window, form.width, desktop.height());
                    const QImage image = window->grabWindow();
                    const QString path = QDir(directory).absoluteFilePath(u"%1%2-%3-%4.png"_s.arg(
                        name, form.suffix, dark ? u"dark"_s : u"light"_s, rightToLeft ? u"rtl"_s : u"ltr"_s));
                    // A failed picture is counted and skipped, and the remaining ones are still
                    // taken.
                    if (image.isNull() || !image.save(path)) {
                        qCritical("Cannot write %s", qPrintable(path));
                        ++failures;
                        continue;
                    }
                    // Only files that were written are listed, and endl flushes so that a reader
                    // of the output can follow along.
                    out << path << Qt::endl;
                }
            }
        }
    }
    window->resize(desktop);
    return failures == 0 ? 0 : 1;
}

// The style asked for on the command line (-style NAME or -style=NAME) or in
// QT_QUICK_CONTROLS_STYLE, else Basic. Read from the arguments before the
// application takes Qt's own options out of them; asking QQuickStyle for its
// name instead would settle the platform's default before our choice.
QString requestedStyle(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // The first match wins. A trailing -style without a name fails the bounds test and falls
        // through to the default below.
        if ((argument == "-style"_L1 || argument == "--style"_L1) && i + 1 < argc) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
        if (argument.startsWith("-style="_L1) || argument.startsWith("--style="_L1)) {
            // Takes everything after the first equals sign, so a name that contains another one
            // stays whole.
            return argument.section(u'=', 1);
        }
    }
    // An empty result tells main() not to call setStyle(), which leaves Qt Quick Controls to read
    // the environment variable itself.
    return qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE") ? u"Basic"_s : QString();
}
}

int main(int argc, char *argv[])
{
    // The sound theme of the sounds page lies in a data location of the
    // gallery's own, after the system's.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // Setting the variable replaces the built-in default, so the usual system folders are written
    // out when it was empty. The gallery's folder is appended because earlier entries take
    // precedence.
    qputenv("XDG_DATA_DIRS", (dataDirs.isEmpty() ? QByteArrayLiteral("/usr/local/share:/usr/share") : dataDirs) + ':'
                                 + QByteArrayLiteral(PLICORA_GALLERY_DATA_DIR));
    const QString requested = requestedStyle(argc, argv);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"plicora-addons-gallery"_s);
    QGuiApplication::setOrganizationDomain(u"vexal.org"_s);
    QGuiApplication::setApplicationDisplayName(u"Plicora Addons Gallery"_s);
    fillAboutData();
    if (!requested.isEmpty()) {
        // Has to happen before any QML that imports Qt Quick Controls is loaded; the style cannot
        // be changed after that.
        QQuickStyle::setStyle(requested);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(u"The gallery of the Plicora Addons components."_s);
    // -style NAME, as Qt's own option is written, is a long option here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    // Declared so that the parser accepts the option and lists it in the help. Its value is not
    // read from here, since requestedStyle() has already found it.
    const QCommandLineOption style(u"style"_s, u"The Qt Quick Controls style to use (Basic by default)."_s, u"name"_s);
    parser.addOption(style);
    const QCommandLineOption screenshots(u"screenshots"_s, u"Render every page to PNG files in <dir>."_s, u"dir"_s);
    parser.addOption(screenshots);
    const QCommandLineOption printStyle(u"print-style"_s, u"Print the style in force and quit."_s);
    parser.addOption(printStyle);
    // Ends the process itself for --help and for unknown options, so nothing below runs in those
    // cases.
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
    Localizer::install(&engine);
    // Queued because exit() has no effect before the event loop runs. A failure already known when
    // loading returns is caught by the check for root objects below.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] {
        QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
    engine.loadFromModule("org.vexal.plicoraaddons.gallery", "Main");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        qCritical("The gallery's root object is not a window");
        return 1;
    }
    SchemeWatcher watcher(window);
    // Applies the window's starting values, as the notify signals connected next report only later
    // changes.
    watcher.apply();
    QQmlProperty(window, u"dark"_s).connectNotifySignal(&watcher, SLOT(apply()));
    QQmlProperty(window, u"rightToLeft"_s).connectNotifySignal(&watcher, SLOT(apply()));

    // Answered only after the QML is loaded, when the style in force is settled, including one
    // chosen through the environment.
    if (parser.isSet(printStyle)) {
        QTextStream(stdout) << "Style: " << QQuickStyle::name() << Qt::endl;
        return 0;
    }
    if (parser.isSet(screenshots)) {
        QTextStream(stdout) << "Style: " << QQuickStyle::name() << Qt::endl;
        // Returns without entering app.exec(), so the program quits once the pictures are done and
        // passes on their result.
        return takeScreenshots(window, parser.value(screenshots));
    }
    return app.exec();
}

#include "main.moc"
