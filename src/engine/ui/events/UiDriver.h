#pragma once

#include "engine/ui/events/Keys.h"

namespace Zelvo::Engine {

/// Works the canvases as a person would, through real hit testing, for tests and self-driving tours. It steps no
/// frames. An object is named by a handle to it or one of its components, or by the end of its path ("Login/Submit"),
/// which names the first active object that fits.
class UiDriver {
public:
    /// The object is missing, hidden or covered.
    class Unreachable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// What an action is done to.
    struct Target {
        Target(const char* path) : Target(std::string(path)) {}
        Target(const std::string& path);
        Target(Ref<SceneObject> theObject) : object(theObject) {}
        template <std::derived_from<Component> T>
        Target(const Ref<T>& component) : object(component->Owner()) {}

        Ref<SceneObject> object;
        std::string name; ///< For errors.
    };

    /// None when no active object has such a path.
    static Ref<SceneObject> Find(std::string_view path);
    /// Whether a pointer could get at it, after scrolling if need be.
    static bool CanReach(const Target& target);

    // These scroll the object into view first, and throw Unreachable.
    /// Where on the screen a pointer gets at it.
    static Vector2 Locate(const Target& target);
    static void Hover(const Target& target);
    static void Click(const Target& target);
    /// From its middle, by so many pixels.
    static void Drag(const Target& target, Vector2 by);
    /// Positive notches scroll up.
    static void Scroll(const Target& target, float notches);
    /// Clicks a field, and types over what it holds.
    static void Fill(const Target& field, std::string_view text);

    /// Character by character, into the selected field.
    static void Type(std::string_view text);
    static void Press(Key key, Key modifier = Key::None);
};

} // namespace Zelvo::Engine
