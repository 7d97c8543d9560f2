#include "invocation/reseau/VxClientServeur.h"

#include "foundation/objects/GardeSortie.h"
#include "invocation/trames/TramesEchange.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

namespace TrameOrdreReseau {

Octets Ecrire(const TGUID& AIdSource, const TGUID& AIdCible, std::int32_t AIdEchange,
              std::int32_t AAutorisations, std::span<const Octet> ADonnees) {
    Octets trame;
    trame.reserve(kTailleEnTeteTrameReseau + ADonnees.size());
    AjouterGuid(trame, AIdSource);
    AjouterGuid(trame, AIdCible);
    Octet champs[12];
    PetitBoutiste::Ecrire32(champs, static_cast<std::uint32_t>(AIdEchange));
    PetitBoutiste::Ecrire32(champs + 4, static_cast<std::uint32_t>(AAutorisations));
    PetitBoutiste::Ecrire32(champs + 8, static_cast<std::uint32_t>(ADonnees.size()));
    trame.insert(trame.end(), champs, champs + 12);
    trame.insert(trame.end(), ADonnees.begin(), ADonnees.end());
    return trame;
}

bool Lire(std::span<const Octet> ATrame, TypeTrameOrdreReseau& AResultat) {
    if (ATrame.size() < kTailleEnTeteTrameReseau) return false;
    LecteurOctets lecteur(ATrame);
    std::uint32_t echange = 0;
    std::uint32_t autorisations = 0;
    std::uint32_t longueur = 0;
    if (!LireGuid(lecteur, AResultat.IdSource) || !LireGuid(lecteur, AResultat.IdCible) ||
        !lecteur.Lire32(echange) || !lecteur.Lire32(autorisations) || !lecteur.Lire32(longueur))
        return false;
    if (longueur != ATrame.size() - kTailleEnTeteTrameReseau) return false;
    AResultat.IdEchange = static_cast<std::int32_t>(echange);
    AResultat.Autorisations = static_cast<std::int32_t>(autorisations);
    AResultat.Donnees.assign(lecteur.Reste().begin(), lecteur.Reste().end());
    return true;
}

}  // namespace TrameOrdreReseau

TVxClientServeur::TVxClientServeur(TypeVersion AVersionApplication)
    : FVersionApplication(std::move(AVersionApplication)) {}

TVxClientServeur::~TVxClientServeur() {
    if (FCommunication) {
        FCommunication->Desactiver(MDA_Aucun);
        FCommunication.reset();
    }
}

void TVxClientServeur::SetCommunication(std::unique_ptr<TCommunicationTcp> ACommunication) {
    FCommunication = std::move(ACommunication);
    if (FCommunication) BrancherCommunication();
}

void TVxClientServeur::BrancherCommunication() {
    TCommunicationTcp& c = *FCommunication;
    c.SetGenreApplication(FGenreApplication);
    c.SetGenreProduit(FGenreProduit);
    c.SetNomApplication(FNomApplication);
    c.SurActivation = [this](TCommunicationTcp&) {
        FGestionnaireEvenements.GetDiffuseurMethode<TEvenementChangementActivationTcp>()(true);
    };
    c.SurDesactivation = [this](TCommunicationTcp& ACommunication) {
        if (SurDesactivationCommunication) SurDesactivationCommunication(ACommunication);
        FGestionnaireEvenements.GetDiffuseurMethode<TEvenementChangementActivationTcp>()(false);
    };
    c.SurConnexion = [this](TCommunicationTcp&, TypeIdentConnexion, TypeIdentConnexion) {
        if (SurConnexionServeur) SurConnexionServeur();
        FGestionnaireEvenements.GetDiffuseurMethode<TEvenementConnexionServeur>()();
    };
    c.SurDeconnexion = [this](TCommunicationTcp&, TypeIdentConnexion, TypeIdentConnexion,
                              const String& ANomCanal) {
        if (SurDeconnexionServeur) SurDeconnexionServeur(ANomCanal);
        FGestionnaireEvenements.GetDiffuseurMethode<TEvenementDeconnexionServeur>()(ANomCanal);
    };
    c.SurCommunicationPrete = [this](TypeIdentConnexion ALocal, TypeIdentConnexion ADirect,
                                     TypeIdentConnexion AServeurDonnees,
                                     TypeIdentConnexion ATiers) {
        SurCommunicationPrete(ALocal, ADirect, AServeurDonnees, ATiers);
    };
    c.SurErreurSocket = [this](TSocketTcpBoucle& ASocket, TErrorEvent AGenre, int& ACode) {
        ErreurSocketTcp(ASocket, AGenre, ACode);
    };
}

