#pragma once

#include "state/variables/FloatVariable.h"
#include "training/timers/SimpleTimers.h"
#include "training/timers/Timer.h"

namespace Zelvo::Utils::Timers {

/// Stops scaled time, and lets it run again at the normal pace.
class PauseSimulation : public Component {
public:
    static void Describe(Type<PauseSimulation>& type);

    void SimulationPaused() { App().GetClock().SetTimeScale(0); }
    void SimulationResumed() { App().GetClock().SetTimeScale(1); }
};

/// Copies the reading of a timer on its own object into a variable, on request.
class TimerReadout : public Component {
public:
    static void Describe(Type<TimerReadout>& type);

    void SetTime() { timeVariable->SetValue(Reading()); }

private:
    virtual float Reading() const = 0;

    Ref<FloatVariable> timeVariable;
};

/// The seconds that a Timer has left.
class SetTimerToVariable : public TimerReadout {
    float Reading() const override { return GetComponent<Timer>()->Counter(); }
};

/// The seconds that a GenericTimer has run.
class SetGenericTimerToVariable : public TimerReadout {
    float Reading() const override { return GetComponent<GenericTimer>()->seconds; }
};

/// Whoever asks an IUBroadcastSystem to pause or resume. The system does not call it back.
class IUBroadcastSenderInterface {
public:
    virtual ~IUBroadcastSenderInterface() = default;
    virtual void PauseCallback() = 0;
    virtual void PauseCallbackFailure() = 0;
    virtual void ResumeCallback() = 0;
};

/// Pauses and resumes a chosen list of objects together, passing over those that were destroyed.
class IUBroadcastSystem : public Component {
public:
    static void Describe(Type<IUBroadcastSystem>& type);

    void AddListenerToPausableObjects(Ref<IPausableObject> listener) { pausableObjects.push_back(listener); }
    void PausePausableObjects(Ref<IUBroadcastSenderInterface> sender);
    /// Gives the length of the list.
    int ResumePausableObjects(Ref<IUBroadcastSenderInterface> sender);
    int GetPausableObjectsCount() const { return static_cast<int>(pausableObjects.size()); }

private:
    void TellEach(void (IPausableObject::*request)()) const;

    std::vector<Ref<IPausableObject>> pausableObjects;
};

} // namespace Zelvo::Utils::Timers
