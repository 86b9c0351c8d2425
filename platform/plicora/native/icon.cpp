// SPDX-License-Identifier: LGPL-2.1-or-later
#include "icon.h"

#include "colormath.h"
#include "platformwatcher.h"
#include "stylevalues.h"
#include "units.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcPlicoraIcon, "org.vexal.plicora.icon")

/*!
    \qmltype Icon
    \inqmlmodule org.vexal.plicora
    \nativetype PlicoraIcon
    \inherits Item
    \brief Draws an icon of the icon theme, or an image, at the item's size.

    Icon draws the icon named by \l source: a name of the icon theme
    (\c "document-open"), a URL, or a QIcon such as
    \l {Settings::applicationWindowIcon}{Settings.applicationWindowIcon}. The
    icon is scaled to fit the item with its aspect ratio kept, centred on
    whole device pixels and rendered at the screen's device-pixel ratio, so
    that it stays sharp. A single-colour icon can be repainted in \l color.

    \qml
    import org.vexal.plicora as Plicora

    Plicora.Icon {
        source: "dialog-warning-symbolic"
        color: Plicora.Theme.neutralTextColor
    }
    \endqml

    Its implicit size is \l {IconSizes::smallMedium}{Units.iconSizes.smallMedium},
    following the units when the application's font changes; an implicit
    size given to the item stays.

    \section2 Icon themes and names

    When the platform sets no icon theme (or only the bare \c hicolor), the
    framework uses Papirus, and Papirus-Dark on dark palettes, switching with
    the palette. A few names are known under other names: \c "data-warning"
    is drawn as \c "dialog-warning" (likewise \c "data-information" and
    \c "data-error"), \c "data-success", \c "emblem-positive" and
    \c "dialog-positive" as \c "emblem-success". A \c "-symbolic" name the
    theme lacks is drawn from its plain name (\c "arrow-up-symbolic" as
    \c "arrow-up"), and the framework ships the maker's logo, \c "vexal".
    Names are looked up once for each change of the source or of the icon
    theme; names longer than 255 characters are refused with a warning. A
    source with a \c "/", or ending in an image file's extension such as
    \c ".svg" or \c ".png", is a file, not a name.

    The name given is the icon drawn, in either layout direction, as QIcon
    draws it: components choose the icon for the direction themselves
    (\c "go-previous" or \c "go-next" from their \c mirrored).

    Accessibility: an icon is decoration and is not announced; the control it
    belongs to carries the accessible name.
*/

/*!
    \qmlproperty var Icon::source
    What to draw: a theme icon name, a URL (\c "qrc:/...", \c "file:/...",
    or relative to the QML file), a path of a file or resource, or a QIcon.
    An empty source draws nothing and gives the status \c Icon.Null. Only
    local files and resources load; other URLs are reported and give
    \c Icon.Error.
*/

/*!
    \qmlproperty string Icon::fallback
    The theme icon drawn when \l source cannot be found; \c "unknown" by
    default. A theme name only: one with a \c "/" is refused with a warning.
    An empty fallback draws nothing in that case.
*/

/*!
    \qmlproperty color Icon::color
    The colour a mask icon is painted in (see \l isMask). Transparent, the
    default, draws the icon in its own colours; assigning \c undefined
    returns to it.
*/

/*!
    \qmlproperty bool Icon::isMask
    Whether the icon is a single-colour shape that \l color repaints. Unless
    assigned it is detected from the icon: a \c "-symbolic" name, or an image
    whose visible pixels have all one colour. Assigning \c undefined returns
    to detection.
*/

/*!
    \qmlproperty enumeration Icon::status
    \readonly
    Whether \l source itself was found; on \c Icon.Error the \l fallback
    may still be drawn.

    \value Icon.Null  No source is set.
    \value Icon.Ready The source was found and is drawn.
    \value Icon.Error The source was not found (or refused).
*/

/*!
    \qmlproperty bool Icon::valid
    \readonly
    Whether \l status is \c Icon.Ready: the source itself is drawn.
*/

