// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "themecolors.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <bitset>

// The attached Theme: colours and fonts of every item (documented in theme.cpp).
class PlicoraTheme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_UNCREATABLE("Theme is an attached property: use Plicora.Theme.<property>")
    QML_ATTACHED(PlicoraTheme)

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet RESET resetColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setAlternateBackgroundColor RESET resetAlternateBackgroundColor NOTIFY alternateBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor RESET resetTextColor NOTIFY textColorChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setDisabledTextColor RESET resetDisabledTextColor NOTIFY disabledTextColorChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor RESET resetHighlightColor NOTIFY highlightColorChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor RESET resetHighlightedTextColor NOTIFY highlightedTextColorChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor RESET resetHoverColor NOTIFY hoverColorChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor RESET resetFocusColor NOTIFY focusColorChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor RESET resetActiveTextColor NOTIFY activeTextColorChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setActiveBackgroundColor RESET resetActiveBackgroundColor NOTIFY activeBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor RESET resetLinkColor NOTIFY linkColorChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setVisitedLinkColor RESET resetVisitedLinkColor NOTIFY visitedLinkColorChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setPositiveTextColor RESET resetPositiveTextColor NOTIFY positiveTextColorChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setNeutralTextColor RESET resetNeutralTextColor NOTIFY neutralTextColorChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setNegativeTextColor RESET resetNegativeTextColor NOTIFY negativeTextColorChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setPositiveBackgroundColor RESET resetPositiveBackgroundColor NOTIFY positiveBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setNeutralBackgroundColor RESET resetNeutralBackgroundColor NOTIFY neutralBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setNegativeBackgroundColor RESET resetNegativeBackgroundColor NOTIFY negativeBackgroundColorChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)

