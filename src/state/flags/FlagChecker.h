#pragma once

#include "state/flags/FlagExtensions.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Utils {

/// A guard: an asset that decides whether something may run.
class FlagChecker : public Asset {
public:
    virtual bool CheckFlag() const = 0;
};

/// A constant answer.
class BoolFlag : public FlagChecker {
public:
    enum class FlagItem { BOOL_FALSE, BOOL_TRUE };

    static void Describe(Type<BoolFlag>& type);
    bool CheckFlag() const override { return flags == FlagItem::BOOL_TRUE; }

    FlagItem flags = FlagItem::BOOL_FALSE;
};

/// Follows a variable.
class BoolVariableFlag : public FlagChecker {
public:
    static void Describe(Type<BoolVariableFlag>& type);
    bool CheckFlag() const override { return _boolVariable->Value() != _invert; }

private:
    Ref<BoolVariable> _boolVariable;
    bool _invert = false;
};

/// Passes in development builds and the editor, in all other builds, or in both.
class EnvironmentFlags : public FlagChecker {
public:
    enum class FlagItem { NONE = 0, DEVELOPMENT = 1, PRODUCTION = 2 };

    static void Describe(Type<EnvironmentFlags>& type);
    bool CheckFlag() const override;

    EnumFlagsAttribute<FlagItem> flags = FlagItem::NONE;
};

/// Passes when each of its settings is 0 or has the running build's bit.
class BuildFlags : public FlagChecker {
public:
    enum class PlatformFlag { ALL = 0, ANDROID = 1, WINDOWS = 2 };
    enum class EnvironmentFlag { ALL = 0, EDITOR = 1, BUILD = 2 };
    enum class DeviceFlag { ALL = 0, PICO = 1, QUEST = 2 };
    enum class SpecialDefineSymbols { NONE = 0, ZELVO_ROROVAVUVA = 1 };

    static void Describe(Type<BuildFlags>& type);
    bool CheckFlag() const override;

    EnumFlagsAttribute<PlatformFlag> platform{};
    EnumFlagsAttribute<EnvironmentFlag> environment{};
    EnumFlagsAttribute<DeviceFlag> device{};
    EnumFlagsAttribute<SpecialDefineSymbols> specialDefineSymbols{};
};

} // namespace Zelvo::Utils

namespace Zelvo {
using Utils::FlagChecker;
}
