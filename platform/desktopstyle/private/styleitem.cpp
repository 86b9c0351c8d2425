// SPDX-License-Identifier: LGPL-2.1-or-later
#include "styleitem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

using namespace Qt::StringLiterals;

/*!
    \qmltype StyleItem
    \inqmlmodule org.vexal.desktop.private
    \brief Draws one element of the desktop style.

    The element named by \c elementType is drawn in the application's palette
    and repainted when the palette or the layout direction changes.
    "itembranchindicator" is the branch of a tree row: with the property
    "isItem" false a vertical line through the middle while "hasSibling" is
    true (an ancestor's line passing the row); with "isItem" true the row's
    own branch, a line from the top to the middle, on to the bottom while
    "hasSibling", towards the trailing edge, and an arrow while "hasChildren"
    (pointing down while \c on, else towards the trailing side), drawn in the
    highlight colour while \c hover. \c control gives the direction to mirror
    in; without one the application's layout direction does.

    pixelMetric("treeviewindentation") is the width of one level of a tree.

    Accessibility: decoration only; the control it belongs to carries the
    accessible name and state.
*/

namespace
{
// Repaints every style item when the application's palette or layout
// direction changes; one filter for all of them.
class ApplicationWatcher : public QObject
{
    Q_OBJECT

public:
    static ApplicationWatcher *instance()
    {
        static ApplicationWatcher *watcher = [] {
            auto *created = new ApplicationWatcher(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return watcher;
    }

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance()
            && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ApplicationLayoutDirectionChange)) {
            Q_EMIT changed();
        }
        return false;
    }

private:
    using QObject::QObject;
};

constexpr int TreeViewIndentation = 20;
constexpr qreal ArrowSize = 9;
}

StyleItem::StyleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(ApplicationWatcher::instance(), &ApplicationWatcher::changed, this, [this] {
        update();
    });
}

void StyleItem::setElementType(const QString &type)
{
    if (m_elementType == type) {
        return;
    }
    m_elementType = type;
    if (type != "itembranchindicator"_L1) {
        qWarning("StyleItem: unknown element type \"%s\", nothing is drawn", qPrintable(type));
    }
    update();
    Q_EMIT elementTypeChanged();
}

void StyleItem::setControl(QQuickItem *control)
{
    if (m_control == control) {
        return;
    }
    disconnect(m_mirroredConnection);
    m_control = control;
    if (control) {
        const QMetaObject *meta = control->metaObject();
        const int index = meta->indexOfProperty("mirrored");
        if (index >= 0 && meta->property(index).hasNotifySignal()) {
            const QMetaMethod repaint = metaObject()->method(metaObject()->indexOfMethod("update()"));
            m_mirroredConnection = connect(control, meta->property(index).notifySignal(), this, repaint);
        }
    }
    update();
    Q_EMIT controlChanged();
}

void StyleItem::setHover(bool hover)
{
    if (m_hover != hover) {
        m_hover = hover;
        update();
        Q_EMIT hoverChanged();
    }
}

void StyleItem::setOn(bool on)
{
    if (m_on != on) {
        m_on = on;
        update();
        Q_EMIT onChanged();
    }
}

void StyleItem::setProperties(const QVariantMap &properties)
{
    if (m_properties != properties) {
        m_properties = properties;
        update();
        Q_EMIT propertiesChanged();
    }
}

int StyleItem::pixelMetric(const QString &metric) const
{
    if (metric == "treeviewindentation"_L1) {
        return TreeViewIndentation;
    }
    qWarning("StyleItem: unknown pixel metric \"%s\"", qPrintable(metric));
    return 0;
}

bool StyleItem::isMirrored() const
{
    if (m_control) {
        const QVariant mirrored = m_control->property("mirrored");
        if (mirrored.isValid()) {
            return mirrored.toBool();
        }
    }
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

void StyleItem::paint(QPainter *painter)
{
    if (m_elementType == "itembranchindicator"_L1) {
        paintBranchIndicator(painter);
    }
}

void StyleItem::paintBranchIndicator(QPainter *painter)
{
    const QPalette palette = QGuiApplication::palette();
    QColor line = palette.color(QPalette::Text);
    line.setAlphaF(0.35f);
    const bool isItem = m_properties.value(u"isItem"_s).toBool();
    const bool hasSibling = m_properties.value(u"hasSibling"_s).toBool();
    const bool hasChildren = m_properties.value(u"hasChildren"_s).toBool();

    // Lines on pixel centres, so that one pixel stays one pixel.
    const qreal w = width();
    const qreal h = height();
    const qreal x = std::floor(w / 2) + 0.5;
    const qreal y = std::floor(h / 2) + 0.5;
    painter->setPen(QPen(line, 1));
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (!isItem) {
        if (hasSibling) {
            painter->drawLine(QPointF(x, 0), QPointF(x, h));
        }
        return;
    }
    const qreal gap = hasChildren ? ArrowSize / 2 + 2 : 0;
    const bool mirrored = isMirrored();
    painter->drawLine(QPointF(x, 0), QPointF(x, y - gap));
    if (hasSibling) {
        painter->drawLine(QPointF(x, y + gap), QPointF(x, h));
    }
    if (mirrored) {
        painter->drawLine(QPointF(x - gap, y), QPointF(0, y));
    } else {
        painter->drawLine(QPointF(x + gap, y), QPointF(w, y));
    }
    if (!hasChildren) {
        return;
    }

    // The arrow: down while open, else towards the trailing side.
    const qreal half = ArrowSize / 2;
    QPainterPath arrow;
    const QPointF centre(w / 2, h / 2);
    if (m_on) {
        arrow.moveTo(centre + QPointF(-half, -half / 2));
        arrow.lineTo(centre + QPointF(half, -half / 2));
        arrow.lineTo(centre + QPointF(0, half / 2 + 1));
    } else {
        const qreal tip = mirrored ? -1 : 1;
        arrow.moveTo(centre + QPointF(-tip * half / 2, -half));
        arrow.lineTo(centre + QPointF(tip * (half / 2 + 1), 0));
        arrow.lineTo(centre + QPointF(-tip * half / 2, half));
    }
    arrow.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(m_hover ? QPalette::Highlight : QPalette::Text));
    painter->drawPath(arrow);
}

#include "styleitem.moc"
