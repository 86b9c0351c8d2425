// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localizer.h"
#include "localizer_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJSEngine>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <clocale>
#include <cmath>
#include <limits>

#if __has_include(<libintl.h>)
#include <libintl.h>
#define PLICORA_HAVE_GETTEXT 1
#endif
#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define PLICORA_HAVE_DLADDR 1
#endif

#include "i18nconfig.h"

Q_LOGGING_CATEGORY(lcI18n, "plicora.i18n", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace
{
struct State {
    QMutex mutex;
    QByteArray applicationDomain;
    // Domains whose catalogue directory has been given to gettext, so that
    // the byte arrays stay alive as long as gettext may read them.
    QHash<QByteArray, QByteArray> boundDomains;
};

State &state()
{
    static State s;
    return s;
}

// Where the library's own compiled catalogues lie: PLICORA_I18N_LOCALEDIR
// when set (the build tree's tests and gallery set it to the catalogues they
// compiled); otherwise beside the installed library, wherever the
// installation was moved, and else where it was meant to be installed.
QString libraryLocaleDirectory()
{
    const QString chosen = qEnvironmentVariable("PLICORA_I18N_LOCALEDIR");
    if (!chosen.isEmpty()) {
        return chosen;
    }
#ifdef PLICORA_HAVE_DLADDR
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&libraryLocaleDirectory), &info) != 0 && info.dli_fname) {
        const QFileInfo library(QFile::decodeName(info.dli_fname));
        const QString besideLibrary =
            QDir::cleanPath(library.canonicalPath() + u'/' + QStringLiteral(PLICORA_I18N_LIBDIR_TO_LOCALEDIR));
        if (QFileInfo(besideLibrary).isDir()) {
            return besideLibrary;
        }
    }
#endif
    return QStringLiteral(PLICORA_I18N_INSTALL_LOCALEDIR);
}

#ifdef PLICORA_HAVE_GETTEXT
void bindLocked(State &s, const QByteArray &domain, const QString &directory)
{
    const QByteArray path = QFile::encodeName(directory);
    s.boundDomains.insert(domain, path);
    bindtextdomain(domain.constData(), path.constData());
    bind_textdomain_codeset(domain.constData(), "UTF-8");
}

// Binds a domain on first use; the library's and the framework's own domains
// to their catalogues,
// others to gettext's default directory unless the application chose one.
void ensureBoundLocked(State &s, const QByteArray &domain)
{
    if (s.boundDomains.contains(domain)) {
        return;
    }
    if (domain == Localizer::libraryDomain || domain == Localizer::frameworkDomain) {
        bindLocked(s, domain, libraryLocaleDirectory());
    } else {
        s.boundDomains.insert(domain, QByteArray());
        bind_textdomain_codeset(domain.constData(), "UTF-8");
    }
}
#endif

QByteArray effectiveDomain(const QByteArray &domain)
{
    if (!domain.isEmpty()) {
        return domain;
    }
    return Localizer::applicationDomain();
}

// Counts choose their form by the integer gettext works with: the magnitude,
// with fractions rounded up so that "1.5" reads as a plural where a language
// has one.
unsigned long pluralSelector(double count)
{
    if (!std::isfinite(count)) {
        return std::numeric_limits<unsigned long>::max();
    }
    const double magnitude = std::ceil(std::fabs(count));
    if (magnitude >= double(std::numeric_limits<unsigned long>::max())) {
        return std::numeric_limits<unsigned long>::max();
    }
    return static_cast<unsigned long>(magnitude);
}

QString lookupPlural(const QByteArray &domain, const QByteArray &context, const QByteArray &singular,
                     const QByteArray &plural, double count)
{
    const unsigned long n = pluralSelector(count);
#ifdef PLICORA_HAVE_GETTEXT
    if (!singular.isEmpty()) {
        const QByteArray d = effectiveDomain(domain);
        State &s = state();
        QMutexLocker locker(&s.mutex);
        ensureBoundLocked(s, d);
        const QByteArray key = context.isEmpty() ? singular : context + '\004' + singular;
        const char *result = dcngettext(d.constData(), key.constData(), plural.constData(), n, LC_MESSAGES);
        if (result != key.constData()) {
            return QString::fromUtf8(result);
        }
    }
#endif
    return QString::fromUtf8(n == 1 ? singular : plural);
}
}

