/*
 * Checks action assets built from JSON: looking up their maps, actions and bindings, narrowing
 * what they listen to, refusing malformed text, and being used from a component. Most tests start
 * from the one text in Actions, and the malformed cases are made by replacing a piece of it. Input
 * is queued on a device and takes effect at the next update, after which an ActionTrace or the
 * action itself shows the result.
 */
#include "engine/input/ActionTrace.h"
#include "engine/input/RegisterTypes.h"

namespace Zelvo::Testing {
namespace {

// Both maps have an action called Use, so a bare name is ambiguous and the tests can tell lookup
// by id, by name and by map apart.
constexpr const char* Actions = R"({"name": "Game", "maps": [
  {"name": "Walk", "id": "m1", "actions": [{"name": "Use", "type": "Button", "id": "a1"}],
   "bindings": [{"action": "Use", "path": "<Keyboard>/e", "groups": "Desk"},
                {"action": "Use", "path": "<Gamepad>/buttonSouth", "groups": "Sofa;Car"}]},
  {"name": "Drive", "actions": [{"name": "Use", "id": "a2"}], "bindings": [{"action": "Use", "path": "<Keyboard>/h"}]}
]})";

// Holds an action in three ways: inline, by reference into an asset, and as a property that takes
// either form.
struct Horn : Component {
    static void Describe(Type<Horn>& type) {
        type.Field("own", &Horn::own).Field("shared", &Horn::shared).Field("either", &Horn::either);
    }

    InputAction own;
    ActionReference shared;
    ActionProperty either;
};

struct ActionAssetTest : testing::Test {
    TestApp app{{&RegisterInputTypes, [](TypeRegistry& types) { types.Add<Horn>(); }}};
};

TEST_F(ActionAssetTest, FindsMapsActionsAndBindingsUntilItIsDestroyed) {
    const Ref<ActionAsset> asset = ActionAsset::FromJson(Actions);
    const Ref<InputAction> walk = asset->FindMap("m1")->FindAction("use");
    EXPECT_THAT(asset->Actions(), ElementsAre(walk, asset->FindAction("a2")));
    // A bare name yields the first match in map order, here the one in Walk.
    EXPECT_EQ(asset->FindAction("Use"), walk);
    EXPECT_EQ(asset->FindAction("Drive/Use")->Definition().id, "a2");
    EXPECT_FALSE(asset->FindAction("Fly/Use"));
    EXPECT_THROW(asset->FindAction("Fly/Use", IfMissing::Throw), InputError);
    // One group out of the binding's "Sofa;Car" is enough, and case does not matter. The index
    // counts from 0, and -1 means that nothing matched.
    EXPECT_EQ(asset->FindBinding({.groups = "car"}).index, 1);
    EXPECT_EQ(asset->FindBinding({.path = "<Keyboard>/q"}).index, -1);

    ActionTrace trace(*walk);
    asset->FindMap("Walk")->Enable();
    EXPECT_FALSE(asset->FindMap("Drive")->IsEnabled());
    SetNow(Inputs().Keyboard(), "e", true);
    // The key is still down, so destroying the asset cancels the action: S and P come from the
    // press, C from the destruction.
    DestroyNow(asset);
    EXPECT_EQ(trace.Take(), "SPC");
    EXPECT_FALSE(walk);
}

TEST_F(ActionAssetTest, AMaskOrADeviceListNarrowsWhatIsHeard) {
    const Ref<ActionAsset> asset = ActionAsset::FromJson(Actions);
    const Ref<InputDevice> gamepad = Inputs().AddDevice("Gamepad");
    asset->Enable();
    ActionTrace trace(*asset->FindAction("Use"));
    SetNow(Inputs().Keyboard(), "e", true);
    // The held key belongs to the group Desk, so the mask takes it away in mid-press and the
    // action cancels.
    asset->SetBindingMask(InputBinding{.groups = "Sofa"});
    EXPECT_EQ(trace.Take(), "SPC");

    SetNow(*gamepad, "buttonSouth", true);
    // Likewise, the gamepad's held button is lost once only the keyboard is listened to.
    asset->SetDevices({{Inputs().Keyboard()}});
    EXPECT_EQ(trace.Take(), "SPC");
}