namespace
{
// Set when the framework chose the icon theme, and so switches it with the
// palette's brightness.
bool s_themeChosenHere = false;

const char *themeForPalette()
{
    const bool dark = PlicoraColorMath::isDark(QGuiApplication::palette().color(QPalette::Window));
    return dark ? PlicoraStyle::darkIconTheme : PlicoraStyle::lightIconTheme;
}

bool isBaseTheme(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("hicolor");
}

bool looksLikeFile(const QString &source)
{
    static const char *const extensions[] = {".svg", ".svgz", ".png", ".jpg", ".jpeg", ".webp", ".gif", ".ico", ".bmp"};
    if (source.contains(QLatin1Char('/')) || source.startsWith(QLatin1Char(':'))) {
        return true;
    }
    for (const char *extension : extensions) {
        if (source.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The longest theme name looked up: the icon naming rules allow no more, and
// Qt's theme search takes time that grows steeply with a name's length.
constexpr qsizetype maximumNameLength = 255;

// Qt's theme search tries every shorter name a name's dashes give when the
// name itself is missing, each a full search. Beyond this many dashes (no
// icon of the usual themes has more than eight) the name is first looked for
// as it stands, once.
constexpr qsizetype dashesSearchedByQt = 8;

// The folders of the icon theme in use, the themes it inherits, the fallback
// theme and hicolor, in every search path; read once for each theme.
QStringList themeFolders()
{
    static QString cachedFor;
    static QStringList folders;
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString key = QIcon::themeName() + u'\n' + QIcon::fallbackThemeName() + u'\n' + searchPaths.join(u'\n');
    if (key == cachedFor) {
        return folders;
    }
    cachedFor = key;
    folders.clear();
    QStringList themes{QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    QStringList seen;
    while (!themes.isEmpty()) {
        const QString theme = themes.takeFirst();
        if (theme.isEmpty() || seen.contains(theme)) {
            continue;
        }
        seen.append(theme);
        for (const QString &path : searchPaths) {
            const QString base = path + u'/' + theme;
            if (!QFileInfo::exists(base + QStringLiteral("/index.theme"))) {
                continue;
            }
            QSettings index(base + QStringLiteral("/index.theme"), QSettings::IniFormat);
            index.beginGroup(QStringLiteral("Icon Theme"));
            const QStringList directories = index.value(QStringLiteral("Directories")).toStringList()
                + index.value(QStringLiteral("ScaledDirectories")).toStringList();
            for (const QString &directory : directories) {
                folders.append(base + u'/' + directory);
            }
            themes.append(index.value(QStringLiteral("Inherits")).toStringList());
        }
    }
    return folders;
}

// Whether a file of the name itself lies in a folder of the theme.
bool themeHasFileFor(const QString &name)
{
    static const char *const extensions[] = {".svg", ".png", ".xpm"};
    for (const QString &folder : themeFolders()) {
        for (const char *extension : extensions) {
            if (QFileInfo::exists(folder + u'/' + name + QLatin1String(extension))) {
                return true;
            }
        }
    }
    return false;
}

// The framework's own icons, drawn where the theme has none of the name.
const QHash<QString, QString> &builtInIcons()
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("vexal"), QStringLiteral(":/qt/qml/org/vexal/plicora/native/icon-vexal.svg")},
    };
    return icons;
}

// Whether every visible pixel has one colour: such an icon is a shape that
// may be repainted in any colour.
bool isSingleColour(const QImage &image)
{
    constexpr int visibleAlpha = 24;
    constexpr int tolerance = 20;
    bool seen = false;
    int r0 = 0;
    int g0 = 0;
    int b0 = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = qUnpremultiply(line[x]);
            if (qAlpha(pixel) < visibleAlpha) {
                continue;
            }
            if (!seen) {
                seen = true;
                r0 = qRed(pixel);
                g0 = qGreen(pixel);
                b0 = qBlue(pixel);
            } else if (std::abs(qRed(pixel) - r0) > tolerance || std::abs(qGreen(pixel) - g0) > tolerance
                       || std::abs(qBlue(pixel) - b0) > tolerance) {
                return false;
            }
        }
    }
    return seen;
}
}

