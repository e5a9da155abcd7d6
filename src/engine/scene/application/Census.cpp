/*
 * Keeps the addresses of living tracked objects and listener lists, which the static Note
 * functions report to whichever census is current, and counts them by class on request.
 */
#include "engine/scene/application/Census.h"

#include "engine/scene/description/ValueType.h"

namespace Zelvo::Engine {
namespace {

constinit std::atomic<Census*> current = nullptr;

// typeid on the dereferenced object gives its dynamic class. A listener without a subject counts
// as "static".
std::string ClassOf(const Tracked* object) { return object ? ShortTypeName(typeid(*object)) : "static"; }

} // namespace

Census::Census() { current = this; }
Census::~Census() { current = nullptr; }

Census::Counts Census::Take() const {
    const std::scoped_lock lock(_mutex);
    Counts counts;
    // Objects are dereferenced here, so each must be noted as gone before its memory is.
    for (const Tracked* object : _objects) ++counts["objects: " + ClassOf(object)];
    for (const auto* listeners : _listeners) {
        for (const Listener& listener : *listeners) {
            if (listener.lifetime.IsAlive()) ++counts["listeners: " + ClassOf(listener.lifetime.Subject())];
        }
    }
    return counts;
}

void Census::Note(const Tracked& object, bool exists) {
    // The pointer is read once, so the test and the call see the same census.
    if (Census* census = current) census->Enter(census->_objects, object, exists);
}

void Census::Note(const std::vector<Listener>& listeners, bool exists) {
    if (Census* census = current) census->Enter(census->_listeners, listeners, exists);
}

template <class T>
void Census::Enter(std::unordered_set<const T*>& known, const T& item, bool exists) {
    const std::scoped_lock lock(_mutex);
    if (exists) {
        known.insert(&item);
    } else {
        // Erasing what was never entered, such as an object older than the census, does nothing.
        known.erase(&item);
    }
}

} // namespace Zelvo::Engine
