// SPDX-License-Identifier: LGPL-2.1-or-later
#include "config.h"
#include "configfile_p.h"

#include <QCoreApplication>
#include <QMap>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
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

// A name of a file in the configuration folder: no folders in it, so
// that no name reaches a file outside the folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}
}

class ConfigPrivate
{
public:
    QString name;
    bool includeGlobals = true;

    // Opened on first use, in the order entries are looked up. local and
    // global are the user's writable files; system files only add defaults.
    // local is null when the name is refused: then everything stays in memory.
    bool opened = false;
    std::unique_ptr<ConfigFile> local;
    std::vector<std::unique_ptr<ConfigFile>> systemLocal;
    std::unique_ptr<ConfigFile> global;
    std::vector<std::unique_ptr<ConfigFile>> systemGlobal;

    // Entries written without the persistent flag (or to a refused file);
    // nullopt for deleted ones.
    QMap<std::pair<QString, QString>, std::optional<QString>> transient;

    QString relativeName() const
    {
        return name.isEmpty() ? defaultName() : name;
    }

    bool nameAccepted() const
    {
        return name.isEmpty() || QDir::isAbsolutePath(name) || isPlainFileName(name);
    }

    QString resolvedFileName() const
    {
        if (!nameAccepted()) {
            return QString();
        }
        const QString fileName = relativeName();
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
        if (!nameAccepted()) {
            qCWarning(lcConfig, "Config: \"%s\" is neither a file name (one without \"/\" or \"\\\", not \".\" "
                      "or \"..\") nor an absolute path; its entries stay in memory and are not saved",
                      qPrintable(name));
            return;
        }
        const QString fileName = resolvedFileName();
        local = std::make_unique<ConfigFile>(fileName);
        if (!QDir::isAbsolutePath(relativeName())) {
            for (const QString &path : systemFiles(relativeName())) {
                systemLocal.push_back(std::make_unique<ConfigFile>(path));
            }
        }
        const QString globalFile = Config::globalFileName();
        if (includeGlobals && QDir::cleanPath(globalFile) != fileName) {
            global = std::make_unique<ConfigFile>(globalFile);
            for (const QString &path : systemFiles(globalsName)) {
                systemGlobal.push_back(std::make_unique<ConfigFile>(path));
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
    void forEachFile(F &&f)
    {
        open();
        for (ConfigFile *file : {local.get(), global.get()}) {
            if (!file) {
                continue;
            }
            f(*file);
            for (auto &system : file == local.get() ? systemLocal : systemGlobal) {
                f(*system);
            }
        }
    }

    std::optional<QString> lookup(const QString &group, const QString &key)
    {
        if (const auto it = transient.constFind({group, key}); it != transient.cend()) {
            return *it;
        }
        std::optional<QString> result;
        forEachFile([&](ConfigFile &file) {
            if (!result) {
                result = file.value(group, key);
            }
        });
        return result;
    }

    bool sync()
    {
        if (!local) {
            return false;
        }
        // Both files are written even when the first one fails.
        const bool localOk = local->sync();
        const bool globalOk = !global || global->sync();
        return localOk && globalOk;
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
    d->open();
    if (!flags.testFlag(Persistent) || !d->local) {
        d->transient.insert({group, key}, value);
        return;
    }
    d->transient.remove({group, key});
    if (flags.testFlag(Global) && d->global) {
        d->global->setValue(group, key, value);
        // The application's own entry would hide the shared one.
        d->local->remove(group, key);
    } else {
        // Without the shared file in use (or when this is the shared file),
        // the entry can only go to the file itself.
        if (flags.testFlag(Global) && !d->includeGlobals) {
            qCWarning(lcConfig, "Config::writeEntry: %s does not include the shared configuration; \"%s\" is written "
                      "to the file itself", qPrintable(fileName()), qPrintable(key));
        }
        d->local->setValue(group, key, value);
    }
}

void Config::writeBoolEntry(const QString &group, const QString &key, bool value, WriteFlags flags)
{
    writeEntry(group, key, value ? u"true"_s : u"false"_s, flags);
}

void Config::deleteEntry(const QString &group, const QString &key, WriteFlags flags)
{
    d->open();
    if (!flags.testFlag(Persistent) || !d->local) {
        d->transient.insert({group, key}, std::nullopt);
        return;
    }
    d->transient.remove({group, key});
    d->local->remove(group, key);
    if (flags.testFlag(Global) && d->global) {
        d->global->remove(group, key);
    }
}

QStringList Config::groupList() const
{
    std::set<QString> groups;
    d->forEachFile([&](ConfigFile &file) {
        const QStringList names = file.groups();
        groups.insert(names.cbegin(), names.cend());
    });
    for (auto it = d->transient.cbegin(); it != d->transient.cend(); ++it) {
        if (it.value() && !it.key().first.isEmpty()) {
            groups.insert(it.key().first);
        }
    }
    return QStringList(groups.begin(), groups.end());
}

QStringList Config::keyList(const QString &group) const
{
    std::set<QString> keys;
    d->forEachFile([&](ConfigFile &file) {
        const QStringList names = file.keys(group);
        keys.insert(names.cbegin(), names.cend());
    });
    for (auto it = d->transient.cbegin(); it != d->transient.cend(); ++it) {
        if (it.key().first != group) {
            continue;
        }
        if (it.value()) {
            keys.insert(it.key().second);
        } else {
            keys.erase(it.key().second);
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
