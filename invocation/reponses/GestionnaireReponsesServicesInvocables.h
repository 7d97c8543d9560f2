#pragma once
// The pending-response manager of one peer (see
// IGestionnaireReponsesServicesInvocables.h). Used on its peer's thread
// only; a subscription is removed before its subscriber is told (callbacks
// leave it in place), so a subscriber may subscribe again from inside.

#include <map>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/reponses/IGestionnaireReponsesServicesInvocables.h"

namespace vx {

class TGestionnaireReponsesServicesInvocables
    : public Implements<TObjetInterfacable, IGestionnaireReponsesServicesInvocables> {
    VX_CLASSE(TGestionnaireReponsesServicesInvocables, TObjetInterfacable)

public:
    TGestionnaireReponsesServicesInvocables() = default;

    // Where numbering resumes: the next number is ADernier + 1 (1 after
    // 2147483647), pending ones skipped.
    void SetDernierNumero(std::int32_t ADernier) { FDernierNumero = ADernier; }

    std::int32_t Abonner(const RefPtr<IAbonneReponseServiceInvocable>& AAbonne,
                         const TypeProvenanceReponse& AAttendue = {}) override;
    void OublierAbonnementsRecents() override { FNumerosRecents.clear(); }
    void InterrompreAbonnementsRecents(const String& AMessage) override;
    void TransmettreRetour(std::int32_t ANumero, std::int32_t AIndiceMethode,
                           const RefPtr<IContexteSerialisation>& AContexte, const Octets& ADonnees,
                           std::int32_t AAutorisations,
                           const TypeProvenanceReponse& AProvenance = {}) override;
    void TransmettreException(std::int32_t ANumero, std::exception_ptr E,
                              const TypeProvenanceReponse& AProvenance = {}) override;
    void Terminer(std::int32_t ANumero, bool AInterrompu, const String& AMessage,
                  const TypeProvenanceReponse& AProvenance = {}) override;
    bool EstVide() override { return FAbonnes.empty(); }

private:
    struct Abonnement {
        RefPtr<IAbonneReponseServiceInvocable> Abonne;
        TypeProvenanceReponse Attendue;
    };
    using Abonnements = std::map<std::int32_t, Abonnement>;

    // The subscription of ANumero when AProvenance may deliver to it.
    Abonnements::iterator Trouver(std::int32_t ANumero, const TypeProvenanceReponse& AProvenance);
    // Takes the subscription out; nullptr when AProvenance may not end it.
    RefPtr<IAbonneReponseServiceInvocable> Retirer(std::int32_t ANumero,
                                                   const TypeProvenanceReponse& AProvenance);

    Abonnements FAbonnes;
    std::int32_t FDernierNumero = 0;
    std::vector<std::int32_t> FNumerosRecents;
};

}  // namespace vx