QString PlicoraIcon::themeNameFor(const QString &name)
{
    static const QHash<QString, QString> aliases{
        {QStringLiteral("data-information"), QStringLiteral("dialog-information")},
        {QStringLiteral("data-warning"), QStringLiteral("dialog-warning")},
        {QStringLiteral("data-error"), QStringLiteral("dialog-error")},
        {QStringLiteral("data-success"), QStringLiteral("emblem-success")},
        {QStringLiteral("emblem-positive"), QStringLiteral("emblem-success")},
        {QStringLiteral("dialog-positive"), QStringLiteral("emblem-success")},
    };
    return aliases.value(name);
}

void PlicoraIcon::ensureIconTheme()
{
    static bool done = false;
    if (done || !qGuiApp) {
        return;
    }
    done = true;
    // Platforms without a theme of their own (a bare X server, offscreen)
    // search no system folder either.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList systemPaths =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    bool added = false;
    for (const QString &path : systemPaths) {
        if (!paths.contains(path) && !paths.contains(QDir::cleanPath(path))) {
            paths.append(path);
            added = true;
        }
    }
    if (added) {
        QIcon::setThemeSearchPaths(paths);
    }
    if (isBaseTheme(QIcon::themeName())) {
        s_themeChosenHere = true;
        QIcon::setThemeName(QString::fromLatin1(themeForPalette()));
    }
    if (isBaseTheme(QIcon::fallbackThemeName())) {
        QIcon::setFallbackThemeName(QString::fromLatin1(PlicoraStyle::lightIconTheme));
    }
    if (auto *watcher = PlatformWatcher::instance(); watcher && s_themeChosenHere) {
        // Connected before any icon listens, so icons resolve in the new theme.
        QObject::connect(watcher, &PlatformWatcher::paletteChanged, watcher, [] {
            const QString theme = QString::fromLatin1(themeForPalette());
            if (QIcon::themeName() != theme) {
                QIcon::setThemeName(theme);
            }
        });
    }
}

PlicoraIcon::PlicoraIcon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    ensureIconTheme();
    updateImplicitSize();
    connect(this, &QQuickItem::implicitWidthChanged, this, [this] {
        m_implicitWidthGiven = m_implicitWidthGiven || !m_settingImplicitSize;
    });
    connect(this, &QQuickItem::implicitHeightChanged, this, [this] {
        m_implicitHeightGiven = m_implicitHeightGiven || !m_settingImplicitSize;
    });
    if (auto *watcher = PlatformWatcher::instance()) {
        connect(watcher, &PlatformWatcher::paletteChanged, this, &PlicoraIcon::themeChange);
        connect(watcher, &PlatformWatcher::metricsChanged, this, &PlicoraIcon::updateImplicitSize);
    }
}

PlicoraIcon::~PlicoraIcon() = default;

void PlicoraIcon::updateImplicitSize()
{
    // An implicit size the application gave stays; only the default follows
    // the units.
    const int size = PlicoraUnitValues::current().iconSmallMedium;
    m_settingImplicitSize = true;
    if (!m_implicitWidthGiven) {
        setImplicitWidth(size);
    }
    if (!m_implicitHeightGiven) {
        setImplicitHeight(size);
    }
    m_settingImplicitSize = false;
}

void PlicoraIcon::setSource(const QVariant &source)
{
    if (m_source == source) {
        return;
    }
    m_source = source;
    if (isComponentComplete()) {
        resolve();
    }
    Q_EMIT sourceChanged();
}

void PlicoraIcon::setFallback(const QString &fallback)
{
    if (m_fallback == fallback) {
        return;
    }
    m_fallback = fallback;
    if (isComponentComplete() && m_status == Error) {
        resolve();
    }
    Q_EMIT fallbackChanged();
}

