#pragma once

#include "base/geometry/Geometry.h"
#include "engine/scene/objects/SceneObject.h"
#include "engine/scene/objects/SiblingList.h"

namespace Zelvo::Engine {

/// Which pose stays as it is when a transform gets another parent.
enum class Keep { WorldPose, LocalPose };

/// The place of a scene object in the hierarchy and in space: y up, +z forward, +x right, angles in degrees.
/// Whatever is not called local is in world space. Rotations are normalised when set; a zero one is the identity.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root() const;
    /// None moves it to the top of its scene. Throws if that would make it its own ancestor.
    /// Does nothing when either object is being destroyed.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself, too.
    bool IsWithin(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws when out of range.
    Transform& Child(int index) const;
    /// A copy, so the hierarchy may change during a walk.
    std::vector<Ref<Transform>> Children() const;
    const SiblingList& ChildList() const { return _children; }
    /// A descendant, active or not, by a path of names such as "Panel/Title". Where siblings share a name, each is
    /// tried in order until the rest of the path is found below one.
    Ref<Transform> Find(std::string_view path) const { return Find(path, Include::Inactive); }
    /// As Find, of an object that is also active in its scene unless `include` says otherwise.
    Ref<Transform> Find(std::string_view path, Include include) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return InWorld().position; }
    Quaternion Rotation() const { return InWorld().rotation; }
    /// Each from 0 to 360.
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales above; shear is not modelled.
    Vector3 WorldScale() const { return InWorld().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Differs from its last reading whenever the world pose or scale may have changed.
    std::uint32_t PoseVersion() const { return InWorld().version; }

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});
    /// Turns about its own axes.
    void Rotate(Vector3 degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    // Points take position, rotation and scale; directions only the rotation.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

private:
    friend class ObjectTree;
    friend class SceneObject;
    friend class Scene;
    friend class SiblingList;

    /// The scale first, since a transform that others follow is read for the rest.
    struct WorldPose {
        Vector3 scale;
        Vector3 position;
        Quaternion rotation;
        std::uint32_t version = 0;
        bool isStale = true;
    };

    const WorldPose& InWorld() const;
    void Invalidate();
    SiblingList* Siblings() const;
    /// Places it under a parent, at the top of a scene, or nowhere. Runs no hooks.
    void Link(Transform* parent, Scene* scene);
    void TearDown() override;

    // Together, so that a frame which reads the world pose of one transform and places another touches few cache
    // lines of each: the pose and whether it is stale, then what placing reads and writes.
    mutable WorldPose _world;
    Transform* _parent = nullptr;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};

    Scene* _scene = nullptr; ///< Only a root has one.
    SiblingList _children;
    std::size_t _siblingSlot = 0;
};

} // namespace Zelvo::Engine
