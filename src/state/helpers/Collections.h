#pragma once

#include "state/variables/VariableValues.h"

namespace Zelvo::Utils::Extensions {

/// What a value's own `Clone()` gives. A pointer that is none stays none.
template <class T>
T CloneOf(const T& value) {
    if constexpr (requires { value->Clone(); }) {
        return value ? T(value->Clone()) : T();
    } else {
        return value.Clone();
    }
}

namespace ListExtension {

/// Uniform below `count`, which is not 0, from the cryptographic source.
std::size_t SecureIndex(std::size_t count);

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> clones;
    clones.reserve(list.size());
    for (const T& item : list) clones.push_back(CloneOf(item));
    return clones;
}

/// Before the first element that is not smaller.
template <class T>
std::vector<T>& InsertSorted(std::vector<T>& list, std::type_identity_t<T> item, bool ignoreDuplicates) {
    const auto place = std::ranges::find_if_not(list, [&](const T& element) { return element < item; });
    const bool isDuplicate = place != list.end() && !(item < *place);
    if (!isDuplicate || !ignoreDuplicates) list.insert(place, std::move(item));
    return list;
}

/// With a cryptographically strong source.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[SecureIndex(left)]);
}

/// Appends the element unless the list has an equal one.
template <class T>
void SingleUnion(std::vector<T>& list, std::type_identity_t<T> element) {
    if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(std::move(element));
}

template <class T>
std::string ToString(const std::vector<T>& list, std::string_view separator) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const T& item : list) texts.push_back(ScriptableVariables::ValueText(item));
    return Join(texts, separator);
}

/// None for none.
template <class T>
OptionalText ToString(const ScriptableVariables::SharedList<T>& list, std::string_view separator) {
    return list ? OptionalText(ToString(*list, separator)) : std::nullopt;
}

} // namespace ListExtension

namespace DictionaryExtension {

template <class TKey, class TValue>
OrderedMap<TKey, TValue> Clone(const OrderedMap<TKey, TValue>& source) {
    OrderedMap<TKey, TValue> clones;
    for (const auto& [key, value] : source) clones.Set(key, CloneOf(value));
    return clones;
}

} // namespace DictionaryExtension

} // namespace Zelvo::Utils::Extensions

namespace Zelvo::Utils::Collections {

namespace ListRandomizer {

/// With an ordinary generator of its own.
template <class T>
void Shuffle(std::vector<T>& list) {
    Random().Shuffle(list);
}

} // namespace ListRandomizer

namespace Iterations {

/// `source` points to the sequence; a null one throws std::invalid_argument.
template <class Pointer, class Action>
void ForEach(const Pointer& source, Action action) {
    if (!source) throw std::invalid_argument("Argument cannot be null. (Parameter 'source')");
    for (auto&& element : *source) action(element);
}

} // namespace Iterations

} // namespace Zelvo::Utils::Collections

namespace Zelvo::Utils {

/// Compares dictionaries by their entries, in whatever order.
template <class TKey, class TValue>
class DictionaryComparer {
public:
    using Dictionary = OrderedMap<TKey, TValue>;
    using ValueComparer = std::function<bool(const TValue&, const TValue&)>;

    DictionaryComparer() : valueComparer(&ScriptableVariables::IsSameValue<TValue>) {}
    explicit DictionaryComparer(ValueComparer comparer) : valueComparer(std::move(comparer)) {}

    /// Either may be null.
    bool Equals(const Dictionary* x, const Dictionary* y) const {
        if (!x || !y) return x == y;
        return x->size() == y->size() && std::ranges::all_of(*x, [&](const auto& entry) {
                   const TValue* other = y->Find(entry.first);
                   return other && valueComparer(entry.second, *other);
               });
    }

    /// Always throws: this comparer cannot key a hash table.
    int GetHashCode(const Dictionary*) const { throw std::logic_error("The method or operation is not implemented."); }

private:
    ValueComparer valueComparer;
};

} // namespace Zelvo::Utils
