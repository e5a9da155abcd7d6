#pragma once

#include "engine/physics/Physics.h"

namespace Zelvo::Engine {

/// The pairs of colliders that meet, from one physics step to the next, and the calls that follow from the difference.
class Meetings {
public:
    /// `relativeVelocity` is that of `b` less that of `a`. A pair may be noted twice.
    void Note(Collider& a, Collider& b, Vector3 relativeVelocity = {});
    /// Ends the step: first the partings, then the new and the lasting meetings.
    void Announce();

private:
    enum class Stage { Begin, Stay, End };

    struct Meeting {
        Ref<Collider> a, b;
        bool isTrigger;
        Vector3 relativeVelocity;
    };

    /// The two instance ids, which give the calls a repeatable order, and the kind.
    using Key = std::tuple<int, int, bool>;
    using Entry = std::pair<Key, Meeting>;

    static void Announce(const Meeting& meeting, Stage stage);
    static void Tell(SceneObject& object, const Meeting& meeting, Stage stage);
    static bool Has(const std::vector<Entry>& entries, const Key& key);

    /// By key, each key once. Those of this step are noted in any order, and sorted as it ends.
    std::vector<Entry> _before, _now;
};

} // namespace Zelvo::Engine
