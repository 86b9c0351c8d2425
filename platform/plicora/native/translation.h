// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

/*!
 * The framework's own texts ("Close", "Search…", …) in the user's language,
 * from the framework's gettext catalogue "plicora6":
 *
 *     text: Translation.tr("@action:button", "Close")
 *
 * The framework does not rely on the application installing translation
 * functions in its engine; it looks its texts up itself. Texts without a
 * translation come back as they are.
 *
 * Accessibility: what it returns is what screen readers read for the
 * framework's buttons and fields.
 *
 * \internal
 */
class PlicoraTranslation : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Translation)
    QML_SINGLETON

public:
    explicit PlicoraTranslation(QObject *parent = nullptr);

    //! The translation of text, used in context (a gettext context such as
    //! "@action:button").
    Q_INVOKABLE QString tr(const QString &context, const QString &text) const;
};
