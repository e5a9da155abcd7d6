#pragma once

#include "hub/Namespaces.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Hub {

/// Keeps one class of variable in the preferences.
class ISettingsHandler {
public:
    virtual ~ISettingsHandler() = default;
    /// Reaches the disk at once.
    virtual void Save(const std::string& name, Ref<ScriptableVariable> variable) const = 0;
    /// A name that was never saved gives 0, or the empty text.
    virtual void Load(const std::string& name, Ref<ScriptableVariable> variable) const = 0;
};

/// For an IntVariable.
class IntSettingsHandler : public ISettingsHandler {
public:
    void Save(const std::string& name, Ref<ScriptableVariable> variable) const override;
    void Load(const std::string& name, Ref<ScriptableVariable> variable) const override;
};

/// For a FloatVariable.
class FloatSettingsHandler : public ISettingsHandler {
public:
    void Save(const std::string& name, Ref<ScriptableVariable> variable) const override;
    void Load(const std::string& name, Ref<ScriptableVariable> variable) const override;
};

/// For a StringVariable.
class StringSettingsHandler : public ISettingsHandler {
public:
    void Save(const std::string& name, Ref<ScriptableVariable> variable) const override;
    void Load(const std::string& name, Ref<ScriptableVariable> variable) const override;
};

} // namespace Zelvo::Hub
