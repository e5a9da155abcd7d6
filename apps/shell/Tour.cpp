/*
 * Plays a script of steps against the running application and judges whether it went through. The
 * constructor reads the steps and starts a coroutine that takes them one after another, polling
 * once a frame where a step has to wait. Log entries arrive beside it from any thread, so the
 * unread log and the failure are shared under a mutex. The coroutine asks the application to quit
 * at the end, and only then can the verdict be asked for.
 */
#include "shell/Tour.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiDriver.h"
#include "engine/ui/text/Text.h"
#include "window/Screenshot.h"

namespace Zelvo::Shell {
namespace {

// The limit of one wait, not of the tour; a visit has two waits, and so up to twice this.
constexpr auto Patience = std::chrono::seconds(60);
/// Long enough for a fade, and for the pictures that a screen asks for when it opens.
constexpr float SecondsBeforeShot = 0.4f;

/// The first word, or the first quoted text with its quotes; and what follows it.
std::pair<std::string, std::string> SplitFirst(const std::string& line) {
    // For a quoted text the search for the space starts at the closing quote: in "Sign in" bob
    // that quote is at index 8 and the space at 9, which leaves bob as the rest. Without a closing
    // quote the whole line is the first part.
    const std::size_t end = line.find(' ', line.starts_with('"') ? line.find('"', 1) : 0);
    if (end == std::string::npos) return {line, ""};
    return {line.substr(0, end), Trim(line.substr(end))};
}

std::vector<Ref<SceneObject>> Reachable(const std::string& target) {
    std::vector<Ref<SceneObject>> objects;
    if (!target.starts_with('"')) {
        objects.push_back(UiDriver::Find(target));
    } else {
        for (const Ref<Text>& text : FindComponents<Text>()) {
            // The target still has its quotes, so they are put around the text too. The whole text
            // must match, not a part of it.
            if ('"' + text->GetText() + '"' == target) objects.push_back(text->Owner());
        }
    }
    std::erase_if(objects, [](Ref<SceneObject> object) { return !UiDriver::CanReach(object); });
    return objects;
}

Key LetterKey(const std::string& letter) {
    const std::optional<Key> key = ParseEnum<Key>(letter);
    if (!key || *key < Key::A || *key > Key::Z) throw std::runtime_error("that is no letter");
    return *key;
}

// Looks upwards because a quoted target finds the label, while the control that can be disabled
// may be a parent. An object with no control around it counts as usable.
bool IsUsable(Ref<SceneObject> object) {
    const auto control = object->GetComponentInParents<Selectable>();
    return !control || control->CanInteract();
}

} // namespace

Tour::Tour(std::string folder, std::string program) : _folder(std::move(folder)), _program(std::move(program)) {
    for (const std::string& line : Split(Files::ReadText(Path::Join(_folder, _program + ".tour")), "\n")) {
        if (!IsBlank(line) && !Trim(line).starts_with('#')) _steps.push_back(Trim(line));
    }
    const char* hands = std::getenv("ZELVO_TOUR_HANDS");
    _hands = hands && std::string_view(hands) == "real" ? Hands::Real() : Hands::Simulated();
    // Subscribed before the walk begins, so that no message a step may wait for is missed.
    App().GetLog().Subscribe({this, &Tour::Record});
    Walk();
}

Tour::~Tour() { App().GetLog().Unsubscribe({this, &Tour::Record}); }

void Tour::RequireFinished() const {
    const std::scoped_lock lock(_mutex);
    if (_failure) throw std::runtime_error("the tour failed: " + *_failure);
    // Steps are counted when they begin, so a last click that ends the program passes. With 5
    // steps, an end during the fourth gives 4 < 5 and fails; an end during a wait in the fifth is
    // caught by _isWaiting.
    if (_stepsBegun < _steps.size() || _isWaiting) throw std::runtime_error("the program ended before its tour");
    Files::Replace(Path::Join(_folder, _program + ".passed"), "");
}

OwnedAsync<> Tour::Walk() {
    for (const std::string& step : _steps) {
        // Gives the application a frame to act on the step before, and keeps the first step from
        // running inside the constructor.
        co_await NextFrame();
        ++_stepsBegun;
        const auto [verb, rest] = SplitFirst(step);
        try {
            co_await Take(verb, rest);
        } catch (const std::exception& error) {
            // Saved before the lock is taken, because Record needs the same mutex for whatever is
            // logged meanwhile.
            SaveScreenshot(_program + "-failure");
            const std::scoped_lock lock(_mutex);
            // What was to be typed may be a password.
            _failure = fmt::format("{} {}: {}", verb, verb == "fill" ? SplitFirst(rest).first : rest, error.what());
            break;
        }
    }
    App().RequestQuit();
}

// The texts are taken by value, so that they live in the coroutine while it is suspended. Steps
// that only look use the whole rest as their target; click and fill use its first part.
OwnedAsync<> Tour::Take(std::string verb, std::string rest) {
    const auto [target, text] = SplitFirst(rest);
    if (verb == "say") {
        fmt::print("{}\n", rest);
        std::fflush(stdout);
    } else if (verb == "see" || verb == "once") {
        co_await Await([&] { return !Reachable(rest).empty(); });
        if (verb == "once" && Reachable(rest).size() > 1) throw std::runtime_error("it is shown more than once");
    } else if (verb == "gone") {
        co_await Await([&] { return Reachable(rest).empty(); });
    } else if (verb == "click") {
        co_await _hands->Click(co_await AwaitUsable(target));
    } else if (verb == "fill") {
        co_await _hands->Fill(co_await AwaitUsable(target), text);
    } else if (verb == "enter") {
        co_await _hands->PressEnter();
    } else if (verb == "hold" || verb == "release") {
        _hands->SetKey(LetterKey(rest), verb == "hold");
    } else if (verb == "visit") {
        co_await Await([] { return !App().HasFocus(); });
        co_await Await([] { return App().HasFocus(); });
    } else if (verb == "logged") {
        co_await AwaitLogged(rest);
    } else if (verb == "rest") {
        co_await RealSeconds(Json(rest).AsFloat());
    } else if (verb == "shot") {
        co_await RealSeconds(SecondsBeforeShot);
        SaveScreenshot(rest);
    } else {
        throw std::runtime_error("there is no such step");
    }
}

OwnedAsync<> Tour::Await(std::function<bool()> condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    _isWaiting = true;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts. When the wait throws or the program ends,
    // _isWaiting stays true.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it did not come about");
        co_await NextFrame();
    }
    _isWaiting = false;
}

