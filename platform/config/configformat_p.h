// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QSettings>
#include <QString>

// The file format of the configuration store, plugged into QSettings so that
// its locking and its merging of concurrent writers stay in use.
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
// with "[", "#" or ";". Lines beginning with "#" or ";" are comments. Lines
// that cannot be read are reported, kept, and written back unchanged, as are
// comments, at the top of their group.
//
// Inside QSettings, a group and a key form the path "group/key", each part
// with "%", "/" and "\" percent-encoded so that neither QSettings nor the
// file mistakes a "/" of a name for a level of groups.
namespace PlicoraConfigFormat
{
QSettings::Format format();

QString settingsKey(const QString &group, const QString &key);
QString encodePart(const QString &part);
QString decodePart(const QString &part);
// Keys of QSettings that stand for kept lines, not entries.
bool isKeptLine(const QString &decodedKey);

QString escape(const QString &text, bool isKey);
QString unescape(QStringView text);

bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);
}