void PlicoraIcon::setColor(const QColor &color)
{
    const QColor value = color.isValid() ? color : QColor(Qt::transparent);
    if (m_color == value) {
        return;
    }
    m_color = value;
    scheduleRender();
    Q_EMIT colorChanged();
}

void PlicoraIcon::resetColor()
{
    setColor(Qt::transparent);
}

bool PlicoraIcon::isMask() const
{
    return m_assignedMask >= 0 ? m_assignedMask == 1 : m_detectedMask;
}

void PlicoraIcon::setIsMask(bool mask)
{
    const bool before = isMask();
    m_assignedMask = mask ? 1 : 0;
    if (before != isMask()) {
        scheduleRender();
        Q_EMIT isMaskChanged();
    }
}

void PlicoraIcon::resetIsMask()
{
    const bool before = isMask();
    m_assignedMask = -1;
    if (before != isMask()) {
        scheduleRender();
        Q_EMIT isMaskChanged();
    }
}

void PlicoraIcon::setDetectedMask(bool mask)
{
    const bool before = isMask();
    m_detectedMask = mask;
    if (before != isMask()) {
        Q_EMIT isMaskChanged();
    }
}

void PlicoraIcon::setStatus(Status status)
{
    if (m_status != status) {
        m_status = status;
        Q_EMIT statusChanged();
    }
}

void PlicoraIcon::componentComplete()
{
    QQuickItem::componentComplete();
    resolve();
}

QIcon PlicoraIcon::iconFor(const QVariant &source, bool *symbolic) const
{
    *symbolic = false;
    if (source.metaType() == QMetaType::fromType<QIcon>()) {
        return source.value<QIcon>();
    }
    QUrl url;
    if (source.metaType() == QMetaType::fromType<QUrl>()) {
        url = source.toUrl();
    } else {
        const QString text = source.toString();
        if (text.isEmpty()) {
            return {};
        }
        if (!looksLikeFile(text)) {
            static const QLatin1String symbolicSuffix("-symbolic");
            *symbolic = text.endsWith(symbolicSuffix);
            if (!isAcceptedThemeName(text, "source")) {
                return {};
            }
            if (QIcon icon = themeIcon(text); !icon.isNull()) {
                return icon;
            }
            // Themes without symbolic variants still have the plain icon.
            const QString plain = *symbolic ? text.chopped(symbolicSuffix.size()) : text;
            if (*symbolic) {
                if (QIcon icon = themeIcon(plain); !icon.isNull()) {
                    return icon;
                }
            }
            if (const QString alias = themeNameFor(plain); !alias.isEmpty()) {
                if (QIcon icon = themeIcon(alias); !icon.isNull()) {
                    return icon;
                }
            }
            const QString builtIn = builtInIcons().value(plain);
            return builtIn.isEmpty() ? QIcon() : QIcon(builtIn);
        }
        if (text.startsWith(QLatin1Char(':')) || text.startsWith(QLatin1Char('/'))) {
            return QFile::exists(text) ? QIcon(text) : QIcon();
        }
        url = QUrl(text);
    }
    if (url.isRelative()) {
        if (const QQmlContext *context = qmlContext(this)) {
            url = context->resolvedUrl(url);
        }
    }
    QString path;
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    } else if (url.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + url.path();
    } else {
        qCWarning(lcPlicoraIcon) << "Icon: cannot load" << url.toDisplayString() << "- only theme names, local files and resources are supported";
        return {};
    }
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

bool PlicoraIcon::isAcceptedThemeName(const QString &name, const char *property) const
{
    if (name.size() > maximumNameLength) {
        qCWarning(lcPlicoraIcon, "Icon: a %s of %lld characters is no icon name (at most %lld); it is not looked up",
                  property, static_cast<long long>(name.size()), static_cast<long long>(maximumNameLength));
        return false;
    }
    if (name.contains(QLatin1Char('/'))) {
        qCWarning(lcPlicoraIcon, "Icon: the %s \"%s\" is not an icon name: names have no \"/\"", property,
                  qPrintable(name));
        return false;
    }
    return true;
}

