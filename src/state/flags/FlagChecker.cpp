#include "state/flags/FlagChecker.h"

namespace Zelvo::Utils {

namespace {

/// `build` says which bits the running build has.
template <class Flag>
bool Admits(Flag setting, std::initializer_list<std::pair<Flag, bool>> build) {
    const auto isAdmitted = [&](const auto& bit) { return bit.second && FlagExtensions::Has(setting, bit.first); };
    return setting == Flag{} || std::ranges::any_of(build, isAdmitted);
}

} // namespace

void BoolFlag::Describe(Type<BoolFlag>& type) { type.Base<FlagChecker>().Field("flags", &BoolFlag::flags); }

void BoolVariableFlag::Describe(Type<BoolVariableFlag>& type) {
    type.Base<FlagChecker>()
        .Field("_boolVariable", &BoolVariableFlag::_boolVariable)
        .Field("_invert", &BoolVariableFlag::_invert);
}

void EnvironmentFlags::Describe(Type<EnvironmentFlags>& type) {
    type.Base<FlagChecker>().Field("flags", &EnvironmentFlags::flags);
}

bool EnvironmentFlags::CheckFlag() const {
    const Settings& build = App().GetSettings();
    return FlagExtensions::Has(flags,
                               build.isDevelopment || build.isEditor ? FlagItem::DEVELOPMENT : FlagItem::PRODUCTION);
}

void BuildFlags::Describe(Type<BuildFlags>& type) {
    type.Base<FlagChecker>()
        .Field("platform", &BuildFlags::platform)
        .Field("environment", &BuildFlags::environment)
        .Field("device", &BuildFlags::device)
        .Field("specialDefineSymbols", &BuildFlags::specialDefineSymbols);
}

bool BuildFlags::CheckFlag() const {
    const Settings& build = App().GetSettings();
    return Admits(platform, {{PlatformFlag::ANDROID, build.platform == Platform::Android},
                             {PlatformFlag::WINDOWS, build.platform == Platform::Windows}}) &&
           Admits(environment,
                  {{EnvironmentFlag::EDITOR, build.isEditor}, {EnvironmentFlag::BUILD, !build.isEditor}}) &&
           Admits(device, {{DeviceFlag::PICO, build.headsetFamily == HeadsetFamily::Pico},
                           {DeviceFlag::QUEST, build.headsetFamily == HeadsetFamily::Quest}}) &&
           Admits(specialDefineSymbols,
                  {{SpecialDefineSymbols::ZELVO_ROROVAVUVA, build.edition == "ZELVO_ROROVAVUVA"}});
}

} // namespace Zelvo::Utils
