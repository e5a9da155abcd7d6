#pragma once

#include "engine/ui/controls/InputField.h"
#include "ui/rtl/RtlTextUtility.h"

namespace Zelvo::Localization {

/// Shapes and right-aligns an input field's text while that is Arabic.
class RTLInputFieldRuntimeToggle : public Component {
public:
    static void Describe(Type<RTLInputFieldRuntimeToggle>& type);

    void SetRTL(bool enabled);
    void OnValueChanged(const std::string& value);

protected:
    void OnCreate() override;

private:
    void Refresh();

    Ref<InputField> input;                                                    ///< Its own when none.
    std::shared_ptr<RTLFixSettings> rtl = std::make_shared<RTLFixSettings>(); ///< Shared with the preprocessor.
    std::shared_ptr<RtlTextPreprocessor> _preprocessor = std::make_shared<RtlTextPreprocessor>();
};

} // namespace Zelvo::Localization
