#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Movement {

/// Blends one property of a transform to one of several preset values. An index outside the presets does nothing.
class Transformer : public Component {
public:
    /// Rotations are given as Euler angles.
    enum class TransformerMode { Position, LocalPosition, Rotation, LocalRotation, LocalScale, AnchoredPosition };

    static void Describe(Type<Transformer>& type);

    void SetPosition(int index) { SetLerp(TransformerMode::Position, index); }
    void SetLocalPosition(int index) { SetLerp(TransformerMode::LocalPosition, index); }
    void SetRotation(int index) { SetLerp(TransformerMode::Rotation, index); }
    void SetLocalRotation(int index) { SetLerp(TransformerMode::LocalRotation, index); }
    void SetLocalScale(int index) { SetLerp(TransformerMode::LocalScale, index); }
    void SetAnchoredPosition(int index) { SetLerp(TransformerMode::AnchoredPosition, index); }

    bool Finished() const { return _finished; }
    int CurrentIndex() const { return currentIndex; }

    SceneEvent<> OnFinished;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetLerp(TransformerMode mode, int index);
    void Blend(float amount);
    Vector3 Read(TransformerMode mode) const;
    void Write(TransformerMode mode, Vector3 value);

    int defaultOption = 0;
    TransformerMode startMode = TransformerMode::Position;
    std::vector<Vector3> options;
    float lerpTime = 0.25f;
    float smoothValue = 0.5f; ///< The power to which the progress is raised, when there is no curve.
    bool withCurve = false;
    Curve animationCurve;
    Ref<Transform> target; ///< Its own when empty.

    bool _finished = false;
    int currentIndex = 0;
    TransformerMode lerpMode = TransformerMode::Position;
    Vector3 startValue{0, 0, 0}, endValue{0, 0, 0};
    float timer = 0;
};

} // namespace Zelvo::Utils::Movement
