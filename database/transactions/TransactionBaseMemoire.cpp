/*
 * Drives a nested transaction over an in-memory database: FTransactionTables commits or rolls back
 * the tables, while this class keeps the engine's current transaction in step. AfterConstruction
 * links the object to its parent and opens the table level. Valider and Annuler then each pass
 * through VerifierFin, do their work, and give the current place back to the parent through
 * Terminer. That place is shared by all levels, hence the rule that the innermost transaction ends
 * first.
 */
#include "database/transactions/TransactionBaseMemoire.h"

#include "database/base/BaseXi.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/traces/SortieDebogueur.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

TTransactionBaseMemoire::TTransactionBaseMemoire(RefPtr<IBaseTrans> ABaseTrans, TBaseXi& ABaseXi,
                                                 bool ALocale)
    : Implements(true), FBaseTrans(std::move(ABaseTrans)), FBaseXi(ABaseXi), FLocale(ALocale) {}

void TTransactionBaseMemoire::AfterConstruction() {
    Implements::AfterConstruction();
    // Made current only once whole, so that subscribers and the engine see
    // the complete object.
    FTransactionParente = FBaseTrans->GetTransactionCourante();
    // The parent has to be read before this call, which replaces it in the engine.
    FBaseTrans->SetTransactionCourante(RefPtr<ITransactionBase>(this));
    if (FTransactionParente) FNiveau = FTransactionParente->GetNiveau() + 1;
    // A local parent wins over ALocale: its child gets cRollbackRestantSimu even when ALocale is
    // false. EstLocale then answers true for the child, so the mode passes on to deeper levels.
    if (FTransactionParente && FTransactionParente->EstLocale())
        FMode = cRollbackRestantSimu;
    else if (FLocale)
        FMode = cRollBackSortieSimu;
    FTransactionTables = TSetupBaseXi::DebuterTransaction(FBaseXi);
    // Announced last, when level, mode and table level are all set.
    Annoncer(evtTransactionDebut);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
    // Released first by hand; implicit destruction, in reverse order of declaration, would release
    // the tables after the two lists.
    FTransactionTables.Reinitialiser();
    FTraitementsPostCommit.clear();
    FInfosSupplementaires.clear();
}

void TTransactionBaseMemoire::Annoncer(TypeEvenementTransaction AEvenement) {
    if (TGestionnaireInvocateursMultiples* gestionnaire = FBaseTrans->GetGestionnaireEvenements())
        gestionnaire->GetDiffuseurMethode<TSignatureEvenementTransaction>()(
            RefPtr<ITransactionBase>(this), AEvenement);
}

// Example: A, B and C at levels 0, 1 and 2, with Valider called on A while C is current. C is
// rolled back, then B, then A itself, and the exception is raised, so nothing is committed. If B
// has already ended and A is current, the loop does not start, since 0 is not above 1, and only
// the exception follows.
void TTransactionBaseMemoire::VerifierFin() {
    if (FBaseTrans->GetTransactionCourante().get() == this) return;
    TracerDansDebogueur(u"oubli de fermeture de commit ou rollback transaction %p",
                        {static_cast<const void*>(this)});
    // What is still open inside this transaction goes first, innermost
    // first; transactions around it, or beside it, are not touched.
    for (RefPtr<ITransactionBase> courante = FBaseTrans->GetTransactionCourante();
         courante && courante.get() != this && courante->GetNiveau() > FNiveau;
         courante = FBaseTrans->GetTransactionCourante())
        courante->Annuler();
    if (FBaseTrans->GetTransactionCourante().get() == this) Annuler();
    throw Exception(TransactionBaseMemoire_RS_OubliFinTransaction);
}

void TTransactionBaseMemoire::Annuler() {
    VerifierFin();
    // Terminer may drop the engine's reference to this object. The guard is declared before fin
    // and so destroyed after it, which keeps the object alive until Terminer is done.
    RefPtr<ITransactionBase> garde(this);
    TGardeSortie fin([this] { Terminer(); });
    EffectuerAnnulation();
}

void TTransactionBaseMemoire::Valider() {
    VerifierFin();
    RefPtr<ITransactionBase> garde(this);
    TGardeSortie fin([this] { Terminer(); });
    EffectuerValidation();
    // Runs before Terminer, so the treatments still find this transaction current.
    ExecuterTraitementsPostCommit();
}

void TTransactionBaseMemoire::EffectuerAnnulation() {
    FTransactionTables.Annuler();
    // The tables are already restored when subscribers hear of the rollback; the supplementary
    // information follows.
    Annoncer(evtTransactionRollback);
    for (auto& infos : FInfosSupplementaires) infos->Rollback(FMode);
}

void TTransactionBaseMemoire::EffectuerValidation() {
    FTransactionTables.Valider();
    Annoncer(evtTransactionCommit);
    for (auto& infos : FInfosSupplementaires) infos->Commit();
}

void TTransactionBaseMemoire::ExecuterTraitementsPostCommit() {
    // Treatments run in the order they were added. If one raises, the later ones are skipped, but
    // the commit stands.
    for (auto& traitement : FTraitementsPostCommit) traitement->Traiter();
}

void TTransactionBaseMemoire::Terminer() {
    // For the outermost transaction the parent is null, which leaves the engine without a current
    // one.
    FBaseTrans->SetTransactionCourante(FTransactionParente);
}

void TTransactionBaseMemoire::DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) {
    FBaseTrans->DemarrerTransaction(ATransaction, false);
}

std::int32_t TTransactionBaseMemoire::AjouterInfosSupplementaires(TInfosSupplementaires AInfos) {
    const auto nombre = static_cast<std::int32_t>(AInfos.size());
    for (auto& infos : AInfos) FInfosSupplementaires.push_back(std::move(infos));
    // Counts what this call added, not the total held.
    return nombre;
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaires(StringView ANom) {
    // Names are not checked for duplicates on adding; the first one added is found.
    for (auto& infos : FInfosSupplementaires)
        if (infos->FNom == ANom) return infos.get();
    return nullptr;
}

void TTransactionBaseMemoire::AjouterTraitementPostCommit(
    std::unique_ptr<TTraitementPostCommit> ATraitement) {
    FTraitementsPostCommit.push_back(std::move(ATraitement));
}

TTraitementPostCommit* TTransactionBaseMemoire::GetTraitementPostCommit(StringView ANom) {
    for (auto& traitement : FTraitementsPostCommit)
        if (traitement->FNom == ANom) return traitement.get();
    return nullptr;
}

}  // namespace vx
