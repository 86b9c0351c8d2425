// SPDX-License-Identifier: LGPL-2.1-or-later
#include "theme.h"

#include "platformwatcher.h"
#include "stylevalues.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <private/qobject_p.h>

#include <algorithm>
#include <utility>

/*!
    \qmltype Theme
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraTheme
    \brief The colours and fonts of the framework, attached to any item.

    Theme is an attached object: every item (and popup, and window) reads its
    colours as \c{Plicora.Theme.textColor}, \c{Plicora.Theme.backgroundColor}
    and so on, and may assign them for itself and its children. It cannot be
    created.

    \qml
    import QtQuick
    import org.vexal.plicora as Plicora

    Rectangle {
        Plicora.Theme.colorSet: Plicora.Theme.View
        color: Plicora.Theme.backgroundColor

        Text {
            text: "Inbox"
            color: Plicora.Theme.textColor
            font: Plicora.Theme.defaultFont
        }
    }
    \endqml

    \section2 Colour sets and inheritance

    Each item belongs to a colour set, \l colorSet: \c View for lists and
    text areas, \c Window (the default), \c Button, \c Selection,
    \c Tooltip, \c Complementary for dark panels on any palette, and
    \c Header. An item takes the colour set and the colours of its parent
    item (a popup's items those of the popup, a popup those of its parent
    item, a window's content those of the window, a window those of its
    transient parent) unless \l inherit is false or it names a colour set of
    its own; moving an item to another parent updates it and its children.
    Colours assigned on an item pass down to the children that inherit them,
    within the same colour set; a child of another colour set takes that
    set's colours.

    \section2 Colours and fonts

    The colours derive from the application palette, and
    QGuiApplication::setPalette() reaches every item. Any colour may be
    assigned on an item, which overrides it for the item and for the children
    that inherit from it; assigning \c undefined restores it. \l frameContrast
    is the alpha at which frames draw the text colour; \l defaultFont and
    \l smallFont follow the application font.

    Accessibility: colours only. The text colours of a set are chosen against
    the background of the same set, so that pairs taken from one set keep the
    palette's contrast.
*/

/*!
    \qmlattachedproperty enumeration Theme::colorSet
    The colour set of the item. Unless assigned, that of the parent the item
    inherits from (see \l inherit), else \c Window; assigning \c undefined
    returns to it.

    \value Theme.View          Lists, text fields and text areas.
    \value Theme.Window        Window backgrounds and the controls on them
                               (the default).
    \value Theme.Button        Buttons.
    \value Theme.Selection     Selected items: the selection's colour as the
                               background.
    \value Theme.Tooltip       Tool tips.
    \value Theme.Complementary Dark panels on any palette, such as a media
                               viewer's.
    \value Theme.Header        Headers and tool bars above the content.
*/

/*!
    \qmlattachedproperty bool Theme::inherit
    Whether the item takes its colour set and colours from its parent; true
    by default. False gives the item the palette's colours of its own colour
    set (\c Window unless it names one), whatever its parents assign.
*/


/*!
    \qmlattachedproperty color Theme::backgroundColor
    The background of the colour set: the palette's \c Base for \c View,
    \c Window for \c Window, \c Button for \c Button, \c Highlight for \c
    Selection, \c ToolTipBase for \c Tooltip; the window colour tinted by
    3\% of the text for \c Header; a dark colour of the framework for \c
    Complementary.
*/

/*!
    \qmlattachedproperty color Theme::alternateBackgroundColor
    The background of every other row, or of a part set apart: the
    palette's \c AlternateBase for \c View, the background tinted with a
    few percent of the text for the other sets but \c Complementary, which
    has one of its own.
*/

/*!
    \qmlattachedproperty color Theme::textColor
    The text on \l backgroundColor: the palette's \c Text, \c WindowText,
    \c ButtonText, \c HighlightedText or \c ToolTipText by colour set.
*/

/*!
    \qmlattachedproperty color Theme::disabledTextColor
    The text of disabled items: \l textColor tinted 45\% towards \l
    backgroundColor.
*/

/*!
    \qmlattachedproperty color Theme::highlightColor
    The accent of selected and current items: the palette's \c Highlight;
    within the \c Selection set, whose background it already is, the
    selection's text.
*/

/*!
    \qmlattachedproperty color Theme::highlightedTextColor
    The text on \l highlightColor: the palette's \c HighlightedText;
    within the \c Selection set its background.
*/

/*!
    \qmlattachedproperty color Theme::hoverColor
    The accent of hovered items, the same as \l highlightColor.
*/

/*!
    \qmlattachedproperty color Theme::focusColor
    The accent of the item with active focus, the same as \l
    highlightColor.
*/

/*!
    \qmlattachedproperty color Theme::activeTextColor
    The text of active items, the same as \l highlightColor.
*/

