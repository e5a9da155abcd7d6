#include "hub/RegisterTypes.h"

#include "hub/pictures/SpriteLoaders.h"

namespace Zelvo::Hub {

void RegisterPictureTypes(TypeRegistry& types) { types.Add<SpritesDataObject, SpriteLoader, AppButtonSpriteLoader>(); }

} // namespace Zelvo::Hub
