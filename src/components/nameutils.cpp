// SPDX-License-Identifier: LGPL-2.1-or-later
#include "nameutils.h"

#include <QHashFunctions>
#include <QQuickStyle>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace
{
struct Palette {
    QStringView style;
    std::span<const QRgb> colors;
};

constexpr std::array<QRgb, 12> s_defaultColors{
    0xe93a9a, 0xe93d58, 0xe9643a, 0xef973c, 0xe8cb2d, 0xb6e521,
    0x3dd425, 0x00d485, 0x00d3b8, 0x3daee9, 0xb875dc, 0x926ee4,
};

constexpr std::array<QRgb, 16> s_materialColors{
    0xf44336, 0xe91e63, 0x9c27b0, 0x673ab7, 0x3f51b5, 0x2196f3, 0x03a9f4, 0x00bcd4,
    0x009688, 0x4caf50, 0x8bc34a, 0xcddc39, 0xffeb3b, 0xffc107, 0xff9800, 0xff5722,
};

// The first entry is the fallback for every style without a palette of its own.
constexpr std::array<Palette, 2> s_palettes{{
    {u"default", s_defaultColors},
    {u"Material", s_materialColors},
}};

// Long enough for the longest emoji sequences in use (families, tag flags);
// a cluster beyond it is cut rather than scanned to the end of a huge string.
constexpr qsizetype s_clusterWindow = 64;

char32_t codePointAt(QStringView text, qsizetype index, qsizetype *length)
{
    const QChar unit = text.at(index);
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(unit, text.at(index + 1));
    }
    *length = 1;
    return unit.unicode();
}

template<typename Predicate>
bool anyCodePoint(QStringView text, Predicate predicate)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); i += length) {
        if (predicate(codePointAt(text, i, &length))) {
            return true;
        }
    }
    return false;
}

// Code points that only occur inside emoji sequences: joiners, presentation
// selectors, the keycap mark, skin tones, tag letters and flag halves.
bool isEmojiSequencePart(char32_t c)
{
    return c == 0x200d || c == 0xfe0e || c == 0xfe0f || c == 0x20e3 || (c >= 0x1f3fb && c <= 0x1f3ff)
        || (c >= 0xe0020 && c <= 0xe007f) || (c >= 0x1f1e6 && c <= 0x1f1ff);
}

bool isJoinerOrTag(char32_t c)
{
    return c == 0x200d || (c >= 0xe0020 && c <= 0xe007f);
}

// Lone surrogates and control characters would be drawn as broken glyphs or
// not at all, and format characters (direction marks, zero-width spaces) are
// not drawn: none can be a person's initial. The joiner and the tag letters
// of an emoji sequence are format characters too, and stay inside one.
QString withoutInvisibleCharacters(const QString &text)
{
    const auto invisible = [](char32_t c, bool afterVisible) {
        if (QChar::isSurrogate(c)) {
            return true;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
            return !QChar::isSpace(c);
        case QChar::Other_Format:
            return !(afterVisible && isJoinerOrTag(c));
        default:
            return false;
        }
    };
    QString result;
    bool copying = false;
    bool afterVisible = false;
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); i += length) {
        const char32_t c = codePointAt(text, i, &length);
        if (invisible(c, afterVisible)) {
            if (!copying) {
                copying = true;
                result.reserve(text.size());
                result.append(QStringView(text).first(i));
            }
        } else {
            if (copying) {
                result.append(QStringView(text).sliced(i, length));
            }
            afterVisible = !QChar::isSpace(c);
        }
    }
    return copying ? result : text;
}

