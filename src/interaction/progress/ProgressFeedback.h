#pragma once

#include "engine/ui/drawing/Image.h"
#include "interaction/progress/StoreOnContactProgress.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Shows a copy of a template while a wait runs, and feeds the progress to the receiver on that copy's root. The copy
/// exists while this is enabled.
class ProgressFeedback : public Component {
public:
    static void Describe(Type<ProgressFeedback>& type);

protected:
    /// What it logs, after the name of its class.
    struct Messages {
        std::string_view noReceiver, started, finished;
    };

    explicit ProgressFeedback(Messages messages) : _messages(messages) {}

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    /// None when there is nothing to follow.
    virtual std::optional<StoreOnContactProgressInfo> Progress() = 0;

private:
    void Show(bool isShown);
    std::string Line(std::string_view message) const { return fmt::format("[{}] {}", TypeName(), message); }

    Ref<SceneObject> feedbackTemplate;
    Ref<Transform> targetPositionTransform; ///< Where it appears; none for `heightOffset` metres above this.
    float heightOffset = 0.3f;

    Messages _messages;
    Ref<SceneObject> feedbackObject;
    Ref<IStoreOnContactProgressReceiver> progressReceiver;
    bool wasInProgress = false;
};

/// Fills an image as a wait goes on.
class StoreOnContactProgressDisplay : public Component, public IStoreOnContactProgressReceiver {
public:
    static void Describe(Type<StoreOnContactProgressDisplay>& type);

    void UpdateProgress(float elapsedTime, float totalTime, float normalizedProgress) override;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateProgress(0, 0, 0); }

    Ref<Image> progressImage; ///< None for the one on its own object.
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors

namespace Zelvo {
using XRInteractionKit::Interaction::Interactors::ProgressFeedback;
}
