// SPDX-License-Identifier: LGPL-2.1-or-later
#include "theme.h"

#include "platformwatcher.h"
#include "stylevalues.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace
{
using ChangeSignal = void (PlicoraTheme::*)();
// In the order of PlicoraThemeColors::Role.
constexpr ChangeSignal colorSignals[PlicoraThemeColors::RoleCount] = {
    &PlicoraTheme::backgroundColorChanged,
    &PlicoraTheme::alternateBackgroundColorChanged,
    &PlicoraTheme::textColorChanged,
    &PlicoraTheme::disabledTextColorChanged,
    &PlicoraTheme::highlightColorChanged,
    &PlicoraTheme::highlightedTextColorChanged,
    &PlicoraTheme::hoverColorChanged,
    &PlicoraTheme::focusColorChanged,
    &PlicoraTheme::activeTextColorChanged,
    &PlicoraTheme::activeBackgroundColorChanged,
    &PlicoraTheme::linkColorChanged,
    &PlicoraTheme::visitedLinkColorChanged,
    &PlicoraTheme::positiveTextColorChanged,
    &PlicoraTheme::neutralTextColorChanged,
    &PlicoraTheme::negativeTextColorChanged,
    &PlicoraTheme::positiveBackgroundColorChanged,
    &PlicoraTheme::neutralBackgroundColorChanged,
    &PlicoraTheme::negativeBackgroundColorChanged
};

bool isPopup(const QObject *object)
{
    return object && object->inherits("QQuickPopup");
}

// Where an object takes its colours from: the parent item for items, the
// popup for a popup's own item, the parent item for popups, the window for a
// window's content item, the transient parent for windows.
QObject *themeParentOf(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        QObject *owner = item->parent();
        if (isPopup(owner) && item->inherits("QQuickPopupItem")) {
            return owner;
        }
        if (QQuickItem *parentItem = item->parentItem()) {
            return parentItem;
        }
        if (QQuickWindow *window = item->window(); window && window->contentItem() == item) {
            return window;
        }
        return nullptr;
    }
    if (isPopup(object)) {
        if (auto *parentItem = object->property("parent").value<QQuickItem *>()) {
            return parentItem;
        }
        return object->parent();
    }
    if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        return qobject_cast<QQuickWindow *>(window->transientParent());
    }
    return object->parent();
}
}

PlicoraTheme *PlicoraTheme::s_themeBeingMade = nullptr;

// Themes without a parent theme: a theme made above one of them may become
// its parent.
QList<PlicoraTheme *> &PlicoraTheme::roots()
{
    static QList<PlicoraTheme *> list;
    return list;
}

PlicoraTheme::PlicoraTheme(QObject *parent)
    : QObject(parent)
    , m_colors(PlicoraThemeColors::current(PlicoraThemeColors::Window))
{
    if (!parent) {
        setParentTheme(nullptr);
        return;
    }
    watch(parent, m_ownerConnections);
    findParent();
    // Themes below this one that took their colours from further up now take
    // them from here. The engine knows this theme only once it is made.
    const QList<PlicoraTheme *> candidates = m_parentTheme ? m_parentTheme->m_children : roots();
    PlicoraTheme *const outer = std::exchange(s_themeBeingMade, this);
    for (PlicoraTheme *candidate : candidates) {
        if (candidate != this && candidate->m_passed.contains(parent)) {
            candidate->findParent();
        }
    }
    s_themeBeingMade = outer;
}

PlicoraTheme::~PlicoraTheme()
{
    roots().removeOne(this);
    if (m_parentTheme) {
        m_parentTheme->m_children.removeOne(this);
    }
    for (PlicoraTheme *child : std::as_const(m_children)) {
        child->m_parentTheme = nullptr;
        QMetaObject::invokeMethod(child, &PlicoraTheme::findParent, Qt::QueuedConnection);
    }
}

PlicoraTheme *PlicoraTheme::qmlAttachedProperties(QObject *object)
{
    return new PlicoraTheme(object);
}

void PlicoraTheme::watch(QObject *object, QList<QMetaObject::Connection> &connections)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        connections.append(connect(item, &QQuickItem::parentChanged, this, [this, item] {
            if (item->parentItem()) {
                findParent();
            } else {
                // Losing the parent is also what an item goes through while it
                // is destroyed: settle once that is over, if it still exists.
                QMetaObject::invokeMethod(this, &PlicoraTheme::findParent, Qt::QueuedConnection);
            }
        }));
    } else if (isPopup(object)) {
        connections.append(connect(object, SIGNAL(parentChanged()), this, SLOT(findParent())));
    } else if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        connections.append(connect(window, &QWindow::transientParentChanged, this, &PlicoraTheme::findParent));
    }
}

// The parent theme is the nearest theme that exists up the chain of theme
// parents: no theme is made for the objects in between (most items never
// ask for one), but their moves are watched.
void PlicoraTheme::findParent()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_passedConnections)) {
        disconnect(connection);
    }
    m_passedConnections.clear();
    m_passed.clear();
    PlicoraTheme *theme = nullptr;
    if (QObject *owner = parent()) {
        for (QObject *above = themeParentOf(owner); above && above != owner; above = themeParentOf(above)) {
            theme = s_themeBeingMade && s_themeBeingMade->parent() == above
                ? s_themeBeingMade
                : qobject_cast<PlicoraTheme *>(qmlAttachedPropertiesObject<PlicoraTheme>(above, false));
            if (theme) {
                break;
            }
            if (m_passed.contains(above)) {
                break;
            }
            m_passed.append(above);
            watch(above, m_passedConnections);
        }
    }
    setParentTheme(theme);
}

