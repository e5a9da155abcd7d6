#include "records/upload/ProfileIdSetter.h"

#include "records/recorders/SessionManager.h"

namespace Zelvo::Analytics {

void ProfileIdSetter::Describe(Type<ProfileIdSetter>& type) {
    type.Field("profileIdVariable", &ProfileIdSetter::profileIdVariable).Operation("Set", &ProfileIdSetter::Set);
}

void ProfileIdSetter::Set() {
    const std::optional<int> profileId = ParseInt(App().GetPreferences().GetText("lastUserId"));
    if (!profileId) throw std::invalid_argument("The preference \"lastUserId\" is not a profile id.");
    profileIdVariable->SetValue(*profileId);
    profileIdVariable->ExecutePlugin(LoadAsset<IScriptableVariablePlugin>("ProfileIdSerializePlugin"));
    SessionManager::UpdateProfileId();
}

} // namespace Zelvo::Analytics
