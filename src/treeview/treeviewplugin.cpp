// SPDX-License-Identifier: LGPL-2.1-or-later

#include <QFileInfo>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQmlFile>
#include <QQuickStyle>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

/*
 * Registers TreeViewDecoration from the file that suits the Qt Quick Controls
 * style in use: a style that ships its own variant under styles/<style>/ gets
 * it, every other style gets the module's default file.
 */
class TreeViewPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TreeViewPlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
    }

    void registerTypes(const char *uri) override;

private:
    // The folder of the module's qmldir. Qt marks the accessor deprecated for
    // plugins that need no files beside their qmldir; this one chooses among them.
    QUrl moduleUrl() const
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return baseUrl();
        QT_WARNING_POP
    }

    QString localPath(const QString &relativePath) const
    {
        return QQmlFile::urlToLocalFileOrQrc(moduleUrl()) + u'/' + relativePath;
    }

    QString urlString(const QString &relativePath) const
    {
        return moduleUrl().toString() + u'/' + relativePath;
    }

    QString resolveFile(const QString &fileName) const;

    // Style names to look for, most wanted first. The empty name stands for
    // the module's own folder.
    QStringList m_styles{QString()};
};

QString TreeViewPlugin::resolveFile(const QString &fileName) const
{
    for (const QString &style : m_styles) {
        const QString relativePath = u"styles/"_s + style + u'/' + fileName;
        if (QFileInfo::exists(localPath(relativePath))) {
            return urlString(relativePath);
        }
    }
    return urlString(fileName);
}

void TreeViewPlugin::registerTypes(const char *uri)
{
    const QString style = QQuickStyle::name();
    if (!style.isEmpty() && QFileInfo::exists(localPath(u"styles/"_s + style)) && !m_styles.contains(style)) {
        m_styles.prepend(style);
    }

    const QUrl url(resolveFile(u"TreeViewDecoration.qml"_s));
    if (url.isRelative()) {
        qWarning("qmlRegisterType requires absolute URLs.");
        return;
    }
    qmlRegisterType(url, uri, 1, 0, "TreeViewDecoration");
}

#include "treeviewplugin.moc"
