// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

// Carries a group name from QML to a WindowStateSaver. The name must be set before
// componentComplete(), which finds the window through the parent item and creates the saver on it,
// or only warns when either is absent.
class VWindowStateSaverQuick : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowStateSaver)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString configGroupName READ configGroupName WRITE setConfigGroupName NOTIFY configGroupNameChanged FINAL)

public:
    explicit VWindowStateSaverQuick(QObject *parent = nullptr);

    QString configGroupName() const;
    void setConfigGroupName(const QString &name);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void configGroupNameChanged();

private:
    QString m_configGroupName;
};
