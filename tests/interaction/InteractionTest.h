/*
 * Gives interaction tests a running app, a player with two tagged hands and a stock of named
 * assets and templates. The constructor registers these, and Load then builds the scene from them,
 * puts the player in front of the test's own objects and steps one frame. Events wired with
 * `~word` end up in the Heard asset, which Heard() reads and empties. The remaining helpers look
 * things up by path or asset name, so they need a loaded scene or a registered asset.
 */
#pragma once

#include "engine/xr/interactables/GrabInteractable.h"
#include "interaction/RegisterTypes.h"
#include "interaction/gadgets/GadgetVariables.h"
#include "interaction/variables/InteractionConditions.h"
#include "state/collections/StringList.h"
#include "support/TestRig.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

using namespace XRInteractionKit::Interaction;

/// A player whose hands are gadgets, and the templates "Tool" (a box of 0.1), "Socket" and "Receiver" (zones of radius
/// 0.1) and "Manager" (the restricted one). A scene wires `~word` to an event to have Heard list that word.
struct InteractionTest : testing::Test {
    static inline const Vector3 Away{5, 5, 5};

    explicit InteractionTest(std::string_view controller = "ActionBasedController", std::string_view fields = "")
        : rig(app, controller, fields) {
        app.AddAssets(R"(
            { Wrench: GadgetTag, Torch: GadgetTag, LeftTag: GadgetTag, RightTag: GadgetTag, Heard: StringList,
              LeftHand: BaseInteractorVariable, RightHand: BaseInteractorVariable, Tracked: BoolVariable,
              Flag: BoolVariable }
        )");
        // The default tag is the one that Receiver accepts, so a plain Tool fits a plain Receiver;
        // a scene passes another tag through the parameter.
        app.AddTemplate("Tool", R"(
            parameters: { tag: asset:Wrench }
            components:
              - BoxCollider: { size: [0.1, 0.1, 0.1] }
              - Rigidbody: { isKinematic: true }
              - GrabInteractable
              - XRContactTool: { _gadgetTag: $tag }
        )");
        app.AddTemplate("Socket",
                        "components: [SphereCollider: { radius: 0.1, isTrigger: true }, FilteredSocketInteractor]");
        app.AddTemplate("Receiver", R"(
            components:
              - SphereCollider: { radius: 0.1, isTrigger: true }
              - XRContactToolReceiver: { _acceptedContactTools: [asset:Wrench] }
        )");
        app.AddTemplate("Manager", R"(
            components:
              - RestrictedDropInteractionManager:
                  _leftHandInteractor: asset:LeftHand
                  _rightHandInteractor: asset:RightHand
                  isHandtrackingBeingTracked: asset:Tracked
        )");
        app.AddTemplate("Progress", "components: [Rectangle, Image, StoreOnContactProgressDisplay]");
    }

    /// Adds the player to objects that are indented by eight, and steps a frame.
    void Load(std::string_view objects, std::string_view interactor = "DirectInteractor") {
        // The LeftHand and RightHand assets named here are the ones the Manager template refers
        // to, which is how it finds the hands of the player.
        const auto hand = [&](std::string_view side) {
            return fmt::format("[{1}: {{ handedness: {0} }}, Gadget: {{ _gadgetTag: asset:{0}Tag }}, "
                               "InteractorSelectorLoader: {{ _interactor: asset:{0}Hand }}]",
                               side, interactor);
        };
        // The player's line has the same indent of eight as the objects, so both form one list.
        // Nothing is put between them: objects must begin with a line break, as the raw strings of
        // the tests do.
        std::string yaml = fmt::format("        - {{ name: Rig, template: Rig, with: {{ left: {}, right: {} }} }}{}",
                                       hand("Left"), hand("Right"), objects);
        // For example, `onIdle: ~idle,` becomes `onIdle: [{ target: asset:Heard, call: AddItem,
        // with: idle }],`. A word ends at a space, comma, closing bracket or line break, so a
        // closing brace needs a space before it. The sign is replaced throughout the text, so it
        // can't be used as YAML's null.
        for (std::size_t at = 0; (at = yaml.find('~', at)) != std::string::npos;) {
            const std::size_t length = yaml.find_first_of(" ,]\n", at) - at;
            yaml.replace(at, length,
                         "[{ target: asset:Heard, call: AddItem, with: " + yaml.substr(at + 1, length - 1) + " }]");
        }
        app.Load(yaml);
        app.Step();
    }

    /// Since it was last asked.
    std::string Heard() {
        const Ref<StringList> list = app.GetAsset<StringList>("Heard");
        const std::string words = Join(list->Items(), " ");
        list->ClearList();
        return words;
    }

    Transform& At(std::string_view path) const { return app.Find(path)->GetTransform(); }
    /// Moves an object, and waits until physics has seen that.
    void Put(std::string_view path, Vector3 position) {
        At(path).SetPosition(position);
        app.Step(2);
    }
    void Put(std::string_view path, std::string_view place) { Put(path, At(place).Position()); }

    /// The empty text for nobody.
    std::string HolderOf(std::string_view path) const {
        // With several holders this names just the first.
        return NameOf(app.Get<BaseInteractable>(path)->FirstSelecting());
    }
    Ref<GadgetTag> Tag(std::string_view name) const { return app.GetAsset<GadgetTag>(name); }
    BoolVariable& Bool(std::string_view name) const { return *app.GetAsset<BoolVariable>(name); }

    // Must stay above rig, whose constructor takes app: members are built in the order of
    // declaration and destroyed in reverse.
    TestApp app{{&Zelvo::Interaction::RegisterTypes}};
    TestRig rig;
};

} // namespace Zelvo::Testing
