// Bundling a long backlog of records: the time must grow with its size and no faster, in bounded memory.

#include "records/RegisterTypes.h"
#include "records/model/JsonManager.h"
#include "records/upload/SessionUploader.h"
#include "services/storage/AndroidExternalStorageAccess.h"
#include "support/Bench.h"

#include <malloc.h>

using namespace Zelvo;
using namespace Zelvo::Analytics;

namespace {

constexpr std::size_t Megabyte = 1'000'000;

/// A record file of about that size, as a simulation writes it.
template <class Record>
std::string FileOf(const Record& record, std::size_t bytes) {
    const std::size_t each = ToJson(std::vector{record}).Dump(JsonStyle::Indented).size() - 2;
    return ToJson(std::vector(bytes / each, record)).Dump(JsonStyle::Indented);
}

/// A hub, and four simulations whose sessions it has yet to complete.
class Backlog : public Tracked {
public:
    Backlog() {
        Records::RegisterTypes(App().Types());
        _app.folder.Write("content/assets/Hub.yaml", "{CurrentURL: StringVariable, CurrentLanguage: StringVariable, "
                                                     "Id: {IntVariable: {_value: 7}}, Training: BoolVariable}");
        _app.folder.Write("content/scenes/Hub.yaml",
                          "- {name: Hub, components: [SessionUploader: {profileId: asset:Id, subscriptionId: asset:Id, "
                          "isTraining: asset:Training}]}");
        App().Assets().Rescan();
    }

    void Prepare(std::size_t bytes) {
        constexpr int Simulations = 4;
        const std::size_t tenth = bytes / Simulations / 10;
        const DateTime now = App().GetClock().Now();
        const std::string root =
            Utils::AndroidExternalStorageAccess::GetDownloadsSharedPath(JsonManager::subfolderName);
        for (int simulation = 0; simulation < Simulations; ++simulation) {
            const auto write = [&](std::string_view name, const std::string& text) {
                _app.folder.Write(Path::Join(root, ToText(simulation), name), text);
            };
            write(JsonManager::SessionFilePath, FileOf(Session(now, "Headset", "machine", "1.0.0", -1), tenth));
            write(JsonManager::ExerciseFilePath, FileOf(Exercise("Lift", now, ""), 3 * tenth));
            write(JsonManager::ExerciseVariableFilePath,
                  FileOf(ExerciseVariable("Speed", "2.5", Guid::New().ToString(), now), 6 * tenth));
        }
        Files::DeleteFolder(App().PersistentDataPath() + "/Production");
        App().Scenes().LoadNow("Hub"); // a new uploader, which holds nothing of the last run
        App().Step(0);
        _bytes = bytes;
        malloc_trim(0); // as in a hub that has just started: otherwise only the small case finds its pages mapped
    }

    void Bundle() {
        const auto uploader = FindComponent<SessionUploader>();
        _isDone = false;
        uploader->OnSessionProcessFinish.Add(this, &Backlog::Finish);
        for (uploader->Run(); !_isDone; App().Step(0)) App().GetMailbox()->WaitFor(std::chrono::milliseconds(100));

        const std::string bundle = Files::List(App().PersistentDataPath() + "/Production/Sessions").at(0);
        if (std::cmp_less(Files::Size(bundle), _bytes)) throw std::runtime_error("The bundle is not whole.");
    }

private:
    void Finish() { _isDone = true; }

    Bench::BenchApp _app;
    std::size_t _bytes = 0;
    bool _isDone = false;
};

} // namespace

int main() {
    Backlog backlog;
    // Each kilobyte of records is an item.
    const auto timeFor = [&](std::size_t bytes) {
        const auto items = static_cast<int>(bytes / 1000);
        backlog.Prepare(bytes);
        Bench::MemoryWalk walk(items, Bench::ShapeOf(items, [&] { backlog.Bundle(); }),
                               Bench::MemoryWalk::Order::Taken);
        return Bench::TimeBeside([&] { backlog.Bundle(); }, std::ref(walk), 5, [&] { backlog.Prepare(bytes); });
    };
    Bench::Report report;
    report.Grows("Bundling 0.5, 5 and 50 MB of records",
                 {timeFor(Megabyte / 2), timeFor(5 * Megabyte), timeFor(50 * Megabyte)}, Bench::ScalingLimit);

    backlog.Prepare(50 * Megabyte);
    const auto peak = static_cast<double>(Bench::PeakGrowth([&] { backlog.Bundle(); }));
    report.AtMost("Peak memory while bundling 50 MB", peak / (50 * Megabyte), 4, "times their size");
    return report.ExitCode();
}
