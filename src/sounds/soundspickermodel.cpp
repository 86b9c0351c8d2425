// SPDX-License-Identifier: LGPL-2.1-or-later
#include "soundspickermodel.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
Q_LOGGING_CATEGORY(lcSounds, "org.vexal.plicoraaddons.sounds.soundsmodel", QtWarningMsg)

QString kindFolder(bool notification)
{
    return notification ? u"notification"_s : u"ringtone"_s;
}

// A theme is named, never addressed by a path: a name that could leave the
// "sounds" folder of a data location, or name that folder itself, is refused.
bool isThemeName(const QString &theme)
{
    return !theme.isEmpty() && theme != "."_L1 && theme != ".."_L1 && !theme.contains(u'/')
        && !theme.contains(u'\\');
}

// Every role gives the file's path, but for the standard roles whose values
// views read as another type (a size, a font, a colour, an alignment).
bool isTextRole(int role)
{
    switch (role) {
    case Qt::DecorationRole:
    case Qt::SizeHintRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::InitialSortOrderRole:
        return false;
    default:
        return true;
    }
}

QString themeFolder(const QString &location, const QString &theme)
{
    return location + "/sounds/"_L1 + theme + "/stereo/"_L1;
}

// Appends every file below folder, depth first in the order the folders list
// their entries. Hidden files and folders are skipped. Linked folders are
// entered, but no folder twice, so that links which loop end the walk.
void walk(const QString &folder, QStringList &files, QSet<QString> &visited)
{
    std::vector<std::unique_ptr<QDirIterator>> stack;
    const auto enter = [&stack, &visited](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical)) {
            return;
        }
        visited.insert(canonical);
        stack.push_back(std::make_unique<QDirIterator>(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
    };
    enter(folder);
    while (!stack.empty()) {
        QDirIterator &entries = *stack.back();
        if (!entries.hasNext()) {
            stack.pop_back();
            continue;
        }
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isDir()) {
            enter(entry.filePath());
        } else {
            files.append(entry.filePath());
        }
    }
}
}

class SoundsPickerModelPrivate
{
public:
    QStringList defaultAudio;
    QStringList files;
    bool notification = false;
    QString theme = u"ostrel-mobile"_s;

    void scan();
    bool hasKindFolder() const;
};

void SoundsPickerModelPrivate::scan()
{
    files.clear();
    if (!isThemeName(theme)) {
        qCWarning(lcSounds).nospace() << "SoundsModel: " << theme
                                      << " is not the name of a sound theme; no sounds are listed";
        return;
    }
    const QString kind = kindFolder(notification);
    // The same folder can be reached from two locations (through a link, or a
    // location listed twice): its sounds are listed once.
    QSet<QString> visited;
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &location : locations) {
        const QString base = themeFolder(location, theme);
        if (!QFileInfo(base).isDir()) {
            continue;
        }
        const QString kindBase = base + kind;
        walk(QFileInfo(kindBase).isDir() ? kindBase : base, files, visited);
    }
}

bool SoundsPickerModelPrivate::hasKindFolder() const
{
    if (!isThemeName(theme)) {
        return false;
    }
    const QString kind = kindFolder(notification);
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return std::any_of(locations.cbegin(), locations.cend(), [this, &kind](const QString &location) {
        return QFileInfo(themeFolder(location, theme) + kind).isDir();
    });
}

/*!
    \class SoundsPickerModel
    \inmodule PlicoraAddonsSounds
    \brief A list model of the ringtones or the notification sounds of one sound theme.

    Registered in QML as \l SoundsModel. See there for its behaviour.
*/

/*!
    \qmltype SoundsModel
    \nativetype SoundsPickerModel
    \inqmlmodule org.vexal.plicoraaddons.sounds
    \since 0.1
    \brief The sound files of one sound theme and kind, one row each.

    The model lists the sounds of a freedesktop sound theme: for every shared
    data location (the user's own first, then the system's), the files below
    \c{<location>/sounds/<theme>/stereo/ringtone}, or \c{.../notification}
    when \l notification is true. A theme folder without a folder of the
    kind lists every sound of the theme. Folders are walked recursively,
    hidden files and folders are skipped, linked folders are entered once (so
    links that loop end the walk), and the files are listed in the order the
    walk finds them.

    A theme is a name: one that is empty, \c{.} or \c{..}, or that holds
    \c{/} or \c{\\}, is refused with a warning and lists nothing.

    The roles are \c ringtoneName, the file name without its last extension,
    and \c sourceUrl, the file's full path. Every other role gives the path
    too, but for the standard roles of other types (decoration, size hint,
    font, alignment, colours, check state), which give no value.
    The sounds named by \l defaultAudio are moved to the first rows.

    The model walks the file system in the calling thread when it is made,
    when \l theme changes, and when \l notification changes to a kind that
    has a folder.

    Accessibility: the model has no presentation of its own; a view shows each
    row's \c ringtoneName as its accessible name.
*/

