// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aboutdata.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcAboutData, "plicora.aboutdata", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace
{
const QStringList personKeys{u"name"_s, u"task"_s, u"emailAddress"_s, u"webAddress"_s, u"ocsUsername"_s,
                             u"avatarUrl"_s};
const QStringList licenseKeys{u"name"_s, u"text"_s, u"spdx"_s};
const QStringList componentKeys{u"name"_s, u"version"_s, u"description"_s, u"webAddress"_s, u"licenses"_s};
const QStringList listKeys{u"licenses"_s, u"components"_s, u"authors"_s, u"credits"_s, u"translators"_s};

QString textOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QUrl>()) {
        return value.toUrl().toString();
    }
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QString reversedDomain(const QString &domain)
{
    QStringList parts = domain.split(u'.', Qt::SkipEmptyParts);
    std::reverse(parts.begin(), parts.end());
    return parts.join(u'.');
}

// An entry with all of its keys as texts, or nothing, with a warning, for a
// value that is not an object with a name.
std::optional<QVariantMap> textEntry(const QVariant &value, const QStringList &keys, const char *kind,
                                     const QString &list)
{
    const QVariantMap map = value.toMap();
    if (map.isEmpty() && value.metaType() != QMetaType::fromType<QVariantMap>()) {
        qCWarning(lcAboutData) << "AboutData:" << list << "holds a" << kind << "that is not an object:" << value;
        return std::nullopt;
    }
    QVariantMap entry;
    for (const QString &key : keys) {
        entry.insert(key, textOf(map.value(key)));
    }
    if (entry.value(u"name"_s).toString().isEmpty()) {
        qCWarning(lcAboutData) << "AboutData:" << list << "holds a" << kind << "without a name; it is left out";
        return std::nullopt;
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!keys.contains(it.key())) {
            qCWarning(lcAboutData) << "AboutData: a" << kind << "of" << list << "has the unknown key" << it.key();
        }
    }
    return entry;
}

QVariant licenseOfComponent(const QVariant &value, const QString &component)
{
    QVariant license = value;
    if (license.canConvert<QVariantList>() && license.metaType() != QMetaType::fromType<QString>()
        && license.metaType() != QMetaType::fromType<QVariantMap>()) {
        const QVariantList licenses = license.toList();
        if (licenses.size() > 1) {
            qCWarning(lcAboutData) << "AboutData: the component" << component
                                   << "names several licences; the first is kept";
        }
        license = licenses.value(0);
    }
    const QVariantMap map = license.toMap();
    if (map.value(u"name"_s).toString().isEmpty() && map.value(u"text"_s).toString().isEmpty()) {
        // The about page hides a library's licence button for the number 0.
        return 0;
    }
    QVariantMap entry;
    for (const QString &key : licenseKeys) {
        entry.insert(key, textOf(map.value(key)));
    }
    return entry;
}

QVariantList normalisedList(const QString &list, const QVariant &value)
{
    QVariantList result;
    if (!value.isValid() || value.isNull()) {
        return result;
    }
    const QVariantList entries = value.toList();
    if (entries.isEmpty() && !value.canConvert<QVariantList>()) {
        qCWarning(lcAboutData) << "AboutData:" << list << "must be a list, not" << value;
        return result;
    }
    for (const QVariant &item : entries) {
        if (list == u"licenses") {
            QVariantMap map = item.toMap();
            if (map.value(u"name"_s).toString().isEmpty()) {
                qCWarning(lcAboutData) << "AboutData: a licence without a name is left out";
                continue;
            }
            QVariantMap entry;
            for (const QString &key : licenseKeys) {
                entry.insert(key, textOf(map.value(key)));
            }
            result.append(entry);
        } else if (list == u"components") {
            if (auto entry = textEntry(item, componentKeys, "component", list)) {
                entry->insert(u"licenses"_s, licenseOfComponent(item.toMap().value(u"licenses"_s),
                                                               entry->value(u"name"_s).toString()));
                result.append(*entry);
            }
        } else if (auto entry = textEntry(item, personKeys, "person", list)) {
            result.append(*entry);
        }
    }
    return result;
}

