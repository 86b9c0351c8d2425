// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "keysequencerecorder.h"

#include <QKeySequence>
#include <QQuickWindow>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

// Extends the inherited key recorder with a test of whether a sequence may be used, and gives QML
// static helpers for key sequences and windows. The test reads the flag set kept in the private
// object and answers by return value, without emitting a signal.
class KeySequenceHelperPrivate;

class KeySequenceHelper : public KeySequenceRecorder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShortcutTypes checkAgainstShortcutTypes READ checkAgainstShortcutTypes WRITE setCheckAgainstShortcutTypes
                   NOTIFY checkAgainstShortcutTypesChanged FINAL)

public:
    enum ShortcutType {
        None = 0x00,
        StandardShortcuts = 0x01,
        // Stored and read back like the other flag, but isKeySequenceAvailable() tests only
        // StandardShortcuts, so this value alone lets every sequence pass.
        GlobalShortcuts = 0x02,
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    explicit KeySequenceHelper(QObject *parent = nullptr);
    // Defined in the .cpp, where KeySequenceHelperPrivate is complete, because unique_ptr cannot
    // delete an incomplete type.
    ~KeySequenceHelper() override;

    ShortcutTypes checkAgainstShortcutTypes() const;
    void setCheckAgainstShortcutTypes(ShortcutTypes types);

    Q_INVOKABLE bool isKeySequenceAvailable(const QKeySequence &keySequence) const;
    Q_INVOKABLE static bool keySequenceIsEmpty(const QKeySequence &keySequence);
    Q_INVOKABLE static QString keySequenceNativeText(const QKeySequence &keySequence);
    Q_INVOKABLE static QWindow *renderWindow(QQuickWindow *quickWindow);

Q_SIGNALS:
    void checkAgainstShortcutTypesChanged();
    void errorOccurred(const QString &title, const QString &message);
    void showStealStandardShortcutDialog(const QString &title, const QString &message, const QKeySequence &key);

private:
    std::unique_ptr<KeySequenceHelperPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeySequenceHelper::ShortcutTypes)
