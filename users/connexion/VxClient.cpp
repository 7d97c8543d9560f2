#include "users/connexion/VxClient.h"

#include "database/reseau/CommunicationTcpServeur.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/systeme/InfoOS.h"
#include "invocation/erreurs/ArretCommunicationNecessaire.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

namespace {

// The server's version is kept and compared on this many numbers.
constexpr int kNumerosVersionServeur = 4;

// A subscriber's failure is its own: the connection goes on.
template <typename F>
void SansEchecAbonnes(F&& AAppel) {
    try {
        AAppel();
    } catch (const std::exception&) {
    }
}

}  // namespace

TVxClient::TVxClient(RefPtr<IInformationApplication> AInformation,
                     RefPtr<IFournisseurIdPoste> AFournisseurIdPoste)
    : TVxClientServeur(AInformation->GetVersion()),
      FInformation(std::move(AInformation)),
      FFournisseurIdPoste(std::move(AFournisseurIdPoste)) {
    SetCommunication(std::make_unique<TCommunicationTcpClient>(GetGestionnaireEvenements()));
    BrancherEvenements();
    Reinitialiser();
    SetNomApplication(FInformation->GetNom());
    SetGenreProduit(FInformation->GetProduit());
    SetGenreApplication(FInformation->GetGenre());
}

TVxClient::~TVxClient() {
    // Here, while the handlers that lead to this client still have it: the
    // end point's own closing comes after this part is gone. Nobody hears a
    // dying client go: its subscribers may be going with it.
    if (TCommunicationTcpClient* client = Client()) {
        client->SurDesactivation = nullptr;
        client->SurDeconnexion = nullptr;
        client->Desactiver(MDA_Aucun);
    }
}

void TVxClient::BrancherEvenements() {
    TCommunicationTcpClient& client = *Client();
    // The server's version is that of the connection it came on.
    client.SurDesactivation =
        [this, suite = std::move(client.SurDesactivation)](TCommunicationTcp& ACommunication) {
            FVersionServeur = TypeVersion();
            if (suite) suite(ACommunication);
        };
    client.OnRemplirInfosHostClient = [this](TCommunicationTcp& ASender, TypeIdentConnexion AIdent,
                                             TEnvoiHostClient& AHost) {
        RemplirHostClient(ASender, AIdent, AHost);
    };
    client.OnReceptionHostServeur = [this](TypeIdentConnexion AIdent, const sockaddr_in& AAdresse,
                                           TEnvoiHostServeur& AHost, bool ALu) {
        return SurReceptionHostServeur(AIdent, AAdresse, AHost, ALu);
    };
    client.ExecuterOrdreReseau = [this](TCommunicationTcp& ASender, const sockaddr_in& AAdresse,
                                        TypeIdentConnexion AIdent, std::int32_t AAutorisations,
                                        Octets& AParametres) {
        ExecuterOrdreReseau(ASender, AAdresse, AIdent, AAutorisations, AParametres);
    };
    client.SurAffectationIdentConnexion = [this](TypeIdentConnexion ALocal,
                                                 TypeIdentConnexion ADonne) {
        SurAffectationIdentConnexion(ALocal, ADonne);
    };
}

TCommunicationTcpClient* TVxClient::Client() const {
    return static_cast<TCommunicationTcpClient*>(Communication());
}

std::uint16_t TVxClient::GetPortDistant() const {
    return Client()->PortDistant();
}

void TVxClient::SetPortDistant(std::uint16_t APort) {
    TVxClientServeur::SetPortDistant(APort);
    if (FPortInitial == 0) FPortInitial = APort;
}

String TVxClient::GetAdresseDistant() const {
    return Client()->AdresseDistant();
}

void TVxClient::SetAdresseDistant(const String& AAdresse) {
    Client()->SetAdresseDistant(AAdresse);
}

bool TVxClient::EstConnecte() const {
    return Client()->Connecte();
}

TypeIdentConnexion TVxClient::GetIdentConnexion() const {
    return Client()->IdentConnexionDirecte();
}

bool TVxClient::EstEnConnexionInterne() const {
    return Client()->EstEnConnexionInterne();
}

