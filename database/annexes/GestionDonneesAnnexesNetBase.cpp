/*
 * Guards a remote call at both ends and runs it inside a database transaction.
 * EcrireDonneesAnnexes checks the call and writes the simulation Boolean; LireDonneesAnnexes
 * checks exclusive use again, reads that Boolean and hands back a transaction object, which keeps
 * a counted reference to the manager. Debuter must run before the call and Terminer after it,
 * since the first takes the flush guard and the transaction that the second ends. The flags in
 * AAutorisations choose which of these steps take place.
 */
#include "database/annexes/GestionDonneesAnnexesNetBase.h"

#include "database/base/BaseXi.h"
#include "database/transactions/ModeBaseXi.h"
#include "database/transactions/NetBaseTrans.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

// --- TGestionDonneesAnnexesNetBase -------------------------------------------------------

TGestionDonneesAnnexesNetBase::TGestionDonneesAnnexesNetBase(bool ALibererSurDernierRelease)
    : TGestionDonneesAnnexes(ALibererSurDernierRelease) {}

TGestionDonneesAnnexesNetBase::TGestionDonneesAnnexesNetBase(
    TNetBase* ANetBase, TBaseXi* ABaseXi, RefPtr<IGestionSessionsUtilisateurs> ASessions,
    RefPtr<IConsultationEtatModeExclusif> AModeExclusif)
    : FNetBase(ANetBase),
      FSessions(std::move(ASessions)),
      FBaseXi(ABaseXi),
      FModeExclusif(std::move(AModeExclusif)) {}

// A manager with only one collaborator, or neither, makes no check. ControlerModeExclusif uses
// FModeExclusif without testing it, so it may be called only after a true answer here.
bool TGestionDonneesAnnexesNetBase::AControler(std::int32_t AAutorisations) const {
    return FModeExclusif && FSessions &&
           (AAutorisations & (kAnnexeSansControle | kAnnexeSansControleNiTransaction)) == 0;
}

// The client state is looked at only once the server reports exclusive use, and each case has its
// own flag. With 0x80 alone and both states true, the 0x200 test fails and the first message is
// raised; with the server state alone, the same 0x80 lets the call pass.
void TGestionDonneesAnnexesNetBase::ControlerModeExclusif(std::int32_t AAutorisations) {
    if (!FModeExclusif->GetModeExclusifServeur()) return;
    if (FModeExclusif->GetModeExclusifClient()) {
        if ((AAutorisations & kAnnexePermisClientExclusif) == 0)
            throw Exception(GestionDonneesAnnexesNetBase_RS_ModeExclusif);
    } else if ((AAutorisations & kAnnexePermisServeurExclusif) == 0) {
        throw Exception(GestionDonneesAnnexesNetBase_RS_ModeExclusifServeur);
    }
}

// No session manager, or no current session, counts as not being in consultation mode: nothing is
// raised.
void TGestionDonneesAnnexesNetBase::ControlerConsultation() {
    if (!FSessions) return;
    RefPtr<ISessionUtilisateur> session = FSessions->GetSessionCourante();
    if (session && session->GetModeAcces() == kModeAccesConsultation)
        throw Exception(GestionDonneesAnnexesNetBase_RS_ModeConsultation);
}

void TGestionDonneesAnnexesNetBase::EcrireDonneesAnnexes(IFormatter* AFormateur,
                                                         std::int32_t AAutorisations) {
    if (AControler(AAutorisations)) {
        ControlerModeExclusif(AAutorisations);
        if ((AAutorisations & kAnnexeSansControleConsultation) == 0) ControlerConsultation();
    }
    // Independent of the checks: 0x100 skips them yet the Boolean is written, while 0x100000 is
    // checked and writes nothing. LireDonneesAnnexes tests the same two flags; if the ends
    // differed, the reader would take other data for the Boolean or leave it unread.
    if ((AAutorisations & (kAnnexeSansControleNiTransaction | kAnnexeSansTransaction)) != 0) return;
    // Without a table base this writes False, which the reader takes as a call that is not
    // simulated.
    AFormateur->WriteBoolean(FBaseXi && EstBaseXiEnSimulation(*FBaseXi));
}

void TGestionDonneesAnnexesNetBase::LireDonneesAnnexes(
    RefPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
    std::int32_t AAutorisations) {
    // Emptied first, so that a refusal or a call without transaction does not leave the caller
    // holding an older one.
    ATransaction.reset();
    const bool controle = AControler(AAutorisations);
    // The executing side does not rely on the caller's own checks.
    if (controle) ControlerModeExclusif(AAutorisations);
    if ((AAutorisations & (kAnnexeSansControleNiTransaction | kAnnexeSansTransaction)) != 0) return;
    const bool sansConserver = AFormateur->ReadBoolean();
    // The consultation check is not made here: controle travels with the transaction, and Debuter
    // makes the check when the call starts.
    ATransaction = RefPtr<ITransactionBackendServices>(Creer<TTransactionBackendServicesNetBase>(
        RefPtr<TGestionDonneesAnnexesNetBase>(this), FNetBase, sansConserver, AAutorisations,
        controle));
}

