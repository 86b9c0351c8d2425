// SPDX-License-Identifier: LGPL-2.1-or-later
#include "config.h"
#include "configformat_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

#include <optional>
#include <set>
#include <vector>

Q_LOGGING_CATEGORY(lcConfig, "plicora.config", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace
{
const QString globalsName = u"plicoraglobals"_s;

QString defaultName()
{
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty()) {
        application = u"application"_s;
    }
    return application + u"rc"_s;
}

// One file of the cascade, opened through QSettings in our format.
struct Source {
    std::unique_ptr<QSettings> settings;
    QString fileName;
    bool warned = false;

    explicit Source(const QString &path)
        : settings(std::make_unique<QSettings>(path, PlicoraConfigFormat::format()))
        , fileName(path)
    {
        reportStatus("read");
    }

    void reportStatus(const char *action)
    {
        if (settings->status() == QSettings::NoError || warned) {
            return;
        }
        warned = true;
        qCWarning(lcConfig, "Cannot %s the configuration file %s; its entries keep their defaults", action,
                  qPrintable(fileName));
    }
};
}

class ConfigPrivate
{
public:
    QString name;
    bool includeGlobals = true;

    // Opened on first use, in the order entries are looked up. local and
    // global are the user's writable files; system files only add defaults.
    bool opened = false;
    std::unique_ptr<Source> local;
    std::vector<std::unique_ptr<Source>> systemLocal;
    std::unique_ptr<Source> global;
    std::vector<std::unique_ptr<Source>> systemGlobal;

    // Entries written without the persistent flag; nullopt for deleted ones.
    QHash<QString, std::optional<QString>> transient;

    QString resolvedFileName() const
    {
        const QString fileName = name.isEmpty() ? defaultName() : name;
        if (QDir::isAbsolutePath(fileName)) {
            return QDir::cleanPath(fileName);
        }
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
                               + fileName);
    }

    // The files of the same relative name in the system's configuration
    // folders, most important first, the user's own folder excluded.
    static QStringList systemFiles(const QString &relativeName)
    {
        QStringList files;
        const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
        for (qsizetype i = 1; i < folders.size(); ++i) {
            const QString path = folders.at(i) + u'/' + relativeName;
            if (QFileInfo::exists(path)) {
                files.append(path);
            }
        }
        return files;
    }

    void open()
    {
        if (opened) {
            return;
        }
        opened = true;
        const QString fileName = resolvedFileName();
        local = std::make_unique<Source>(fileName);
        const QString relativeName = name.isEmpty() ? defaultName() : name;
        if (!QDir::isAbsolutePath(relativeName)) {
            for (const QString &path : systemFiles(relativeName)) {
                systemLocal.push_back(std::make_unique<Source>(path));
            }
        }
        const QString globalFile = Config::globalFileName();
        if (includeGlobals && QDir::cleanPath(globalFile) != fileName) {
            global = std::make_unique<Source>(globalFile);
            for (const QString &path : systemFiles(globalsName)) {
                systemGlobal.push_back(std::make_unique<Source>(path));
            }
        }
    }

    void close()
    {
        if (opened) {
            sync();
        }
        opened = false;
        local.reset();
        systemLocal.clear();
        global.reset();
        systemGlobal.clear();
        transient.clear();
    }

    template<typename F>
    void forEachSource(F &&f)
    {
        open();
        f(*local);
        for (auto &source : systemLocal) {
            f(*source);
        }
        if (global) {
            f(*global);
        }
        for (auto &source : systemGlobal) {
            f(*source);
        }
    }

    std::optional<QString> lookup(const QString &group, const QString &key)
    {
        const QString path = PlicoraConfigFormat::settingsKey(group, key);
        if (const auto it = transient.constFind(path); it != transient.cend()) {
            return *it;
        }
        std::optional<QString> result;
        forEachSource([&](Source &source) {
            if (!result) {
                const QVariant value = source.settings->value(path);
                if (value.isValid()) {
                    result = value.toString();
                }
            }
        });
        return result;
    }

    bool sync()
    {
        bool ok = true;
        for (Source *source : {local.get(), global.get()}) {
            if (!source) {
                continue;
            }
            source->settings->sync();
            if (source->settings->status() != QSettings::NoError) {
                source->reportStatus("write");
                ok = false;
            }
        }
        return ok;
    }
};

Config::Config(QObject *parent)
    : Config(QString(), parent)
{
}

Config::Config(const QString &name, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ConfigPrivate>())
{
    d->name = name;
}

Config::~Config()
{
    d->close();
}

QString Config::name() const
{
    return d->name;
}

void Config::setName(const QString &name)
{
    if (d->name == name) {
        return;
    }
    const QString previousFile = fileName();
    d->close();
    d->name = name;
    Q_EMIT nameChanged();
    if (fileName() != previousFile) {
        Q_EMIT fileNameChanged();
    }
}

bool Config::includeGlobals() const
{
    return d->includeGlobals;
}

void Config::setIncludeGlobals(bool include)
{
    if (d->includeGlobals == include) {
        return;
    }
    d->close();
    d->includeGlobals = include;
    Q_EMIT includeGlobalsChanged();
}

QString Config::fileName() const
{
    return d->resolvedFileName();
}

QString Config::globalFileName()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
                           + globalsName);
}

bool Config::textToBool(QStringView text, bool defaultValue)
{
    const QString word = text.trimmed().toString().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") {
        return true;
    }
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") {
        return false;
    }
    return defaultValue;
}

ConfigGroup Config::group(const QString &name)
{
    return ConfigGroup(this, name);
}

QString Config::readEntry(const QString &group, const QString &key, const QString &defaultValue) const
{
    return d->lookup(group, key).value_or(defaultValue);
}

