#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

class Rigidbody;

/// A collider's form with its object's world scale applied, about its own centre.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 halfSize; ///< A sphere's radius is x; a capsule's too, and y is half the length of its straight part.

    bool operator==(const ColliderShape&) const = default;
};

/// Gives its object a volume, while it is enabled. A solid one stops rigid bodies; a trigger is a zone that only
/// notices what is in it. Queries find both.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    /// In the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }

    /// The enabled rigid body on this object or the nearest above it, if any.
    Ref<Rigidbody> AttachedBody() const;
    Vector3 WorldCenter() const { return GetTransform().TransformPoint(_center); }
    Bounds WorldBounds() const;
    /// In the world. A point inside gives itself.
    Vector3 ClosestPoint(Vector3 point) const;
    virtual ColliderShape Shape() const = 0;

    /// Differs from its last reading whenever a setting has changed.
    std::uint32_t SettingsVersion() const { return _version; }
    /// Differs from its last reading whenever a setting of any collider has changed.
    static std::uint64_t AnySettingsVersion() { return _anyVersion.load(std::memory_order_relaxed); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnValuesEdited() override { NoteChange(); }

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        NoteChange();
    }

private:
    friend class Simulation;

    void NoteChange() {
        ++_version;
        _anyVersion.fetch_add(1, std::memory_order_relaxed);
    }

    static inline std::atomic<std::uint64_t> _anyVersion{0};

    bool _isTrigger = false;
    Vector3 _center;
    std::uint32_t _version = 0;
    void* _proxy = nullptr; ///< The simulation's record of it, while it is enabled.
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }
    ColliderShape Shape() const override;

private:
    Vector3 _size{1, 1, 1};
};

/// It stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

/// Along its object's up axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// With both caps.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f, _height = 2;
};

} // namespace Zelvo::Engine
