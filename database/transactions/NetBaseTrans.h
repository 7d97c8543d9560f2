#pragma once
// TNetBaseTrans: the database engine with transactions and the emission of
// modification commands. Every change made to a table of the base, or to a
// group of base parameters, becomes one serialised command (one "CMD"
// block of the command journal). While a transaction is open the command
// waits in it: a committed inner transaction hands its commands to its
// parent, the outermost commit hands them, in emission order and in one
// array, to the two receivers; a rollback drops them. Without a
// transaction a command goes out at once.
//
// The receivers are set with DefinirDestinatairesCommandes: the local one
// (IDestinataireLocalCommandes) applies the commands to this process's
// file and copies, the diffusion one (IDestinataireDiffusionCommandes)
// sends them to the clients with the identifier of the requester being
// served.
//
// Commands received from other processes while a transaction is open are
// refused by the tables (TNetXiTrans) and replayed by the command journal
// once the outermost transaction has ended.

#include <cstdint>
#include <span>
#include <vector>

#include "database/commandes/CommandeModification.h"
#include "database/moteur/NetParametresBase.h"
#include "database/netbase/NetBase.h"
#include "database/transactions/TransactionBaseMemoire.h"

namespace vx {

VX_RESOURCESTRING(NetBaseTrans_RS_TransactionSurBaseDistante,
                  u"Il est impossible de démarrer une transaction sur une base distante.");

using TypeCommandesSerialisees = std::vector<TypeCommandeSerialisee>;

// A transaction of the engine: the base transaction with the commands its
// changes emitted. Asked for ITransactionBase, a transaction answers with
// its base transaction's own (the one it registered as current).
class ITransactionNetBase : public ITransactionBase {
public:
    static constexpr TGUID IID = Guid("{0F8B0098-5B2B-4934-8DFD-B9187684D929}");
    // Appended, in order, to the pending commands.
    virtual void AjouterCommandes(const TypeCommandesSerialisees& ACommandes) = 0;
    // Commands were refused while this transaction was open: the journal
    // replays them once it ends.
    virtual void SignalerCommandesNonTraitees() = 0;
};

class INetBaseTrans : public IBaseTrans {
public:
    static constexpr TGUID IID = Guid("{6AD6A87A-1D41-4FC6-8905-9A6842D1C296}");
    using Ancetre = IBaseTrans;
    virtual void SuspendreInterlocuteurSecondaire() = 0;
    virtual void ReprendreInterlocuteurSecondaire() = 0;
    virtual void DiffuserCommandes(const TypeCommandesSerialisees& ACommandes, bool AForcer) = 0;
    virtual void ExecuterCommandesNonTraiteesCarTransaction() = 0;
    virtual void Enregistrer() = 0;
};

// Receives the commands to apply in this process.
class IDestinataireLocalCommandes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A1BE89F2-12C2-4FD9-8CC2-809FC45F30D7}");
    virtual void RecevoirCommandes(const TypeCommandesSerialisees& ACommandes) = 0;
};

// Receives the commands to send to the clients; AIdSource: the requester
// whose request this process is executing (the null GUID when none).
class IDestinataireDiffusionCommandes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{522E00E0-C235-496C-8A09-83477C6AF44B}");
    virtual void DiffuserCommandes(const TypeCommandesSerialisees& ACommandes,
                                   const TGUID& AIdSource) = 0;
};

class TNetBaseTrans : public Implements<TNetBase, INetBaseTrans, IGestionNetModifParametreBase> {
    VX_CLASSE_NETBASE(TNetBaseTrans, TNetBase)

public:
    using Implements::Implements;

    // --- IBaseTrans ------------------------------------------------------------------
    // Raises "Il est impossible de démarrer une transaction sur une base
    // distante." for an ordinary transaction on a remote table base.
    void DemarrerTransaction(RefPtr<ITransactionBase>& ATransaction, bool ALocale) override;
    RefPtr<ITransactionBase> GetTransactionCourante() override;
    // A transaction that is not one of this engine's leaves none current.
    void SetTransactionCourante(RefPtr<ITransactionBase> ATransaction) override;
    // Also while a local transaction is current.
    bool EmissionCommandesBloquee() override;
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override {
        return &GestionnaireEvenements();
    }

    // --- INetBaseTrans ---------------------------------------------------------------
    void SuspendreInterlocuteurSecondaire() override {
        TNetBase::SuspendreInterlocuteurSecondaire();
    }
    void ReprendreInterlocuteurSecondaire() override {
        TNetBase::ReprendreInterlocuteurSecondaire();
    }
    void DiffuserCommandes(const TypeCommandesSerialisees& ACommandes, bool AForcer) override;
    void ExecuterCommandesNonTraiteesCarTransaction() override;
    // A save of the file, its result dropped.
    void Enregistrer() override;
    using TNetBase::Enregistrer;

