// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "shadowparams.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

#include <optional>

class QSGTextureProvider;
struct SoftwareLayerSource;

// The `border` group of ShadowedRectangle: `width` (0: none) and `color`.
class ShadowedBorderGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    // Each change repaints `owner`, the group's parent.
    explicit ShadowedBorderGroup(QQuickItem *owner);

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

Q_SIGNALS:
    void widthChanged();
    void colorChanged();

private:
    QQuickItem *m_owner;
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

// The `shadow` group: `size` (the blur, 0: a hard edge), `xOffset`,
// `yOffset` and `color`. Nothing is drawn while the size and both offsets
// are 0.
class ShadowedShadowGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY xOffsetChanged FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY yOffsetChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit ShadowedShadowGroup(QQuickItem *owner);

    qreal size() const { return m_size; }
    void setSize(qreal size);
    qreal xOffset() const { return m_xOffset; }
    void setXOffset(qreal offset);
    qreal yOffset() const { return m_yOffset; }
    void setYOffset(qreal offset);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

Q_SIGNALS:
    void sizeChanged();
    void xOffsetChanged();
    void yOffsetChanged();
    void colorChanged();

private:
    QQuickItem *m_owner;
    qreal m_size = 0;
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
    QColor m_color = QColor(0, 0, 0, 255);
};

// The `corners` group: one radius per corner; -1 (the default) takes the
// rectangle's `radius`.
class ShadowedCornersGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal topLeftRadius READ topLeft WRITE setTopLeft NOTIFY topLeftRadiusChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRight WRITE setTopRight NOTIFY topRightRadiusChanged FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeft WRITE setBottomLeft NOTIFY bottomLeftRadiusChanged FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRight WRITE setBottomRight NOTIFY bottomRightRadiusChanged FINAL)

public:
    explicit ShadowedCornersGroup(QQuickItem *owner);

    qreal topLeft() const { return m_topLeft; }
    void setTopLeft(qreal radius);
    qreal topRight() const { return m_topRight; }
    void setTopRight(qreal radius);
    qreal bottomLeft() const { return m_bottomLeft; }
    void setBottomLeft(qreal radius);
    qreal bottomRight() const { return m_bottomRight; }
    void setBottomRight(qreal radius);

Q_SIGNALS:
    void topLeftRadiusChanged();
    void topRightRadiusChanged();
    void bottomLeftRadiusChanged();
    void bottomRightRadiusChanged();

private:
    QQuickItem *m_owner;
    qreal m_topLeft = -1;
    qreal m_topRight = -1;
    qreal m_bottomLeft = -1;
    qreal m_bottomRight = -1;
};

// The item ShadowedRectangle: rounded corners, border and drop shadow in one
// pass (documented in shadowedrectangle.cpp).
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(ShadowedCornersGroup *corners READ corners CONSTANT FINAL)
    Q_PROPERTY(ShadowedBorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowedShadowGroup *shadow READ shadow CONSTANT FINAL)
    Q_PROPERTY(bool softwareRendering READ softwareRendering NOTIFY softwareRenderingChanged FINAL)

public:
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    // The groups are made on first use: most rectangles set none or one.
    ShadowedCornersGroup *corners();
    ShadowedBorderGroup *border();
    ShadowedShadowGroup *shadow();
    bool softwareRendering() const { return m_softwareRendering; }

    // What the properties resolve to for the current size.
    ShadowParams params() const;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void softwareRenderingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    // The texture drawn inside the shape; none for a plain rectangle. Called
    // on the render thread.
    virtual QSGTextureProvider *sourceTexture(bool *wanted);
    // On the software renderer: the subtree to render in place of the
    // texture, when the source is an effect source or a layered item. Called
    // on the render thread while the item's thread waits.
    virtual std::optional<SoftwareLayerSource> softwareLayerSource(qreal devicePixelRatio);

private:
    void updateRendering();

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    ShadowedCornersGroup *m_corners = nullptr;
    ShadowedBorderGroup *m_border = nullptr;
    ShadowedShadowGroup *m_shadow = nullptr;
    bool m_softwareRendering = false;
};
