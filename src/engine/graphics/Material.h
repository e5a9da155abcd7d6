#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// How a surface looks: a shader's name, and named values for it. A value that was never set reads as zero.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// An independent copy, which lasts until it is destroyed.
    Ref<Material> Clone(std::string name) const;

    /// The main colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color color) { _colors.Set(property, color); }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { _floats.Set(property, value); }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset) { _textureOffsets.Set(property, offset); }

    bool IsKeywordEnabled(const std::string& keyword) const;
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword) { std::erase(_keywords, keyword); }

    std::string shader = "Lit";

private:
    Color _color = Color::White;
    OrderedMap<std::string, Color> _colors;
    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Vector2> _textureOffsets;
    std::vector<std::string> _keywords;
};

} // namespace Zelvo::Engine