public:
    // The values equal those of PlicoraThemeColors::Set because refresh() casts one enum to the
    // other to pick the palette's colours; renumbering one side alone would fetch the colours of
    // another set.
    enum ColorSet {
        View = PlicoraThemeColors::View,
        Window = PlicoraThemeColors::Window,
        Button = PlicoraThemeColors::Button,
        Selection = PlicoraThemeColors::Selection,
        Tooltip = PlicoraThemeColors::Tooltip,
        Complementary = PlicoraThemeColors::Complementary,
        Header = PlicoraThemeColors::Header,
    };
    Q_ENUM(ColorSet)

    explicit PlicoraTheme(QObject *parent = nullptr);
    // Leaves the list of roots and the parent's children, then clears the children's link to this
    // theme and queues findParent() on each. The search is deferred because the objects around may
    // be in the middle of their destruction; Qt drops the queued call if the child goes first.
    ~PlicoraTheme() override;

    // Called by the QML engine when an object first uses the attached type. The object becomes the
    // QObject parent, so the theme is destroyed with it, and findParent() starts its walk from
    // there.
    static PlicoraTheme *qmlAttachedProperties(QObject *object);

    // The set in effect, as refresh() last worked it out: the assigned one, else the parent
    // theme's when inheriting, else Window.
    ColorSet colorSet() const { return m_colorSet; }
    // Naming the set that is already in effect still pins it: an item that inherits View and is
    // assigned View keeps View when its parent turns to Button.
    void setColorSet(ColorSet colorSet);
    void resetColorSet();
    bool inherit() const { return m_inherit; }
    // Refreshes before emitting inheritChanged(), so handlers of that signal already see the new
    // set and colours. The link to the parent theme stays either way, so palette and font changes
    // still arrive through it.
    void setInherit(bool inherit);

    QColor backgroundColor() const { return m_colors[PlicoraThemeColors::Background]; }
    // Like every colour setter here, goes through setOverride(), where an invalid colour counts as
    // a reset.
    void setBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::Background, color); }
    void resetBackgroundColor() { resetOverride(PlicoraThemeColors::Background); }
    QColor alternateBackgroundColor() const { return m_colors[PlicoraThemeColors::AlternateBackground]; }
    void setAlternateBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::AlternateBackground, color); }
    void resetAlternateBackgroundColor() { resetOverride(PlicoraThemeColors::AlternateBackground); }
    QColor textColor() const { return m_colors[PlicoraThemeColors::Text]; }
    void setTextColor(const QColor &color) { setOverride(PlicoraThemeColors::Text, color); }
    void resetTextColor() { resetOverride(PlicoraThemeColors::Text); }
    QColor disabledTextColor() const { return m_colors[PlicoraThemeColors::DisabledText]; }
    void setDisabledTextColor(const QColor &color) { setOverride(PlicoraThemeColors::DisabledText, color); }
    void resetDisabledTextColor() { resetOverride(PlicoraThemeColors::DisabledText); }
    QColor highlightColor() const { return m_colors[PlicoraThemeColors::Highlight]; }
    // Overrides one role only. Nothing is derived again from an assigned colour, so hoverColor,
    // focusColor and activeBackgroundColor keep their values when just the highlight is assigned.
    void setHighlightColor(const QColor &color) { setOverride(PlicoraThemeColors::Highlight, color); }
    void resetHighlightColor() { resetOverride(PlicoraThemeColors::Highlight); }
    QColor highlightedTextColor() const { return m_colors[PlicoraThemeColors::HighlightedText]; }
    void setHighlightedTextColor(const QColor &color) { setOverride(PlicoraThemeColors::HighlightedText, color); }
    void resetHighlightedTextColor() { resetOverride(PlicoraThemeColors::HighlightedText); }
    QColor hoverColor() const { return m_colors[PlicoraThemeColors::Hover]; }
    void setHoverColor(const QColor &color) { setOverride(PlicoraThemeColors::Hover, color); }
    void resetHoverColor() { resetOverride(PlicoraThemeColors::Hover); }
    QColor focusColor() const { return m_colors[PlicoraThemeColors::Focus]; }
    void setFocusColor(const QColor &color) { setOverride(PlicoraThemeColors::Focus, color); }
    void resetFocusColor() { resetOverride(PlicoraThemeColors::Focus); }
    QColor activeTextColor() const { return m_colors[PlicoraThemeColors::ActiveText]; }
    void setActiveTextColor(const QColor &color) { setOverride(PlicoraThemeColors::ActiveText, color); }
    void resetActiveTextColor() { resetOverride(PlicoraThemeColors::ActiveText); }
    QColor activeBackgroundColor() const { return m_colors[PlicoraThemeColors::ActiveBackground]; }
    void setActiveBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::ActiveBackground, color); }
    void resetActiveBackgroundColor() { resetOverride(PlicoraThemeColors::ActiveBackground); }
    QColor linkColor() const { return m_colors[PlicoraThemeColors::Link]; }
    void setLinkColor(const QColor &color) { setOverride(PlicoraThemeColors::Link, color); }
    void resetLinkColor() { resetOverride(PlicoraThemeColors::Link); }
    QColor visitedLinkColor() const { return m_colors[PlicoraThemeColors::VisitedLink]; }
    void setVisitedLinkColor(const QColor &color) { setOverride(PlicoraThemeColors::VisitedLink, color); }
    void resetVisitedLinkColor() { resetOverride(PlicoraThemeColors::VisitedLink); }
    QColor positiveTextColor() const { return m_colors[PlicoraThemeColors::PositiveText]; }
    void setPositiveTextColor(const QColor &color) { setOverride(PlicoraThemeColors::PositiveText, color); }
    void resetPositiveTextColor() { resetOverride(PlicoraThemeColors::PositiveText); }
    QColor neutralTextColor() const { return m_colors[PlicoraThemeColors::NeutralText]; }
    void setNeutralTextColor(const QColor &color) { setOverride(PlicoraThemeColors::NeutralText, color); }
    void resetNeutralTextColor() { resetOverride(PlicoraThemeColors::NeutralText); }
    QColor negativeTextColor() const { return m_colors[PlicoraThemeColors::NegativeText]; }
    void setNegativeTextColor(const QColor &color) { setOverride(PlicoraThemeColors::NegativeText, color); }
    void resetNegativeTextColor() { resetOverride(PlicoraThemeColors::NegativeText); }
    QColor positiveBackgroundColor() const { return m_colors[PlicoraThemeColors::PositiveBackground]; }
    void setPositiveBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::PositiveBackground, color); }
    void resetPositiveBackgroundColor() { resetOverride(PlicoraThemeColors::PositiveBackground); }
    QColor neutralBackgroundColor() const { return m_colors[PlicoraThemeColors::NeutralBackground]; }
    void setNeutralBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::NeutralBackground, color); }
    void resetNeutralBackgroundColor() { resetOverride(PlicoraThemeColors::NeutralBackground); }
    QColor negativeBackgroundColor() const { return m_colors[PlicoraThemeColors::NegativeBackground]; }
    void setNegativeBackgroundColor(const QColor &color) { setOverride(PlicoraThemeColors::NegativeBackground, color); }
    void resetNegativeBackgroundColor() { resetOverride(PlicoraThemeColors::NegativeBackground); }

    qreal frameContrast() const;
    // Fonts are not kept per theme: both getters ask PlicoraThemeColors at each read, and bindings
    // learn of a new font only through onFontChanged().
    QFont defaultFont() const;
    QFont smallFont() const;

    // The theme this one takes its colours from, if any.
    PlicoraTheme *parentTheme() const { return m_parentTheme; }

