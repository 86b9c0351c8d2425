// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configformat_p.h"

#include <QLoggingCategory>
#include <QStringDecoder>

// Turns the bytes of a configuration file into groups of entries and back. parse() splits the
// bytes into lines, decodes and trims each one, and only then unescapes names and values;
// serialize() escapes them again and writes the groups in map order. unescape() undoes escape(),
// so text with line breaks, outer spaces or marker characters survives the round trip. Comments
// and unreadable lines bypass both and travel as raw bytes.
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

using namespace Qt::StringLiterals;

namespace
{
bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QString hexEscape(char16_t c)
{
    // Pads to two digits, as unescape() reads exactly two: "=" gives \x3d and a character of value
    // 1 gives \x01. Callers pass only characters below 0x80.
    return u"\\x%1"_s.arg(uint(c), 2, 16, QChar(u'0'));
}

// Only the spaces and tabs that surround a line's parts in a hand-written
// file; any other space is part of the text (escape() writes none of these
// unescaped at either end).
QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == u' ' || text.at(begin) == u'\t')) {
        ++begin;
    }
    while (end > begin && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t')) {
        --end;
    }
    return text.sliced(begin, end - begin);
}
}

namespace PlicoraConfigFormat
{
// isKey guards what parse() would misread at the start or middle of an entry line: the key "[a=b"
// becomes \x5ba\x3db, while the same text as a value stays as it is.
QString escape(const QString &text, bool isKey)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Outer spaces must be escaped because parse() trims them. A text of one space is both
        // first and last and becomes \s; three spaces become \s, a plain space and \s.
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
            // An \xHH escape takes four characters: two are skipped here, one after the branches
            // and one by the loop.
            i += 2;
        } else {
            // Not an escape of ours: the backslash stays a backslash.
            result += c;
            // Passes over the extra step below, so the character after the backslash is read in
            // its own right and \q stays \q.
            continue;
        }
        ++i;
    }
    return result;
}

Content parse(const QByteArray &fileData, const QString &fileName)
{
    QByteArrayView data(fileData);
    if (data.startsWith("\xEF\xBB\xBF")) {
        data = data.sliced(3);
    }
    Content content;
    // Entries go to the group that was named last, starting with the nameless one. A group name
    // that occurs twice leads back to the same group, so its parts are merged.
    Group *group = &content[QString()];
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) {
            end = data.size();
        }
        QByteArrayView bytes = data.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Each line has a decoder of its own, so a bad byte costs only the line it is in.
        const QString decoded = decoder.decode(bytes);
        const QStringView line = trimmed(decoded);
        if (line.isEmpty()) {
            continue;
        }
        if (decoder.hasError()) {
            qCWarning(lcConfig, "%s:%d: not UTF-8 text; the line is kept as it is and not read", qPrintable(fileName),
                      lineNumber);
            group->keptLines.append(bytes.toByteArray());
            continue;
        }
        if (line.startsWith(u'#') || line.startsWith(u';')) {
            group->keptLines.append(bytes.toByteArray());
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                qCWarning(lcConfig, "%s:%d: a group name without its closing \"]\"; the line is kept and not read",
                          qPrintable(fileName), lineNumber);
                group->keptLines.append(bytes.toByteArray());
                continue;
            }
            // Trimming comes before unescaping, so that a space written as \s is kept: "[ a\s ]"
            // names the group "a" followed by one space. Only the outer brackets are cut off, so a
            // name may itself contain "]".
            group = &content[unescape(trimmed(line.sliced(1, line.size() - 2)))];
            continue;
        }
        // The first "=" divides the line, which is why escape() hides it in keys but not in
        // values: "a=b=c" is the key "a" with the value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals > 0 ? unescape(trimmed(line.first(equals))) : QString();
        if (key.isEmpty()) {
            qCWarning(lcConfig, "%s:%d: neither an entry nor a group; the line is kept and not read",
                      qPrintable(fileName), lineNumber);
            group->keptLines.append(bytes.toByteArray());
            continue;
        }
        // When a key is repeated within a group, the last value wins.
        group->entries.insert(key, unescape(trimmed(line.sliced(equals + 1))));
    }
    if (content.value(QString()).entries.isEmpty() && content.value(QString()).keptLines.isEmpty()) {
        content.remove(QString());
    }
    return content;
}

QByteArray serialize(const Content &content)
{
    QByteArray out;
    bool first = true;
    // The map sorts by name, so the nameless group comes first; its entries have no header and
    // would join another group if they came later. The fixed order also gives equal content equal
    // bytes, which ConfigFile::sync() relies on to skip a write.
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        if (it->entries.isEmpty() && it->keptLines.isEmpty()) {
            continue;
        }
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
        for (auto entry = it->entries.cbegin(); entry != it->entries.cend(); ++entry) {
            out += escape(entry.key(), true).toUtf8() + '=' + escape(entry.value(), false).toUtf8() + '\n';
        }
    }
    return out;
}
}
