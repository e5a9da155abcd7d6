/*
 * Reads the stored user id and passes it on in a fixed order: variable, file, session. The id is
 * parsed before anything is touched, so a bad preference leaves all three as they were.
 */
#include "records/upload/ProfileIdSetter.h"

#include "base/files/Path.h"
#include "records/SharedFiles.h"
#include "records/recorders/SessionManager.h"
#include "state/plugins/SerializePlugin.h"

namespace Zelvo::Analytics {

void ProfileIdSetter::Describe(Type<ProfileIdSetter>& type) {
    type.Field("profileIdVariable", &ProfileIdSetter::profileIdVariable).Operation("Set", &ProfileIdSetter::Set);
}

void ProfileIdSetter::Set() {
    const std::optional<int> profileId = ParseInt(App().GetPreferences().GetText("lastUserId"));
    if (!profileId) throw std::invalid_argument("The preference \"lastUserId\" is not a profile id.");
    profileIdVariable->SetValue(*profileId);
    const auto plugin = LoadAsset<Utils::ScriptableVariables::IntSerializePlugin>("ProfileIdSerializePlugin");
    // The plugin works on the variable's value, so SetValue has to come before it.
    profileIdVariable->ExecutePlugin(plugin);
    // What a write of it that was killed before its rename left beside it.
    const std::string file = plugin->Location();
    Records::SweepLeftovers(Path::Parent(file), Path::FileName(file));
    // Last, because the session takes the id from the variable set above.
    SessionManager::UpdateProfileId();
}

} // namespace Zelvo::Analytics
