/*
 * Keeps one current transaction in the base: each start creates a transaction whose parent is the
 * current one and puts it in that place, and each commit or rollback puts the parent back.
 * Transactions point to the base without owning it, so the base must outlive their use. They must
 * end innermost first, because ending one makes its parent current whatever was current before.
 */
#pragma once
// A transaction side that stands in for the engine in the tests of base
// parameters: transactions that nest under the current one, keep their
// supplementary information, and commit or roll it back in order.

#include <memory>

#include "database/parametres/TransactionBase.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx::tests {

class TBaseTransEssai;

class TTransactionEssai : public Implements<TObjetInterfacable, ITransactionBase> {
public:
    TTransactionEssai(TBaseTransEssai* ABase, RefPtr<ITransactionBase> AParente)
        : Implements(true), FBase(ABase), FParente(std::move(AParente)) {}

    std::int32_t GetNiveau() override { return FParente ? FParente->GetNiveau() + 1 : 0; }
    void Annuler() override;
    void Valider() override;
    void DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) override;
    std::int32_t AjouterInfosSupplementaires(TInfosSupplementaires AInfos) override {
        // Counted before the loop moves the entries out; the result is the number added by this
        // call, not the total held.
        const auto nombre = static_cast<std::int32_t>(AInfos.size());
        for (auto& infos : AInfos) FInfos.push_back(std::move(infos));
        return nombre;
    }
    // The list keeps ownership, so the pointer returned is valid only until Valider or Annuler
    // clears the list. The first entry with the name wins, and an unknown name gives null.
    TInfosTransactionSupplementaire* GetInfosSupplementaires(StringView ANom) override {
        for (auto& infos : FInfos)
            if (infos->FNom == ANom) return infos.get();
        return nullptr;
    }
    void AjouterTraitementPostCommit(std::unique_ptr<TTraitementPostCommit>) override {}
    TTraitementPostCommit* GetTraitementPostCommit(StringView) override { return nullptr; }
    RefPtr<ITransactionBase> GetTransactionParente() override { return FParente; }
    bool EstLocale() override { return false; }

    TInfosSupplementaires FInfos;

private:
    TBaseTransEssai* FBase;
    RefPtr<ITransactionBase> FParente;
};

class TBaseTransEssai : public Implements<TObjetInterfacable, IBaseTrans> {
public:
    TBaseTransEssai() : Implements(true), FEvenements(geiAbandonner) {}

    void DemarrerTransaction(RefPtr<ITransactionBase>& ATransaction, bool) override {
        // FCourante is read here as the parent before the next line replaces it; when it is null,
        // the new transaction is at level 0.
        ATransaction = RefPtr<ITransactionBase>(Creer<TTransactionEssai>(this, FCourante));
        FCourante = ATransaction;
    }
    RefPtr<ITransactionBase> Demarrer() {
        RefPtr<ITransactionBase> t;
        DemarrerTransaction(t, false);
        return t;
    }
    RefPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    void SetTransactionCourante(RefPtr<ITransactionBase> ATransaction) override {
        FCourante = std::move(ATransaction);
    }
    bool EmissionCommandesBloquee() override { return Bloquee; }
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return &FEvenements; }

    bool Bloquee = false;

private:
    RefPtr<ITransactionBase> FCourante;
    TGestionnaireInvocateursMultiples FEvenements;
};

inline void TTransactionEssai::Annuler() {
    for (auto& infos : FInfos) infos->Rollback(cRollbackHorsSimu);
    FInfos.clear();
    FBase->SetTransactionCourante(FParente);
}

inline void TTransactionEssai::Valider() {
    for (auto& infos : FInfos) infos->Commit();
    FInfos.clear();
    FBase->SetTransactionCourante(FParente);
}

inline void TTransactionEssai::DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) {
    // The parent is whatever the base holds as current, so this transaction must be the current
    // one for the new one to nest under it.
    FBase->DemarrerTransaction(ATransaction, false);
}

}  // namespace vx::tests
