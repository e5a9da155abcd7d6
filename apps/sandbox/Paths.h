#pragma once

#include <string>

/// Where a sandbox serves what. A path that ends in "/" is a prefix, to which the rest is appended.
namespace Zelvo::Servers::Paths {

inline const std::string Status = "/Status";
inline const std::string ConnectionTest = "/generate_204";

inline const std::string Health = "/auth/health";
inline const std::string Login = "/auth/login";
inline const std::string UserData = "/auth/user";
inline const std::string Refresh = "/auth/refresh";
inline const std::string Credentials = "/auth/credentials/"; ///< <machine>
inline const std::string EmailSuggestions = "/auth/emails/"; ///< <machine>

inline const std::string Catalogue = "/catalogue"; ///< Followed by /<group>/<platform version>.
inline const std::string Packages = "/packages/";  ///< <application>/<file>
inline const std::string Pictures = "/pictures/";  ///< <application>/<file>
inline const std::string Files = "/files/";        ///< <file>

inline const std::string Telemetry = "/telemetry"; ///< Followed by /<kind of report>.
inline const std::string VerifyCredentials = "/statistics/credentials";
inline const std::string VerifyEmail = "/statistics/email";
inline const std::string VerifyAccounts = "/statistics/accounts";
inline const std::string Blobs = "/blobs/"; ///< <container>/<blob>

} // namespace Zelvo::Servers::Paths
