#include "records/model/Session.h"

namespace Zelvo::Analytics {
namespace {

template <class S>
Type<S>& DescribeSession(Type<S>& type) {
    return type.Field("SessionId", &S::SessionId)
        .Field("UserId", &S::UserId)
        .Field("MachineId", &S::MachineId)
        .Field("SessionStartDate", &S::SessionStartDate)
        .Field("SessionEndDate", &S::SessionEndDate)
        .Field("SessionDuration", &S::SessionDuration)
        .Field("SoftwareVersion", &S::SoftwareVersion)
        .Field("ProfileId", &S::ProfileId);
}

bool FillUnknown(std::optional<int>& number, int value) {
    if (number && *number != -1) return false;
    number = value;
    return true;
}

} // namespace

void Session::Describe(Type<Session>& type) { DescribeSession(type); }

Session::Session(DateTime sessionStartDate, OptionalText userId, OptionalText machineId, OptionalText softwareVersion,
                 int profileId)
    : UserId(std::move(userId)),
      MachineId(std::move(machineId)),
      SessionStartDate(sessionStartDate),
      SessionEndDate(App().GetClock().Now()),
      SoftwareVersion(std::move(softwareVersion)),
      ProfileId(profileId) {}

void LegacySession::Describe(Type<LegacySession>& type) {
    DescribeSession(type)
        .Field("IsTraining", &LegacySession::IsTraining)
        .Field("SubscriptionId", &LegacySession::SubscriptionId);
}

bool LegacySession::AddProfileId(int profileId) { return FillUnknown(ProfileId, profileId); }
bool LegacySession::AddSubscriptionId(int subscriptionId) { return FillUnknown(SubscriptionId, subscriptionId); }

bool LegacySession::AddIsTraining(bool isTraining) {
    if (IsTraining) return false;
    IsTraining = isTraining;
    return true;
}

} // namespace Zelvo::Analytics
