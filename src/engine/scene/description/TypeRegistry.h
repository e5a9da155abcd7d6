#pragma once

#include "engine/scene/description/Type.h"

#include <map>

namespace Zelvo::Engine {

/// What an application is made of: the classes that its files may name, the media that it can load and its start-up
/// hooks. Each library adds its own in a `RegisterTypes` function. Adding anything twice is harmless.
class TypeRegistry {
public:
    /// Makes an asset, with CreateAsset, from a file; throws when the file is damaged.
    using Importer = Ref<Asset> (*)(const std::string& path);
    using StartHook = void (*)();

    /// Files name a class by its short name, or by its dotted name where two share the short one.
    template <class... T>
    TypeRegistry& Add() {
        (Add(TypeOf<T>()), ...);
        return *this;
    }
    void Add(const TypeInfo& type);
    std::vector<const TypeInfo*> Named(std::string_view name) const;

    /// `extension` is in lower case, with its dot.
    void AddImporter(std::string extension, Importer importer);
    Importer ImporterFor(const std::string& extension) const;

    void BeforeFirstScene(StartHook hook);
    /// Runs when the first scene's components have been created and enabled, but not started.
    void AfterFirstScene(StartHook hook);

private:
    friend class Application;

    std::multimap<std::string, const TypeInfo*, std::less<>> _types;
    std::map<std::string, Importer> _importers;
    std::vector<StartHook> _beforeFirstScene, _afterFirstScene;
};

} // namespace Zelvo::Engine
