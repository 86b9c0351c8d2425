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

/*!
    \class Config
    \inmodule PlicoraPlatform
    \inheaderfile config.h
    \brief The configuration store: named groups of text entries in a file of
    the application, read together with one file shared by all applications.

    A Config reads and writes the entries of one configuration file, chosen
    by \l name: empty for the application's default configuration
    (\c{<application name>rc}), a plain file name for a file in the standard
    configuration folder (QStandardPaths::GenericConfigLocation), or an
    absolute path. Any other name (\c{../x}, \c{a/b}, \c{.} or \c{..}) is
    refused with a warning: such a Config has no file, keeps its entries in
    memory, and its sync() returns false. fileName() tells the file in use.

    Unless \l includeGlobals is false, entries missing from the file are read
    from \c plicoraglobals in the same folder, the configuration shared by
    all applications (globalFileName()). For relative names, the files of the
    same name in the system's configuration folders come after the user's,
    read-only.

    \section1 Reading and writing

    readEntry() reads an entry as text and readBoolEntry() as a boolean
    (\c true, \c yes, \c on and \c 1, and \c false, \c no, \c off and \c 0, in
    any case and with spaces around; anything else gives the default).
    writeEntry(), writeBoolEntry() (booleans are written \c true and
    \c false) and deleteEntry() change entries, with the \l WriteFlag flags
    \c Persistent (kept in the file, the default; otherwise only in memory
    for the life of this object) and \c Global (in the shared file). sync()
    writes the persistent changes to storage. C++ code reaches the same
    through group(), a ConfigGroup:

    \code
    Config config; // the application's default configuration
    ConfigGroup group = config.group(u"Notification Messages"_s);
    if (group.readBoolEntry(key, true)) {
        // ...
    }
    group.writeBoolEntry(key, false, Config::Persistent | Config::Global);
    group.sync();
    \endcode

    \section1 The files

    The files are in a readable, hand-editable INI-like format, UTF-8, with
    groups and keys exactly as given:

    \badcode
    [Notification Messages]
    a/b c=true
    note=\stwo\nlines
    \endcode

    Only a backslash, line breaks, tabs, spaces at either end of a text,
    other control characters, \c = in a key and a \c{[}, \c{#} or \c{;} that
    begins a key are escaped (\c{\\}, \c{\n}, \c{\r}, \c{\t}, \c{\s},
    \c{\xHH}), so that no text written changes the file's structure or
    another group; lines beginning with \c{#} or \c{;} are comments.

    sync() takes the file's lock file (\c{<file>.lock}), reads the file again
    under it and writes this object's changes onto what it read, so that
    several processes write one file without losing each other's entries.
    Files that cannot be read, lines that make no sense and folders that
    cannot be written give warnings in the \c plicora.config logging category
    and defaults, never a crash; the entries of a file are never dropped for
    a bad line. Changes not yet written are written when the Config is
    destroyed, or when its name or includeGlobals changes.

    QML code uses the same class as the type \l {org.vexal.plicora.config::Config}{Config}
    of \c org.vexal.plicora.config, for example as the \c config of the
    message dialog helper.

    Accessibility: not visual; nothing to announce.
*/

/*!
    \qmltype Config
    \inqmlmodule org.vexal.plicora.config
    \nativetype Config
    \brief Named groups of text entries in the application's configuration.

    A Config reads and writes the entries of one configuration file, chosen
    by \l name (the application's default configuration while it is empty),
    with the configuration shared by all applications behind it unless
    \l includeGlobals is false.

    \qml
    import org.vexal.plicora.config

    Config {
        id: config
        name: "mailrc"
    }

    // ...
    if (config.readBoolEntry("Window", "maximised", false))
        window.showMaximized();
    config.writeEntry("Window", "lastFolder", "Inbox");
    config.sync();
    \endqml

    The methods are those of the C++ class Config, which describes the file
    names, the shared configuration, the file format and how several
    processes share a file. The write flags are \c Config.Persistent (the
    default: kept in the file on sync()), \c Config.Transient (only in memory,
    for the life of the object) and \c Config.Global (in the shared file),
    combined with \c{|}.

    Accessibility: not visual; nothing to announce.
*/

/*!
    \enum Config::WriteFlag
    How writeEntry(), writeBoolEntry() and deleteEntry() store a change.

    \value Transient  Only in memory, for the life of this object.
    \value Persistent Saved to the file on sync().
    \value Global     In the file shared by all applications: combined with
                      \c Persistent, the entry goes to the shared file and
                      the application's own entry of the key is removed.
                      Without the shared configuration (includeGlobals
                      false, or this is the shared file) the entry goes to
                      the file itself, with a warning when includeGlobals is
                      false.
    \value Normal     \c Persistent.
*/

/*!
    \property Config::name
    \brief the configuration file: empty for the application's default
    configuration, a plain file name in the standard configuration folder, or
    an absolute path.

    A change writes the pending changes of the previous file first. A name
    that is neither a plain file name nor an absolute path is refused with a
    warning when first used: the entries stay in memory.
*/

