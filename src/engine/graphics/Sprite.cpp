/*
 * Makes sprites that cover a whole texture, either from a given texture or from a picture file,
 * whose stem names both.
 */
#include "engine/graphics/Sprite.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace Zelvo::Engine {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Vector2 pivot) {
    const Ref<Sprite> sprite = CreateAsset<Sprite>(texture->Name());
    sprite->_texture = texture;
    sprite->_area = {0, 0, texture->Width(), texture->Height()};
    sprite->_pivot = pivot;
    return sprite;
}

Ref<Asset> Sprite::Import(const std::string& path) {
    const Ref<Texture> texture = Texture::FromBytes(Files::ReadBytes(path), Path::Stem(path));
    // Has to come before Create, which reads the texture's name and size.
    if (!texture) throw std::runtime_error("not a picture that can be decoded");
    return Create(texture);
}

} // namespace Zelvo::Engine
