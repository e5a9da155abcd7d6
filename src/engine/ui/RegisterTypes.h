/*
 * Declares the call that registers the UI's components and the graphics types.
 */
#pragma once

namespace Zelvo::Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
