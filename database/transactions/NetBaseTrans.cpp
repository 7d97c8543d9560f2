/*
 * Sends table and parameter changes to the receivers as serialised commands, at once or when the
 * outermost transaction commits. EmettreCommande serialises, then EmettreCommandeSerialisee
 * routes: into the current TNetTransaction if there is one, else straight to DiffuserCommandes. On
 * commit a transaction passes its list to its parent, or to DiffuserCommandes when it has none; a
 * rollback empties it. FTransactionCourante and FTransactionNetCourante are two views of one
 * object and are set together. A transaction told of refused commands has the journal replay them
 * when it ends.
 */
#include "database/transactions/NetBaseTrans.h"

#include "database/base/TransactionBaseXi.h"
#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/AbonnesExecutionCommandes.h"
#include "database/transactions/ModeBaseXi.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

// --- TNetBaseTrans -----------------------------------------------------------------------

void TNetBaseTrans::BeforeDestruction() {
    DefinirDestinatairesCommandes(nullptr, nullptr);
    TNetBase::BeforeDestruction();
}

void TNetBaseTrans::DefinirDestinatairesCommandes(const RefPtr<IInterface>& ALocal,
                                                  const RefPtr<IInterface>& ADiffusion) {
    TNetBase::DefinirDestinatairesCommandes(ALocal, ADiffusion);
    FDestinataireLocal = ALocal;
    FDestinataireDiffusion = ADiffusion;
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
    const bool lier = (GetOptions() & kOptionCopieSecondaire) == 0;
    // Done while GetBaseXi still gives the old table base, which would otherwise keep pointing at
    // this engine. A secondary copy skips both the unbinding and the binding.
    if (lier && GetBaseXi()) TSetupBaseXi::SetBaseTrans(*GetBaseXi(), nullptr);
    TNetBase::SetBaseXi(ABaseXi);
    if (lier && ABaseXi) TSetupBaseXi::SetBaseTrans(*ABaseXi, this);
}

bool TNetBaseTrans::EstBaseDistante() {
    return GetBaseXi() && EstBaseXiDistante(*GetBaseXi());
}

void TNetBaseTrans::DemarrerTransaction(RefPtr<ITransactionBase>& ATransaction, bool ALocale) {
    if (!ALocale && EstBaseDistante()) throw Exception(NetBaseTrans_RS_TransactionSurBaseDistante);
    ATransaction = CreerTransaction(ALocale);
}

RefPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool ALocale) {
    if (!GetBaseXi()) throw Exception(u"Transaction impossible : aucune base de tables");
    // The object carries ITransactionBase twice, through TTransactionBaseMemoire and through
    // ITransactionNetBase, so the cast below has to name one of them.
    RefPtr<TNetTransaction> transaction(Creer<TNetTransaction>(this, *GetBaseXi(), ALocale));
    // Its base transaction's interface, the one it made current.
    return RefPtr<ITransactionBase>(static_cast<TTransactionBaseMemoire*>(transaction.get()));
}

RefPtr<ITransactionBase> TNetBaseTrans::GetTransactionCourante() {
    return FTransactionCourante;
}

void TNetBaseTrans::SetTransactionCourante(RefPtr<ITransactionBase> ATransaction) {
    RefPtr<ITransactionNetBase> net = Supports<ITransactionNetBase>(ATransaction);
    FTransactionCourante = net ? std::move(ATransaction) : nullptr;
    FTransactionNetCourante = std::move(net);
}

bool TNetBaseTrans::EmissionCommandesBloquee() {
    if (TNetBase::EmissionCommandesBloquee()) return true;
    return FTransactionCourante && FTransactionCourante->EstLocale();
}

bool TNetBaseTrans::PeutEmettreCommandes() {
    if (EmissionCommandesBloquee() || EstBaseDistante()) return false;
    if (EtatPresent(EtatNetBase::EcritureEnCours) ||
        EtatPresent(EtatNetBase::SansEmissionCommandes))
        return false;
    return EstChargee();
}

void TNetBaseTrans::EmettreCommande(TCommandeModification* ACommande, bool AForcer) {
    TLectureEcritureCommandesModifications* journal = GetJournalCommandes();
    if (!journal || !ACommande) return;
    EmettreCommandeSerialisee(journal->SerialiserCommande(ACommande), AForcer);
}

void TNetBaseTrans::EmettreCommandeSerialisee(const TypeCommandeSerialisee& ACommande,
                                              bool AForcer) {
    // AForcer counts for a command sent at once; one kept by a transaction goes out at commit with
    // AForcer false.
    if (FTransactionNetCourante)
        FTransactionNetCourante->AjouterCommandes({ACommande});
    else
        DiffuserCommandes({ACommande}, AForcer);
}

// Active emission reaches the local receiver first, then the one for the clients. With emission
// inactive, AForcer still reaches the local receiver but not the clients.
void TNetBaseTrans::DiffuserCommandes(const TypeCommandesSerialisees& ACommandes, bool AForcer) {
    if (ACommandes.empty()) return;
    const bool active = EmissionCommandesActive();
    if (active || AForcer)
        if (auto local = Supports<IDestinataireLocalCommandes>(FDestinataireLocal))
            local->RecevoirCommandes(ACommandes);
    if (!active) return;
    if (auto diffusion = Supports<IDestinataireDiffusionCommandes>(FDestinataireDiffusion)) {
        const TGUID source =
            GetInterlocuteur() ? GetInterlocuteur()->GetIdDemandeurCourant() : TGUID{};
        diffusion->DiffuserCommandes(ACommandes, source);
    }
}

