/*
 * Makes the objects of a scene or template first and reads the fields of their components
 * afterwards. CreateScene or CreateTemplate runs once, expanding templates on the way, adding
 * objects and components, indexing names and queueing fields in `_unread`. ReadFields then works
 * through that queue, and each path it meets comes back to FindObject, which uses the indexes. The
 * scope number in a node's mark ties it together: it selects the file named in an error, the names
 * that `//` can see and the start of a relative path.
 */
#include "engine/scene/content/SceneBuilder.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/LayerMask.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

// Children and templates both count: an object at depth 0 applies its template at depth 1, and
// that template's children are at depth 2.
constexpr int MaxDepth = 100;
constexpr std::int64_t DefaultMostObjects = 100'000;
constexpr std::string_view MostObjectsSetting = "scenes.mostObjects";

std::size_t MostObjects() { return static_cast<std::size_t>(SceneSetting("mostObjects", DefaultMostObjects)); }

/// Whatever the process's locale is.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Copies a template's tree for one use: marks its nodes with the scope, and puts in the parameters.
class Expander {
public:
    Expander(const Json& body, const Json* given, int scope)
        : _defaults(body.Find("parameters")), _given(given), _scope(scope) {
        // Checked before anything is replaced, so a misspelt name under `with` is an error even if
        // the template would never have used it.
        if (!given) return;
        for (const auto& [name, value] : MembersOf(*given)) {
            if (!Declares(name)) throw ReadError(value, fmt::format("the template has no parameter '{}'", name));
        }
    }

    void Expand(Json& node) const {
        // Set before Substitute runs, because a whole-value parameter replaces the node together
        // with its mark. A given value thus keeps the scope of the file that wrote it, and its
        // paths are looked up there.
        node.mark.source = _scope;
        if (node.IsArray()) {
            for (Json& item : node.Items()) Expand(item);
        } else if (node.IsObject()) {
            for (Json::Member& member : node.Members()) Expand(member.value);
        } else if (node.IsText()) {
            Substitute(node);
        }
    }

private:
    bool Declares(const std::string& name) const { return _defaults && _defaults->IsObject() && _defaults->Find(name); }

    /// `$name` stands for a whole value, `${name}` for a piece of a text.
    void Substitute(Json& node) const {
        std::string text = node.Scalar();
        // The letter keeps a text such as `$5` as it is. Everything after the `$` is taken as the
        // name, so `$a/b` asks for a parameter called `a/b`.
        if (text.size() > 1 && text[0] == '$' && IsAsciiLetter(text[1])) {
            node = ValueOf(text.substr(1), node);
            return;
        }
        for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            const std::size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            // With `n` given as 12, `Lamp${n}x` has open 4 and close 7. The name is the one
            // character at 6, four characters are replaced, and the search goes on at 6 in
            // `Lamp12x`. Starting after the piece means that a `${` inside a given value is not
            // replaced in turn.
            const std::string piece = ValueOf(text.substr(open + 2, close - open - 2), node).Scalar();
            text.replace(open, close + 1 - open, piece);
            open += piece.size();
        }
        // Saved across the assignment, so that the new text still belongs to this scope and line.
        const Json::Mark mark = node.mark;
        node = std::move(text);
        node.mark = mark;
    }

    Json ValueOf(const std::string& name, const Json& at) const {
        if (!Declares(name)) throw ReadError(at, fmt::format("the template has no parameter '{}'", name));
        if (const Json* given = _given && _given->IsObject() ? _given->Find(name) : nullptr) return *given;
        Json value = *_defaults->Find(name);
        // The default comes from the unexpanded template, so its nodes still need this scope. The
        // inner Expander declares no parameters, so a default that mentions one throws.
        Expander(Json::Object(), nullptr, _scope).Expand(value);
        return value;
    }

    const Json* _defaults;
    const Json* _given;
    int _scope;
};

/// Reads one of an object's own keys, if it is there.
template <class T, class Set>
void ReadKey(const Json& node, const char* key, Reader& reader, Set set) {
    const Json* given = node.Find(key);
    if (!given) return;
    try {
        T value{};
        Codec<T>::Read(value, *given, reader);
        set(value);
    } catch (const JsonError& error) {
        // WithPositions looks for ReadError. A JsonError from reading or setting the value becomes
        // one here, with the value's position and the key's name.
        throw ReadError(*given, fmt::format("{}: {}", key, error.what()));
    }
}

void Index(std::unordered_map<std::string, SceneObject*>& names, SceneObject& object) {
    const auto [entry, isNew] = names.emplace(object.Name(), &object);
    // The name stays in the map as null, so a third object of that name cannot claim it and Lookup
    // can tell a duplicate from a missing name. Duplicates are therefore allowed until a path uses
    // one.
    if (!isNew) entry->second = nullptr;
}

SceneObject* Lookup(const std::unordered_map<std::string, SceneObject*>& names, std::string_view name, const Json& at) {
    const auto found = names.find(std::string(name));
    if (found == names.end()) return nullptr;
    if (!found->second) throw ReadError(at, fmt::format("more than one object is named '{}'", name));
    return found->second;
}

