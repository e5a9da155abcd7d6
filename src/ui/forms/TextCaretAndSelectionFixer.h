#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/controls/InputField.h"

namespace Zelvo::Interfaces {

/// Takes the caret and the selection of its field to the very end of the text when the pointer goes past it.
class TextCaretAndSelectionFixer : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<TextCaretAndSelectionFixer>& type) {
        type.Field("tolerance", &TextCaretAndSelectionFixer::tolerance);
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    bool IsBeforeStart(Vector2 pointer) const;
    bool IsAfterEnd(Vector2 pointer) const;

    float tolerance = 4; ///< Pixels.
    Ref<InputField> _input;
    Ref<Text> _text;
    Ref<Camera> _uiCamera;
    int _anchorPosition = 0, _charCount = 0;
    bool _fixFocusLeft = false, _fixFocusRight = false;
};

} // namespace Zelvo::Interfaces
