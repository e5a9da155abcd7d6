#include "training/timers/TimerAids.h"

namespace Zelvo::Utils::Timers {

void PauseSimulation::Describe(Type<PauseSimulation>& type) {
    type.Operation("SimulationPaused", &PauseSimulation::SimulationPaused)
        .Operation("SimulationResumed", &PauseSimulation::SimulationResumed);
}

void TimerReadout::Describe(Type<TimerReadout>& type) {
    type.Field("timeVariable", &TimerReadout::timeVariable).Operation("SetTime", &TimerReadout::SetTime);
}

void IUBroadcastSystem::Describe(Type<IUBroadcastSystem>& type) {
    type.Field("pausableObjects", &IUBroadcastSystem::pausableObjects)
        .Operation("AddListenerToPausableObjects", &IUBroadcastSystem::AddListenerToPausableObjects)
        .Operation("PausePausableObjects", [](IUBroadcastSystem& self) { self.PausePausableObjects({}); })
        .Operation("ResumePausableObjects", [](IUBroadcastSystem& self) { self.ResumePausableObjects({}); });
}

void IUBroadcastSystem::PausePausableObjects(Ref<IUBroadcastSenderInterface>) {
    TellEach(&IPausableObject::PauseObject);
}

int IUBroadcastSystem::ResumePausableObjects(Ref<IUBroadcastSenderInterface>) {
    TellEach(&IPausableObject::ResumeObject);
    return GetPausableObjectsCount();
}

void IUBroadcastSystem::TellEach(void (IPausableObject::*request)()) const {
    for (const Ref<IPausableObject>& object : std::vector(pausableObjects)) {
        if (object) std::invoke(request, *object);
    }
}

} // namespace Zelvo::Utils::Timers