// Cuts the first step off the path: `Room/Lamp` gives `Room` and leaves `Lamp`. The last step has
// no slash after it, so std::min stops at the end and leaves the path empty.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

} // namespace

SceneBuilder::SceneBuilder(ObjectTree& tree) : _tree(tree), _mostObjects(MostObjects()) {}

// Runs a step and gives its errors a file and a line. The mark's source must be an index into
// `_scopes`. A ContentError, as from loading a template, passes through unchanged.
template <class Step>
void SceneBuilder::WithPositions(Step step) {
    try {
        step();
    } catch (const ReadError& error) {
        throw ContentError(_scopes.at(error.mark.source).path, error.mark.line, error.what());
    } catch (const std::bad_alloc&) {
        // With no scope open there is no file to name. Otherwise the message names the scope
        // opened last.
        if (_scopes.empty()) throw;
        throw ContentError(_scopes.back().path + ": there is not enough memory for what the file makes");
    }
}

void SceneBuilder::CreateScene(const ContentFile& file) {
    // Where a field may be left out, an empty list; but a scene with nothing in it is a file that lost its content.
    if (file.root.IsNull())
        throw ContentError(file.path, std::max(file.root.mark.line, 1), "expected a list of objects");
    // Nothing here marks the scene's own nodes, so their source must already be 0, the index of
    // this first scope.
    _scopes.push_back({file.path, -1, nullptr});
    WithPositions([&] {
        for (const Json& node : ItemsOf(file.root)) CreateObject(node, nullptr, 0);
    });
}

SceneObject& SceneBuilder::CreateTemplate(const std::string& path) {
    SceneObject& root = *_objects.emplace_back(&_tree.AddObject(nullptr));
    Json use = Json::Object();
    // There is no using file: -1 ends the search for cycles before it starts and becomes the
    // `outer` of the template's scope. With no `with` in the node, each parameter takes its
    // default.
    use.mark.source = -1;
    WithPositions([&] { ApplyTemplate(root, path, use, 0); });
    return root;
}

void SceneBuilder::CreateObject(const Json& node, SceneObject* parent, int depth) {
    if (_objects.size() >= _mostObjects) {
        throw ReadError(node, fmt::format("the templates make more than {} objects (the setting {})", _mostObjects,
                                          MostObjectsSetting));
    }
    SceneObject& object = *_objects.emplace_back(&_tree.AddObject(parent));
    Apply(object, node, depth);
    // Indexed only after Apply, which sets the name, perhaps from a template. The second index
    // goes by the scope that wrote the node, so `//` in a scene does not see the inner objects of
    // a template, while the object that uses the template is known in the user's scope.
    Index(_children[parent], object);
    Index(_named[node.mark.source], object);
}

void SceneBuilder::Apply(SceneObject& object, const Json& node, int depth) {
    if (depth > MaxDepth) throw ReadError(node, "objects are nested too deeply");
    if (!node.IsObject()) throw ReadError(node, "expected an object, with a name and components");
    RequireKeys(node, {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children",
                       "template", "with", "parameters"});

    // The template comes first, so the object's own keys overwrite it: a template named `Lamp`,
    // used with `name: Left`, gives `Left`. Own children are added to those of the template.
    if (const Json* name = node.Find("template")) {
        const auto path = name->IsText() ? ContentFile::Locate("templates", name->Scalar()) : std::nullopt;
        if (!path) throw ReadError(*name, fmt::format("there is no template {}", name->Dump()));
        ApplyTemplate(object, *path, node, depth + 1);
    }

    Transform& transform = object.GetTransform();
    ReadKey<std::string>(node, "name", *this, [&](const std::string& name) { object.SetName(name); });
    ReadKey<bool>(node, "active", *this, [&](bool active) { object.SetActive(active); });
    ReadKey<std::string>(node, "tag", *this, [&](const std::string& tag) { object.SetTag(tag); });
    // Read as raw Json because ReadLayer interprets it. That happens inside ReadKey's try, so its
    // JsonError also gets the key's name.
    ReadKey<Json>(node, "layer", *this, [&](const Json& layer) { object.SetLayer(LayerMask::ReadLayer(layer)); });
    ReadKey<Vector3>(node, "position", *this, [&](Vector3 position) { transform.SetLocalPosition(position); });
    ReadKey<Quaternion>(node, "rotation", *this, [&](Quaternion rotation) { transform.SetLocalRotation(rotation); });
    ReadKey<Vector3>(node, "scale", *this, [&](Vector3 scale) { transform.SetLocalScale(scale); });

    if (const Json* components = node.Find("components")) AddComponents(object, *components);
    if (const Json* children = node.Find("children")) {
        for (const Json* child : FlatItemsOf(*children)) CreateObject(*child, &object, depth + 1);
    }
}

