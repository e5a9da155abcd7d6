#pragma once

#include "engine/graphics/VideoPlayer.h"
#include "engine/ui/drawing/Image.h"
#include "state/collections/SerializableStringDictionary.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Localization {

/// The base of components that choose a resource named "<key>_<language>", when they are enabled and whenever either
/// changes. Here the key is the variable's value, not its name.
class TranslatableMedia : public Component {
public:
    static void Describe(Type<TranslatableMedia>& type);

    virtual void Translate() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<StringVariable> _currentLanguage, _translationKey;
};

/// From "Sprites/", falling back on the picture without a language, and then on none.
class ScriptableTranslatableImage : public TranslatableMedia {
public:
    static void Describe(Type<ScriptableTranslatableImage>& type);

    void Translate() override;

private:
    Ref<Image> _image;
};

/// From "Videos/", falling back on another language.
class ScriptableTranslatableVideo : public TranslatableMedia {
public:
    static void Describe(Type<ScriptableTranslatableVideo>& type);

    void Translate() override;
    /// The one to fall back on.
    std::string GetVideoLanguage() const;
    bool LoadVideo(const std::string& translationKey, const std::string& currentLanguage);

    SceneEvent<> OnVideoReadyToPlay;

private:
    Ref<VideoPlayer> _video;
    Ref<SerializableStringDictionary> _defaultLanguageExceptions;
};

} // namespace Zelvo::Localization
