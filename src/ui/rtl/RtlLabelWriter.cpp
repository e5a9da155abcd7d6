#include "ui/rtl/RtlLabelWriter.h"

namespace Zelvo::Localization {

void RtlLabelWriter::WriteLabel(Ref<Text> label, const std::string& raw) {
    if (raw != _lastRaw || _lastRendered.empty()) Render(label, raw);
    label->SetText(_lastRendered);
}

void RtlLabelWriter::Render(Ref<Text> label, const std::string& raw) {
    _lastRaw = raw;
    ResetBuilder(_rtlBuilder);
    _lastRendered = RtlTextUtility::FixIfNeeded(label, raw, &_rtlBuilder, &rtl);
    if (!std::exchange(aligmentHasBeenChecked, true))
        isRightAligment = label->GetHorizontalAlignment() == HorizontalAlignment::Right;
    RtlAlignmentUtility::ApplyHorizontal(label, RtlTextUtility::ShouldRenderRTL(raw, &rtl), isRightAligment);
}

} // namespace Zelvo::Localization
