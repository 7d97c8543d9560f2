#pragma once
// The subscribers of a communication service and their broadcaster: one
// notice reaches every subscriber in list order through the service's
// delivery queue, so that a notice given while another is being delivered
// (a subscriber that waits lets nested idle turns run) comes after what is
// still pending. A subscriber's exception is lost: the others still hear
// the notice. A notice of one channel skips the subscribers that hear only
// another channel (IAbonneUnCanal): they would drop it.
//
// Written by hand rather than generated from a declaration: the notices
// carry the channel identities and byte arrays of the transport layer,
// which the declarations of invocable interfaces do not describe, and the
// broadcaster is only ever called from C++.

#include <vector>

#include "invocation/communication/InterfacesServiceCommunication.h"
#include "invocation/multiples/PileInvocationsMultiples.h"

namespace vx {

class TAbonnesServiceCommunication
    : public Implements<TObjetInterfacable, IInvocateurMultiple, IAbonneServiceCommunication> {
public:
    // APile: the service's delivery queue, not owned.
    explicit TAbonnesServiceCommunication(TPileInvocationsMultiples* APile);

    // The broadcaster is this object as IAbonneServiceCommunication.
    RefPtr<IInterface> GetDiffuseur() override;
    std::int32_t NombreAbonnes() override { return static_cast<std::int32_t>(FAbonnes.size()); }
    bool Abonner(IInterface* AAbonne, bool AEnTete) override;
    bool Desabonner(IInterface* AAbonne) override;
    void Vider() override {
        FAbonnes.clear();
        FCanaux.clear();
        FCanauxLus.clear();
    }
    void Suspendre() override { FDiffusion.Suspendre(); }
    void Reprendre() override { FDiffusion.Reprendre(); }

    void TraiterFinInitialisation() override;
    void TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) override;
    void TraiterFermetureCanal(TCanal ACanal) override;
    void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) override;
    void TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) override;
    void TraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override;
    void TraiterTrace(const String& ATrace) override;
    void TraiterErreur(TCanal ACanal, const String& AErreur) override;
    void TraiterArret(std::int32_t ACompteurReentrance) override;

private:
    // To every subscriber, or, with a channel, to those that hear it.
    template <class F>
    void Diffuser(const F& AAppel, const TCanal* ACanal = nullptr);
    void RelireCanaux();

    TDiffusionMultiple FDiffusion;
    std::vector<RefPtr<IAbonneServiceCommunication>> FAbonnes;  // in delivery order
    // Beside each subscriber, its one channel's ear, or nil: held by the
    // subscriber's reference in FAbonnes.
    std::vector<IAbonneUnCanal*> FCanaux;
    // Beside each ear, its channel when it subscribed: a channel only ever
    // becomes kAucunCanal, so a notice of another channel skips it without
    // asking (a server has an ear per client).
    std::vector<TCanal> FCanauxLus;
};

}  // namespace vx
