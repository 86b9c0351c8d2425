// SPDX-License-Identifier: LGPL-2.1-or-later
// NameUtils: initials and suitability of names from many scripts and of
// broken input, colours that stay the same from one process to the next and
// come from the style's palette, and the singleton of each components module.
#include "nameutils.h"
#include "testsetup.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Entries have no alpha byte, so results are masked with 0xffffff before they are looked up. The
// last entry is listed although the tests require that no name receives it.
const QList<QRgb> s_defaultPalette{0xe93a9a, 0xe93d58, 0xe9643a, 0xef973c, 0xe8cb2d, 0xb6e521,
                                   0x3dd425, 0x00d485, 0x00d3b8, 0x3daee9, 0xb875dc, 0x926ee4};
const QList<QRgb> s_materialPalette{0xf44336, 0xe91e63, 0x9c27b0, 0x673ab7, 0x3f51b5, 0x2196f3,
                                    0x03a9f4, 0x00bcd4, 0x009688, 0x4caf50, 0x8bc34a, 0xcddc39,
                                    0xffeb3b, 0xffc107, 0xff9800, 0xff5722};

// Ten chosen names, one of them null, and 190 numbered ones make 200. None may contain a line
// break, because coloursFromProbe() sends one name a line.
QStringList sampleNames()
{
    QStringList names{u"John Doe"_s, u"john"_s, QString(), u"Élise Vantour"_s, u"王小明"_s, u"김민준"_s,
                      u"Иван Петров"_s, u"#general"_s, u"😀 Party"_s, u"Ann  Lee"_s};
    for (int i = 0; i < 190; ++i) {
        names << u"Person %1"_s.arg(i);
    }
    return names;
}

// Takes bare UTF-16 units so that a name can hold lone surrogates and NUL. The explicit length
// keeps a NUL from ending the string, and QString copies the units before the list goes away.
QString fromUnits(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar *>(std::data(units)), qsizetype(units.size()));
}

// Colours that a second process computes for the names, under the given
// Qt Quick Controls style; empty when the probe could not run.
QStringList coloursFromProbe(const QString &style, const QStringList &names)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QUICK_CONTROLS_STYLE"_s, style);
    // A fresh per-process hash seed, so that a colour that leant on it would differ.
    environment.remove(u"QT_HASH_SEED"_s);
    probe.setProcessEnvironment(environment);
    // The probe must lie in the same folder as the test program.
    probe.start(QCoreApplication::applicationDirPath() + u"/nameutilsprobe"_s, QStringList());
    if (!probe.waitForStarted(10000)) {
        return {};
    }
    // Every name gets a line break, the last one too, so that empty names keep their place. The
    // names "a" and "" are sent as "a", break, break; the probe splits that into three pieces,
    // skips the empty last one and prints two colours.
    probe.write(names.join(u'\n').toUtf8() + '\n');
    // The probe reads to the end of its input before it prints; with the channel left open it
    // would wait until the time limit below.
    probe.closeWriteChannel();
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        return {};
    }
    QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    // The output ends with a line break, so the split leaves one empty piece that is no colour.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
}

class NameUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initials_data();
    void initials();
    void suitability_data();
    void suitability();
    void hugeNames();
    void megabyteNames_data();
    void megabyteNames();
    void colourIsStableAndFromThePalette();
    void colourMatchesASecondProcess();
    void colourFollowsTheStyle_data();
    void colourFollowsTheStyle();
    void singletonPerEngine_data();
    void singletonPerEngine();

private:
    // Its colours are compared with s_defaultPalette, so the test process itself must not run
    // under the Material style.
    NameUtils m_utils;
};

