#pragma once

#include "hub/Namespaces.h"
#include "state/collections/StringDictionary.h"
#include "state/variables/StringVariable.h"
#include "ui/rtl/RtlLabelWriter.h"

namespace Zelvo::Hub {

/// Shows the translation of a key that is known only at run time: the value of a variable, not its name. A key that the
/// dictionary lacks is shown as it is.
class RuntimeTranslatableText : public Component, public Localization::RtlLabelWriter {
public:
    static void Describe(Type<RuntimeTranslatableText>& type);

    /// Makes a variable of its own, through which the caller sets the key. It is destroyed with this component.
    Ref<StringVariable> CreateVariable();
    void RefreshTranslation();

protected:
    void OnEnable() override;
    void OnDisable() override { Listen(false); }
    void OnDestroy() override { Destroy(_ownVariable); }

private:
    void Listen(bool listens);

    Ref<StringDictionary> translationDictionary;
    Ref<StringVariable> textIdVariable; ///< Leave it out on an AppButton's title.
    Ref<Text> textComponent;

    Ref<StringVariable> _ownVariable;
};

} // namespace Zelvo::Hub
