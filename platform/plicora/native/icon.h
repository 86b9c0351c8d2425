// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QQuickItem>
#include <QVariant>
#include <QtQmlIntegration>

// The item Icon: an icon of the icon theme, or an image (documented in icon.cpp).
class PlicoraIcon : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Icon)

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask RESET resetIsMask NOTIFY isMaskChanged FINAL)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY statusChanged FINAL)

public:
    enum Status {
        Null,
        Ready,
        Error,
    };
    Q_ENUM(Status)

    explicit PlicoraIcon(QQuickItem *parent = nullptr);
    ~PlicoraIcon() override;

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    QString fallback() const { return m_fallback; }
    void setFallback(const QString &fallback);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void resetColor();
    bool isMask() const;
    void setIsMask(bool mask);
    void resetIsMask();
    Status status() const { return m_status; }
    bool valid() const { return m_status == Ready; }

    // Names the icon themes lack, drawn under the name the theme uses.
    static QString themeNameFor(const QString &name);
    // Makes sure an icon theme is set; called before any icon is resolved.
    static void ensureIconTheme();

Q_SIGNALS:
    void sourceChanged();
    void fallbackChanged();
    void colorChanged();
    void isMaskChanged();
    void statusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void resolve();
    void scheduleRender();
    QIcon iconFor(const QVariant &source, bool *symbolic) const;
    bool isAcceptedThemeName(const QString &name, const char *property) const;
    static QIcon themeIcon(const QString &name);
    void themeChange();
    void setStatus(Status status);
    void setDetectedMask(bool mask);
    void updateImplicitSize();

    QVariant m_source;
    QString m_fallback = QStringLiteral("unknown");
    QColor m_color = Qt::transparent;
    QIcon m_icon;
    QImage m_image;      // rendered at device pixels, tinted when a mask
    QRectF m_imageRect;  // where the image lies in the item
    Status m_status = Null;
    int m_assignedMask = -1; // -1: detect
    bool m_detectedMask = false;
    bool m_symbolicName = false;
    QString m_resolvedTheme; // the icon theme the icon was resolved in
    bool m_implicitWidthGiven = false;
    bool m_implicitHeightGiven = false;
    bool m_settingImplicitSize = false;
    bool m_renderPending = false;
    bool m_textureDirty = false;
};
