#pragma once

// JSON for any storable type, records above all. Keys are read ignoring case and written in declared order; unknown
// keys are skipped, missing ones keep their defaults, and nulls are written. Any thread may use these.

#include "engine/scene/description/Type.h"

namespace Zelvo::Engine {

template <Storable T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Throws JsonError when the document does not fit. Ask for a shared_ptr or an optional to tell null apart.
template <Storable T>
T FromJson(const Json& node) {
    T value{};
    Reader reader;
    Codec<T>::Read(value, node, reader);
    return value;
}

/// Throws JsonError for bad syntax too.
template <Storable T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

} // namespace Zelvo::Engine
