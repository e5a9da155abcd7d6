#pragma once

#include "engine/scene/events/Callback.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace Zelvo::Engine {

/// Finds leaks that no sanitizer sees, as the application owns everything and frees it in the end. While one exists, it
/// knows the Tracked objects and the events' listeners that have been made since. Make it before the application.
class Census {
public:
    using Counts = std::map<std::string, int>;

    Census();
    Census(const Census&) = delete;
    ~Census();

    /// What is alive, as "objects: <class>" and "listeners: <class of the target>". For the main thread, between
    /// frames.
    Counts Take() const;

    // For the engine's own use. They do nothing without a census.
    static void Note(const Tracked& object, bool exists);
    static void Note(const std::vector<Listener>& listeners, bool exists);

private:
    template <class T>
    void Enter(std::unordered_set<const T*>& known, const T& item, bool exists);

    mutable std::mutex _mutex;
    std::unordered_set<const Tracked*> _objects;
    std::unordered_set<const std::vector<Listener>*> _listeners;
};

} // namespace Zelvo::Engine
