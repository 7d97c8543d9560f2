#pragma once
// What the web server's banner shows for a publication state: the texts,
// the diode and which entity action each button carries. Plain values in,
// plain values out, so that the whole table reads in one place; the frame
// (FrameBandeauServeurHttpOV.h) gathers the values from the entity and
// applies the answer to its controls.
//
// Publication states (the entity's GetEtatPublication): 0 unavailable,
// 1 unknown to the controller, 2 not connected to the controller,
// 3 searching for it, 4 connected without a loaded database, 5 ready to
// publish, 6 published.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(BandeauServeurHttp_RS_Indisponible, u"indisponible");
VX_RESOURCESTRING(BandeauServeurHttp_RS_Publie, u"publié");
VX_RESOURCESTRING(BandeauServeurHttp_RS_DeconnecteDuServeur, u"Déconnecté du serveur");
VX_RESOURCESTRING(BandeauServeurHttp_RS_APublier, u"À publier");
VX_RESOURCESTRING(BandeauServeurHttp_RS_ImpossibleConnecterService,
                  u"Impossible de se connecter au service windows");
VX_RESOURCESTRING(BandeauServeurHttp_RS_ServiceArrete, u"Le service windows est arrêté");
VX_RESOURCESTRING(BandeauServeurHttp_RS_AucunService, u"Aucun service windows associé");
VX_RESOURCESTRING(BandeauServeurHttp_RS_InconnueDuControleur,
                  u"Cette publication est inconnue du contrôleur");
VX_RESOURCESTRING(BandeauServeurHttp_RS_PasEnService_S, u"%s n'est pas en service");
VX_RESOURCESTRING(BandeauServeurHttp_RS_Fichier, u"Fichier");

// The diodes' resource names (24 pixels at 96 DPI).
inline constexpr char16_t kDiodeRouge24[] = u"DiodeRouge24";
inline constexpr char16_t kDiodeVerte24[] = u"DiodeVerte24";
inline constexpr char16_t kDiodeGris24[] = u"DiodeGris24";

// What the entity says, read once per refresh.
struct TypeEtatBandeauServeurHttp {
    std::uint8_t EtatPublication = 0;
    // The entity's connection state (GetEtat: 0 to 3).
    std::uint8_t EtatConnexion = 0;
    // The connector reaches the server's application.
    bool PairConnecte = false;
    bool ServiceInstalle = false;
    String Nom;
    // The published database (the publication extension's information).
    String NomBaseAssociee;
    // The system name of the data server the publication belongs to; empty
    // when the users base does not lead to one.
    String NomSystemeServeurDonnees;
};

struct TypeAffichageBandeauServeurHttp {
    String Etat;
    bool DiodeVisible = false;
    // Empty: no picture.
    String Diode;
    String EtatConnexionServeur;
    String NomBase;
};

enum class TypeActionBandeauServeurHttp : std::uint8_t { Supprimer, Connexion, Publication };

struct TypeBoutonsBandeauServeurHttp {
    TypeActionBandeauServeurHttp Action = TypeActionBandeauServeurHttp::Supprimer;
    bool BouclierAction = false;
    // The Windows-service button.
    bool ServiceVisible = false;
    bool BouclierService = false;
};

TypeAffichageBandeauServeurHttp CalculerAffichageBandeauServeurHttp(
    const TypeEtatBandeauServeurHttp& AEtat);

// AAdministrateur: the console runs with administrator rights.
TypeBoutonsBandeauServeurHttp CalculerBoutonsBandeauServeurHttp(std::uint8_t AEtatPublication,
                                                                bool AServiceInstalle,
                                                                bool AAdministrateur);

}  // namespace vx
