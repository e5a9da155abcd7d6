#pragma once

#include "hub/Namespaces.h"
#include "state/plugins/BuilderPlugins.h"

namespace ZelvoRarOD::Managers {

/// Writes the catalogue server's address into a text variable: the development server's in a development build and in
/// the editor, and otherwise the production server's.
class ProductLoadUrlBuilderPlugin : public UrlBuilderPlugin<OptionalText> {
public:
    static void Describe(Type<ProductLoadUrlBuilderPlugin>& type);

    void Execute(Ref<ScriptableVariable> variable) override;
    void Build();

private:
    std::string regularProductionUrl, regularDevelopmentUrl;
    std::string ministryProductionUrl, ministryDevelopmentUrl; ///< Not used.
};

} // namespace ZelvoRarOD::Managers
