// SPDX-License-Identifier: LGPL-2.1-or-later
#include "configfile_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>

// Holds one configuration file in memory and merges this process's unsaved changes into it.
// Lookups answer from m_content, which is the last parsed file with m_changes applied on top, and
// a setter updates both at once. read() parses again only when the disk differs from m_bytes, then
// replays the changes. sync() writes that merged content while it holds the lock, and clears
// m_changes only once the disk matches it.
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

using namespace Qt::StringLiterals;

namespace
{
// A sync holds the lock for a few milliseconds; a lock older than QLockFile's
// stale time is taken over.
constexpr int lockTimeoutMs = 10000;

std::function<void(const QString &)> &lockedSyncHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}
}

void PlicoraConfigTesting::setLockedSyncHook(std::function<void(const QString &)> hook)
{
    lockedSyncHook() = std::move(hook);
}

ConfigFile::ConfigFile(const QString &path)
    : m_path(path)
{
    // A missing file is no failure: the content just stays empty. A failed read is not reported to
    // the caller here, but the next sync() tries again.
    read();
}

std::optional<QString> ConfigFile::value(const QString &group, const QString &key) const
{
    const auto groupIt = m_content.constFind(group);
    if (groupIt == m_content.cend()) {
        return std::nullopt;
    }
    // An entry with empty text gives an empty string, not nullopt, so a caller can tell it from an
    // absent one.
    const auto it = groupIt->entries.constFind(key);
    return it == groupIt->entries.cend() ? std::nullopt : std::optional<QString>(*it);
}

QStringList ConfigFile::groups() const
{
    QStringList names;
    for (auto it = m_content.cbegin(); it != m_content.cend(); ++it) {
        if (!it.key().isEmpty() && !it->entries.isEmpty()) {
            names.append(it.key());
        }
    }
    return names;
}

QStringList ConfigFile::keys(const QString &group) const
{
    return m_content.value(group).entries.keys();
}

void ConfigFile::setValue(const QString &group, const QString &key, const QString &value)
{
    m_changes.insert({group, key}, value);
    apply(group, key, value);
}

void ConfigFile::remove(const QString &group, const QString &key)
{
    // Recorded even when this copy lacks the entry: another process may have
    // written it since.
    m_changes.insert({group, key}, std::nullopt);
    apply(group, key, std::nullopt);
}

void ConfigFile::apply(const QString &group, const QString &key, const std::optional<QString> &value)
{
    if (value) {
        m_content[group].entries.insert(key, *value);
        return;
    }
    // operator[] would add an empty group just to delete from it, so the group is looked up with
    // find().
    const auto it = m_content.find(group);
    if (it != m_content.end()) {
        it->entries.remove(key);
    }
}

ConfigFile::Read ConfigFile::read()
{
    const QFileInfo info(m_path);
    QByteArray bytes;
    bool exists = info.exists();
    bool ok = true;
    if (exists) {
        QFile file(m_path);
        ok = !info.isDir() && file.open(QIODevice::ReadOnly);
        if (ok) {
            bytes = file.readAll();
            ok = file.error() == QFileDevice::NoError;
        }
    }
    if (!ok) {
        if (!m_readFailed) {
            qCWarning(lcConfig, "Cannot read the configuration file %s; its entries keep their defaults",
                      qPrintable(m_path));
        }
        m_readFailed = true;
        return Read::Failed;
    }
    m_readFailed = false;
    // Existence is compared too, so an empty file that appears where there was none counts as a
    // change although the bytes match.
    if (exists == m_exists && bytes == m_bytes) {
        return Read::Same;
    }
    m_exists = exists;
    m_bytes = bytes;
    m_content = PlicoraConfigFormat::parse(bytes, m_path);
    // The fresh content lacks the unsaved changes, so they are applied again and win over what the
    // disk holds.
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        apply(it.key().first, it.key().second, it.value());
    }
    return Read::Changed;
}

bool ConfigFile::fail(const QString &reason)
{
    qCWarning(lcConfig, "Cannot write the configuration file %s: %s; the changes stay in memory for a later sync",
              qPrintable(m_path), qPrintable(reason));
    return false;
}

bool ConfigFile::sync()
{
    if (m_changes.isEmpty()) {
        return read() != Read::Failed;
    }
    // The lock file lies in the same folder, so the folder has to exist before locking.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        return fail(u"its folder cannot be created"_s);
    }
    // Everything the written file is made of is read under the lock.
    QLockFile lock(m_path + u".lock"_s);
    if (!lock.tryLock(lockTimeoutMs)) {
        return fail(lock.error() == QLockFile::LockFailedError ? u"another process holds its lock"_s
                                                                : u"its lock file cannot be created"_s);
    }
    if (read() == Read::Failed) {
        return fail(u"it cannot be read, and writing it would lose its entries"_s);
    }
    if (const auto &hook = lockedSyncHook()) {
        hook(m_path);
    }
    const QByteArray bytes = PlicoraConfigFormat::serialize(m_content);
    if (bytes == m_bytes) {
        // Nothing to change (deleted entries that were not there): no file
        // is written, nor made.
        m_changes.clear();
        return true;
    }
    // QSaveFile writes to a temporary file and replaces the old one on commit(), so a failure
    // leaves the old file whole and m_changes ready for the next try.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return fail(file.errorString());
    }
    m_exists = true;
    m_bytes = bytes;
    m_changes.clear();
    return true;
}
