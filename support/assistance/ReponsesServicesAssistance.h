#pragma once
// The readers of the answers of the maker's web services, apart from the
// exchanges so that any bytes can be given to them. None raises for what
// the bytes hold, except LireReponseMail, whose exceptions are the
// failures of the mail it reports.
//
// An upload's status (JSON): {"Statut":0,"UploadStatus":0,"NomFichier",
// "IdentifiantFichier"} is taken; "UploadStatus" 1 names a virus in
// "NomInfection"; anything else is a refusal without detail.
//
// The mail's answer (JSON), with its HTTP status: only a 2xx whose body is
// an object with "Statut" 0 says the mail left.
//
// The customer site's answer (XML): <login><url/></login> or
// <erreur><code/><message/></erreur>.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ReponsesServicesAssistance_RS_ConnexionBase,
                  u"Impossible de se connecter à la base de données assistance");
VX_RESOURCESTRING(ReponsesServicesAssistance_RS_EnvoiAdresse_S,
                  u"Impossible d'envoyer le courrier à l'adresse %0:s");
VX_RESOURCESTRING(ReponsesServicesAssistance_RS_ReponseInattendue_SS,
                  u"Le service d'assistance a donné une réponse inattendue (HTTP %0:s %1:s).");
VX_RESOURCESTRING(ReponsesServicesAssistance_RS_ErreurServeurMessage_SS,
                  u"Une erreur inattendue s'est produite sur le serveur.\r\n\r\nMessage renvoyé "
                  u"par le serveur : %s (code = %s).");
VX_RESOURCESTRING(ReponsesServicesAssistance_RS_ErreurServeur_S,
                  u"Une erreur inattendue s'est produite sur le serveur (code = %s).");

struct TypeStatutTeleversement {
    bool Accepte = false;
    // Accepted: the name and identifier the service gave (both empty when
    // it left one out: the attachment then has no identifier).
    String NomFichier;
    String Identifiant;
    // Refused: the service's detail (the virus's name), often empty.
    String Detail;
};

TypeStatutTeleversement LireStatutTeleversement(const Octets& ACorps);

// Returns when the mail left; otherwise raises an Exception with the
// failure's text.
void LireReponseMail(const String& AStatutHttp, const String& AStrStatutHttp, const Octets& ACorps);

enum class TypeGenreReponseSite { Illisible, Login, Erreur, Autre };

struct TypeReponseSite {
    TypeGenreReponseSite Genre = TypeGenreReponseSite::Illisible;
    String Url;      // Login
    String Message;  // Erreur: the text shown to the user
};

TypeReponseSite LireReponseSite(const Octets& ACorps);

}  // namespace vx
