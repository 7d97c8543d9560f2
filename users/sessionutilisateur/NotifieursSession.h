#pragma once
// The two notifiers an administered server entity hands its sessions
// manager: each holds one multicast invoker, whose subscribers all hear
// every call and whose first raising subscriber stops the call and reaches
// the code that notified.
//
// The impact notifier is also what the bases are given: their
// announcement that they finished loading (Notifier(False) down the chain
// GetSource, GetEvenement) becomes SurEvenementImpactantSessions
// (EIS_ChargementBase) on the invoker.

#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

class TNotifieurChangementSession
    : public Implements<TObjetInterfacable, INotifieurChangementSession> {
public:
    TNotifieurChangementSession();
    // Of INotifSession.
    RefPtr<IInvocateurMultiple> GetInvocateur() override { return FInvocateur; }

private:
    RefPtr<IInvocateurMultiple> FInvocateur;
};

class TNotifieurEventImpactantSession
    : public Implements<TObjetInterfacable, INotifieurEventImpactantSessionComplet,
                        ISourceEvenementsImpactantSession, IEvenementImpactantSession> {
public:
    TNotifieurEventImpactantSession();
    // Of INotifImpactSessionsUtilisateur.
    RefPtr<IInvocateurMultiple> GetInvocateur() override { return FInvocateur; }

    RefPtr<ISourceEvenementsImpactantSession> GetSource() override;
    RefPtr<IEvenementImpactantSession> GetEvenement() override;
    // False: EIS_ChargementBase; there is no event of ordinal 1.
    void Notifier(bool AValeur) override;

private:
    RefPtr<IInvocateurMultiple> FInvocateur;
};

}  // namespace vx