QVariantMap defaultRecord()
{
    const QString name = QCoreApplication::applicationName();
    QString desktopFileName = QGuiApplication::desktopFileName();
    if (desktopFileName.isEmpty()) {
        const QString domain = reversedDomain(QCoreApplication::organizationDomain());
        desktopFileName = domain.isEmpty() ? name : domain + u'.' + name;
    }
    return {
        {u"displayName"_s, QGuiApplication::applicationDisplayName()},
        {u"version"_s, QCoreApplication::applicationVersion()},
        {u"shortDescription"_s, QString()},
        {u"programLogo"_s, QString()},
        {u"programIconName"_s, QString()},
        {u"componentName"_s, name},
        {u"otherText"_s, QString()},
        {u"copyrightStatement"_s, QString()},
        {u"licenses"_s, QVariantList()},
        {u"homepage"_s, QString()},
        {u"bugAddress"_s, AboutData::defaultBugAddress()},
        {u"productName"_s, name},
        {u"desktopFileName"_s, desktopFileName},
        {u"components"_s, QVariantList()},
        {u"authors"_s, QVariantList()},
        {u"credits"_s, QVariantList()},
        {u"translators"_s, QVariantList()},
    };
}

QVariantMap person(const QString &name, const QString &task, const QString &emailAddress, const QString &webAddress,
                   const QString &ocsUsername, const QUrl &avatarUrl)
{
    return {{u"name"_s, name},
            {u"task"_s, task},
            {u"emailAddress"_s, emailAddress},
            {u"webAddress"_s, webAddress},
            {u"ocsUsername"_s, ocsUsername},
            {u"avatarUrl"_s, avatarUrl.toString()}};
}
}

/*!
    \class AboutData
    \inmodule PlicoraPlatform
    \inheaderfile aboutdata.h
    \brief The application's about-data record: name, version, licences,
    links, libraries and the people who made it.

    One record exists per process, applicationData(); QML sees the same
    object as the singleton \c AboutData of \c org.vexal.plicora.about in
    every engine. The about page of the form cards shows it by default. The
    application fills it from C++, with the setters and addAuthor(),
    addCredit(), addTranslator(), addLicense() and addComponent(), or from
    QML, assigning the properties or \l record as a whole:

    \code
    QApplication app(argc, argv);
    AboutData *about = AboutData::applicationData();
    about->setDisplayName(u"Mail"_s);
    about->setShortDescription(u"Reads and writes e-mail"_s);
    about->addLicense(u"GPL 3"_s, licenceText, u"GPL-3.0-only"_s);
    about->addAuthor(u"Jo Example"_s, u"Maintainer"_s, u"jo@example.org"_s);
    \endcode

    The defaults are taken from the application object when the record is
    made: \l displayName from the application's display name, \l version,
    \l componentName and \l productName from its version and name,
    \l desktopFileName from its desktop file name or else its reversed
    organisation domain and name, and \l bugAddress the maker's address,
    defaultBugAddress().

    Every entry of a list is an object with all its keys, texts empty where
    not given (see \l authors, \l licenses and \l components). Entries
    without a name, or that are not objects, are dropped with a warning in
    the \c plicora.aboutdata logging category; so are unknown keys of an
    assigned record. recordChanged() tells of every real change of any
    property.

    Accessibility: not visual; nothing to announce. The pages that show the
    record are announced.
*/

/*!
    \qmltype AboutData
    \inqmlmodule org.vexal.plicora.about
    \nativetype AboutData
    \brief The application's about-data record.

    A singleton: the application's record, the same object in every engine
    and the one C++ code reaches as AboutData::applicationData(). The about
    page of the form cards shows it by default.

    \qml
    import org.vexal.plicora.about

    Component.onCompleted: {
        AboutData.shortDescription = "Reads and writes e-mail";
        AboutData.authors = [{ name: "Jo Example", task: "Maintainer" }];
    }
    \endqml

    The defaults come from the application object: \l displayName,
    \l version, \l componentName, \l productName and \l desktopFileName from
    its names and version, \l bugAddress from the maker. Every entry of a
    list is an object with all its keys, texts empty where not given; entries
    without a name, or that are not objects, are dropped with a warning.

    Accessibility: not visual; nothing to announce. The pages that show the
    record are announced.
*/

/*!
    \property AboutData::displayName
    \brief the name of the application as shown to the user. Defaults to
    the application's display name
    (QGuiApplication::applicationDisplayName()).
*/

/*!
    \qmlproperty string AboutData::displayName
    The name of the application as shown to the user. Defaults to the
    application's display name
    (QGuiApplication::applicationDisplayName()).
*/

