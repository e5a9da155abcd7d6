/*
 * Picks a sprite or a video clip by key and language and puts it on its component. The base hooks
 * Translate to both variables, and a subclass's Translate builds the path, loads the asset and
 * falls back when nothing is found. Both variables must be set before enabling, as they are
 * dereferenced untested.
 */
#include "ui/translation/TranslatableMedia.h"

#include "ui/languages/JsonTranslationDictionaryLoader.h"

namespace Zelvo::Localization {

void TranslatableMedia::Describe(Type<TranslatableMedia>& type) {
    type.Field("_currentLanguage", &TranslatableMedia::_currentLanguage)
        .Field("_translationKey", &TranslatableMedia::_translationKey)
        .Operation("Translate", &TranslatableMedia::Translate);
}

void TranslatableMedia::OnEnable() {
    for (const auto& variable : {_currentLanguage, _translationKey})
        variable->OnValueChanged.Add(this, &TranslatableMedia::Translate);
    // Applies the values already there, without waiting for a change.
    Translate();
}

void TranslatableMedia::OnDisable() {
    for (const auto& variable : {_currentLanguage, _translationKey})
        variable->OnValueChanged.Remove(this, &TranslatableMedia::Translate);
}

void ScriptableTranslatableImage::Describe(Type<ScriptableTranslatableImage>& type) {
    type.Base<TranslatableMedia>().Field("_image", &ScriptableTranslatableImage::_image);
}

void ScriptableTranslatableImage::Translate() {
    const std::string plain = "Sprites/" + _translationKey->Text();
    Ref<Sprite> sprite;
    // Key "flag" with language "es" tries "Sprites/flag_es", then "Sprites/flag"; once a sprite is
    // found the second path is not loaded.
    for (const std::string& path : {plain + "_" + _currentLanguage->Text(), plain}) {
        if (!sprite) Contained(this, [&] { sprite = LoadAsset<Sprite>(path); });
    }
    // Also reached with no sprite, so the image is given null and does not keep the picture of the
    // previous key or language.
    _image->SetSprite(sprite);
}

void ScriptableTranslatableVideo::Describe(Type<ScriptableTranslatableVideo>& type) {
    type.Base<TranslatableMedia>()
        .Field("_video", &ScriptableTranslatableVideo::_video)
        .Field("_defaultLanguageExceptions", &ScriptableTranslatableVideo::_defaultLanguageExceptions)
        .Field("OnVideoReadyToPlay", &ScriptableTranslatableVideo::OnVideoReadyToPlay)
        .Operation("LoadVideo", &ScriptableTranslatableVideo::LoadVideo);
}

void ScriptableTranslatableVideo::Translate() {
    const std::string key = _translationKey->Text();
    // The fallback language is worked out only when the first load fails. If both fail, the event
    // is not raised.
    if (LoadVideo(key, _currentLanguage->Text()) || LoadVideo(key, GetVideoLanguage()))
        return OnVideoReadyToPlay.Invoke();
    Log::Error("No video found for translation key: " + key);
}

std::string ScriptableTranslatableVideo::GetVideoLanguage() const {
    return FallbackLanguage(_defaultLanguageExceptions, _currentLanguage->Text());
}

bool ScriptableTranslatableVideo::LoadVideo(const std::string& translationKey, const std::string& currentLanguage) {
    const std::string path = "Videos/" + translationKey + "_" + currentLanguage;
    Log::Info("Loading video from resources: " + path);
    const auto clip = LoadAsset<VideoClip>(path);
    // The player is touched only on success, so a failed try leaves its earlier clip in place.
    if (clip) _video->SetClip(clip);
    return static_cast<bool>(clip);
}

} // namespace Zelvo::Localization
