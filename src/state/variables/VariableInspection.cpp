/*
 * Builds the entries that describe a variable's events, subscribers and references. Events and
 * subscribers are stamped from the clock as they are constructed, events with the frame count and
 * subscribers with the time.
 */
#include "state/variables/VariableInspection.h"

namespace Zelvo::Utils::ScriptableVariables {

ScriptableVariableRuntimeEvent::ScriptableVariableRuntimeEvent(EventType type, std::string description,
                                                               Ref<Object> dispatcher)
    : Type(type),
      Dispatcher(dispatcher),
      Framestamp(static_cast<float>(App().GetClock().FrameCount())),
      Description(std::move(description)) {}

SubscriberInfo::SubscriberInfo(Ref<Object> subscriber) {
    // With no subscriber the members keep their defaults, and no time is stamped.
    if (!subscriber) return;
    *this = SubscriberInfo(subscriber->Name(), ToText(subscriber->InstanceId()), subscriber->TypeName());
    // Has to follow the assignment above, which replaces the whole object and would overwrite a
    // reference set earlier.
    Reference = subscriber;
}

SubscriberInfo::SubscriberInfo(std::string name, std::string id, std::string type)
    : Name(std::move(name)),
      Id(std::move(id)),
      Type(std::move(type)),
      SubscribedTime(static_cast<float>(App().GetClock().Time())) {}

ReferenceInfo::ReferenceInfo(Ref<Object> referencingObject, std::string referenceType, std::string memberName)
    : _referencingObject(referencingObject),
      _referenceType(std::move(referenceType)),
      _memberName(std::move(memberName)) {}

} // namespace Zelvo::Utils::ScriptableVariables
