#pragma once

#include "support/Bench.h"

namespace Zelvo::Bench {

/// The hub's memory while its library shows large pictures.
void MeasurePictures(Report& report);

} // namespace Zelvo::Bench