/*!
    \property AboutData::version
    \brief the version of the application. Defaults to the application's
    version (QCoreApplication::applicationVersion()).
*/

/*!
    \qmlproperty string AboutData::version
    The version of the application. Defaults to the application's version
    (QCoreApplication::applicationVersion()).
*/

/*!
    \property AboutData::shortDescription
    \brief the one-line description of what the application does; empty by
    default.
*/

/*!
    \qmlproperty string AboutData::shortDescription
    A one-line description of what the application does; empty by default.
*/

/*!
    \property AboutData::programLogo
    \brief the logo shown on the about page: an image URL, a theme icon
    name or a QIcon; an empty string by default, and assigning an invalid
    value gives it back.
*/

/*!
    \qmlproperty var AboutData::programLogo
    The logo shown on the about page: an image URL, a theme icon name or a
    QIcon; an empty string by default, and assigning an invalid value
    gives it back.
*/

/*!
    \property AboutData::programIconName
    \brief the theme icon name of the application; empty by default.
*/

/*!
    \qmlproperty string AboutData::programIconName
    The theme icon name of the application; empty by default.
*/

/*!
    \property AboutData::componentName
    \brief the internal name of the application, as in file and folder
    names. Defaults to the application's name
    (QCoreApplication::applicationName()).
*/

/*!
    \qmlproperty string AboutData::componentName
    The internal name of the application, as in file and folder names.
    Defaults to the application's name
    (QCoreApplication::applicationName()).
*/

/*!
    \property AboutData::otherText
    \brief the further text for the about page; empty by default.
*/

/*!
    \qmlproperty string AboutData::otherText
    Further text for the about page; empty by default.
*/

/*!
    \property AboutData::copyrightStatement
    \brief the copyright statement, such as "© 2026 The Authors"; empty by
    default.
*/

/*!
    \qmlproperty string AboutData::copyrightStatement
    The copyright statement, such as "© 2026 The Authors"; empty by
    default.
*/

/*!
    \property AboutData::licenses
    \brief the licences of the application, objects with the keys \c name,
    \c text and \c spdx (texts, empty where not given). Entries without a
    name are dropped with a warning.
*/

/*!
    \qmlproperty list AboutData::licenses
    The licences of the application, objects with the keys \c name, \c
    text and \c spdx (texts, empty where not given). Entries without a
    name are dropped with a warning.
*/

/*!
    \property AboutData::homepage
    \brief the address of the application's home page; empty by default.
*/

/*!
    \qmlproperty string AboutData::homepage
    The address of the application's home page; empty by default.
*/

/*!
    \property AboutData::bugAddress
    \brief the address where bugs are reported, an e-mail or web address. Defaults to
    the maker's address, \l defaultBugAddress.
*/

/*!
    \qmlproperty string AboutData::bugAddress
    The address where bugs are reported, an e-mail or web address. Defaults to the
    maker's address, \l defaultBugAddress.
*/

/*!
    \property AboutData::productName
    \brief the product name under which bugs are filed. Defaults to the
    application's name.
*/

/*!
    \qmlproperty string AboutData::productName
    The product name under which bugs are filed. Defaults to the
    application's name.
*/

/*!
    \property AboutData::desktopFileName
    \brief the base name of the application's desktop entry. Defaults to
    the application's desktop file name
    (QGuiApplication::desktopFileName()), else its organisation domain
    reversed and its name, such as \c{org.example.mail}.
*/

/*!
    \qmlproperty string AboutData::desktopFileName
    The base name of the application's desktop entry. Defaults to the
    application's desktop file name (QGuiApplication::desktopFileName()),
    else its organisation domain reversed and its name, such as
    \c{org.example.mail}.
*/

/*!
    \property AboutData::components
    \brief the libraries the application uses, objects with the keys \c
    name, \c version, \c description, \c webAddress (texts) and \c
    licenses: one licence object (\c name, \c text, \c spdx), or the
    number 0 when the library has none, which hides its licence button. A
    list of licences keeps the first, with a warning. Entries without a
    name, or that are not objects, are dropped with a warning; so are
    unknown keys.
*/

