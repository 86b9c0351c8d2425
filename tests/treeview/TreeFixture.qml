// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import org.vexal.plicora.treemodels
import org.vexal.plicoraaddons.delegates

// A list of tree rows over this tree, every node collapsed:
//   a           a1 (a1x), a2
//   b
//   c           c1 (c1x), c2
ListView {
    id: view

    readonly property ObjectTreeModel tree: ObjectTreeModel {
        nodes: [
            {label: "a", iconName: "folder", children: [
                {label: "a1", children: [{label: "a1x"}]},
                {label: "a2"}
            ]},
            {label: "b"},
            {label: "c", children: [
                {label: "c1", children: [{label: "c1x"}]},
                {label: "c2"}
            ]}
        ]
    }
    readonly property DescendantsProxyModel proxy: DescendantsProxyModel {
        model: view.tree
    }

    // The delegate that shows a node, by its text.
    function row(text: string): RoundedTreeDelegate {
        for (let i = 0; i < view.count; ++i) {
            const item = view.itemAtIndex(i) as RoundedTreeDelegate;
            if (item && item.text === text) {
                return item;
            }
        }
        return null;
    }

    width: 400
    height: 500
    model: proxy
    activeFocusOnTab: true
    delegate: RoundedTreeDelegate {
        required property string label
        required property string iconName

        text: label
        icon.name: iconName
        hoverEnabled: true
    }
}
