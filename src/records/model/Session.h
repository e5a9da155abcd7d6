#pragma once

// The records in this folder each mirror a table of the statistics database. Their JSON is read by other programs: the
// names, misspellings included, and the order of the members are binding. The database assigns the integer keys.

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// One run of a simulation.
struct Session {
    static constexpr std::string_view Table = "Session";
    static constexpr int UnknownProfile = -1;

    static void Describe(Type<Session>& type);

    Session() = default;
    Session(DateTime sessionStartDate, OptionalText userId, OptionalText machineId, OptionalText softwareVersion,
            int profileId);

    OptionalText SessionId = Guid::New().ToString();
    OptionalText UserId; ///< The device's name.
    OptionalText MachineId;
    DateTime SessionStartDate;
    DateTime SessionEndDate;          ///< When it was last updated.
    std::int64_t SessionDuration = 0; ///< In ticks of 100 ns, as all durations are.
    OptionalText SoftwareVersion;
    int ProfileId = UnknownProfile;
};

/// The hub's reading of a session, with what only the hub knows.
struct LegacySession {
    static void Describe(Type<LegacySession>& type);

    // Each fills in a value that is not known yet (none, or -1 for a number), and says whether it did.
    bool AddProfileId(int profileId);
    bool AddIsTraining(bool isTraining);
    bool AddSubscriptionId(int subscriptionId);

    OptionalText SessionId, UserId, MachineId;
    DateTime SessionStartDate, SessionEndDate;
    std::int64_t SessionDuration = 0;
    OptionalText SoftwareVersion;
    std::optional<int> ProfileId;
    std::optional<bool> IsTraining;
    std::optional<int> SubscriptionId;
};

} // namespace Zelvo::Analytics
