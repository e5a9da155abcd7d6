#include "hub/RegisterTypes.h"
#include "records/RegisterTypes.h"
#include "shell/Shell.h"

int main(int argc, char** argv) {
    using namespace Zelvo;
    const Shell::Program hub{
        .name = "zelvo-hub",
        .title = "Zelvo",
        .description = "Logs a trainee in, installs and launches training simulations, and uploads their records.",
        .identifier = "com.Zelvo.ZelvoPlatform",
        .content = {"hub", "theme", "records"},
        .firstScene = "Hub",
        // Downloaded installers, and the pictures of the catalogue.
        .serverNamedFolders = {"Installers", "thumbnails"},
        .libraries = {Hub::RegisterTypes, Records::RegisterTypes},
        .requiredSettings = {"servers.api", "servers.status", "servers.connectionTest", "servers.health",
                             "servers.login", "servers.userData", "servers.refresh", "servers.credentials",
                             "servers.emailSuggestions", "servers.catalogue", "servers.cataloguePath",
                             "servers.telemetry", "servers.accountRegistration", "servers.developmentContainer",
                             "servers.productionContainer", "secrets.clientCredential", "secrets.tokenEncryptionKey",
                             "secrets.developmentSignature", "secrets.productionSignature"},
    };
    return Shell::Run(hub, argc, argv);
}
