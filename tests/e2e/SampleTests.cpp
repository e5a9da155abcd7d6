/*
 * Runs the sample program as a whole, steered by a tour file of scripted clicks and expected
 * sights, and judges it by its exit code, its output and the records it leaves on the device. Each
 * test rewrites the tour before Run, since the program takes its steps from that file.
 */
#include "device/desktop/DesktopDevice.h"
#include "e2e/EndToEndTest.h"

namespace Zelvo::Testing {
namespace {

using TheSample = EndToEndTest;

TEST_F(TheSample, RecordsAWrongAnswerAsAFailedDrillAndSaysSoInTheHubsLanguage) {
    folder.Write("device/Download/ZelvoConfig/LauncherSettings.json", R"({"DefaultLanguage": "es"})");
    // It stands in for the hub to return to.
    const Devices::DesktopDevice hub(device, Demo::PackageIdOf("ZelvoPlatform"));
    std::string tour = Files::ReadText(folder / "zelvo-sample.tour");
    // The step that expects RaiseAlarm to pass goes out together with the right click, as this run
    // is to fail it.
    tour = ReplaceAll(tour, "click Answers/Right\nlogged RaiseAlarm switch status Passed", "click Answers/Wrong2");
    tour = ReplaceAll(tour, "see Results/Passed", "see \"Simulacro no superado\"\nonce \"Fallado\"");
    Files::Replace(folder / "zelvo-sample.tour", tour);

    const Outcome outcome = Run("zelvo-sample", {"--device", device});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const Json assessment = Json::Parse(Files::ReadText(OnDevice("OfflineAssessment.json").at(0))).Items().at(0);
    EXPECT_FALSE(assessment["Passed"].AsBool());
    EXPECT_THAT(assessment["Checklists"].Items(), testing::SizeIs(3));
    for (const Json& item : assessment["Checklists"].Items()) {
        // One wrong answer fails the drill but leaves the other two items checked.
        EXPECT_EQ(item["Checked"].AsBool(), item["ChecklistId"].AsText() != "RaiseAlarm") << item.Dump();
    }
}

TEST_F(TheSample, CanBeLeftForTheHubInTheMiddleOfTheDrill) {
    const Devices::DesktopDevice hub(device, Demo::PackageIdOf("ZelvoPlatform"));
    // A tour ends its program after its last step, so a long rest follows the click: the button has to end it first.
    Files::Replace(folder / "zelvo-sample.tour",
                   "click Briefing/Start\nsee Answers/Right\nclick Leave/Return\nrest 30\n");

    const Outcome outcome = Run("zelvo-sample", {"--device", device});
    EXPECT_THAT(outcome.output, testing::HasSubstr("the program ended before its tour"));
    // A tour that was cut short may not leave the mark of a passed one.
    EXPECT_FALSE(Files::Exists(folder / "zelvo-sample.passed"));
}

} // namespace
} // namespace Zelvo::Testing