/*!
    \qmlattachedproperty color Theme::activeBackgroundColor
    The background of active items: \l backgroundColor tinted 20\% towards
    \l highlightColor.
*/

/*!
    \qmlattachedproperty color Theme::linkColor
    The text of links: the palette's \c Link; within the \c Selection set
    its text.
*/

/*!
    \qmlattachedproperty color Theme::visitedLinkColor
    The text of visited links: the palette's \c LinkVisited; within the \c
    Selection set its text.
*/

/*!
    \qmlattachedproperty color Theme::positiveTextColor
    The text of success and positive states: a green of the framework,
    lighter on dark palettes and in the \c Complementary set.
*/

/*!
    \qmlattachedproperty color Theme::neutralTextColor
    The text of warnings and neutral states: an orange of the framework,
    lighter on dark palettes and in the \c Complementary set.
*/

/*!
    \qmlattachedproperty color Theme::negativeTextColor
    The text of errors and negative states: a red of the framework,
    lighter on dark palettes and in the \c Complementary set.
*/

/*!
    \qmlattachedproperty color Theme::positiveBackgroundColor
    The background of success messages: \l backgroundColor tinted 20\%
    towards \l positiveTextColor.
*/

/*!
    \qmlattachedproperty color Theme::neutralBackgroundColor
    The background of warnings: \l backgroundColor tinted 20\% towards \l
    neutralTextColor.
*/

/*!
    \qmlattachedproperty color Theme::negativeBackgroundColor
    The background of error messages: \l backgroundColor tinted 20\%
    towards \l negativeTextColor.
*/

/*!
    \qmlattachedproperty real Theme::frameContrast
    The opacity, 0.2, at which frames and separators draw \l textColor over
    the background.
*/

/*!
    \qmlattachedproperty font Theme::defaultFont
    The application font, the font of body text.
*/

/*!
    \qmlattachedproperty font Theme::smallFont
    The font of secondary text: the application font at 80\% of its size,
    but not below 7 points nor above its own size.
*/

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

// Passes the moves of popups, whose signal only the meta-object knows, to
// the themes that passed them.
class PopupRelay : public QObject
{
    Q_OBJECT

public:
    static PopupRelay *instance()
    {
        static PopupRelay relay;
        return &relay;
    }

public Q_SLOTS:
    void popupMoved()
    {
        PlicoraTheme::onPassedMoved(sender());
    }
};

PlicoraTheme *PlicoraTheme::s_themeBeingMade = nullptr;
quint64 PlicoraTheme::s_watchOrder = 0;

// What watches one object that themes passed on the way to their parent
// theme: one connection for its moves and one for its end, shared by all of
// them (a column of a thousand rows is watched once, not a thousand times).
struct PlicoraTheme::Watch {
    QMetaObject::Connection moved;
    QMetaObject::Connection destroyed;
    // The themes that passed the object, with the order in which they did.
    QHash<PlicoraTheme *, quint64> themes;

    // The themes for which `wanted` holds, in the order they passed the
    // object; guarded, as what one of them runs may destroy another.
    template<typename Wanted>
    QList<QPointer<PlicoraTheme>> inOrder(Wanted wanted) const
    {
        QList<std::pair<quint64, PlicoraTheme *>> ordered;
        ordered.reserve(themes.size());
        for (auto it = themes.cbegin(); it != themes.cend(); ++it) {
            if (wanted(it.key())) {
                ordered.append({it.value(), it.key()});
            }
        }
        std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        QList<QPointer<PlicoraTheme>> result;
        result.reserve(ordered.size());
        for (const auto &entry : std::as_const(ordered)) {
            result.append(entry.second);
        }
        return result;
    }
};

// Themes without a parent theme: a theme made above one of them may become
// its parent. Only they follow the application's palette and font, and pass
// changes down to their children.
QList<PlicoraTheme *> &PlicoraTheme::roots()
{
    static QList<PlicoraTheme *> list;
    return list;
}

QHash<QObject *, PlicoraTheme::Watch> &PlicoraTheme::watches()
{
    static QHash<QObject *, Watch> hash;
    return hash;
}

PlicoraTheme::PlicoraTheme(QObject *parent)
    : QObject(parent)
    , m_colors(PlicoraThemeColors::current(PlicoraThemeColors::Window))
{
    if (!parent) {
        setParentTheme(nullptr);
        return;
    }
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::parentChanged, this, [this, item] {
            onMoved(item);
        });
    } else if (isPopup(parent)) {
        connect(parent, SIGNAL(parentChanged()), this, SLOT(findParent()));
    } else if (auto *window = qobject_cast<QQuickWindow *>(parent)) {
        connect(window, &QWindow::transientParentChanged, this, &PlicoraTheme::findParent);
    }
    findParent();
    // Themes below this one that took their colours from further up now take
    // them from here. The engine knows this theme only once it is made.
    const auto watch = watches().constFind(parent);
    if (watch == watches().cend()) {
        return;
    }
    const QList<QPointer<PlicoraTheme>> candidates = watch->inOrder([this](PlicoraTheme *theme) {
        return theme != this && theme->m_parentTheme == m_parentTheme;
    });
    PlicoraTheme *const outer = std::exchange(s_themeBeingMade, this);
    for (const auto &candidate : candidates) {
        if (candidate && candidate->m_passed.contains(parent)) {
            candidate->findParent();
        }
    }
    s_themeBeingMade = outer;
}

