#pragma once

#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"
#include "state/collections/StringDictionary.h"

namespace Zelvo::Interfaces {

/// One slide of a result screen.
class ISlide {
public:
    virtual ~ISlide() = default;
    virtual void Setup(const std::string& id) = 0;
};

/// A slide that finds its title, remark and picture by its id. It does not write the two texts itself: the calls wired
/// to its process events do, usually through a TextProcessor. It is translated again when the dictionary changes.
class SlideObject : public Component, public ISlide {
public:
    /// The text, and a callback that is always empty.
    using ProcessEvent = SceneEvent<std::string, std::function<void()>>;

    static void Describe(Type<SlideObject>& type);

    void Setup(const std::string& id) override;
    void SetupWithCurrentErrorID();
    void SetSceneObjectName(std::string name) { SetName(std::move(name)); }
    /// Hides the title when the key has no translation.
    void SetTitleText(const std::string& key);
    void SetObservationText(const std::string& key);
    void SetImage(const std::string& path);
    /// Only when a scene file has wired something to the event.
    static void TriggerProcessEvent(const std::string& text, const ProcessEvent& event);

    SceneEvent<> OnImageNotFound;
    ProcessEvent OnProcessTextTitle, OnProcessTextObservation;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OptionalText TranslationOf(const std::string& key) const;

    Ref<StringDictionary> _translationDictionary;
    Ref<Text> title, observation;
    Ref<Image> image;
    std::string sceneObjectPrefix = "Slide_", titleIdPrefix = "RES_TXT_TIT_0", observationIdPrefix = "RES_TXT_OBS_0";
    std::string imagePath = "Slides/RES_IMG_0";
    OptionalText _currentErrorSlideId;
};

} // namespace Zelvo::Interfaces
