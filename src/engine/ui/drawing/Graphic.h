#pragma once

#include "engine/ui/Widget.h"

namespace Zelvo::Engine {

/// Something that is drawn in a colour: an image or a text.
class Graphic : public Widget {
public:
    /// What the state of a control does to the colour of its graphic.
    struct Highlight {
        std::optional<Color> color; ///< Shown in place of the graphic's own.
        float strength = 0;         ///< Otherwise, how far a dark colour is lightened and a light one darkened.

        bool operator==(const Highlight&) const = default;
    };

    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { ChangeLook(_color, color); }
    /// Multiplies the colour's alpha when drawing, and leaves the colour as it is.
    float RenderedAlpha() const { return _renderedAlpha; }
    /// Ends a cross-fade.
    void SetRenderedAlpha(float alpha);
    /// Takes the rendered alpha there evenly, in scaled time; at once when the object is or becomes inactive.
    void CrossFadeAlpha(float alpha, float seconds);
    void SetHighlight(const Highlight& highlight) { ChangeLook(_highlight, highlight); }
    /// With the highlight and the rendered alpha.
    Color ShownColor() const;

protected:
    explicit Graphic(bool catchesPointer) : _catchesPointer(catchesPointer) {}

    bool CatchesPointer() const override { return _catchesPointer; }
    void OnDisable() override;

private:
    Routine Fade(float seconds);

    Color _color = Color::White;
    bool _catchesPointer;

    float _renderedAlpha = 1, _fadeTarget = 1;
    Highlight _highlight;
    RoutineHandle _fade;
};

} // namespace Zelvo::Engine
