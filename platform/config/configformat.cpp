// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configformat_p.h"

#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QStringDecoder>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

using namespace Qt::StringLiterals;

namespace
{
// The prefix of the keys under which kept lines are stored; a control
// character never appears in an encoded name.
constexpr QChar keptLineMark = QChar(0x01);

QString deviceName(QIODevice &device)
{
    if (auto *file = qobject_cast<QFile *>(&device)) {
        return file->fileName();
    }
    return u"(configuration)"_s;
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QString hexEscape(char16_t c)
{
    return u"\\x%1"_s.arg(uint(c), 2, 16, QChar(u'0'));
}
}

namespace PlicoraConfigFormat
{
QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(u"rc"_s, read, write, Qt::CaseSensitive);
    return registered;
}

QString encodePart(const QString &part)
{
    QString result;
    result.reserve(part.size());
    for (const QChar c : part) {
        if (c == u'%') {
            result += u"%25"_s;
        } else if (c == u'/') {
            result += u"%2F"_s;
        } else if (c == u'\\') {
            result += u"%5C"_s;
        } else {
            result += c;
        }
    }
    return result;
}

QString decodePart(const QString &part)
{
    QString result;
    result.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QStringView code = QStringView(part).mid(i, 3);
        if (code == u"%25") {
            result += u'%';
        } else if (code == u"%2F") {
            result += u'/';
        } else if (code == u"%5C") {
            result += u'\\';
        } else {
            result += part.at(i);
            continue;
        }
        i += 2;
    }
    return result;
}

QString settingsKey(const QString &group, const QString &key)
{
    if (group.isEmpty()) {
        return encodePart(key);
    }
    return encodePart(group) + u'/' + encodePart(key);
}

bool isKeptLine(const QString &decodedKey)
{
    return decodedKey.startsWith(keptLineMark);
}

QString escape(const QString &text, bool isKey)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool atEnd = i == 0 || i == text.size() - 1;
        switch (c) {
        case u'\\':
            result += u"\\\\"_s;
            break;
        case u'\n':
            result += u"\\n"_s;
            break;
        case u'\r':
            result += u"\\r"_s;
            break;
        case u'\t':
            result += u"\\t"_s;
            break;
        case u' ':
            result += atEnd ? u"\\s"_s : u" "_s;
            break;
        case u'=':
            result += isKey ? hexEscape(c) : u"="_s;
            break;
        case u'[':
        case u'#':
        case u';':
            result += isKey && i == 0 ? hexEscape(c) : QString(QChar(c));
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                result += hexEscape(c);
            } else {
                result += QChar(c);
            }
        }
    }
    return result;
}

QString unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 >= text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == u'\\') {
            result += u'\\';
        } else if (next == u'n') {
            result += u'\n';
        } else if (next == u'r') {
            result += u'\r';
        } else if (next == u't') {
            result += u'\t';
        } else if (next == u's') {
            result += u' ';
        } else if (next == u'x' && i + 3 < text.size() && isHex(text.at(i + 2)) && isHex(text.at(i + 3))) {
            result += QChar(char16_t(text.mid(i + 2, 2).toUShort(nullptr, 16)));
            i += 2;
        } else {
            // Not an escape of ours: the backslash stays a backslash.
            result += c;
            continue;
        }
        ++i;
    }
    return result;
}

bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString name = deviceName(device);
    QByteArray data = device.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
    }
    QString group;
    int kept = 0;
    int lineNumber = 0;
    const auto keep = [&](const QByteArray &line) {
        map.insert(settingsKey(group, QString(keptLineMark) + u"%1"_s.arg(kept++, 6, 10, QChar(u'0'))), line);
    };
    for (const QByteArray &rawLine : data.split('\n')) {
        ++lineNumber;
        QByteArray bytes = rawLine;
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        const QString line = decoded.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (decoder.hasError()) {
            qCWarning(lcConfig, "%s:%d: not UTF-8 text; the line is kept as it is and not read", qPrintable(name),
                      lineNumber);
            keep(bytes);
            continue;
        }
        if (line.startsWith(u'#') || line.startsWith(u';')) {
            keep(bytes);
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                qCWarning(lcConfig, "%s:%d: a group name without its closing \"]\"; the line is kept and not read",
                          qPrintable(name), lineNumber);
                keep(bytes);
                continue;
            }
            group = unescape(QStringView(line).mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals > 0 ? unescape(QStringView(line).left(equals).trimmed()) : QString();
        if (key.isEmpty()) {
            qCWarning(lcConfig, "%s:%d: neither an entry nor a group; the line is kept and not read", qPrintable(name),
                      lineNumber);
            keep(bytes);
            continue;
        }
        map.insert(settingsKey(group, key), unescape(QStringView(line).mid(equals + 1).trimmed()));
    }
    // Whatever could be read is the content: failing here would make QSettings
    // write the file back with nothing but this process's own changes.
    return true;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map)
{
    struct Group {
        QList<QByteArray> keptLines;
        QList<std::pair<QString, QString>> entries;
    };
    QMap<QString, Group> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString &path = it.key();
        const qsizetype slash = path.indexOf(u'/');
        const QString group = slash < 0 ? QString() : decodePart(path.left(slash));
        const QString key = decodePart(slash < 0 ? path : path.mid(slash + 1));
        if (isKeptLine(key)) {
            groups[group].keptLines.append(it.value().toByteArray());
        } else {
            groups[group].entries.append({key, it.value().toString()});
        }
    }
    QByteArray out;
    bool first = true;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!first) {
            out += '\n';
        }
        first = false;
        if (!it.key().isEmpty()) {
            out += '[' + escape(it.key(), false).toUtf8() + "]\n";
        }
        for (const QByteArray &line : it->keptLines) {
            out += line + '\n';
        }
        for (const auto &[key, value] : it->entries) {
            out += escape(key, true).toUtf8() + '=' + escape(value, false).toUtf8() + '\n';
        }
    }
    return device.write(out) == out.size();
}
}
