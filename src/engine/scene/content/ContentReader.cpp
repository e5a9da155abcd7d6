/*
 * Turns the texts and entries of content files into objects and classes. A reference goes through
 * Resolve, which strips its prefix, finds an asset or a scene object, and leaves the choice
 * between that object and its components to Select. Paths without a prefix go to the virtual
 * FindObject, so a derived reader decides what they mean. ReadEntry is separate: it pairs a class
 * with its fields.
 */
#include "engine/scene/content/ContentReader.h"

#include "base/text/Parse.h"
#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/SceneObject.h"

#include <fmt/format.h>

namespace Zelvo::Engine {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

Object* ContentReader::Resolve(const Json& reference, const Wanted& wanted) {
    if (!reference.IsText()) throw ReadError(reference, "expected a reference to a " + wanted.Name());
    std::string_view text = reference.Scalar();

    Object* found = nullptr;
    if (TakePrefix(text, "asset:")) {
        found = App().Assets().LoadForReference(text).Get();
    } else {
        const bool isTemplate = TakePrefix(text, "template:");
        // Splits at the first colon: `Door:Light:1` has the path `Door` and the selector
        // `Light:1`. Without a colon the path is the whole text, and both uses of std::min keep
        // the positions within it, so the selector is empty.
        const std::size_t colon = std::min(text.find(':'), text.size());
        const std::string_view path = text.substr(0, colon);
        SceneObject* object = isTemplate ? App().Assets().LoadTemplate(path).Get() : FindObject(path, reference);
        if (object) found = Select(*object, text.substr(std::min(colon + 1, text.size())), wanted, reference);
    }

    if (!found) throw ReadError(reference, fmt::format("there is no '{}'", reference.Scalar()));
    // Needed although Select has filtered: a selector picks by the class it names, which may not
    // be the wanted one, and assets are not filtered at all.
    if (wanted.Accepts(*found)) return found;
    throw ReadError(reference, fmt::format("'{}' neither is nor has a {}", reference.Scalar(), wanted.Name()));
}

/// Without a selector, the object or its first component that is wanted. A selector is `Class` or `Class:index`.
Object* ContentReader::Select(SceneObject& object, std::string_view selector, const Wanted& wanted,
                              const Json& at) const {
    if (selector.empty() && wanted.Accepts(object)) return &object;

    const std::size_t colon = selector.find(':');
    const Wanted named = selector.empty() ? wanted : Wanted{.type = &TypeNamed(selector.substr(0, colon), at)};
    // No index means 0, and one that is no number becomes -1, which ends the loop at once with
    // nothing found. `Light:1` passes over the first Light and gives the second.
    int skip = colon == std::string_view::npos ? 0 : ParseInt(selector.substr(colon + 1)).value_or(-1);
    for (const auto& component : object.Components()) {
        if (skip < 0) break;
        if (!named.Accepts(*component)) continue;
        if (skip == 0) return component.get();
        --skip;
    }
    // Giving back the unsuitable object lets Resolve say that it "neither is nor has" the wanted
    // type, instead of that it does not exist.
    return selector.empty() ? &object : nullptr;
}

std::pair<const TypeInfo*, const Json*> ContentReader::ReadEntry(const Json& entry, const TypeInfo& base) const {
    // Static, because a pointer to it is returned. The other result points into `entry`, which
    // must outlive its use.
    static const Json noFields;
    const bool hasFields = entry.IsObject() && entry.Members().size() == 1;
    if (!hasFields && !entry.IsText()) throw ReadError(entry, "expected one class name, with its fields under it");

    const TypeInfo& type = TypeNamed(hasFields ? entry.Members().front().key : entry.Scalar(), entry);
    if (!type.IsA(base) || !type.CanCreate()) {
        throw ReadError(entry, fmt::format("{} is not a kind of {} that can be made", type.Name(), base.Name()));
    }
    return {&type, hasFields ? &entry.Members().front().value : &noFields};
}

} // namespace Zelvo::Engine
