#include "services/http/Limits.h"

#include "base/text/Parse.h"
#include "engine/Engine.h"

#include <mutex>
#include <set>

namespace Zelvo::Utils {
namespace {

std::int64_t SettingAt(const std::string& key, std::int64_t fallback, std::int64_t most) {
    const Json* value = App().GetSettings().Find(key);
    if (!value) return fallback;
    if (const auto chosen = value->IsNumber() ? ParseInt64(value->Scalar()) : std::nullopt;
        chosen && *chosen > 0 && *chosen <= most) {
        return *chosen;
    }
    struct Warned {
        std::mutex mutex;
        std::set<std::string> keys;
    };
    Warned& warned = App().Shared<Warned>();
    const std::scoped_lock lock(warned.mutex);
    if (warned.keys.insert(key).second) {
        Log::Warning(fmt::format("The setting {} is not a number from 1 to {}, so it is {}.", key, most, fallback));
    }
    return fallback;
}

std::int64_t Setting(std::string_view name, std::int64_t fallback, std::int64_t most) {
    return SettingAt(fmt::format("limits.{}", name), fallback, most);
}

constexpr std::int64_t MiB = std::int64_t{1} << 20;

} // namespace

std::int64_t Limits::AnswerBytes() { return Setting("answerBytes", 4 * MiB, std::int64_t{1} << 31); }
std::int64_t Limits::PictureBytes() { return Setting("pictureBytes", 16 * MiB, std::int64_t{1} << 31); }
std::int64_t Limits::PictureFolderBytes() { return Setting("pictureFolderBytes", 48 * MiB, std::int64_t{1} << 40); }
int Limits::PictureSide() { return static_cast<int>(Setting("pictureSide", 2048, 8192)); }
std::int64_t Limits::LoggedBodyBytes() { return Setting("loggedBodyBytes", 4096, std::int64_t{1} << 31); }
std::int64_t Limits::RecordBundleBytes() { return Setting("recordBundleBytes", 64 * MiB, std::int64_t{1} << 31); }

std::int64_t Limits::SpareDiskBytes() {
    constexpr auto Default = static_cast<std::int64_t>(Devices::PackageLimits{}.spareBytes / MiB);
    return SettingAt("packages.spareMegabytes", Default, std::int64_t{1} << 30) * MiB;
}

std::int64_t Limits::UnannouncedDownloadBytes() {
    return SettingAt("packages.largestDownloadMegabytes", 4096, std::int64_t{1} << 30) * MiB;
}

Devices::PackageLimits Limits::Packages() {
    constexpr Devices::PackageLimits Defaults;
    const auto setting = [](const char* key, std::uint64_t fallback) {
        return static_cast<std::uint64_t>(SettingAt(key, static_cast<std::int64_t>(fallback), std::int64_t{1} << 31));
    };
    return {.spareBytes = static_cast<std::uint64_t>(SpareDiskBytes()),
            .largestExpansion = setting("packages.largestExpansion", Defaults.largestExpansion),
            .largestEntryCount = setting("packages.largestEntries", Defaults.largestEntryCount)};
}

} // namespace Zelvo::Utils