Q_SIGNALS:
    void colorSetChanged();
    void inheritChanged();
    // The colour signals are emitted by refresh() through the colorSignals table in theme.cpp,
    // indexed by role. A new role needs an entry there at the same position, since a missing last
    // entry would be a null member pointer.
    void backgroundColorChanged();
    void alternateBackgroundColorChanged();
    void textColorChanged();
    void disabledTextColorChanged();
    void highlightColorChanged();
    void highlightedTextColorChanged();
    void hoverColorChanged();
    void focusColorChanged();
    void activeTextColorChanged();
    void activeBackgroundColorChanged();
    void linkColorChanged();
    void visitedLinkColorChanged();
    void positiveTextColorChanged();
    void neutralTextColorChanged();
    void negativeTextColorChanged();
    void positiveBackgroundColorChanged();
    void neutralBackgroundColorChanged();
    void negativeBackgroundColorChanged();
    void defaultFontChanged();
    void smallFontChanged();

private Q_SLOTS:
    // Must remain a slot, as the parentChanged() signal of popups is connected to it by name.
    // Drops the old watches, walks up from the owner until it meets a theme, and hands the result
    // to setParentTheme(). The walk also ends when it comes back to the owner or to an object
    // already passed, so a cycle of parents cannot hang it.
    void findParent();

private:
    struct Watch;
    // Changed only as m_isRoot changes or a root is destroyed, so that the flag and the list
    // agree.
    static QList<PlicoraTheme *> &roots();
    // Holds an entry only while at least one theme has passed the object; a null lookup is
    // therefore normal and means nobody is interested.
    static QHash<QObject *, Watch> &watches();
    // Lets findParent() recognise a theme whose constructor is still running, which the engine
    // cannot return yet. The constructor saves the previous value and restores it, so a theme made
    // while another is being made does not disturb it.
    static PlicoraTheme *s_themeBeingMade;
    // Counts up with each registration, because a QHash keeps no order. If two themes hold 1 and 2
    // and the first searches again, it gets 3 and is from then on notified after the second.
    static quint64 s_watchOrder;
    // Calls findParent(), now or once the item's destruction is over.
    void onMoved(QObject *object);
    // The objects passed on the way to the parent theme are watched once for
    // every theme that passed them.
    void watchPassed(QObject *object);
    // The last theme to leave an object also disconnects its two signals and erases the entry.
    // Objects without an entry, such as destroyed ones, are skipped.
    void unwatchPassed();
    friend class PopupRelay;
    // Works on a guarded copy of the themes, since each findParent() it triggers rewrites the very
    // entry it was read from.
    static void onPassedMoved(QObject *object);
    // Removes the entry only; themes may keep the stale pointer in m_passed until their next
    // search. It serves there as a key to look up or compare and must not be dereferenced.
    static void onPassedDestroyed(QObject *object);
    static void notifyRoots(void (PlicoraTheme::*notify)());
    // Keeps m_parentTheme, the parent's m_children and the list of roots in step. Ends in
    // refresh() even when the parent is the same, which is how a new theme gets its first colours.
    void setParentTheme(PlicoraTheme *parent);
    // Does nothing if the same colour is already assigned. A colour equal to the inherited one is
    // still recorded, without a signal, and then withstands later changes of the parent.
    void setOverride(PlicoraThemeColors::Role role, const QColor &color);
    void resetOverride(PlicoraThemeColors::Role role);
    // Recomputes the colours; children follow when something changed or, with
    // force, always (their own palette colours may have changed).
    void refresh(bool force = false);
    // Forces the refresh down the tree: a View theme that overrides all its colours sees no change
    // itself, while a Button child below it may have new palette colours.
    void onPaletteChanged();
    // Emits without comparing and recurses into all children, whatever their colour set or inherit
    // says, as fonts do not depend on either.
    void onFontChanged();

    QPointer<PlicoraTheme> m_parentTheme;
    // Plain pointers, valid because a theme removes itself from its parent's list when it is
    // destroyed. Loops that emit signals copy the list first, as handlers may change it.
    QList<PlicoraTheme *> m_children;
    // The objects between this theme's owner and its parent theme's, which
    // have no theme of their own (watched through watches()).
    QList<QObject *> m_passed;
    // The colours in effect, indexed by role. For each role refresh() takes the override, else the
    // parent's colour if both have the same set, else the palette's: under a View parent with a
    // red text, a View child gets red, a Button child the palette's button text.
    PlicoraThemeColors::Colors m_colors;
    PlicoraThemeColors::Colors m_overrides;
    // Decides whether an entry of m_overrides counts; entries whose bit is clear are not read.
    std::bitset<PlicoraThemeColors::RoleCount> m_overridden;
    // Starts as Window to match the colours the constructor loads, so the first refresh() signals
    // only real differences.
    ColorSet m_colorSet = Window;
    ColorSet m_explicitColorSet = Window;
    // Tells an assigned Window from the default one, which m_explicitColorSet alone could not.
    bool m_hasExplicitColorSet = false;
    bool m_inherit = true;
    // Starts false even for a theme without a parent, so that the first setParentTheme() sees a
    // change and adds it to the roots.
    bool m_isRoot = false;
};
