// SPDX-License-Identifier: LGPL-2.1-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vexal.plicora as Plicora
import org.vexal.plicora.about
import org.vexal.plicoraaddons.components as Components

/*!
    \qmltype AboutPage
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A page about the application, built from its about-data record.

    The page shows the application's icon, name, version and description, its
    copyright, its licences (each opens in a dialog), links to its home page,
    to donations, to getting involved and to bug reports, the libraries in
    use, and its authors, credits and translators with buttons to reach each
    person. Sections without content are hidden.

    By default it shows the application's own record (the AboutData singleton
    of org.vexal.plicora.about); \l aboutData also takes a plain object with
    the same keys.

    \qml
    FormCard.AboutPage {
        aboutData: ({ displayName: "Notes", version: "2.1", licenses: [] })
    }
    \endqml

    Links open with the platform's URL opener, and only http, https and mailto
    addresses are opened: any other address from the record is ignored with a
    warning. Values that the page puts into a link (product, version,
    component, application and user names) are percent-encoded, so no text of
    the record changes where a link goes. Texts of the record are shown as
    plain text.

    Accessibility: a page whose headings carry the heading role; every link
    and licence is a button named by its text, every person's tool button is
    named by its tooltip, and avatars are graphics named by the person's name.
*/
FormCardPage {
    id: page

    /*!
        The about-data record that the page shows: by default the
        application's own (AboutData), or a plain object with the same keys.
    */
    property var aboutData: AboutData
    /*!
        The target of the "Get Involved" button, hidden while empty. By
        default the maker's get-involved page for the maker's own applications
        (a desktopFileName beginning with "org.vexal."), else empty.
    */
    property url getInvolvedUrl: page._makerApplication ? AboutData.makerGetInvolved : ""
    /*!
        The donation page of the "Donate" button, hidden while empty; the
        button adds the parameter "app" with the record's componentName. By
        default the maker's donation page for the maker's own applications,
        else empty.
    */
    property url donateUrl: page._makerApplication ? AboutData.makerDonation : ""

    /*! \internal Whether the page hands addresses to the platform's URL opener; tests turn it off. */
    property bool _opensUrls: true

    /*! \internal Tells of every address that the page opens, or would open without _opensUrls. */
    signal _urlRequested(string address)

    /*! \internal Opens an address with the platform's URL opener. */
    function _openExternally(address: string): void {
        page._urlRequested(address);
        if (page._opensUrls) {
            Qt.openUrlExternally(address);
        }
    }
    /*! \internal Whether the record is of one of the maker's own applications. */
    readonly property bool _makerApplication: page._text("desktopFileName").startsWith("org.vexal.")
    /*! \internal */
    readonly property list<var> _licenses: page._list("licenses")
    /*! \internal */
    readonly property list<var> _components: page._list("components")
    /*! \internal */
    readonly property list<var> _authors: page._list("authors")
    /*! \internal */
    readonly property list<var> _credits: page._list("credits")
    /*! \internal */
    readonly property list<var> _translators: page._list("translators")
    /*! \internal The address of the "Report a Bug" button, empty for none. */
    readonly property string _bugTarget: {
        const bugAddress = page._text("bugAddress");
        if (bugAddress !== AboutData.defaultBugAddress) {
            return page._mailAddress(bugAddress);
        }
        const product = page._text("productName").split("/");
        let target = AboutData.makerBugEntry + "?format=guided&product=" + encodeURIComponent(product[0])
            + "&version=" + encodeURIComponent(page._text("version"));
        if (product.length === 2) {
            target += "&component=" + encodeURIComponent(product[1]);
        }
        return target;
    }

    /*!
        \internal A field of the record or of an entry of its lists, as it is;
        undefined when it is missing. The record is an AboutData or a plain
        object, so its fields are looked up by name.
    */
    function _member(entry: var, key: string): var {
        return entry ? entry[key] : undefined;
    }

    /*! \internal A text field of the record, empty when it is missing. */
    function _text(key: string): string {
        return page._field(page.aboutData, key);
    }

    /*! \internal A list field of the record, empty when it is missing. */
    function _list(key: string): list<var> {
        const value = page._member(page.aboutData, key);
        return value && typeof value.length === "number" && typeof value !== "string" ? value : [];
    }

    /*! \internal A field of an entry of the record's lists, empty when it is missing. */
    function _field(entry: var, key: string): string {
        const value = page._member(entry, key);
        return value === undefined || value === null ? "" : "" + value;
    }

    /*! \internal A bare mail address as a mailto address; anything else as it is. */
    function _mailAddress(address: string): string {
        return /^[^\s@\/:?#]+@[^\s@\/?#]+$/.test(address) ? page._mailto(address) : address;
    }

    /*! \internal The mailto address of a mail address, its parts encoded so that none adds headers. */
    function _mailto(address: string): string {
        return "mailto:" + address.split("@").map(part => encodeURIComponent(part)).join("@");
    }

    /*!
        \internal The picture of a person: the avatar address with its
        parameter "s" set to the size in pixels, for https addresses only;
        else empty.
    */
    function _avatarSource(avatarUrl: string, pixels: int): string {
        if (!/^https:/i.test(avatarUrl)) {
            return "";
        }
        try {
            const url = new URL(avatarUrl);
            url.searchParams.set("s", String(pixels));
            return url.toString();
        } catch (error) {
            return "";
        }
    }

    /*! \internal Opens a web or mail address; ignores, with a warning, any other. */
    function _open(address: string): void {
        if (!/^(https?|mailto):/i.test(address)) {
            console.warn("AboutPage: not opening \"" + address + "\": only http, https and mailto addresses are opened");
            return;
        }
        page._openExternally(address);
    }

    /*! \internal Opens the licence dialog with a title and a licence text. */
    function _showLicense(title: string, text: string): void {
        const dialog = licenseDialogComponent.createObject(page, { title: title, text: text }) as LicenseDialog;
        dialog.open();
    }

    title: i18nd("plicora-addons6", "About %1", page._text("displayName"))

    // The first row of the page: the icon, the name and version, and the
    // description. The community page has a copy of its own: an inline
    // component of a bound file cannot be made in another file.
    component GeneralRow: AbstractFormDelegate {
        id: generalRow

        required property real pageWidth
        property var iconSource
        property string heading
        property string subheading

        background: null
        focusPolicy: Qt.NoFocus
        Accessible.name: generalRow.heading

        contentItem: RowLayout {
            spacing: Plicora.Units.smallSpacing * 2

            Plicora.Icon {
                source: generalRow.iconSource
                Layout.preferredHeight: Plicora.Units.iconSizes.huge
                Layout.preferredWidth: Layout.preferredHeight
                Layout.maximumWidth: generalRow.pageWidth / 3
                Layout.rightMargin: Plicora.Units.largeSpacing
            }

            ColumnLayout {
                spacing: Plicora.Units.smallSpacing
                Layout.fillWidth: true

                Plicora.Heading {
                    text: generalRow.heading
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                Plicora.Heading {
                    text: generalRow.subheading
                    textFormat: Text.PlainText
                    level: 3
                    type: Plicora.Heading.Type.Secondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    visible: generalRow.subheading !== ""
                    Layout.fillWidth: true
                }
            }
        }
    }

    // A tool button of a person or library row, shown while it has an address.
    component LinkButton: T.ToolButton {
        id: linkButton

        property string toolTip

        visible: linkButton.toolTip !== ""
        display: T.AbstractButton.IconOnly
        text: linkButton.toolTip
        icon.width: Plicora.Units.iconSizes.smallMedium
        icon.height: Plicora.Units.iconSizes.smallMedium
        icon.color: Plicora.Theme.textColor
        padding: Plicora.Units.smallSpacing
        hoverEnabled: true
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)

        Accessible.role: Accessible.Button
        Accessible.name: linkButton.toolTip

        T.ToolTip.text: linkButton.toolTip
        T.ToolTip.delay: Plicora.Units.toolTipDelay
        T.ToolTip.visible: linkButton.hovered && linkButton.toolTip !== ""

        contentItem: Plicora.Icon {
            implicitWidth: linkButton.icon.width
            implicitHeight: linkButton.icon.height
            source: linkButton.icon.name
            color: linkButton.icon.color
        }

        background: Rectangle {
            radius: Plicora.Units.smallSpacing
            color: Plicora.ColorUtils.tintWithAlpha("transparent", Plicora.Theme.textColor,
                                                    linkButton.down ? 0.2 : linkButton.hovered ? 0.07 : 0)
            border.width: linkButton.visualFocus ? 1 : 0
            border.color: Plicora.Theme.focusColor
        }
    }

    // The secondary line of a person or library row.
    component DetailLabel: T.Label {
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Plicora.Theme.disabledTextColor
        font: Plicora.Theme.smallFont
        elide: Text.ElideRight
        visible: text !== ""
        Layout.fillWidth: true
    }

    component PersonRow: AbstractFormDelegate {
        id: personRow

        required property var modelData
        readonly property string _name: page._field(personRow.modelData, "name")
        readonly property string _task: page._field(personRow.modelData, "task")
        readonly property string _emailAddress: page._field(personRow.modelData, "emailAddress")
        readonly property string _webAddress: page._field(personRow.modelData, "webAddress")
        readonly property string _ocsUsername: page._field(personRow.modelData, "ocsUsername")

        background: null
        focusPolicy: Qt.NoFocus
        Accessible.name: personRow._name
        Accessible.description: personRow._task

        contentItem: RowLayout {
            spacing: Plicora.Units.smallSpacing * 2

            // The picture is asked for at the avatar's size in device pixels;
            // its laid-out width would depend on the picture.
            Components.Avatar {
                id: avatar

                objectName: "personAvatar"
                implicitWidth: Plicora.Units.iconSizes.medium
                implicitHeight: Plicora.Units.iconSizes.medium
                name: personRow._name
                source: page._avatarSource(page._field(personRow.modelData, "avatarUrl"),
                                           Math.ceil(avatar.implicitWidth * Screen.devicePixelRatio))
            }

            ColumnLayout {
                spacing: Plicora.Units.smallSpacing
                Layout.fillWidth: true

                T.Label {
                    text: personRow._name
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Plicora.Theme.textColor
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }
                DetailLabel {
                    text: personRow._task
                    Accessible.ignored: true
                }
            }

            LinkButton {
                objectName: "storeButton"
                icon.name: "get-hot-new-stuff"
                toolTip: personRow._ocsUsername === "" ? ""
                    : i18nd("plicora-addons6", "Visit %1's Vexal Store page", personRow._name)
                onClicked: page._open(AboutData.makerStoreUser + encodeURIComponent(personRow._ocsUsername))
            }
            LinkButton {
                objectName: "emailButton"
                icon.name: "mail-sent"
                toolTip: personRow._emailAddress === "" ? ""
                    : i18nd("plicora-addons6", "Send an email to %1", personRow._emailAddress)
                onClicked: page._open(page._mailto(personRow._emailAddress))
            }
            LinkButton {
                objectName: "webButton"
                icon.name: "globe"
                toolTip: personRow._webAddress
                onClicked: page._open(personRow._webAddress)
            }
        }
    }

    component LibraryRow: AbstractFormDelegate {
        id: libraryRow

        required property var modelData
        readonly property string _name: page._field(libraryRow.modelData, "name")
        readonly property var _license: page._member(libraryRow.modelData, "licenses")
        readonly property string _webAddress: page._field(libraryRow.modelData, "webAddress")

        background: null
        focusPolicy: Qt.NoFocus
        Accessible.name: libraryRow._name

        contentItem: RowLayout {
            spacing: Plicora.Units.smallSpacing * 2

            ColumnLayout {
                spacing: Plicora.Units.smallSpacing
                Layout.fillWidth: true

                T.Label {
                    text: libraryRow._name + " " + page._field(libraryRow.modelData, "version")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Plicora.Theme.textColor
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }
                DetailLabel {
                    text: page._field(libraryRow.modelData, "description")
                }
            }

            LinkButton {
                objectName: "libraryLicenseButton"
                icon.name: "license"
                toolTip: page._field(libraryRow._license, "name")
                // Only a library that says it has no licence (the number 0) hides the button.
                visible: libraryRow._license !== 0
                onClicked: page._showLicense(libraryRow._name, page._field(libraryRow._license, "text"))
            }
            LinkButton {
                objectName: "webButton"
                icon.name: "globe"
                toolTip: libraryRow._webAddress
                onClicked: page._open(libraryRow._webAddress)
            }
        }
    }

    component LicenseDialog: Components.MessageDialog {
        id: licenseDialog

        property string text

        objectName: "licenseDialog"
        padding: 0
        bottomPadding: 0
        iconName: ""
        footer: null
        onClosed: licenseDialog.destroy()

        header: Plicora.Heading {
            text: licenseDialog.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            // The padding the dialog has around its content everywhere else.
            leftPadding: Plicora.Units.largeSpacing * 2
            rightPadding: Plicora.Units.largeSpacing * 2
            topPadding: Plicora.Units.largeSpacing
            bottomPadding: Plicora.Units.largeSpacing

            Plicora.Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        contentItem: Controls.ScrollView {
            objectName: "licenseScrollView"
            Accessible.name: licenseDialog.title

            Plicora.SelectableLabel {
                objectName: "licenseText"
                text: licenseDialog.text
                textFormat: TextEdit.PlainText
                textMargin: Plicora.Units.gridUnit
            }
        }
    }

    Component {
        id: licenseDialogComponent

        LicenseDialog {}
    }

    FormCard {
        Layout.topMargin: Plicora.Units.largeSpacing * 4

        GeneralRow {
            objectName: "generalRow"
            pageWidth: page.width
            iconSource: {
                const windowIcon = Plicora.Settings.applicationWindowIcon;
                if (windowIcon !== undefined && windowIcon !== null) {
                    return windowIcon;
                }
                const logo = page._member(page.aboutData, "programLogo");
                if (logo !== undefined && logo !== null && logo !== "") {
                    return logo;
                }
                const iconName = page._text("programIconName");
                return iconName !== "" ? iconName : page._text("componentName");
            }
            heading: page._text("displayName") + " " + page._text("version")
            subheading: page._text("shortDescription")
        }

        FormDelegateSeparator {}

        FormTextDelegate {
            id: copyrightDelegate

            objectName: "copyrightDelegate"
            text: i18nd("plicora-addons6", "Copyright")
            description: {
                const other = page._text("otherText");
                return (other !== "" ? other + "\n" : "") + page._text("copyrightStatement");
            }
            descriptionItem.textFormat: Text.PlainText
        }
    }

    FormHeader {
        objectName: "licenseHeader"
        title: i18ndp("plicora-addons6", "License", "Licenses", page._licenses.length)
        visible: page._licenses.length > 0
    }

    FormCard {
        objectName: "licenseCard"
        visible: page._licenses.length > 0

        Repeater {
            model: page._licenses

            FormButtonDelegate {
                required property var modelData

                objectName: "licenseButton"
                text: page._field(modelData, "name")
                onClicked: page._showLicense(page._field(modelData, "name"), page._field(modelData, "text"))
            }
        }
    }

    FormCard {
        objectName: "linksCard"
        // No empty card when the record has no link at all.
        visible: homepageButton.visible || donateButton.visible || getInvolvedButton.visible || bugButton.visible
        Layout.topMargin: Plicora.Units.gridUnit

        FormButtonDelegate {
            id: homepageButton

            objectName: "homepageButton"
            text: i18nd("plicora-addons6", "Homepage")
            visible: page._text("homepage") !== ""
            onClicked: page._open(page._text("homepage"))
        }

        FormDelegateSeparator {
            objectName: "homepageSeparator"
            above: homepageButton
            below: donateButton
            visible: homepageButton.visible
        }

        FormButtonDelegate {
            id: donateButton

            objectName: "donateButton"
            text: i18nd("plicora-addons6", "Donate")
            visible: ("" + page.donateUrl) !== ""
            onClicked: page._open(page.donateUrl + "?app=" + encodeURIComponent(page._text("componentName")))
        }

        FormDelegateSeparator {
            objectName: "donateSeparator"
            above: donateButton
            below: getInvolvedButton
            visible: donateButton.visible
        }

        FormButtonDelegate {
            id: getInvolvedButton

            objectName: "getInvolvedButton"
            text: i18nd("plicora-addons6", "Get Involved")
            visible: ("" + page.getInvolvedUrl) !== ""
            onClicked: page._open(page.getInvolvedUrl)
        }

        FormDelegateSeparator {
            objectName: "getInvolvedSeparator"
            above: getInvolvedButton
            below: bugButton
            visible: getInvolvedButton.visible
        }

        FormButtonDelegate {
            id: bugButton

            objectName: "bugButton"
            text: i18nd("plicora-addons6", "Report a Bug")
            visible: page._bugTarget !== ""
            onClicked: page._open(page._bugTarget)
        }
    }

    FormHeader {
        objectName: "librariesHeader"
        title: i18nd("plicora-addons6", "Libraries in use")
        visible: Plicora.Settings.information.length > 0
    }

    FormCard {
        objectName: "librariesCard"
        visible: Plicora.Settings.information.length > 0

        Repeater {
            model: Plicora.Settings.information

            FormTextDelegate {
                required property string modelData

                text: modelData
            }
        }

        Repeater {
            model: page._components

            LibraryRow {}
        }
    }

    FormHeader {
        objectName: "authorsHeader"
        title: i18nd("plicora-addons6", "Authors")
        visible: page._authors.length > 0
    }

    FormCard {
        objectName: "authorsCard"
        visible: page._authors.length > 0

        Repeater {
            model: page._authors

            PersonRow {}
        }
    }

    FormHeader {
        objectName: "creditsHeader"
        title: i18nd("plicora-addons6", "Credits")
        visible: page._credits.length > 0
    }

    FormCard {
        objectName: "creditsCard"
        visible: page._credits.length > 0

        Repeater {
            model: page._credits

            PersonRow {}
        }
    }

    FormHeader {
        objectName: "translatorsHeader"
        title: i18nd("plicora-addons6", "Translators")
        visible: page._translators.length > 0
    }

    FormCard {
        objectName: "translatorsCard"
        visible: page._translators.length > 0

        Repeater {
            model: page._translators

            PersonRow {}
        }
    }
}
