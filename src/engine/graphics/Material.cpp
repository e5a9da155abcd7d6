/*
 * Looks up a material's named values and keywords, and clones the material through its type
 * description. The main colour lives in _color, apart from the named ones in _colors, so a lookup
 * by property does not fall back on it.
 */
#include "engine/graphics/Material.h"

namespace Zelvo::Engine {
namespace {

template <class T>
T ValueOrZero(const OrderedMap<std::string, T>& values, const std::string& property) {
    // Find gives a null pointer for a property that was never set. Reading does not add an entry.
    const T* value = values.Find(property);
    return value ? *value : T{};
}

} // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::_color)
        .Field("colors", &Material::_colors)
        .Field("floats", &Material::_floats)
        .Field("textureOffsets", &Material::_textureOffsets)
        .Field("keywords", &Material::_keywords)
        .Operation("SetColor", Overload<Color>(&Material::SetColor))
        .Operation("SetFloat", &Material::SetFloat)
        .Operation("EnableKeyword", &Material::EnableKeyword)
        .Operation("DisableKeyword", &Material::DisableKeyword);
}

Ref<Material> Material::Clone(std::string name) const {
    const Ref<Material> copy = CreateAsset<Material>(std::move(name));
    // The name is given at creation, since Describe does not list it. A new member has to be
    // listed there to take part in what works from the description.
    TypeOf<Material>().Copy(copy.Get(), this);
    return copy;
}

Color Material::GetColor(const std::string& property) const { return ValueOrZero(_colors, property); }
float Material::GetFloat(const std::string& property) const { return ValueOrZero(_floats, property); }
Vector2 Material::GetTextureOffset(const std::string& property) const { return ValueOrZero(_textureOffsets, property); }

bool Material::IsKeywordEnabled(const std::string& keyword) const { return std::ranges::count(_keywords, keyword) > 0; }

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps the list free of repeats, so enabling a keyword twice still leaves one entry.
    if (!IsKeywordEnabled(keyword)) _keywords.push_back(keyword);
}

} // namespace Zelvo::Engine