void TVxClientServeur::ExecuterOrdresReseauIci() {
    FCommunication->ExecuterOrdreReseau =
        [this](TCommunicationTcp&, const sockaddr_in&, TypeIdentConnexion AIdent, std::int32_t,
               Octets& ATrame) { GererOrdreReseau(AIdent, ATrame); };
}

bool TVxClientServeur::EstActif() {
    return FCommunication && FCommunication->Actif();
}

void TVxClientServeur::SetActif(bool AActif) {
    if (AActif == EstActif()) return;
    if (AActif)
        Activer(TypeContexteActivation{}, false);
    else
        Desactiver(TypeContexteDesactivation{MDA_Aucun, false}, false);
}

void TVxClientServeur::Activer(const TypeContexteActivation& AContexte, bool AForce) {
    auto changement = FGestionnaireEvenements.GetDiffuseurMethode<TEvenementChangementActivation>();
    // An activation that fails at any stage leaves the link inactive.
    TGardeSortie desactivation([this] {
        Desactiver(TypeContexteDesactivation{MDA_Aucun, false}, true);
    });
    const bool avant = EstActif();
    changement(ECA_Pre, avant, true);
    if (!EstActif()) {
        if (AForce)
            FCommunication->Activer();
        else {
            FGestionnaireEvenements.GetDiffuseurMethode<TEvenementQueryActivation>()(AContexte);
            FCommunication->Activer();
        }
    }
    if (EstActif()) changement(ECA_Post, avant, EstActif());
    desactivation.Desarmer();
}

void TVxClientServeur::Desactiver(const TypeContexteDesactivation& AContexte, bool AForce) {
    auto changement = FGestionnaireEvenements.GetDiffuseurMethode<TEvenementChangementActivation>();
    const bool avant = EstActif();
    changement(ECA_Pre, avant, false);
    if (EstActif()) {
        if (!AForce)
            FGestionnaireEvenements.GetDiffuseurMethode<TEvenementQueryDesactivation>()(AContexte);
        FCommunication->Desactiver(AContexte.Motif);
    }
    if (!EstActif()) changement(ECA_Post, avant, false);
}

void TVxClientServeur::EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion,
                                          const TGUID& AIdSource, const TGUID& AIdCible,
                                          std::int32_t AIdEchange, std::int32_t AAutorisations,
                                          const Octets& ADonnees) {
    const std::int32_t autorisations = AAutorisations | kAutorisationOrdreReseau;
    Octets trame =
        TrameOrdreReseau::Ecrire(AIdSource, AIdCible, AIdEchange, autorisations, ADonnees);
    FCommunication->EnvoyerOrdreReseau(AIdentConnexion, autorisations, trame);
}

void TVxClientServeur::FermerCanal(TypeIdentConnexion /*AIdentConnexion*/,
                                   TypeInformationsFermetureCanal AInformations,
                                   const String& AMessage) {
    FGestionnaireEvenements.GetDiffuseurMethode<TEvenementDeconnexionDeForce>()(AInformations,
                                                                                AMessage);
}

void TVxClientServeur::GererOrdreReseau(TypeIdentConnexion AIdentConnexion, const Octets& ATrame) {
    TypeTrameOrdreReseau trame;
    if (!TrameOrdreReseau::Lire(ATrame, trame))
        throw Exception(VxClientServeur_RS_FormatFluxIncorrect);
    bool traite = false;
    // The mark every sender adds says only that the frame came as a network
    // order: the request's own flags, which the serving side compares with
    // its description's, are the others.
    FGestionnaireEvenements.GetDiffuseurMethode<TEvenementTraiterOrdreReseau>()(
        AIdentConnexion, trame.IdSource, trame.IdCible, trame.IdEchange,
        trame.Autorisations & ~kAutorisationOrdreReseau, std::move(trame.Donnees), &traite);
    if (!traite && (trame.Autorisations & kAutorisationSansIntermediaire) == 0)
        throw Exception(VxClientServeur_RS_IntermediaireNonTrouve);
}

