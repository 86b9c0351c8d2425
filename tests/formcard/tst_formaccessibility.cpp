// SPDX-License-Identifier: LGPL-2.1-or-later
// What a screen reader sees of the form rows and what its actions do, through
// the same accessibility interfaces that the platform bridge uses.
#include "testsetup.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Builds one QML form holding several kinds of row and examines it through QAccessibleInterface
// objects: roles, names, descriptions, the interfaces below a row, and the effect of press and
// toggle actions. The form is made once, with accessibility already on, and its window and root
// item are shared by the test functions, which find rows by objectName. The label test also builds
// a second form while accessibility is off, then turns it on, to cover a screen reader that starts
// late. The names and descriptions written in the QML text are the expected values in the data
// tables, so both have to change together.
const char *const formSource = R"(
import QtQuick
import QtQuick.Layouts
import org.vexal.plicoraaddons.formcard as FormCard

ColumnLayout {
    width: 400
    spacing: 0

    FormCard.FormHeader {
        objectName: "header"
        title: "Network"
    }
    FormCard.FormButtonDelegate {
        objectName: "button"
        text: "Accounts"
        description: "Two accounts"
    }
    FormCard.FormButtonDelegate {
        objectName: "buttonWithoutDescription"
        text: "Storage"
    }
    FormCard.FormTextDelegate {
        objectName: "text"
        text: "Version"
        description: "1.0"
    }
    FormCard.FormCheckDelegate {
        objectName: "check"
        text: "Show hidden files"
        description: "Files whose names begin with a dot"
    }
    FormCard.FormRadioDelegate {
        objectName: "radio"
        text: "Compact"
        description: "Smaller rows"
    }
    FormCard.FormSwitchDelegate {
        objectName: "switch"
        text: "Airplane mode"
        description: "Turns off every radio"
    }
    FormCard.FormSwitchDelegate {
        objectName: "disabledSwitch"
        text: "Bluetooth"
        enabled: false
    }
}
)";

// The interfaces below an item, depth first.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out)
{
    // Parents come before their descendants and iface itself is not added: for a row with children
    // A (holding A1) and B, out receives A, A1, B. The pointers stay owned by the accessibility
    // framework, so callers must not delete them.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child) {
            out.append(child);
            collect(child, out);
        }
    }
}
}