/*!
    \qmlproperty list AboutData::components
    The libraries the application uses, objects with the keys \c name, \c
    version, \c description, \c webAddress (texts) and \c licenses: one
    licence object (\c name, \c text, \c spdx), or the number 0 when the
    library has none, which hides its licence button. A list of licences
    keeps the first, with a warning. Entries without a name, or that are
    not objects, are dropped with a warning; so are unknown keys.
*/

/*!
    \property AboutData::authors
    \brief the people who made the application: person objects with the
    keys \c name, \c task, \c emailAddress, \c webAddress, \c ocsUsername
    and \c avatarUrl, texts empty where not given. Entries without a name,
    or that are not objects, are dropped with a warning; so are unknown
    keys.
*/

/*!
    \qmlproperty list AboutData::authors
    The people who made the application: person objects with the keys \c
    name, \c task, \c emailAddress, \c webAddress, \c ocsUsername and \c
    avatarUrl, texts empty where not given. Entries without a name, or
    that are not objects, are dropped with a warning; so are unknown keys.
*/

/*!
    \property AboutData::credits
    \brief the further people to thank, person objects as in \l authors.
*/

/*!
    \qmlproperty list AboutData::credits
    Further people to thank, person objects as in \l authors.
*/

/*!
    \property AboutData::translators
    \brief the translators, person objects as in \l authors.
*/

/*!
    \qmlproperty list AboutData::translators
    The translators, person objects as in \l authors.
*/

/*!
    \property AboutData::record
    \brief the whole record, a map from the name of each of the other
    properties to its value.

    setRecord() replaces every property at once, from a map with keys of
    the same names (see the QML property
    \l {org.vexal.plicora.about::AboutData::record}{AboutData.record}).
*/

/*!
    \qmlproperty object AboutData::record
    The whole record, a plain object with exactly the keys of the other
    properties: displayName, version, shortDescription, programLogo,
    programIconName, componentName, otherText, copyrightStatement,
    licenses, homepage, bugAddress, productName, desktopFileName,
    components, authors, credits and translators. Assigning it replaces
    the whole record: keys not given take their defaults, unknown keys are
    dropped with a warning, and the lists are checked as when they are
    assigned alone.
*/

/*!
    \property AboutData::defaultBugAddress
    \brief the maker's bug-report address, the default of \l bugAddress.
*/

/*!
    \qmlproperty string AboutData::defaultBugAddress
    \readonly
    The maker's bug-report address, the default of \l bugAddress.
*/

/*!
    \property AboutData::makerHomepage
    \brief the maker's home page.
*/

/*!
    \qmlproperty string AboutData::makerHomepage
    \readonly
    The maker's home page.
*/

/*!
    \property AboutData::makerBugEntry
    \brief the guided form of the maker's bug tracker
    (\c{/enter_bug.cgi}).
*/

/*!
    \qmlproperty string AboutData::makerBugEntry
    \readonly
    The guided form of the maker's bug tracker (\c{/enter_bug.cgi}).
*/

/*!
    \property AboutData::makerGetInvolved
    \brief the maker's page on how to get involved (\c{/Get_Involved}).
*/

/*!
    \qmlproperty string AboutData::makerGetInvolved
    \readonly
    The maker's page on how to get involved (\c{/Get_Involved}).
*/

/*!
    \property AboutData::makerDeveloperDocumentation
    \brief the maker's developer documentation.
*/

/*!
    \qmlproperty string AboutData::makerDeveloperDocumentation
    \readonly
    The maker's developer documentation.
*/

/*!
    \property AboutData::makerAssociation
    \brief the site of the maker's association.
*/

/*!
    \qmlproperty string AboutData::makerAssociation
    \readonly
    The site of the maker's association.
*/

/*!
    \property AboutData::makerDonation
    \brief the maker's donation page (\c{/donate}).
*/

/*!
    \qmlproperty string AboutData::makerDonation
    \readonly
    The maker's donation page (\c{/donate}).
*/

/*!
    \property AboutData::makerStoreUser
    \brief the start of the address of a user's page on the content store
    (\c{/u/}), followed by the user name.
*/

/*!
    \qmlproperty string AboutData::makerStoreUser
    \readonly
    The start of the address of a user's page on the content store
    (\c{/u/}), followed by the user name.
*/

/*!
    \fn void AboutData::recordChanged()
    Emitted on every real change of any property of the record.
*/

/*!
    \qmlsignal AboutData::recordChanged()
    Emitted on every real change of any property of the record.
*/

