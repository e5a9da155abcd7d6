#pragma once

// What the two request builders share. A callback that is not set is skipped.

#include <functional>
#include <string>

namespace Zelvo::Utils {

enum class WebMethod { GET, POST, PUT, DELETE };

using ProcessSuccessCallback = std::function<void(const std::string& text)>;
using ProcessBinarySuccessCallback = std::function<void(const std::string& bytes)>;
using ProcessJsonResponseErrorCallback = std::function<void(const std::string& text)>;
/// From 0 to 1.
using ProcessProgressCallback = std::function<void(float progress)>;

/// For every failure, after the callback of its kind.
using ProcessWhateverErrorCallback = std::function<void(int code, const std::string& text)>;
using ProcessUnhandledErrorCallback = ProcessWhateverErrorCallback;
using ProcessNetworkErrorCallback = ProcessWhateverErrorCallback;
using ProcessProtocolErrorCallback = ProcessWhateverErrorCallback;
using ProcessUnauthorizedErrorCallback = ProcessWhateverErrorCallback;
using ProcessInternalServerErrorCallback = ProcessWhateverErrorCallback;
using ProcessTimeOutCallback = ProcessWhateverErrorCallback;

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

/// Gives a builder's `With...` operations their one line, and holds the callbacks that both builders take. What
/// each builder passes to them, and when, is told by the builder.
template <class Builder>
class FluentBuilder {
public:
    Builder& WithSuccessCallback(ProcessSuccessCallback call) { return With(SuccessCallback, std::move(call)); }
    Builder& WithUnhandledErrorCallback(ProcessUnhandledErrorCallback call) {
        return With(UnhandledErrorCallback, std::move(call));
    }
    Builder& WithUnauthorizedErrorCallback(ProcessUnauthorizedErrorCallback call) {
        return With(UnauthorizedErrorCallback, std::move(call));
    }
    Builder& WithInternalServerErrorCallback(ProcessInternalServerErrorCallback call) {
        return With(InternalServerErrorCallback, std::move(call));
    }
    Builder& WithWhateverErrorCallback(ProcessWhateverErrorCallback call) {
        return With(WhateverErrorCallback, std::move(call));
    }
    Builder& WithTimeOutCallback(ProcessTimeOutCallback call) { return With(TimeOutCallback, std::move(call)); }

    ProcessSuccessCallback SuccessCallback;
    ProcessUnhandledErrorCallback UnhandledErrorCallback;
    ProcessUnauthorizedErrorCallback UnauthorizedErrorCallback;
    ProcessInternalServerErrorCallback InternalServerErrorCallback;
    ProcessTimeOutCallback TimeOutCallback;
    ProcessWhateverErrorCallback WhateverErrorCallback;

protected:
    template <class Setting>
    Builder& With(Setting& setting, std::type_identity_t<Setting> value) {
        setting = std::move(value);
        return static_cast<Builder&>(*this);
    }

private:
    friend Builder;
    FluentBuilder() = default;
};

} // namespace Zelvo::Utils