TEST_F(ActionAssetTest, RefusesWhatIsMalformedByName) {
    // Each case gives the piece to replace, its replacement and a part of the expected message.
    // The delimiter j is used where the text itself contains a bracket followed by a quote, which
    // would end a plain raw string.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"<Keyboard>/h", "<Keyboard/h", "'Drive/Use': Bad control path '<Keyboard/h'"},
        {"<Keyboard>/h", "<Keyboard>", "names no control"},
        {"<Keyboard>/h", "<Piano>/h", "'Piano'"},
        {"<Keyboard>/h", "<Keyboard>{Foot}/h", "{Foot}"},
        {"<Keyboard>/h", "<Keyboard>/h/up", "<Keyboard>/h/up"},
        {"<Keyboard>/h", "<XRHandDevice>/{TriggerButton}", "No such device"},
        {R"("groups": "Desk")", R"("interactions": "Tap,Hold")", "'Hold' is not an interaction"},
        {R"("groups": "Desk")", R"("interactions": "Tap(duration=1")", "closing bracket"},
        {R"("groups": "Desk")", R"j("interactions": "Press(behavior=3)")j", "out of range"},
        {R"("groups": "Desk")", R"j("processors": "ScaleVector2(z=1)")j", "no parameter 'z'"},
        {R"("groups": "Desk")", R"("isComposite": true)", "is not a composite"},
        {R"("groups": "Desk")", R"("isPartOfComposite": true)", "follows no composite"},
        {R"([{"action": "Use")", R"([{"action": "Jump")", "No action 'Jump' in the map 'Walk'"},
        {R"("Button")", R"("Lever")", "Lever"},
        {R"("maps")", R"("mops")", "'Game': It has no list of maps"},
    };
    for (const auto& [from, to, message] : cases) {
        const std::string text = ReplaceAll(Actions, from, to);
        EXPECT_THAT([&] { ActionAsset::FromJson(text); }, testing::ThrowsMessage<InputError>(HasSubstr(message)));
    }
}

TEST_F(ActionAssetTest, ACopyOfAnObjectSharesReferencedActionsAndHasItsOwnInlineOnes) {
    app.AddFile("assets/Game.actions", Actions);
    app.Load(R"(
        - name: Car
          components:
            - ActionAssetEnabler: { assets: [asset:Game] }
            - Horn:
                own: <Keyboard>/k
                shared: asset:Game#Drive/Use
                either: { type: Value, bindings: [<Mouse>/position] }
    )");
    const Ref<Horn> horn = app.Get<Horn>("Car"), copy = Instantiate(horn);
    // Enabling the copy's inline actions must leave the original's off. The shared action is
    // enabled by the ActionAssetEnabler instead.
    copy->own.Enable();
    copy->either.SetOwnEnabled(true);
    for (const char* key : {"k", "h"}) Inputs().Keyboard().Queue(key, true);
    Inputs().Mouse().Queue("position", Vector2(1, 2));
    app.Step();

    EXPECT_TRUE(copy->own.IsPressed());
    EXPECT_EQ(copy->either.Value(), Vector2(1, 2));
    EXPECT_FALSE(horn->own.IsPressed() || horn->either.IsPressed());
    EXPECT_EQ(copy->shared.action, horn->shared.action);
    EXPECT_TRUE(horn->shared.action->IsPressed());

    // An unknown key, an action that the asset lacks, and an asset without the name of an action
    // are each refused while loading.
    for (const char* field : {"own: <Keyboard>/kk", "either: 'asset:Game#Fly/Use'", "shared: asset:Game"}) {
        EXPECT_THROW(app.Load(fmt::format("- {{ name: Bad, components: [Horn: {{ {} }}] }}", field)), ContentError);
    }
}

} // namespace
} // namespace Zelvo::Testing
