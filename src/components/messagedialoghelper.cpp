// SPDX-License-Identifier: LGPL-2.1-or-later
#include "messagedialoghelper.h"

#include <config.h>

using namespace Qt::StringLiterals;

namespace
{
const QString groupName = u"Notification Messages"_s;
}

/*!
    \qmltype MessageDialogHelper
    \inqmlmodule org.vexal.plicoraaddons.components
    \nativetype MessageDialogHelper
    \brief Remembers the answers of message dialogs that offer "Do not show again".

    A singleton, one object per engine: the memory behind
    \l {org.vexal.plicoraaddons.components::MessageDialog::dontShowAgainName}{dontShowAgainName}
    of \l {org.vexal.plicoraaddons.components::MessageDialog}{MessageDialog},
    which uses it; applications rarely call it themselves. The remembered answers are
    entries of the group \c{Notification Messages} of the configuration, one
    per dialog name:

    \list
    \li shouldBeShownContinue() and saveDontShowAgainContinue() serve dialogs
        with the OK button alone: the dialog is shown until the user asks
        not to see it again.
    \li shouldBeShownTwoActions() and saveDontShowAgainTwoActions() serve
        dialogs with a choice: the answer given, positive or negative, is
        remembered and given again.
    \endlist

    Names beginning with \c{:} are written to the configuration shared by all
    applications, any other name to the application's own configuration.
    Every answer is written to the file at once.

    \qml
    import org.vexal.plicoraaddons.components as Components

    Components.MessageDialog {
        dontShowAgainName: "deleteWithoutTrash"
        // ...
    }
    \endqml

    Accessibility: not visual; nothing to announce. The dialog that uses it
    is announced.
*/

/*!
    \qmlproperty Config MessageDialogHelper::config
    The \l {org.vexal.plicora.config::Config}{Config} the answers are read
    from and written to; the helper does not own it. While it is null, the
    default, each call opens the application's default configuration and
    releases it afterwards, so that the helper keeps no state but this
    reference. It becomes null again when the configuration is destroyed.
*/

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

/*!
    \qmlmethod object MessageDialogHelper::shouldBeShownTwoActions(string dontShowAgainName)
    Returns the remembered answer of the dialog with a choice named
    \a dontShowAgainName: \c{{"show": false, "result": true}} for a positive
    answer, \c{{"show": false, "result": false}} for a negative one, and
    \c{{"show": true}} while there is none, so that the dialog is shown. The
    entry's text \c yes or \c true is a positive answer, \c no or \c false a
    negative one, in any case; any other text is no answer.
*/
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

/*!
    \qmlmethod bool MessageDialogHelper::shouldBeShownContinue(string dontShowAgainName)
    Returns whether the dialog with the OK button alone named
    \a dontShowAgainName is to be shown: true until the user asked not to see
    it again.
*/
bool MessageDialogHelper::shouldBeShownContinue(const QString &dontShowAgainName) const
{
    return withGroup([&](const ConfigGroup &group) {
        return group.readBoolEntry(dontShowAgainName, true);
    });
}

/*!
    \qmlmethod void MessageDialogHelper::saveDontShowAgainTwoActions(string dontShowAgainName, bool result)
    Remembers \a result, true for the positive answer, as the answer of the
    dialog with a choice named \a dontShowAgainName, and writes it to the
    configuration at once.
*/
void MessageDialogHelper::saveDontShowAgainTwoActions(const QString &dontShowAgainName, bool result)
{
    writeAnswer(dontShowAgainName, result);
}

/*!
    \qmlmethod void MessageDialogHelper::saveDontShowAgainContinue(string dontShowAgainName)
    Remembers that the dialog with the OK button alone named
    \a dontShowAgainName is not to be shown again, and writes it to the
    configuration at once.
*/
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