void TNetBaseTrans::ExecuterCommandesNonTraiteesCarTransaction() {
    TLectureEcritureCommandesModifications* journal = GetJournalCommandes();
    if (!journal) return;
    TRelaisAbonnesExecutionCommandes abonnes(*this);
    journal->ExecuterCommandesNonTraiteesCarTransaction(&abonnes);
}

void TNetBaseTrans::ModifierParametreBase(const String& ANom, std::int32_t AOperation,
                                          const TParametresModification& AParametres,
                                          bool AForcer) {
    if (!AUnDestinataireCommandes()) return;
    TCustomNetDonnee* donnee = RechercherNetDonnee(kNomNetDonneeParametresBase);
    // A base that may emit returns from this branch even when nothing is sent, for example with
    // emission inactive and AForcer false. The session below is for a base that may not emit.
    if (PeutEmettreCommandes()) {
        if (donnee && (AForcer || EmissionCommandesActive())) {
            RefPtr<TCommandeModificationParametreBase> commande(
                Creer<TCommandeModificationParametreBase>(donnee, ANom, AOperation,
                                                          std::span(AParametres)));
            EmettreCommande(commande.get(), AForcer);
        }
        return;
    }
    // Not sent anywhere: the change lives only in memory until the next save.
    if (!EtatPresent(EtatNetBase::SansEmissionCommandes) && GetSession())
        GetSession()->DebuterSession(0, 0, 0);
}

// The loop relies on Annuler making the parent current, then none: three nested levels take three
// turns. The reference in courante keeps the transaction alive while Annuler runs.
bool TNetBaseTrans::TerminerFlush() {
    while (RefPtr<ITransactionBase> courante = GetTransactionCourante()) courante->Annuler();
    return TNetBase::TerminerFlush();
}

void TNetBaseTrans::Enregistrer() {
    RefPtr<IResultat> resultat;
    EnregistrerFichier(resultat, nullptr, 0, 0);
}

// --- TNetTransaction ---------------------------------------------------------------------

TNetTransaction::TNetTransaction(TNetBaseTrans* ABase, TBaseXi& ABaseXi, bool ALocale)
    : Implements(RefPtr<IBaseTrans>(static_cast<INetBaseTrans*>(ABase)), ABaseXi, ALocale),
      FBase(static_cast<INetBaseTrans*>(ABase)) {}

TNetTransaction::~TNetTransaction() {
    try {
        // Does nothing once Terminer has replayed; it serves a transaction released without
        // ending. An exception leaving the destructor would terminate the process.
        RejouerCommandesNonTraitees();
    } catch (...) {
        // A destructor cannot report: the journal keeps what it could not run.
        AbandonnerErreur(u"TNetTransaction.~TNetTransaction");
    }
}

void TNetTransaction::AfterConstruction() {
    Implements::AfterConstruction();
    FCommandes.clear();
    // Terminer resumes the peer under this same test; the two conditions must stay alike to keep
    // suspension and resumption paired.
    if (GetMode() != cRollbackHorsSimu) FBase->SuspendreInterlocuteurSecondaire();
}

void TNetTransaction::AjouterCommandes(const TypeCommandesSerialisees& ACommandes) {
    // If the parent holds A, an inner transaction commits B and C, and the parent then emits D,
    // the parent's list is A, B, C, D.
    FCommandes.insert(FCommandes.end(), ACommandes.begin(), ACommandes.end());
}

void TNetTransaction::EffectuerAnnulation() {
    TTransactionBaseMemoire::EffectuerAnnulation();
    // Cleared after the base rollback, so a command added to this transaction during the undoing
    // is dropped too.
    FCommandes.clear();
}

void TNetTransaction::ExecuterTraitementsPostCommit() {
    TTransactionBaseMemoire::ExecuterTraitementsPostCommit();
    if (FCommandes.empty()) return;
    // Taken out before being handed on, so a call that comes back to this transaction finds an
    // empty list and sends nothing twice. The clear is needed because a moved-from vector has no
    // guaranteed content.
    TypeCommandesSerialisees commandes = std::move(FCommandes);
    FCommandes.clear();
    if (auto parente = Supports<ITransactionNetBase>(GetTransactionParente()))
        parente->AjouterCommandes(commandes);
    else
        FBase->DiffuserCommandes(commandes, false);
}

void TNetTransaction::Terminer() {
    TTransactionBaseMemoire::Terminer();
    if (GetMode() != cRollbackHorsSimu) FBase->ReprendreInterlocuteurSecondaire();
    // Comes last because the tables refuse received commands while a transaction is open.
    RejouerCommandesNonTraitees();
}

void TNetTransaction::RejouerCommandesNonTraitees() {
    if (!FCommandesNonTraitees) return;
    // Cleared first: a replay that raises is not tried again by this transaction.
    FCommandesNonTraitees = false;
    FBase->ExecuterCommandesNonTraiteesCarTransaction();
}

}  // namespace vx
