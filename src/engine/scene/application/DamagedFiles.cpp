/*
 * Moves a damaged file out of the way and logs the outcome, so the caller learns whether the path
 * is free to write.
 */
#include "engine/scene/application/DamagedFiles.h"

#include "base/files/Aside.h"
#include "engine/scene/application/Application.h"
#include "engine/scene/application/Log.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

bool SetAsideDamaged(const std::string& path, std::string_view problem) {
    try {
        // The name takes its time from the application's clock, so an application must exist.
        const std::string aside = Files::SetAside(path, App().GetClock().Now());
        Log::Warning(fmt::format("{} is damaged ({}). It has been set aside as {}", path, problem, aside));
        return true;
    } catch (const FileError& error) {
        Log::Error(fmt::format("{} is damaged ({}), and could not be set aside: {}", path, problem, error.what()));
        return false;
    }
}

} // namespace Zelvo::Engine
