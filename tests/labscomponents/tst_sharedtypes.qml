// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtTest
import org.vexal.plicora as Plicora
import org.vexal.plicoraaddons.labs.components as Labs
import org.vexal.plicoraaddons.components as Components

// The components types that the labs module registers again from the same
// files: Avatar with the labs module's own NameUtils, Banner,
// DialogRoundedBackground and SearchPopupField, each created through the
// labs import and behaving as the components module's.
TestCase {
    id: testCase

    name: "LabsSharedTypes"
    when: windowShown
    width: 400
    height: 300
    visible: true

    Item {
        id: root

        width: 400
        height: 300
    }

    Component {
        id: avatarComponent

        Labs.Avatar {
            width: 64
            height: 64
        }
    }

    Component {
        id: bannerComponent

        Labs.Banner {
            width: 300
            visible: true
        }
    }

    Component {
        id: backgroundComponent

        Labs.DialogRoundedBackground {
            width: 100
            height: 100
        }
    }

    Component {
        id: searchComponent

        Labs.SearchPopupField {
            width: 200
        }
    }

    function init(): void {
        failOnWarning(/.?/);
    }

    function test_avatar_data() {
        return [
            { tag: "latin", name: "Élise Vantour", initials: "EV" },
            { tag: "han", name: "王小明", initials: "王" },
        ];
    }

    function test_avatar(data) {
        const avatar = createTemporaryObject(avatarComponent, root, { name: data.name });
        verify(avatar);
        const initials = findChild(avatar, "avatarInitials");
        verify(initials);
        compare(initials.text, data.initials);
        compare(avatar.color, Labs.NameUtils.colorsFromString(data.name));
        // The labs module has a NameUtils of its own, which answers alike.
        verify(Labs.NameUtils !== Components.NameUtils);
        compare(Labs.NameUtils.initialsFromString(data.name), Components.NameUtils.initialsFromString(data.name));
        compare(Labs.NameUtils.colorsFromString(data.name), Components.NameUtils.colorsFromString(data.name));
    }

    function test_banner(): void {
        const banner = createTemporaryObject(bannerComponent, root, { title: "Saved", text: "The file was saved." });
        verify(banner);
        verify(banner.implicitHeight > 0);
        compare(banner.type, Plicora.MessageType.Information);
    }

    function test_backgroundAndSearchField(): void {
        const background = createTemporaryObject(backgroundComponent, root);
        verify(background);
        compare(background.border.width, 1);
        const field = createTemporaryObject(searchComponent, root);
        verify(field);
        verify(field.searchField);
        compare(field.searchField.parent, field.contentItem);
    }
}
