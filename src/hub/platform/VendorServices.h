#pragma once

// Components through which a scene reaches what the headset's maker offers.

#include "hub/Namespaces.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Switches hand tracking on, on a Pico business headset.
class PicoHandtrackingSettingController : public Component {
public:
    static void Describe(Type<PicoHandtrackingSettingController>& type);
    void EnableHandtrackingState();
};

/// Opens an application's page in the Pico business store. A headset without the store only logs that.
class PicoStoreExecutor : public Component {
public:
    static void Describe(Type<PicoStoreExecutor>& type);
    void Execute();

private:
    Ref<StringVariable> picoStoreAppId, picoStoreAppPackageName;
};

/// Opens an item's page in the Quest store. A headset without the store only logs that.
class QuestStoreExecutor : public Component {
public:
    static void Describe(Type<QuestStoreExecutor>& type);
    void OpenStoreItem();

private:
    Ref<StringVariable> storeItemId;
};

/// Reads one of the device's identifiers into a variable.
class SerialNumberGetter : public Component {
public:
    static void Describe(Type<SerialNumberGetter>& type);
    void SetAndroidId();
    /// From the Pico enterprise service.
    void SetSerialNumber();

private:
    Ref<StringVariable> serialNumber;
};

} // namespace Zelvo::Hub
