#pragma once

#include "support/Bench.h"

namespace Zelvo::Bench {

/// Gives the application the hub's types and a library scene, "Library", whose buttons show their pictures and whose
/// filters let every application of the catalogue asset "Catalogue" through.
void WriteLibrary(BenchApp& app);

} // namespace Zelvo::Bench
