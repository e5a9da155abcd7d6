#include "engine/scene/description/TypeRegistry.h"

#include <algorithm>

namespace Zelvo::Engine {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, T item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    if (Contains(Named(type.Name()), &type)) return;
    _types.emplace(type.Name(), &type);
    // With a leading dot, the dotted name also tells a class without a namespace from its namesakes.
    _types.emplace("." + type.FullName(), &type);
    if (type.FullName() != type.Name()) _types.emplace(type.FullName(), &type);
}

std::vector<const TypeInfo*> TypeRegistry::Named(std::string_view name) const {
    std::vector<const TypeInfo*> found;
    for (auto [entry, end] = _types.equal_range(name); entry != end; ++entry) found.push_back(entry->second);
    return found;
}

void TypeRegistry::AddImporter(std::string extension, Importer importer) {
    _importers[std::move(extension)] = importer;
}

TypeRegistry::Importer TypeRegistry::ImporterFor(const std::string& extension) const {
    const auto found = _importers.find(extension);
    return found == _importers.end() ? nullptr : found->second;
}

void TypeRegistry::BeforeFirstScene(StartHook hook) {
    if (!Contains(_beforeFirstScene, hook)) _beforeFirstScene.push_back(hook);
}

void TypeRegistry::AfterFirstScene(StartHook hook) {
    if (!Contains(_afterFirstScene, hook)) _afterFirstScene.push_back(hook);
}

} // namespace Zelvo::Engine
