// SPDX-License-Identifier: LGPL-2.1-or-later
// Prints the colour of each name read from standard input, one a line, under
// the Qt Quick Controls style of its environment. Run by tst_nameutils as the
// second process whose colours must match its own.
#include "nameutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        return 1;
    }
    const NameUtils utils;
    QTextStream out(stdout);
    const QList<QByteArray> lines = input.readAll().split('\n');
    for (qsizetype i = 0; i + 1 < lines.size() || (i < lines.size() && !lines.at(i).isEmpty()); ++i) {
        out << utils.colorsFromString(QString::fromUtf8(lines.at(i))).name() << '\n';
    }
    return 0;
}