void PlicoraTheme::setParentTheme(PlicoraTheme *theme)
{
    if (theme != m_parentTheme) {
        if (m_parentTheme) {
            m_parentTheme->m_children.removeOne(this);
        }
        m_parentTheme = theme;
        if (theme) {
            theme->m_children.append(this);
        }
    }
    // Only the roots of the tree listen to the application: they pass every
    // change down to their children.
    const bool root = !m_parentTheme;
    if (root != roots().contains(this)) {
        if (root) {
            roots().append(this);
        } else {
            roots().removeOne(this);
        }
    }
    if (root && !m_paletteConnection) {
        if (auto *watcher = PlatformWatcher::instance()) {
            m_paletteConnection = connect(watcher, &PlatformWatcher::paletteChanged, this, &PlicoraTheme::onPaletteChanged);
            m_fontConnection = connect(watcher, &PlatformWatcher::fontChanged, this, &PlicoraTheme::onFontChanged);
        }
    } else if (!root && m_paletteConnection) {
        disconnect(m_paletteConnection);
        disconnect(m_fontConnection);
        m_paletteConnection = {};
        m_fontConnection = {};
    }
    refresh();
}

void PlicoraTheme::setColorSet(ColorSet colorSet)
{
    if (m_hasExplicitColorSet && m_explicitColorSet == colorSet) {
        return;
    }
    m_hasExplicitColorSet = true;
    m_explicitColorSet = colorSet;
    refresh();
}

void PlicoraTheme::resetColorSet()
{
    if (!m_hasExplicitColorSet) {
        return;
    }
    m_hasExplicitColorSet = false;
    refresh();
}

void PlicoraTheme::setInherit(bool inherit)
{
    if (m_inherit == inherit) {
        return;
    }
    m_inherit = inherit;
    refresh();
    Q_EMIT inheritChanged();
}

void PlicoraTheme::setOverride(PlicoraThemeColors::Role role, const QColor &color)
{
    if (!color.isValid()) {
        resetOverride(role);
        return;
    }
    if (m_overridden.test(role) && m_overrides[role] == color) {
        return;
    }
    m_overridden.set(role);
    m_overrides[role] = color;
    refresh();
}

void PlicoraTheme::resetOverride(PlicoraThemeColors::Role role)
{
    if (!m_overridden.test(role)) {
        return;
    }
    m_overridden.reset(role);
    m_overrides[role] = QColor();
    refresh();
}

void PlicoraTheme::refresh(bool force)
{
    const bool fromParent = m_inherit && m_parentTheme;
    const ColorSet set = m_hasExplicitColorSet ? m_explicitColorSet : (fromParent ? m_parentTheme->m_colorSet : Window);
    // The parent's colours (with what it overrides) pass down only within
    // one colour set.
    const bool parentColors = fromParent && set == m_parentTheme->m_colorSet;
    const PlicoraThemeColors::Colors &palette = PlicoraThemeColors::current(PlicoraThemeColors::Set(set));

    std::bitset<PlicoraThemeColors::RoleCount> changed;
    for (int role = 0; role < PlicoraThemeColors::RoleCount; ++role) {
        const QColor &next = m_overridden.test(role) ? m_overrides[role] : parentColors ? m_parentTheme->m_colors[role] : palette[role];
        if (m_colors[role] != next) {
            m_colors[role] = next;
            changed.set(role);
        }
    }
    const bool setChanged = set != m_colorSet;
    m_colorSet = set;

    if (setChanged) {
        Q_EMIT colorSetChanged();
    }
    for (int role = 0; role < PlicoraThemeColors::RoleCount; ++role) {
        if (changed.test(role)) {
            Q_EMIT(this->*colorSignals[role])();
        }
    }
    if (force || setChanged || changed.any()) {
        // A binding run by the signals above may reparent or destroy items.
        const QList<QPointer<PlicoraTheme>> children(m_children.cbegin(), m_children.cend());
        for (const auto &child : children) {
            if (child && child->m_parentTheme == this) {
                child->refresh(force);
            }
        }
    }
}

void PlicoraTheme::onPaletteChanged()
{
    refresh(true);
}

void PlicoraTheme::onFontChanged()
{
    Q_EMIT defaultFontChanged();
    Q_EMIT smallFontChanged();
    const QList<QPointer<PlicoraTheme>> children(m_children.cbegin(), m_children.cend());
    for (const auto &child : children) {
        if (child && child->m_parentTheme == this) {
            child->onFontChanged();
        }
    }
}

qreal PlicoraTheme::frameContrast() const
{
    return PlicoraStyle::frameContrast;
}

QFont PlicoraTheme::defaultFont() const
{
    return PlicoraThemeColors::defaultFont();
}

QFont PlicoraTheme::smallFont() const
{
    return PlicoraThemeColors::smallFont();
}
