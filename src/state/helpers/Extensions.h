#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Extensions {

namespace EnumExtension {

/// By name ignoring case, or by number. Throws std::invalid_argument for anything else.
template <class T>
T ParseEnum(std::string_view text) {
    if (const std::optional<T> value = Zelvo::ParseEnum<T>(text)) return *value;
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", text));
}

} // namespace EnumExtension

namespace StringExtensions {

/// "#RRGGBBAA"
std::string ColorHexFromSceneColor(Color color);
/// Wraps the text in a rich-text colour tag.
std::string AddColor(std::string_view text, Color color);

} // namespace StringExtensions

/// The searches of parents and children enter inactive objects too.
namespace SceneObjectExtension {

/// Destroys the object if the active objects of the loaded scenes have more than one T between them.
template <class T>
bool DeleteIfDuplicated(SceneObject& object) {
    if (FindComponents<T>().size() <= 1) return false;
    Destroy(object);
    return true;
}

template <class T>
Ref<T> FindComponentInParents(const SceneObject& object) {
    return object.GetComponentInParents<T>(Include::Inactive);
}

template <class T>
Ref<T> GetComponentInAllChildren(const SceneObject& object) {
    return object.GetComponentInChildren<T>(Include::Inactive);
}

/// Adds the first T of the object and of each descendant, depth first, unless the list has it.
template <class T>
std::vector<Ref<T>>& GetComponentsInAllChildren(const SceneObject& object, std::vector<Ref<T>>& list) {
    const Ref<T> own = object.GetComponent<T>();
    if (own && std::ranges::find(list, own) == list.end()) list.push_back(own);
    for (const auto& child : object.GetTransform().Children()) GetComponentsInAllChildren(child->Owner(), list);
    return list;
}

template <class T>
std::vector<Ref<T>> GetComponentsInAllChildren(const SceneObject& object) {
    std::vector<Ref<T>> list;
    GetComponentsInAllChildren(object, list);
    return list;
}

} // namespace SceneObjectExtension

namespace ExceptionExtensions {

/// An exception and then each that is nested in it, found as the walk goes on.
class ExceptionChain {
public:
    explicit ExceptionChain(std::exception_ptr exception) : _current(std::move(exception)) {}

    /// Throws std::invalid_argument for a chain that begins with none.
    ExceptionChain begin() const;
    std::default_sentinel_t end() const { return {}; }

    const std::exception_ptr& operator*() const { return _current; }
    ExceptionChain& operator++();
    bool operator==(std::default_sentinel_t) const { return !_current; }

private:
    std::exception_ptr _current;
};

inline ExceptionChain GetInnerExceptions(std::exception_ptr ex) { return ExceptionChain(std::move(ex)); }

} // namespace ExceptionExtensions

} // namespace Zelvo::Utils::Extensions