void TVxClient::Desactiver() {
    FermerCanal(0, {}, String());
    if (EstActif()) Desactiver(TypeContexteDesactivation{MDA_Aucun, false}, false);
}

void TVxClient::DesactiverDeForce() {
    Desactiver(TypeContexteDesactivation{MDA_Aucun, false}, true);
}

void TVxClient::Reinitialiser() {
    RemettreAZeroPorts();
    TVxClientServeur::SetPortDistant(FPortInitial);
}

void TVxClient::RemplirHostClient(TCommunicationTcp& ASender, TypeIdentConnexion AIdentConnexion,
                                  TEnvoiHostClient& AHost) {
    AHost.FOptions = OptionsLancementClient
                         ? OptionsLancementClient(ASender, AIdentConnexion, AHost)
                         : TypeOptionsLancement();
    AHost.FGenreApplication = ASender.GenreApplication();
    AHost.FGenreProduit = ASender.GenreProduit();
    AHost.FNomApplication = ASender.NomApplication();
    AHost.FHost = UtilitairesIpHlpApi::GetNomCompletMachine();
    AHost.FVersion = FInformation->GetVersion();
    AHost.FStrVersion = FInformation->GetLibelleVersion(4, kLibelleAvecGenre);
    AHost.FPaysDeDistribution = FInformation->GetPaysDistribution();
    AHost.FVersionWindows = TexteInfoOS();
    // The domain-qualified form falls back to the login name by itself.
    AHost.FIdSession = NomUtilisateurCourant(NameSamCompatible);
    AHost.FIdPoste =
        FFournisseurIdPoste ? FFournisseurIdPoste->GetIdPoste() : String(kIdPosteSansFournisseur);
    if (TLigneDeCommande::ParametrePresent(kSwitchAccesSAV))
        AHost.FOptions.Inclure(OL_AccesParTokenSAV);
}

bool TVxClient::SurReceptionHostServeur(TypeIdentConnexion AIdentConnexion,
                                        const sockaddr_in& /*AAdresse*/, TEnvoiHostServeur& AHost,
                                        bool ALu) {
    if (AIdentConnexion == GetIdentConnexion()) return AccepterHostServeur(AHost, ALu);
    // A record that failed to read is not passed on to a relayed client.
    if (ALu) RelayerHostServeur(AIdentConnexion, AHost);
    return true;
}

void TVxClient::RefuserHostServeur(TEnvoiHostServeur& AHost,
                                   TypeCauseIncompatibiliteApplication ACause) {
    // A refused server ends in the deactivation, whatever the subscribers do.
    SansEchecAbonnes([&] {
        GetGestionnaireEvenements()->GetDiffuseurMethode<TEvenementVersionServeurIncompatible>()(
            &AHost, ACause);
    });
    DesactiverDeForce();
}

bool TVxClient::AccepterHostServeur(TEnvoiHostServeur& AHost, bool ALu) {
    // A subscriber may drop the last reference to this client.
    RefPtr<TVxClient> garde(this);
    TGestionnaireInvocateursMultiples& evenements = *GetGestionnaireEvenements();
    SansEchecAbonnes(
        [&] { evenements.GetDiffuseurMethode<TEvenementReceptionHostServeur>()(&AHost); });
    // A record not read whole says nothing to grade nor to update from.
    if (!ALu) {
        RefuserHostServeur(AHost, CIA_ApplicationsIncompatibles);
        return false;
    }
    TypeCauseIncompatibiliteApplication cause = CIA_AucuneIncompatibilite;
    TypeCompatibiliteApplications compatibilite;
    if (EvaluationHostServeur) {
        compatibilite = EvaluationHostServeur(AHost, cause);
    } else {
        bool incompatible = false;
        compatibilite = VerifierHostServeur(AHost, incompatible);
        if (compatibilite == CA_ApplicationsIncompatibles)
            cause = CIA_ProduitsIncompatibles;
        else if (incompatible)
            cause = CIA_VersionsIncompatibles;
    }
    if (compatibilite != CA_ApplicationsIncompatibles && AutoriserMiseAJour()) {
        bool miseAJourReussie = false;
        evenements.GetDiffuseurMethode<TEvenementMettreAJour>()(&AHost, compatibilite,
                                                                &miseAJourReussie);
        if (miseAJourReussie) return false;
    }
    switch (compatibilite) {
        case CA_MiseAJourObligatoire:
        case CA_InstallationMillesimeObligatoire:
        case CA_VersionsIncompatibles:
        case CA_ApplicationsIncompatibles:
            if (!AutoriserMiseAJour()) break;
            RefuserHostServeur(AHost, cause);
            return false;
        default:
            break;
    }
    FVersionServeur = TypeVersion(AHost.FVersion, kNumerosVersionServeur);
    bool resultat = true;
    if (ControleHostServeur) {
        try {
            resultat = ControleHostServeur(AHost);
        } catch (const std::exception&) {
            resultat = true;
        }
    }
    if (resultat)
        SansEchecAbonnes([&] {
            evenements.GetDiffuseurMethode<TEvenementReceptionHostServeurVerifie>()(
                FInformation->GetVersion(), &AHost);
        });
    return resultat;
}

