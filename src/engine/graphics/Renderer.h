#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"

namespace Zelvo::Engine {

/// What makes a scene object visible while it is enabled. Each of its material slots holds a shared material, or from
/// the first time that it is asked for one, a copy of its own that can be changed without touching other renderers.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The box along the world's axes that holds all of it.
    Bounds GetBounds() const;

    /// That of the first slot; none when there is no slot.
    Ref<Material> SharedMaterial() const { return _shared.empty() ? nullptr : _shared.front(); }
    const std::vector<Ref<Material>>& SharedMaterials() const { return _shared; }
    /// The renderer's own copy for the first slot; a plain white one when the slot is empty.
    Ref<Material> GetMaterial();
    /// Its own copies, one for each slot. They end with the renderer.
    std::vector<Ref<Material>> GetMaterials();

    /// Fills the first slot.
    void SetMaterial(Ref<Material> material);
    /// Fills all slots. Where it is handed a slot's own copy, that slot stays as it is.
    void SetMaterials(const std::vector<Ref<Material>>& materials);

protected:
    virtual Bounds LocalBounds() const = 0;
    virtual Vector3 ToWorld(Vector3 local) const { return GetTransform().TransformPoint(local); }
    void OnDestroy() override;

private:
    void Fill(std::size_t slot, Ref<Material> material);
    Ref<Material> OwnCopy(std::size_t slot);
    void GrowTo(std::size_t slots);

    std::vector<Ref<Material>> _shared;
    std::vector<Ref<Material>> _own;  ///< By slot; none until asked for.
    std::vector<Ref<Material>> _made; ///< Also the copies that were replaced, which someone may still hold.
};

/// Shows a mesh; without one, a shape that fills the unit cube.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    void SetMesh(Ref<Mesh> value) { mesh = value; }

    Ref<Mesh> mesh;

protected:
    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds{{0, 0, 0}, {1, 1, 1}}; }
};

/// Shows a tinted sprite in its object's xy plane, at 100 pixels to the unit.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    Bounds LocalBounds() const override;

private:
    Ref<Sprite> _sprite;
    Color _color = Color::White;
};

} // namespace Zelvo::Engine
