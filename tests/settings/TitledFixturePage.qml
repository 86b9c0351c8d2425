// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// A settings page with a title of its own.
Plicora.ScrollablePage {
    title: "Privacy and security"
}