    // --- IGestionNetModifParametreBase ------------------------------------------------
    void ModifierParametreBase(const String& ANom, std::int32_t AOperation,
                               const TParametresModification& AParametres, bool AForcer) override;

    // --- Engine ----------------------------------------------------------------------
    void DefinirDestinatairesCommandes(const RefPtr<IInterface>& ALocal,
                                       const RefPtr<IInterface>& ADiffusion) override;
    void SetBaseXi(TBaseXi* ABaseXi) override;
    bool EstEnTransaction() override { return FTransactionCourante != nullptr; }
    // The current transaction as this engine's; nil when none.
    const RefPtr<ITransactionNetBase>& GetTransactionNetCourante() const {
        return FTransactionNetCourante;
    }

    // False while emission is blocked, the table base is remote, the base
    // is being written or read, or it is not loaded.
    bool PeutEmettreCommandes();
    // The table base stands for a server's (see ModeBaseXi.h).
    virtual bool EstBaseDistante();
    // Serialised by the command journal, then kept by the current
    // transaction or handed to the receivers. Nothing without a journal
    // (an engine without formatter list writes no command blocks).
    void EmettreCommande(TCommandeModification* ACommande, bool AForcer);
    void EmettreCommandeSerialisee(const TypeCommandeSerialisee& ACommande, bool AForcer);

    // Rolls back every open transaction, innermost first (a flushed base
    // never keeps half a call), then the engine's flush.
    bool TerminerFlush() override;

protected:
    // A new transaction on this engine and its table base.
    virtual RefPtr<ITransactionBase> CreerTransaction(bool ALocale);
    void BeforeDestruction() override;

private:
    // The same object: as it was made current, and as this engine's.
    RefPtr<ITransactionBase> FTransactionCourante;
    RefPtr<ITransactionNetBase> FTransactionNetCourante;
    RefPtr<IInterface> FDestinataireLocal;
    RefPtr<IInterface> FDestinataireDiffusion;
};

// A transaction of TNetBaseTrans.
class TNetTransaction : public Implements<TTransactionBaseMemoire, ITransactionNetBase> {
public:
    TNetTransaction(TNetBaseTrans* ABase, TBaseXi& ABaseXi, bool ALocale);

    void AjouterCommandes(const TypeCommandesSerialisees& ACommandes) override;
    void SignalerCommandesNonTraitees() override { FCommandesNonTraitees = true; }

    const TypeCommandesSerialisees& GetCommandes() const { return FCommandes; }

    // The ITransactionBase operations are those of the base transaction.
    std::int32_t GetNiveau() override { return TTransactionBaseMemoire::GetNiveau(); }
    void Annuler() override { TTransactionBaseMemoire::Annuler(); }
    void Valider() override { TTransactionBaseMemoire::Valider(); }
    void DemarrerSousTransaction(RefPtr<ITransactionBase>& ATransaction) override {
        TTransactionBaseMemoire::DemarrerSousTransaction(ATransaction);
    }
    std::int32_t AjouterInfosSupplementaires(TInfosSupplementaires AInfos) override {
        return TTransactionBaseMemoire::AjouterInfosSupplementaires(std::move(AInfos));
    }
    TInfosTransactionSupplementaire* GetInfosSupplementaires(StringView ANom) override {
        return TTransactionBaseMemoire::GetInfosSupplementaires(ANom);
    }
    void AjouterTraitementPostCommit(std::unique_ptr<TTraitementPostCommit> ATraitement) override {
        TTransactionBaseMemoire::AjouterTraitementPostCommit(std::move(ATraitement));
    }
    TTraitementPostCommit* GetTraitementPostCommit(StringView ANom) override {
        return TTransactionBaseMemoire::GetTraitementPostCommit(ANom);
    }
    RefPtr<ITransactionBase> GetTransactionParente() override {
        return TTransactionBaseMemoire::GetTransactionParente();
    }
    bool EstLocale() override { return TTransactionBaseMemoire::EstLocale(); }

protected:
    ~TNetTransaction() override;
    void AfterConstruction() override;
    void EffectuerAnnulation() override;
    void ExecuterTraitementsPostCommit() override;
    void Terminer() override;

private:
    // The journal replays what was refused while this transaction was open.
    void RejouerCommandesNonTraitees();

    RefPtr<INetBaseTrans> FBase;
    TypeCommandesSerialisees FCommandes;
    bool FCommandesNonTraitees = false;
};

}  // namespace vx
