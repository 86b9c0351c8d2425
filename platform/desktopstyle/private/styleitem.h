// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantMap>
#include <QtQmlIntegration>

/*
 * Draws one element of the desktop style with the application's palette, for
 * looks that the style's controls do not cover. The element is named by
 * elementType and described by the state flags and the properties map; the
 * control, when set, gives the direction to mirror in.
 */
class StyleItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged FINAL)
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY hoverChanged FINAL)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged FINAL)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged FINAL)

public:
    explicit StyleItem(QQuickItem *parent = nullptr);

    QString elementType() const { return m_elementType; }
    void setElementType(const QString &type);
    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);
    bool hover() const { return m_hover; }
    void setHover(bool hover);
    bool on() const { return m_on; }
    void setOn(bool on);
    QVariantMap properties() const { return m_properties; }
    void setProperties(const QVariantMap &properties);

    Q_INVOKABLE int pixelMetric(const QString &metric) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void elementTypeChanged();
    void controlChanged();
    void hoverChanged();
    void onChanged();
    void propertiesChanged();

private:
    bool isMirrored() const;
    void paintBranchIndicator(QPainter *painter);

    QString m_elementType;
    QPointer<QQuickItem> m_control;
    QMetaObject::Connection m_mirroredConnection;
    bool m_hover = false;
    bool m_on = false;
    QVariantMap m_properties;
};