void SceneBuilder::ApplyTemplate(SceneObject& object, const std::string& path, const Json& use, int depth) {
    // Follows the scopes in which the uses were written, not the nesting of objects. A scene may
    // therefore pass an object made from `box` as a parameter to another `box`: that node belongs
    // to the scene, so it is no cycle.
    for (int scope = use.mark.source; scope >= 0; scope = _scopes[scope].outer) {
        if (_scopes[scope].path == path) throw ReadError(use, fmt::format("the template '{}' contains itself", path));
    }
    const auto scope = static_cast<int>(_scopes.size());
    _scopes.push_back({path, use.mark.source, &object});

    const Json& written = TemplateAt(path);
    // Each use gets its own copy, since marks and parameters differ. It must stay put until
    // ReadFields, because `_unread` points into it; a deque does not move its elements when nested
    // templates add more.
    Json& body = _expansions.emplace_back(written);
    // Otherwise Expand would also replace texts inside the defaults. The Expander takes them from
    // `written`, which still has them.
    std::erase_if(body.Members(), [](const Json::Member& member) { return member.key == "parameters"; });
    Expander(written, use.Find("with"), scope).Expand(body);
    Apply(object, body, depth);
}

const Json& SceneBuilder::TemplateAt(const std::string& path) {
    auto found = _templates.find(path);
    // Each path is loaded once. References into a std::map survive later insertions, so the caller
    // may keep this one while nested templates load.
    if (found == _templates.end()) found = _templates.emplace(path, ContentFile::Load(path)).first;
    const Json& root = found->second.root;
    // The cached tree is not marked with its scope, so the path is given directly instead of
    // through WithPositions.
    if (!root.IsObject()) throw ContentError(path, root.mark.line, "a template is one object, not a list");
    return root;
}

void SceneBuilder::AddComponents(SceneObject& object, const Json& list) {
    // An entry of a class that the object's template gave it sets more fields of that component.
    std::vector<Component*> inherited;
    for (const auto& component : object.Components()) inherited.push_back(component.get());

    for (const Json* entry : FlatItemsOf(list)) {
        const auto [type, fields] = ReadEntry(*entry, TypeOf<Component>());
        const auto same = std::ranges::find_if(inherited, [&](Component* c) { return c && &c->GetType() == type; });
        // A matched component is struck off the list. If the template gave one `Light` and the
        // object lists two, the first entry changes the inherited one and the second adds another.
        Component* component =
            same != inherited.end() ? std::exchange(*same, nullptr) : &ObjectTree::AddComponent(object, *type);
        _unread.push_back({component, fields, entry->mark.source});
    }
}

void SceneBuilder::ReadFields() {
    // Comes before any field is read, so that references can find the components added here too.
    for (SceneObject* object : _objects) ObjectTree::AddRequiredSiblings(*object);
    WithPositions([&] {
        // The order of the queue matters: a template's entry was queued before that of the object
        // using it, so where both set a field of one component, the object's value is read last.
        for (const UnreadFields& unread : _unread) {
            // StartOfRelativePath depends on this. The keys that Apply reads earlier hold no
            // references, so it is not needed before.
            _reading = &unread;
            unread.component->GetType().Read(MostDerived(*unread.component), *unread.fields, *this);
        }
    });
}

SceneObject* SceneBuilder::FindObject(std::string_view path, const Json& at) {
    const int scope = at.mark.source;
    SceneObject* object = nullptr;
    if (path.starts_with("//")) {
        path.remove_prefix(2);
        // `//Lamp/Bulb` finds `Lamp` at any depth among the objects written in this scope, then
        // its child `Bulb`.
        object = Lookup(_named[scope], TakeStep(path), at);
    } else if (path.starts_with('/')) {
        path.remove_prefix(1);
        // In a template, `/Bulb` is a child of the object that uses it, so no step is taken here.
        // In a scene, `/Room` is a top-level object.
        object = _scopes[scope].root ? _scopes[scope].root : Lookup(_children[nullptr], TakeStep(path), at);
    } else {
        object = StartOfRelativePath(scope);
    }

    while (object && !path.empty()) {
        const std::string_view step = TakeStep(path);
        const Ref<Transform> parent = object->GetTransform().Parent();
        if (step == "..") {
            // Above a scene's root are only its siblings.
            object = parent ? &parent->Owner() : Lookup(_children[nullptr], TakeStep(path), at);
        } else if (step != ".") {
            // This index goes by parent, whatever the scope, so a scene's path can step into
            // children that a template made.
            object = Lookup(_children[object], step, at);
        }
    }
    return object;
}

/// The object on which the path was written: for a template's parameter, the one that uses the template.
SceneObject* SceneBuilder::StartOfRelativePath(int scope) const {
    // Climbs from the component's scope to the one directly inside the reference's scope. Say
    // scene 0 uses template 1, which uses template 2, and a component of 2 receives a path written
    // in 0: scope 2 has outer 1, so the search goes on, and scope 1 has outer 0, so its root is
    // the start. If both scopes are the same, the loop ends at once and the component's owner is
    // the start.
    for (int inner = _reading->scope; inner >= 0 && inner != scope; inner = _scopes[inner].outer) {
        if (_scopes[inner].outer == scope) return _scopes[inner].root;
    }
    return &_reading->component->Owner();
}

} // namespace Zelvo::Engine