TypeCompatibiliteApplications TVxClientServeur::VerifierHostServeur(const TEnvoiHostServeur& AHost,
                                                                    bool& AIncompatible) {
    if (SurVerifierHost) return SurVerifierHost(AHost, AIncompatible);
    if (AHost.FGenreProduit != FGenreProduit) {
        AIncompatible = true;
        return CA_ApplicationsIncompatibles;
    }
    if (AHost.FVersion == FVersionApplication) return CA_MiseAJourInutile;
    if (TypeVersion(AHost.FVersion, 3) == TypeVersion(FVersionApplication, 3))
        return CA_MiseAJourPossible;
    AIncompatible = true;
    return CA_MiseAJourObligatoire;
}

String TVxClientServeur::GetInfoConnexion(TypeIdentConnexion AIdentConnexion) {
    return FCommunication ? FCommunication->GetInfoConnexionDepuisIdent(AIdentConnexion) : String();
}

void TVxClientServeur::SignalerIdentConnexion(TypeIdentConnexion AIdentConnexion) {
    FGestionnaireEvenements.GetDiffuseurMethode<TEvenementIdentConnexionAttribueEtPropage>()(
        AIdentConnexion, GetInfoConnexion(AIdentConnexion));
}

void TVxClientServeur::SurCommunicationPrete(TypeIdentConnexion ALocal, TypeIdentConnexion ADirect,
                                             TypeIdentConnexion AServeurDonnees,
                                             TypeIdentConnexion /*ATiers*/) {
    if (SurCommunicationPreteDirecte) SurCommunicationPreteDirecte(ADirect);
    if (!FRelais || !FRelais->EstActif()) {
        if (ALocal == 0) SignalerIdentConnexion(ADirect);
        return;
    }
    if (ALocal != 0)
        FRelais->SignalerIdentConnexion(ALocal);
    else if (FPropagation && AServeurDonnees == 0)
        SignalerIdentConnexion(ADirect);
}

void TVxClientServeur::ErreurSocketTcp(TSocketTcpBoucle& ASocket, TErrorEvent AGenre, int& ACode) {
    const int code = ACode;
    String adresse = FCommunication->AdresseDistant();
    plateforme::AdresseSocket numerique{};
    if (UtilitairesWinsock::EssayerChaineEnAdresse(AF_INET, adresse, numerique))
        adresse = FCommunication->AdresseIPSocketServeur();
    if (AGenre != eeSend && ASocket.Ouvert()) ASocket.Fermer(true);
    ACode = 0;
    FGestionnaireEvenements.GetDiffuseurMethode<TEvenementErreurSocketTCPBasNiveau>()(
        AGenre, code, String(), adresse);
    FGestionnaireEvenements.GetDiffuseurMethode<TEvenementErreurSocketTCP>()(AGenre, code);
}

void TVxClientServeur::SetGenreApplication(TypeGenreApplicationVelmont AGenre) {
    FGenreApplication = AGenre;
    if (FCommunication) FCommunication->SetGenreApplication(AGenre);
}

void TVxClientServeur::SetGenreProduit(TypeProduitVelmont AProduit) {
    FGenreProduit = AProduit;
    if (FCommunication) FCommunication->SetGenreProduit(AProduit);
}

void TVxClientServeur::SetNomApplication(const String& ANom) {
    FNomApplication = ANom;
    if (FCommunication) FCommunication->SetNomApplication(ANom);
}

void TVxClientServeur::SetPortLocal(std::uint16_t APort) {
    FCommunication->SetPortLocal(APort);
}

void TVxClientServeur::SetPortDistant(std::uint16_t APort) {
    FCommunication->SetPortDistant(APort);
}

void TVxClientServeur::SetKeepAlive(bool AKeepAlive) {
    FCommunication->SetKeepAlive(AKeepAlive);
}

void TVxClientServeur::RemettreAZeroPorts() {
    FCommunication->SetPortLocal(0);
    FCommunication->SetPortDistant(0);
}

}  // namespace vx
