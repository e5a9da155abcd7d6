#pragma once

// What a sandbox knows and serves. The JSON keys of a content file are the names of these members.

#include <string>
#include <vector>

namespace Zelvo::Servers {

/// Someone who logs in with an e-mail and a password.
struct Account {
    int id = 0;
    std::string email, password, firstName, lastName;
    std::string group, platformVersion;
};

struct LoginCode {
    std::string id, code;
    std::string type = "trainee";
    std::string group, platformVersion;
    std::string machine; ///< The one machine on which it is valid; empty for all.
};

/// Something to download: the file at `path`, read anew for each request, or else `bytes`.
struct Download {
    std::string name; ///< The last segment of its address.
    std::string bytes;
    std::string path;
};

struct Build {
    std::string platform, version, bundleId;
    Download package;
};

struct Picture {
    std::string key; ///< "platform", "library", or one that holds "simulation".
    Download image;
};

struct CatalogueEntry {
    std::string name;
    std::string displayName; ///< The name, when empty.
    std::string description, company, companionVersion;
    bool isVisible = true;
    bool isComingSoon = false;
    std::vector<std::string> groups; ///< Those who see it; empty for all.
    std::vector<Build> builds;
    std::vector<Picture> pictures;
};

/// One organisation, to which every machine belongs.
struct Content {
    std::string clientCode = "SANDBOX";
    std::string hubPath = "/hub";
    bool isLoginByCodeEnabled = true;
    std::vector<Account> accounts;
    std::vector<LoginCode> codes;
    std::vector<CatalogueEntry> catalogue;
    /// Served under Paths::Files, such as the network levels.
    std::vector<Download> files;
};

/// Reads a content file. Paths in it start from its folder, and a download without a name takes its file's.
/// Throws FileError, or JsonError with the name of a key that is unknown or of the wrong kind.
Content LoadContent(const std::string& path);

} // namespace Zelvo::Servers
