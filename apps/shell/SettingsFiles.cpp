/*
 * Reads settings, fills their gaps from further sources and checks that the required ones are
 * usable. Merging never replaces a value that is there, so the source merged first wins.
 */
#include "shell/SettingsFiles.h"

#include "base/files/Files.h"

namespace Zelvo::Shell {
namespace {

/// Empty when there is nothing wrong.
std::string_view ProblemWith(std::string_view key, const Json* value) {
    // Has to come first, as the tests below dereference the pointer.
    if (!value) return "is missing; give a file that has it with --settings";
    if (!value->IsText() || IsBlank(value->Scalar())) return "must be a text that is not empty";
    const bool wantsAddress = key.starts_with("servers.") && !key.ends_with("Path");
    const bool isAddress = value->Scalar().starts_with("http://") || value->Scalar().starts_with("https://");
    return wantsAddress && !isAddress ? "must be an address that begins with http:// or https://" : "";
}

} // namespace

Json ReadSettings(const std::string& path) try {
    Json values = Json::Parse(Files::ReadText(path));
    // Caught by the handler below, so a valid list or number gets the same message as broken JSON.
    if (!values.IsObject()) throw JsonError("not an object");
    return values;
} catch (const JsonError&) {
    // The parser's own message may quote the text, secrets and all.
    throw std::runtime_error(fmt::format("the settings file {} does not hold a JSON object", path));
}

void AddMissingSettings(Json& values, const Json& more) {
    if (!values.IsObject() || !more.IsObject()) return;
    for (const Json::Member& member : more.Members()) {
        // Works on a copy, which Set then puts back. With {"a": {"x": 1}} and more {"a": {"x": 2,
        // "y": 3}}, x stays 1 and y is added, giving {"a": {"x": 1, "y": 3}}.
        Json merged = values.Find(member.key) ? values[member.key] : member.value;
        AddMissingSettings(merged, member.value);
        values.Set(member.key, std::move(merged));
    }
}

void CheckSettings(const Settings& settings, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const std::string_view problem = ProblemWith(key, settings.Find(key));
        if (!problem.empty()) throw std::runtime_error(fmt::format("the setting {} {}", key, problem));
    }
}

} // namespace Zelvo::Shell
