// SPDX-License-Identifier: LGPL-2.1-or-later
// Focus that the user can see: moving the keyboard onto a focus stop of the
// components changes the pixels it draws, read back from the window.
#include "testcolors.h"
#include "testsetup.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The window property hands the dialog to the C++ side; inside its binding, the id takes
// precedence over the property of the same name. Save and Cancel supply the buttons from which the
// test starts.
const auto dialogSource = uR"(
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.components
Plicora.ApplicationWindow {
    property QtObject dialog: dialog
    width: 600
    height: 400
    MessageDialog {
        id: dialog
        dontShowAgainName: "tst_focuspixels-never-stored"
        standardButtons: T.Dialog.Save | T.Dialog.Cancel
        Text { text: "Save the changes?" }
    }
}
)"_s;

}

class TestFocusPixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The "Do not show again" row draws its focus, which its missing
    // background would not.
    void dontShowAgainRowShowsFocus()
    {
        QQmlEngine engine;
        PlicoraTest::prepareEngine(&engine);
        QQmlComponent component(&engine);
        component.setData(dialogSource.toUtf8(), QUrl(u"file:///dialog.qml"_s));
        // Declared after the engine and the component, so the window is destroyed before them.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Key events and active focus need an active window, not just an exposed one.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QObject *dialog = window->property("dialog").value<QObject *>();
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());

        auto *row = window->findChild<QQuickItem *>(u"dontShowAgainCheckBox"_s);
        QVERIFY(row && row->isVisible());
        auto *box = window->findChild<QQuickItem *>(u"messageDialogButtonBox"_s);
        QVERIFY(box);
        // The keyboard on the first button, then Shift+Tab back to the row.
        QQuickItem *first = nullptr;
        // The order of the children need not be the order on screen, so the smallest scene x
        // decides: of buttons at 300 and 400, the one at 300 wins whichever comes first.
        for (QQuickItem *item : box->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickAbstractButton") && item->isVisible()
                && (!first || item->mapToScene({}).x() < first->mapToScene({}).x())) {
                first = item;
            }
        }
        QVERIFY(first);
        // A keyboard reason makes Qt Quick Controls treat this as visual focus, as a real Tab
        // would.
        first->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasActiveFocus());
        // Lets the drawing settle, so that the first image shows the button focused and the row
        // not.
        QTest::qWait(50);
        const QImage before = window->grabWindow();
        QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(row->hasActiveFocus());
        QTest::qWait(50);
        const QImage after = window->grabWindow();

        const qreal scale = after.devicePixelRatio();
        const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        // The grabbed image is in device pixels while the row is measured in scene units. At a
        // ratio of 2, a row at x 20 with width 300 covers pixels from 40, 600 wide.
        const QRect pixels(qFloor(area.x() * scale), qFloor(area.y() * scale), qFloor(area.width() * scale), qFloor(area.height() * scale));
        const double share = PlicoraTest::changedShare(before, after, pixels);
        // More than one fiftieth must change: for a row of 300 by 40 pixels, more than 240 of its
        // 12,000.
        QVERIFY2(share > 0.02, qPrintable(u"focus changes %1 of the row's pixels"_s.arg(share, 0, 'f', 3)));
    }
};

QTEST_MAIN(TestFocusPixels)

#include "tst_focuspixels.moc"
