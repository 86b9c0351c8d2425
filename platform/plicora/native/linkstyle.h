// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

/*!
 * Draws the links of a text edit's rich text in a colour, and again in the
 * new one whenever the colour changes:
 *
 *     LinkStyle { target: label; color: Theme.linkColor }
 *
 * A text edit colours links once, as it reads the text, from the
 * application palette: without this, links keep the colour of that moment.
 * Links that the text gives a colour of its own keep it.
 * SelectableLabel declares one.
 *
 * Properties: `target` (a TextEdit or TextArea), `color`.
 *
 * Accessibility: colours only.
 *
 * \internal
 */
class PlicoraLinkStyle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LinkStyle)

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit PlicoraLinkStyle(QObject *parent = nullptr);

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void targetChanged();
    void colorChanged();

private:
    // Gives the document the style sheet, and links shown in the previous
    // colour the new one.
    void apply(const QColor &previous);

    QPointer<QQuickItem> m_target;
    QColor m_color;
};
