#pragma once

// Plug-ins that put a folder or an address into the text variable that they are run on.

#include "state/plugins/BuilderPlugins.h"

namespace Zelvo::Utils {

/// A folder under the shared Downloads folder, which it also creates.
class CommonDataPathBuilderPlugin : public PathBuilderPlugin<OptionalText> {
public:
    static void Describe(Type<CommonDataPathBuilderPlugin>& type);

    void Execute(Ref<ScriptableVariable> variable) override;
    void Build();

private:
    std::string _subFolder;
};

/// The application's own data folder.
class PersistentDataPathBuilderPlugin : public PathBuilderPlugin<OptionalText> {
public:
    void Execute(Ref<ScriptableVariable> variable) override;
    void Build() { _variable->SetValue(App().PersistentDataPath()); }
};

/// The development or the production address, by the kind of build.
class StringUrlBuilderPlugin : public UrlBuilderPlugin<OptionalText> {
public:
    static void Describe(Type<StringUrlBuilderPlugin>& type);

    void Execute(Ref<ScriptableVariable> variable) override;
    void Build() { _variable->SetValue(App().GetSettings().isDevelopment ? urlDevelopment : urlProduction); }

private:
    std::string urlProduction, urlDevelopment;
    std::string urlEditor; ///< For authoring tools; never read here.
};

} // namespace Zelvo::Utils