void NameUtilsTest::initials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");

    QTest::newRow("first and last name") << u"John Doe"_s << u"JD"_s;
    QTest::newRow("one word, lower case") << u"john"_s << u"J"_s;
    QTest::newRow("two spaces between") << u"Ann  Lee"_s << u"AL"_s;
    QTest::newRow("three words") << u"Mary Ann Smith"_s << u"MS"_s;
    QTest::newRow("spaces around") << u"  John Doe  "_s << u"JD"_s;
    QTest::newRow("accent split off") << u"Élise Vantour"_s << u"EV"_s;
    QTest::newRow("accent, composed differently") << u"E\u0301lise o\u0308rn"_s << u"EO"_s;
    // The full mapping turns one letter into two, so one initial can be longer than the character
    // it came from.
    QTest::newRow("full upper-case mapping") << u"ßara"_s << u"SS"_s;
    QTest::newRow("hash prefix") << u"#general"_s << u"G"_s;
    QTest::newRow("at prefix") << u"@alice bob"_s << u"AB"_s;
    // Just one leading hash is dropped: "##x" becomes "#x", whose first character is again a hash.
    QTest::newRow("second hash stays") << u"##x"_s << u"#"_s;
    QTest::newRow("only a hash") << u"#"_s << QString();
    QTest::newRow("bracket after a word") << u"John (Work)"_s << u"J"_s;
    // The bracketed word is the last one and gives no initial, and the search does not go back to
    // "Lee", so the result is "A" and not "AL".
    QTest::newRow("bracket after two words") << u"Ann Lee (Work)"_s << u"A"_s;
    QTest::newRow("bracket first") << u"(Work)"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << u"     "_s << QString();
    QTest::newRow("other whitespace only") << u"\t\n\u3000"_s << QString();
    QTest::newRow("Han") << u"王小明"_s << u"王"_s;
    // A Han word after a Latin one adds no second initial, unlike the Cyrillic and Greek rows,
    // where both words count.
    QTest::newRow("Han after Latin") << u"Li 王"_s << u"L"_s;
    QTest::newRow("Han with a space first") << u" 王小明"_s << u"王"_s;
    QTest::newRow("Han outside the BMP") << u"𠮷野家"_s << u"𠮷"_s;
    // The syllable U+AE40 decomposes into U+1100, U+1175 and U+11B7, and the first of these is the
    // expected initial.
    QTest::newRow("Hangul gives its leading consonant") << u"김민준"_s << u"\u1100"_s;
    QTest::newRow("Hangul after Latin") << u"Kim 민준"_s << u"K"_s;
    QTest::newRow("Cyrillic") << u"Иван Петров"_s << u"ИП"_s;
    QTest::newRow("Greek") << u"γιώργος παπαδόπουλος"_s << u"ΓΠ"_s;
    QTest::newRow("number") << u"42"_s << u"4"_s;
    QTest::newRow("decimal number") << u"3.5"_s << u"3"_s;
    // Each of these letters takes two code units, so upper-casing unit by unit would leave them
    // unchanged.
    QTest::newRow("letter outside the BMP is upper-cased") << u"𐐨𐐯 𐐨"_s << u"𐐀𐐀"_s;
    QTest::newRow("emoji") << u"😀 Party"_s << u"😀P"_s;
    QTest::newRow("emoji alone") << u"🎉"_s << u"🎉"_s;
    QTest::newRow("emoji as last word") << u"Party 🎉"_s << u"P🎉"_s;
    QTest::newRow("emoji with skin tone") << u"👍🏽 Yes"_s << u"👍🏽Y"_s;
    // The joined family is one grapheme and must stay whole; cut at the first joiner it would show
    // a different emoji.
    QTest::newRow("emoji joined by ZWJ") << u"👩‍👩‍👧 Family"_s << u"👩‍👩‍👧F"_s;
    QTest::newRow("emoji with presentation selector") << u"❤️ Love"_s << u"❤️L"_s;
    QTest::newRow("flag") << u"🇫🇷 France"_s << u"🇫🇷F"_s;
    // A flag is a pair of regional indicators, four code units in all. The initial must end after
    // the first pair although the second follows without a space.
    QTest::newRow("two flags") << u"🇫🇷🇩🇪"_s << u"🇫🇷"_s;
    QTest::newRow("tag flag") << u"🏴󠁧󠁢󠁳󠁣󠁴󠁿 Scotland"_s << u"🏴󠁧󠁢󠁳󠁣󠁴󠁿S"_s;
    QTest::newRow("keycap") << u"1️⃣ One"_s << u"1️⃣O"_s;
    // Here the hash is the base of a keycap grapheme, so it stays, whereas the one in "#general"
    // is dropped.
    QTest::newRow("keycap hash is not a prefix") << u"#️⃣ Hash"_s << u"#️⃣H"_s;
    QTest::newRow("lone high surrogate first") << fromUnits({0xd83d, u'J', u'o'}) << u"J"_s;
    // The stray unit at the start of the second word is passed over and the D after it becomes the
    // initial.
    QTest::newRow("lone low surrogate in a word") << fromUnits({u'J', u' ', 0xde00, u'D'}) << u"JD"_s;
    QTest::newRow("lone surrogate only") << fromUnits({0xd800}) << QString();
    QTest::newRow("surrogate pair backwards") << fromUnits({0xde00, 0xd83d, u'A'}) << u"A"_s;
    QTest::newRow("NUL first") << fromUnits({0, u'J', u'o', u' ', u'D'}) << u"JD"_s;
    QTest::newRow("NUL only") << fromUnits({0, 0}) << QString();
    QTest::newRow("NUL before the last word") << fromUnits({u'A', u' ', 0, u'b'}) << u"AB"_s;
    QTest::newRow("direction marks") << u"\u200EJohn \u200FDoe"_s << u"JD"_s;
    // Invisible format characters are skipped, since an initial taken from one would draw nothing.
    QTest::newRow("zero-width space first") << u"\u200Bann"_s << u"A"_s;
    QTest::newRow("byte order mark first") << u"\uFEFFBob Lee"_s << u"BL"_s;
    QTest::newRow("joiner before a word") << u"\u200DJohn \u200DDoe"_s << u"JD"_s;
    QTest::newRow("soft hyphen first") << u"\u00ADEve"_s << u"E"_s;
    QTest::newRow("direction mark before Han") << u"\u200F王小明"_s << u"王"_s;
    QTest::newRow("direction marks only") << u"\u200E\u200F"_s << QString();
}

