#pragma once

#include "support/Bench.h"

namespace Zelvo::Bench {

/// The hub's longest frame while a server holds back the size of a download.
void MeasureStalledSize(Report& report);

} // namespace Zelvo::Bench