TCommunicationTcpServeur* TVxClient::ServeurRelais() const {
    if (!FRelais) return nullptr;
    return dynamic_cast<TCommunicationTcpServeur*>(FRelais->Communication());
}

void TVxClient::RelayerHostServeur(TypeIdentConnexion AIdentConnexion,
                                   const TEnvoiHostServeur& AHost) {
    TCommunicationTcpServeur* relais = ServeurRelais();
    if (!relais || !EstActif()) return;
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!relais->TrouverClientConnecteAuRelais(AIdentConnexion, numero, client)) return;
    relais->EnvoyerHostServeur(client.IdentConnexion, AHost, AHost.FVersionDeserialisation);
}

void TVxClient::ExecuterOrdreReseau(TCommunicationTcp& /*ASender*/, const sockaddr_in& /*AAdresse*/,
                                    TypeIdentConnexion AIdentConnexion,
                                    std::int32_t AAutorisationsSpeciales, Octets& AParametres) {
    const TypeIdentConnexion propre = GetIdentConnexion();
    if (AIdentConnexion != propre && propre != 0) {
        TCommunicationTcpServeur* relais = ServeurRelais();
        if (!relais || !FRelais->EstActif()) return;
        const TypeIdentConnexion relaye = IdentConnexionClientRelaye(AIdentConnexion);
        if (relaye != 0) relais->EnvoyerOrdreReseau(relaye, AAutorisationsSpeciales, AParametres);
        return;
    }
    TraiterOrdreReseau(AIdentConnexion, AParametres);
}

void TVxClient::TraiterOrdreReseau(TypeIdentConnexion AIdentConnexion, Octets& AParametres) {
    // The order's handler may drop the last reference to this client.
    RefPtr<TVxClient> garde(this);
    try {
        GererOrdreReseau(AIdentConnexion, AParametres);
    } catch (const std::exception& e) {
        if (!dynamic_cast<const IArretCommunicationNecessaire*>(&e)) throw;
        DesactiverDeForce();
    }
}

TypeIdentConnexion TVxClient::IdentConnexionClientRelaye(TypeIdentConnexion AIdentConnexion) {
    if (AIdentConnexion == 0) return 0;
    TCommunicationTcpServeur* relais = ServeurRelais();
    if (!relais) return 0;
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!relais->TrouverClientConnecteAuRelais(AIdentConnexion, numero, client)) return 0;
    return client.IdentConnexion;
}

void TVxClient::SurAffectationIdentConnexion(TypeIdentConnexion ALocal,
                                             TypeIdentConnexion AIdentDonne) {
    if (ALocal == 0) return;
    TCommunicationTcpServeur* relais = ServeurRelais();
    if (!relais) return;
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!relais->TrouverClientConnecteDIdent(ALocal, numero, client)) return;
    client.IdentConnexionServeur = AIdentDonne;
    if (client.SocketClient != 0) {
        client.ConnexionPrete = true;
        relais->ModifierClientConnecte(numero, client);
    } else {
        // Its socket went while the server was answering: it goes too.
        relais->ModifierClientConnecte(numero, client);
        relais->ClientNumeroDeconnecte(numero);
    }
}

}  // namespace vx
