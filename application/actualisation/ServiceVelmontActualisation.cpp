#include "application/actualisation/ServiceVelmontActualisation.h"

#include <algorithm>

#include "application/fenetres/SystemeFenetres.h"
#include "foundation/core/Exception.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

TServiceVelmontActualisation::TServiceVelmontActualisation(std::uint32_t APeriodeSecondes)
    : Implements(false), FPeriode(static_cast<std::int64_t>(APeriodeSecondes) * 1000) {
    TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, false);
}

TServiceVelmontActualisation::~TServiceVelmontActualisation() {
    Arreter();
}

void TServiceVelmontActualisation::Arreter() {
    FPassagesComplets.clear();
    FTousPassages.clear();
    SetActif(false);
    TServicesApplication::Enlever(this);
}

void TServiceVelmontActualisation::Liberer() {
    Arreter();
    TObjetInterfacable::Liberer();
}

void TServiceVelmontActualisation::SetActif(bool AActif) {
    if (AActif == FActif) return;
    FActif = AActif;
    FEcheance = 0;
}

bool TServiceVelmontActualisation::Executer() {
    // A refresh due while a drop-down list is open waits for it to close,
    // instead of being lost until the period after.
    if (SystemeFenetres()->ListeDeroulanteOuverte()) return true;
    const std::int64_t maintenant = VXTickCount::TickCount64();
    if (FEcheance == 0 || maintenant >= FEcheance) {
        FEcheance = maintenant + FPeriode;
        Actualiser(true);
    }
    return true;
}

bool TServiceVelmontActualisation::Entrer() {
    if (FCompteurEntrees != 0) return false;
    FCompteurEntrees = 1;
    return true;
}

void TServiceVelmontActualisation::AjouterActualisable(IActualisable* AObjet,
                                                       bool APassageCompletSeulement) {
    auto& liste = APassageCompletSeulement ? FPassagesComplets : FTousPassages;
    if (std::none_of(liste.begin(), liste.end(),
                     [&](const RefPtr<IActualisable>& A) { return A.get() == AObjet; }))
        liste.emplace_back(AObjet);
}

void TServiceVelmontActualisation::EnleverActualisable(IActualisable* AObjet,
                                                       bool APassageCompletSeulement) {
    auto& liste = APassageCompletSeulement ? FPassagesComplets : FTousPassages;
    std::erase_if(liste, [&](const RefPtr<IActualisable>& A) { return A.get() == AObjet; });
}

void TServiceVelmontActualisation::Actualiser(bool AComplet) {
    if (SystemeFenetres()->ListeDeroulanteOuverte()) return;
    if (AComplet) Parcourir(FPassagesComplets);
    Parcourir(FTousPassages);
}

void TServiceVelmontActualisation::Parcourir(const std::vector<RefPtr<IActualisable>>& AListe) {
    // A copy: an object may add or remove objects while it is refreshed.
    // Windows hold no count of themselves, so the copy does not keep them:
    // an object removed meanwhile (its window freed while another object
    // waited for a server in a loop of its own) is skipped, never called.
    const std::vector<RefPtr<IActualisable>> copie = AListe;
    for (const auto& objet : copie) {
        if (!FActif) return;
        if (std::none_of(AListe.begin(), AListe.end(),
                         [&](const RefPtr<IActualisable>& A) { return A.get() == objet.get(); }))
            continue;
        try {
            objet->Actualiser();
        } catch (const EAbort&) {
            return;
        } catch (const Exception&) {
            // One object's failure does not deprive the others of their refresh.
        }
    }
}

}  // namespace vx
