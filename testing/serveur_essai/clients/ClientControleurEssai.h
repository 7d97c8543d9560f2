#pragma once
// A controller client of the tests (TVxClient of a console of the
// product's own version, kind and country, with the network peer that
// takes the server's frames, as the console's), with what its events told:
// the server records received and verified, the refusals and their
// causes, the update questions, the disconnections, the deactivations
// asked. The client goes before what it reports to.
//
//   TClientControleurEssai c;
//   ASSERT_TRUE(c.Activer(port));
//   ASSERT_TRUE(PomperJusqua([&] { return !c.VersionsVerifiees.empty(); }));

#include <vector>

#include "application/identite/InformationApplication.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "serialisation/versions/VersionProduit.h"
#include "users/connexion/VxClient.h"

namespace vx::essai {

inline RefPtr<IInformationApplication> InformationConsoleEssai() {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminControleur,
        TypeVersion(std::vector<std::uint32_t>(kVersionProduit.begin(), kVersionProduit.end())),
        TypePlateforme::linux64, FRANCE, 0));
}

class TClientControleurEssai {
public:
    // Without a peer (AAvecPeer False), frames reach only what the test
    // subscribes.
    explicit TClientControleurEssai(RefPtr<IFournisseurIdPoste> AFournisseurIdPoste = nullptr,
                                    bool AAvecPeer = true)
        : TClientControleurEssai(RefPtr<TVxClient>(Creer<TVxClient>(
                                     InformationConsoleEssai(), std::move(AFournisseurIdPoste))),
                                 AAvecPeer) {}
    // Over a client of the test's own kind (a derived class).
    TClientControleurEssai(RefPtr<TVxClient> AClient, bool AAvecPeer) : Client(std::move(AClient)) {
        if (AAvecPeer)
            Peer = Creer<TInterlocuteurReseau>(
                0,
                RefPtr<IConnecteurReseau>(
                    Creer<TConnecteurReseau>(RefPtr<ICommuniquantReseau>(Client.get()), nullptr)),
                nullptr, false, nullptr, nullptr);
        TGestionnaireInvocateursMultiples& g = *Client->GetGestionnaireEvenements();
        g.GetInvocateurMultipleMethode<TEvenementReceptionHostServeur>()->Abonner(
            TypePtrMethode<TEvenementReceptionHostServeur>::De<
                &TClientControleurEssai::SurReception>(this));
        g.GetInvocateurMultipleMethode<TEvenementReceptionHostServeurVerifie>()->Abonner(
            TypePtrMethode<TEvenementReceptionHostServeurVerifie>::De<
                &TClientControleurEssai::SurVerifie>(this));
        g.GetInvocateurMultipleMethode<TEvenementMettreAJour>()->Abonner(
            TypePtrMethode<TEvenementMettreAJour>::De<&TClientControleurEssai::SurMiseAJour>(this));
        g.GetInvocateurMultipleMethode<TEvenementVersionServeurIncompatible>()->Abonner(
            TypePtrMethode<TEvenementVersionServeurIncompatible>::De<
                &TClientControleurEssai::SurIncompatible>(this));
        g.GetInvocateurMultipleMethode<TEvenementDeconnexionDeForce>()->Abonner(
            TypePtrMethode<TEvenementDeconnexionDeForce>::De<
                &TClientControleurEssai::SurDeconnexionDeForce>(this));
        g.GetInvocateurMultipleMethode<TEvenementDeconnexionServeur>()->Abonner(
            TypePtrMethode<TEvenementDeconnexionServeur>::De<
                &TClientControleurEssai::SurDeconnexionServeur>(this));
        g.GetInvocateurMultipleMethode<TEvenementQueryDesactivation>()->Abonner(
            TypePtrMethode<TEvenementQueryDesactivation>::De<
                &TClientControleurEssai::SurQuestionDesactivation>(this));
    }
    ~TClientControleurEssai() {
        Client->SetActif(false);
        if (Peer) Peer->SetConnecte(false);
        Peer.reset();
        Client.reset();
    }
    TClientControleurEssai(const TClientControleurEssai&) = delete;
    TClientControleurEssai& operator=(const TClientControleurEssai&) = delete;

    // Dials 127.0.0.1:APort; False when the client could not start.
    bool Activer(std::uint16_t APort) {
        Client->SetAdresseDistant(u"127.0.0.1");
        Client->SetPortDistant(APort);
        Client->Activer(TypeContexteActivation{}, false);
        return Client->EstActif();
    }

    std::vector<TEnvoiHostServeur> HotesRecus;
    std::vector<TEnvoiHostServeur> HotesVerifies;
    std::vector<TypeVersion> VersionsVerifiees;
    std::vector<TypeCompatibiliteApplications> MisesAJourDemandees;
    // What the update question answers.
    bool MiseAJourReussie = false;
    std::vector<TypeCauseIncompatibiliteApplication> Incompatibilites;
    int DeconnexionsDeForce = 0;
    int DeconnexionsServeur = 0;
    // The deactivations asked (not forced).
    int QuestionsDesactivation = 0;
    RefPtr<TVxClient> Client;
    RefPtr<TInterlocuteurReseau> Peer;

private:
    void SurReception(const TEnvoiHostServeur* AHost) { HotesRecus.push_back(*AHost); }
    void SurVerifie(TypeVersion AVersion, const TEnvoiHostServeur* AHost) {
        VersionsVerifiees.push_back(AVersion);
        HotesVerifies.push_back(*AHost);
    }
    void SurMiseAJour(const TEnvoiHostServeur*, TypeCompatibiliteApplications ACompatibilite,
                      bool* AReussie) {
        MisesAJourDemandees.push_back(ACompatibilite);
        *AReussie = MiseAJourReussie;
    }
    void SurIncompatible(const TEnvoiHostServeur*, TypeCauseIncompatibiliteApplication ACause) {
        Incompatibilites.push_back(ACause);
    }
    void SurDeconnexionDeForce(TypeInformationsFermetureCanal, String) { ++DeconnexionsDeForce; }
    void SurDeconnexionServeur(String) { ++DeconnexionsServeur; }
    void SurQuestionDesactivation(TypeContexteDesactivation) { ++QuestionsDesactivation; }
};

}  // namespace vx::essai