/*!
    \class Localizer
    \inmodule PlicoraPlatform
    \inheaderfile localizer.h
    \brief The translation facility: texts looked up in gettext message
    catalogues, with "%1", "%2", ... replaced by arguments.

    An application calls install() once for each of its QML engines; QML code
    then calls, unqualified, \c{i18nd(domain, text, args...)},
    \c{i18ndc(domain, context, text, args...)},
    \c{i18ndp(domain, singular, plural, count, args...)} (the count is also
    "%1") and \c{i18nc(context, text, args...)}, a text of the application's
    own catalogue (applicationDomain()). The library itself never installs
    them. C++ code calls translate() and translatePlural().

    The language follows gettext: \c LANGUAGE, then \c LC_ALL,
    \c LC_MESSAGES, \c LANG. After changing these at run time, call
    reloadLanguage(). Texts without a translation, and catalogues that are
    missing, give the source text back.

    The library's own catalogues (libraryDomain) are looked up beside the
    installed library, under the locale folder of its prefix; the
    environment variable \c PLICORA_I18N_LOCALEDIR names another folder,
    as the build tree's tests and gallery do.

    Accessibility: the returned texts are what assistive technology reads,
    so every visible and accessible text of the library goes through here.
*/

/*!
    \variable Localizer::libraryDomain
    \brief The library's own catalogue, "plicora-addons6".
*/

/*!
    Installs \c i18nd, \c i18ndc, \c i18ndp and \c i18nc on the global
    object of \a engine, where any QML file loaded by the engine finds them
    unqualified.
*/
void Localizer::install(QJSEngine *engine)
{
    if (!engine) {
        qCWarning(lcI18n, "Localizer::install: no engine given");
        return;
    }
    auto *functions = new PlicoraI18nPrivate::QmlFunctions(engine);
    QJSValue implementation = engine->newQObject(functions);
    // The rest parameters give the functions their variable argument lists;
    // the native side receives the arguments as one array.
    // Texts that are not there yet, as in a binding that runs before its
    // inputs are set, read as empty rather than as "undefined".
    QJSValue factory = engine->evaluate(QStringLiteral(R"((function (impl) {
    "use strict";
    const text = (value) => (value === undefined || value === null) ? "" : String(value);
    return {
        i18nd: function (domain, message, ...args) {
            return impl.translate(text(domain), "", text(message), args);
        },
        i18ndc: function (domain, context, message, ...args) {
            return impl.translate(text(domain), text(context), text(message), args);
        },
        i18ndp: function (domain, singular, plural, count, ...args) {
            return impl.translatePlural(text(domain), "", text(singular), text(plural), count, args);
        },
        i18nc: function (context, message, ...args) {
            return impl.translate("", text(context), text(message), args);
        }
    };
}))"));
    if (factory.isError()) {
        qCWarning(lcI18n) << "Localizer::install: cannot create the translation functions:" << factory.toString();
        return;
    }
    const QJSValue installed = factory.call({implementation});
    QJSValue global = engine->globalObject();
    for (const auto &name : {u"i18nd"_s, u"i18ndc"_s, u"i18ndp"_s, u"i18nc"_s}) {
        global.setProperty(name, installed.property(name));
        if (!global.property(name).isCallable()) {
            qCWarning(lcI18n) << "Localizer::install: cannot install" << name << "on the global object";
        }
    }
}

/*!
    Sets \a domain as the catalogue of \c i18nc, the application's own. It
    defaults to the domain the application gave gettext's \c textdomain(),
    else to the application name. \a localeDirectory, if given, is where its
    compiled catalogues lie (\c{<dir>/<lang>/LC_MESSAGES/<domain>.mo}).
*/
void Localizer::setApplicationDomain(const QByteArray &domain, const QString &localeDirectory)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    s.applicationDomain = domain;
#ifdef PLICORA_HAVE_GETTEXT
    if (!domain.isEmpty() && !localeDirectory.isEmpty()) {
        bindLocked(s, domain, localeDirectory);
    }
#else
    Q_UNUSED(localeDirectory)
#endif
}

/*!
    Returns the catalogue of \c i18nc. \sa setApplicationDomain()
*/
QByteArray Localizer::applicationDomain()
{
    {
        State &s = state();
        QMutexLocker locker(&s.mutex);
        if (!s.applicationDomain.isEmpty()) {
            return s.applicationDomain;
        }
    }
#ifdef PLICORA_HAVE_GETTEXT
    // An application that chose its domain the gettext way keeps it.
    const QByteArray chosen = textdomain(nullptr);
    if (!chosen.isEmpty() && chosen != "messages") {
        return chosen;
    }
#endif
    return QCoreApplication::applicationName().toUtf8();
}

/*!
    Looks up the catalogues of \a domain in \a localeDirectory.
*/
void Localizer::setCatalogueDirectory(const QByteArray &domain, const QString &localeDirectory)
{
    if (domain.isEmpty()) {
        qCWarning(lcI18n, "Localizer::setCatalogueDirectory: no domain given");
        return;
    }
#ifdef PLICORA_HAVE_GETTEXT
    State &s = state();
    QMutexLocker locker(&s.mutex);
    bindLocked(s, domain, localeDirectory);
#else
    Q_UNUSED(localeDirectory)
#endif
}

