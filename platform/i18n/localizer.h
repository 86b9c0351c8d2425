// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicorai18n_export.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QJSEngine;

/*!
 * The translation facility: texts looked up in gettext message catalogues,
 * with "%1", "%2", ... replaced by arguments.
 *
 * An application calls install() once for each of its QML engines; QML code
 * then calls, unqualified,
 *   i18nd(domain, text, args...)            a text of a catalogue
 *   i18ndc(domain, context, text, args...)  the same with a translator context
 *   i18ndp(domain, singular, plural, count, args...)  the form for the count
 *                                           (the count is also "%1")
 *   i18nc(context, text, args...)           a text of the application's own
 *                                           catalogue (applicationDomain())
 * The library itself never installs them. C++ code calls the functions of
 * the same names in the namespace Plicora (below), which the template
 * extraction recognises too, or translate() and translatePlural().
 *
 * The language follows gettext: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
 * After changing these at run time, call reloadLanguage(). Texts without a
 * translation, and catalogues that are missing, give the source text back.
 *
 * Accessibility: the returned texts are what assistive technology reads, so
 * every visible and accessible text of the library goes through here.
 */
class PLICORAI18N_EXPORT Localizer
{
public:
    Localizer() = delete;

    //! The library's own catalogue.
    static constexpr const char *libraryDomain = "plicora-addons6";
    //! The catalogue of the framework layer's own texts, which lies beside
    //! the library's.
    static constexpr const char *frameworkDomain = "plicora6";

    //! Installs i18nd, i18ndc, i18ndp and i18nc on the engine's global object,
    //! where any QML file loaded by the engine finds them unqualified.
    static void install(QJSEngine *engine);

    //! The catalogue of i18nc, the application's own. It defaults to the
    //! domain the application gave gettext's textdomain(), else to the
    //! application name; localeDirectory, if given, is where its compiled
    //! catalogues lie (<dir>/<lang>/LC_MESSAGES/<domain>.mo).
    static void setApplicationDomain(const QByteArray &domain, const QString &localeDirectory = {});
    static QByteArray applicationDomain();

    //! Where the catalogues of a domain are looked up.
    static void setCatalogueDirectory(const QByteArray &domain, const QString &localeDirectory);

    //! Re-reads the language from the environment after it changed.
    static void reloadLanguage();

    //! The translation of text, with context if not empty, and the arguments
    //! substituted.
    static QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text,
                             const QVariantList &arguments = {});

    //! The form of singular or plural that the language uses for count; the
    //! count is the first argument ("%1"), the others follow as "%2", ...
    static QString translatePlural(const QByteArray &domain, const QByteArray &context, const QByteArray &singular,
                                   const QByteArray &plural, qint64 count, const QVariantList &arguments = {});

    //! Replaces "%1", "%2", ... in one pass: a placeholder without an argument
    //! stays as it is, and placeholders inside arguments stay untouched.
    //! Numbers and dates are written in the format of the default QLocale.
    static QString substitute(const QString &text, const QStringList &arguments);

    //! An argument as the user reads it in a text.
    static QString argumentText(const QVariant &value);
};

namespace Plicora
{
namespace I18nDetail
{
inline QVariant toVariant(const char *text)
{
    return QString::fromUtf8(text);
}
template<typename T>
QVariant toVariant(const T &value)
{
    return QVariant::fromValue(value);
}
}

//! The translation of text from the catalogue of domain, arguments substituted.
template<typename... Args>
QString i18nd(const char *domain, const char *text, const Args &...arguments)
{
    return Localizer::translate(domain, {}, text, {I18nDetail::toVariant(arguments)...});
}

//! The same with a context for translators.
template<typename... Args>
QString i18ndc(const char *domain, const char *context, const char *text, const Args &...arguments)
{
    return Localizer::translate(domain, context, text, {I18nDetail::toVariant(arguments)...});
}

//! The singular or plural form for count, which is also "%1".
template<typename... Args>
QString i18ndp(const char *domain, const char *singular, const char *plural, qint64 count, const Args &...arguments)
{
    return Localizer::translatePlural(domain, {}, singular, plural, count, {I18nDetail::toVariant(arguments)...});
}

//! A text with context from the application's own catalogue.
template<typename... Args>
QString i18nc(const char *context, const char *text, const Args &...arguments)
{
    return Localizer::translate({}, context, text, {I18nDetail::toVariant(arguments)...});
}
}
