#pragma once
// TAbonneurInterlocuteur: turns a peer's connection events into notices per
// server function. Each subscription names a function mask and keeps its
// notifiers in order; when a peer connects to or disconnects from the
// observed peer, the notifiers of every subscription whose mask's bits are
// all among that peer's functions are told (a mask of 0 matches every
// peer). A notifier subscribing while such a peer is already reachable
// (published, or behind a published relay) is told at once.
//
// Terminer (or the destruction) leaves the peer's events and tells every
// notifier that the connection is over.

#include <vector>

#include "invocation/abonnes/AbonneNotifCS.h"

namespace vx {

class IAbonneurInterlocuteur : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{2F6A9D41-7B3E-4C85-A0D2-5E8F1B7C3A97}");
    virtual void Abonner(std::int32_t AFonctionServeur, std::int32_t AFonctionsRelais,
                         const RefPtr<IAbonneNotifCS>& AAbonne) = 0;
    // Removes the first occurrence of AAbonne from that function's
    // notifiers (an emptied subscription stays).
    virtual void Desabonner(std::int32_t AFonctionServeur,
                            const RefPtr<IAbonneNotifCS>& AAbonne) = 0;
    virtual void Terminer() = 0;

protected:
    ~IAbonneurInterlocuteur() = default;
};

class TAbonneurInterlocuteurEvenements;

class TAbonneurInterlocuteur : public Implements<TObjetInterfacable, IAbonneurInterlocuteur> {
public:
    // Subscribes to AInterlocuteur's events (not at the head).
    explicit TAbonneurInterlocuteur(const RefPtr<IInterlocuteur>& AInterlocuteur);

    void Abonner(std::int32_t AFonctionServeur, std::int32_t AFonctionsRelais,
                 const RefPtr<IAbonneNotifCS>& AAbonne) override;
    void Desabonner(std::int32_t AFonctionServeur, const RefPtr<IAbonneNotifCS>& AAbonne) override;
    void Terminer() override;

protected:
    ~TAbonneurInterlocuteur() override;

private:
    friend class TAbonneurInterlocuteurEvenements;

    struct TypeAbonnesParFonction {
        std::int32_t FonctionServeur;
        std::vector<RefPtr<IAbonneNotifCS>> Abonnes;  // in subscription order
    };

    void Notifier(bool AConnecte, const RefPtr<IInterlocuteur>& AInterlocuteur);

    RefPtr<IInterlocuteur> FInterlocuteur;
    RefPtr<TAbonneurInterlocuteurEvenements> FAbonne;
    std::vector<TypeAbonnesParFonction> FAbonnements;  // in creation order
};

}  // namespace vx