void NameUtilsTest::initials()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    // Rows that expect QString() accept a null and an empty result alike, because QString compares
    // them as equal.
    QCOMPARE(m_utils.initialsFromString(name), initials);
}

void NameUtilsTest::suitability_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unsuitable");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("integer") << u"42"_s << true;
    QTest::newRow("decimal") << u"3.5"_s << true;
    // The whole text reads as the number -1000, so sign and exponent do not make it a name.
    QTest::newRow("signed exponent") << u"-1e3"_s << true;
    QTest::newRow("number with spaces around") << u" 7 "_s << true;
    QTest::newRow("Latin") << u"John Doe"_s << false;
    QTest::newRow("Latin with accent") << u"Élise Vantour"_s << false;
    QTest::newRow("Cyrillic") << u"Иван Петров"_s << false;
    QTest::newRow("Han") << u"王小明"_s << false;
    QTest::newRow("Han outside the BMP") << u"𠮷野家"_s << false;
    QTest::newRow("Hangul") << u"김민준"_s << false;
    // The answer is independent of initialsFromString(), which does return initials for Greek
    // names.
    QTest::newRow("Greek") << u"Γιώργος"_s << true;
    QTest::newRow("Arabic") << u"أحمد"_s << true;
    // One word in an unsuitable script is enough to reject the whole name, even when the first
    // word is Latin.
    QTest::newRow("Latin and Arabic") << u"Ahmed أحمد"_s << true;
    QTest::newRow("Devanagari") << u"प्रिया"_s << true;
    // Number parsers commonly accept "nan" and "inf", so a plain is-it-a-number test could reject
    // these two names.
    QTest::newRow("name read as not-a-number") << u"Nan"_s << false;
    QTest::newRow("name read as infinity") << u"Inf"_s << false;
    QTest::newRow("emoji") << u"😀 Party"_s << false;
    QTest::newRow("flag") << u"🇫🇷 France"_s << false;
    // Only the empty name is unsuitable for lack of text. Blank names and "(Work)" count as
    // suitable although they yield no initials, so callers must still handle an empty result.
    QTest::newRow("spaces only") << u"   "_s << false;
    QTest::newRow("bracket first") << u"(Work)"_s << false;
    // A lone surrogate makes the name unsuitable, while the NUL in the next row does not.
    QTest::newRow("lone surrogate") << fromUnits({u'J', 0xd800}) << true;
    QTest::newRow("NUL") << fromUnits({u'J', 0}) << false;
    QTest::newRow("direction marks around a name") << u"\u200EJohn \u200FDoe"_s << false;
    QTest::newRow("combining marks only") << u"\u0301\u0302\u0308"_s << true;
    QTest::newRow("combining marks and spaces") << u" \u0301 \u20DD "_s << true;
    QTest::newRow("direction marks only") << u"\u200E\u200F"_s << true;
    QTest::newRow("zero-width characters only") << u"\u200B\u200D\uFEFF"_s << true;
}

void NameUtilsTest::suitability()
{
    QFETCH(QString, name);
    QFETCH(bool, unsuitable);
    QCOMPARE(m_utils.isStringUnsuitableForInitials(name), unsuitable);
}

