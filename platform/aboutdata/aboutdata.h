// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "plicoraaboutdata_export.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

// The application's about-data record (documented in aboutdata.cpp).
class PLICORAABOUTDATA_EXPORT AboutData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString shortDescription READ shortDescription WRITE setShortDescription NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariant programLogo READ programLogo WRITE setProgramLogo NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString programIconName READ programIconName WRITE setProgramIconName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString componentName READ componentName WRITE setComponentName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString otherText READ otherText WRITE setOtherText NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString copyrightStatement READ copyrightStatement WRITE setCopyrightStatement NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantList licenses READ licenses WRITE setLicenses NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString homepage READ homepage WRITE setHomepage NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString bugAddress READ bugAddress WRITE setBugAddress NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString productName READ productName WRITE setProductName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString desktopFileName READ desktopFileName WRITE setDesktopFileName NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantList components READ components WRITE setComponents NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantList authors READ authors WRITE setAuthors NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantList credits READ credits WRITE setCredits NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantList translators READ translators WRITE setTranslators NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariantMap record READ record WRITE setRecord NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString defaultBugAddress READ defaultBugAddress CONSTANT FINAL)
    Q_PROPERTY(QString makerHomepage READ makerHomepage CONSTANT FINAL)
    Q_PROPERTY(QString makerBugEntry READ makerBugEntry CONSTANT FINAL)
    Q_PROPERTY(QString makerGetInvolved READ makerGetInvolved CONSTANT FINAL)
    Q_PROPERTY(QString makerDeveloperDocumentation READ makerDeveloperDocumentation CONSTANT FINAL)
    Q_PROPERTY(QString makerAssociation READ makerAssociation CONSTANT FINAL)
    Q_PROPERTY(QString makerDonation READ makerDonation CONSTANT FINAL)
    Q_PROPERTY(QString makerStoreUser READ makerStoreUser CONSTANT FINAL)

public:
    //! A record of its own, with the defaults; applications use
    //! applicationData(). The parent is not optional, so that QML never
    //! makes a record of its own instead of calling create().
    explicit AboutData(QObject *parent);
    ~AboutData() override;

    //! The application's record, made on first use.
    static AboutData *applicationData();
    //! The QML singleton: the application's record, in every engine.
    static AboutData *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    //! The maker's bug-report address, the default of bugAddress.
    static QString defaultBugAddress();

    //! The maker's addresses that the about pages link to: the home page,
    //! the guided form of the bug tracker ("/enter_bug.cgi"), the
    //! get-involved page ("/Get_Involved"), the developer documentation, the
    //! association's site, the donation page ("/donate") and the address of
    //! a user's page on the content store ("/u/", followed by the user name).
    static QString makerHomepage();
    static QString makerBugEntry();
    static QString makerGetInvolved();
    static QString makerDeveloperDocumentation();
    static QString makerAssociation();
    static QString makerDonation();
    static QString makerStoreUser();

    QString displayName() const;
    void setDisplayName(const QString &displayName);
    QString version() const;
    void setVersion(const QString &version);
    QString shortDescription() const;
    void setShortDescription(const QString &shortDescription);
    QVariant programLogo() const;
    void setProgramLogo(const QVariant &programLogo);
    QString programIconName() const;
    void setProgramIconName(const QString &programIconName);
    QString componentName() const;
    void setComponentName(const QString &componentName);
    QString otherText() const;
    void setOtherText(const QString &otherText);
    QString copyrightStatement() const;
    void setCopyrightStatement(const QString &copyrightStatement);
    QVariantList licenses() const;
    void setLicenses(const QVariantList &licenses);
    QString homepage() const;
    void setHomepage(const QString &homepage);
    QString bugAddress() const;
    void setBugAddress(const QString &bugAddress);
    QString productName() const;
    void setProductName(const QString &productName);
    QString desktopFileName() const;
    void setDesktopFileName(const QString &desktopFileName);
    QVariantList components() const;
    void setComponents(const QVariantList &components);
    QVariantList authors() const;
    void setAuthors(const QVariantList &authors);
    QVariantList credits() const;
    void setCredits(const QVariantList &credits);
    QVariantList translators() const;
    void setTranslators(const QVariantList &translators);

    QVariantMap record() const;
    //! Replaces the whole record: keys not given take their defaults.
    void setRecord(const QVariantMap &record);

    void addAuthor(const QString &name, const QString &task = {}, const QString &emailAddress = {},
                   const QString &webAddress = {}, const QString &ocsUsername = {}, const QUrl &avatarUrl = {});
    void addCredit(const QString &name, const QString &task = {}, const QString &emailAddress = {},
                   const QString &webAddress = {}, const QString &ocsUsername = {}, const QUrl &avatarUrl = {});
    void addTranslator(const QString &name, const QString &emailAddress = {});
    void addLicense(const QString &name, const QString &text, const QString &spdx = {});
    void addComponent(const QString &name, const QString &description = {}, const QString &version = {},
                      const QString &webAddress = {}, const QString &licenseName = {},
                      const QString &licenseText = {}, const QString &licenseSpdx = {});

Q_SIGNALS:
    void recordChanged();

private:
    void setField(const QString &key, const QVariant &value);
    QString text(const QString &key) const;
    void append(const QString &key, const QVariant &entry);

    QVariantMap m_record;
};
