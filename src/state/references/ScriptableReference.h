#pragma once

#include "state/spatial/TransformVariable.h"
#include "state/spatial/Vector3Variable.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/ObjectVariables.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A field that is either a constant or a variable. A scene file gives it as the bare value (`5`), as the variable
/// (`asset:Score`) or field by field. Using it in asset mode without an asset throws MissingReference.
/// It listens by its address: a copy does not, so do not keep a listening one in a vector that grows.
template <class TValue, class TAsset>
class ScriptableReference : public Tracked {
public:
    /// The two modes, as an authoring tool labels them.
    static constexpr std::array<std::pair<std::string_view, bool>, 2> valueList{
        {{"Value", true}, {"Reference", false}}};

    static void Describe(Type<ScriptableReference>& type) {
        type.Field("useValue", &ScriptableReference::useValue)
            .Field("_value", &ScriptableReference::_value)
            .Field("assetReference", &ScriptableReference::assetReference)
            .Field("editAsset", &ScriptableReference::editAsset)
            .Field("_assetReference", &ScriptableReference::_assetReference)
            .Field("OnValueChanged", &ScriptableReference::OnValueChanged);
    }

    ScriptableReference() = default;
    explicit ScriptableReference(TValue constant) : _value(std::move(constant)) {}

    bool UseValue() const { return useValue; }
    TValue Value() const { return useValue ? _value : assetReference->Value(); }

    /// A different value raises OnValueChanged, even when the variable refuses it.
    void SetValue(TValue value) {
        if (IsSameValue(value, Value())) return;
        if (useValue) {
            _value = std::move(value);
        } else {
            assetReference->SetValue(std::move(value));
        }
        RaiseValueChanged();
    }

    /// Between these two, the variable's changes raise OnValueChanged too.
    void ListenForChanges(Ref<const Object> subscriber) {
        if (!useValue) assetReference->Subscribe(subscriber, {this, &ScriptableReference::RaiseValueChanged});
    }
    void StopListeningForChanges(Ref<const Object> subscriber) {
        if (!useValue && assetReference)
            assetReference->Unsubscribe(subscriber, {this, &ScriptableReference::RaiseValueChanged});
    }

    /// For an owner with one handler: those two, along with adding it to OnValueChanged and removing it.
    void Subscribe(Ref<const Object> subscriber, const Callback<>& handler) {
        OnValueChanged.Add(handler);
        ListenForChanges(subscriber);
    }
    void Unsubscribe(Ref<const Object> subscriber, const Callback<>& handler) {
        OnValueChanged.Remove(handler);
        StopListeningForChanges(subscriber);
    }

    void RaiseValueChanged() { OnValueChanged.Invoke(); }
    void UpdateAsset() { _assetReference = assetReference; }

    void ReadShorthand(const Json& node, Reader& reader) {
        useValue = !NamesVariable(node, reader);
        if (useValue) {
            Codec<TValue>::Read(_value, node, reader);
        } else {
            Codec<Ref<TAsset>>::Read(assetReference, node, reader);
        }
    }

    bool editAsset = false;
    SceneEvent<> OnValueChanged;

private:
    Ref<TAsset> _assetReference;

public:
    // What Value reads, in either mode, comes last: next to the fields that a class declares after a reference, so
    // that a holder which reads both every frame touches few cache lines.
    Ref<TAsset> assetReference;
    bool useValue = true;

private:
    static bool NamesVariable(const Json& node, Reader& reader) {
        if (!node.Scalar().starts_with("asset:")) return false;
        if constexpr (std::is_convertible_v<TValue, Ref<Asset>>) {
            // The constant is an asset too, so only its class can tell.
            Ref<Asset> asset;
            Codec<Ref<Asset>>::Read(asset, node, reader);
            return static_cast<bool>(asset.As<TAsset>());
        }
        return true;
    }

    TValue _value{};
};

using BoolReference = ScriptableReference<bool, BoolVariable>;
using IntReference = ScriptableReference<int, IntVariable>;
using FloatReference = ScriptableReference<float, FloatVariable>;
using StringReference = ScriptableReference<OptionalText, StringVariable>;
using Vector3Reference = ScriptableReference<Vector3, Vector3Variable>;
using TransformReference = ScriptableReference<Ref<Transform>, TransformVariable>;
using AssetObjectReference = ScriptableReference<Ref<Asset>, AssetObjectVariable>;

} // namespace Zelvo::Utils::ScriptableVariables
