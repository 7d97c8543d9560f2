#pragma once
// The database's part of the annex data of remote calls. On the calling
// side it refuses, before anything is sent, an operation that exclusive
// use or consultation mode forbids, and writes one Boolean: whether the
// caller's base is in simulation (its changes are tried, never kept). On
// the executing side it checks again and runs the call inside a
// transaction of the base, between the engine's flush guard: committed
// when the call returned and the caller was not simulating, rolled back
// otherwise.
//
// The flags come from the description of the method called (service and
// method attributes); the executing side takes the check flags (0x80,
// 0x100, 0x200, 0x10000) from its own description, never from the word
// received, and 0x10 and 0x100000 from the path the request took:
//   0x10      no check, no transaction (and no Boolean)
//   0x80      allowed while the server is in exclusive use
//   0x100     no exclusive-use or consultation check
//   0x200     allowed while a client holds exclusive use
//   0x10000   no consultation check
//   0x100000  no transaction (and no Boolean)
//
// Serialised form (after the annex-manager base's): Boolean, True when the
// writing side knew the exclusive-mode state; a reader then takes the
// users' sessions from the process-wide extensions and the exclusive-mode
// state from its table base's extensions. The table base and the engine
// come from the reader's serialisation context ("BaseXi", "NetBase").

#include <cstdint>

#include "database/base/ConsultationEtatModeExclusif.h"
#include "database/base/SessionsUtilisateurs.h"
#include "database/parametres/TransactionBase.h"
#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

class TBaseXi;
class TNetBase;

VX_RESOURCESTRING(GestionDonneesAnnexesNetBase_RS_ModeExclusif,
                  u"Opération interdite en mode usage exclusif.");
VX_RESOURCESTRING(GestionDonneesAnnexesNetBase_RS_ModeExclusifServeur,
                  u"Opération interdite lorsque le serveur est en mode usage exclusif.");
VX_RESOURCESTRING(GestionDonneesAnnexesNetBase_RS_ModeConsultation,
                  u"Opération interdite en mode consultation.");

inline constexpr std::int32_t kAnnexeSansControleNiTransaction = AUT_NOTIFICATION_CS;
inline constexpr std::int32_t kAnnexePermisServeurExclusif = AUT_MODE_EXCLUSIF_PERMIS;
inline constexpr std::int32_t kAnnexeSansControle = AUT_SANS_CONTROLE_ACCES;
inline constexpr std::int32_t kAnnexePermisClientExclusif = AUT_CLIENT_EXCLUSIF_PERMIS;
inline constexpr std::int32_t kAnnexeSansControleConsultation = AUT_SANS_CONTROLE_CONSULTATION;
inline constexpr std::int32_t kAnnexeSansTransaction = AUT_RAPPEL;

class TGestionDonneesAnnexesNetBase : public TGestionDonneesAnnexes {
    VX_CLASSE(TGestionDonneesAnnexesNetBase, TGestionDonneesAnnexes)

public:
    // The virtual constructor (a reader fills the rest).
    explicit TGestionDonneesAnnexesNetBase(bool ALibererSurDernierRelease = true);
    TGestionDonneesAnnexesNetBase(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                  RefPtr<IGestionSessionsUtilisateurs> ASessions,
                                  RefPtr<IConsultationEtatModeExclusif> AModeExclusif);

    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override;
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t AAutorisations) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TNetBase* GetNetBase() const { return FNetBase; }
    TBaseXi* GetBaseXi() const { return FBaseXi; }
    const RefPtr<IGestionSessionsUtilisateurs>& GetSessions() const { return FSessions; }
    const RefPtr<IConsultationEtatModeExclusif>& GetModeExclusif() const { return FModeExclusif; }

    // Raises "Opération interdite en mode consultation." when the current
    // user session is in consultation mode.
    void ControlerConsultation();

private:
    // Both collaborators known and the flags ask for checks.
    bool AControler(std::int32_t AAutorisations) const;
    void ControlerModeExclusif(std::int32_t AAutorisations);

    TNetBase* FNetBase = nullptr;
    RefPtr<IGestionSessionsUtilisateurs> FSessions;
    TBaseXi* FBaseXi = nullptr;
    RefPtr<IConsultationEtatModeExclusif> FModeExclusif;
};

// The transaction of one server call.
class TTransactionBackendServicesNetBase
    : public Implements<TObjetInterfacable, ITransactionBackendServices> {
public:
    TTransactionBackendServicesNetBase(RefPtr<TGestionDonneesAnnexesNetBase> AGestion,
                                       TNetBase* ANetBase, bool ASansConserver,
                                       std::int32_t AAutorisations, bool AControle);

    // The consultation check (unless 0x10000), the flush guard, then a
    // transaction of the table base, local when the caller simulates.
    void Debuter(IJournalInvocationsServices* AJournal) override;
    // Commit when the call returned and the caller did not simulate, else
    // rollback; then the flush guard is released (and the file flushed).
    void Terminer(bool AValider) override;

private:
    void LibererFlush();

    RefPtr<TGestionDonneesAnnexesNetBase> FGestion;
    TNetBase* FNetBase;
    bool FSansConserver;
    std::int32_t FAutorisations;
    bool FControle;
    // Only the call that took the guard releases it: a call run while
    // another waits must not end the outer call's transaction.
    bool FFlushPris = false;
    RefPtr<ITransactionBase> FTransaction;
};

// Declares the database's annex-data class to the meta-information
// registry (idempotent).
void DeclarerGestionDonneesAnnexesNetBase();

}  // namespace vx
