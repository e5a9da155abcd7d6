#pragma once

#include "state/logging/ExecutionDebugLog.h"
#include "state/references/ScriptableReference.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Raises one of three events, by how a number compares with another.
class ComparisonActions : public Component {
public:
    static void Describe(Type<ComparisonActions>& type);

    /// Raises none when either is NaN.
    void ExecuteActions();

private:
    virtual std::partial_ordering Compare() const = 0;

    SceneEvent<> _equalActions, _biggerThanActions, _smallerThanActions;
};

/// Compares two integers, each a constant or a variable: on request, or at each change of either.
class IntActions : public ComparisonActions {
public:
    static void Describe(Type<IntActions>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::partial_ordering Compare() const override { return _intVariable.Value() <=> _compareTo.Value(); }

    IntReference _intVariable, _compareTo;
    bool _dispatchOnChange = false;
    ExecutionDebugLog _debugLog;
};

/// Compares a variable with a constant. Obsolete: Use IntActions.
class IntVariableActions : public ComparisonActions {
public:
    static void Describe(Type<IntVariableActions>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::partial_ordering Compare() const override { return _intVariable->Value() <=> _compareTo; }

    Ref<IntVariable> _intVariable;
    int _compareTo = 0;
    bool _dispatchOnChange = false;
};

/// Compares a variable with a constant on request. Less than 0.01 apart is equal.
class FloatVariableActions : public ComparisonActions {
public:
    static void Describe(Type<FloatVariableActions>& type);

private:
    std::partial_ordering Compare() const override;

    Ref<FloatVariable> _floatVariable;
    float _compareTo = 0;
};

/// Tells on request whether a variable has exactly a given text. None is not the empty text.
class StringActions : public Component {
public:
    static void Describe(Type<StringActions>& type);

    void ExecuteActions() { (_stringVariable->Value() == _compareTo ? _matches : _doesNotMatch).Invoke(); }

private:
    Ref<StringVariable> _stringVariable;
    OptionalText _compareTo;
    SceneEvent<> _matches, _doesNotMatch;
    ExecutionDebugLog _debugLog;
};

} // namespace Zelvo::Utils::ScriptableVariables
