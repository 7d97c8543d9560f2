#pragma once
// The refresh service: two lists of refreshable objects, refreshed from the
// UI thread's idle moments at a fixed period, and on demand. The full-pass
// list is refreshed only by full passes (the periodic one among them), the
// every-pass list by every pass. Nothing is refreshed while the service is
// off or while a drop-down list is open (a refresh would close it under
// the user's eyes): a periodic refresh due meanwhile is done at the first
// idle pass after the list closed.
//
// Its owner makes it with Creer (it does not free itself on its last
// release) and gives it up with Liberer, which unregisters it first: hold
// it with PossedeServiceActualisation. UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/ServiceVelmont.h"

namespace vx {

class IActualisable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4A9C3747-3532-4017-B1C4-A976183B9E78}");
    virtual void Actualiser() = 0;
};

class TServiceVelmontActualisation : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    // Registered with the idle services, off.
    explicit TServiceVelmontActualisation(std::uint32_t APeriodeSecondes);
    ~TServiceVelmontActualisation() override;

    // Switching on or off makes the next idle pass refresh at once.
    bool EstActif() override { return FActif; }
    void SetActif(bool AActif) override;
    // Runs Actualiser(True) when the period has passed and no drop-down
    // list is open; always done.
    bool Executer() override;
    bool Entrer() override;
    void Sortir() override { --FCompteurEntrees; }

    // Each object at most once per list.
    void AjouterActualisable(IActualisable* AObjet, bool APassageCompletSeulement);
    void EnleverActualisable(IActualisable* AObjet, bool APassageCompletSeulement);
    // One pass. An EAbort of an object stops the rest of its list; any other
    // exception is dropped and the walk goes on.
    void Actualiser(bool AComplet);

    // Empties the lists, switches off, unregisters, then frees the object
    // once no reference is left.
    void Liberer();

private:
    void Arreter();
    void Parcourir(const std::vector<RefPtr<IActualisable>>& AListe);

    bool FActif = false;
    std::int32_t FCompteurEntrees = 0;
    std::int64_t FPeriode;
    std::int64_t FEcheance = 0;  // 0: at the next idle pass
    std::vector<RefPtr<IActualisable>> FPassagesComplets;
    std::vector<RefPtr<IActualisable>> FTousPassages;
};

struct LibererServiceActualisation {
    void operator()(TServiceVelmontActualisation* AService) const { AService->Liberer(); }
};
using PossedeServiceActualisation =
    std::unique_ptr<TServiceVelmontActualisation, LibererServiceActualisation>;
inline PossedeServiceActualisation CreerServiceActualisation(std::uint32_t APeriodeSecondes) {
    return PossedeServiceActualisation(Creer<TServiceVelmontActualisation>(APeriodeSecondes));
}

}  // namespace vx