PlicoraTheme::~PlicoraTheme()
{
    unwatchPassed();
    if (m_isRoot) {
        roots().removeOne(this);
    }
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

void PlicoraTheme::onMoved(QObject *object)
{
    if (static_cast<QQuickItem *>(object)->parentItem()) {
        findParent();
    } else {
        // Losing the parent is also what an item goes through while it is
        // destroyed: settle once that is over, if it still exists.
        QMetaObject::invokeMethod(this, &PlicoraTheme::findParent, Qt::QueuedConnection);
    }
}

void PlicoraTheme::watchPassed(QObject *object)
{
    m_passed.append(object);
    // An object being destroyed moves no more, and a connection made to it
    // now would outlive it.
    if (QObjectPrivate::get(object)->wasDeleted) {
        return;
    }
    auto it = watches().find(object);
    if (it == watches().end()) {
        Watch watch;
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            watch.moved = connect(item, &QQuickItem::parentChanged, item, [item] {
                onPassedMoved(item);
            });
        } else if (isPopup(object)) {
            watch.moved = connect(object, SIGNAL(parentChanged()), PopupRelay::instance(), SLOT(popupMoved()));
        } else if (auto *window = qobject_cast<QQuickWindow *>(object)) {
            watch.moved = connect(window, &QWindow::transientParentChanged, window, [window] {
                onPassedMoved(window);
            });
        } else {
            // Nothing tells of such an object's moves.
        }
        watch.destroyed = connect(object, &QObject::destroyed, [object] {
            onPassedDestroyed(object);
        });
        it = watches().insert(object, std::move(watch));
    }
    it->themes.insert(this, ++s_watchOrder);
}

void PlicoraTheme::unwatchPassed()
{
    for (QObject *object : std::as_const(m_passed)) {
        const auto it = watches().find(object);
        if (it != watches().end() && it->themes.remove(this) && it->themes.isEmpty()) {
            disconnect(it->moved);
            disconnect(it->destroyed);
            watches().erase(it);
        }
    }
    m_passed.clear();
}

void PlicoraTheme::onPassedMoved(QObject *object)
{
    const auto watch = watches().constFind(object);
    if (watch == watches().cend()) {
        return;
    }
    // In the order the themes passed the object, as each watched it with a
    // connection of its own once; any may be destroyed by what another one's
    // change runs.
    const bool item = qobject_cast<QQuickItem *>(object);
    const QList<QPointer<PlicoraTheme>> themes = watch->inOrder([](PlicoraTheme *) {
        return true;
    });
    for (const auto &theme : themes) {
        if (!theme) {
            continue;
        }
        if (item) {
            theme->onMoved(object);
        } else {
            theme->findParent();
        }
    }
}

void PlicoraTheme::onPassedDestroyed(QObject *object)
{
    watches().remove(object);
}

// The parent theme is the nearest theme that exists up the chain of theme
// parents: no theme is made for the objects in between (most items never
// ask for one), but their moves are watched.
void PlicoraTheme::findParent()
{
    unwatchPassed();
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
            watchPassed(above);
        }
    }
    setParentTheme(theme);
}

void PlicoraTheme::notifyRoots(void (PlicoraTheme::*notify)())
{
    // Roots that stop being roots, or are destroyed, on the way are left out;
    // those that become roots on the way have their colours already.
    const QList<QPointer<PlicoraTheme>> current(roots().cbegin(), roots().cend());
    for (const auto &root : current) {
        if (root && root->m_isRoot) {
            (root->*notify)();
        }
    }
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
    if (root != m_isRoot) {
        m_isRoot = root;
        if (root) {
            roots().append(this);
        } else {
            roots().removeOne(this);
        }
    }
    if (root) {
        // One connection for all roots, to the watcher of the application
        // that runs now.
        static QPointer<PlatformWatcher> listening;
        if (auto *watcher = PlatformWatcher::instance(); watcher && watcher != listening) {
            listening = watcher;
            connect(watcher, &PlatformWatcher::paletteChanged, watcher, [] {
                notifyRoots(&PlicoraTheme::onPaletteChanged);
            });
            connect(watcher, &PlatformWatcher::fontChanged, watcher, [] {
                notifyRoots(&PlicoraTheme::onFontChanged);
            });
        }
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

#include "theme.moc"