OwnedAsync<Ref<SceneObject>> Tour::AwaitUsable(std::string target) {
    Ref<SceneObject> usable;
    co_await Await([&] {
        const auto objects = Reachable(target);
        // Takes the first match that is enabled: of two "OK" labels, one on a disabled button, the
        // other is returned.
        if (const auto found = std::ranges::find_if(objects, IsUsable); found != objects.end()) usable = *found;
        return static_cast<bool>(usable);
    });
    co_return usable;
}

OwnedAsync<> Tour::AwaitLogged(std::string text) {
    co_await Await([&] {
        const std::scoped_lock lock(_mutex);
        const auto line =
            std::ranges::find_if(_unreadLog, [&](const auto& message) { return Contains(message, text); });
        const bool isFound = line != _unreadLog.end();
        // Drops all that was looked at, up to and including the match. With a, b and c unread,
        // waiting for b leaves c for the next such step; without a match everything goes, so no
        // message is searched twice.
        _unreadLog.erase(_unreadLog.begin(), isFound ? line + 1 : line);
        return isFound;
    });
}

void Tour::Record(const LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    _unreadLog.push_back(entry.message);
    // Keeps the first exception only. The walk is not stopped by it; RequireFinished reports it at
    // the end.
    if (entry.level == LogLevel::Exception && !_failure) _failure = entry.message + " " + entry.stackTrace;
}

void Tour::SaveScreenshot(const std::string& name) const {
    Windowing::SaveScreenshot(Path::Join(_folder, name + ".png"));
}

} // namespace Zelvo::Shell