/*!
    Reads the language from the environment again after it changed.
*/
void Localizer::reloadLanguage()
{
    // Setting a locale category makes gettext forget the translations it
    // looked up for the previous language.
    std::setlocale(LC_MESSAGES, "");
}

/*!
    Returns the translation of \a text in \a domain, with \a context if not
    empty, and the \a arguments substituted.
*/
QString Localizer::translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text,
                             const QVariantList &arguments)
{
    QStringList texts;
    texts.reserve(arguments.size());
    for (const QVariant &argument : arguments) {
        texts.append(argumentText(argument));
    }
    return substitute(PlicoraI18nPrivate::lookup(domain, context, text), texts);
}

/*!
    Returns the form of \a singular or \a plural of \a domain, with
    \a context if not empty, that the language uses for \a count. The count
    is the first argument ("%1"); the \a arguments follow as "%2", ...
*/
QString Localizer::translatePlural(const QByteArray &domain, const QByteArray &context, const QByteArray &singular,
                                   const QByteArray &plural, qint64 count, const QVariantList &arguments)
{
    QStringList texts{QLocale().toString(count)};
    for (const QVariant &argument : arguments) {
        texts.append(argumentText(argument));
    }
    return substitute(lookupPlural(domain, context, singular, plural, double(count)), texts);
}

/*!
    Replaces "%1", "%2", ... of \a text with the \a arguments in one pass: a
    placeholder without an argument stays as it is, and placeholders inside
    arguments stay untouched.
*/
QString Localizer::substitute(const QString &text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size());
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= length || !text.at(i + 1).isDigit() || text.at(i + 1) == u'0') {
            result.append(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        qsizetype number = 0;
        while (end < length && text.at(end).isDigit() && number <= arguments.size()) {
            number = number * 10 + text.at(end).digitValue();
            ++end;
        }
        if (number >= 1 && number <= arguments.size()) {
            result.append(arguments.at(number - 1));
        } else {
            result.append(QStringView(text).mid(i, end - i));
        }
        i = end;
    }
    return result;
}

/*!
    Returns \a value as the user reads it in a text: numbers and dates in
    the format of the default QLocale.
*/
QString Localizer::argumentText(const QVariant &value)
{
    const QLocale locale;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return locale.toString(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return locale.toString(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return PlicoraI18nPrivate::numberText(value.toDouble());
    case QMetaType::QDateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return locale.toString(value.toTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

namespace PlicoraI18nPrivate
{
QString lookup(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
#ifdef PLICORA_HAVE_GETTEXT
    if (!text.isEmpty()) {
        const QByteArray d = effectiveDomain(domain);
        State &s = state();
        QMutexLocker locker(&s.mutex);
        ensureBoundLocked(s, d);
        const QByteArray key = context.isEmpty() ? text : context + '\004' + text;
        const char *result = dcgettext(d.constData(), key.constData(), LC_MESSAGES);
        if (result != key.constData()) {
            return QString::fromUtf8(result);
        }
    }
#else
    Q_UNUSED(domain)
    Q_UNUSED(context)
#endif
    return QString::fromUtf8(text);
}

QString numberText(double value)
{
    const QLocale locale;
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
        return locale.toString(static_cast<qint64>(value));
    }
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString jsArgumentText(const QJSValue &value)
{
    if (value.isUndefined() || value.isNull()) {
        return {};
    }
    if (value.isNumber()) {
        return numberText(value.toNumber());
    }
    if (value.isDate()) {
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    }
    return value.toString();
}

QStringList jsArguments(const QJSValue &arguments)
{
    QStringList texts;
    const int count = arguments.property(u"length"_s).toInt();
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        texts.append(jsArgumentText(arguments.property(quint32(i))));
    }
    return texts;
}

QmlFunctions::QmlFunctions(QObject *parent)
    : QObject(parent)
{
}

QString QmlFunctions::translate(const QString &domain, const QString &context, const QString &text,
                                const QJSValue &arguments) const
{
    return Localizer::substitute(lookup(domain.toUtf8(), context.toUtf8(), text.toUtf8()), jsArguments(arguments));
}

QString QmlFunctions::translatePlural(const QString &domain, const QString &context, const QString &singular,
                                      const QString &plural, const QJSValue &count, const QJSValue &arguments) const
{
    if (!count.isNumber()) {
        qCWarning(lcI18n) << "i18ndp: the count of" << singular << "is not a number:" << count.toString();
    }
    const double n = count.toNumber();
    QStringList texts{numberText(std::isnan(n) ? 0.0 : n)};
    texts.append(jsArguments(arguments));
    return Localizer::substitute(lookupPlural(domain.toUtf8(), context.toUtf8(), singular.toUtf8(), plural.toUtf8(),
                                              std::isnan(n) ? 0.0 : n),
                                 texts);
}
}
