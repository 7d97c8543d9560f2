#pragma once
// The transaction side of an engine over one table base, for the tests:
// its transactions are TTransactionBaseMemoire, the current one is kept
// here, and the subscribers of transactions go through its events manager.

#include "database/base/BaseXi.h"
#include "database/transactions/TransactionBaseMemoire.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx::tests {

class TBaseTransMemoire : public Implements<TObjetInterfacable, IBaseTrans> {
public:
    explicit TBaseTransMemoire(TBaseXi& ABaseXi)
        : Implements(true), FBaseXi(ABaseXi), FEvenements(geiAbandonner) {}

    void DemarrerTransaction(RefPtr<ITransactionBase>& ATransaction, bool ALocale) override {
        ATransaction = RefPtr<ITransactionBase>(
            Creer<TTransactionBaseMemoire>(RefPtr<IBaseTrans>(this), FBaseXi, ALocale));
    }
    RefPtr<ITransactionBase> Demarrer(bool ALocale = false) {
        RefPtr<ITransactionBase> t;
        DemarrerTransaction(t, ALocale);
        return t;
    }
    RefPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    void SetTransactionCourante(RefPtr<ITransactionBase> ATransaction) override {
        FCourante = std::move(ATransaction);
    }
    bool EmissionCommandesBloquee() override { return false; }
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return &FEvenements; }

private:
    TBaseXi& FBaseXi;
    RefPtr<ITransactionBase> FCourante;
    TGestionnaireInvocateursMultiples FEvenements;
};

}  // namespace vx::tests
