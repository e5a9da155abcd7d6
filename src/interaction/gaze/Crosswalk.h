#pragma once

#include "interaction/gaze/RayEvaluator.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

/// A zone that knows whether the player is in it. The last accepted collider to enter or leave decides.
class CrosswalkController : public Component, public ITriggerListener {
public:
    static void Describe(Type<CrosswalkController>& type);

    bool IsInsideThisCrosswalk() const { return _isInside; }

    SceneEvent<> OnEnter, OnExit;

private:
    void OnTriggerEnter(Ref<Collider> other) override { Cross(other, true); }
    void OnTriggerExit(Ref<Collider> other) override { Cross(other, false); }
    void Cross(Ref<Collider> other, bool isInside);

    OptionalTags rayInteractorTags;
    bool _isInside = false;
};

/// Fails only a player who stands on the crosswalk without having looked at every target.
class CrosswalkSensorEvaluator : public RayEvaluator {
public:
    static void Describe(Type<CrosswalkSensorEvaluator>& type);

private:
    bool HasEvaluationSucceed() const override;

    Ref<CrosswalkController> crosswalkController;
};

/// An aid that positions its object for the author. It acts only in a template, where nothing runs, and never in a
/// loaded scene.
class EditTimePlacement : public Component {
public:
    static void Describe(Type<EditTimePlacement>& type);

    /// For an authoring tool to call in each of its frames.
    void OnEditorFrame();

protected:
    bool IsBeingEdited() const { return Owner().IsTemplate(); }
    virtual void Place() = 0;
};

/// Stretches a crosswalk's zone between the first two sensors under its parent.
class CrosswalkControllerPlacement : public EditTimePlacement {
public:
    static void Describe(Type<CrosswalkControllerPlacement>& type);

private:
    void OnValuesEdited() override;
    void Place() override;

    float width = 0, height = 0, sensorWidth = 0;
    std::vector<Ref<RaySensor>> sensors;
};

/// Turns a sensor away from the other of its pair.
class CrosswalkSensorPlacement : public EditTimePlacement {
public:
    static void Describe(Type<CrosswalkSensorPlacement>& type);

private:
    void Place() override;

    Ref<RaySensor> _siblingSensor;
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
