#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Math {

/// A source of chance.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;

    /// Both ends included.
    virtual float GetRandomFloat(float min, float max) = 0;
    /// `max` excluded.
    virtual int GetRandomInt(int min, int max) = 0;
};

/// The application's random source.
class RandomGenerator : public IRandomGenerator {
public:
    float GetRandomFloat(float min, float max) override { return App().GetRandom().Range(min, max); }
    int GetRandomInt(int min, int max) override { return App().GetRandom().Range(min, max); }
};

/// A trial that passes with a chance from 0 to 100.
class IPercentageCheck {
public:
    virtual ~IPercentageCheck() = default;

    virtual bool CheckPercentage(float percentage) = 0;
};

/// Passes when a draw from 0 to 100 falls below the percentage.
class PercentageCheck : public IPercentageCheck {
public:
    explicit PercentageCheck(std::shared_ptr<IRandomGenerator> randomGenerator)
        : _randomGenerator(std::move(randomGenerator)) {}

    bool CheckPercentage(float percentage) override;

private:
    std::shared_ptr<IRandomGenerator> _randomGenerator;
};

} // namespace Zelvo::Utils::Math
