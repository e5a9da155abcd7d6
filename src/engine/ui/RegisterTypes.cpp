#include "engine/ui/RegisterTypes.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Rectangle.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Engine {

void RegisterUiTypes(TypeRegistry& types) { types.Add<Rectangle, Text, Slider>(); }

} // namespace Zelvo::Engine