// Because the form is shared, a state that one function or data row leaves behind is seen by the
// next. A test that depends on a row's state sets it first, as toggleActions() does with
// "checked".
class TestFormAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As with a screen reader running from the start: the platform's
        // accessibility is on before any control is made. No session bus
        // runs under the test display, so it is switched on by hand.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // A platform plugin may offer no accessibility object, and the calls below would then
        // dereference null.
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        showForm(m_view, m_root);
    }

    void cleanupTestCase()
    {
        // The root goes before the view because the view owns the engine in which the root item
        // was created. The members are declared view first, so implicit destruction would follow
        // the same order.
        m_root.reset();
        m_view.reset();
    }

    void rows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("textInside");

        // The form gives this row the description "Two accounts", yet the row's own interface is
        // expected to report none. labels() finds that text on an interface below the row instead.
        QTest::newRow("button") << u"button"_s << QAccessible::ListItem << u"Accounts"_s << QString() << false << false;
        QTest::newRow("text") << u"text"_s << QAccessible::ListItem << u"Version"_s << QString() << false << false;
        QTest::newRow("check") << u"check"_s << QAccessible::CheckBox << u"Show hidden files"_s << QString() << true << false;
        // The radio row leaves its labels readable.
        QTest::newRow("radio") << u"radio"_s << QAccessible::RadioButton << u"Compact"_s << QString() << true << true;
        // The switch works the other way round from the check row: its description sits on the
        // row's own interface, and labels() expects no child to carry it.
        QTest::newRow("switch") << u"switch"_s << QAccessible::CheckBox << u"Airplane mode"_s << u"Turns off every radio"_s << true << false;
    }

    void rows()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, text);
        QFETCH(QString, description);
        QFETCH(bool, checkable);
        QFETCH(bool, textInside);

        QAccessibleInterface *iface = interfaceOf(name);
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), text);
        QCOMPARE(iface->text(QAccessible::Description), description);
        // State flags are one-bit integer fields, so the cast gives QCOMPARE two operands of the
        // same type.
        QCOMPARE(bool(iface->state().checkable), checkable);

        // The drawn check box, radio button or switch mirrors the row and is
        // not announced a second time.
        QList<QAccessibleInterface *> below;
        collect(iface, below);
        bool textFound = false;
        for (QAccessibleInterface *child : std::as_const(below)) {
            QVERIFY2(child->role() != QAccessible::CheckBox && child->role() != QAccessible::RadioButton,
                     qPrintable(child->text(QAccessible::Name)));
            // One match at any depth is enough, so the result tells whether the row's name can be
            // reached a second time below the row.
            textFound = textFound || child->text(QAccessible::Name) == text;
        }
        QCOMPARE(textFound, textInside);
    }

    // Which labels of a row a screen reader reaches, whether it ran before
    // the form was made or was started later.
    void labels_data()
    {
        QTest::addColumn<bool>("startedLater");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("textExposed");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("descriptionExposed");

        // Each row kind is tested twice with the same expectations; only the moment at which
        // accessibility is switched on differs.
        for (const bool later : {false, true}) {
            const char *const when = later ? "started later" : "from the start";
            QTest::addRow("button, %s", when) << later << u"button"_s << u"Accounts"_s << false << u"Two accounts"_s << true;
            // Nothing stands for the empty description.
            QTest::addRow("button without description, %s", when) << later << u"buttonWithoutDescription"_s << u"Storage"_s
                                                                  << false << QString() << false;
            QTest::addRow("text, %s", when) << later << u"text"_s << u"Version"_s << false << u"1.0"_s << true;
            QTest::addRow("check, %s", when) << later << u"check"_s << u"Show hidden files"_s << false
                                             << u"Files whose names begin with a dot"_s << true;
            QTest::addRow("radio, %s", when) << later << u"radio"_s << u"Compact"_s << true << u"Smaller rows"_s << true;
            QTest::addRow("switch, %s", when) << later << u"switch"_s << u"Airplane mode"_s << false << u"Turns off every radio"_s
                                              << false;
        }
    }

    void labels()
    {
        QFETCH(bool, startedLater);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, textExposed);
        QFETCH(QString, description);
        QFETCH(bool, descriptionExposed);

        QQuickItem *root = m_root.get();
        // Declared before laterRoot so that it is destroyed after it: the item has to go while the
        // view's engine still exists.
        std::unique_ptr<QQuickView> view;
        std::unique_ptr<QQuickItem> laterRoot;
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (startedLater) {
            platform->setActive(false);
            QVERIFY(!QAccessible::isActive());
            showForm(view, laterRoot);
            // Switched on again before the failure check, so that a form that could not be built
            // does not leave accessibility off for the tests that follow.
            platform->setActive(true);
            // A failed QVERIFY inside showForm() returns only from showForm(), so the caller has
            // to ask for the result before it uses laterRoot.
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY(QAccessible::isActive());
            root = laterRoot.get();
        }

        // interfaceOf() searches only the shared form, so the lookup here goes through whichever
        // root this data row uses.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(root->findChild<QObject *>(name));
        QVERIFY(iface);
        QList<QAccessibleInterface *> below;
        collect(iface, below);
        QStringList names;
        for (QAccessibleInterface *child : std::as_const(below)) {
            names.append(child->text(QAccessible::Name));
        }
        QCOMPARE(names.contains(text), textExposed);
        // For the row without a description this looks for an empty string, so a single child with
        // an empty name would fail it.
        QCOMPARE(names.contains(description), descriptionExposed);
    }

    void heading()
    {
        // The heading is an item of the window; the header itself is a plain container.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_view.get());
        QVERIFY(iface);
        QList<QAccessibleInterface *> below;
        collect(iface, below);
        const auto heading = std::find_if(below.cbegin(), below.cend(), [](QAccessibleInterface *child) {
            return child->role() == QAccessible::Heading;
        });
        QVERIFY(heading != below.cend());
        QCOMPARE((*heading)->text(QAccessible::Name), u"Network"_s);
    }

    void buttonPress()
    {
        QObject *row = item(u"button"_s);
        // The spies name their signals as strings because the rows are known here only as QObject,
        // without a C++ type that declares the signal.
        QSignalSpy clicked(row, SIGNAL(clicked()));
        QAccessibleInterface *iface = interfaceOf(u"button"_s);
        QVERIFY(iface);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
    }

    void toggleActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("radio");

        for (const QString &row : {u"check"_s, u"radio"_s, u"switch"_s}) {
            for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
                // The last column is true only for the radio row, whose second activation has a
                // different outcome.
                QTest::addRow("%s, %s", qPrintable(row), qPrintable(action)) << row << action << (row == u"radio"_s);
            }
        }
    }

    void toggleActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(bool, radio);

        QObject *row = item(name);
        // The preceding data row may have left the button on: "radio" ends checked after the first
        // action, and the second action needs an unchecked start. The spy is created afterwards,
        // so this reset cannot be counted.
        row->setProperty("checked", false);
        QSignalSpy toggled(row, SIGNAL(toggled()));
        QAccessibleInterface *iface = interfaceOf(name);
        QVERIFY(iface);
        QVERIFY(iface->actionInterface());
        const QStringList names = iface->actionInterface()->actionNames();
        QVERIFY2(names.contains(action), qPrintable(names.join(u", "_s)));

        iface->actionInterface()->doAction(action);
        QVERIFY(row->property("checked").toBool());
        QVERIFY(iface->state().checked);
        QCOMPARE(toggled.count(), 1);

        iface->actionInterface()->doAction(action);
        // A radio button is not unchecked by activating it again.
        QCOMPARE(row->property("checked").toBool(), radio);
        // For the check and switch rows the state runs false, true, false with two signals; for
        // the radio row it runs false, true, true with one.
        QCOMPARE(toggled.count(), radio ? 1 : 2);
    }

    void disabledRowDoesNotMove()
    {
        QObject *row = item(u"disabledSwitch"_s);
        QSignalSpy toggled(row, SIGNAL(toggled()));
        QAccessibleInterface *iface = interfaceOf(u"disabledSwitch"_s);
        QVERIFY(iface);
        QVERIFY(iface->state().disabled);
        for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            // A disabled row may offer no action interface at all. That is accepted, as the test
            // only demands that no action changes the row.
            if (iface->actionInterface()) {
                iface->actionInterface()->doAction(action);
            }
        }
        QVERIFY(!row->property("checked").toBool());
        QCOMPARE(toggled.count(), 0);
    }