QIcon PlicoraIcon::themeIcon(const QString &name)
{
    if (name.count(QLatin1Char('-')) > dashesSearchedByQt && !themeHasFileFor(name)) {
        return {};
    }
    // One search of the theme: the icon's name is the one found, which may be
    // a shorter one ("go-next" for "go-next-strange") that is not this icon.
    QIcon icon = QIcon::fromTheme(name);
    return icon.name() == name ? icon : QIcon();
}

void PlicoraIcon::themeChange()
{
    // Palette changes that keep the icon theme change no icon.
    if (isComponentComplete() && QIcon::themeName() != m_resolvedTheme) {
        resolve();
    }
}

void PlicoraIcon::resolve()
{
    m_resolvedTheme = QIcon::themeName();
    const bool empty = !m_source.isValid() || m_source.isNull()
        || (m_source.metaType() == QMetaType::fromType<QString>() && m_source.toString().isEmpty())
        || (m_source.metaType() == QMetaType::fromType<QUrl>() && m_source.toUrl().isEmpty());
    if (empty) {
        m_icon = QIcon();
        m_symbolicName = false;
        setStatus(Null);
    } else {
        m_icon = iconFor(m_source, &m_symbolicName);
        if (m_icon.isNull()) {
            if (!m_fallback.isEmpty() && isAcceptedThemeName(m_fallback, "fallback")) {
                m_icon = themeIcon(m_fallback);
            }
            m_symbolicName = false;
            setStatus(Error);
        } else {
            setStatus(Ready);
        }
    }
    scheduleRender();
}

void PlicoraIcon::scheduleRender()
{
    if (!isComponentComplete()) {
        return;
    }
    m_renderPending = true;
    polish();
}

void PlicoraIcon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        scheduleRender();
    }
}

void PlicoraIcon::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && data.window)) {
        scheduleRender();
    }
    QQuickItem::itemChange(change, data);
}

void PlicoraIcon::updatePolish()
{
    if (!m_renderPending) {
        return;
    }
    m_renderPending = false;
    m_textureDirty = true;
    m_image = QImage();
    const QSizeF box = size();
    if (m_icon.isNull() || box.width() <= 0 || box.height() <= 0) {
        update();
        return;
    }
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();

    // Theme icons are drawn square; images keep their own proportions.
    QSizeF natural = m_icon.actualSize(QSize(1024, 1024));
    if (natural.isEmpty()) {
        natural = QSizeF(1, 1);
    }
    const QSizeF fitted = natural.scaled(box, Qt::KeepAspectRatio);
    const QSize pixels(std::max(1, int(std::lround(fitted.width() * dpr))), std::max(1, int(std::lround(fitted.height() * dpr))));

    // The logical size at the ratio: a HiDPI screen gets the design of the
    // same icon size, drawn sharper, not that of a bigger size.
    const QSize logicalPixels(std::max(1, int(std::lround(pixels.width() / dpr))), std::max(1, int(std::lround(pixels.height() / dpr))));
    QImage image = m_icon.pixmap(logicalPixels, dpr).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        update();
        return;
    }
    if (image.size() != pixels) {
        image = image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(1.0);
    setDetectedMask(m_symbolicName || isSingleColour(image));
    if (isMask() && m_color.alpha() > 0) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), m_color);
    }
    m_image = image;

    // Centred, on whole device pixels so that the icon stays sharp.
    const QSizeF logical(image.width() / dpr, image.height() / dpr);
    const qreal x = std::round((box.width() - logical.width()) / 2.0 * dpr) / dpr;
    const qreal y = std::round((box.height() - logical.height()) / 2.0 * dpr) / dpr;
    m_imageRect = QRectF(QPointF(x, y), logical);
    update();
}

QSGNode *PlicoraIcon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node || m_textureDirty) {
        // A fresh node per image: it owns, and so frees, its one texture.
        delete node;
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setOwnsTexture(true);
        m_textureDirty = false;
    }
    node->setRect(m_imageRect);
    node->setSourceRect(QRectF(QPointF(0, 0), node->texture()->textureSize()));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}
