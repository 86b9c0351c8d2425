// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <config.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

// The singleton MessageDialogHelper: the remembered answers of message
// dialogs (documented in messagedialoghelper.cpp).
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
