/*
 * Checks the hub's contact with the headset it runs on: which kind it is, when the focus comes
 * back, and how a vendor's store is opened. Each test loads a small scene, plays the part of the
 * device by giving an answer, moving the focus or installing packages, and then reads what the
 * components raised or recorded.
 */
#include "hub/HubTest.h"
#include "hub/platform/ApplicationFocusController.h"
#include "hub/platform/EnterpriseBinding.h"
#include "hub/platform/PlatformBehaviourByHeadset.h"
#include "hub/platform/PlatformSetter.h"
#include "hub/platform/VendorServices.h"
#include "support/ScriptPackages.h"

namespace Zelvo::Testing {
namespace {

using HeadsetPlatform = HubTest;

TEST_F(HeadsetPlatform, OnlyABusinessHeadsetChangesItsKindAndOnlyOnce) {
    app.AddAssets("{ pico: GadgetTag, picobusiness: GadgetTag, CurrentHeadset: AssetObjectVariable }");
    for (const bool isBusiness : {false, true}) {
        app.Restart();
        // The setter's own events write the headset variable through PlatformSetter.Set, and
        // PlatformBehaviourByHeadset reads that same variable to choose its event.
        app.Load(R"(
            - name: Platform
              components:
                - PlatformSetter:
                    currentHeadset: asset:CurrentHeadset
                    platformSetToPico: [{ call: PlatformSetter.Set, with: asset:pico }]
                    platformSetToPicoBusiness: [{ call: PlatformSetter.Set, with: asset:picobusiness }]
                - PlatformBehaviourByHeadset:
                    { currentHeadset: asset:CurrentHeadset, pico: asset:pico, picoBusiness: asset:picobusiness }
        )");
        const auto setter = app.Get<PlatformSetter>("Platform");
        const auto behaviour = app.Get<PlatformBehaviourByHeadset>("Platform");
        const Spy announced(setter->platformSetToPicoBusiness), quest(behaviour->OnPlatformIsQuest);
        const Spy consumer(behaviour->OnPlatformIsPico), business(behaviour->OnPlatformIsPicoBusiness);

        // No headset has been set at this point, so this run must raise none of the three events;
        // the counts below would show it.
        behaviour->Run();
        setter->SetPico();
        // Steps pass before the answer is given, so the business check has to cope with one that
        // comes late.
        app.Step(2);
        EnterpriseBinding::Current().SetAnswer(isBusiness);
        app.Step(3);
        behaviour->Run();

        // The flag converts to 0 or 1. For false the counts of announced, business and consumer
        // are 0, 0 and 1, for true 1, 1 and 0.
        EXPECT_EQ(announced.Count(), int{isBusiness});
        EXPECT_EQ(business.Count(), int{isBusiness});
        EXPECT_EQ(consumer.Count(), int{!isBusiness});
        EXPECT_EQ(quest.Count(), 0);
    }
}

TEST_F(HeadsetPlatform, OnlyTheReturnOfTheFocusIsRelayed) {
    struct Listener : Tracked {
        void Hear(bool hasFocus) { heard.push_back(hasFocus); }
        std::vector<bool> heard;
    } listener;
    app.Load("[{ name: Focus, components: [ApplicationFocusController] }]");
    ApplicationFocusController::ApplicationFocusEvent().Add({&listener, &Listener::Hear});

    // Two changes are made and one is heard: the loss is swallowed and the return arrives as true.
    App().SetFocus(false);
    App().SetFocus(true);
    EXPECT_THAT(listener.heard, ElementsAre(true));
}

TEST_F(HeadsetPlatform, AStoreOpensOnItsItemOrIsReportedMissing) {
    app.AddAssets("{ Id: { StringVariable: { _value: '12' } }, Package: { StringVariable: { _value: com.fire } } }");
    app.Load(R"(
        - name: Stores
          components:
            - PicoStoreExecutor: { picoStoreAppId: asset:Id, picoStoreAppPackageName: asset:Package }
            - QuestStoreExecutor: { storeItemId: asset:Id }
    )");
    const auto openBoth = [&] {
        app.Get<PicoStoreExecutor>("Stores")->Execute();
        app.Get<QuestStoreExecutor>("Stores")->OpenStoreItem();
    };
    // Neither store is installed yet, so each of the two calls logs one error.
    openBoth();
    EXPECT_EQ(app.Logged("StoreExecutor: Error opening store"), 2);

    app.Device().Script().runsPrograms = false;
    for (const char* store : {"com.picoxr.tobstore", "com.oculus.vrshell"})
        InstallScriptPackage(app.Device(), store, "1");
    openBoth();
    // The intents lie in the order of the calls in openBoth, so index 0 is Pico and 1 is Quest.
    const auto& intents = app.Device().Record().intents;
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].className, "com.picoxr.tobstore.MainActivity");
    EXPECT_EQ(intents[0].extras.at("intent_extra_app_packagename"), "com.fire");
    EXPECT_EQ(intents[1].action, "android.intent.action.VIEW");
    // The item id 12 from the Id asset ends up as the last part of the path.
    EXPECT_EQ(intents[1].extras.at("uri"), "/item/12");
}

} // namespace
} // namespace Zelvo::Testing
