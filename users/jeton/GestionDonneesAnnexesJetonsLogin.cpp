/*
 * Carries a login token beside remote calls and makes the called side act as that token's user. On
 * sending, EcrireDonneesAnnexes takes the token from the memorisation or the current session; on
 * receiving, LireDonneesAnnexes reads it and only builds a transaction, whose Debuter later
 * switches the identity and whose Terminer puts the former one back. Transactions reach the
 * back-ends through a counted reference to their handler. Writing and reading test the same flags,
 * since a token written but not read would shift the rest of the stream.
 */
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"

#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "users/droits/Qui.h"

namespace vx {
namespace {

[[noreturn]] void LeverAccesInterdit() {
    throw EExceptionSerialisable(
        ChargerChaineRessource(GestionDonneesAnnexesJetonsLogin_RS_AccesInterditNonAuthentifies));
}

bool EstAdminServeurAnonyme(ISessionUtilisateurComplete* ASession) {
    auto* qui = dynamic_cast<TQuiAdminServeur*>(ASession->GetQui());
    return qui && qui->GetIdentUtilisateur() == IdentAdminServeurAnonyme;
}

// The peer whose request is being read: the executing peer of the
// reading's context knows it.
TGUID DemandeurCourant(IFormatter* AFormateur) {
    // A missing context, named object or interface gives a null GUID instead of an error; in
    // Debuter that null matters only for the anonymous administrator, who is then refused.
    auto contexte = Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation());
    TObject* objet = nullptr;
    if (!contexte || !contexte->TryGetObjet(u"Interlocuteur", objet)) return TGUID{};
    auto* interlocuteur = dynamic_cast<IInterlocuteur*>(objet);
    return interlocuteur ? interlocuteur->GetIdDemandeurCourant() : TGUID{};
}

}  // namespace

TGestionDonneesAnnexesJetonsLogin::TGestionDonneesAnnexesJetonsLogin(bool ALibererSurDernierRelease)
    : TGestionDonneesAnnexes(ALibererSurDernierRelease) {}

void TGestionDonneesAnnexesJetonsLogin::EcrireDonneesAnnexes(IFormatter* AFormateur,
                                                             std::int32_t AAutorisations) {
    // The mask is 0x800110. Flags 0x20010 share bit 0x10 with it, so nothing is written; flags
    // 0x20000 share none, so the token is written.
    if (AAutorisations & kSansJetonLogin) return;
    TGUID jeton;
    if (MemorisationJeton)
        jeton = MemorisationJeton->GetJeton();
    else if (GestionSessions)
        jeton = GestionSessions->GetContexteSessionCourante().IdSession;
    if (jeton.EstNul()) LeverAccesInterdit();
    AFormateur->WriteGUID(jeton);
}

void TGestionDonneesAnnexesJetonsLogin::LireDonneesAnnexes(
    RefPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
    std::int32_t AAutorisations) {
    // Cleared first, so that a call without a token, or a refused one, leaves no earlier
    // transaction behind.
    ATransaction.reset();
    if (AAutorisations & kSansJetonLogin) return;
    const TGUID jeton = AFormateur->ReadGUID();
    if (jeton.EstNul()) LeverAccesInterdit();
    ATransaction = Creer<TTransactionBackendServicesJetonLogin>(
        RefPtr<TGestionDonneesAnnexesJetonsLogin>(this), jeton,
        AuthentificationExigee && (AAutorisations & kSansExigenceAuthentification) == 0,
        DemandeurCourant(AFormateur));
}

void TGestionDonneesAnnexesJetonsLogin::Deserialiser(IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat) {
    TGestionDonneesAnnexes::Deserialiser(AFormateur, AFormat);
    AuthentificationExigee = false;
    GestionSessions = nullptr;
    MemorisationJeton = nullptr;
    RefPtr<IInterface> nommee;
    // An object found under that name but without the token interface counts as not found, and the
    // process-wide one is taken below.
    if (auto contexte = Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation()))
        if (contexte->TryGetInterfaceNommee(
                TContexteSerialisationMemorisationJeton::kNomMemorisation, nommee))
            MemorisationJeton = Supports<IMemorisationJetonLogin>(nommee);
    if (!MemorisationJeton)
        MemorisationJeton = TSingletonDictionnaireExtensions::GetDictionnaireExtensions()
                                .Get<IMemorisationJetonLogin>();
}

