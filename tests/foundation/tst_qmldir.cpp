// SPDX-License-Identifier: LGPL-2.1-or-later
// Every module's generated qmldir, line by line: the header lines exactly, then
// one line for each QML-file type that exists, in the promised order, then the
// internal lines.
#include "moduletable.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class QmldirTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qmldir_data();
    void qmldir();
};

void QmldirTest::qmldir_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < libraryModules().size(); ++i) {
        QTest::newRow(qPrintable(libraryModules().at(i).uri)) << int(i);
    }
}

static bool typeSourceExists(const ModuleDescription &module, const QString &type)
{
    const QString root = QStringLiteral(PLICORA_SOURCE_DIR) + u'/';
    if (QFileInfo::exists(root + module.sourceDir + u'/' + type + u".qml"_s)) {
        return true;
    }
    // The labs module registers some of the components module's files again.
    return module.uri.endsWith(u".labs.components"_s) && QFileInfo::exists(root + u"src/components/"_s + type + u".qml"_s);
}

void QmldirTest::qmldir()
{
    QFETCH(int, index);
    const ModuleDescription &module = libraryModules().at(index);

    QFile file(QStringLiteral(PLICORA_QML_DIR) + u'/' + module.uriPath() + u"/qmldir"_s);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY2(content.endsWith(u'\n'), "the qmldir ends with an empty line");
    const QStringList lines = content.split(u'\n', Qt::SkipEmptyParts);

    QStringList expected{
        u"module "_s + module.uri,
        u"linktarget "_s + module.linkTarget,
        u"optional plugin "_s + module.pluginBaseName(),
        u"classname "_s + module.underscored() + u"Plugin"_s,
        u"typeinfo "_s + module.typeInfo(),
    };
    for (const QString &dependency : module.depends) {
        expected << u"depends "_s + dependency;
    }
    expected << u"prefer :/qt/qml/"_s + module.uriPath() + u'/';
    for (const QString &type : module.types) {
        if (typeSourceExists(module, type)) {
            expected << type.section(u'/', -1) + u' ' + module.typeVersion + u' ' + type + u".qml"_s;
        }
    }
    expected << module.internalLines;

    if (module.uri == u"org.vexal.plicoraaddons.statefulapp"_s) {
        // The base library lists its own types after the header.
        QCOMPARE(lines.mid(0, expected.size()), expected);
        return;
    }
    QCOMPARE(lines, expected);
}

QTEST_GUILESS_MAIN(QmldirTest)

#include "tst_qmldir.moc"
