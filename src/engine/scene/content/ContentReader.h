#pragma once

#include "engine/scene/description/ValueType.h"

namespace Zelvo::Engine {

class SceneObject;

/// The strict reader of scene, template and asset files. It resolves `asset:` and `template:` references.
class ContentReader : public Reader {
public:
    bool IsSceneFile() const final { return true; }
    Object* Resolve(const Json& reference, const Wanted& wanted) final;

    /// The class and the fields of an entry written `Class: {fields}`, or just `Class`.
    std::pair<const TypeInfo*, const Json*> ReadEntry(const Json& entry, const TypeInfo& base) const;

protected:
    /// The scene object at a path, or null. An asset file has none.
    virtual SceneObject* FindObject(std::string_view /*path*/, const Json& /*at*/) { return nullptr; }

private:
    Object* Select(SceneObject& object, std::string_view selector, const Wanted& wanted, const Json& at) const;
};

} // namespace Zelvo::Engine
