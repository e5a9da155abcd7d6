#pragma once

#include "ui/rtl/RtlTextUtility.h"

namespace Zelvo::Localization {

/// The part of a component that writes translations into one text: Arabic is shaped and aligned to the right, and a
/// text that comes again is not shaped again.
class RtlLabelWriter {
public:
    static void ResetBuilder(std::string& builder) { builder.clear(); }
    /// What was last written, as one would type it.
    const std::string& UnshapedText() const { return _lastRaw; }

protected:
    void WriteLabel(Ref<Text> label, const std::string& raw);

    RTLFixSettings rtl;
    bool isRightAligment = false, aligmentHasBeenChecked = false; ///< As the text was authored.

private:
    void Render(Ref<Text> label, const std::string& raw);

    std::string _rtlBuilder, _lastRaw, _lastRendered;
};

} // namespace Zelvo::Localization
