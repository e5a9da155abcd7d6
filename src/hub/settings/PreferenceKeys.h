#pragma once

/// What the hub keeps in the preferences. Flags are the texts "True" and "False".
namespace Zelvo::Hub::PreferenceKeys {

// Who logged in last. Logging out removes these.
inline constexpr const char* LastUserEmail = "lastUserEmail";
inline constexpr const char* LastUserCode = "lastUserCode";
inline constexpr const char* LastUserId = "lastUserId";
inline constexpr const char* LastUserName = "lastUserName"; ///< After a login by code, the type of user.
inline constexpr const char* ClientCode = "clientCode";     ///< After a login by code, the code that was typed.
inline constexpr const char* DeploymentGroup = "deploymentGroup";
inline constexpr const char* PlatformVersion = "platformVersion";

inline constexpr const char* RememberMeLoginByEmail = "rememberMeLoginByEmail";
inline constexpr const char* RememberMeLoginByCode = "rememberMeLoginByCode";
inline constexpr const char* LastLoginViewWasEmail = "lastLoginViewWasEmail";
inline constexpr const char* LastUser = "lastUser"; ///< Only read.
inline constexpr const char* TrainingStateByUser = "TrainingStateByUser";

// Both become the integer 1 before a simulation is launched.
inline constexpr const char* UserBackFromOtherApp = "UserBackFromOtherApp";
inline constexpr const char* ExecutionFromSimulationMode = "ExecutionFromSimulationMode";

} // namespace Zelvo::Hub::PreferenceKeys
