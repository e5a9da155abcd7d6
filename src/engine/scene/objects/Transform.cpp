/*
 * Keeps the hierarchy of transforms and works out world poses on demand. Setters write local
 * values and mark the transform and what lies below it as stale; the next read through InWorld
 * rebuilds the pose from the parent's, which may first rebuild its own. World-space setters
 * convert into the parent's space and then use the local ones. Link changes parent, scene and
 * sibling list together, while the lists tolerate gaps until Items closes them.
 */
#include "engine/scene/objects/Transform.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

/// An axis that is scaled to nothing has no inverse, and gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

} // namespace

const std::vector<Transform*>& SiblingList::Items() const {
    if (_gaps > 0) Renumber();
    return _items;
}

void SiblingList::Append(Transform& item) {
    // Gaps are closed here once they exceed half the slots: of 10 slots, 5 gaps stay and a sixth
    // triggers it. Otherwise removing and appending without a read between would grow the list
    // without end. It must happen before the new slot number is taken from the size.
    if (_gaps > _items.size() / 2) Renumber();
    item._siblingSlot = _items.size();
    _items.push_back(&item);
}

void SiblingList::Remove(Transform& item) {
    // Leaves the other items where they are, so their slot numbers stay valid without a
    // renumbering.
    _items[item._siblingSlot] = nullptr;
    ++_gaps;
}

void SiblingList::Move(Transform& item, int index) {
    // Taken out first, so the index counts among the other siblings: in A B C, moving A to 1 gives
    // B A C. Clamping turns -1 into the first place and 9 into the last.
    Remove(item);
    const auto others = static_cast<int>(Items().size());
    _items.insert(_items.begin() + std::clamp(index, 0, others), &item);
    Renumber();
}

void SiblingList::Renumber() const {
    std::erase(_items, nullptr);
    _gaps = 0;
    for (std::size_t slot = 0; slot < _items.size(); ++slot) _items[slot]->_siblingSlot = slot;
}

void Transform::Describe(Type<Transform>& type) {
    type.Field("position", &Transform::_localPosition)
        .Field("rotation", &Transform::_localRotation)
        .Field("scale", &Transform::_localScale)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("ChildCount", &Transform::ChildCount)
        .Operation("SetParent", [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); })
        .Operation("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Operation("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}

Transform& Transform::Root() const {
    Transform* root = &GetTransform();
    while (root->_parent) root = root->_parent;
    return *root;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == _parent || Owner()._isEnding || (parent && parent->Owner()._isEnding)) return;
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be placed under itself.", Name()));
    }

    // A copy, since InWorld returns a reference to the cached pose, which the reads after Link
    // overwrite.
    const WorldPose before = InWorld();
    // Only a root knows its scene, so that of the old root is looked up before the link to it is
    // cut.
    Link(parent.Get(), parent ? nullptr : Root()._scene);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(before.position, before.rotation);
        // A world scale of 3 under a parent scaled by 2 becomes a local 1.5. Where the parent's
        // scale is 0 the old scale cannot be kept, and the axis becomes 0.
        SetLocalScale(parent ? Unscale(before.scale, parent->WorldScale()) : before.scale);
    }
    // Comes last, since new ancestors can change whether the object is active, and hooks that this
    // runs should find the final parent and pose.
    Owner().UpdateActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const Transform* level = this; level; level = level->_parent) {
        if (level == &ancestor) return true;
    }
    return false;
}

int Transform::ChildCount() const { return static_cast<int>(_children.Items().size()); }

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("'{}' has no child {}.", Name(), index));
    return *_children.Items()[index];
}

std::vector<Ref<Transform>> Transform::Children() const {
    // Each child is asked for a few turns ahead: where its lifetime is kept, and where its own fields begin, which name
    // its object, as a walk over the copy is likely to read next.
    constexpr std::size_t Lead = 4;
    const std::vector<Transform*>& items = _children.Items();
    std::vector<Ref<Transform>> children;
    children.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + Lead < items.size()) {
            const auto* bytes = reinterpret_cast<const char*>(items[i + Lead]);
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + sizeof(Object));
        }
        children.emplace_back(items[i]);
    }
    return children;
}

// Matches the name before the first slash among the children and searches the rest below each
// match. With two children "Panel" and the path "Panel/Title", a first one without a "Title" is
// passed over for the second. Activity is tested at the last name only, which is enough because
// being active in the scene includes the ancestors.
Ref<Transform> Transform::Find(std::string_view path, Include include) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children.Items()) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash != std::string_view::npos) {
            if (const Ref<Transform> found = child->Find(path.substr(slash + 1), include)) return found;
        } else if (include == Include::Inactive || child->Owner().IsActiveInScene()) {
            return child;
        }
    }
    return {};
}

int Transform::SiblingIndex() const {
    if (const SiblingList* siblings = Siblings()) siblings->Items(); // closes the gaps
    return static_cast<int>(_siblingSlot);
}

void Transform::SetSiblingIndex(int index) {
    if (SiblingList* siblings = Siblings()) siblings->Move(*this, index);
    // The pose stays valid, so nothing is invalidated, but watchers of the order still have to be
    // told.
    App().GetWorld().NoteTransformChange();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Linking again to the same place appends it at the end, and marks the pose as stale on the way.
void Transform::SetAsLastSibling() { Link(_parent, _scene); }

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Undoes the parent's part of parent * local. The conjugate equals the inverse only for a
    // rotation of length one.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vector3 direction) { SetRotation(LookRotation(direction, {0, 1, 0})); }

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at its own position gives no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

// Multiplying on the right turns about the transform's own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are worked out before either is set. Half a turn about the y axis through the
    // origin takes (1, 0, 0) to (-1, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Position() + Rotation() * (WorldScale() * local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: position, rotation, then scale. With an unrotated
    // transform at x = 10 scaled by 2, world x = 14 gives local x = 2.
    return Unscale(InverseTransformDirection(world - Position()), WorldScale());
}

Vector3 Transform::TransformDirection(Vector3 local) const { return Rotation() * local; }
Vector3 Transform::InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

const Transform::WorldPose& Transform::InWorld() const {
    if (!_world.isStale) return _world;
    _world.position = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
    _world.rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _world.scale = _parent ? _parent->WorldScale() * _localScale : _localScale;
    _world.isStale = false;
    // Counts rebuilds, not changes: three moves between two readings raise it by one.
    ++_world.version;
    return _world;
}

// Stopping at a stale transform relies on InWorld, which refreshes the parent before the child, so
// a fresh one never sits below a stale one. Repeated moves without a read thus walk the
// descendants once.
void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (std::exchange(_world.isStale, true)) return;
    App().GetWorld().NoteTransformChange();
    for (Transform* child : _children.Items()) child->Invalidate();
}

// None for a transform with neither parent nor scene, so callers must test the result.
SiblingList* Transform::Siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

void Transform::Link(Transform* parent, Scene* scene) {
    // Siblings goes by the current parent and scene, so the removal must precede their change and
    // the append must follow it.
    if (SiblingList* siblings = Siblings()) siblings->Remove(*this);
    _parent = parent;
    _scene = scene;
    if (SiblingList* siblings = Siblings()) siblings->Append(*this);
    Invalidate();
}

void Transform::TearDown() { Log::Error("A transform cannot be destroyed without its scene object.", this); }

} // namespace Zelvo::Engine
