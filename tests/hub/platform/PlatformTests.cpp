#include "hub/HubTest.h"
#include "hub/platform/ApplicationFocusController.h"
#include "hub/platform/EnterpriseBinding.h"
#include "hub/platform/PlatformSetter.h"
#include "hub/platform/VendorServices.h"
#include "support/ScriptPackages.h"

namespace Zelvo::Testing {
namespace {

using HeadsetPlatform = HubTest;

TEST_F(HeadsetPlatform, OnlyTheReturnOfTheFocusIsRelayed) {
    struct Listener : Tracked {
        void Hear(bool hasFocus) { heard.push_back(hasFocus); }
        std::vector<bool> heard;
    } listener;
    app.Load("[{ name: Focus, components: [ApplicationFocusController] }]");
    ApplicationFocusController::ApplicationFocusEvent().Add({&listener, &Listener::Hear});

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
    openBoth();
    EXPECT_EQ(app.Logged("StoreExecutor: Error opening store"), 2);

    app.Device().Script().runsPrograms = false;
    for (const char* store : {"com.picoxr.tobstore", "com.oculus.vrshell"})
        InstallScriptPackage(app.Device(), store, "1");
    openBoth();
    const auto& intents = app.Device().Record().intents;
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].className, "com.picoxr.tobstore.MainActivity");
    EXPECT_EQ(intents[0].extras.at("intent_extra_app_packagename"), "com.fire");
    EXPECT_EQ(intents[1].action, "android.intent.action.VIEW");
    EXPECT_EQ(intents[1].extras.at("uri"), "/item/12");
}

} // namespace
} // namespace Zelvo::Testing