/*!
    \qmlproperty string Config::name
    The configuration file: empty (the default) for the application's
    default configuration \c{<application name>rc}, a plain file name for a
    file in the standard configuration folder, or an absolute path. Other
    names (\c{a/b}, \c{..}) are refused with a warning, and the entries stay
    in memory.
*/

/*!
    \property Config::includeGlobals
    \brief whether entries missing from the file are read from the
    configuration shared by all applications.

    True by default. A change writes the pending changes first.
*/

/*!
    \qmlproperty bool Config::includeGlobals
    Whether entries missing from the file are read from the configuration
    shared by all applications, \c plicoraglobals; true by default.
*/

/*!
    \property Config::fileName
    \brief the absolute path of the file in use, or an empty string while
    \l name is refused.
*/

/*!
    \qmlproperty string Config::fileName
    \readonly
    The absolute path of the file in use, or an empty string while \l name is
    refused.
*/

/*!
    Makes the object of the application's default configuration, with
    \a parent.
*/
Config::Config(QObject *parent)
    : Config(QString(), parent)
{
}

/*!
    Makes the object of the configuration file \a name (see \l name), with
    \a parent.
*/
Config::Config(const QString &name, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ConfigPrivate>())
{
    d->name = name;
}

/*!
    Writes the pending persistent changes, as sync() does, and destroys the
    object.
*/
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

/*!
    Returns the absolute path of the configuration shared by all
    applications: \c plicoraglobals in the standard configuration folder.
*/
QString Config::globalFileName()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
                           + globalsName);
}

/*!
    Returns \a text as a boolean, as readBoolEntry() reads an entry:
    \c true, \c yes, \c on and \c 1 give true, \c false, \c no, \c off and
    \c 0 give false, in any case and with spaces around; anything else gives
    \a defaultValue.
*/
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

/*!
    Returns the group \a name of this configuration, through which C++ code
    reads and writes its entries.
*/
ConfigGroup Config::group(const QString &name)
{
    return ConfigGroup(this, name);
}

/*!
    \qmlmethod string Config::readEntry(string group, string key, string defaultValue)
    Returns the text of the entry \a key of \a group, or \a defaultValue
    (an empty string when not given) when there is no such entry.
*/
/*!
    Returns the text of the entry \a key of \a group: the value written in
    memory, else that of the file, of the system's files of the same name,
    then of the shared configuration. Returns \a defaultValue when no file
    has the entry.
*/
QString Config::readEntry(const QString &group, const QString &key, const QString &defaultValue) const
{
    return d->lookup(group, key).value_or(defaultValue);
}

/*!
    \qmlmethod bool Config::readBoolEntry(string group, string key, bool defaultValue)
    Returns the entry \a key of \a group as a boolean: \c true, \c yes,
    \c on and \c 1 read as true, \c false, \c no, \c off and \c 0 as false, in
    any case. Returns \a defaultValue when there is no such entry or its text
    is none of these.
*/
/*!
    Returns the entry \a key of \a group as a boolean, read as textToBool()
    reads it, or \a defaultValue when there is no such entry or its text is
    not a boolean.
*/
bool Config::readBoolEntry(const QString &group, const QString &key, bool defaultValue) const
{
    const std::optional<QString> text = d->lookup(group, key);
    return text ? textToBool(*text, defaultValue) : defaultValue;
}

/*!
    \qmlmethod bool Config::hasKey(string group, string key)
    Returns whether \a group has an entry \a key.
*/
/*!
    Returns whether \a group has an entry \a key, in memory or in any of the
    files read.
*/
bool Config::hasKey(const QString &group, const QString &key) const
{
    return d->lookup(group, key).has_value();
}

/*!
    \qmlmethod void Config::writeEntry(string group, string key, string value, enumeration flags)
    Sets the entry \a key of \a group to \a value. \a flags is
    \c Config.Persistent by default: the entry is written to the file on the
    next sync(); \c Config.Transient keeps it in memory only, and
    \c{Config.Persistent | Config.Global} writes it to the shared
    configuration. An empty key is refused with a warning.
*/
/*!
    Sets the entry \a key of \a group to \a value, stored as \a flags tell:
    in memory only without \c Persistent, else in the file on the next
    sync(), in the shared file with \c Global. An empty key is refused with a
    warning. Without a file (a refused name) the entry stays in memory.
*/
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

/*!
    \qmlmethod void Config::writeBoolEntry(string group, string key, bool value, enumeration flags)
    Sets the entry \a key of \a group to \a value, written \c true or
    \c false, stored as \a flags tell (see writeEntry()).
*/
/*!
    Sets the entry \a key of \a group to \a value, written \c true or
    \c false, stored as \a flags tell (see writeEntry()).
*/
void Config::writeBoolEntry(const QString &group, const QString &key, bool value, WriteFlags flags)
{
    writeEntry(group, key, value ? u"true"_s : u"false"_s, flags);
}

