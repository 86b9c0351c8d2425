// SPDX-License-Identifier: LGPL-2.1-or-later
// The inner controls of the toggle rows (switch, check box, radio button) as
// the user sees them, measured from pixels in the style the test runs in:
// outlines stand out from the row at least 3:1 in light and in dark, a
// control that is on looks unlike one that is off, and a disabled row dims
// its control.
#include "testcolors.h"
#include "testsetup.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
using PlicoraTest::darkPalette;
using PlicoraTest::lightPalette;

// The tests build these object names: a kind plus "Off", "On" or "Disabled", or an icon row's name
// with and without "Disabled". A renamed row is reported as not found. All measurements come from
// one picture of the window, so the rows have to fit inside it.
const auto pageSource = uR"(
import QtQuick
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.formcard as FormCard
Plicora.ApplicationWindow {
    id: window
    width: 500
    height: 700
    pageStack.initialPage: FormCard.FormCardPage {
        FormCard.FormCard {
            FormCard.FormSwitchDelegate { objectName: "switchOff"; text: "Off" }
            FormCard.FormSwitchDelegate { objectName: "switchOn"; text: "On"; checked: true }
            FormCard.FormSwitchDelegate { objectName: "switchDisabled"; text: "Disabled"; enabled: false }
            FormCard.FormCheckDelegate { objectName: "checkOff"; text: "Off" }
            FormCard.FormCheckDelegate { objectName: "checkOn"; text: "On"; checked: true }
            FormCard.FormCheckDelegate { objectName: "checkDisabled"; text: "Disabled"; enabled: false }
            FormCard.FormRadioDelegate { objectName: "radioOff"; text: "Off" }
            FormCard.FormRadioDelegate { objectName: "radioOn"; text: "On"; checked: true }
            FormCard.FormRadioDelegate { objectName: "radioDisabled"; text: "Disabled"; enabled: false }
            FormCard.FormButtonDelegate { objectName: "buttonIcon"; text: "Icon"; icon.name: "lock" }
            FormCard.FormButtonDelegate { objectName: "buttonIconDisabled"; text: "Icon"; icon.name: "lock"; enabled: false }
            FormCard.FormSwitchDelegate { objectName: "leadingIcon"; text: "Icon"; leading: Plicora.Icon { source: "lock"; implicitWidth: 16; implicitHeight: 16 } }
            FormCard.FormSwitchDelegate { objectName: "leadingIconDisabled"; text: "Icon"; enabled: false; leading: Plicora.Icon { source: "lock"; implicitWidth: 16; implicitHeight: 16 } }
        }
    }
}
)"_s;

// The pixels of the row's inner control, and the row's own colour beside it.
struct Indicator {
    // A null image means that the control was not found; the tests check for it before measuring.
    QImage pixels;
    QColor background;

    // The strongest contrast of any of its pixels against the row.
    double contrast() const
    {
        // 1 is the ratio of two equal colours, so an empty image gives 1. The maximum is taken
        // rather than an average because a thin outline covers few pixels and would be lost among
        // those that match the row.
        double best = 1;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                best = std::max(best, PlicoraTest::contrast(pixels.pixelColor(x, y), background));
            }
        }
        return best;
    }
};

// The share of pixels that differ clearly between two pictures of one size.
double difference(const QImage &one, const QImage &two)
{
    // The second picture is read at the first one's coordinates, so it must not be smaller. Both
    // must have pixels, because the count is divided by the area at the end.
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = two.pixelColor(x, y);
            // The differences of the three channels are added up. Channels that differ by 20 each
            // give 60 and do not count; 21 each give 63 and do.
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 60) {
                ++differing;
            }
        }
    }
    return double(differing) / (one.width() * one.height());
}
}

