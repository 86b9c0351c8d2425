// SPDX-License-Identifier: LGPL-2.1-or-later
// What a settings page of form cards costs to create and lay out, next to
// the same page built from the plain controls of Qt Quick Controls' Basic
// style: fifty rows in five cards (text with description, switch, check,
// radio, label with text field), and each kind of row on its own.
//
//   bench_formcard                 instructions of every pair, counted by
//                                  callgrind, and their ratios
//   bench_formcard page            only the fifty-row pages
//   bench_formcard --measure NAME  (used by the above) counts one variant
#include "instructioncount.h"

#include <localizer.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Generates matching QML pages of form cards and of plain controls, and prints how many
// instructions each pair takes. The parent process walks the list from variants() two entries at a
// time and starts itself under callgrind for each page and phase. The child, in measureVariant(),
// finds its page by name, builds it once to warm up, then counts either creation with layout or
// layout alone. Names travel as command-line arguments, so parent and child must build the same
// list. Each kind of row gets a card of ten rows, which makes fifty for the full page.
constexpr int rowsPerCard = 10;

enum Kind { Text, Switch, Check, Radio, Field };
constexpr Kind allKinds[] = {Text, Switch, Check, Radio, Field};
// Indexed by the value of Kind, so the order must follow the enumerators: Switch is 1 and gives
// "switch". A new kind needs an entry here, in allKinds, and in the switches of formRow() and
// plainRow().
const char *const kindNames[] = {"text and description", "switch", "check", "radio", "label and text field"};

QByteArray formRow(Kind kind, int i)
{
    const QByteArray n = QByteArray::number(i);
    switch (kind) {
    case Text:
        return "FormCard.FormTextDelegate { text: \"Entry " + n + "\"; description: \"What entry " + n + " means\" }\n";
    case Switch:
        return "FormCard.FormSwitchDelegate { text: \"Switch " + n + "\" }\n";
    case Check:
        return "FormCard.FormCheckDelegate { text: \"Check " + n + "\" }\n";
    case Radio:
        return "FormCard.FormRadioDelegate { text: \"Choice " + n + "\" }\n";
    case Field:
        return "FormCard.FormTextDelegate { text: \"Name " + n + "\"; trailing: Controls.TextField {} }\n";
    }
    // Each enumerator returns above, so an empty row comes only from a value outside the enum.
    return {};
}

QByteArray plainRow(Kind kind, int i)
{
    const QByteArray n = QByteArray::number(i);
    switch (kind) {
    case Text:
        // ItemDelegate shows a single text, so its content item is replaced by a column of two
        // labels to match the text and description of the form row.
        return "Controls.ItemDelegate { Layout.fillWidth: true; contentItem: ColumnLayout {"
               " Controls.Label { text: \"Entry " + n + "\" } Controls.Label { text: \"What entry " + n + " means\" } } }\n";
    case Switch:
        return "Controls.SwitchDelegate { Layout.fillWidth: true; text: \"Switch " + n + "\" }\n";
    case Check:
        return "Controls.CheckDelegate { Layout.fillWidth: true; text: \"Check " + n + "\" }\n";
    case Radio:
        return "Controls.RadioDelegate { Layout.fillWidth: true; text: \"Choice " + n + "\" }\n";
    case Field:
        return "RowLayout { Layout.fillWidth: true; Controls.Label { text: \"Name " + n + "\" }"
               " Controls.TextField { Layout.fillWidth: true } }\n";
    }
    return {};
}

// A page of the library's form cards, or the same page of plain controls, with
// a card for each of `kinds`.
QByteArray pageSource(bool form, const QList<Kind> &kinds)
{
    QByteArray cards;
    for (const Kind kind : kinds) {
        QByteArray rows;
        for (int i = 0; i < rowsPerCard; ++i) {
            rows += form ? formRow(kind, i) : plainRow(kind, i);
        }
        // The plain card is a frame without padding or spacing around a column, and its rows fill
        // the width through Layout.fillWidth.
        cards += form ? "FormCard.FormCard {\n" + rows + "}\n"
                      : "Controls.Frame { Layout.fillWidth: true; padding: 0\n ColumnLayout { anchors.fill: parent; spacing: 0\n"
                            + rows + "}\n}\n";
    }
    // Both pages use the same imports, so the two sources differ only in the components they
    // create.
    const QByteArray imports = "import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls as Controls\n"
                               "import org.vexal.plicoraaddons.formcard as FormCard\n";
    if (form) {
        return imports + "FormCard.FormCardPage {\nanchors.fill: parent\n" + cards + "}\n";
    }
    return imports + R"(
Controls.Page {
    anchors.fill: parent
    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        Controls.ScrollBar.vertical: Controls.ScrollBar {}
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
)" + cards + R"(
        }
    }
}
)";
}

struct Variant {
    QByteArray name;
    bool form;
    QList<Kind> kinds;
};

