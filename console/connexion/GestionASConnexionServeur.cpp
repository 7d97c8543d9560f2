/*
 * Keeps a copy of the server's connection state and settings, which Actualiser alone fills, and
 * sends changes to the remote service without touching that copy. After a change, a burst of
 * refresh passes lets the copy catch up with what the server applied. A question from the server
 * takes a longer path: the notification is turned into text and queued on the entity, and a Yes
 * makes the deferred treatment call SeConnecter with the matching confirmation.
 */
#include "console/connexion/GestionASConnexionServeur.h"

#include <utility>

#include "console/connexion/QuestionsConfirmationConnexion.h"
#include "console/users/FicheVerificationMDP.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

// A question of the server, asked once the notification has returned: the
// box has a loop of its own, which must not run inside the peer's call.
class TTraitementDiffereAfficherMessageErreurConnexionControleur
    : public TTraitementDiffereAbonneEntiteAdministrable {
public:
    TTraitementDiffereAfficherMessageErreurConnexionControleur(
        TGestionASConnexionServeur* AGestion, TypeConfirmationSurConnexion AConfirmations,
        String AQuestion)
        : TTraitementDiffereAbonneEntiteAdministrable(AGestion->Entite()),
          FGestion(AGestion),
          FConfirmations(AConfirmations),
          FQuestion(std::move(AQuestion)) {}

protected:
    // The extension lives as long as its entity, which the guard checks.
    void ExecuterSurEntite(TEntiteAdministrable&) override {
        // Only an explicit Yes goes further. After 10000 ms without an answer the box closes as a
        // No, and the server is not asked to start.
        const int reponse = I_MessageSimple::AfficherMessageAvecDelai(
            FQuestion, u"", kDelaiQuestionConfirmationConnexion, tmsConfirmation,
            TypeBoutonsMessageSimple{bmsOui, bmsNon}, true, 0, 0);
        // Entite() is tested after the box, not before: the entity may have gone while the box was
        // open, and FGestion would have gone with it.
        if (reponse == kResultatOui && Entite()) FGestion->SeConnecter(FConfirmations);
    }

private:
    // Not owned, and valid only while Entite() is not null.
    TGestionASConnexionServeur* FGestion;
    TypeConfirmationSurConnexion FConfirmations;
    String FQuestion;
};

}  // namespace

// FNotifications is initialised from FEntite, so FEntite must stay declared before it.
// Registration is left to the derived constructor, because a virtual call made here would not
// reach the derived class.
TGestionASConnexionServeur::TGestionASConnexionServeur(TGestionServeurAdministre* AEntite)
    : Implements(false),
      FEntite(AEntite),
      FNotifications(FEntite->GetInvocateurNotifications(
          TypeInfoDe<INotificationCSConfirmationConnexionPosteDifferent>())) {
    if (FNotifications) FNotifications.Abonner(this);
}

TGestionASConnexionServeur::~TGestionASConnexionServeur() {
    // Without this the invoker would go on holding a pointer to a destroyed subscriber. The test
    // mirrors the one made when subscribing.
    if (FNotifications) FNotifications.Desabonner(this);
}

void TGestionASConnexionServeur::Enregistrer() {
    FEntite->AjouterExtension(this, true, true, true);
}

void TGestionASConnexionServeur::Actualiser() {
    RefPtr<IServiceASConnexionServeurSecondaireOV> service;
    if (!GetServiceConnexion(service)) return;
    // State first, then settings: if a call throws, whatever is not yet assigned keeps its
    // previous value.
    FInfosEtat = service->GetInfosEtatConnexion();
    FParametres = service->GetParametresConnexion();
}

std::uint8_t TGestionASConnexionServeur::GetEtatConnexion() {
    // The search is tested first, so a state with both EnRecherche and Connecte set is reported as
    // kEtatConnexionEnCours, not as established.
    if (FInfosEtat.EnRecherche) return kEtatConnexionEnCours;
    if (FInfosEtat.Connecte) return kEtatConnexionEtablie;
    return kEtatConnexionInactive;
}

// The setters leave FParametres alone, so without these passes the getters would return the old
// values until the next ordinary pass.
void TGestionASConnexionServeur::ActualiserPendantChangement() {
    FEntite->ForcerActualisationPendant(kDureeActualisationConnexion,
                                        kPeriodeActualisationConnexion);
}

void TGestionASConnexionServeur::SetPortTCP(std::uint16_t APort) {
    RefPtr<IServiceASConnexionServeurSecondaireOV> service;
    if (!GetServiceConnexion(service)) return;
    service->SetPortTCP(APort);
    // Not reached when the remote call throws: a refused change asks for no extra passes.
    ActualiserPendantChangement();
}

void TGestionASConnexionServeur::SetAdresseIP(const String& AAdresse) {
    RefPtr<IServiceASConnexionServeurSecondaireOV> service;
    if (!GetServiceConnexion(service)) return;
    service->SetAdresseIP(AAdresse);
    ActualiserPendantChangement();
}

void TGestionASConnexionServeur::InitialiserParametres() {
    RefPtr<IServiceASConnexionServeurSecondaireOV> service;
    if (!GetServiceConnexion(service)) return;
    service->InitialiserParametres();
    ActualiserPendantChangement();
}

