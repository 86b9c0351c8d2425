// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <config.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

/*
 * MessageDialogHelper: the memory of message dialogs that offer "Do not show
 * again". It reads and writes the remembered answers in the group
 * "Notification Messages", one entry per dialog name:
 *
 * - shouldBeShownContinue() / saveDontShowAgainContinue() for dialogs with
 *   the OK button alone: false once the user asked not to see it again;
 * - shouldBeShownTwoActions() / saveDontShowAgainTwoActions() for dialogs
 *   with a choice: the remembered answer, positive or negative, as
 *   {"show": false, "result": …}, or {"show": true} while there is none.
 *
 * Names beginning with ":" are written to the configuration shared by all
 * applications, any other name to the application's own. Every write is
 * flushed at once.
 *
 * Property `config`: the configuration to use (not owned); while it is null,
 * each call opens the application's default configuration and releases it
 * afterwards, so the helper keeps no state but this pointer.
 *
 * A QML singleton, one object per engine. It is not visual and has nothing
 * to announce to assistive technology; the dialog that uses it is announced.
 */
class MessageDialogHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Config *config READ config WRITE setConfig NOTIFY configChanged FINAL)

public:
    explicit MessageDialogHelper(QObject *parent = nullptr);
    ~MessageDialogHelper() override;

    Config *config() const;
    void setConfig(Config *config);

    Q_INVOKABLE QJsonObject shouldBeShownTwoActions(const QString &dontShowAgainName) const;
    Q_INVOKABLE bool shouldBeShownContinue(const QString &dontShowAgainName) const;
    Q_INVOKABLE void saveDontShowAgainTwoActions(const QString &dontShowAgainName, bool result);
    Q_INVOKABLE void saveDontShowAgainContinue(const QString &dontShowAgainName);

Q_SIGNALS:
    void configChanged();

private:
    // Calls f with the group of `config`, or of a default configuration
    // opened for this call alone.
    template<typename F>
    auto withGroup(F &&f) const;
    void writeAnswer(const QString &dontShowAgainName, bool value);

    QPointer<Config> m_config;
    QMetaObject::Connection m_destroyedConnection;
};
