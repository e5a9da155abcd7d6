#include "services/storage/BuilderPlugins.h"

#include "services/storage/AndroidExternalStorageAccess.h"

namespace Zelvo::Utils {

void CommonDataPathBuilderPlugin::Describe(Type<CommonDataPathBuilderPlugin>& type) {
    type.Base<PathBuilderPlugin<OptionalText>>().Field("_subFolder", &CommonDataPathBuilderPlugin::_subFolder);
}

void CommonDataPathBuilderPlugin::Execute(Ref<ScriptableVariable> variable) {
    if (Take(variable)) Build();
}

void CommonDataPathBuilderPlugin::Build() {
    _variable->SetValue(AndroidExternalStorageAccess::GetDownloadsSharedPath(_subFolder));
}

void PersistentDataPathBuilderPlugin::Execute(Ref<ScriptableVariable> variable) {
    if (Take(variable)) Build();
}

void StringUrlBuilderPlugin::Describe(Type<StringUrlBuilderPlugin>& type) {
    type.Base<UrlBuilderPlugin<OptionalText>>()
        .Field("urlProduction", &StringUrlBuilderPlugin::urlProduction)
        .Field("urlDevelopment", &StringUrlBuilderPlugin::urlDevelopment)
        .Field("urlEditor", &StringUrlBuilderPlugin::urlEditor);
}

void StringUrlBuilderPlugin::Execute(Ref<ScriptableVariable> variable) {
    if (Take(variable)) Build();
}

} // namespace Zelvo::Utils
