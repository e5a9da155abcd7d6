#pragma once

#include "engine/scene/content/ContentFile.h"
#include "engine/scene/content/ContentReader.h"
#include "engine/scene/objects/ObjectTree.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace Zelvo::Engine {

/// Builds the objects of one scene or template file (see docs/scene-files.md) in two steps, so that references may
/// point forwards. Both throw ContentError. For the engine's own use.
class SceneBuilder final : private ContentReader {
public:
    /// The setting "scenes.mostObjects" caps the objects that one build may make, default 100000: templates that use
    /// each other can multiply without end, and are refused at the object that goes past it.
    explicit SceneBuilder(ObjectTree& tree);

    /// The file is borrowed until ReadFields has returned.
    void CreateScene(const ContentFile& file);
    SceneObject& CreateTemplate(const std::string& path);
    void ReadFields();

private:
    /// One use of one file. A node's `mark.source` is the index of the scope that it was written in, which decides what
    /// its paths mean, wherever a parameter carries it.
    struct Scope {
        std::string path;
        int outer;         ///< The scope that uses this template; -1 for the file being built.
        SceneObject* root; ///< Null in a scene.
    };

    struct UnreadFields {
        Component* component;
        const Json* fields;
        int scope;
    };

    /// Objects by name, under a parent or within a scope. Null marks a name that is ambiguous.
    template <class Where>
    using NameIndex = std::unordered_map<Where, std::unordered_map<std::string, SceneObject*>>;

    template <class Step>
    void WithPositions(Step step);

    void CreateObject(const Json& node, SceneObject* parent, int depth);
    void Apply(SceneObject& object, const Json& node, int depth);
    void ApplyTemplate(SceneObject& object, const std::string& path, const Json& use, int depth);
    void AddComponents(SceneObject& object, const Json& list);
    const Json& TemplateAt(const std::string& path);

    SceneObject* FindObject(std::string_view path, const Json& at) override;
    SceneObject* StartOfRelativePath(int scope) const;

    ObjectTree& _tree;
    std::size_t _mostObjects;
    std::vector<Scope> _scopes;
    std::map<std::string, ContentFile> _templates;
    std::deque<Json> _expansions;
    std::vector<SceneObject*> _objects;
    std::vector<UnreadFields> _unread;
    const UnreadFields* _reading = nullptr;
    NameIndex<const SceneObject*> _children;
    NameIndex<int> _named;
};

} // namespace Zelvo::Engine
