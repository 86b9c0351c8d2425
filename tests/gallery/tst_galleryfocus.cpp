// SPDX-License-Identifier: LGPL-2.1-or-later
// The gallery by keyboard: its lists, which take the focus for their rows,
// show on the current row that they have it, read back from the window.
#include "testcolors.h"
#include "testsetup.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestGalleryFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The gallery's lists have the keyboard, not their rows: the current row
    // shows it.
    void galleryListsShowFocus_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("rows");
        // -1: as many rows as the gallery has pages.
        QTest::newRow("page list") << u"framework"_s << -1;
        QTest::newRow("people of the components page") << u"components"_s << 12;
    }

    void galleryListsShowFocus()
    {
        QFETCH(QString, pageName);
        QFETCH(int, rows);
        QQmlEngine engine;
        PlicoraTest::prepareEngine(&engine);
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(PLICORA_SOURCE_DIR "/examples/gallery/Main.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        const QQmlListReference pages(window.get(), "pages");
        int pageIndex = -1;
        for (qsizetype i = 0; i < pages.count(); ++i) {
            if (pages.at(i)->property("name").toString() == pageName) {
                pageIndex = int(i);
            }
        }
        QVERIFY2(pageIndex >= 0, qPrintable(pageName));
        window->setProperty("pageIndex", pageIndex);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // The list with that many rows; on the components page, the one
        // inside the page rather than the page list.
        if (rows < 0) {
            rows = int(pages.count());
        }
        QQuickItem *list = nullptr;
        auto *loader = window->findChild<QQuickItem *>(u"pageLoader"_s);
        QVERIFY(loader);
        QObject *scope = pageIndex == 0 ? static_cast<QObject *>(window.get()) : loader;
        for (QQuickItem *item : scope->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickListView") && item->property("count").toInt() == rows
                && (pageIndex == 0) != loader->isAncestorOf(item)) {
                list = item;
                break;
            }
        }
        QVERIFY(list);
        QTRY_VERIFY(list->property("currentItem").value<QQuickItem *>() != nullptr);
        auto *row = list->property("currentItem").value<QQuickItem *>();

        QTest::qWait(50);
        const QImage before = window->grabWindow();
        list->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::qWait(50);
        const QImage after = window->grabWindow();

        const qreal scale = after.devicePixelRatio();
        const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRect pixels = QRect(qFloor(area.x() * scale), qFloor(area.y() * scale), qFloor(area.width() * scale),
                                   qFloor(area.height() * scale))
                                 .intersected(after.rect());
        const double share = PlicoraTest::changedShare(before, after, pixels);
        QVERIFY2(share > 0.02, qPrintable(u"focus changes %1 of the current row's pixels"_s.arg(share, 0, 'f', 3)));
    }
};

QTEST_MAIN(TestGalleryFocus)

#include "tst_galleryfocus.moc"