/*!
    Makes a record of its own, with the defaults, owned by \a parent.
    Applications use applicationData(). The parent is not optional, so that
    QML never makes a record of its own instead of calling create().
*/
AboutData::AboutData(QObject *parent)
    : QObject(parent)
    , m_record(defaultRecord())
{
}

/*!
    Destroys the record.
*/
AboutData::~AboutData() = default;

/*!
    Returns the application's record, made on first use as a child of the
    application object.
*/
AboutData *AboutData::applicationData()
{
    static QPointer<AboutData> instance;
    if (!instance) {
        // Owned by the application object, so that it goes before Qt does.
        instance = new AboutData(QCoreApplication::instance());
    }
    return instance.data();
}

/*!
    Returns the application's record as the QML singleton of every engine;
    \a qmlEngine and \a jsEngine are not used. The record stays owned by
    C++: no engine deletes it.
*/
AboutData *AboutData::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(qmlEngine)
    Q_UNUSED(jsEngine)
    AboutData *data = applicationData();
    // Shared by every engine and deleted by none.
    QJSEngine::setObjectOwnership(data, QJSEngine::CppOwnership);
    return data;
}

// The maker's addresses, in one place: the about pages and the default of
// bugAddress read them from here.
QString AboutData::defaultBugAddress()
{
    return u"submit@bugs.vexal.org"_s;
}

QString AboutData::makerHomepage()
{
    return u"https://vexal.org"_s;
}

QString AboutData::makerBugEntry()
{
    return u"https://bugs.vexal.org/enter_bug.cgi"_s;
}

QString AboutData::makerGetInvolved()
{
    return u"https://community.vexal.org/Get_Involved"_s;
}

QString AboutData::makerDeveloperDocumentation()
{
    return u"https://develop.vexal.org"_s;
}

QString AboutData::makerAssociation()
{
    return u"https://ev.vexal.org"_s;
}

QString AboutData::makerDonation()
{
    return u"https://vexal.org/donate"_s;
}

QString AboutData::makerStoreUser()
{
    return u"https://store.vexal.org/u/"_s;
}

QString AboutData::text(const QString &key) const
{
    return m_record.value(key).toString();
}

void AboutData::setField(const QString &key, const QVariant &value)
{
    const QVariant normalised = listKeys.contains(key) ? QVariant(normalisedList(key, value)) : value;
    QVariant &current = m_record[key];
    if (current == normalised && current.metaType() == normalised.metaType()) {
        return;
    }
    current = normalised;
    Q_EMIT recordChanged();
}

void AboutData::append(const QString &key, const QVariant &entry)
{
    QVariantList list = m_record.value(key).toList();
    list.append(entry);
    setField(key, list);
}

QString AboutData::displayName() const { return text(u"displayName"_s); }
void AboutData::setDisplayName(const QString &value) { setField(u"displayName"_s, value); }
QString AboutData::version() const { return text(u"version"_s); }
void AboutData::setVersion(const QString &value) { setField(u"version"_s, value); }
QString AboutData::shortDescription() const { return text(u"shortDescription"_s); }
void AboutData::setShortDescription(const QString &value) { setField(u"shortDescription"_s, value); }
QVariant AboutData::programLogo() const { return m_record.value(u"programLogo"_s); }
void AboutData::setProgramLogo(const QVariant &value)
{
    setField(u"programLogo"_s, value.isValid() ? value : QVariant(QString()));
}
QString AboutData::programIconName() const { return text(u"programIconName"_s); }
void AboutData::setProgramIconName(const QString &value) { setField(u"programIconName"_s, value); }
QString AboutData::componentName() const { return text(u"componentName"_s); }
void AboutData::setComponentName(const QString &value) { setField(u"componentName"_s, value); }
QString AboutData::otherText() const { return text(u"otherText"_s); }
void AboutData::setOtherText(const QString &value) { setField(u"otherText"_s, value); }
QString AboutData::copyrightStatement() const { return text(u"copyrightStatement"_s); }
void AboutData::setCopyrightStatement(const QString &value) { setField(u"copyrightStatement"_s, value); }
QVariantList AboutData::licenses() const { return m_record.value(u"licenses"_s).toList(); }
void AboutData::setLicenses(const QVariantList &value) { setField(u"licenses"_s, value); }
QString AboutData::homepage() const { return text(u"homepage"_s); }
void AboutData::setHomepage(const QString &value) { setField(u"homepage"_s, value); }
QString AboutData::bugAddress() const { return text(u"bugAddress"_s); }
void AboutData::setBugAddress(const QString &value) { setField(u"bugAddress"_s, value); }
QString AboutData::productName() const { return text(u"productName"_s); }
void AboutData::setProductName(const QString &value) { setField(u"productName"_s, value); }
QString AboutData::desktopFileName() const { return text(u"desktopFileName"_s); }
void AboutData::setDesktopFileName(const QString &value) { setField(u"desktopFileName"_s, value); }
QVariantList AboutData::components() const { return m_record.value(u"components"_s).toList(); }
void AboutData::setComponents(const QVariantList &value) { setField(u"components"_s, value); }
QVariantList AboutData::authors() const { return m_record.value(u"authors"_s).toList(); }
void AboutData::setAuthors(const QVariantList &value) { setField(u"authors"_s, value); }
QVariantList AboutData::credits() const { return m_record.value(u"credits"_s).toList(); }
void AboutData::setCredits(const QVariantList &value) { setField(u"credits"_s, value); }
QVariantList AboutData::translators() const { return m_record.value(u"translators"_s).toList(); }
void AboutData::setTranslators(const QVariantList &value) { setField(u"translators"_s, value); }

