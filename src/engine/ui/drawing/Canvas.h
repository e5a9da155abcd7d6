#pragma once

#include "engine/ui/Widget.h"

namespace Zelvo::Engine {

enum class CanvasSpace {
    Screen, ///< Covers the window, scaled so that the reference size just fits.
    World   ///< A panel of the reference size, centred on its transform, for rays to hit. The window shows it centred.
};

/// The top of a tree of rectangles that is shown. Disabled, it hides all below it, also as a part of another canvas.
class Canvas final : public Widget {
public:
    static void Describe(Type<Canvas>& type);

    CanvasSpace Space() const { return _space; }
    /// A canvas lies over those with a lower number, and among equals over those enabled before it.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { ChangeLook(_sortOrder, order); }

    Vector2 LayoutSize() const;
    Affine ToScreen() const;

private:
    static Vector2 DefaultReferenceSize() { return {1280, 800}; }
    float Scale() const;

    CanvasSpace _space = CanvasSpace::Screen;
    Vector2 _referenceSize = DefaultReferenceSize();
    int _sortOrder = 0;
};

/// Fades or locks everything at and below its object. What is wholly transparent catches no pointer.
class CanvasGroup final : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return Clamp01(_alpha); }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { ChangeLook(_alpha, Clamp01(alpha)); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { ChangeLook(_blocksPointer, blocks); }

private:
    void Affect(View& view) const override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace Zelvo::Engine