bool Config::readBoolEntry(const QString &group, const QString &key, bool defaultValue) const
{
    const std::optional<QString> text = d->lookup(group, key);
    return text ? textToBool(*text, defaultValue) : defaultValue;
}

bool Config::hasKey(const QString &group, const QString &key) const
{
    return d->lookup(group, key).has_value();
}

void Config::writeEntry(const QString &group, const QString &key, const QString &value, WriteFlags flags)
{
    if (key.isEmpty()) {
        qCWarning(lcConfig, "Config::writeEntry: an entry needs a key; nothing is written to group \"%s\"",
                  qPrintable(group));
        return;
    }
    const QString path = PlicoraConfigFormat::settingsKey(group, key);
    if (!flags.testFlag(Persistent)) {
        d->transient.insert(path, value);
        return;
    }
    d->open();
    d->transient.remove(path);
    if (flags.testFlag(Global) && d->global) {
        d->global->settings->setValue(path, value);
        // The application's own entry would hide the shared one.
        d->local->settings->remove(path);
    } else {
        // Without the shared file in use (or when this is the shared file),
        // the entry can only go to the file itself.
        if (flags.testFlag(Global) && !d->includeGlobals) {
            qCWarning(lcConfig, "Config::writeEntry: %s does not include the shared configuration; \"%s\" is written "
                      "to the file itself", qPrintable(fileName()), qPrintable(key));
        }
        d->local->settings->setValue(path, value);
    }
}

void Config::writeBoolEntry(const QString &group, const QString &key, bool value, WriteFlags flags)
{
    writeEntry(group, key, value ? u"true"_s : u"false"_s, flags);
}

void Config::deleteEntry(const QString &group, const QString &key, WriteFlags flags)
{
    const QString path = PlicoraConfigFormat::settingsKey(group, key);
    if (!flags.testFlag(Persistent)) {
        d->transient.insert(path, std::nullopt);
        return;
    }
    d->open();
    d->transient.remove(path);
    d->local->settings->remove(path);
    if (flags.testFlag(Global) && d->global) {
        d->global->settings->remove(path);
    }
}

QStringList Config::groupList() const
{
    std::set<QString> groups;
    d->forEachSource([&](Source &source) {
        for (const QString &group : source.settings->childGroups()) {
            groups.insert(PlicoraConfigFormat::decodePart(group));
        }
    });
    for (auto it = d->transient.cbegin(); it != d->transient.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (it.value() && slash > 0) {
            groups.insert(PlicoraConfigFormat::decodePart(it.key().left(slash)));
        }
    }
    return QStringList(groups.begin(), groups.end());
}

QStringList Config::keyList(const QString &group) const
{
    std::set<QString> keys;
    const QString prefix = group.isEmpty() ? QString() : PlicoraConfigFormat::encodePart(group) + u'/';
    d->forEachSource([&](Source &source) {
        if (!group.isEmpty()) {
            source.settings->beginGroup(PlicoraConfigFormat::encodePart(group));
        }
        for (const QString &key : source.settings->childKeys()) {
            const QString decoded = PlicoraConfigFormat::decodePart(key);
            if (!PlicoraConfigFormat::isKeptLine(decoded)) {
                keys.insert(decoded);
            }
        }
        if (!group.isEmpty()) {
            source.settings->endGroup();
        }
    });
    for (auto it = d->transient.cbegin(); it != d->transient.cend(); ++it) {
        if (!it.key().startsWith(prefix) || it.key().indexOf(u'/', prefix.size()) >= 0) {
            continue;
        }
        const QString key = PlicoraConfigFormat::decodePart(it.key().mid(prefix.size()));
        if (it.value()) {
            keys.insert(key);
        } else {
            keys.erase(key);
        }
    }
    return QStringList(keys.begin(), keys.end());
}

bool Config::sync()
{
    d->open();
    return d->sync();
}

ConfigGroup::ConfigGroup(Config *config, const QString &name)
    : m_config(config)
    , m_name(name)
{
}

bool ConfigGroup::isValid() const
{
    return !m_config.isNull();
}

QString ConfigGroup::name() const
{
    return m_name;
}

Config *ConfigGroup::config() const
{
    return m_config.data();
}

Config *ConfigGroup::checkedConfig(const char *operation) const
{
    if (!m_config) {
        qCWarning(lcConfig, "ConfigGroup::%s: the configuration of group \"%s\" no longer exists", operation,
                  qPrintable(m_name));
    }
    return m_config.data();
}

QString ConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    Config *config = checkedConfig("readEntry");
    return config ? config->readEntry(m_name, key, defaultValue) : defaultValue;
}

bool ConfigGroup::readBoolEntry(const QString &key, bool defaultValue) const
{
    Config *config = checkedConfig("readBoolEntry");
    return config ? config->readBoolEntry(m_name, key, defaultValue) : defaultValue;
}

bool ConfigGroup::hasKey(const QString &key) const
{
    Config *config = checkedConfig("hasKey");
    return config && config->hasKey(m_name, key);
}

QStringList ConfigGroup::keyList() const
{
    Config *config = checkedConfig("keyList");
    return config ? config->keyList(m_name) : QStringList();
}

void ConfigGroup::writeEntry(const QString &key, const QString &value, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("writeEntry")) {
        config->writeEntry(m_name, key, value, flags);
    }
}

void ConfigGroup::writeBoolEntry(const QString &key, bool value, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("writeBoolEntry")) {
        config->writeBoolEntry(m_name, key, value, flags);
    }
}

void ConfigGroup::deleteEntry(const QString &key, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("deleteEntry")) {
        config->deleteEntry(m_name, key, flags);
    }
}

bool ConfigGroup::sync()
{
    Config *config = checkedConfig("sync");
    return config && config->sync();
}