/*!
    \qmlproperty bool SoundsModel::notification

    Lists notification sounds when true, ringtones when false (the default).

    A change rebuilds the list only when a folder of the new kind exists for
    the theme, \c{<location>/sounds/<theme>/stereo/<kind>}, in at least one of
    the shared data locations. Otherwise the list stays as it is.
*/

/*!
    \qmlproperty list<string> SoundsModel::defaultAudio

    Names (as in the \c ringtoneName role, compared case-sensitively) of the
    sounds to list first, in the order the scan finds them. Setting it moves
    rows by swapping them, reported as data changes.
*/

/*!
    \qmlproperty string SoundsModel::theme

    The name of the sound theme; "ostrel-mobile" by default. A change rescans
    the theme and resets the model.
*/

/*!
    \qmlmethod string SoundsModel::initialSourceUrl(int index)

    Returns the full path of the file in row \a index, or an empty string
    when there is no such row.
*/

SoundsPickerModel::SoundsPickerModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<SoundsPickerModelPrivate>())
{
    d->scan();
}

SoundsPickerModel::~SoundsPickerModel() = default;

bool SoundsPickerModel::notification() const
{
    return d->notification;
}

void SoundsPickerModel::setNotification(bool notification)
{
    if (notification == d->notification) {
        return;
    }
    d->notification = notification;
    Q_EMIT notificationChanged();
    if (d->hasKindFolder()) {
        rebuild();
    }
}

QStringList SoundsPickerModel::defaultAudio() const
{
    return d->defaultAudio;
}

void SoundsPickerModel::setDefaultAudio(const QStringList &defaultAudio)
{
    if (defaultAudio == d->defaultAudio) {
        return;
    }
    d->defaultAudio = defaultAudio;
    Q_EMIT defaultAudioChanged();
    rearrangeRingtoneOrder();
}

QString SoundsPickerModel::theme() const
{
    return d->theme;
}

void SoundsPickerModel::setTheme(const QString &theme)
{
    if (theme == d->theme) {
        return;
    }
    d->theme = theme;
    Q_EMIT themeChanged();
    rebuild();
}

QString SoundsPickerModel::initialSourceUrl(int index) const
{
    if (index < 0 || index >= d->files.size()) {
        return {};
    }
    return d->files.at(index);
}

int SoundsPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->files.size());
}

QVariant SoundsPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.parent().isValid() || index.column() != 0
        || index.row() >= d->files.size()) {
        return {};
    }
    const QString &path = d->files.at(index.row());
    if (role == RingtoneNameRole) {
        return displayName(path);
    }
    return isTextRole(role) ? QVariant(path) : QVariant();
}

QHash<int, QByteArray> SoundsPickerModel::roleNames() const
{
    return {
        {RingtoneNameRole, QByteArrayLiteral("ringtoneName")},
        {SourceUrlRole, QByteArrayLiteral("sourceUrl")},
    };
}

QString SoundsPickerModel::displayName(const QString &path)
{
    // The extension is looked for in the file name only: a dot in a folder's
    // name (".local") must not cut the path of a file that has no extension.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

void SoundsPickerModel::rebuild()
{
    beginResetModel();
    d->scan();
    endResetModel();
    rearrangeRingtoneOrder();
}

void SoundsPickerModel::rearrangeRingtoneOrder()
{
    if (d->defaultAudio.isEmpty()) {
        return;
    }
    qsizetype front = 0;
    for (qsizetype i = 0; i < d->files.size(); ++i) {
        if (!d->defaultAudio.contains(displayName(d->files.at(i)))) {
            continue;
        }
        if (i != front) {
            d->files.swapItemsAt(i, front);
            const QModelIndex moved = index(int(i));
            const QModelIndex freed = index(int(front));
            Q_EMIT dataChanged(moved, moved);
            Q_EMIT dataChanged(freed, freed);
        }
        ++front;
    }
}
