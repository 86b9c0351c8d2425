// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The file format of the configuration store.
//
// A file is UTF-8 text:
//
//   top=entries before any group
//
//   [Notification Messages]
//   a/b c=true
//   :sharedAnswer=false
//
// Groups and keys are written exactly as given, "/" and spaces included.
// Only what would otherwise change the meaning of a line is escaped: "\\" for
// a backslash, "\n", "\r", "\t", "\s" for a space at either end, and "\xHH"
// for other control characters, for "=" in a key and for a key beginning
// with "[", "#" or ";". So no text written changes the lines around it, the
// group it belongs to or another group. Lines beginning with "#" or ";" are
// comments. Lines that cannot be read are reported, kept, and written back
// unchanged, as are comments, at the top of their group.
namespace PlicoraConfigFormat
{
struct Group {
    // Comments and lines that could not be read, as they stand in the file.
    QList<QByteArray> keptLines;
    QMap<QString, QString> entries;
};

// The groups of a file by name; "" holds the entries before any group.
using Content = QMap<QString, Group>;

QString escape(const QString &text, bool isKey);
QString unescape(QStringView text);

// Reads a file's bytes; bad lines give warnings naming fileName and are kept.
Content parse(const QByteArray &data, const QString &fileName);
QByteArray serialize(const Content &content);
}