void NameUtilsTest::hugeNames()
{
    // 50,000 letters, one space and 49,999 letters make 100,000 units; the second initial stands
    // at index 50,001, far from either end.
    const QString words = QString(50000, u'a') + u' ' + QString(49999, u'b');
    QCOMPARE(words.size(), 100000);
    QCOMPARE(m_utils.initialsFromString(words), u"AB"_s);
    QVERIFY(!m_utils.isStringUnsuitableForInitials(words));
    QVERIFY(s_defaultPalette.contains(m_utils.colorsFromString(words).rgb() & 0xffffff));

    // One grapheme of 100,000 code units: an emoji drowned in skin tones.
    QString emoji = u"👍"_s;
    // The emoji and each skin tone take two code units, so the length stays even and reaches
    // exactly 100,000.
    while (emoji.size() < 100000) {
        emoji += u"🏽"_s;
    }
    const QString emojiInitials = m_utils.initialsFromString(emoji);
    QVERIFY(emojiInitials.startsWith(u"👍🏽"_s));
    // The grapheme has to be cut somewhere: at 80 units or fewer, after at least the first tone,
    // and not between the halves of a surrogate pair.
    QVERIFY2(emojiInitials.size() <= 80, qPrintable(QString::number(emojiInitials.size())));
    QVERIFY(!emojiInitials.back().isHighSurrogate());

    // A letter drowned in combining marks keeps only the letter.
    QCOMPARE(m_utils.initialsFromString(u'x' + QString(99999, QChar(0x0301))), u"X"_s);
    // These names hold nothing that can be drawn, so the search runs through all of the text and
    // must end with an empty result.
    QCOMPARE(m_utils.initialsFromString(QString(100000, QChar(0))), QString());
    QCOMPARE(m_utils.initialsFromString(QString(100000, QChar(0xd800))), QString());
    QCOMPARE(m_utils.initialsFromString(QString(100000, u' ')), QString());
}

void NameUtilsTest::megabyteNames_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("initials");
    QTest::addColumn<bool>("unsuitable");
    QTest::newRow("Hangul syllables") << u"각"_s << u"\u1100"_s << false;
    QTest::newRow("e with two accents") << u"ế"_s << u"E"_s << false;
    QTest::newRow("e with two accents, words") << u"ế "_s << u"EE"_s << false;
    // No initial to compare: the avatar shows its icon.
    QTest::newRow("combining marks") << u"\u0301\u0323"_s << QString() << true;
    QTest::newRow("Latin words") << u"ab "_s << u"AA"_s << false;
}

// A name of one mebibyte of any script costs a few milliseconds (a
// normalisation of the whole name took more than a minute).
void NameUtilsTest::megabyteNames()
{
    QFETCH(QString, unit);
    QFETCH(QString, initials);
    QFETCH(bool, unsuitable);
    // 1 << 19 is 524,288 code units of two bytes, one mebibyte. "ab " has three units and is
    // repeated 174,762 times, giving 524,286; trimming removes the final space, so the last word
    // is still "ab".
    const QString name = unit.repeated((1 << 19) / unit.size()).trimmed();
    QElapsedTimer timer;
    timer.start();
    const QString computed = m_utils.initialsFromString(name);
    // Tests for null, not for empty: a row that expects an empty but non-null string would still
    // be compared.
    if (!initials.isNull()) {
        QCOMPARE(computed, initials);
    }
    QCOMPARE(m_utils.isStringUnsuitableForInitials(name), unsuitable);
    QVERIFY(s_defaultPalette.contains(m_utils.colorsFromString(name).rgb() & 0xffffff));
    // Far above the few milliseconds it takes, even in a sanitizer build.
    QVERIFY2(timer.elapsed() < 500, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
}

void NameUtilsTest::colourIsStableAndFromThePalette()
{
    QSet<QRgb> used;
    for (const QString &name : sampleNames()) {
        const QColor colour = m_utils.colorsFromString(name);
        QCOMPARE(colour.alpha(), 255);
        // Asked again on the same object and then on a new one, the colour must not change, so it
        // may depend neither on earlier calls nor on the instance.
        QCOMPARE(m_utils.colorsFromString(name), colour);
        QCOMPARE(NameUtils().colorsFromString(name), colour);
        used.insert(colour.rgb() & 0xffffff);
    }
    QVERIFY(!used.contains(s_defaultPalette.constLast()));
    for (QRgb colour : std::as_const(used)) {
        QVERIFY2(s_defaultPalette.contains(colour), qPrintable(QColor(colour).name()));
    }
    // Two hundred names must spread over the palette, not land on a few colours.
    QVERIFY2(used.size() >= 9, qPrintable(QString::number(used.size())));
}

void NameUtilsTest::colourMatchesASecondProcess()
{
    const QStringList names = sampleNames();
    const QStringList fromProbe = coloursFromProbe(u"Basic"_s, names);
    // A probe that failed returns an empty list, which stops the test here before at() could run
    // past its end.
    QCOMPARE(fromProbe.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // name() gives the "#rrggbb" form that the probe prints, so the two sides compare as text.
        QCOMPARE(fromProbe.at(i), m_utils.colorsFromString(names.at(i)).name());
    }
}

// The style comes from the environment of a process, so each row runs a probe of its own instead
// of switching this process.
void NameUtilsTest::colourFollowsTheStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("material");
    QTest::newRow("Material") << u"Material"_s << true;
    // The style name is matched with its case: only "Material" selects the other palette, and
    // names not recognised fall back to the default one.
    QTest::newRow("material in lower case") << u"material"_s << false;
    QTest::newRow("Fusion") << u"Fusion"_s << false;
    QTest::newRow("unknown style") << u"NoSuchStyle"_s << false;
}

