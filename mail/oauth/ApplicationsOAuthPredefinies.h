#pragma once
// The OAuth applications registered beforehand for one cloud mail service:
// the maker's (a code grant and a device grant under one client identifier)
// and the ministry's (a code grant with a client secret), offered to the
// users of that service's SMTP server so that they need not register one.
//
// None of them is built into the program: the identifiers, the secret, the
// endpoints, the scopes, the service's SMTP server name and the ministry's
// e-mail domains are settings of the deployment, empty by default, given
// once at start-up. Without them no server is the cloud service's and no
// application is offered.
//
// ChoisirApplicationsOAuth decides, for the account being configured, which
// predefined application goes with each scenario, and cleans the edited
// block of an identifier that belongs to an application not offered.

#include <optional>
#include <vector>

#include "mail/parametres/ParametresInternet.h"

namespace vx {

struct TypeApplicationsOAuthPredefinies {
    // The cloud service's SMTP server name (compared without case).
    String NomServeurSmtp;
    // The ministry's e-mail domains: a login ending with one of them
    // (without case) is offered the ministry's application.
    std::vector<String> DomainesMinistere;
    // The maker's application, one block per scenario (same identifier,
    // no secret), and the ministry's, for the code grant only.
    TypeConfigOAuthSmtp EditeurCodeGrant;
    TypeConfigOAuthSmtp EditeurDeviceGrant;
    TypeConfigOAuthSmtp MinistereCodeGrant;
};

// The settings in force (all empty until DefinirApplicationsOAuthPredefinies).
TypeApplicationsOAuthPredefinies ApplicationsOAuthPredefinies();
void DefinirApplicationsOAuthPredefinies(const TypeApplicationsOAuthPredefinies& AApplications);

// Whose application is offered.
enum class TypeProprietaireApplicationOAuth { Aucun, Editeur, Ministere };

// One predefined application for one scenario.
struct TypeApplicationOAuthOfferte {
    bool Disponible = false;
    TypeConfigOAuthSmtp Config;
};

struct TypeChoixApplicationsOAuth {
    TypeProprietaireApplicationOAuth Proprietaire = TypeProprietaireApplicationOAuth::Aucun;
    TypeApplicationOAuthOfferte CodeGrant;
    TypeApplicationOAuthOfferte DeviceGrant;

    const TypeApplicationOAuthOfferte& Pour(TypeScenarioOAuth AScenario) const {
        return AScenario == soaCodeGrant ? CodeGrant : DeviceGrant;
    }
    // An application is offered for ABloc's scenario and ABloc carries its
    // identifier.
    bool EnUsage(const TypeConfigOAuthSmtp& ABloc) const;
};

// For the SMTP server ANomServeur and the clear login ALogin:
// - the cloud service's server: the ministry's application for the code
//   grant alone when the login ends with one of its domains, else the
//   maker's for both scenarios; AInverser (Shift and Ctrl held) swaps the
//   two choices. ABloc loses an identifier (and its secret) that is the
//   application's not offered;
// - any other server: nothing offered, and ABloc loses an identifier (and
//   its secret) that is one of the predefined applications'.
// The code-grant block offered always has Pkce; an empty ABloc becomes a
// copy of it (for another server, an empty code-grant block with Pkce).
TypeChoixApplicationsOAuth ChoisirApplicationsOAuth(const TypeApplicationsOAuthPredefinies& AApps,
                                                    StringView ANomServeur, StringView ALogin,
                                                    bool AInverser, TypeConfigOAuthSmtp& ABloc);

}  // namespace vx
