// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora as Plicora

// A document that answers applicationWindow() itself, as a settings area
// does for the pages inside it: its own items, and the pages its pool makes,
// must find this answer before the global one.
Item {
    id: fixture

    readonly property QtObject substitute: QtObject {
        objectName: "substitute"
    }
    readonly property alias inner: innerItem
    readonly property alias pool: pagePool

    function applicationWindow(): QtObject {
        return fixture.substitute;
    }

    Item {
        id: innerItem

        readonly property var found: applicationWindow()
    }

    Plicora.PagePool {
        id: pagePool
    }
}
