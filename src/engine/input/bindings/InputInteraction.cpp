/*
 * Turns the stream of readings from a binding into verdicts for its action. Feed hands each
 * reading to the Judge of the concrete interaction and passes the outcome through Note, which
 * keeps the engaged state and drops cancels that end nothing. Wait and Abort go through Note as
 * well, so that state changes in one place only. ParseList makes interactions from text, and the
 * three For methods make the defaults.
 */
#include "engine/input/bindings/InputInteraction.h"

#include "base/geometry/Math.h"
#include "engine/input/bindings/BindingModifier.h"

#include <utility>

namespace Zelvo::Engine {
namespace {

/// Performs at each change; with `cancelsAtRest`, only away from rest.
class Follow : public InputInteraction {
public:
    explicit Follow(bool cancelsAtRest) : _cancelsAtRest(cancelsAtRest) {}

private:
    Verdict Judge(const InputReading& reading, double) override {
        return _cancelsAtRest && reading.actuation == 0 ? Verdict::Cancel : Verdict::Perform;
    }

    bool _cancelsAtRest;
};

/// An interaction that cares only for presses and releases.
class ButtonInteraction : public InputInteraction {
public:
    explicit ButtonInteraction(float pressPoint) : _pressPoint(pressPoint) {}

    Verdict Abort() override {
        // A button still held after this counts as newly pressed at the next reading.
        _isDown = false;
        return InputInteraction::Abort();
    }

private:
    /// A release needs less than a press, so that a trembling finger does not chatter.
    static constexpr float ReleaseShare = 0.75f;

    virtual Verdict Pressed(double now) = 0;
    virtual Verdict Released(double now) = 0;

    Verdict Judge(const InputReading& reading, double now) final {
        // With a press point of 0.5, it goes down at 0.5, stays down at 0.4, and is let go below
        // 0.375.
        const bool isDown = reading.actuation >= _pressPoint * (_isDown ? ReleaseShare : 1);
        // Only a change of state goes further, so Pressed and Released take turns, beginning with
        // Pressed.
        if (std::exchange(_isDown, isDown) == isDown) return Verdict::Nothing;
        return isDown ? Pressed(now) : Released(now);
    }

    float _pressPoint;
    bool _isDown = false;
};

class Press : public ButtonInteraction {
public:
    enum class Behavior { PressOnly, ReleaseOnly, PressAndRelease };

    Press(Behavior behavior, float pressPoint) : ButtonInteraction(pressPoint), _behavior(behavior) {}

private:
    // ReleaseOnly still starts here: that engages the interaction, and Feed then keeps the pressed
    // value for the release to report.
    Verdict Pressed(double) override { return _behavior == Behavior::ReleaseOnly ? Verdict::Start : Verdict::Perform; }
    Verdict Released(double) override { return _behavior == Behavior::PressOnly ? Verdict::Cancel : Verdict::Complete; }

    Behavior _behavior;
};

class Tap : public ButtonInteraction {
public:
    Tap(float duration, float pressPoint) : ButtonInteraction(pressPoint), _duration(duration) {}

private:
    Verdict Pressed(double now) override {
        // With a duration of 0.2, a press at 10.0 completes when released at 10.1 and is cancelled
        // at 10.3.
        _deadline = now + _duration;
        return Verdict::Start;
    }
    // The release may come before any Wait has noticed the deadline, so it is checked here too. If
    // Wait has already cancelled, Note drops this second cancel.
    Verdict Released(double now) override { return HasExpired(now) ? Verdict::Cancel : Verdict::Complete; }
    bool HasExpired(double now) const override { return now > _deadline; }

    float _duration;
    double _deadline = 0;
};

/// Performs when a stick is pushed into one of some quarters of its circle.
class Sector : public InputInteraction {
public:
    /// What counts while the stick is swept round without coming back to the middle.
    enum class Sweep {
        Locked,             ///< Only where it went first.
        AllowReentry,       ///< Where it is, if it went into a sector first.
        DisallowReentry,    ///< The same, until it leaves that sector.
        HistoryIndependent, ///< Only where it is.
    };

    Sector(int directions, Sweep sweep, float pressPoint)
        : _directions(directions), _sweep(sweep), _pressPoint(pressPoint) {}

    Verdict Abort() override {
        _isPushed = false;
        return InputInteraction::Abort();
    }

private:
    // Bits that add up in the directions parameter: 3 is north and south, 12 east and west.
    static constexpr int North = 1, South = 2, East = 4, West = 8;