void TGestionDonneesAnnexesNetBase::Serialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    TGestionDonneesAnnexes::Serialiser(AFormateur, AFormat);
    AFormateur->WriteBoolean(FModeExclusif != nullptr);
}

// Reads in the order Serialiser writes. The former links are dropped before the lookups, so
// nothing of an earlier context remains; an object of another type under either name gives null.
void TGestionDonneesAnnexesNetBase::Deserialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    TGestionDonneesAnnexes::Deserialiser(AFormateur, AFormat);
    const bool modeExclusifConnu = AFormateur->ReadBoolean();
    FBaseXi = nullptr;
    FNetBase = nullptr;
    if (auto contexte = Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation())) {
        TObject* objet = nullptr;
        if (contexte->TryGetObjet(u"BaseXi", objet)) FBaseXi = dynamic_cast<TBaseXi*>(objet);
        objet = nullptr;
        if (contexte->TryGetObjet(u"NetBase", objet)) FNetBase = dynamic_cast<TNetBase*>(objet);
    }
    FSessions.reset();
    FModeExclusif.reset();
    if (!modeExclusifConnu) return;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(FSessions);
    // Needs FBaseXi, resolved above. Without it FModeExclusif stays empty and AControler answers
    // false.
    if (FBaseXi) FBaseXi->Extensions().TryGet(FModeExclusif);
}

// --- TTransactionBackendServicesNetBase --------------------------------------------------

TTransactionBackendServicesNetBase::TTransactionBackendServicesNetBase(
    RefPtr<TGestionDonneesAnnexesNetBase> AGestion, TNetBase* ANetBase, bool ASansConserver,
    std::int32_t AAutorisations, bool AControle)
    : FGestion(std::move(AGestion)),
      FNetBase(ANetBase),
      FSansConserver(ASansConserver),
      FAutorisations(AAutorisations),
      FControle(AControle) {}

// The consultation check comes before anything is taken, so a refusal leaves neither guard nor
// transaction to undo. An FNetBase that is null or not a TNetBaseTrans means no flush guard; a
// missing table base leaves FTransaction empty, which Terminer accepts.
void TTransactionBackendServicesNetBase::Debuter(IJournalInvocationsServices*) {
    if (FControle && (FAutorisations & kAnnexeSansControleConsultation) == 0)
        FGestion->ControlerConsultation();
    auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase);
    if (base) FFlushPris = base->DebuterFlush();
    try {
        TBaseXi* baseXi = FGestion->GetBaseXi();
        if (baseXi && baseXi->GetBaseTrans())
            baseXi->GetBaseTrans()->DemarrerTransaction(FTransaction, FSansConserver);
    } catch (...) {
        // The call will not run, and nobody will end this transaction. A
        // catch rather than an exit guard: a flush that fails closes the base
        // and its call to stop the server must reach the caller, in place of
        // the failure under way.
        LibererFlush();
        throw;
    }
}

void TTransactionBackendServicesNetBase::Terminer(bool AValider) {
    // The local reference lasts until the method ends, so it is let go after the flush guard, not
    // before.
    RefPtr<ITransactionBase> transaction = std::move(FTransaction);
    try {
        if (transaction) {
            // A simulated call that returned normally has AValider true and FSansConserver true,
            // and so takes the Annuler branch.
            if (AValider && !FSansConserver)
                transaction->Valider();
            else
                transaction->Annuler();
        }
    } catch (...) {
        // As in Debuter: the flush's failure, if any, is the one the caller gets.
        LibererFlush();
        throw;
    }
    LibererFlush();
}

void TTransactionBackendServicesNetBase::LibererFlush() {
    if (!FFlushPris) return;
    // Cleared before TerminerFlush, so that a flush that raises is not ended a second time by a
    // later call.
    FFlushPris = false;
    if (auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase)) base->TerminerFlush();
}

void DeclarerGestionDonneesAnnexesNetBase() {
    // The initialiser of a local static runs once, even when several threads arrive together; if a
    // declaration raises, the next call tries again.
    static const bool declares = [] {
        DeclarerGestionDonneesAnnexes();
        TObjetSerialisable::DeclarerMetaInfoClasse<TGestionDonneesAnnexesNetBase>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
