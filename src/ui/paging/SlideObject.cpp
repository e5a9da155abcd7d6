#include "ui/paging/SlideObject.h"

namespace Zelvo::Interfaces {

void SlideObject::Describe(Type<SlideObject>& type) {
    type.Field("_translationDictionary", &SlideObject::_translationDictionary)
        .Field("title", &SlideObject::title)
        .Field("observation", &SlideObject::observation)
        .Field("image", &SlideObject::image)
        .Field("sceneObjectPrefix", &SlideObject::sceneObjectPrefix)
        .Field("titleIdPrefix", &SlideObject::titleIdPrefix)
        .Field("observationIdPrefix", &SlideObject::observationIdPrefix)
        .Field("imagePath", &SlideObject::imagePath)
        .Field("OnImageNotFound", &SlideObject::OnImageNotFound)
        .Field("OnProcessTextTitle", &SlideObject::OnProcessTextTitle)
        .Field("OnProcessTextObservation", &SlideObject::OnProcessTextObservation)
        .Operation("Setup", &SlideObject::Setup)
        .Operation("SetupWithCurrentErrorID", &SlideObject::SetupWithCurrentErrorID)
        .Operation("SetSceneObjectName", &SlideObject::SetSceneObjectName)
        .Operation("SetTitleText", &SlideObject::SetTitleText)
        .Operation("SetObservationText", &SlideObject::SetObservationText)
        .Operation("SetImage", &SlideObject::SetImage);
}

void SlideObject::Setup(const std::string& id) {
    _currentErrorSlideId = id;
    SetSceneObjectName(sceneObjectPrefix + id);
    SetupWithCurrentErrorID();
    SetImage(imagePath + id);
}

void SlideObject::SetupWithCurrentErrorID() {
    if (!_currentErrorSlideId) return;
    SetTitleText(titleIdPrefix + *_currentErrorSlideId);
    SetObservationText(observationIdPrefix + *_currentErrorSlideId);
}

void SlideObject::SetTitleText(const std::string& key) {
    if (!title) return;
    const OptionalText value = TranslationOf(key);
    title->Owner().SetActive(value.has_value());
    if (value) TriggerProcessEvent(*value, OnProcessTextTitle);
    Log::Info(value ? "title: " + *value : "title: titleId (" + key + ") not found");
}

void SlideObject::SetObservationText(const std::string& key) {
    if (!observation) return;
    const OptionalText value = TranslationOf(key);
    if (value) TriggerProcessEvent(*value, OnProcessTextObservation);
    Log::Info(value ? "observation: " + *value : "observation: ObservationTextId(" + key + ") not found");
}

void SlideObject::SetImage(const std::string& path) {
    Ref<Sprite> sprite;
    Contained(this, [&] { sprite = LoadAsset<Sprite>(path); });
    sprite ? image->SetSprite(sprite) : OnImageNotFound.Invoke();
}

void SlideObject::TriggerProcessEvent(const std::string& text, const ProcessEvent& event) {
    if (!event.Wired().empty()) event.Invoke(text, {});
}

void SlideObject::OnEnable() {
    _translationDictionary->OnValueChanged.Add(this, &SlideObject::SetupWithCurrentErrorID);
}
void SlideObject::OnDisable() {
    _translationDictionary->OnValueChanged.Remove(this, &SlideObject::SetupWithCurrentErrorID);
}

OptionalText SlideObject::TranslationOf(const std::string& key) const {
    OptionalText value = _translationDictionary->GetValue(key);
    return value == key ? std::nullopt : value;
}

} // namespace Zelvo::Interfaces
