#pragma once

#include "hub/catalogue/IAppInfoDataFilter.h"
#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

/// Narrows a catalogue to what is installed. An entry whose builds are malformed is logged and left out.
class AppInfoDataInstalledFilter : public IAppInfoDataFilter {
public:
    void Filter(Ref<AppInfoDataObject> data) override;
};

/// A question about one application, by which an AppPlatformVisibilityController shows or hides its button.
class IAppFilter : public Asset {
public:
    static void Describe(Type<IAppFilter>& type) { type.Field("appStatusObject", &IAppFilter::appStatusObject); }
    virtual bool Filter(const std::string& appName) const = 0;

protected:
    Ref<AppStatusObject> appStatusObject;
};

class AppDownloadedFilter : public IAppFilter {
public:
    bool Filter(const std::string& appName) const override { return appStatusObject->IsAppDownloaded(appName); }
};

class AppInstalledFilter : public IAppFilter {
public:
    bool Filter(const std::string& appName) const override { return appStatusObject->IsAppInstalled(appName); }
};

class AppTrueFilter : public IAppFilter {
public:
    bool Filter(const std::string&) const override { return true; }
};

} // namespace Zelvo::Hub
