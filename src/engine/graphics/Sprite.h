#pragma once

#include "engine/graphics/Texture.h"

namespace Zelvo::Engine {

/// A part of a texture, counted from its top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// What an image or a sprite renderer shows. A picture file in the content loads as a sprite; one that is declared in
/// YAML has a name but no texture.
class Sprite : public Asset {
public:
    /// A sprite of the whole texture, with its name. The sprite takes the texture over, and destroys it with itself.
    static Ref<Sprite> Create(Ref<Texture> texture, Vector2 pivot = {0.5f, 0.5f});
    /// Throws when the file cannot be read or decoded.
    static Ref<Asset> Import(const std::string& path);

    Ref<Texture> GetTexture() const { return _texture; }
    PixelRect Area() const { return _area; }
    /// From (0, 0) at the bottom left of the area to (1, 1).
    Vector2 Pivot() const { return _pivot; }

protected:
    void OnDisable() override { DestroyNow(_texture); }

private:
    Ref<Texture> _texture;
    PixelRect _area;
    Vector2 _pivot{0.5f, 0.5f};
};

} // namespace Zelvo::Engine
