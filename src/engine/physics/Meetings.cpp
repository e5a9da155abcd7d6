#include "engine/physics/Meetings.h"

namespace Zelvo::Engine {

void Meetings::Note(Collider& a, Collider& b, Vector3 relativeVelocity) {
    if (a.InstanceId() > b.InstanceId()) return Note(b, a, -relativeVelocity);
    const bool isTrigger = a.IsTrigger() || b.IsTrigger();
    _now.push_back({{a.InstanceId(), b.InstanceId(), isTrigger}, Meeting{a, b, isTrigger, relativeVelocity}});
}

void Meetings::Announce() {
    // Where a pair was noted twice, the first note counts.
    std::ranges::stable_sort(_now, {}, &Entry::first);
    _now.erase(std::ranges::unique(_now, {}, &Entry::first).begin(), _now.end());

    for (const auto& [key, meeting] : _before) {
        if (!Has(_now, key)) Announce(meeting, Stage::End);
    }
    for (const auto& [key, meeting] : _now) {
        const bool isNew = !Has(_before, key);
        if (isNew || meeting.isTrigger) Announce(meeting, isNew ? Stage::Begin : Stage::Stay);
    }
    std::swap(_before, _now);
    _now.clear();
}

bool Meetings::Has(const std::vector<Entry>& entries, const Key& key) {
    return std::ranges::binary_search(entries, key, {}, &Entry::first);
}

void Meetings::Announce(const Meeting& meeting, Stage stage) {
    for (const Meeting& side : {meeting, Meeting{meeting.b, meeting.a, meeting.isTrigger, -meeting.relativeVelocity}}) {
        if (!side.a) return;
        SceneObject& object = side.a->Owner();
        const Ref<Rigidbody> body = side.a->AttachedBody();
        Tell(object, side, stage);
        if (body && &body->Owner() != &object) Tell(body->Owner(), side, stage);
    }
}

/// Tells the listeners on the side of `a` about `b`.
void Meetings::Tell(SceneObject& object, const Meeting& meeting, Stage stage) {
    const auto tellEach = [&]<class L>(const std::vector<Ref<L>>& listeners, auto call) {
        for (const Ref<L>& listener : listeners) {
            if (!listener || !meeting.b || !object.IsActiveInScene()) continue;
            Contained(listener.template As<Object>(), [&] { call(*listener); });
        }
    };

    if (meeting.isTrigger) {
        static constexpr std::array Calls{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                          &ITriggerListener::OnTriggerExit};
        tellEach(object.GetComponents<ITriggerListener>(),
                 [&](ITriggerListener& listener) { (listener.*Calls[static_cast<int>(stage)])(meeting.b); });
        return;
    }
    tellEach(object.GetComponents<IContactListener>(), [&](IContactListener& listener) {
        const Ref<Rigidbody> body = meeting.b->AttachedBody();
        const Contact contact{meeting.b, body ? body->GetTransform() : meeting.b->GetTransform(),
                              meeting.relativeVelocity};
        stage == Stage::Begin ? listener.OnContactBegin(contact) : listener.OnContactEnd(contact);
    });
}

} // namespace Zelvo::Engine
