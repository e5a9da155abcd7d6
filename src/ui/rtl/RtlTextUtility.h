#pragma once

#include "engine/ui/text/Text.h"

namespace Zelvo::Localization {

/// When and how a text is shaped for right-to-left display. See ShapingOptions for the last three.
struct RTLFixSettings {
    static void Describe(Type<RTLFixSettings>& type);

    bool enabled = true, onlyIfArabicDetected = true;
    bool farsi = true, fixTextTags = false, preserveNumbers = true;
};

/// Decides when Arabic needs shaping, and cleans it of stray direction marks first. Settings may be null, which counts
/// as switched off. A builder, if one is given, is left holding the shaped text.
struct RtlTextUtility {
    static bool ShouldRenderRTL(std::string_view raw, const RTLFixSettings* settings);
    /// The text to give the component, whose right-to-left flag this sets. The component may be none.
    static std::string FixIfNeeded(Ref<Text> textComponent, const std::string& raw, std::string* builder,
                                   const RTLFixSettings* settings);
    /// For a component whose flag is clear.
    static std::string FixOnlyTextIfNeeded(const std::string& raw, std::string* builder,
                                           const RTLFixSettings* settings);
    static void SetComponentRTL(Ref<Text> textComponent, bool rtl);

    static std::string CleanBidiJunk(const std::string& s);
    static bool HasBidiJunk(std::string_view s);
    static bool IsArabicChar(char32_t c);
    static bool ContainsArabic(std::string_view s);
    static std::string RemoveArabicChars(std::string_view s);
};

struct RtlAlignmentUtility {
    /// Right for right-to-left text and left for other. Leaves alone a text that is centred, or was right-aligned
    /// anyway.
    static void ApplyHorizontal(Ref<Text> text, bool isRtl, bool hasRightAligment);
};

/// Shapes a text on its way to the screen, remembering the last.
class RtlTextPreprocessor : public ITextPreprocessor {
public:
    std::string PreprocessText(const std::string& text) override;
    /// Call it after changing the settings.
    void Forget() { _lastOut.reset(); }

    std::shared_ptr<RTLFixSettings> settings = std::make_shared<RTLFixSettings>();

private:
    std::string _builder, _lastIn;
    OptionalText _lastOut;
};

} // namespace Zelvo::Localization
