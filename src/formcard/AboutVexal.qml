// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Layouts
import org.vexal.plicora as Plicora
import org.vexal.plicora.about

/*!
    \qmltype AboutVexal
    \inqmlmodule org.vexal.plicoraaddons.formcard
    \brief A page about the Vexal community, which makes the framework.

    A fixed page of texts and links: who the community is, how to report bugs
    and wishes, how to join, and how to support it. Every button opens a page
    of the community's sites with the platform's URL opener. The page needs no
    properties.

    \qml
    pageStack.push(Qt.createComponent("org.vexal.plicoraaddons.formcard", "AboutVexal"))
    \endqml

    Accessibility: a page whose section headings carry the heading role;
    every text is a list item that screen readers read in full, and every
    link is a button named by its text.
*/
FormCardPage {
    id: page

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

    title: i18nd("plicora-addons6", "About Vexal")

    // The first row, as on the application's about page.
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

    component TextRow: FormTextDelegate {
        textItem.wrapMode: Text.WordWrap
        textItem.maximumLineCount: undefined
        textItem.elide: Text.ElideNone
        textItem.textFormat: Text.PlainText
    }

    FormCard {
        Layout.topMargin: Plicora.Units.largeSpacing * 4

        GeneralRow {
            pageWidth: page.width
            iconSource: "vexal"
            heading: i18nd("plicora-addons6", "Vexal")
            subheading: i18nd("plicora-addons6", "Be free.")
        }

        FormDelegateSeparator {}

        TextRow {
            text: i18nd("plicora-addons6", "Vexal is a world-wide community of software engineers, artists, writers, translators and creators who are committed to Free Software development. Vexal produces the Plicora framework, this library and many applications.") + "\n\n"
                + i18nd("plicora-addons6", "Cooperation and independence are at the heart of the community: anyone may contribute, and everything it makes is free to use, study, change and share.")
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "homepageButton"
            text: i18nd("plicora-addons6", "Homepage")
            onClicked: page._openExternally(AboutData.makerHomepage)
        }
    }

    FormHeader {
        title: i18nd("plicora-addons6", "Report bugs")
    }

    FormCard {
        TextRow {
            text: i18nd("plicora-addons6", "Software can always be improved, and the Vexal team is ready to do so. However, you - the user - must tell us when something does not work as expected or could be done better.") + "\n\n"
                + i18nd("plicora-addons6", "Vexal has a bug tracking system. Use the button below to report bugs of the community's software. To report a bug in an application, use the Report a Bug button of the application's own About page.") + "\n\n"
                + i18nd("plicora-addons6", "If you have a suggestion for improvement, you are welcome to use the bug tracking system to register your wish. Make sure you use the severity called \"Wishlist\".")
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "reportBugButton"
            text: i18nd("plicora-addons6", "Report a bug")
            onClicked: page._openExternally(AboutData.makerBugEntry)
        }
    }

    FormHeader {
        title: i18nd("plicora-addons6", "Join us")
    }

    FormCard {
        TextRow {
            text: i18nd("plicora-addons6", "You do not have to be a software developer to be a member of the Vexal team. You can join the translation teams, contribute graphics, themes and sounds, or improve the documentation. You decide!")
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "getInvolvedButton"
            text: i18nd("plicora-addons6", "Get Involved")
            onClicked: page._openExternally(AboutData.makerGetInvolved)
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "documentationButton"
            text: i18nd("plicora-addons6", "Developer Documentation")
            onClicked: page._openExternally(AboutData.makerDeveloperDocumentation)
        }
    }

    FormHeader {
        title: i18nd("plicora-addons6", "Support us")
    }

    FormCard {
        TextRow {
            text: i18nd("plicora-addons6", "Vexal software is and will always be available free of charge, however creating it is not free.") + "\n\n"
                + i18nd("plicora-addons6", "To support its work, the community founded the Vexal Association, a non-profit organisation that represents the community in legal and financial matters.") + "\n\n"
                + i18nd("plicora-addons6", "The community needs funds: most of the money is spent on meetings of contributors, on servers, and on travel to conferences where Vexal is presented.") + "\n\n"
                + i18nd("plicora-addons6", "You are very welcome to support the community with a donation, using one of the ways described on the page below.") + "\n\n"
                + i18nd("plicora-addons6", "Thank you very much in advance for your support.")
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "associationButton"
            text: i18nd("plicora-addons6", "Vexal Association")
            onClicked: page._openExternally(AboutData.makerAssociation)
        }

        FormDelegateSeparator {}

        FormButtonDelegate {
            objectName: "donateButton"
            text: i18nd("plicora-addons6", "Donate")
            onClicked: page._openExternally(AboutData.makerDonation)
        }
    }
}
