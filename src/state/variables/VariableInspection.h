#pragma once

// What a variable keeps for those who inspect it.

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

/// One thing that happened to a variable.
struct ScriptableVariableRuntimeEvent {
    enum class EventType { ForceValueWithoutNotify, SetValue, SetValueAndNotify, Subscribe, Unsubscribe, Lock, Unlock };

    ScriptableVariableRuntimeEvent(EventType type, std::string description, Ref<Object> dispatcher);

    EventType Type;
    Ref<Object> Dispatcher;
    float Framestamp;
    std::string Description;
};

struct SubscriberInfo {
    /// All empty for none.
    explicit SubscriberInfo(Ref<Object> subscriber);
    SubscriberInfo(std::string name, std::string id, std::string type);

    std::string Name, Id, Type;
    float SubscribedTime = 0; ///< Seconds since start-up.
    Ref<Object> Reference;
};

class ReferenceInfo {
public:
    ReferenceInfo(Ref<Object> referencingObject, std::string referenceType, std::string memberName);

    Ref<Object> ReferencingObject() const { return _referencingObject; }
    const std::string& ReferenceType() const { return _referenceType; }
    const std::string& MemberName() const { return _memberName; }

private:
    Ref<Object> _referencingObject;
    std::string _referenceType, _memberName;
};

} // namespace Zelvo::Utils::ScriptableVariables
