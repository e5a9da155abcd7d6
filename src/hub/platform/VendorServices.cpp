#include "hub/platform/VendorServices.h"

#include "device/Device.h"

namespace Zelvo::Hub {
namespace {

/// Throws when the store is not on the device.
Devices::Intent StoreIntent(const std::string& store, std::string action, std::map<std::string, std::string> extras) {
    std::optional<Devices::Intent> intent = App().GetDevice().GetPackageManager().LaunchIntentFor(store);
    if (!intent) throw std::runtime_error(store + " is not installed.");
    intent->className = store + ".MainActivity";
    intent->action = std::move(action);
    intent->extras.merge(extras);
    return *intent;
}

} // namespace

void PicoHandtrackingSettingController::Describe(Type<PicoHandtrackingSettingController>& type) {
    type.Operation("EnableHandtrackingState", &PicoHandtrackingSettingController::EnableHandtrackingState);
}

void PicoHandtrackingSettingController::EnableHandtrackingState() {
    App().GetDevice().GetEnterpriseService().SwitchSystemFunction(Devices::SystemFunction::GestureRecognition, true);
}

void PicoStoreExecutor::Describe(Type<PicoStoreExecutor>& type) {
    type.Field("picoStoreAppId", &PicoStoreExecutor::picoStoreAppId)
        .Field("picoStoreAppPackageName", &PicoStoreExecutor::picoStoreAppPackageName)
        .Operation("Execute", &PicoStoreExecutor::Execute);
}

void PicoStoreExecutor::Execute() {
    Devices::Intent intent;
    try {
        intent = StoreIntent("com.picoxr.tobstore", "picovr.intent.action.storedetail",
                             {{"intent_extra_app_id", picoStoreAppId->Text()},
                              {"intent_extra_app_packagename", picoStoreAppPackageName->Text()},
                              {"intent_extra_type", "2"}});
    } catch (const std::exception& error) {
        Log::Info(fmt::format("PicoStoreExecutor: (Exception message) {}", error.what()));
        Log::Info("PicoStoreExecutor: Error opening store");
        return;
    }
    App().GetDevice().GetActivities().StartActivity(intent);
}

void QuestStoreExecutor::Describe(Type<QuestStoreExecutor>& type) {
    type.Field("storeItemId", &QuestStoreExecutor::storeItemId)
        .Operation("OpenStoreItem", &QuestStoreExecutor::OpenStoreItem);
}

void QuestStoreExecutor::OpenStoreItem() {
    Devices::Intent intent;
    try {
        intent = StoreIntent("com.oculus.vrshell", "android.intent.action.VIEW",
                             {{"uri", "/item/" + storeItemId->Text()}, {"intent_data", "systemux://store"}});
    } catch (const std::exception&) {
        Log::Info("MetaStoreExecutor: Error opening store");
        return;
    }
    App().GetDevice().GetActivities().StartActivity(intent);
}

void SerialNumberGetter::Describe(Type<SerialNumberGetter>& type) {
    type.Field("serialNumber", &SerialNumberGetter::serialNumber)
        .Operation("SetAndroidId", &SerialNumberGetter::SetAndroidId)
        .Operation("SetSerialNumber", &SerialNumberGetter::SetSerialNumber);
}

void SerialNumberGetter::SetAndroidId() { serialNumber->SetValue(App().GetDevice().GetIdentity().AndroidId()); }

void SerialNumberGetter::SetSerialNumber() {
    serialNumber->SetValue(App().GetDevice().GetEnterpriseService().EquipmentSerialNumber());
}

} // namespace Zelvo::Hub
