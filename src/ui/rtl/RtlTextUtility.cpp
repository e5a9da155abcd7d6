#include "ui/rtl/RtlTextUtility.h"

#include "base/text/Utf16.h"
#include "engine/ui/text/ArabicShaper.h"

namespace Zelvo::Localization {
namespace {

bool IsJunk(char32_t c) { return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || c == 0x00B4; }

std::string Without(std::string_view text, bool (*isDropped)(char32_t)) {
    std::u16string units = ToUtf16(text);
    std::erase_if(units, isDropped);
    return ToUtf8(units);
}

std::string Shape(const std::string& cleaned, const RTLFixSettings& settings) {
    return ShapeArabic(cleaned, {settings.farsi, settings.fixTextTags, settings.preserveNumbers});
}

std::string KeptIn(std::string* builder, std::string text) { return builder ? *builder = text : text; }

} // namespace

void RTLFixSettings::Describe(Type<RTLFixSettings>& type) {
    type.Field("enabled", &RTLFixSettings::enabled)
        .Field("onlyIfArabicDetected", &RTLFixSettings::onlyIfArabicDetected)
        .Field("farsi", &RTLFixSettings::farsi)
        .Field("fixTextTags", &RTLFixSettings::fixTextTags)
        .Field("preserveNumbers", &RTLFixSettings::preserveNumbers);
}

bool RtlTextUtility::ShouldRenderRTL(std::string_view raw, const RTLFixSettings* settings) {
    return settings && settings->enabled && !raw.empty() && (!settings->onlyIfArabicDetected || ContainsArabic(raw));
}

std::string RtlTextUtility::FixIfNeeded(Ref<Text> textComponent, const std::string& raw, std::string* builder,
                                        const RTLFixSettings* settings) {
    const bool rtl = ShouldRenderRTL(raw, settings);
    SetComponentRTL(textComponent, rtl);
    return rtl ? KeptIn(builder, ReverseCharacters(Shape(CleanBidiJunk(raw), *settings))) : raw;
}

std::string RtlTextUtility::FixOnlyTextIfNeeded(const std::string& raw, std::string* builder,
                                                const RTLFixSettings* settings) {
    if (!settings || !settings->enabled || raw.empty()) return raw;
    const std::string cleaned = CleanBidiJunk(raw);
    return settings->onlyIfArabicDetected && !ContainsArabic(cleaned) ? raw
                                                                      : KeptIn(builder, Shape(cleaned, *settings));
}

void RtlTextUtility::SetComponentRTL(Ref<Text> textComponent, bool rtl) {
    if (textComponent) textComponent->SetRightToLeft(rtl);
}

std::string RtlTextUtility::CleanBidiJunk(const std::string& s) {
    return !s.empty() && HasBidiJunk(s) ? Without(s, IsJunk) : s;
}

bool RtlTextUtility::HasBidiJunk(std::string_view s) {
    const bool hasJunk = std::ranges::any_of(ToUtf16(s), IsJunk);
    Log::Info("bidi: " + ToText(hasJunk));
    return hasJunk;
}

bool RtlTextUtility::IsArabicChar(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
    return std::ranges::any_of(Ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool RtlTextUtility::ContainsArabic(std::string_view s) { return std::ranges::any_of(ToUtf16(s), IsArabicChar); }
std::string RtlTextUtility::RemoveArabicChars(std::string_view s) { return Without(s, IsArabicChar); }

void RtlAlignmentUtility::ApplyHorizontal(Ref<Text> text, bool isRtl, bool hasRightAligment) {
    if (!text || hasRightAligment || text->GetHorizontalAlignment() == HorizontalAlignment::Center) return;
    text->SetHorizontalAlignment(isRtl ? HorizontalAlignment::Right : HorizontalAlignment::Left);
}

std::string RtlTextPreprocessor::PreprocessText(const std::string& text) {
    if (!_lastOut || text != _lastIn) {
        _lastOut = RtlTextUtility::FixOnlyTextIfNeeded(text, &_builder, settings.get());
        _lastIn = text;
    }
    return *_lastOut;
}

} // namespace Zelvo::Localization
