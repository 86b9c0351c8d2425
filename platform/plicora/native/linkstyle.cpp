// SPDX-License-Identifier: LGPL-2.1-or-later
#include "linkstyle.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// Recolours the links of a target's document along two paths: a default style sheet for text read
// later, and a walk over the fragments already there. Both setters store their value first and
// then call apply(), which works on the current target and colour. Unchanged values return early,
// without touching the document or emitting a signal.
PlicoraLinkStyle::PlicoraLinkStyle(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *PlicoraLinkStyle::target() const
{
    return m_target;
}

void PlicoraLinkStyle::setTarget(QQuickItem *target)
{
    if (m_target == target) {
        return;
    }
    m_target = target;
    // The empty colour is invalid, so apply() sets the style sheet on the new document and skips
    // the walk.
    apply({});
    Q_EMIT targetChanged();
}

QColor PlicoraLinkStyle::color() const
{
    return m_color;
}

void PlicoraLinkStyle::setColor(const QColor &color)
{
    if (m_color == color) {
        return;
    }
    // Kept because the old colour is the only mark by which apply() finds the links to change.
    const QColor previous = m_color;
    m_color = color;
    apply(previous);
    Q_EMIT colorChanged();
}

void PlicoraLinkStyle::apply(const QColor &previous)
{
    if (!m_target || !m_color.isValid()) {
        return;
    }
    // Looked up by property name; an item without a textDocument ends as a null pointer and is
    // left alone.
    auto *document = m_target->property("textDocument").value<QQuickTextDocument *>();
    QTextDocument *text = document ? document->textDocument() : nullptr;
    if (!text) {
        return;
    }
    // Text read from now on takes the colour from the style sheet.
    text->setDefaultStyleSheet(u"a { color: %1; }"_s.arg(m_color.name(QColor::HexArgb)));
    if (!previous.isValid() || previous == m_color) {
        return;
    }
    // Links already read keep the colour they were given: those in the
    // previous colour take the new one, links of a colour of their own stay.
    QTextCursor cursor(text);
    // One edit block makes the whole recolouring a single undo step.
    cursor.beginEditBlock();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor() || format.foreground().color() != previous) {
                continue;
            }
            // Holds the foreground alone, so the merge leaves font, underline and link address as
            // they were.
            QTextCharFormat recoloured;
            recoloured.setForeground(m_color);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(recoloured);
        }
    }
    cursor.endEditBlock();
}
