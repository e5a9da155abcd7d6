/*
 * Gives objects their memory, instance number and type names, and lets other code destroy or name
 * an object through a Ref. Making an object needs the application's World, which hands out the
 * number.
 */
#include "engine/scene/objects/Object.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/ObjectMemory.h"
#include "engine/scene/objects/World.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

MissingReference::MissingReference(const std::type_info& pointerType, bool wasSet)
    : std::runtime_error(fmt::format("A reference to {} {}.", ShortTypeName(pointerType),
                                     wasSet ? "was used after its object was destroyed" : "is not set")) {}

void Object::Describe(Type<Object>& type) { type.Property("Name", &Object::Name, &Object::SetName); }

void* Object::operator new(std::size_t size) { return ObjectMemory::New(size); }
// The size picks the free list that the block returns to, so it must be the one asked of New: 100
// bytes give kind 99 / 16 = 6, whose blocks hold 112.
void Object::operator delete(void* memory, std::size_t size) noexcept { ObjectMemory::Delete(memory, size); }

Object::Object() : _instanceId(App().GetWorld().NextInstanceId()) {}

const TypeInfo& Object::GetType() const { return TypeInfo::Of(typeid(*this)); }
std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }
std::string Object::FullTypeName() const { return DottedTypeName(typeid(*this)); }
std::string Object::ToString() const { return fmt::format("{} ({})", Name(), FullTypeName()); }

void Object::NotifyValuesEdited() {
    Contained(this, [this] { OnValuesEdited(); });
}

void Destroy(Ref<Object> object) {
    if (object) App().GetWorld().DestroyLater(*object);
}

void DestroyNow(Ref<Object> object) {
    if (object) World::DestroyNow(*object);
}

// Returns a copy, so the text stays good after the object is gone.
std::string NameOf(Ref<const Object> object) { return object ? object->Name() : ""; }

} // namespace Zelvo::Engine
