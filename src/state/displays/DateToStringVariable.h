/*
 * Formats the current date after adding years, months and days, and stores it in dateVariable. The
 * text is computed on enabling or on a call of UpdateText, so it does not move on by itself at
 * midnight. dateVariable has to be set, as it is used without a test.
 */
#pragma once

#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Writes today's date, shifted, into a text variable whenever it is enabled.
class DateToStringVariable : public Component {
public:
    static void Describe(Type<DateToStringVariable>& type) {
        type.Field("dateVariable", &DateToStringVariable::dateVariable)
            .Field("addYears", &DateToStringVariable::addYears)
            .Field("addMonths", &DateToStringVariable::addMonths)
            .Field("addDays", &DateToStringVariable::addDays)
            .Operation("UpdateText", &DateToStringVariable::UpdateText);
    }

    void UpdateText() { dateVariable->SetValue(ChangeCurrentDate()); }
    std::string ChangeCurrentDate() const {
        // The order matters: from 15 January in a common year, one month and then 20 days reach 7
        // March, while days first would reach 4 March.
        return App().GetClock().Now().AddYears(addYears).AddMonths(addMonths).AddDays(addDays).Format("dd/MM/yyyy");
    }

    Ref<StringVariable> dateVariable;
    int addYears = 0, addMonths = 0, addDays = 0;

private:
    void OnEnable() override { UpdateText(); }
};

} // namespace Zelvo::Utils::ScriptableVariables
