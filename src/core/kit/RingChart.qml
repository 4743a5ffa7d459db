// Draws an AdvancedGraph, and lets it fill again each time it comes into view.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit

Item {
    id: root

    required property AdvancedGraph graph
    property list<color> colors: [Theme.coral, Theme.turquoise, Theme.amethyst, Theme.gold]
    property real thickness: 8

    implicitWidth: 76
    implicitHeight: 76
    onVisibleChanged: if (visible && graph) graph.enable()

    Arc {
        anchors.fill: parent
        thickness: root.thickness
        color: Theme.faded(Theme.raised, 0.6)
    }
    Repeater {
        model: root.graph ? root.graph.starts.length : 0

        Arc {
            required property int index

            anchors.fill: parent
            start: root.graph?.starts[index] ?? 0
            sweep: root.graph?.sweeps[index] ?? 0
            thickness: root.thickness
            color: root.colors[index % root.colors.length]
            roundEnds: false
        }
    }
}
