/*
 * Makes the graphics assets and components known to the registry, and hooks picture files up to
 * the sprite importer.
 */
#include "engine/graphics/RegisterTypes.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Effects.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/VideoPlayer.h"

namespace Zelvo::Engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Sprite, Material, Mesh, VideoClip>();
    types.Add<MeshRenderer, SpriteRenderer, LineRenderer, ParticleSystem, HighlightEffect, Camera, VideoPlayer>();
    // One importer serves all three, as it decodes the bytes and takes just the name from the
    // path.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) types.AddImporter(extension, &Sprite::Import);
}

} // namespace Zelvo::Engine