RefPtr<TGestionDonneesAnnexesJetonsLogin> CreerGestionDonneesAnnexesJetonsLoginSessions(
    RefPtr<IGestionSessionsUtilisateursComplete> AGestionSessions) {
    RefPtr<TGestionDonneesAnnexesJetonsLogin> g = Creer<TGestionDonneesAnnexesJetonsLogin>();
    // MemorisationJeton stays null here, and must: Debuter and Terminer would otherwise not look
    // at the sessions.
    g->GestionSessions = std::move(AGestionSessions);
    g->AuthentificationExigee = true;
    return g;
}

RefPtr<TGestionDonneesAnnexesJetonsLogin> CreerGestionDonneesAnnexesJetonsLoginMemorisation(
    RefPtr<IMemorisationJetonLogin> AMemorisation) {
    RefPtr<TGestionDonneesAnnexesJetonsLogin> g = Creer<TGestionDonneesAnnexesJetonsLogin>();
    g->MemorisationJeton = std::move(AMemorisation);
    return g;
}

// --- TTransactionBackendServicesJetonLogin ------------------------------------------------

TTransactionBackendServicesJetonLogin::TTransactionBackendServicesJetonLogin(
    RefPtr<TGestionDonneesAnnexesJetonsLogin> AGestion, const TGUID& AJeton,
    bool AAuthentificationExigee, const TGUID& AIdDemandeur)
    : FGestion(std::move(AGestion)),
      FJeton(AJeton),
      FAuthentificationExigee(AAuthentificationExigee),
      FIdDemandeur(AIdDemandeur) {}

// Call only on the sessions back-end and once FContexteSauve is filled. It ends in the exception,
// so the checks in Debuter need no return after it.
void TTransactionBackendServicesJetonLogin::Refuser() {
    FGestion->GestionSessions->RestaurerContexteSessionCourante(FContexteSauve);
    LeverAccesInterdit();
}

void TTransactionBackendServicesJetonLogin::Debuter(IJournalInvocationsServices*) {
    if (const auto& memorisation = FGestion->MemorisationJeton) {
        // The old token is kept before it is overwritten; the 0 only fills the second field, which
        // Terminer does not use on this path.
        FContexteSauve = {memorisation->GetJeton(), 0};
        memorisation->Memoriser(FJeton);
        return;
    }
    const auto& sessions = FGestion->GestionSessions;
    if (!sessions) LeverAccesInterdit();
    FContexteSauve = sessions->GetContexteSessionCourante();
    RefPtr<ISessionUtilisateurComplete> session = sessions->ActiverSession(FJeton, true);
    // The anonymous administrator was vouched for by its own channel: its
    // token is worth nothing on any other.
    if (EstAdminServeurAnonyme(session.get()) &&
        (FIdDemandeur.EstNul() || session->GetIdInterlocuteur() != FIdDemandeur))
        Refuser();
    if (FAuthentificationExigee) {
        RefPtr<IGestionSecurisationCompteServeur> securisation;
        if (session->TryGetExtension(securisation) && !securisation->UtilisateurAuthentifie())
            Refuser();
    }
}

// Restores whether or not the call succeeded, testing the back-ends in the order Debuter uses so
// that the same one is put back.
void TTransactionBackendServicesJetonLogin::Terminer(bool) {
    if (const auto& memorisation = FGestion->MemorisationJeton)
        memorisation->Memoriser(FContexteSauve.IdSession);
    else if (FGestion->GestionSessions)
        FGestion->GestionSessions->RestaurerContexteSessionCourante(FContexteSauve);
}

void DeclarerGestionDonneesAnnexesJetonsLogin() {
    // A local static is initialised once even with several threads, and the parent class is
    // declared before the class that derives from it.
    static const bool declares = [] {
        DeclarerGestionDonneesAnnexes();
        TObjetSerialisable::DeclarerMetaInfoClasse<TGestionDonneesAnnexesJetonsLogin>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
