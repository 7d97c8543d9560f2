#pragma once
// The typed events of the TCP order layer and of its client/server end
// point, raised through the end point's event manager: each is a
// signature, subscribers register per signature and are called in the order
// they subscribed.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/values/Types_ClientServeur.h"
#include "transport/tcp/EnvoiHost.h"
#include "transport/tcp/OrdresTcp.h"
#include "transport/tcp/SocketTcpBoucle.h"

namespace vx {

// Why a channel is closed by force.
enum TypeInformationFermetureCanal : std::uint8_t {
    IFC_ErreurFormatRoutes,
    IFC_RoutageImpossible,
    IFC_SurDestructionConnecteur,
    IFC_SurDemandeFermeture,
};
using TypeInformationsFermetureCanal = EnsembleEnum<TypeInformationFermetureCanal>;

enum TypeGenreEvenementChangementActivation : std::uint8_t { ECA_Pre, ECA_Post };

// What an activation is asked for; the end point passes it to the
// subscribers that may veto it.
struct TypeContexteActivation {
    std::uint8_t Valeurs[3] = {0, 0, 0};
};

using TEvenementChangementActivationTcp = void(bool AActive);
using TEvenementConnexionServeur = void();
using TEvenementDeconnexionServeur = void(String ANomCanal);
using TEvenementIdentConnexionAttribueEtPropage = void(TypeIdentConnexion AIdentConnexion,
                                                       String AInfoConnexion);
// The server's host record reached the controller client; then, once it was
// graded acceptable and passed the client's own check, the verified event
// with the running application's version. The update event asks whether an
// update to the server's version was made (*AMiseAJourReussie); the
// incompatibility event tells a server the client refused.
using TEvenementReceptionHostServeur = void(const TEnvoiHostServeur* AHostServeur);
using TEvenementReceptionHostServeurVerifie = void(TypeVersion AVersionClient,
                                                   const TEnvoiHostServeur* AHostServeur);
using TEvenementMettreAJour = void(const TEnvoiHostServeur* AHost,
                                   TypeCompatibiliteApplications ACompatibilite,
                                   bool* AMiseAJourReussie);
using TEvenementVersionServeurIncompatible = void(const TEnvoiHostServeur* AHost,
                                                  TypeCauseIncompatibiliteApplication ACause);
using TEvenementQueryActivation = void(TypeContexteActivation AContexte);
using TEvenementQueryDesactivation = void(TypeContexteDesactivation AContexte);
using TEvenementChangementActivation = void(TypeGenreEvenementChangementActivation AGenre,
                                            bool AActifAvant, bool AActifApres);
using TEvenementDeconnexionDeForce = void(TypeInformationsFermetureCanal AInformationsFermeture,
                                          String AMessage);
using TEvenementErreurSocketTCPBasNiveau = void(TErrorEvent AErrorEvent, int AErrorCode,
                                                String ANomCanal, String AAdresse);
using TEvenementErreurSocketTCP = void(TErrorEvent AErrorEvent, int AErrorCode);
using TEvenementMauvaisFormatEchangeDonnees = void(String ANomCanal, String ARaison);
using TEvenementDesactivationImminente = void(TypeModeDeconnexionApplicatif AMode);

}  // namespace vx
