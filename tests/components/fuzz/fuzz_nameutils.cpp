// SPDX-License-Identifier: LGPL-2.1-or-later
// Fuzzes NameUtils' three operations with names read from the input twice:
// as raw UTF-16, which reaches lone surrogates and NUL characters, and as
// UTF-8, which reaches well-formed text of every script. Besides crashes and
// sanitizer reports it stops on results that no avatar could draw: initials
// with half a surrogate pair or of unbounded length, a colour outside the
// palette or the palette's unused last entry.
#include "nameutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr QRgb s_palette[] = {0xe93a9a, 0xe93d58, 0xe9643a, 0xef973c, 0xe8cb2d, 0xb6e521,
                              0x3dd425, 0x00d485, 0x00d3b8, 0x3daee9, 0xb875dc};
constexpr QRgb s_unusedLast = 0x926ee4;

[[noreturn]] void fail(const char *what, const QString &name)
{
    std::fprintf(stderr, "fuzz_nameutils: %s for a name of %lld code units\n", what, static_cast<long long>(name.size()));
    std::abort();
}

void check(const NameUtils &utils, const QString &name)
{
    const QString initials = utils.initialsFromString(name);
    // Two characters of at most a cluster window each, upper-cased (which can triple a letter).
    if (initials.size() > 400) {
        fail("initials too long", name);
    }
    for (qsizetype i = 0; i < initials.size(); ++i) {
        const QChar unit = initials.at(i);
        if (unit.isHighSurrogate()) {
            if (i + 1 >= initials.size() || !initials.at(i + 1).isLowSurrogate()) {
                fail("initials with a lone high surrogate", name);
            }
            ++i;
        } else if (unit.isLowSurrogate()) {
            fail("initials with a lone low surrogate", name);
        } else if (unit.category() == QChar::Other_Control && !unit.isSpace()) {
            fail("initials with a control character", name);
        }
    }
    if (!initials.isEmpty() && initials.at(0).category() == QChar::Other_Format) {
        fail("initials that begin with a format character", name);
    }
    if (name.trimmed().isEmpty() && !initials.isEmpty()) {
        fail("initials for a blank name", name);
    }

    const QColor colour = utils.colorsFromString(name);
    const QRgb rgb = colour.rgb() & 0xffffff;
    if (!colour.isValid() || colour.alpha() != 255 || rgb == s_unusedLast
        || std::find(std::begin(s_palette), std::end(s_palette), rgb) == std::end(s_palette)) {
        fail("a colour outside the palette", name);
    }
    if (utils.colorsFromString(name) != colour) {
        fail("a colour that changed between calls", name);
    }

    const bool unsuitable = utils.isStringUnsuitableForInitials(name);
    if (name.isEmpty() && !unsuitable) {
        fail("an empty name found suitable", name);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The style's palette is looked up through the application, as in a program.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const NameUtils utils;

    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    if (!utf16.isEmpty()) {
        std::memcpy(utf16.data(), data, size_t(utf16.size()) * 2);
    }
    check(utils, utf16);
    check(utils, QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

#ifndef PLICORA_LIBFUZZER
// Without libFuzzer: replays the files given, or the files of the folders given.
int main(int argc, char *argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            const QDir dir(path);
            for (const QString &entry : dir.entryList(QDir::Files, QDir::Name)) {
                files << dir.filePath(entry);
            }
        } else {
            files << path;
        }
        for (const QString &file : std::as_const(files)) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "fuzz_nameutils: cannot read %s\n", qPrintable(file));
                return 1;
            }
            const QByteArray bytes = input.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++replayed;
        }
    }
    std::printf("fuzz_nameutils: %d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
#endif
