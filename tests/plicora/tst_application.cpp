// SPDX-License-Identifier: LGPL-2.1-or-later
// What QML cannot drive: the application palette, font, environment and the
// kind of pointer input, and how the framework layer follows them.
#include "testsetup.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Sets each role to a colour of its own, so a theme colour taken from the wrong role cannot match
// by chance. QPalette::setColor() without a group sets the active, inactive and disabled groups
// alike.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x22, 0x26));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x18, 0x19, 0x1c));
    p.setColor(QPalette::AlternateBase, QColor(0x22, 0x24, 0x28));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x30, 0x33, 0x38));
    p.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::ToolTipBase, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::ToolTipText, QColor(0xfa, 0xfa, 0xfa));
    p.setColor(QPalette::Link, QColor(0x5c, 0xb8, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xf0));
    return p;
}

// Reads the colour through the item's own `theme` property, which each scene binds to its
// Plicora.Theme, so an item passed here must declare that property. `role` is a property name such
// as "textColor"; a misspelt one gives an invalid QColor, not an error.
QColor colorOf(QObject *item, const char *role)
{
    QObject *theme = item->property("theme").value<QObject *>();
    Q_ASSERT(theme);
    return theme->property(role).value<QColor>();
}
}

// Qt Test calls initTestCase() once, then init() and cleanup() around each test function and each
// data row. The tests build their scene with load() and then change the application's palette,
// font or input, or set an environment variable before loading. The palette and font belong to the
// whole process, so cleanup() has to put them back.
class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each row has its own engine, so nothing an earlier row's engine held on to carries over
        // into the next.
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
    }

    void cleanup()
    {
        // The scene goes before the engine that created it. The palette and font are restored
        // here, not at the end of the tests, because a failed check returns from a test at once
        // and would leave its changes to the next one.
        m_root.reset();
        m_engine.reset();
        QGuiApplication::setPalette(QPalette());
        QGuiApplication::setFont(m_originalFont);
    }

    void initTestCase()
    {
        // Runs before the first init(), while no test has yet enlarged the font.
        m_originalFont = QGuiApplication::font();
    }

    // Each colour set draws from its roles of the application palette.
    void colorSetsDeriveFromThePalette_data()
    {
        QTest::addColumn<QString>("colorSet");
        QTest::addColumn<QPalette::ColorRole>("background");
        QTest::addColumn<QPalette::ColorRole>("text");
        // The first column is both the row's label and the name of the QML enum value that the
        // test puts into its scene.
        QTest::newRow("View") << u"View"_s << QPalette::Base << QPalette::Text;
        QTest::newRow("Window") << u"Window"_s << QPalette::Window << QPalette::WindowText;
        QTest::newRow("Button") << u"Button"_s << QPalette::Button << QPalette::ButtonText;
        QTest::newRow("Selection") << u"Selection"_s << QPalette::Highlight << QPalette::HighlightedText;
        QTest::newRow("Tooltip") << u"Tooltip"_s << QPalette::ToolTipBase << QPalette::ToolTipText;
    }

    void colorSetsDeriveFromThePalette()
    {
        QFETCH(QString, colorSet);
        QFETCH(QPalette::ColorRole, background);
        QFETCH(QPalette::ColorRole, text);
        // The palette is dark before the scene exists, so this covers the colours a theme starts
        // with; paletteSwitchReachesChildren() covers a change under a living scene.
        QGuiApplication::setPalette(darkPalette());
        load(u"Item { property QtObject theme: Plicora.Theme; Plicora.Theme.colorSet: Plicora.Theme.%1 }"_s.arg(colorSet));
        // Read back from the application, so the expected colours come from the palette in force
        // and not from the one passed in.
        const QPalette p = QGuiApplication::palette();
        QCOMPARE(colorOf(m_root.get(), "backgroundColor"), p.color(background));
        QCOMPARE(colorOf(m_root.get(), "textColor"), p.color(text));
        // The background of Selection is already the Highlight role, so a highlight or focus
        // colour equal to it would not show. These comparisons leave that row out.
        if (colorSet != u"Selection") {
            QCOMPARE(colorOf(m_root.get(), "highlightColor"), p.color(QPalette::Highlight));
            QCOMPARE(colorOf(m_root.get(), "focusColor"), p.color(QPalette::Highlight));
            QCOMPARE(colorOf(m_root.get(), "linkColor"), p.color(QPalette::Link));
        }
        // The disabled text lies between text and background.
        const QColor disabled = colorOf(m_root.get(), "disabledTextColor");
        const QColor bg = p.color(background);
        const QColor fg = p.color(text);
        // Taking the minimum and maximum makes the check hold for light on dark and dark on light.
        // In the View row the background #18191c has a lightness of 26 and the text #f0f0f0 one of
        // 240, so the disabled text must lie strictly between the two.
        QVERIFY(qMin(bg.lightness(), fg.lightness()) < disabled.lightness());
        QVERIFY(disabled.lightness() < qMax(bg.lightness(), fg.lightness()));
    }

    // A palette switch reaches inheriting children, children that do not
    // inherit, and keeps what an item assigned itself.
    void paletteSwitchReachesChildren()
    {
        // The root's properties hand the items to C++, which cannot look up QML ids. The three
        // items sit inside a plain Item that sets no theme values, so the View set has to pass
        // through it to reach them.
        load(QStringLiteral(
            "Item {\n"
            "property QtObject theme: Plicora.Theme\n"
            "property Item child: child\n"
            "property Item isolated: isolated\n"
            "property Item overriding: overriding\n"
            "Plicora.Theme.colorSet: Plicora.Theme.View\n"
            "Item {\n"
            "Item { id: child; property QtObject theme: Plicora.Theme }\n"
            "Item { id: isolated; property QtObject theme: Plicora.Theme; Plicora.Theme.inherit: false }\n"
            "Item { id: overriding; property QtObject theme: Plicora.Theme; Plicora.Theme.textColor: \"#123456\" }\n"
            "}\n"
            "}\n"));
        auto *child = m_root->property("child").value<QObject *>();
        auto *isolated = m_root->property("isolated").value<QObject *>();
        auto *overriding = m_root->property("overriding").value<QObject *>();
        QVERIFY(child && isolated && overriding);
        // Taken under the default palette, to show later that switching back restores the same
        // colour.
        const QColor lightText = colorOf(child, "textColor");

        // The theme is known here only as a QObject, hence the string-based SIGNAL(). The spies
        // must exist before the palette changes; a count of 1 then means one notification for one
        // switch.
        QSignalSpy textSpy(child->property("theme").value<QObject *>(), SIGNAL(textColorChanged()));
        QSignalSpy isolatedSpy(isolated->property("theme").value<QObject *>(), SIGNAL(backgroundColorChanged()));
        const QPalette dark = darkPalette();
        QGuiApplication::setPalette(dark);

        QCOMPARE(colorOf(child, "textColor"), dark.color(QPalette::Text));
        QCOMPARE(colorOf(child, "backgroundColor"), dark.color(QPalette::Base));
        QCOMPARE(textSpy.count(), 1);
        // With inherit set to false the item does not get the root's View set, and its background
        // comes from the Window role.
        QCOMPARE(colorOf(isolated, "backgroundColor"), dark.color(QPalette::Window));
        QCOMPARE(isolatedSpy.count(), 1);
        // Only the assigned text colour is kept; the background of the same item still follows the
        // palette.
        QCOMPARE(colorOf(overriding, "textColor"), QColor(0x12, 0x34, 0x56));
        QCOMPARE(colorOf(overriding, "backgroundColor"), dark.color(QPalette::Base));

        // The state colours switch to their dark variants too.
        QGuiApplication::setPalette(QPalette());
        // Read while the default palette is back. darkPalette() sets no role for this colour, so
        // there is no exact value to expect, only that the dark variant differs and is lighter.
        const QColor lightPositive = colorOf(child, "positiveTextColor");
        QCOMPARE(colorOf(child, "textColor"), lightText);
        QGuiApplication::setPalette(dark);
        QVERIFY(colorOf(child, "positiveTextColor") != lightPositive);
        QVERIFY(colorOf(child, "positiveTextColor").lightness() > lightPositive.lightness());
    }

    void unitsFollowTheFont()
    {
        load(u"QtObject { property QtObject units: Plicora.Units }"_s);
        QObject *units = m_root->property("units").value<QObject *>();
        QVERIFY(units);
        const int gridUnit = units->property("gridUnit").toInt();
        const int largeSpacing = units->property("largeSpacing").toInt();
        // Created after the first readings and before the font changes, so it counts just the
        // changes made below.
        QSignalSpy spy(units, SIGNAL(gridUnitChanged()));

        QFont font = QGuiApplication::font();
        // QFontInfo gives the pixel size in use even for a font set in points, for which
        // QFont::pixelSize() returns -1.
        font.setPixelSize(QFontInfo(font).pixelSize() * 2);
        QGuiApplication::setFont(font);
        QCOMPARE(spy.count(), 1);
        // The margin of 2 leaves room for rounding: a grid unit of 18 has to become at least 34,
        // not exactly 36.
        QVERIFY2(units->property("gridUnit").toInt() >= 2 * gridUnit - 2, qPrintable(units->property("gridUnit").toString()));
        QVERIFY(units->property("largeSpacing").toInt() > largeSpacing);
        QObject *icons = units->property("iconSizes").value<QObject *>();
        QVERIFY(icons->property("small").toInt() > 16);

        // The same font again changes nothing.
        QGuiApplication::setFont(font);
        QCOMPARE(spy.count(), 1);
        QGuiApplication::setFont(m_originalFont);
        QCOMPARE(units->property("gridUnit").toInt(), gridUnit);
        // The second signal comes from restoring the font; setting the same font again added none.
        QCOMPARE(spy.count(), 2);
    }

    void settingsFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("warns");
        QTest::newRow("mobile") << "PLICORA_IS_MOBILE"_ba << "1"_ba << u"isMobile"_s << true << false;
        // Sets one variable and reads another property: being mobile alone must turn tablet mode
        // on.
        QTest::newRow("mobile brings tablet mode") << "PLICORA_IS_MOBILE"_ba << "1"_ba << u"tabletMode"_s << true << false;
        QTest::newRow("tablet mode") << "PLICORA_TABLET_MODE"_ba << "true"_ba << u"tabletMode"_s << true << false;
        QTest::newRow("not mobile") << "PLICORA_IS_MOBILE"_ba << "0"_ba << u"isMobile"_s << false << false;
        QTest::newRow("touch") << "PLICORA_HAS_TRANSIENT_TOUCH_INPUT"_ba << "1"_ba << u"hasTransientTouchInput"_s << true << false;
        // A value that is not understood counts as false and gives a warning.
        QTest::newRow("garbage") << "PLICORA_IS_MOBILE"_ba << "yes please"_ba << u"isMobile"_s << false << true;
    }

    void settingsFromTheEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, property);
        QFETCH(bool, expected);
        QFETCH(bool, warns);
        // The variable has to be set before load() creates the scene, because it is removed again
        // before the property is read.
        qputenv(variable.constData(), value);
        if (warns) {
            // Must be registered before load(), where the warning is due. Qt Test fails the row if
            // the message never comes. The text names one variable, so a warning row for another
            // one needs its own pattern.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"PLICORA_IS_MOBILE should be 1 or 0"_s));
        }
        load(u"QtObject { property QtObject settings: Plicora.Settings }"_s);
        qunsetenv(variable.constData());
        QObject *settings = m_root->property("settings").value<QObject *>();
        QCOMPARE(settings->property(qPrintable(property)).toBool(), expected);
    }

    // Without an assigned value, hasTransientTouchInput follows the last press.
    void transientTouchFollowsTheLastPress()
    {
        load(u"QtObject { property QtObject settings: Plicora.Settings }"_s);
        QObject *settings = m_root->property("settings").value<QObject *>();
        // This window has no link to the settings object, so the press has to be noticed for the
        // application as a whole.
        QQuickWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(settings, SIGNAL(hasTransientTouchInputChanged()));

        QPointingDevice *touchscreen = QTest::createTouchDevice();
        // Each touchEvent() sequence is sent when its temporary is destroyed at the end of the
        // statement, so press and release arrive as two events.
        QTest::touchEvent(&window, touchscreen).press(0, QPoint(10, 10));
        QTest::touchEvent(&window, touchscreen).release(0, QPoint(10, 10));
        QTRY_VERIFY(settings->property("hasTransientTouchInput").toBool());
        QCOMPARE(spy.count(), 1);

        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(!settings->property("hasTransientTouchInput").toBool());
        QCOMPARE(spy.count(), 2);

        // Assigned from QML, it no longer follows the input.
        settings->setProperty("hasTransientTouchInput", true);
        // The same click turned the property off above; now the assigned value has to survive it.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(settings->property("hasTransientTouchInput").toBool());
        // QObject has no call to reset a property by name, so this goes through the meta-property.
        // After the reset the last press counts again, which was the mouse, hence false.
        QMetaProperty reset = settings->metaObject()->property(settings->metaObject()->indexOfProperty("hasTransientTouchInput"));
        reset.reset(settings);
        QVERIFY(!settings->property("hasTransientTouchInput").toBool());
    }

private:
    // Puts the two imports in front of `body`, so line numbers in QML errors are two higher than
    // in the body. The new root replaces the one in m_root, which owns it. The URL only serves as
    // base and as name in messages.
    void load(const QString &body)
    {
        QQmlComponent component(m_engine.get());
        component.setData(("import QtQuick\nimport org.vexal.plicora as Plicora\n" + body).toUtf8(), QUrl(u"file:///test.qml"_s));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine, so it is also destroyed before it when the test object goes.
    std::unique_ptr<QObject> m_root;
    QFont m_originalFont;
};

QTEST_MAIN(TestApplication)

#include "tst_application.moc"