    static int DirectionOf(Vector2 stick) {
        // An exact diagonal counts as north or south: (0.5, 0.5) is north.
        if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? East : West;
        return stick.y > 0 ? North : South;
    }

    Verdict Judge(const InputReading& reading, double) override {
        const bool wasPushed =
            std::exchange(_isPushed, reading.value.Is<Vector2>() && reading.actuation >= _pressPoint);
        // Coming back to the middle ends the push, and the next one is judged afresh.
        if (!_isPushed) return Verdict::Cancel;

        const bool isInside = (DirectionOf(reading.value.As<Vector2>()) & _directions) != 0;
        // The first reading of a push settles whether it may perform; HistoryIndependent settles
        // it again at each reading.
        if (!wasPushed || _sweep == Sweep::HistoryIndependent) _isEligible = isInside;
        if (!isInside && _sweep == Sweep::DisallowReentry) _isEligible = false;
        // Take a push that begins north, with only north allowed, and sweeps east and back. Locked
        // performs throughout, AllowReentry stops in the east and performs again in the north, and
        // DisallowReentry stops for good. If it begins in the east, only HistoryIndependent
        // performs on reaching north.
        if (!_isEligible || (!isInside && _sweep != Sweep::Locked)) return Verdict::Cancel;
        // Performs once on entering, not at each movement inside, though Feed goes on recording
        // the value.
        return IsEngaged() ? Verdict::Nothing : Verdict::Perform;
    }

    int _directions;
    Sweep _sweep;
    float _pressPoint;
    bool _isPushed = false, _isEligible = false;
};

template <class Choice>
Choice TakeChoice(BindingModifier& modifier, std::string_view parameter, Choice last) {
    // A choice is written as its number in the enum, and one left out is the first, 0.
    const int number = RoundToInt(modifier.Take(parameter, 0));
    if (number < 0 || number > static_cast<int>(last)) modifier.Refuse("has a parameter that is out of range");
    return static_cast<Choice>(number);
}

std::unique_ptr<InputInteraction> MakeInteraction(BindingModifier& modifier) {
    const float pressPoint = modifier.Take("pressPoint", DefaultPressPoint);
    if (modifier.Is("Press")) {
        return std::make_unique<Press>(TakeChoice(modifier, "behavior", Press::Behavior::PressAndRelease), pressPoint);
    }
    if (modifier.Is("Tap")) return std::make_unique<Tap>(modifier.Take("duration", 0.2f), pressPoint);
    if (!modifier.Is("Sector")) modifier.Refuse("is not an interaction");
    const Sector::Sweep sweep = TakeChoice(modifier, "sweepBehavior", Sector::Sweep::HistoryIndependent);
    // Directions left out are 0, which no push matches.
    return std::make_unique<Sector>(RoundToInt(modifier.Take("directions", 0)), sweep, pressPoint);
}

} // namespace

std::vector<std::unique_ptr<InputInteraction>> InputInteraction::ParseList(std::string_view list) {
    std::vector<std::unique_ptr<InputInteraction>> interactions;
    for (BindingModifier& modifier : BindingModifier::ParseList(list)) {
        interactions.push_back(MakeInteraction(modifier));
        // This must follow MakeInteraction, which takes the parameters that it knows; whatever
        // remains belongs to no interaction.
        modifier.RequireNoMore();
    }
    return interactions;
}

std::unique_ptr<InputInteraction> InputInteraction::ForButton() {
    return std::make_unique<Press>(Press::Behavior::PressOnly, DefaultPressPoint);
}
std::unique_ptr<InputInteraction> InputInteraction::ForValue() { return std::make_unique<Follow>(true); }
// Unlike ForValue, this performs for a reading at rest too.
std::unique_ptr<InputInteraction> InputInteraction::ForPassThrough() { return std::make_unique<Follow>(false); }

InputInteraction::Verdict InputInteraction::Feed(const InputReading& reading, double now) {
    const Verdict verdict = Note(Judge(reading, now));
    // A completing or cancelling verdict has already cleared the flag, so the reading that ends a
    // pattern is not kept: a tap that reads 1 and then 0 reports 1.
    if (_isEngaged) _value = reading.value;
    return verdict;
}

InputInteraction::Verdict InputInteraction::Note(Verdict verdict) {
    // Nothing leaves the engaged state as it was, so a held pattern goes on through readings
    // without news.
    if (verdict == Verdict::Nothing || (verdict == Verdict::Cancel && !_isEngaged)) return Verdict::Nothing;
    _isEngaged = verdict == Verdict::Start || verdict == Verdict::Perform;
    return verdict;
}

} // namespace Zelvo::Engine
