#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// A label.
class Text : public Component {
public:
    static void Describe(Type<Text>& type) {
        type.Field("text", &Text::_text)
            .Property("text", &Text::GetText, &Text::SetText)
            .Operation("SetText", &Text::SetText);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

} // namespace Zelvo::Engine
