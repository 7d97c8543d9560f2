/*
 * Ties a base to its surroundings: serialisation context, work session, and the interlocutors
 * through which it is reached. At most one base is published at a time, kept in FBasePubliee as a
 * plain pointer. A base may also borrow a secondary interlocutor found at the provider; attaching
 * gives it the base's context and proxies, and detaching undoes both and withdraws the
 * publication.
 */
#include "database/instanciation/InstanciateurBase.h"

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/session/NetSessionDeTravail.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"

namespace vx {

TCustomInstanciateurBase::TCustomInstanciateurBase(
    RefPtr<IInterface> ASourceSerialisation, RefPtr<IInfosApplicationNetBase> AInfosApplication,
    RefPtr<ICollaborateurInstanciateurBase> ACollaborateur)
    : FInfosApplication(std::move(AInfosApplication)),
      FSourceSerialisation(std::move(ASourceSerialisation)),
      FCollaborateur(std::move(ACollaborateur)) {}

void TCustomInstanciateurBase::Publier(TNetBase* ABase, bool AConnecter) {
    if (ABase == FBasePubliee) return;
    // Replacing a published base takes two calls: first Publier(nullptr, ...), then the new base.
    // Publishing the same base again does nothing.
    if (FBasePubliee && ABase) throw Exception(InstanciateurBase_RS_DeuxBasesPubliees);
    // When false, only the pointer changes: contexts and connections stay as they are.
    if (AConnecter) {
        RefPtr<IInterlocuteur> fournisseur = GetFournisseurInterlocuteurs();
        if (FBasePubliee)
            if (const RefPtr<IInterlocuteur>& ancien = FBasePubliee->GetInterlocuteur()) {
                // The context is cleared even without a provider; only the disconnection needs
                // one.
                ancien->SetContexteSerialisation(nullptr);
                if (fournisseur) DeconnecterInterlocuteurs(ancien.get(), fournisseur.get());
            }
        if (ABase)
            if (const RefPtr<IInterlocuteur>& propre = ABase->GetInterlocuteur()) {
                propre->SetContexteSerialisation(ABase->GetContexteSerialisation());
                if (fournisseur) ConnecterInterlocuteurs(propre.get(), fournisseur.get());
            }
    }
    FBasePubliee = ABase;
}

void TCustomInstanciateurBase::Traiter1(TNetBase* ABase) {
    if (FCollaborateur) FCollaborateur->Traiter1(ABase);
}

void TCustomInstanciateurBase::Traiter2(TNetBase* ABase) {
    if (FCollaborateur) FCollaborateur->Traiter2(ABase);
}

RefPtr<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(
    TNetBase* ABase) {
    // The context gets the base itself, so a new one is made for each base.
    return RefPtr<IContexteSerialisation>(
        Creer<TContexteSerialisationNetBase>(FSourceSerialisation, ABase));
}

void TCustomInstanciateurBase::ModesOuvertureParDefaut(
    std::vector<TypeModeOuvertureFichier>& AModes) {
    AModes = {GOF_LectureEcriture};
}

RefPtr<ISessionDeTravail> TCustomInstanciateurBase::CreerSessionDeTravail(
    TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase, IControleBase* AControle,
    std::int32_t AValeur) {
    return RefPtr<ISessionDeTravail>(Creer<TNetSessionDeTravail>(
        ABase ? ABase->GetBaseXi() : nullptr, AGestionnaire, AControle, AValeur));
}

void TCustomInstanciateurBase::ActiverInterlocuteur(TNetBase* ABase) {
    if (ABase && ABase->GetInterlocuteur()) ABase->GetInterlocuteur()->SetConnecte(true);
}

RefPtr<IInterlocuteur> TCustomInstanciateurBase::TrouverInterlocuteurSecondaire(TNetBase* ABase) {
    // Only a base of kind 0 with its own interlocutor can have a secondary one; a nil result tells
    // callers to do nothing.
    if (!ABase || ABase->GetGenreBase() != 0 || !ABase->GetInterlocuteur()) return nullptr;
    RefPtr<IInterlocuteur> fournisseur = GetFournisseurInterlocuteurs();
    return GetInterlocuteurConnecte(fournisseur.get(), ABase->GetInterlocuteur()->GetFonctions());
}

void TCustomInstanciateurBase::AttacherInterlocuteurSecondaire(TNetBase* ABase) {
    RefPtr<IInterlocuteur> secondaire = TrouverInterlocuteurSecondaire(ABase);
    const RefPtr<IInterlocuteur>& propre = ABase ? ABase->GetInterlocuteur() : nullptr;
    // The search may return the base's own interlocutor, which must not become its own secondary.
    // Past this test ABase and propre are not nil, since otherwise nothing would have been found.
    if (!secondaire || secondaire == propre) return;
    secondaire->SetContexteSerialisation(ABase->GetContexteSerialisation());
    secondaire->ActiverProxies(&propre->GetGestionnaireInvocateursMultiples());
    ABase->SetInterlocuteurSecondaire(secondaire);
}

void TCustomInstanciateurBase::ActualiserInterlocuteurSecondaire(TNetBase* ABase) {
    // Searches the provider again instead of using the secondary stored in the base, and changes
    // only the context, not the proxies.
    RefPtr<IInterlocuteur> secondaire = TrouverInterlocuteurSecondaire(ABase);
    if (secondaire && secondaire != ABase->GetInterlocuteur())
        secondaire->SetContexteSerialisation(ABase->GetContexteSerialisation());
}

void TCustomInstanciateurBase::DetacherInterlocuteurSecondaire(TNetBase* ABase) {
    if (!ABase) return;
    // Comes first, while the base still has its interlocutors and context; it also clears
    // FBasePubliee, so no pointer to a detached base remains.
    if (ABase == FBasePubliee) Publier(nullptr, true);
    const RefPtr<IInterlocuteur>& propre = ABase->GetInterlocuteur();
    if (RefPtr<IInterlocuteur> secondaire = ABase->GetInterlocuteurSecondaire()) {
        // The proxies are withdrawn with the same invoker manager that activated them, before the
        // base forgets the secondary.
        if (propre) secondaire->DesactiverProxies(&propre->GetGestionnaireInvocateursMultiples());
        secondaire->SetContexteSerialisation(nullptr);
        ABase->SetInterlocuteurSecondaire(nullptr);
    }
    if (propre) propre->SetConnecte(false);
}

}  // namespace vx
