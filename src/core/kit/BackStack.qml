// Knows every BackHandler, and gives the back key to the one in front.
pragma Singleton
import QtQuick

QtObject {
    property var handlers: []

    function add(handler) {
        handlers.push(handler)
    }

    function remove(handler) {
        handlers = handlers.filter(other => other !== handler)
    }

    function goBack() {
        const listening = handlers.filter(handler => handler.visible && handler.enabled)
        if (listening.length > 0)
            listening.reduce((front, other) => isBehind(front, other) ? other : front).activated()
    }

    // The z and the place among its siblings of each ancestor, outermost first.
    function paintOrder(item) {
        const order = []
        for (; item.parent; item = item.parent)
            order.unshift(item.z, Array.prototype.indexOf.call(item.parent.children, item))
        return order
    }

    function isBehind(one, other) {
        const first = paintOrder(one)
        const second = paintOrder(other)
        const parting = first.findIndex((value, index) => value !== second[index])
        return first[parting] < second[parting]
    }
}
