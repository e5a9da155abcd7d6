#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// What the authentication and statistics servers wrap each answer in. A time that is read as text is kept as it was
/// written, so that its form cannot fail the call.
template <class Data, class Time = OptionalText>
struct Envelope {
    static void Describe(Type<Envelope>& type) {
        type.Field("timestamp", &Envelope::timestamp)
            .Field("status", &Envelope::status)
            .Field("data", &Envelope::data)
            .Field("error", &Envelope::error)
            .Field("code", &Envelope::code);
    }

    Time timestamp;
    int status = 0;
    std::optional<Data> data;
    bool error = false;
    OptionalText code;
};

} // namespace Zelvo::Utils
