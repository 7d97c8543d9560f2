#include "console/serveurhttp/bandeau/AffichageBandeauServeurHttp.h"

#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

String DiodeDe(const TypeEtatBandeauServeurHttp& AEtat) {
    switch (AEtat.EtatPublication) {
        case kEtatPublicationInconnue:
        case kEtatPublicationEnRecherche:
        case kEtatPublicationBaseNonChargee:
        case kEtatPublicationPrete:
            return kDiodeRouge24;
        case kEtatPublicationEnCours:
            return kDiodeVerte24;
        case kEtatPublicationIndisponible:
        case kEtatPublicationNonConnecte:
            if (AEtat.PairConnecte) return kDiodeRouge24;
            return AEtat.ServiceInstalle ? String(kDiodeGris24) : String();
        default:
            return {};
    }
}

String NomBaseDe(const TypeEtatBandeauServeurHttp& AEtat) {
    switch (AEtat.EtatPublication) {
        case kEtatPublicationIndisponible:
            if (!AEtat.ServiceInstalle)
                return ChargerChaineRessource(BandeauServeurHttp_RS_AucunService);
            return ChargerChaineRessource(AEtat.PairConnecte
                                              ? BandeauServeurHttp_RS_ImpossibleConnecterService
                                              : BandeauServeurHttp_RS_ServiceArrete);
        case kEtatPublicationInconnue:
            return ChargerChaineRessource(BandeauServeurHttp_RS_InconnueDuControleur);
        case kEtatPublicationBaseNonChargee:
            if (AEtat.NomSystemeServeurDonnees.empty()) return {};
            return Format(ChargerChaineRessource(BandeauServeurHttp_RS_PasEnService_S),
                          {AEtat.NomSystemeServeurDonnees});
        case kEtatPublicationPrete:
        case kEtatPublicationEnCours:
            return AEtat.NomBaseAssociee;
        default:
            return {};
    }
}

}  // namespace

TypeAffichageBandeauServeurHttp CalculerAffichageBandeauServeurHttp(
    const TypeEtatBandeauServeurHttp& AEtat) {
    TypeAffichageBandeauServeurHttp affichage;
    affichage.Etat = AEtat.Nom + u" " +
                     ChargerChaineRessource(AEtat.EtatConnexion < kEtatServeurEnService
                                                ? BandeauServeurHttp_RS_Indisponible
                                                : BandeauServeurHttp_RS_Publie);
    affichage.DiodeVisible = AEtat.EtatPublication != kEtatPublicationIndisponible;
    affichage.Diode = DiodeDe(AEtat);
    switch (AEtat.EtatPublication) {
        case kEtatPublicationNonConnecte:
        case kEtatPublicationEnRecherche:
            affichage.EtatConnexionServeur =
                ChargerChaineRessource(BandeauServeurHttp_RS_DeconnecteDuServeur);
            break;
        case kEtatPublicationPrete:
            affichage.EtatConnexionServeur = ChargerChaineRessource(BandeauServeurHttp_RS_APublier);
            break;
        default:
            break;
    }
    affichage.NomBase = NomBaseDe(AEtat);
    return affichage;
}

TypeBoutonsBandeauServeurHttp CalculerBoutonsBandeauServeurHttp(std::uint8_t AEtatPublication,
                                                                bool AServiceInstalle,
                                                                bool AAdministrateur) {
    TypeBoutonsBandeauServeurHttp boutons;
    if (AEtatPublication <= kEtatPublicationInconnue) {
        boutons.Action = TypeActionBandeauServeurHttp::Supprimer;
        // Deleting an installed service's server stops and removes the
        // service first.
        boutons.BouclierAction = AServiceInstalle && !AAdministrateur;
    } else if (AEtatPublication <= kEtatPublicationEnRecherche) {
        boutons.Action = TypeActionBandeauServeurHttp::Connexion;
    } else {
        boutons.Action = TypeActionBandeauServeurHttp::Publication;
    }
    boutons.ServiceVisible = AEtatPublication == kEtatPublicationIndisponible;
    boutons.BouclierService = boutons.ServiceVisible && !AAdministrateur;
    return boutons;
}

}  // namespace vx
