#pragma once
// The command journal: turns each modification command into one "CMD"
// block (the same bytes go to the file and to the clients), and runs the
// blocks received from elsewhere. Blocks that arrive while updates are
// locked, or while a block is being run (a subscriber's reaction), wait
// and run afterwards in arrival order; a block refused because a
// transaction of the base is open runs before the next block received.
//
// A received command that fails to apply is never dropped: the failure
// stops the block and is raised as EExceptionArretClientNecessaire, which
// makes the client resynchronise instead of going on with a copy that
// differs from the server's.

#include <memory>
#include <vector>

#include "database/commandes/CommandeModification.h"
#include "database/fichier/NetFormatter.h"
#include "foundation/streams/MemoryStream.h"
#include "serialisation/contexte/ContexteSerialisation.h"

namespace vx {

VX_RESOURCESTRING(LectureEcritureCommandes_RS_NetDonneeInconnue_S,
                  u"Commande reçue pour une donnée inconnue (%s)");

// Told around the run of each received block.
class IAbonneExecutionCommandesSurClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2D9A7E43-6C18-4B05-9F3E-A81C5B7D0E26}");
    virtual void SurAvantExecutionCommandes(bool AEstEmetteur) = 0;
    virtual void SurApresExecutionCommandes(bool AEstEmetteur) = 0;
};

// The serialisation context of a database: command bodies find their data
// items by name in the engine; also "NetBase" (the engine), "BaseXi" (its
// table base) and, when given, "MemorisationJetonLogin".
class TContexteSerialisationNetBase : public TContexteSerialisation {
    VX_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)

public:
    TContexteSerialisationNetBase(RefPtr<IInterface> AMemorisationJeton, TNetBase* ANetBase);
    bool TryGetObjet(StringView ANom, TObject*& AObjet) override;

private:
    TNetBase* FNetBase;
};

class TLectureEcritureCommandesModifications {
public:
    TLectureEcritureCommandesModifications(RefPtr<IListeNetFormatterClass> AListeNetFormatterClass,
                                           RefPtr<IContexteSerialisation> AContexteSerialisation);
    ~TLectureEcritureCommandesModifications();

    // One "CMD" block and what to do with it.
    TypeCommandeSerialisee SerialiserCommande(TCommandeModification* ACommande);
    void VerrouillerMAJ() { FMajVerrouillee = true; }
    // Runs the blocks received while locked, in order, without their
    // notification commands; a failure raises EExceptionArretClientNecessaire
    // and leaves updates locked with the blocks that did not run.
    void DeverrouillerMAJ(IAbonneExecutionCommandesSurClient* AAbonnes);
    void LireCommandes(const Octets& AFluxCommandes, IAbonneExecutionCommandesSurClient* AAbonnes,
                       bool AEstEmetteur);
    void ExecuterCommandesNonTraiteesCarTransaction(IAbonneExecutionCommandesSurClient* AAbonnes);

    bool GetMajVerrouillee() const { return FMajVerrouillee; }
    std::size_t NombreBlocsEnAttente() const { return FBufferCommandes.size(); }
    std::size_t NombreBlocsSousTransaction() const {
        return FBufferCommandesNonJoueesCarTransaction.size();
    }

private:
    void ExecuterFlux(const Octets& AFlux, IAbonneExecutionCommandesSurClient* AAbonnes,
                      bool AEstEmetteur, bool AIgnorerNotifications);
    void RejouerTampon(std::vector<Octets>& ABuffer, IAbonneExecutionCommandesSurClient* AAbonnes,
                       bool AIgnorerNotifications);

    RefPtr<IListeNetFormatterClass> FListeNetFormatterClass;
    std::unique_ptr<TMemoryStream> FStreamTravail;
    Possede<TBinaryFormatter> FFormatter;
    Possede<TNetFormatter> FNetFormatter;
    RefPtr<IContexteSerialisation> FContexteSerialisation;
    bool FMajVerrouillee = false;
    std::vector<Octets> FBufferCommandes;
    std::vector<Octets> FBufferCommandesNonJoueesCarTransaction;
};

}  // namespace vx
