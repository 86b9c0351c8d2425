// SPDX-License-Identifier: LGPL-2.1-or-later
#include "messagedialoghelper.h"

#include <config.h>

using namespace Qt::StringLiterals;

namespace
{
const QString groupName = u"Notification Messages"_s;
}

MessageDialogHelper::MessageDialogHelper(QObject *parent)
    : QObject(parent)
{
}

MessageDialogHelper::~MessageDialogHelper() = default;

Config *MessageDialogHelper::config() const
{
    return m_config.data();
}

void MessageDialogHelper::setConfig(Config *config)
{
    if (m_config == config) {
        return;
    }
    disconnect(m_destroyedConnection);
    m_config = config;
    if (config) {
        // A configuration destroyed behind our back leaves the default in use,
        // and bindings on `config` should learn of it.
        m_destroyedConnection = connect(config, &QObject::destroyed, this, [this] {
            m_config.clear();
            Q_EMIT configChanged();
        });
    }
    Q_EMIT configChanged();
}

template<typename F>
auto MessageDialogHelper::withGroup(F &&f) const
{
    if (m_config) {
        ConfigGroup group = m_config->group(groupName);
        return f(group);
    }
    Config defaultConfig;
    ConfigGroup group = defaultConfig.group(groupName);
    return f(group);
}

QJsonObject MessageDialogHelper::shouldBeShownTwoActions(const QString &dontShowAgainName) const
{
    const QString answer = withGroup([&](const ConfigGroup &group) {
        return group.readEntry(dontShowAgainName, QString());
    }).toLower();
    if (answer == "yes"_L1 || answer == "true"_L1) {
        return {{u"result"_s, true}, {u"show"_s, false}};
    }
    if (answer == "no"_L1 || answer == "false"_L1) {
        return {{u"result"_s, false}, {u"show"_s, false}};
    }
    return {{u"show"_s, true}};
}

bool MessageDialogHelper::shouldBeShownContinue(const QString &dontShowAgainName) const
{
    return withGroup([&](const ConfigGroup &group) {
        return group.readBoolEntry(dontShowAgainName, true);
    });
}

void MessageDialogHelper::saveDontShowAgainTwoActions(const QString &dontShowAgainName, bool result)
{
    writeAnswer(dontShowAgainName, result);
}

void MessageDialogHelper::saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    writeAnswer(dontShowAgainName, false);
}

void MessageDialogHelper::writeAnswer(const QString &dontShowAgainName, bool value)
{
    Config::WriteFlags flags = Config::Persistent;
    if (dontShowAgainName.startsWith(u':')) {
        flags |= Config::Global;
    }
    withGroup([&](ConfigGroup &group) {
        group.writeBoolEntry(dontShowAgainName, value, flags);
        group.sync();
    });
}