// Form card and plain page must stay next to each other, form card first, because main() pairs
// entry i with entry i + 1. The two full pages come first for the "page" mode, followed by a pair
// for each kind, such as "switch, form card" and "switch, plain controls". Names must be unique,
// as the child takes the first match.
QList<Variant> variants()
{
    QList<Variant> result{{"page, form cards", true, {Text, Switch, Check, Radio, Field}},
                          {"page, plain controls", false, {Text, Switch, Check, Radio, Field}}};
    for (const Kind kind : allKinds) {
        const QByteArray name(kindNames[kind]);
        result.append({name + ", form card", true, {kind}});
        result.append({name + ", plain controls", false, {kind}});
    }
    return result;
}

// In the child under callgrind: compiles the variant and creates it once, then
// counts one more creation with its first layout, and the layout alone.
int measureVariant(const QByteArray &name, const QByteArray &phase)
{
    const QList<Variant> all = variants();
    // The iterator points into `all`, which therefore has to stay alive until the page source has
    // been built.
    const auto it = std::find_if(all.begin(), all.end(), [&](const Variant &v) { return v.name == name; });
    if (it == all.end()) {
        std::fprintf(stderr, "unknown variant %s\n", name.constData());
        return 1;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(PLICORA_QML_DIR));
    Localizer::install(&engine);
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QQmlComponent component(&engine);
    component.setData(pageSource(it->form, it->kinds), QUrl(u"bench.qml"_s));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto create = [&]() {
        QObject *object = component.beginCreate(engine.rootContext());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            // With the parent set before completion, the page's "anchors.fill: parent" binds to
            // the window's content item, and the page gets the window's size of 800 by 600.
            item->setParentItem(window.contentItem());
        }
        component.completeCreate();
        return std::unique_ptr<QObject>(object);
    };
    // Runs the pending polish step of the window's items, where Qt Quick layouts arrange their
    // children, without rendering a frame. It uses Qt's private API, so it may need a change with
    // a new Qt version.
    auto layOut = [&]() { QQuickWindowPrivate::get(&window)->polishItems(); };
    {
        // Types, compilation units and style are loaded by the first page.
        auto warm = create();
        layOut();
    }
    // The warm-up page is gone at the end of its block; this also destroys what it left to
    // deleteLater(), so neither is part of the counted work.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Any phase other than "create" counts the layout alone. In both branches the page is declared
    // so that it outlives stopCounting(), which keeps its destruction out of the count.
    if (phase == "create") {
        InstructionCount::startCounting();
        auto page = create();
        layOut();
        InstructionCount::stopCounting();
    } else {
        // No events may be processed between this creation and the counted layout, or the window
        // could polish the page early and leave little to count.
        auto page = create();
        InstructionCount::startCounting();
        layOut();
        InstructionCount::stopCounting();
    }
    return 0;
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    const QStringList arguments = app.arguments();
    // This check comes first, so that a child only measures and never starts further children.
    if (arguments.size() == 4 && arguments.at(1) == "--measure"_L1) {
        return measureVariant(arguments.at(2).toUtf8(), arguments.at(3).toUtf8());
    }
    const bool pageOnly = arguments.contains("page"_L1);
    const QList<Variant> all = variants();
    std::printf("Instructions to create and lay out, counted by callgrind (M = million);"
                " in brackets the layout pass alone\n");
    // Steps over pairs: i is the form card page and i + 1 its plain counterpart. The seven or so
    // lines of output are really one per pair, and "page" stops after the first.
    for (qsizetype i = 0; i + 1 < all.size(); i += 2) {
        if (pageOnly && i > 0) {
            break;
        }
        // The first index is the page (0 form card, 1 plain) and the second the phase (0 creation
        // with layout, 1 layout alone).
        qint64 counts[2][2];
        for (int j = 0; j < 2; ++j) {
            for (int phase = 0; phase < 2; ++phase) {
                QString error;
                // Each figure comes from a process of its own, so a pair takes four runs. The name
                // is passed as one list element, so its spaces and commas need no quoting.
                counts[j][phase] = InstructionCount::measure({u"--measure"_s, QString::fromUtf8(all.at(i + j).name),
                                                              phase == 0 ? u"create"_s : u"layout"_s},
                                                             &error);
                if (counts[j][phase] < 0) {
                    std::fprintf(stderr, "%s: %s\n", all.at(i + j).name.constData(), qPrintable(error));
                    return 1;
                }
            }
        }
        // The ratio uses the creation counts, which already contain a layout pass; the figure in
        // brackets is part of that cost, not an addition to it. Counts of 90 M and 60 M give a
        // ratio of 1.50.
        std::printf("%-36s %8.2f M (%6.2f M)   %-36s %8.2f M (%6.2f M)   ratio %.2f\n", all.at(i).name.constData(),
                    counts[0][0] / 1e6, counts[0][1] / 1e6, all.at(i + 1).name.constData(), counts[1][0] / 1e6,
                    counts[1][1] / 1e6, double(counts[0][0]) / double(counts[1][0]));
        // Shows each finished line at once, even when output goes to a pipe, as the next pair
        // means four more slow runs.
        std::fflush(stdout);
    }
    return 0;
}
