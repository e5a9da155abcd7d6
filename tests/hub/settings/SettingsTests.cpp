/*
 * Checks what the hub keeps between runs, in preferences or in files, and when it asks for the
 * next network check. The storage tests follow one pattern: load with nothing stored, save, change
 * the value in memory, and load again to see which value wins. Damaged data is put in place to
 * show that a load then falls back and does not fail.
 */
#include "hub/HubTest.h"
#include "hub/login/TrainingRememberController.h"
#include "hub/login/stores/EncryptedVariable.h"
#include "hub/settings/NetworkAsker.h"
#include "hub/settings/ScriptableVariableSettingsSerializer.h"
#include "hub/settings/SerializableVariable.h"

namespace Zelvo::Testing {
namespace {

using HubSettings = HubTest;

TEST_F(HubSettings, OnlyTheThreePlainVariablesAreKeptInThePreferences) {
    // Each row holds a type, the text after loading with nothing saved, and the text after A has
    // saved. B starts at 1, so 0 or an empty text shows that loading overwrote it, while the
    // encrypted variable keeps its 1 both times.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"IntVariable", "0", "7"},
                                                                       {"FloatVariable", "0", "7"},
                                                                       {"StringVariable", "", "7"},
                                                                       {"EncryptedVariable", "1", "1"}};
    for (const auto& [kind, whenAbsent, whenSaved] : cases) {
        app.AddAssets(fmt::format("{{ A/{0}: {{ {0}: {{ _value: 7 }} }}, B/{0}: {{ {0}: {{ _value: 1 }} }} }}", kind));
        app.Load(fmt::format(R"(
            - {{ name: A, components: [ScriptableVariableSettingsSerializer: {{ intFloatOrStringVariable: asset:A/{0} }}] }}
            - {{ name: B, components: [ScriptableVariableSettingsSerializer: {{ intFloatOrStringVariable: asset:B/{0} }}] }}
        )",
                             kind));
        const auto loaded = [&] {
            app.Get<ScriptableVariableSettingsSerializer>("B")->Load();
            return app.GetAsset<ScriptableVariable>(fmt::format("B/{}", kind))->ValueToString();
        };
        EXPECT_EQ(loaded(), whenAbsent) << kind;
        app.Get<ScriptableVariableSettingsSerializer>("A")->Save();
        // B reads the 7 that A saved, so the two components share one stored entry for the type.
        EXPECT_EQ(loaded(), whenSaved) << kind;
    }
}

TEST_F(HubSettings, AVariableComesBackFromItsFileOrStaysAsItIs) {
    app.AddAssets("{ Key: { StringVariable: { _value: one } }, Pin: { EncryptedVariable: { machineId: asset:Key } } }");
    const auto pin = app.GetAsset<EncryptedVariable>("Pin");
    const auto level = CreateAsset<SerializableVariable<int>>("Level");
    const auto set = [&](int value) { pin->SetValue(ToText(value)), level->SetValue(value); };
    const auto restored = [&] {
        pin->Decrypt();
        level->Deserialize();
        return fmt::format("{} {}", pin->Text(), level->Value());
    };

    set(1234);
    // With no files yet both variables keep 1234, and each logs one message.
    EXPECT_EQ(restored(), "1234 1234");
    EXPECT_EQ(app.Logged(" cannot be found"), 2);

    pin->Encrypt();
    level->Serialize();
    set(5);
    // The 5 in memory gives way to the stored 1234.
    EXPECT_EQ(restored(), "1234 1234");

    set(5);
    // Each store is spoilt in its own way: the pin by another key than it was encrypted with, the
    // level by text that is not a number. Both keep the 5 in memory.
    TextVariable("Key")->SetValue("two");
    Files::Replace(DataPath("Level.json"), "twelve");
    EXPECT_EQ(restored(), "5 5");
    EXPECT_EQ(app.Logged(" cannot be loaded"), 2);
}

TEST_F(HubSettings, EachUserKeepsTheirTrainingModeAndDamageCountsAsNothingStored) {
    app.AddAssets("{ IsTraining: BoolVariable, User: StringVariable }");
    const auto modeOf = [&](const char* user) {
        app.Load("[{ name: T, components: [TrainingRememberController: { isTraining: asset:IsTraining, userId: "
                 "asset:User }] }]");
        // The user has to be set before the state is loaded, since the stored modes are looked up
        // by user.
        TextVariable("User")->SetValue(user);
        app.Get<TrainingRememberController>("T")->LoadTrainingState();
        return Flag("IsTraining")->Value();
    };
    App().GetPreferences().SetText("TrainingStateByUser", "{damaged");

    // The damaged text counts as no entry, which gives true. The save below then replaces it with
    // well-formed JSON.
    EXPECT_TRUE(modeOf("1"));
    Flag("IsTraining")->SetValue(false);
    app.Get<TrainingRememberController>("T")->Save();
    EXPECT_EQ(App().GetPreferences().GetText("TrainingStateByUser"), R"({"Configurations":{"1":false}})");

    app.Restart();
    // User 2 has no entry and gets true, although user 1 stored false; asking for user 1
    // afterwards shows that entry is intact.
    EXPECT_TRUE(modeOf("2"));
    EXPECT_FALSE(modeOf("1"));
}

TEST_F(HubSettings, TheNextNetworkCheckIsAskedForTenSecondsAfterTheLast) {
    app.AddAssets("{ Finished: ScriptableEvent, Request: ScriptableEvent }");
    app.Load(R"(
        - name: Asker
          components: [NetworkAsker: { OnNetworkCheckerFinishCheck: asset:Finished, OnRequestCheckNetwork: asset:Request }]
    )");
    const auto finished = app.GetAsset<ScriptableEvent>("Finished"), request = app.GetAsset<ScriptableEvent>("Request");

    finished->Raise(nullptr);
    // Disabling drops the pending wait, so the 11 seconds pass without a request.
    app.Get<NetworkAsker>("Asker")->SetEnabled(false);
    app.RunFor(11);
    app.Get<NetworkAsker>("Asker")->SetEnabled(true);
    finished->Raise(nullptr);
    app.RunFor(3);
    // The second result restarts the wait. After 9.9 more seconds 12.9 have passed since the
    // first, yet nothing is asked; 0.2 later it is 10.1 since the second, and the request comes.
    finished->Raise(nullptr);
    app.RunFor(9.9f);
    EXPECT_FALSE(request->EventRaised());
    app.RunFor(0.2f);
    EXPECT_TRUE(request->EventRaised());
}

} // namespace
} // namespace Zelvo::Testing
