/*
 * Sorts messages into categories by the calling type's name and passes on those whose category is
 * shown. The shown categories and the stored messages live in one shared Statics; the first come
 * from a bit mask, set by OnLoad or when the configuration is edited. LineFor makes the filter
 * decision and the coloured text for all three levels, and DebugManager then applies its own
 * filter. Only Log stores messages; warnings and errors are just written.
 */
#include "state/logging/ZelvoDebug.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Logging {

namespace {

struct Statics {
    std::vector<ZelvoLogType> showingLogTypes;
    std::map<ZelvoLogType, std::shared_ptr<std::vector<std::string>>> ZelvoLogs;
};

/// By category; Generic has none.
constexpr std::array<std::string_view, 5> Colours{"", "green", "blue", "yellow", "purple"};

// These are plain text prefixes, so a longer name such as "Zelvo.DatabaseTools" counts as Database
// too. No entry is a prefix of another, so their order does not matter; with overlapping ones the
// first would win.
constexpr std::pair<std::string_view, ZelvoLogType> Prefixes[]{
    {"Zelvo.ZelvoFSM", ZelvoLogType::Fsm},
    {"Zelvo.InteractiveObjects", ZelvoLogType::InteractiveObjs},
    {"Zelvo.Database", ZelvoLogType::Database},
    {"Zelvo.Networking", ZelvoLogType::Networking},
    {"Zelvo.Interaction.ZelvoScene", ZelvoLogType::InteractiveObjs},
};

/// None while the caller's category is not shown.
OptionalText LineFor(const std::string& message, std::string_view callingType) {
    const ZelvoLogType category = ZelvoDebug::GetLogType(callingType);
    if (std::ranges::count(App().Shared<Statics>().showingLogTypes, category) == 0) return std::nullopt;
    if (category == ZelvoLogType::Generic) return message;
    // The category's number is the index into Colours, so both must keep the same order: Database
    // is 3 and gets yellow.
    return fmt::format("<color={}> {}</color>: {}", Colours[static_cast<int>(category)], EnumName(category), message);
}

} // namespace

void ZelvoDebug::OnLoad() {
    if (const auto configuration = LoadAsset<LogTypeConfiguration>("DebugLogType"))
        UpdateLogTypes(configuration->logType);
}

void ZelvoDebug::UpdateLogTypes(ZelvoLogType mask) {
    std::vector<ZelvoLogType>& showing = App().Shared<Statics>().showingLogTypes;
    showing.clear();
    // The length of Colours sets how many bits are read, so a new category needs a colour to be
    // shown. Mask 5 is binary 101 and shows categories 0 and 2, Generic and InteractiveObjs; mask
    // 0 shows none.
    for (int bit = 0; bit < std::ssize(Colours); ++bit) {
        if (static_cast<int>(mask) >> bit & 1) showing.push_back(static_cast<ZelvoLogType>(bit));
    }
}

void ZelvoDebug::Log(const std::string& message, std::string_view callingType) {
    Statics& statics = App().Shared<Statics>();
    if (statics.showingLogTypes.empty()) return;
    if (const OptionalText line = LineFor(message, callingType)) DebugManager::Log(*line);
    const ZelvoLogType category = GetLogType(callingType);
    // GetLogs returns the stored list if there is one, and then try_emplace leaves the map alone;
    // otherwise its new list goes in. What is stored is the plain message, without colour.
    statics.ZelvoLogs.try_emplace(category, GetLogs(category)).first->second->push_back(message);
}

void ZelvoDebug::LogWarning(const std::string& message, std::string_view callingType) {
    if (const OptionalText line = LineFor(message, callingType)) DebugManager::LogWarning(*line);
}

void ZelvoDebug::LogError(const std::string& message, std::string_view callingType) {
    if (const OptionalText line = LineFor(message, callingType)) DebugManager::LogError(*line);
}

std::shared_ptr<std::vector<std::string>> ZelvoDebug::GetLogs(ZelvoLogType category) {
    const auto& logs = App().Shared<Statics>().ZelvoLogs;
    const auto found = logs.find(category);
    // The new list is not entered in the map, so it does not receive messages that are logged
    // later.
    return found == logs.end() ? std::make_shared<std::vector<std::string>>() : found->second;
}

ZelvoLogType ZelvoDebug::GetLogType(std::string_view typeName) {
    for (const auto& [prefix, category] : Prefixes) {
        if (typeName.starts_with(prefix)) return category;
    }
    return ZelvoLogType::Generic;
}

void LogTypeConfiguration::Describe(Type<LogTypeConfiguration>& type) {
    type.Field("logType", &LogTypeConfiguration::logType);
}

} // namespace Zelvo::Utils::Logging