QVariantMap AboutData::record() const
{
    return m_record;
}

void AboutData::setRecord(const QVariantMap &record)
{
    QVariantMap next = defaultRecord();
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (!next.contains(it.key())) {
            qCWarning(lcAboutData) << "AboutData: the record has no key" << it.key() << "; it is left out";
            continue;
        }
        if (listKeys.contains(it.key())) {
            next.insert(it.key(), normalisedList(it.key(), it.value()));
        } else if (it.key() == u"programLogo") {
            next.insert(it.key(), it.value().isValid() ? it.value() : QVariant(QString()));
        } else {
            next.insert(it.key(), textOf(it.value()));
        }
    }
    if (next == m_record) {
        return;
    }
    m_record = next;
    Q_EMIT recordChanged();
}

/*!
    Appends to \l authors the person \a name, with their \a task,
    \a emailAddress, \a webAddress, \a ocsUsername (their user name on the
    content store) and \a avatarUrl.
*/
void AboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
                          const QString &webAddress, const QString &ocsUsername, const QUrl &avatarUrl)
{
    append(u"authors"_s, person(name, task, emailAddress, webAddress, ocsUsername, avatarUrl));
}

/*!
    Appends to \l credits the person \a name, with their \a task,
    \a emailAddress, \a webAddress, \a ocsUsername and \a avatarUrl.
*/
void AboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
                          const QString &webAddress, const QString &ocsUsername, const QUrl &avatarUrl)
{
    append(u"credits"_s, person(name, task, emailAddress, webAddress, ocsUsername, avatarUrl));
}

/*!
    Appends to \l translators the person \a name with their
    \a emailAddress.
*/
void AboutData::addTranslator(const QString &name, const QString &emailAddress)
{
    append(u"translators"_s, person(name, {}, emailAddress, {}, {}, {}));
}

/*!
    Appends to \l licenses the licence \a name with its full \a text and
    its SPDX identifier \a spdx. A licence without a name is dropped with a
    warning.
*/
void AboutData::addLicense(const QString &name, const QString &text, const QString &spdx)
{
    append(u"licenses"_s, QVariantMap{{u"name"_s, name}, {u"text"_s, text}, {u"spdx"_s, spdx}});
}

/*!
    Appends to \l components the library \a name, with its \a description,
    \a version and \a webAddress, and its licence: \a licenseName,
    \a licenseText and \a licenseSpdx. Without a licence name or text the
    library has none (the number 0 in the record).
*/
void AboutData::addComponent(const QString &name, const QString &description, const QString &version,
                             const QString &webAddress, const QString &licenseName, const QString &licenseText,
                             const QString &licenseSpdx)
{
    append(u"components"_s,
           QVariantMap{{u"name"_s, name},
                       {u"version"_s, version},
                       {u"description"_s, description},
                       {u"webAddress"_s, webAddress},
                       {u"licenses"_s, QVariantMap{{u"name"_s, licenseName},
                                                   {u"text"_s, licenseText},
                                                   {u"spdx"_s, licenseSpdx}}}});
}
