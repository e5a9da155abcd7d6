#pragma once

#include "engine/scene/objects/Ref.h"

#include <new>
#include <string>

namespace Zelvo::Engine {

class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// The root of scene objects, components, assets and scenes. The engine owns them all; code holds Refs.
class Object : public Tracked {
public:
    static void Describe(Type<Object>& type);

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Objects live apart from the rest of the heap (ObjectMemory), but for builds with sanitizers, which watch it.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    /// A component has the name of its scene object.
    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    /// Unique within the application, and never 0.
    int InstanceId() const { return _instanceId; }

    const TypeInfo& GetType() const;
    /// "IntVariable"
    std::string TypeName() const;
    /// "Zelvo.Utils.ScriptableVariables.IntVariable"
    std::string FullTypeName() const;
    /// "Score (Zelvo.Utils.ScriptableVariables.IntVariable)"
    virtual std::string ToString() const;

    /// Tells the object that its stored fields were changed from outside, as an authoring tool does.
    void NotifyValuesEdited();

protected:
    virtual void OnValuesEdited() {}

private:
    friend class World;

    /// Runs the last hooks, expires the object and hands its memory to the World.
    virtual void TearDown() = 0;

    std::string _name;
    int _instanceId;
};

/// Destroys a scene object with its descendants, a component or an asset at the end of the frame. Ignores none.
void Destroy(Ref<Object> object);
/// Destroys it before returning. The memory lasts until the frame ends, so an object may do this to itself.
void DestroyNow(Ref<Object> object);

/// The empty text for none.
std::string NameOf(Ref<const Object> object);

} // namespace Zelvo::Engine
