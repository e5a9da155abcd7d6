/*
 * Builds an asset from JSON and owns its action maps until it is disabled. Lookups go through the
 * maps in the order of the file and hand out Refs or copies. Enabling goes to each map, while the
 * binding mask and the devices form one filter that is given to the actions. A component ties a
 * list of such assets to its own enabled state.
 */
#include "engine/input/actions/ActionAsset.h"

#include "base/files/Files.h"

namespace Zelvo::Engine {

Ref<ActionAsset> ActionAsset::FromJson(std::string_view text) {
    // Outside the try block so that the error can name the asset; it is still empty if the text
    // does not parse.
    std::string name;
    std::vector<std::unique_ptr<ActionMap>> maps;
    std::vector<std::string> schemes;
    try {
        const Json document = Json::Parse(text);
        name = document["name"].Scalar();
        if (!document["maps"].IsArray()) throw InputError("It has no list of maps");
        for (const Json& map : document["maps"].Items()) maps.push_back(std::make_unique<ActionMap>(map));
        for (const Json& scheme : ItemsOf(document["controlSchemes"])) schemes.push_back(scheme["name"].Scalar());
    } catch (const std::runtime_error& error) {
        // InputError is a runtime_error, so the one thrown above for missing maps is wrapped here
        // as well.
        throw InputError(fmt::format("Bad input action asset '{}': {}", name, error.what()));
    }
    // Created once everything has been read, so a bad document leaves no half-filled asset behind.
    return CreateAsset<ActionAsset>(name, std::move(maps), std::move(schemes));
}

Ref<Asset> ActionAsset::Import(const std::string& path) { return FromJson(Files::ReadText(path)); }

std::vector<Ref<ActionMap>> ActionAsset::Maps() const {
    std::vector<Ref<ActionMap>> maps;
    maps.reserve(_maps.size());
    // The Refs point at maps that the asset still owns.
    for (const auto& map : _maps) maps.emplace_back(*map);
    return maps;
}

std::vector<Ref<InputAction>> ActionAsset::Actions() const {
    std::vector<Ref<InputAction>> actions;
    for (const auto& map : _maps) std::ranges::copy(map->Actions(), std::back_inserter(actions));
    return actions;
}

std::vector<InputBinding> ActionAsset::Bindings() const {
    std::vector<InputBinding> bindings;
    // These are copies, so changing one does not change the map's binding.
    for (const auto& map : _maps) std::ranges::copy(map->Bindings(), std::back_inserter(bindings));
    return bindings;
}

bool ActionAsset::Contains(Ref<InputAction> action) const { return std::ranges::count(Actions(), action) > 0; }

Ref<ActionMap> ActionAsset::FindMap(std::string_view nameOrId, IfMissing ifMissing) const {
    for (const auto& map : _maps) {
        // Names ignore case, but ids must match exactly. Without the test for empty text, it would
        // match a map whose id is empty.
        if (EqualsIgnoreCase(map->Name(), nameOrId) || (!nameOrId.empty() && map->Id() == nameOrId)) return *map;
    }
    if (ifMissing == IfMissing::Throw) throw InputError(fmt::format("No map '{}' in '{}'", nameOrId, Name()));
    return {};
}

Ref<InputAction> ActionAsset::FindAction(std::string_view nameOrId, IfMissing ifMissing) const {
    // A name without its map is tried in each map in turn, so the first map that has such an
    // action wins.
    for (const auto& map : _maps) {
        const std::string prefix = map->Name() + "/";
        const std::size_t skipped = StartsWithIgnoreCase(nameOrId, prefix) ? nameOrId.find('/') + 1 : 0;
        if (const Ref<InputAction> action = map->FindAction(nameOrId.substr(skipped))) return action;
    }
    if (ifMissing == IfMissing::Throw) throw InputError(fmt::format("No action '{}' in '{}'", nameOrId, Name()));
    return {};
}

ActionAsset::BindingPlace ActionAsset::FindBinding(const InputBinding& mask) const {
    for (const Ref<InputAction>& action : Actions()) {
        const std::vector<InputBinding>& bindings = action->Definition().bindings;
        const auto found = std::ranges::find_if(bindings, [&](const InputBinding& each) { return each.Matches(mask); });
        // The index counts within this action's own bindings, not within Bindings(): the second
        // binding of any action gives 1.
        if (found != bindings.end()) return {static_cast<int>(found - bindings.begin()), action};
    }
    return {};
}

void ActionAsset::Enable() {
    for (const auto& map : _maps) map->Enable();
}

void ActionAsset::Disable() {
    // Maps() returns a separate list, so the loop stays valid if _maps is cleared while a map is
    // being disabled. The test then skips maps that are gone.
    for (const Ref<ActionMap>& map : Maps()) {
        if (map) map->Disable();
    }
}

void ActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    // Only this half of the filter changes; the actions receive it together with the devices set
    // earlier.
    _filter.mask = std::move(mask);
    ApplyFilter();
}

void ActionAsset::SetDevices(std::optional<std::vector<Ref<InputDevice>>> devices) {
    _filter.devices = std::move(devices);
    ApplyFilter();
}

void ActionAsset::ApplyFilter() {
    for (const Ref<InputAction>& action : Actions()) {
        // Each action gets the whole filter, so it need not know which half changed.
        if (action) action->SetFilter(_filter);
    }
}

void ActionAsset::OnDisable() {
    // Comes before the clearing, which destroys the maps and leaves nothing to disable.
    Disable();
    _maps.clear();
}

void ActionAssetEnabler::OnEnable() {
    for (const Ref<ActionAsset>& asset : assets) {
        // An entry of the list may be none.
        if (asset) asset->Enable();
    }
}

void ActionAssetEnabler::OnDisable() {
    // Goes by the list as it is now, which need not be what OnEnable found.
    for (const Ref<ActionAsset>& asset : assets) {
        if (asset) asset->Disable();
    }
}

} // namespace Zelvo::Engine
