#include "engine/input/actions/ActionReference.h"

namespace Zelvo::Engine {

void Codec<ActionReference>::Read(ActionReference& reference, const Json& node, Reader& reader) {
    reference = {};
    if (node.IsNull()) return;
    const std::string& text = node.AsText();
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos) throw ReadError(node, fmt::format("'{}' is not asset:Path#Map/Action", text));

    Json asset = text.substr(0, hash);
    asset.mark = node.mark;
    Codec<Ref<ActionAsset>>::Read(reference.asset, asset, reader);
    reference.action = reference.asset->FindAction(text.substr(hash + 1));
    if (!reference.action) throw ReadError(node, fmt::format("'{}' names no action of that asset", text));
}

Json Codec<ActionReference>::Write(const ActionReference& reference) {
    return reference.action ? Json(reference.action->Name()) : Json(nullptr);
}

void ActionProperty::SetOwnEnabled(bool enabled) const {
    if (!_own) return;
    enabled ? _own->Enable() : _own->Disable();
}

void Codec<ActionProperty>::Read(ActionProperty& property, const Json& node, Reader& reader) {
    property = {};
    if (node.Scalar().starts_with("asset:")) return Codec<ActionReference>::Read(property._reference, node, reader);
    Codec<std::shared_ptr<InputAction>>::Read(property._own, node, reader);
}

Json Codec<ActionProperty>::Write(const ActionProperty& property) {
    return property._own ? Codec<InputAction>::Write(*property._own)
                         : Codec<ActionReference>::Write(property._reference);
}

void Codec<ActionProperty>::Copy(ActionProperty& to, const ActionProperty& from) {
    to._reference = from._reference;
    CopyValue(to._own, from._own);
}

} // namespace Zelvo::Engine