// Whether a character can stand for a name: neither a space nor invisible
// nor a mark, which is drawn on another character.
bool canBeInitial(char32_t c)
{
    if (QChar::isSpace(c) || QChar::isSurrogate(c)) {
        return false;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

// The first character of a non-empty text as a reader sees it: a whole code
// point, or for an emoji its whole sequence. A letter stays without the
// combining marks that the decomposition split off it.
QStringView firstCharacter(QStringView text)
{
    qsizetype codePointLength = 0;
    codePointAt(text, 0, &codePointLength);

    qsizetype window = std::min(text.size(), s_clusterWindow);
    if (window < text.size() && text.at(window - 1).isHighSurrogate()) {
        ++window;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.first(window));
    const qsizetype clusterEnd = finder.toNextBoundary();
    if (clusterEnd > codePointLength) {
        const QStringView cluster = text.first(clusterEnd);
        if (anyCodePoint(cluster, isEmojiSequencePart)) {
            return cluster;
        }
    }
    return text.first(codePointLength);
}

// The start of a text in decomposed form (NFD), as far as the first
// character can reach: normalising a whole name costs more than quadratic
// time in its length. The start runs on to the next character of combining
// class 0, so its marks are ordered as in the whole text, but not without end.
QString decomposedStart(QStringView text)
{
    qsizetype end = std::min(text.size(), s_clusterWindow);
    const qsizetype limit = std::min(text.size(), 2 * s_clusterWindow);
    qsizetype length = 0;
    while (end < limit && (text.at(end).isLowSurrogate() || QChar::combiningClass(codePointAt(text, end, &length)) != 0)) {
        ++end;
    }
    if (end < text.size() && text.at(end).isLowSurrogate()) {
        ++end;
    }
    return text.first(end).toString().normalized(QString::NormalizationForm_D);
}

QString decomposedFirstCharacter(QStringView text)
{
    if (text.isEmpty()) {
        return QString();
    }
    const QString start = decomposedStart(text);
    return firstCharacter(start).toString();
}

QString firstCharacterUpper(QStringView text)
{
    return decomposedFirstCharacter(text).toUpper();
}

bool isAllowedScript(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Han:
    case QChar::Script_Hangul:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

bool hasScript(QStringView text, QChar::Script script)
{
    return anyCodePoint(text, [script](char32_t c) {
        return QChar::script(c) == script;
    });
}
}

NameUtils::NameUtils(QObject *parent)
    : QObject(parent)
{
}

/*!
    \qmltype NameUtils
    \inqmlmodule org.vexal.plicoraaddons.components
    \brief Turns a display name into what an avatar draws for it.

    A singleton, one object per engine, without state. It has no visual
    presence: the \l Avatar that uses it announces the person's name itself.

    Accessibility: none of its own.
*/

/*!
    \qmlmethod string NameUtils::initialsFromString(string name)
    Returns the one or two characters to draw for \a name: "John Doe" gives
    "JD", "王小明" gives "王"; an emoji is kept whole with its modifiers.
*/
QString NameUtils::initialsFromString(const QString &name) const
{
    if (name.trimmed().isEmpty()) {
        return QString();
    }

    const QString visible = withoutInvisibleCharacters(name);
    QStringView text(visible);
    // A "#" or "@" that starts an emoji (the keycap "#️⃣") is part of it.
    if ((text.startsWith(u'#') || text.startsWith(u'@')) && decomposedFirstCharacter(text).size() == 1) {
        text = text.sliced(1);
    }

    // Initials of Han or Hangul names would split a single name into parts
    // that mean nothing: such a name shows its first character alone.
    if (hasScript(text, QChar::Script_Han) || hasScript(text, QChar::Script_Hangul)) {
        return decomposedFirstCharacter(text.trimmed());
    }

    QStringView words = text.trimmed();
    if (const qsizetype bracket = words.indexOf(u'('); bracket >= 0) {
        words = words.first(bracket);
    }
    if (words.isEmpty()) {
        return QString();
    }

    const qsizetype firstSpace = words.indexOf(u' ');
    if (firstSpace < 0) {
        return firstCharacterUpper(words);
    }
    const QStringView first = words.first(firstSpace);
    const QStringView last = words.sliced(words.lastIndexOf(u' ') + 1);
    if (last.isEmpty()) {
        return firstCharacterUpper(first);
    }
    if (first.isEmpty()) {
        return firstCharacterUpper(last);
    }
    return decomposedFirstCharacter(first).append(decomposedFirstCharacter(last)).toUpper();
}

/*!
    \qmlmethod color NameUtils::colorsFromString(string name)
    Returns a colour of the current Qt Quick Controls style's palette for
    \a name, the same for the same name in every run.
*/
QColor NameUtils::colorsFromString(const QString &name) const
{
    // A fixed seed keeps a person's colour from one run to the next.
    const size_t hash = qHash(QStringView(name), size_t(0));
    const QString style = QQuickStyle::name();
    const auto palette = std::find_if(s_palettes.cbegin(), s_palettes.cend(), [&style](const Palette &entry) {
        return entry.style == style;
    });
    const std::span<const QRgb> colors = (palette != s_palettes.cend() ? *palette : s_palettes.front()).colors;
    // One less than the palette's length, as it has always been: any other
    // modulus would give every existing name another colour.
    return QColor::fromRgb(colors[hash % (colors.size() - 1)]);
}

/*!
    \qmlmethod bool NameUtils::isStringUnsuitableForInitials(string name)
    Returns whether initials make no sense for \a name (an empty name, a
    number, a script whose initials would mislead), so that a generic icon
    is drawn instead.
*/
bool NameUtils::isStringUnsuitableForInitials(const QString &name) const
{
    if (name.isEmpty()) {
        return true;
    }
    // A number has no initials; "Nan" and "Inf" are names, although the
    // number parser reads them as special values.
    bool isNumber = false;
    name.toDouble(&isNumber);
    if (isNumber && anyCodePoint(name, [](char32_t c) { return c >= u'0' && c <= u'9'; })) {
        return true;
    }
    if (anyCodePoint(name, [](char32_t c) { return !isAllowedScript(c); })) {
        return true;
    }
    // Marks, direction marks or zero-width characters alone draw no initial.
    const bool blank = !anyCodePoint(name, [](char32_t c) { return !QChar::isSpace(c); });
    return !blank && !anyCodePoint(name, canBeInitial);
}

#include "moc_nameutils.cpp"
