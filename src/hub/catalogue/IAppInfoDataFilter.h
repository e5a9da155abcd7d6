#pragma once

#include "hub/catalogue/AppInfoDataObject.h"

namespace ZelvoRarOD::Data {

/// Narrows a catalogue that has just been loaded.
class IAppInfoDataFilter : public Asset {
public:
    static void Describe(Type<IAppInfoDataFilter>& type) { type.Operation("Filter", &IAppInfoDataFilter::Filter); }
    virtual void Filter(Ref<AppInfoDataObject> data) = 0;
};

/// Keeps the entries that are meant to be shown in the library.
class AppInfoDataVisibleFilter : public IAppInfoDataFilter {
public:
    void Filter(Ref<AppInfoDataObject> data) override { data->KeepOnly(&AppInfo::Visible); }
};

} // namespace ZelvoRarOD::Data
