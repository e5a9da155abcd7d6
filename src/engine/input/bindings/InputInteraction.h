#pragma once

#include "engine/input/InputValue.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zelvo::Engine {

/// What a binding reads at one moment.
struct InputReading {
    InputValue value;
    float actuation = 0; ///< How far it counts as moved; mostly the value's magnitude.

    static InputReading Of(const InputValue& value) { return {value, value.Magnitude()}; }
    bool operator==(const InputReading&) const = default;
};

/// Watches the readings of a binding for a pattern, such as a tap, and says what each means for the action.
class InputInteraction {
public:
    enum class Verdict {
        Nothing,
        Start,    ///< The pattern has begun.
        Perform,  ///< It is there, and goes on.
        Complete, ///< It is there, and over.
        Cancel,   ///< It has ended or failed.
    };

    /// From a list of `Press(behavior,pressPoint)`, `Tap(duration,pressPoint)` and
    /// `Sector(directions,sweepBehavior,pressPoint)`. Throws InputError.
    static std::vector<std::unique_ptr<InputInteraction>> ParseList(std::string_view list);
    // What an action does with bindings that name no interaction.
    static std::unique_ptr<InputInteraction> ForButton();
    static std::unique_ptr<InputInteraction> ForValue();
    static std::unique_ptr<InputInteraction> ForPassThrough();

    virtual ~InputInteraction() = default;

    /// For each new reading. Times are in real seconds.
    Verdict Feed(const InputReading& reading, double now);
    /// For the passing of time.
    Verdict Wait(double now) { return _isEngaged && HasExpired(now) ? Note(Verdict::Cancel) : Verdict::Nothing; }
    /// Forgets what it has seen.
    virtual Verdict Abort() { return Note(Verdict::Cancel); }

    /// From a start or a performance until the pattern is over.
    bool IsEngaged() const { return _isEngaged; }
    /// The last value while it was engaged. A completed pattern reports this, since its control is back at rest.
    const InputValue& Value() const { return _value; }

private:
    virtual Verdict Judge(const InputReading& reading, double now) = 0;
    virtual bool HasExpired(double /*now*/) const { return false; }
    Verdict Note(Verdict verdict);

    bool _isEngaged = false;
    InputValue _value;
};

} // namespace Zelvo::Engine