private:
    // Makes the form in a window of its own and shows it.
    static void showForm(std::unique_ptr<QQuickView> &view, std::unique_ptr<QQuickItem> &root)
    {
        // The caller keeps both objects, and the root must be released before the view. A failing
        // check leaves this function early with the view, and perhaps the root, already set.
        view = std::make_unique<QQuickView>();
        PlicoraTest::prepareEngine(view->engine());
        QQmlComponent component(view->engine());
        component.setData(formSource, QUrl(u"qrc:/tst_formaccessibility.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The cast gives null both when creation fails and when the root object is not an item;
        // the next check catches either case.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(root);
        // This sets the visual parent only, which puts the form in the window's scene. Deleting
        // the item remains the task of the unique_ptr.
        root->setParentItem(view->contentItem());
        view->resize(400, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    QObject *item(const QString &name) const
    {
        return m_root->findChild<QObject *>(name);
    }

    QAccessibleInterface *interfaceOf(const QString &name) const
    {
        QObject *object = item(name);
        // A missing name gives null, which callers turn into a test failure with QVERIFY before
        // they use the interface.
        return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }

    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_root;
};

// The application object is created before the test functions run; the platform integration used
// in initTestCase() depends on it.
QTEST_MAIN(TestFormAccessibility)

#include "tst_formaccessibility.moc"