// Each data row gets its own engine and window from render(), and cleanup() takes them down again,
// so no state of the controls carries over from one case to the next.
class TestFormContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The window was made by the engine and goes first. The empty palette then takes the
        // application back to its default colours, so the dark or light one does not leak into the
        // next case.
        m_window.reset();
        m_engine.reset();
        QGuiApplication::setPalette(QPalette());
    }

    void togglesAreLegible_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("kind");
        for (const bool dark : {false, true}) {
            for (const auto &kind : {u"switch"_s, u"check"_s, u"radio"_s}) {
                QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(kind)) << dark << kind;
            }
        }
    }

    void togglesAreLegible()
    {
        QFETCH(bool, dark);
        QFETCH(QString, kind);
        const QImage image = render(dark);
        QVERIFY(!image.isNull());

        const Indicator off = indicator(image, kind + u"Off"_s);
        const Indicator on = indicator(image, kind + u"On"_s);
        const Indicator disabled = indicator(image, kind + u"Disabled"_s);
        // Has to come before the measurements: a null image would give a contrast of 1, which
        // reads like an invisible control, and an area of zero in difference().
        QVERIFY(!off.pixels.isNull() && !on.pixels.isNull() && !disabled.pixels.isNull());

        QVERIFY2(off.contrast() >= 3.0, qPrintable(u"off: %1:1"_s.arg(off.contrast(), 0, 'f', 2)));
        QVERIFY2(on.contrast() >= 3.0, qPrintable(u"on: %1:1"_s.arg(on.contrast(), 0, 'f', 2)));
        // Both rows are enabled and of the same kind, so what differs is the checked state.
        const double changed = difference(on.pixels, off.pixels);
        // At least one pixel in twenty has to change: for a control of 40 by 20 pixels, 40 of the
        // 800.
        QVERIFY2(changed >= 0.05, qPrintable(u"on and off differ in %1 of the pixels"_s.arg(changed, 0, 'f', 2)));
        // Measured against the unchecked row, since the disabled one is unchecked too. The limit
        // is relative: if the enabled control reaches 4:1, the disabled one has to stay below
        // 3.4:1.
        QVERIFY2(disabled.contrast() < off.contrast() * 0.85,
                 qPrintable(u"disabled %1:1 against enabled %2:1"_s.arg(disabled.contrast(), 0, 'f', 2).arg(off.contrast(), 0, 'f', 2)));
    }

    // A disabled row dims its icons, its own and those in its slots.
    void disabledRowsDimTheirIcons_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("row");
        for (const bool dark : {false, true}) {
            // The first row draws the icon named by its own icon property, the second holds an
            // icon item placed in its leading slot.
            for (const auto &row : {u"buttonIcon"_s, u"leadingIcon"_s}) {
                QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(row)) << dark << row;
            }
        }
    }

    void disabledRowsDimTheirIcons()
    {
        QFETCH(bool, dark);
        QFETCH(QString, row);
        const QImage image = render(dark);
        QVERIFY(!image.isNull());
        const Indicator enabled = icon(image, row);
        const Indicator disabled = icon(image, row + u"Disabled"_s);
        QVERIFY(!enabled.pixels.isNull() && !disabled.pixels.isNull());
        QVERIFY2(enabled.contrast() >= 3.0, qPrintable(u"enabled icon %1:1"_s.arg(enabled.contrast(), 0, 'f', 2)));
        // The same relative limit as for the toggles: an enabled icon at 6:1 needs a disabled one
        // below 5.1:1.
        QVERIFY2(disabled.contrast() < enabled.contrast() * 0.85,
                 qPrintable(u"disabled %1:1 against enabled %2:1"_s.arg(disabled.contrast(), 0, 'f', 2).arg(enabled.contrast(), 0, 'f', 2)));
    }

private:
    QImage render(bool dark)
    {
        // The palette is set before the engine and the controls exist, so they are created with
        // its colours and need not follow a later change.
        QGuiApplication::setPalette(dark ? darkPalette() : lightPalette());
        // Replaces the engine, which relies on cleanup() having removed the window of the previous
        // case.
        m_engine = std::make_unique<QQmlEngine>();
        PlicoraTest::prepareEngine(m_engine.get());
        QQmlComponent component(m_engine.get());
        component.setData(pageSource.toUtf8(), QUrl(u"file:///page.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        // Reached when the QML does not compile or its root is not a window. The empty image then
        // fails the caller's check, and the warning gives the cause.
        if (!m_window) {
            qWarning() << component.errorString();
            return {};
        }
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            return {};
        }
        // Exposure says that the window is on screen, not that its content has settled; the pause
        // leaves time for further frames before the picture is taken.
        QTest::qWait(100);
        return m_window->grabWindow();
    }

    // The first icon of a row, and the row's colour beside it.
    Indicator icon(const QImage &image, const QString &rowName)
    {
        auto *row = m_window->findChild<QQuickItem *>(rowName);
        QQuickItem *found = nullptr;
        // A missing row gives an empty list here, so it ends in the same warning as a row without
        // an icon.
        for (QQuickItem *item : row ? row->findChildren<QQuickItem *>() : QList<QQuickItem *>()) {
            // The type is matched by its class name, which needs no header for it. Hidden icons
            // and those without width are passed over, as there would be nothing to measure.
            if (item->inherits("PlicoraIcon") && item->isVisible() && item->width() > 0) {
                found = item;
                break;
            }
        }
        if (!found) {
            qWarning() << "no icon in" << rowName;
            return {};
        }
        return pick(image, found);
    }

    Indicator indicator(const QImage &image, const QString &rowName)
    {
        auto *row = m_window->findChild<QQuickItem *>(rowName);
        if (!row) {
            qWarning() << "no row" << rowName;
            return {};
        }
        QQuickItem *control = nullptr;
        for (QQuickItem *item : row->findChildren<QQuickItem *>()) {
            // Looks for the button nested inside the row, which draws the switch, check box or
            // radio button.
            if (item->inherits("QQuickAbstractButton") && item != row) {
                control = item;
                break;
            }
        }
        // The indicator property holds the drawn shape alone, so a label cannot add to the
        // contrast. Without a nested control the shape is null as well, and one warning covers
        // both cases.
        auto *shape = control ? control->property("indicator").value<QQuickItem *>() : nullptr;
        if (!shape) {
            qWarning() << "no inner control in" << rowName;
            return {};
        }
        return pick(image, shape);
    }

    static Indicator pick(const QImage &image, QQuickItem *shape)
    {
        const qreal scale = image.devicePixelRatio();
        const QRectF rect = shape->mapRectToScene(QRectF(0, 0, shape->width(), shape->height()));
        // Scene coordinates are logical, while the picture is in device pixels. The position is
        // rounded down and the size up, so that a partly covered edge is kept: at a scale of 1.5,
        // x 10 and width 21 become 15 and 32.
        const QRect pixels(qFloor(rect.x() * scale), qFloor(rect.y() * scale), qCeil(rect.width() * scale), qCeil(rect.height() * scale));
        // The row beside the control, between it and the text.
        const QPoint beside(pixels.left() - qRound(4 * scale), pixels.center().y());
        return {image.copy(pixels), image.pixelColor(beside)};
    }

    // Declared before m_window, so that the members' own destruction also removes the window
    // before its engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QTEST_MAIN(TestFormContrast)

#include "tst_formcontrast.moc"
