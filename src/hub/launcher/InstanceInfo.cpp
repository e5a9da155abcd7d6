#include "hub/launcher/InstanceInfo.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/Device.h"
#include "hub/settings/Console.h"
#include "hub/settings/PreferenceKeys.h"
#include "services/http/Secrets.h"

namespace ZelvoLauncher::Data::LauncherDatabase::Models {

void InstanceModel::Describe(Type<InstanceModel>& type) {
    type.Field("ProfileId", &InstanceModel::ProfileId)
        .Field("ProfileName", &InstanceModel::ProfileName)
        .Field("ClientCode", &InstanceModel::ClientCode);
}

} // namespace ZelvoLauncher::Data::LauncherDatabase::Models

namespace ZelvoLauncher::Data::Classes {
namespace {

/// The most that the file is read to: it holds three texts.
constexpr std::int64_t LargestFile = std::int64_t{1} << 20;

InstanceModel& Instance() { return App().Shared<InstanceModel>(); }
std::string FilePath() { return Path::Join(InstanceInfo::localLowZelvoPath(), InstanceInfo::fileName); }

void ReportIfEmpty(const OptionalText& value, std::string_view name) {
    if (IsNoneOrEmpty(value)) Log::Error(fmt::format("[InstanceInfoManager] {} is null or empty.", name));
}

} // namespace

std::string InstanceInfo::localLowZelvoPath() {
    return Path::Join(App().GetDevice().GetStorage().LocalApplicationDataFolder() + "Low", "Zelvo");
}

const InstanceModel& InstanceInfo::instance() { return Instance(); }

Async<bool> InstanceInfo::LoadDataAsync() {
    co_return TryWithData("loading", [] {
        if (Files::Exists(FilePath())) {
            try {
                Instance() = ParseJson<InstanceModel>(Files::ReadSharedText(FilePath(), LargestFile));
            } catch (const std::exception& error) {
                if (IsDamage(error)) SetAsideDamaged(FilePath(), error.what());
                throw;
            }
        } else {
            SetInstanceInfo(std::nullopt, std::nullopt, std::nullopt);
        }
    });
}

void InstanceInfo::SetInstanceInfo(OptionalText clientCode, OptionalText profileId, OptionalText profileName) {
    Instance() = {std::move(profileId), std::move(profileName), std::move(clientCode)};
    PersistData();
}

void InstanceInfo::PersistData() {
    TryWithData("persisting", [] { Files::Replace(FilePath(), ToJson(Instance()).Dump(), Files::Access::OwnerOnly); });
}

void InstanceInfoManager::Describe(Type<InstanceInfoManager>& type) {
    type.Field("clientCode", &InstanceInfoManager::clientCode)
        .Operation("Load", &InstanceInfoManager::Load)
        .Operation("Set", &InstanceInfoManager::Set);
}

OwnedAsync<> InstanceInfoManager::Load() { co_await InstanceInfo::LoadDataAsync(); }

void InstanceInfoManager::Set() {
    const OptionalText code = clientCode->Value();
    const std::string userId = App().GetPreferences().GetText(PreferenceKeys::LastUserId);
    const std::string userName = App().GetPreferences().GetText(PreferenceKeys::LastUserName);
    ReportIfEmpty(code, "clientCodeStr");
    ReportIfEmpty(userId, "lastUserId");
    ReportIfEmpty(userName, "lastUserName");

    InstanceInfo::SetInstanceInfo(code, userId, userName);
    Log::Info(fmt::format("[InstanceInfoManager] Info persisted to file: ({},{},{})", SecretMask, userId, userName));
}

} // namespace ZelvoLauncher::Data::Classes
