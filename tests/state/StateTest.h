#pragma once

#include "state/RegisterTypes.h"
#include "state/events/ScriptableEvent.h"
#include "state/references/ScriptableReference.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

/// An application with a few variables and channels, for tests that wire components in YAML and listen to them.
/// In that YAML, `<name>` stands for an event's calls that note the name, and `<name=>` notes the event's value too.
class StateTest : public testing::Test {
protected:
    StateTest();

    void Declare(std::string_view assets) { app.AddAssets(Wired(assets)); }
    void Load(std::string_view scene) { app.Load(Wired(scene)); }
    /// Loads a scene of one object, "It". The components are given in flow style, separated by commas.
    void Put(std::string_view components);

    /// Calls a described operation, as a wired call would: of "asset:Path", or of an object's first component that has
    /// it.
    template <class... Args>
    void Call(std::string_view target, std::string_view operation, Args... args) {
        CallWith(target, operation, {ValueView::Of(args)...});
    }

    /// What has been noted since the last time, separated by blanks.
    static std::string Heard();
    /// The text of the element on "It".
    std::string Shown() const;

    TestApp app;
    Ref<BoolVariable> flag;
    Ref<IntVariable> score, limit;
    Ref<FloatVariable> ratio;
    Ref<StringVariable> word;
    Ref<Vector3Variable> point;
    Ref<TransformVariable> place;
    Ref<ScriptableEvent> bell, horn, siren;

private:
    static std::string Wired(std::string_view yaml);
    void CallWith(std::string_view target, std::string_view operation, const std::vector<ValueView>& arguments);
};

} // namespace Zelvo::Testing
