#pragma once

#include "state/variables/BoolVariable.h"

namespace ZelvoXRTemplate::Utils::VariableInspector {

using namespace Zelvo;

/// One named value that an inspector canvas can show.
class DebugCanvasItem : public Asset {
public:
    using TextAction = std::function<void(const std::string& text)>;

    virtual const TextAction& ValueUpdated() const = 0;
    virtual void SetValueUpdated(TextAction action) = 0;
    virtual std::string GetValue() const = 0;
    virtual std::string GetName() const = 0;
};

/// Shows a bool variable under its asset's name. The canvas hears of a change only through UpdateValue.
class BoolCanvasInspection : public DebugCanvasItem {
public:
    static void Describe(Type<BoolCanvasInspection>& type) {
        type.Base<DebugCanvasItem>()
            .Field("_boolVariable", &BoolCanvasInspection::_boolVariable)
            .Operation("UpdateValue", &BoolCanvasInspection::UpdateValue);
    }

    const TextAction& ValueUpdated() const override { return _valueUpdated; }
    void SetValueUpdated(TextAction action) override { _valueUpdated = std::move(action); }
    std::string GetValue() const override { return ToText(_boolVariable->Value()); }
    std::string GetName() const override { return _boolVariable->Name(); }

    void UpdateValue() const {
        if (_valueUpdated) _valueUpdated(GetValue());
    }

private:
    Ref<BoolVariable> _boolVariable;
    TextAction _valueUpdated;
};

} // namespace ZelvoXRTemplate::Utils::VariableInspector