void NameUtilsTest::colourFollowsTheStyle()
{
    QFETCH(QString, style);
    QFETCH(bool, material);
    const QList<QRgb> &palette = material ? s_materialPalette : s_defaultPalette;
    const QStringList names = sampleNames();
    const QStringList colours = coloursFromProbe(style, names);
    QCOMPARE(colours.size(), names.size());
    QSet<QString> used;
    for (const QString &colour : colours) {
        QVERIFY2(palette.contains(QColor::fromString(colour).rgb() & 0xffffff), qPrintable(colour));
        QVERIFY2(colour != QColor(palette.constLast()).name(), qPrintable(colour));
        used.insert(colour);
    }
    // The last entry cannot occur, and two more may be absent: at least 13 of the 16 Material
    // colours, or 9 of the 12 default ones.
    QVERIFY(used.size() >= palette.size() - 3);
}

void NameUtilsTest::singletonPerEngine_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("components") << u"org.vexal.plicoraaddons.components"_s;
    QTest::newRow("labs components") << u"org.vexal.plicoraaddons.labs.components"_s;
}

void NameUtilsTest::singletonPerEngine()
{
    QFETCH(QString, uri);
    // The bindings call the three operations from QML while the object is created, and utils
    // exposes the singleton itself for the checks on identity and ownership.
    const QByteArray document = "import QtQuick\nimport " + uri.toUtf8() + " 1.0\nQtObject {\n"
        "    readonly property QtObject utils: NameUtils\n"
        "    readonly property string initials: NameUtils.initialsFromString(\"John Doe\")\n"
        "    readonly property bool unsuitable: NameUtils.isStringUnsuitableForInitials(\"42\")\n"
        "    readonly property color colour: NameUtils.colorsFromString(\"John Doe\")\n}\n";
    // QPointer turns null when its object is destroyed, which the check after the block relies on;
    // a raw pointer would dangle there.
    QPointer<QObject> firstUtils;
    QObject *secondUtils = nullptr;
    {
        QQmlEngine first;
        PlicoraTest::prepareEngine(&first);
        QQmlComponent component(&first);
        component.setData(document, QUrl(u"file:///nameutils.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("initials").toString(), u"JD"_s);
        QCOMPARE(object->property("unsuitable").toBool(), true);
        QCOMPARE(object->property("colour").value<QColor>(), m_utils.colorsFromString(u"John Doe"_s));
        firstUtils = object->property("utils").value<QObject *>();
        // The plugin carries its own copy of the class, so the name is what can be compared.
        QVERIFY(firstUtils && firstUtils->inherits("NameUtils"));
        QCOMPARE(firstUtils->parent(), nullptr);
        // With no parent and JavaScript ownership, the engine alone is responsible for deleting
        // the object.
        QCOMPARE(QQmlEngine::objectOwnership(firstUtils), QQmlEngine::JavaScriptOwnership);

        // Created while the first engine is still alive, so both singletons exist at once and
        // different addresses prove different objects.
        QQmlEngine second;
        PlicoraTest::prepareEngine(&second);
        QQmlComponent again(&second);
        again.setData(document, QUrl(u"file:///nameutils.qml"_s));
        std::unique_ptr<QObject> other(again.create());
        QVERIFY2(other, qPrintable(again.errorString()));
        secondUtils = other->property("utils").value<QObject *>();
        QVERIFY(secondUtils);
        QVERIFY(secondUtils != firstUtils);
    }
    // The engine owned its singleton and took it along.
    QVERIFY(firstUtils.isNull());
}

QTEST_MAIN(NameUtilsTest)

#include "tst_nameutils.moc"
