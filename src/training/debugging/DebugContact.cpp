/*
 * Marks where touching objects stood, and lists those still in contact to limit how many are
 * marked. OnContactBegin lists an object and has Mark create its sphere; OnContactEnd frees the
 * place in the list but leaves the sphere. Flash is separate from this and works on the collider
 * that OnStart fetched.
 */
#include "training/debugging/DebugContact.h"

#include "engine/graphics/Renderer.h"

namespace Zelvo::Utils {

void DebugContact::Describe(Type<DebugContact>& type) {
    type.Requires<BoxCollider>()
        .Field("color", &DebugContact::color)
        .Field("maxPoints", &DebugContact::maxPoints)
        .Operation("flashCollider", &DebugContact::flashCollider);
}

void DebugContact::OnContactBegin(const Contact& contact) {
    // An object that is destroyed never reports the end of its contact.
    std::erase_if(contactObjects, std::logical_not());
    // With the default of 5, a sixth object touching at the same time is neither listed nor
    // marked.
    if (std::ssize(contactObjects) >= maxPoints) return;
    contactObjects.emplace_back(contact.transform->Owner());
    Mark(contact.transform->Position());
}

void DebugContact::OnContactEnd(const Contact& contact) {
    // An object turned away at the limit was never listed, so finding nothing is normal.
    const auto listed = std::ranges::find(contactObjects, Ref(&contact.transform->Owner()));
    if (listed != contactObjects.end()) contactObjects.erase(listed);
}

void DebugContact::Mark(Vector3 position) {
    const Ref<SceneObject> marker = SceneObject::Create("Sphere");
    marker->AddComponent<SphereCollider>()->SetEnabled(false);
    marker->AddComponent<MeshRenderer>()->GetMaterial()->SetColor(color);
    Transform& transform = marker->GetTransform();
    transform.SetPosition(position);
    transform.SetParent(GetTransform());
    transform.SetLocalScale(transform.LocalScale() * 0.01f);
}

Routine DebugContact::Flash() {
    collider->SetEnabled(true);
    co_await Seconds(0.1);
    collider->SetEnabled(false);
}

} // namespace Zelvo::Utils
