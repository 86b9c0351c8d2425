// SPDX-License-Identifier: LGPL-2.1-or-later
// How the framework's windows look under an application palette and layout
// direction that QML cannot set: the theme's colours in the controls of the
// style, in whichever order the window and the colour scheme come, and the
// mirroring of the texts that popups and dialogs show.
#include "testcolors.h"
#include "testsetup.h"

#include <localizer.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>


#include <memory>

using namespace Qt::StringLiterals;

namespace
{
using PlicoraTest::contrast;
using PlicoraTest::darkPalette;
using PlicoraTest::luminance;

// A window with a button and a check box of the style in use.
const auto windowSource = uR"(
import QtQuick
import QtQuick.Controls as Controls
import org.vexal.plicora as Plicora
Plicora.ApplicationWindow {
    id: window
    property Item button: button
    width: 300
    height: 200
    Controls.Button { id: button; parent: window.contentItem; x: 10; y: 10; width: 120; height: 40; text: "" }
}
)"_s;

}

// The window tests build their window from QML text with create() and then read pixels through
// grab() or properties of the items; palette and layout direction are set on QGuiApplication from
// C++. frameworkTextsInGerman() makes bare items instead, under a changed locale environment.
// init() supplies a fresh engine before a test function or data row runs, and cleanup() drops the
// windows and resets the application, so tests don't depend on their order. m_windows owns what
// create() makes, which keeps the raw pointers that create() returns valid until cleanup().
class TestWindowLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
    }

    // Runs after a failed test too. QVERIFY and QCOMPARE return from the test function at once, so
    // resetting the application at the end of a test would be skipped on failure.
    void cleanup()
    {
        // The windows go before the engine, because their bindings and contexts belong to it.
        m_windows.clear();
        m_engine.reset();
        // A default-constructed palette withdraws the one a test has set, so the next window
        // starts from the platform's colours.
        QGuiApplication::setPalette(QPalette());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // A window made in dark and a window switched to dark after it was made
    // draw their controls alike, in the theme's colours, not the style's.
    void darkReachesControlsInBothOrders()
    {
        // Set before create(), so the first window meets the dark palette while it is being built.
        QGuiApplication::setPalette(darkPalette());
        QQuickWindow *madeInDark = create(windowSource);
        QVERIFY(madeInDark);

        // Back to the default palette, so that the second window is built light and has a real
        // change to follow.
        QGuiApplication::setPalette(QPalette());
        QQuickWindow *switched = create(windowSource);
        QVERIFY(switched);
        // Taken before the switch. It shows further down that the button was bright at first, so
        // its dark colour afterwards comes from the switch.
        const QImage light = grab(switched);
        QGuiApplication::setPalette(darkPalette());
        const QImage switchedImage = grab(switched);
        // By now this window has gone from dark to default and back to dark, so the comparison
        // also covers its return.
        const QImage madeImage = grab(madeInDark);

        // The first point lies outside the button, which covers x 10 to 130 and y 10 to 50. The
        // second is the middle of the button, and since its text is empty no glyph can be hit
        // there.
        const QPoint window(250, 150);
        const QPoint button(70, 30);
        // The comparisons between the two windows would also pass if both were wrongly light, so
        // one of them is held to a fixed colour.
        QCOMPARE(madeImage.pixelColor(window), QColor(0x20, 0x22, 0x26));
        QCOMPARE(switchedImage.pixelColor(window), madeImage.pixelColor(window));
        QCOMPARE(switchedImage.pixelColor(button), madeImage.pixelColor(button));
        QVERIFY2(luminance(madeImage.pixelColor(button)) < 0.1, "the button is dark in the dark scheme");
        QVERIFY(luminance(light.pixelColor(button)) > 0.5);
        // Frame roles stand out from the window even where the application
        // palette's do not.
        const QPalette palette = paletteOf(switched);
        QVERIFY2(contrast(palette.color(QPalette::Window), palette.color(QPalette::Mid)) >= 3.0, "mid against window at least 3:1");
        // If the disabled group merely repeated the active one, a disabled button's text would
        // look like an enabled one's.
        QVERIFY(palette.color(QPalette::Disabled, QPalette::ButtonText) != palette.color(QPalette::Active, QPalette::ButtonText));
    }

    // Items made while the first window's children are made find it already.
    void applicationWindowAnswersDuringConstruction()
    {
        // A binding that read null would log a TypeError.
        QTest::failOnWarning(QRegularExpression(u"TypeError"_s));
        QQuickWindow *window = create(uR"(
import QtQuick
import org.vexal.plicora as Plicora
Plicora.ApplicationWindow {
    property real seenWidth: probe.seenWidth
    width: 321
    pageStack.initialPage: Plicora.Page {
        id: probe
        property real seenWidth: applicationWindow().width
    }
}
)"_s);
        QVERIFY(window);
        // A binding that first saw another width would have been evaluated again by now, so this
        // checks the final value; a null during construction is caught by failOnWarning() above.
        QCOMPARE(window->property("seenWidth").toReal(), 321.0);
    }

    // Texts in the overlay and in headings follow a right-to-left application.
    void rightToLeftMirrorsDialogsAndHeadings()
    {
        // Set before the window is made, so the items are created under the mirrored direction.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QQuickWindow *window = create(uR"(
import QtQuick
import org.vexal.plicora as Plicora
Plicora.ApplicationWindow {
    property Item heading: heading
    property Item inner: inner
    property Item search: search
    property QtObject dialog: dialog
    width: 400
    height: 300
    pageStack.initialPage: Plicora.Page {
        Column {
            width: parent.width
            Plicora.Heading { id: heading; width: parent.width; text: "Title" }
            Plicora.SearchField { id: search; width: parent.width }
        }
    }
    Plicora.Dialog {
        id: dialog
        title: "Dialog"
        Item { id: inner; implicitWidth: 200; implicitHeight: 20 }
    }
}
)"_s);
        QVERIFY(window);
        auto *heading = window->property("heading").value<QQuickItem *>();
        // The effective alignment includes mirroring, while horizontalAlignment would keep
        // reporting the value as it was set.
        QCOMPARE(heading->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        auto *search = window->property("search").value<QQuickItem *>();
        QCOMPARE(search->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        // The placeholder is looked up by its text among the direct children. A child without a
        // text property yields an empty string, which doesn't match as long as placeholderText
        // isn't empty. Of several matches the last would be taken.
        QQuickItem *placeholder = nullptr;
        for (QQuickItem *child : search->childItems()) {
            if (child->property("text").toString() == search->property("placeholderText").toString()) {
                placeholder = child;
            }
        }
        QVERIFY(placeholder);
        QCOMPARE(placeholder->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

        QObject *dialog = window->property("dialog").value<QObject *>();
        // Called by name, as the dialog is reached here as a plain QObject without a C++ type that
        // declares open().
        QMetaObject::invokeMethod(dialog, "open");
        auto *inner = window->property("inner").value<QQuickItem *>();
        // Opening may take some turns of the event loop, so visibility is polled instead of read
        // once.
        QTRY_VERIFY(inner->isVisible());
        QQuickItem *contentItem = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(contentItem);
        // The content inherits the mirroring of the dialog.
        QQmlComponent probe(m_engine.get());
        // LayoutMirroring is an attached property, which QObject::property() on the item doesn't
        // reach. A small QML object reads it through a binding and offers the result as an
        // ordinary property.
        probe.setData("import QtQuick\nQtObject { property Item target; readonly property bool mirrored: target.LayoutMirroring.enabled }", QUrl(u"file:///probe.qml"_s));
        // The target is passed in at creation, so the binding has an item to read when it is first
        // evaluated.
        std::unique_ptr<QObject> watcher(probe.createWithInitialProperties({{u"target"_s, QVariant::fromValue(inner)}}));
        QVERIFY2(watcher, qPrintable(probe.errorString()));
        QVERIFY(watcher->property("mirrored").toBool());
    }

    // Links are drawn in the theme's link colour, and follow it when it
    // changes: by a palette switch and by an item's own Theme.linkColor.
    void linksFollowTheLinkColor()
    {
        // Kept in a variable because the test later changes one role of it and applies it again.
        QPalette palette = darkPalette();
        QGuiApplication::setPalette(palette);
        QQuickWindow *window = create(uR"(
import QtQuick
import org.vexal.plicora as Plicora
Plicora.ApplicationWindow {
    id: window
    property Item label: label
    width: 400
    height: 100
    Plicora.SelectableLabel {
        id: label
        parent: window.contentItem
        x: 10; y: 10; width: 380
        font.pixelSize: 32
        font.bold: true
    }
}
)"_s);
        QVERIFY(window);
        auto *label = window->property("label").value<QQuickItem *>();
        label->setProperty("text", u"<a href=\"https://example.org\">Example example</a>"_s);
        // Large bold letters have strokes thick enough to hold pixels of the pure colour, while
        // their smoothed edges blend with the background and mostly fall outside the tolerance.
        // Hence a lower bound on the count, not an exact number.
        QVERIFY(countNear(grab(window), QColor(0x1d, 0x99, 0xf3)) > 50);

        // Link is the one role that changes, so a different text colour can't stem from another
        // part of the palette.
        palette.setColor(QPalette::Link, QColor(0xff, 0x88, 0x00));
        QGuiApplication::setPalette(palette);
        QImage image = grab(window);
        QVERIFY2(countNear(image, QColor(0xff, 0x88, 0x00)) > 50, "the link takes the new colour");
        // None of the old colour may remain, or part of the text was not redrawn. The two can't be
        // confused: their channels differ by 226 + 17 + 243 = 486, far above the tolerance of
        // countNear().
        QCOMPARE(countNear(image, QColor(0x1d, 0x99, 0xf3)), 0);

        QQmlComponent setter(m_engine.get());
        // The attached Theme is written from QML, in Component.onCompleted, when target has
        // already been set. The handler has run by the time the creating call returns, so the next
        // grab can show its effect.
        setter.setData("import QtQuick\nimport org.vexal.plicora as Plicora\nQtObject { property Item target; Component.onCompleted: target.Plicora.Theme.linkColor = \"#00ff00\" }", QUrl(u"file:///setter.qml"_s));
        std::unique_ptr<QObject> done(setter.createWithInitialProperties({{u"target"_s, QVariant::fromValue(label)}}));
        QVERIFY2(done, qPrintable(setter.errorString()));
        image = grab(window);
        QVERIFY2(countNear(image, QColor(0x00, 0xff, 0x00)) > 50, "the item's own link colour");
        // The application palette still holds the orange link colour, so its absence shows that
        // the item's own value wins over the palette.
        QCOMPARE(countNear(image, QColor(0xff, 0x88, 0x00)), 0);
    }

    // The framework's own texts come from its own catalogue.
    void frameworkTextsInGerman_data()
    {
        QTest::addColumn<QString>("source");
        // The property is named in the row because the types show their text through different
        // ones; the test body can then stay the same for all rows.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expected");
        QTest::newRow("search field") << u"Plicora.SearchField {}"_s << u"placeholderText"_s << u"Suchen …"_s;
        QTest::newRow("password field") << u"Plicora.PasswordField {}"_s << u"placeholderText"_s << u"Passwort"_s;
        QTest::newRow("search dialog") << u"Plicora.SearchDialog {}"_s << u"emptyText"_s << u"Keine Ergebnisse gefunden"_s;
    }

    void frameworkTextsInGerman()
    {
        QFETCH(QString, source);
        QFETCH(QString, property);
        QFETCH(QString, expected);
        // The environment belongs to the whole process, so the old values are kept for later. An
        // unset variable reads as empty and is put back empty, which counts as unset when the
        // locale is chosen.
        const QByteArray locale = qgetenv("LC_ALL");
        const QByteArray language = qgetenv("LANGUAGE");
        qputenv("LC_ALL", "de_DE.UTF-8");
        qputenv("LANGUAGE", "de");
        // The variables are changed first, so that the reload meets the new values; the same order
        // holds when they are put back.
        Localizer::reloadLanguage();
        QQmlComponent component(m_engine.get());
        component.setData(("import QtQuick\nimport org.vexal.plicora as Plicora\n" + source).toUtf8(), QUrl(u"file:///text.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        // If the component doesn't load, its error message takes the place of the text and shows
        // up in the failed comparison.
        const QString text = object ? object->property(property.toUtf8()).toString() : component.errorString();
        // Everything is restored before QCOMPARE, which returns on failure and would leave later
        // tests running in German.
        qputenv("LC_ALL", locale);
        qputenv("LANGUAGE", language);
        Localizer::reloadLanguage();
        QCOMPARE(text, expected);
    }

private:
    // Pixels within a small distance of a colour: the inside of glyphs.
    static int countNear(const QImage &image, const QColor &color)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The distance is the sum of the three channel differences. Against ff8800, a
                // pixel f58a05 gives 10 + 2 + 5 = 17 and counts, while f08a10 gives 15 + 2 + 16 =
                // 33 and doesn't.
                if (qAbs(c.red() - color.red()) + qAbs(c.green() - color.green()) + qAbs(c.blue() - color.blue()) < 24) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Rebuilds a QPalette from the window's QML palette object, so that tests can use the usual
    // C++ lookups. Just the roles and groups listed here are copied; asking the result for another
    // would give the default palette's colour, so a new check needs its entry here first.
    static QPalette paletteOf(QQuickWindow *window)
    {
        QObject *palette = window->property("palette").value<QObject *>();
        QPalette result;
        const std::pair<const char *, QPalette::ColorRole> roles[] = {
            {"window", QPalette::Window}, {"mid", QPalette::Mid}, {"buttonText", QPalette::ButtonText}};
        for (const auto &[name, role] : roles) {
            for (const auto &[groupName, group] :
                 {std::pair{"active", QPalette::Active}, std::pair{"disabled", QPalette::Disabled}}) {
                QObject *colorGroup = palette->property(groupName).value<QObject *>();
                result.setColor(group, role, colorGroup->property(name).value<QColor>());
            }
        }
        return result;
    }

    // Returns a window that is already exposed, or null with nothing left behind: until the end
    // the object is held by a local pointer, which deletes it on the early returns. Callers must
    // check for null before using the window.
    QQuickWindow *create(const QString &source)
    {
        QQmlComponent component(m_engine.get());
        component.setData(source.toUtf8(), QUrl(u"file:///window.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning() << component.errorString();
            return nullptr;
        }
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        // Moving the pointer hands over ownership and leaves the object where it is, so window
        // stays valid.
        m_windows.push_back(std::move(object));
        return window;
    }

    static QImage grab(QQuickWindow *window)
    {
        // Lets the scene follow the last change before reading it back.
        QTest::qWait(50);
        return window->grabWindow();
    }

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after m_engine, so that on destruction too the windows go first.
    std::vector<std::unique_ptr<QObject>> m_windows;
};

QTEST_MAIN(TestWindowLook)

#include "tst_windowlook.moc"
