#pragma once

#include "state/logging/ExecutionDebugLog.h"
#include "state/variables/EnumVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Tells each of its entries whether an EnumVariable has one of that entry's values.
class EnumActions : public Component {
public:
    /// One without values is the entry for the empty value. While the value is empty, no entry is told of a mismatch.
    class EnumActionsEntry {
    public:
        static void Describe(Type<EnumActionsEntry>& type);

        const std::vector<std::string>& Values() const { return _values; }
        const SceneEvent<>& OnMatch() const { return _onMatch; }
        const SceneEvent<>& OnMismatch() const { return _onMismatch; }
        bool Matches(const OptionalText& value) const;

    private:
        std::vector<std::string> _values;
        SceneEvent<> _onMatch, _onMismatch;
    };

    static void Describe(Type<EnumActions>& type);

    /// Does nothing unless IsActive.
    void ExecuteActions();
    /// None without a variable.
    std::vector<std::string> GetPossibleValues() const;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Read when the component is enabled.
    bool DispatchOnChange() const { return _dispatchOnChange; }
    void SetDispatchOnChange(bool dispatch) { _dispatchOnChange = dispatch; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValuesEdited() override;

    Ref<EnumVariable> _enumVariable;
    bool _dispatchOnChange = false, _executeOnEnable = false, _isActive = true;
    std::vector<EnumActionsEntry> _entries;
    ExecutionDebugLog _debugLog;
};

} // namespace Zelvo::Utils::ScriptableVariables