/*!
    \qmlmethod void Config::deleteEntry(string group, string key, enumeration flags)
    Removes the entry \a key of \a group: from the file on the next sync(),
    and from the shared configuration too with \c Config.Global in
    \a flags; with \c Config.Transient it is hidden in memory only.
*/
/*!
    Removes the entry \a key of \a group, as \a flags tell: without
    \c Persistent it is hidden in memory only, for the life of this object;
    else it is removed from the file on the next sync(), and with \c Global
    from the shared file too. An entry of the same key in the system's
    files, which are read-only, or, without \c Global, in the shared
    configuration shows through once the file's own is gone.
*/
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

/*!
    \qmlmethod list<string> Config::groupList()
    Returns the names of the groups, sorted, of the file and, unless
    \l includeGlobals is false, of the shared configuration.
*/
/*!
    Returns the names of the groups, sorted: those of the file, of the
    system's files of the same name, of the shared configuration (unless
    includeGlobals is false) and of the entries written in memory.
*/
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

/*!
    \qmlmethod list<string> Config::keyList(string group)
    Returns the keys of \a group, sorted.
*/
/*!
    Returns the keys of \a group in every file read and in memory, sorted,
    without the keys deleted in memory.
*/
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

/*!
    \qmlmethod bool Config::sync()
    Writes the persistent changes to storage and reads what other processes
    wrote. Returns false, with a warning, when a file cannot be read or
    written this time (the changes not written stay for the next sync()),
    and always while \l name is refused.
*/
/*!
    Writes the persistent changes to the file and to the shared file, under
    their lock files, and reads what other processes wrote. Returns false,
    with a warning, when a file cannot be read or written this time (the
    changes not written stay for the next sync), and always while the name
    is refused.
*/
bool Config::sync()
{
    d->open();
    return d->sync();
}

/*!
    \class ConfigGroup
    \inmodule PlicoraPlatform
    \inheaderfile config.h
    \brief A named group of a Config, the way C++ code reads and writes
    entries.

    A group holds no data of its own: it passes every call to its Config
    with its name. Once its Config is gone, reads give the defaults and
    writes are dropped, with a warning in the \c plicora.config logging
    category.

    \code
    Config config;
    ConfigGroup group = config.group(u"Notification Messages"_s);
    group.writeBoolEntry(u"askBeforeDeleting"_s, false);
    group.sync();
    \endcode

    Accessibility: not visual; nothing to announce.
*/

/*!
    \fn ConfigGroup::ConfigGroup()
    Makes a group of no configuration: isValid() is false.
*/

/*!
    Makes the group \a name of \a config; Config::group() does the same.
*/
ConfigGroup::ConfigGroup(Config *config, const QString &name)
    : m_config(config)
    , m_name(name)
{
}

/*!
    Returns whether the group's configuration still exists.
*/
bool ConfigGroup::isValid() const
{
    return !m_config.isNull();
}

/*!
    Returns the name of the group.
*/
QString ConfigGroup::name() const
{
    return m_name;
}

/*!
    Returns the group's configuration, or null once it is gone.
*/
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

/*!
    Returns the text of the entry \a key, or \a defaultValue when there is
    none. \sa Config::readEntry()
*/
QString ConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    Config *config = checkedConfig("readEntry");
    return config ? config->readEntry(m_name, key, defaultValue) : defaultValue;
}

/*!
    Returns the entry \a key as a boolean, or \a defaultValue when there is
    none or it is not a boolean. \sa Config::readBoolEntry()
*/
bool ConfigGroup::readBoolEntry(const QString &key, bool defaultValue) const
{
    Config *config = checkedConfig("readBoolEntry");
    return config ? config->readBoolEntry(m_name, key, defaultValue) : defaultValue;
}

/*!
    Returns whether the group has an entry \a key.
*/
bool ConfigGroup::hasKey(const QString &key) const
{
    Config *config = checkedConfig("hasKey");
    return config && config->hasKey(m_name, key);
}

/*!
    Returns the keys of the group, sorted.
*/
QStringList ConfigGroup::keyList() const
{
    Config *config = checkedConfig("keyList");
    return config ? config->keyList(m_name) : QStringList();
}

/*!
    Sets the entry \a key to \a value, stored as \a flags tell.
    \sa Config::writeEntry()
*/
void ConfigGroup::writeEntry(const QString &key, const QString &value, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("writeEntry")) {
        config->writeEntry(m_name, key, value, flags);
    }
}

/*!
    Sets the entry \a key to \a value, written \c true or \c false, stored
    as \a flags tell.
*/
void ConfigGroup::writeBoolEntry(const QString &key, bool value, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("writeBoolEntry")) {
        config->writeBoolEntry(m_name, key, value, flags);
    }
}

/*!
    Removes the entry \a key, as \a flags tell. \sa Config::deleteEntry()
*/
void ConfigGroup::deleteEntry(const QString &key, Config::WriteFlags flags)
{
    if (Config *config = checkedConfig("deleteEntry")) {
        config->deleteEntry(m_name, key, flags);
    }
}

/*!
    Writes the pending changes of the group's configuration to storage, as
    Config::sync() does; returns false when that fails or the configuration
    is gone.
*/
bool ConfigGroup::sync()
{
    Config *config = checkedConfig("sync");
    return config && config->sync();
}
