#pragma once
// TTransactionBaseMemoire: a transaction over a whole database in memory.
// It opens one level on every table of the table base, nests under the
// transaction that was current (and becomes current itself), announces its
// start, commit and rollback to the engine's subscribers, keeps named
// supplementary information (rolled back or committed with it) and named
// treatments run after its commit.
//
// Transactions end innermost first. Ending one that is not the current
// transaction rolls back what is still open inside it, then it, and raises
// "GestionOubliFinTransaction"; the debugger output is told first. A
// transaction that already ended is refused the same way and nothing else
// is touched.

#include <memory>
#include <vector>

#include "database/base/TransactionBaseXi.h"
#include "database/parametres/TransactionBase.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(TransactionBaseMemoire_RS_OubliFinTransaction, u"GestionOubliFinTransaction");

class TBaseXi;

class TTransactionBaseMemoire : public Implements<TObjetInterfacable, ITransactionBase> {
public:
    // Opened and made current once built (see AfterConstruction).
    TTransactionBaseMemoire(RefPtr<IBaseTrans> ABaseTrans, TBaseXi& ABaseXi, bool ALocale);

    std::int32_t GetNiveau() override { return FNiveau; }
    void Annuler() override;
    void Valider() override;
    void DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) override;
    std::int32_t AjouterInfosSupplementaires(TInfosSupplementaires AInfos) override;
    TInfosTransactionSupplementaire* GetInfosSupplementaires(StringView ANom) override;
    void AjouterTraitementPostCommit(std::unique_ptr<TTraitementPostCommit> ATraitement) override;
    TTraitementPostCommit* GetTraitementPostCommit(StringView ANom) override;
    RefPtr<ITransactionBase> GetTransactionParente() override { return FTransactionParente; }
    bool EstLocale() override { return FMode != cRollbackHorsSimu; }

    TypeCasSimuRollback GetMode() const { return FMode; }

protected:
    ~TTransactionBaseMemoire() override;
    void AfterConstruction() override;

    virtual void EffectuerAnnulation();
    virtual void EffectuerValidation();
    virtual void ExecuterTraitementsPostCommit();
    virtual void Terminer();

    void Annoncer(TypeEvenementTransaction AEvenement);

private:
    // Passes when this transaction is the current one; otherwise repairs
    // and raises.
    void VerifierFin();

    std::int32_t FNiveau = 0;
    RefPtr<IBaseTrans> FBaseTrans;
    RefPtr<ITransactionBase> FTransactionParente;
    TBaseXi& FBaseXi;
    TypeTransactionBaseXi FTransactionTables;
    TInfosSupplementaires FInfosSupplementaires;
    std::vector<std::unique_ptr<TTraitementPostCommit>> FTraitementsPostCommit;
    TypeCasSimuRollback FMode = cRollbackHorsSimu;
    bool FLocale;
};

}  // namespace vx
