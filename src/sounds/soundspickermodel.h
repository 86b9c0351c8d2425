// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <memory>

// Lists sound files as rows held in a private object. Each setter emits its change signal before
// it updates the rows, so a directly connected handler still sees the old list.
class SoundsPickerModelPrivate;

class SoundsPickerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool notification READ notification WRITE setNotification NOTIFY notificationChanged FINAL)
    Q_PROPERTY(QStringList defaultAudio READ defaultAudio WRITE setDefaultAudio NOTIFY defaultAudioChanged FINAL)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)

public:
    enum Roles {
        RingtoneNameRole = Qt::UserRole,
        SourceUrlRole,
    };
    Q_ENUM(Roles)

    explicit SoundsPickerModel(QObject *parent = nullptr);
    // Defined in the source file, where SoundsPickerModelPrivate is complete, as unique_ptr needs
    // to delete it.
    ~SoundsPickerModel() override;

    bool notification() const;
    void setNotification(bool notification);
    QStringList defaultAudio() const;
    void setDefaultAudio(const QStringList &defaultAudio);
    QString theme() const;
    void setTheme(const QString &theme);

    Q_INVOKABLE QString initialSourceUrl(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    //! The name a sound file is listed under: its file name without its last extension.
    static QString displayName(const QString &path);

Q_SIGNALS:
    void notificationChanged();
    void defaultAudioChanged();
    void themeChanged();

private:
    // Rescans inside a model reset, then applies defaultAudio again, because a scan restores the
    // file-system order.
    void rebuild();
    // Swaps matches to the front: with rows A, B, C and C as default, the result is C, B, A.
    void rearrangeRingtoneOrder();

    std::unique_ptr<SoundsPickerModelPrivate> d;
};