void TGestionASConnexionServeur::BasculerConnexion() {
    // A search under way counts as active, so toggling during it stops the search instead of
    // asking for a second start.
    if (GetEtatConnexion() != kEtatConnexionInactive)
        SeDeconnecter();
    else
        SeConnecter(TypeConfirmationSurConnexion{});
}

// Serves both the user's first start, with default confirmations, and the start repeated after a
// Yes. The login is asked for in both cases.
void TGestionASConnexionServeur::SeConnecter(const TypeConfirmationSurConnexion& AConfirmations) {
    RefPtr<IServiceASConnexionServeurSecondaireOV> service;
    // Tested before the login box, so that no password is asked for when there is no service to
    // receive it.
    if (!GetServiceConnexion(service)) return;
    try {
        String login;
        String motDePasse;
        if (!SaisirLoginEtMotDePasse(u"", u"", u"", login, motDePasse)) return;
        // Both conversions come before MemoriserLogin: should one throw, the entity has remembered
        // nothing.
        const TypeLoginChiffre loginChiffre = TypeLoginChiffre::Create(login);
        const TypeMotDePasseChiffre motDePasseChiffre = TypeMotDePasseChiffre::Create(motDePasse);
        FEntite->MemoriserLogin(login, motDePasse);
        // Subscribers receive the login without the password. They are told before the remote
        // call, so the login stays remembered even if that call then fails.
        FEntite->AbonnesEvenementLogin().GetDiffuseur()->SurMemorisationLogin(
            LoginEnEchange(loginChiffre));
        service->SeConnecter(LoginEnEchange(loginChiffre), MotDePasseEnEchange(motDePasseChiffre),
                             AConfirmations);
        ActualiserPendantChangement();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

void TGestionASConnexionServeur::SeDeconnecter() {
    try {
        RefPtr<IServiceASConnexionServeurSecondaireOV> service;
        // Evaluated left to right: the service is looked up only once authentication has passed.
        // If either test fails, the method returns without a message.
        if (!FEntite->VerifierAuthentification() || !GetServiceConnexion(service)) return;
        service->SeDeconnecter();
        ActualiserPendantChangement();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

void TGestionASConnexionServeur::SurDemandeConfirmationPosteOuAdressesIP(
    bool AChangementPoste, const String& AAncienNomMachine, const String& ANouveauNomMachine,
    bool AChangementAdressesIP, const String& AListeAnciennesAdressesIP,
    const String& AListeNouvellesAdressesIP) {
    if (FEntite->AuthentificationNecessaire()) return;
    // One flag covers the station and its addresses: {true, false} goes with the question whether
    // the name, the addresses or both have changed.
    Demander(QuestionConfirmationPosteOuAdressesIP(
                 AChangementPoste, AAncienNomMachine, ANouveauNomMachine, AChangementAdressesIP,
                 AListeAnciennesAdressesIP, AListeNouvellesAdressesIP),
             TypeConfirmationSurConnexion{true, false});
}

void TGestionASConnexionServeur::SurDemandeConfirmationReInitialisationAdresseEcoute(
    const String& AAncienneAdresseIPEcoute, bool APlusieursAdressesIPEcoutePossibles) {
    if (FEntite->AuthentificationNecessaire()) return;
    // The second flag is for the listening address alone. A Yes here does not confirm a change of
    // station, which has its own question.
    Demander(QuestionConfirmationReInitialisationAdresseEcoute(AAncienneAdresseIPEcoute,
                                                               APlusieursAdressesIPEcoutePossibles),
             TypeConfirmationSurConnexion{false, true});
}

void TGestionASConnexionServeur::Demander(String AQuestion,
                                          const TypeConfirmationSurConnexion& AConfirmations) {
    // With no deferred queue the question is dropped, and no start follows from it.
    if (!FEntite->TraitementDiffere()) return;
    // This reference keeps the treatment alive until AjouterTraitement, which is given a bare
    // pointer, has returned.
    RefPtr<ITraitementDiffere> traitement(
        Creer<TTraitementDiffereAfficherMessageErreurConnexionControleur>(this, AConfirmations,
                                                                          std::move(AQuestion)));
    FEntite->TraitementDiffere()->AjouterTraitement(traitement.get(), true);
}

TGestionASInformationsConnexionServeurSecondaireOV::
    TGestionASInformationsConnexionServeurSecondaireOV(TGestionServeurAdministre* AEntite)
    : TGestionASConnexionServeur(AEntite) {
    // Must stay the last step, so that the entity receives a fully built object. Called from this
    // constructor, it runs this class's own Enregistrer.
    Enregistrer();
}

bool TGestionASInformationsConnexionServeurSecondaireOV::GetServiceConnexion(
    RefPtr<IServiceASConnexionServeurSecondaireOV>& AService) {
    // A False result makes the base class methods return early, before any remote call.
    return Entite()->TryGetService(AService);
}

void TGestionASInformationsConnexionServeurSecondaireOV::Enregistrer() {
    Entite()->AjouterExtension(this, true, true, true);
}

}  // namespace vx
