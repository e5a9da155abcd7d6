#include "records/recorders/SessionManager.h"

#include "device/Device.h"
#include "records/model/JsonManager.h"
#include "records/recorders/Announcer.h"
#include "records/recorders/ScriptableManager.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

#include <list>

namespace Zelvo::Analytics {
namespace {

constexpr double UpdatePeriodSeconds = SessionManager::SessionUpdateMillisecondsDelay / 1000.0;

/// The background thread of one session.
struct Updater {
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
};

struct Recorder : Tracked {
    Recorder() { App().OnShutdown.Add(this, &Recorder::JoinUpdaters); }
    void JoinUpdaters() { updateThreads.clear(); }

    /// Guards which session is current, its members and its file. Only the main thread changes which is current.
    std::recursive_mutex sessionLock;
    std::shared_ptr<Session> session;
    Ref<StringVariable> _machineId;
    Ref<IntVariable> _profileId;
    Announcer announcer;
    /// The last is the current session's. The others have been told to stop, and are joined once they have.
    std::list<Updater> updateThreads;
};

Recorder& TheRecorder() { return App().Shared<Recorder>(); }

void WriteAsOfNow(const std::shared_ptr<Session>& session) {
    session->SessionEndDate = App().GetClock().Now();
    session->SessionDuration = (session->SessionEndDate - session->SessionStartDate).ticks;
    JsonManager::UpdateSession(session);
}

/// Runs on the updater's thread, and so touches no engine object.
void KeepWriting(Recorder& recorder, const std::shared_ptr<Session>& session, double due, const std::stop_token& stop) {
    const Clock& clock = App().GetClock();
    for (; clock.SleepUntil(due, stop); due = clock.Uptime() + UpdatePeriodSeconds) {
        const std::scoped_lock lock(recorder.sessionLock);
        if (recorder.session != session) return;
        Contained(nullptr, [&] { WriteAsOfNow(session); });
    }
}

void StartUpdater(Recorder& recorder) {
    recorder.updateThreads.remove_if([](const Updater& updater) { return updater.hasEnded.load(); });
    const double due = App().GetClock().Uptime() + UpdatePeriodSeconds;
    Updater& updater = recorder.updateThreads.emplace_back();
    updater.thread = std::jthread([&recorder, &updater, session = recorder.session, due](std::stop_token stop) {
        KeepWriting(recorder, session, due, stop);
        updater.hasEnded = true;
    });
}

} // namespace

void SessionManager::StartSession() {
    StartSession(App().GetClock().Now(), App().GetDevice().GetIdentity().DeviceName(), App().GetSettings().version);
}

void SessionManager::StartSession(DateTime sessionStartDate, OptionalText user, OptionalText softwareVersion) {
    Recorder& recorder = TheRecorder();
    if (recorder.session || recorder.announcer.IsAnnouncing()) return;
    recorder.announcer.Announce(Events().SessionStarting);

    if (!recorder._machineId) recorder._machineId = LoadAsset<StringVariable>("MachineID");
    if (!recorder._profileId) recorder._profileId = LoadAsset<IntVariable>("ProfileID");
    const auto session = std::make_shared<Session>(
        sessionStartDate, std::move(user), recorder._machineId ? recorder._machineId->Value() : std::nullopt,
        std::move(softwareVersion), recorder._profileId ? recorder._profileId->Value() : Session::UnknownProfile);
    {
        const std::scoped_lock lock(recorder.sessionLock);
        recorder.session = session;
        StartUpdater(recorder);
        UpdateSession();
    }
    // A listener of the published id may have ended it already.
    if (recorder.session == session) Events().SessionStarted.Invoke();
}

void SessionManager::UpdateSession() {
    Recorder& recorder = TheRecorder();
    const std::scoped_lock lock(recorder.sessionLock);
    if (!recorder.session) return;
    WriteAsOfNow(recorder.session);
    ScriptableManager::UpdateSession(recorder.session);
}

void SessionManager::UpdateProfileId() {
    Recorder& recorder = TheRecorder();
    const std::scoped_lock lock(recorder.sessionLock);
    if (!recorder._profileId || !recorder.session) return;
    recorder.session->ProfileId = recorder._profileId->Value();
    UpdateSession();
}

void SessionManager::EndSession() {
    Recorder& recorder = TheRecorder();
    const std::shared_ptr<Session> session = recorder.session;
    if (!session || recorder.announcer.IsAnnouncing()) return;
    recorder.announcer.Announce(Events().SessionFinishing);
    {
        const std::scoped_lock lock(recorder.sessionLock);
        UpdateSession();
        if (recorder.session != session) return;
        recorder.session.reset();
    }
    for (Updater& updater : recorder.updateThreads) updater.thread.request_stop();
    Events().SessionFinished.Invoke();
}

} // namespace Zelvo::Analytics
