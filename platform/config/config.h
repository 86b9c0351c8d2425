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

// The configuration store: groups of text entries in a file of the
// application and one shared file (documented in config.cpp).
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

// A named group of a Config, for C++ code (documented in config.cpp).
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
