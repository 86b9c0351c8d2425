// SPDX-License-Identifier: LGPL-2.1-or-later
// The message dialog as the application's window shows it: mirrored with
// the application's layout direction, which no item's mirroring reaches in
// the overlay, and what assistive technology is told of it.
#include "testsetup.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The alias lets the tests reach the dialog through the root object. Two buttons are needed
// because the tests compare their order, and the warning type gives the dialog the name that
// accessibility() expects.
const QByteArray dialogSource = R"(
import QtQuick
import QtQuick.Templates as T
import org.vexal.plicoraaddons.components

Item {
    property alias dialog: dialog
    anchors.fill: parent

    MessageDialog {
        id: dialog
        dialogType: MessageDialog.Warning
        dontShowAgainName: "viewTest"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel

        Text {
            text: "The disk is almost full."
        }
    }
}
)";

// Scene coordinates make items with different parents comparable, such as the icon in the dialog
// and the buttons in its footer.
qreal sceneX(const QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0)).x();
}

void ignoreUpdates(QAccessibleEvent *)
{
}

void ignoreRoot(QObject *)
{
}
}

class TestMessageDialogView : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // Members are destroyed in reverse order, but cleanup() does not rely on that: it takes down
    // the root item, the window and the engine explicitly.
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;

    // Valid only between init() and cleanup(), while there is a root object.
    QObject *dialog() const
    {
        return m_root->property("dialog").value<QObject *>();
    }

    // Searches the QObject children, not the visual ones, and gives null if none has the name.
    // Callers have to check the result.
    QQuickItem *find(const char *objectName) const
    {
        return dialog()->findChild<QQuickItem *>(QLatin1StringView(objectName));
    }

    QQuickItem *footer() const
    {
        return dialog()->property("footer").value<QQuickItem *>();
    }

    QQuickItem *footerChild(const char *objectName) const
    {
        return footer()->findChild<QQuickItem *>(QLatin1StringView(objectName));
    }

    // A popup reports `opened` only once its enter transition is over, so positions taken
    // afterwards are not those of a moving dialog. False means that this did not happen within the
    // default five seconds of qWaitFor().
    bool openDialog()
    {
        QMetaObject::invokeMethod(dialog(), "open");
        return QTest::qWaitFor([this] {
            return dialog()->property("opened").toBool();
        });
    }

    // The button of the footer showing `text`.
    QQuickItem *button(const QString &text) const
    {
        const auto items = footer()->findChildren<QQuickItem *>();
        for (QQuickItem *item : items) {
            // The class is matched by name because it belongs to Qt's private API. The check box
            // is a button by inheritance too, so it is left out by its object name.
            if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text
                && item->objectName() != "dontShowAgainCheckBox"_L1) {
                return item;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Accessibility events go nowhere: no bridge to the platform.
        QAccessible::installUpdateHandler(ignoreUpdates);
        QAccessible::installRootObjectHandler(ignoreRoot);
    }

    void init()
    {
        // The direction belongs to the whole application, so it is set to a known value before the
        // dialog is built. Engine, window and dialog are new for each row.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        m_engine = new QQmlEngine;
        PlicoraTest::prepareEngine(m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(800, 600);
        QQmlComponent component(m_engine);
        component.setData(dialogSource, QUrl(u"qrc:/tst_messagedialogview/View.qml"_s));
        m_root.reset(component.createWithInitialProperties({}, m_engine->rootContext()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        // An item made by a component has no visual parent. Without this one it would belong to no
        // window, and the dialog would have no overlay to open in. The visual parent does not own
        // the item; m_root does.
        qobject_cast<QQuickItem *>(m_root.get())->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The QML objects go before the engine that made them. The direction is put back even when a
    // test stopped halfway with the other one set.
    void cleanup()
    {
        m_root.reset();
        m_window.reset();
        delete m_engine;
        m_engine = nullptr;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void followsLayoutDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("left to right") << false << false;
        QTest::newRow("right to left") << true << false;
        QTest::newRow("turned right to left while open") << true << true;
    }

    void followsLayoutDirection()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, whileOpen);
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        // Set before opening, the direction tests how the dialog is laid out at first; set
        // afterwards, it tests that an open dialog follows a change.
        if (!whileOpen) {
            QGuiApplication::setLayoutDirection(direction);
        }
        QVERIFY(openDialog());
        if (whileOpen) {
            QGuiApplication::setLayoutDirection(direction);
        }

        QQuickItem *icon = find("messageDialogIcon");
        QQuickItem *heading = find("messageDialogHeading");
        QQuickItem *checkBox = footerChild("dontShowAgainCheckBox");
        QQuickItem *buttonBox = footerChild("messageDialogButtonBox");
        QVERIFY(icon && heading && checkBox && buttonBox);
        QQuickItem *ok = button(u"OK"_s);
        QQuickItem *cancel = button(u"Cancel"_s);
        QVERIFY(ok && cancel);

        // The icon leads the heading: it is to the left of it from left to right, and to the right
        // of it when mirrored. The comparison is retried because the layout may settle only after
        // some events.
        QTRY_COMPARE(sceneX(icon) > sceneX(heading), rightToLeft);
        QCOMPARE(checkBox->property("mirrored").toBool(), rightToLeft);
        // The buttons gather at the end of the row: the right, or the left.
        const auto buttonsAtRight = [&] {
            const qreal boxLeft = sceneX(buttonBox);
            const qreal boxRight = boxLeft + buttonBox->width();
            const qreal buttonsLeft = std::min(sceneX(ok), sceneX(cancel));
            const qreal buttonsRight = std::max(sceneX(ok) + ok->width(), sceneX(cancel) + cancel->width());
            return boxRight - buttonsRight < buttonsLeft - boxLeft;
        };
        QCOMPARE(buttonsAtRight(), !rightToLeft);
        QCOMPARE(buttonBox->property("mirrored").toBool(), rightToLeft);

        // Turned the other way, everything follows, the order of the buttons too.
        const bool okLeftOfCancel = sceneX(ok) < sceneX(cancel);
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        QTRY_COMPARE(sceneX(icon) > sceneX(heading), !rightToLeft);
        QCOMPARE(checkBox->property("mirrored").toBool(), !rightToLeft);
        QTRY_COMPARE(sceneX(ok) < sceneX(cancel), !okLeftOfCancel);
        QCOMPARE(buttonsAtRight(), rightToLeft);
    }

    void accessibility()
    {
        QVERIFY(openDialog());
        // A screen reader that starts while the dialog is open.
        QAccessible::setActive(true);
        // The content item sits inside the item of the popup itself, which is the one that carries
        // the dialog's role and name.
        QQuickItem *popupItem = dialog()->property("contentItem").value<QQuickItem *>()->parentItem();
        QVERIFY(popupItem);
        QAccessibleInterface *dialogInterface = QAccessible::queryAccessibleInterface(popupItem);
        QVERIFY(dialogInterface);
        QCOMPARE(dialogInterface->role(), QAccessible::Dialog);
        QCOMPARE(dialogInterface->text(QAccessible::Name), u"Warning"_s);

        QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(find("messageDialogHeading"));
        QVERIFY(heading);
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Name), u"Warning"_s);

        QAccessibleInterface *checkBox = QAccessible::queryAccessibleInterface(footerChild("dontShowAgainCheckBox"));
        QVERIFY(checkBox);
        QCOMPARE(checkBox->role(), QAccessible::CheckBox);
        QCOMPARE(checkBox->text(QAccessible::Name), u"Do not show again"_s);
        QVERIFY(checkBox->state().checkable);
        // The box must start unchecked, or the toggle below would clear it and the wait for
        // `checked` would fail.
        QVERIFY(!checkBox->state().checked);
        QAccessibleActionInterface *actions = checkBox->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggles through the accessibility interface, as a screen reader would, and the result is
        // then read from the QML property to show that the action reached the control.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(footerChild("dontShowAgainCheckBox")->property("checked").toBool());

        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(button(u"OK"_s));
        QVERIFY(ok);
        QCOMPARE(ok->role(), QAccessible::Button);
    }
};

int main(int argc, char *argv[])
{
    // Windows and the layout direction need a QGuiApplication; a QCoreApplication would not do
    // here.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tst_messagedialogview"_s);
    TestMessageDialogView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagedialogview.moc"
