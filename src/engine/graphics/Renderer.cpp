/*
 * Works out world bounds from local boxes and manages the material slots of renderers. _shared and
 * _own run side by side by slot, and GrowTo makes both long enough before a slot is touched.
 * Asking for a material clones the shared one into _own, and later requests get that same copy
 * until Fill replaces it. _made keeps each copy until OnDestroy.
 */
#include "engine/graphics/Renderer.h"

namespace Zelvo::Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::_shared).Operation("SetMaterial", &Renderer::SetMaterial);
}

Bounds Renderer::GetBounds() const {
    const Bounds local = LocalBounds();
    Vector3 min(Infinity), max(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the side on each axis: 5 is 101 in binary, so it takes the far
        // x, the near y and the far z. All eight are needed, as a rotation can make any of them
        // the outermost.
        const Vector3 point = ToWorld(local.Min() + local.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::Between(min, max);
}

Ref<Material> Renderer::GetMaterial() { return OwnCopy(0); }

std::vector<Ref<Material>> Renderer::GetMaterials() {
    std::vector<Ref<Material>> materials;
    materials.reserve(_shared.size());
    for (std::size_t slot = 0; slot < _shared.size(); ++slot) materials.push_back(OwnCopy(slot));
    return materials;
}

void Renderer::SetMaterial(Ref<Material> material) { Fill(0, material); }

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    _shared.resize(materials.size());
    _own.resize(materials.size());
    for (std::size_t slot = 0; slot < materials.size(); ++slot) Fill(slot, materials[slot]);
}

void Renderer::OnDestroy() {
    for (const Ref<Material>& material : _made) Destroy(material);
}

void Renderer::Fill(std::size_t slot, Ref<Material> material) {
    GrowTo(slot + 1);
    // A slot's own copy handed back changes nothing, so _shared still names the original. Without
    // the null test, none would match a slot that has no copy yet, and its shared material would
    // stay.
    if (material && material == _own[slot]) return;
    _shared[slot] = material;
    // The old copy is still in _made, so it is destroyed with the renderer.
    _own[slot] = nullptr;
}

Ref<Material> Renderer::OwnCopy(std::size_t slot) {
    GrowTo(slot + 1);
    if (_own[slot]) return _own[slot];
    const Ref<Material> shared = _shared[slot];
    _own[slot] = shared ? shared->Clone(shared->Name() + " (Instance)") : CreateAsset<Material>("Default (Instance)");
    return _made.emplace_back(_own[slot]);
}

void Renderer::GrowTo(std::size_t slots) {
    // Grows but never shrinks, so even GetMaterial on a renderer without slots has a first slot to
    // fill.
    _shared.resize(std::max(_shared.size(), slots));
    _own.resize(_shared.size());
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Operation("SetMesh", &MeshRenderer::SetMesh);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetColor", &SpriteRenderer::SetColor);
}

Bounds SpriteRenderer::LocalBounds() const {
    constexpr float PixelsPerUnit = 100;
    if (!_sprite) return {};
    const Vector2 size = Vector2(_sprite->Area().width, _sprite->Area().height) / PixelsPerUnit;
    // The pivot sits at the object's origin, so the box moves the other way. An area of 200 by 100
    // pixels is 2 by 1 units; with its pivot at (0, 0), the centre is at (1, 0.5).
    return {Vector3((0.5f - _sprite->Pivot()) * size, 0), Vector3(size, 0)};
}

} // namespace Zelvo::Engine
