/*
 * Opens a level on the tables in rank order, then on the base's transactional objects, and ends
 * them in that same order. The transaction holds bare pointers into the base, which must outlive
 * it.
 */
#include "database/base/TransactionBaseXi.h"

#include "database/base/BaseXi.h"

namespace vx {

TypeTransactionBaseXi TSetupBaseXi::DebuterTransaction(TBaseXi& ABaseXi) {
    TypeTransactionBaseXi transaction;
    transaction.Tables.resize(ABaseXi.FTables.size());
    for (std::size_t i = 0; i < ABaseXi.FTables.size(); ++i)
        transaction.Tables[i] = ABaseXi.FTables[i]->DebuterTransaction();
    transaction.Liste = &ABaseXi.FObjetsTransactionnels;
    transaction.Liste->InitTransaction();
    return transaction;
}

void TSetupBaseXi::SetBaseTrans(TBaseXi& ABaseXi, IBaseTrans* ABaseTrans) {
    // The publisher reads this pointer at each notice, so nil also lifts the engine's block on
    // events.
    ABaseXi.FBaseTrans = ABaseTrans;
}

void TSetupBaseXi::SetNomBase(TBaseXi& ABaseXi, const String& ANom) {
    ABaseXi.FNomBase = ANom;
}

void TSetupBaseXi::SetInterlocuteur(TBaseXi& ABaseXi, RefPtr<IInterlocuteur> AInterlocuteur,
                                    TGestionnaireInvocateursMultiplesCS* AGestionnaireInvocateurs) {
    ABaseXi.FInterlocuteur = std::move(AInterlocuteur);
    ABaseXi.FGestionnaireInvocateurs = AGestionnaireInvocateurs;
}

void TypeTransactionBaseXi::Valider() {
    for (TCustomXi*& table : Tables) {
        if (table) table->ValiderTransaction();
        // Cleared as soon as its table is done: if the second of three tables throws, a following
        // Annuler skips the first, cancels the other two and rolls back the list.
        table = nullptr;
    }
    Tables.clear();
    if (Liste) Liste->Commit();
    Liste = nullptr;
}

void TypeTransactionBaseXi::Annuler() {
    for (TCustomXi*& table : Tables) {
        if (table) table->AnnulerTransaction();
        table = nullptr;
    }
    Tables.clear();
    if (Liste) Liste->Rollback();
    Liste = nullptr;
}

void TypeTransactionBaseXi::Reinitialiser() {
    Liste = nullptr;
    Tables.clear();
}

}  // namespace vx
