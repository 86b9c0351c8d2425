// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraconfig_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class ConfigGroup;
class ConfigPrivate;

/*!
 * The configuration store: named groups of text entries in a file of the
 * application, read together with one file shared by all applications.
 *
 * `name` chooses the file: empty for the application's default configuration
 * ("<application name>rc"), a plain file name for a file in the standard
 * configuration folder (QStandardPaths::GenericConfigLocation), or an
 * absolute path. Any other name ("../x", "a/b", "." or "..") is refused with
 * a warning: such a Config has no file, keeps its entries in memory and its
 * sync() returns false. Unless `includeGlobals` is false, entries missing from the
 * file are read from "plicoraglobals" in the same folder; for relative names,
 * the files of the same name in the system's configuration folders come
 * after the user's, read-only. `fileName` tells the file in use.
 *
 * Reading: readEntry() as text, readBoolEntry() as a boolean ("true", "yes",
 * "on", "1" and "false", "no", "off", "0", in any case and with spaces around;
 * anything else gives the default). Writing: writeEntry(), writeBoolEntry()
 * (booleans are written "true" and "false") and deleteEntry(), with the
 * flags Persistent (kept in the file, the default; otherwise only in memory
 * for the life of this object) and Global (in the shared file). sync()
 * flushes to storage. C++ code reaches the same through group(), a
 * ConfigGroup.
 *
 * The files are in a readable, hand-editable INI-like format, UTF-8, groups
 * and keys exactly as given:
 *
 *   [Notification Messages]
 *   a/b c=true
 *   note=\stwo\nlines
 *
 * Only a backslash, line breaks, tabs, spaces at either end of a text, other
 * control characters, "=" in a key and a "[", "#" or ";" that begins a key
 * are escaped (\\, \n, \r, \t, \s, \xHH), so no text written changes the
 * file's structure or another group; lines beginning with "#" or ";" are
 * comments. sync() takes the file's lock file ("<file>.lock"), reads the file
 * again under it and writes this object's changes onto what it read, so
 * several processes write one file without losing each other's entries. Files that
 * cannot be read, lines that make no sense and folders that cannot be written
 * give warnings in the "plicora.config" category and defaults, never a crash;
 * entries of a file are never dropped for a bad line.
 *
 * Usable from QML as `Config` of org.vexal.plicora.config, for example as the
 * `config` of the message dialog helper. It is not visual and has nothing to
 * announce to assistive technology.
 */
class PLICORACONFIG_EXPORT Config : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool includeGlobals READ includeGlobals WRITE setIncludeGlobals NOTIFY includeGlobalsChanged FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged FINAL)

public:
    enum WriteFlag {
        //! Only in memory, for the life of this object.
        Transient = 0x0,
        //! Saved to the file on sync().
        Persistent = 0x1,
        //! In the file shared by all applications.
        Global = 0x2,
        Normal = Persistent,
    };
    Q_DECLARE_FLAGS(WriteFlags, WriteFlag)
    Q_FLAG(WriteFlags)

    //! The application's default configuration.
    explicit Config(QObject *parent = nullptr);
    //! The configuration of the named file (see `name`).
    explicit Config(const QString &name, QObject *parent = nullptr);
    ~Config() override;

    QString name() const;
    void setName(const QString &name);
    bool includeGlobals() const;
    void setIncludeGlobals(bool include);
    QString fileName() const;

    //! The absolute path of the shared configuration that all applications read.
    static QString globalFileName();
    //! The text of an entry as a boolean, as readBoolEntry() reads it.
    static bool textToBool(QStringView text, bool defaultValue);

    ConfigGroup group(const QString &name);

    Q_INVOKABLE QString readEntry(const QString &group, const QString &key, const QString &defaultValue = {}) const;
    Q_INVOKABLE bool readBoolEntry(const QString &group, const QString &key, bool defaultValue) const;
    Q_INVOKABLE bool hasKey(const QString &group, const QString &key) const;
    Q_INVOKABLE void writeEntry(const QString &group, const QString &key, const QString &value,
                                Config::WriteFlags flags = Normal);
    Q_INVOKABLE void writeBoolEntry(const QString &group, const QString &key, bool value,
                                    Config::WriteFlags flags = Normal);
    Q_INVOKABLE void deleteEntry(const QString &group, const QString &key, Config::WriteFlags flags = Normal);
    //! The groups of the file (and of the shared file, unless excluded).
    Q_INVOKABLE QStringList groupList() const;
    //! The keys of a group, sorted.
    Q_INVOKABLE QStringList keyList(const QString &group) const;
    //! Writes the persistent changes to storage and reads what other
    //! processes wrote; false, with a warning, when a file cannot be read or
    //! written this time (changes not written stay for the next sync).
    Q_INVOKABLE bool sync();

Q_SIGNALS:
    void nameChanged();
    void includeGlobalsChanged();
    void fileNameChanged();

private:
    std::unique_ptr<ConfigPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Config::WriteFlags)

/*!
 * A named group of a Config, the way C++ code reads and writes entries:
 *
 *   Config config; // the application's default configuration
 *   ConfigGroup group = config.group(u"Notification Messages"_s);
 *   if (group.readBoolEntry(key, true)) { ... }
 *   group.writeBoolEntry(key, false, Config::Persistent | Config::Global);
 *   group.sync();
 *
 * A group holds no data of its own; once its Config is gone, reads give the
 * defaults and writes are dropped, with a warning.
 */
class PLICORACONFIG_EXPORT ConfigGroup
{
public:
    ConfigGroup() = default;
    ConfigGroup(Config *config, const QString &name);

    bool isValid() const;
    QString name() const;
    Config *config() const;

    QString readEntry(const QString &key, const QString &defaultValue = {}) const;
    bool readBoolEntry(const QString &key, bool defaultValue) const;
    bool hasKey(const QString &key) const;
    QStringList keyList() const;
    void writeEntry(const QString &key, const QString &value, Config::WriteFlags flags = Config::Normal);
    void writeBoolEntry(const QString &key, bool value, Config::WriteFlags flags = Config::Normal);
    void deleteEntry(const QString &key, Config::WriteFlags flags = Config::Normal);
    //! Flushes the group's configuration to storage.
    bool sync();

private:
    Config *checkedConfig(const char *operation) const;

    QPointer<Config> m_config;
    QString m_name;
};
