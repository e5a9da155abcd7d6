#pragma once

#include "hub/Namespaces.h"
#include "state/variables/StringVariable.h"

namespace ZelvoLauncher::Data::LauncherDatabase::Models {

/// Who is logged in, for the desktop programs.
struct InstanceModel {
    static void Describe(Type<InstanceModel>& type);

    OptionalText ProfileId, ProfileName, ClientCode;
};

} // namespace ZelvoLauncher::Data::LauncherDatabase::Models

namespace ZelvoLauncher::Data::Classes {

/// Keeps the InstanceModel in the user's local application data. The client code may be a login code, so only its owner
/// can read the file. Failures are reported on the console only.
class InstanceInfo {
public:
    static constexpr std::string_view fileName = "InstanceInfo.json";
    /// The file's folder, which the hub does not create.
    static std::string localLowZelvoPath();
    static const InstanceModel& instance();

    /// Writes an empty record where there is no file. False when the file cannot be read.
    static Async<bool> LoadDataAsync();
    static void SetInstanceInfo(OptionalText clientCode, OptionalText profileId, OptionalText profileName);
    static void SetInstanceInfo() { PersistData(); }
    static void PersistData();
};

/// Lets a scene load the instance file, and write it after a login.
class InstanceInfoManager : public Component {
public:
    static void Describe(Type<InstanceInfoManager>& type);

    OwnedAsync<> Load();
    /// Writes also what is empty, with an error for each.
    void Set();

private:
    Ref<StringVariable> clientCode;
};

} // namespace ZelvoLauncher::Data::Classes
