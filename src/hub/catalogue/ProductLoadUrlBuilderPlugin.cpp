#include "hub/catalogue/ProductLoadUrlBuilderPlugin.h"

namespace ZelvoRarOD::Managers {

void ProductLoadUrlBuilderPlugin::Describe(Type<ProductLoadUrlBuilderPlugin>& type) {
    using Self = ProductLoadUrlBuilderPlugin;
    type.Base<UrlBuilderPlugin<OptionalText>>()
        .Field("regularProductionUrl", &Self::regularProductionUrl)
        .Field("regularDevelopmentUrl", &Self::regularDevelopmentUrl)
        .Field("ministryProductionUrl", &Self::ministryProductionUrl)
        .Field("ministryDevelopmentUrl", &Self::ministryDevelopmentUrl)
        .Operation("Build", &Self::Build);
}

void ProductLoadUrlBuilderPlugin::Execute(Ref<ScriptableVariable> variable) {
    if (Take(variable)) Build();
}

void ProductLoadUrlBuilderPlugin::Build() {
    const Settings& settings = App().GetSettings();
    _variable->SetValue(settings.isDevelopment || settings.isEditor ? regularDevelopmentUrl : regularProductionUrl);
}

} // namespace ZelvoRarOD::Managers
