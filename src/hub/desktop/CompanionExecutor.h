#pragma once

#include "engine/Engine.h"

namespace Zelvo::Database {

/// Starts and closes the companion program that runs beside the hub on Windows. There is one companion, so everything
/// is static; the component only lets a scene call it.
class CompanionExecutor : public Component {
public:
    static void Describe(Type<CompanionExecutor>& type);

    /// Under the data folder. The file's name is the setting `companion.executable`.
    static std::string CompanionPath();

    /// Starts it in Spanish or English, by the asset "CurrentLanguage". One that this hub has started comes to the
    /// front instead, and one that somebody else has is left alone. Throws DeviceError when it cannot be started.
    static void LaunchZelvoCompanion(const std::string& dataPath);
    static void BringToFront(const std::string& title);
    /// Asks the one that this hub has started to close, and kills it if it does not at once.
    static void QuitCompanion();
};

} // namespace Zelvo::Database
