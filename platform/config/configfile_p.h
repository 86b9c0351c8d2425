// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configformat_p.h"
#include "plicoraconfig_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// One configuration file: its content as last read, with this process's
// changes on top, until sync() writes them.
//
// sync() takes the file's lock ("<file>.lock"), reads the file again under
// it and writes the changes onto what it read, so an entry another process
// committed in the meantime is never overwritten. Every sync() reports its
// own result.
class ConfigFile
{
public:
    explicit ConfigFile(const QString &path);

    QString path() const
    {
        return m_path;
    }

    std::optional<QString> value(const QString &group, const QString &key) const;
    QStringList groups() const;
    QStringList keys(const QString &group) const;
    void setValue(const QString &group, const QString &key, const QString &value);
    void remove(const QString &group, const QString &key);

    // Writes the changes, or only reads the file again when there are none;
    // false, with one warning, when the file cannot be read or written.
    bool sync();

private:
    enum class Read { Same, Changed, Failed };
    Read read();
    void apply(const QString &group, const QString &key, const std::optional<QString> &value);
    bool fail(const QString &reason);

    QString m_path;
    QByteArray m_bytes;
    bool m_exists = false;
    bool m_readFailed = false;
    PlicoraConfigFormat::Content m_content;
    // Changes not yet written, by group and key; nullopt for deleted entries.
    QMap<std::pair<QString, QString>, std::optional<QString>> m_changes;
};

namespace PlicoraConfigTesting
{
// Called by ConfigFile::sync() while it holds the lock of the file it
// writes, after reading the file and before writing it. For tests of
// concurrent writers; none by default.
PLICORACONFIG_EXPORT void setLockedSyncHook(std::function<void(const QString &path)> hook);
}
