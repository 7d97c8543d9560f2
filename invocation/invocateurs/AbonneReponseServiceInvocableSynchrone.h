#pragma once
// The subscriber a synchronous call waits on: it keeps the response (or the
// exception) the pending-response manager delivers, and is the condition
// that ends the caller's wait in the main loop.
//
// The wait ends with the response, with the exception the response carries,
// with the end of the subscription (a disconnection: "Le canal de
// communication a été fermé."), or, for an interruptible call, when the
// application stops: EAbort "L'attente a été interrompue avant d'obtenir
// une réponse.".

#include <exception>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "invocation/reponses/IGestionnaireReponsesServicesInvocables.h"

namespace vx {

VX_RESOURCESTRING(InvocateurInterlocuteur_RS_AttenteInterrompue,
                  u"L'attente a été interrompue avant d'obtenir une réponse.");

class IAbonneReponseServiceInvocableSynchrone : public IAbonneReponseServiceInvocable {
public:
    static constexpr TGUID IID = Guid("{909BE5E6-03B4-4C0C-BE28-87D1EF647399}");
    using Ancetre = IAbonneReponseServiceInvocable;
    // Waits through AAttente (APeriode: the longest sleep between two
    // checks, 0: none), then gives the response bytes or raises.
    virtual void Attendre(Octets& AResultat, IAttente* AAttente, std::uint64_t APeriode) = 0;

protected:
    ~IAbonneReponseServiceInvocableSynchrone() = default;
};

class TAbonneReponseServiceInvocableSynchrone
    : public Implements<TObjetInterfacable, IConditionFinDAttente,
                        IAbonneReponseServiceInvocableSynchrone> {
public:
    explicit TAbonneReponseServiceInvocableSynchrone(bool AInterruptible)
        : FInterruptible(AInterruptible) {}

    // IAbonneReponseServiceInvocable
    void SurRetour(std::int32_t AIndiceMethode, const RefPtr<IContexteSerialisation>& AContexte,
                   const Octets& ADonnees, std::int32_t AAutorisations) override;
    void SurException(std::exception_ptr E) override;
    void SurFin(bool AInterrompu, const String& AMessage) override;

    // IConditionFinDAttente: AArretEnCours is the interruption asked of the
    // wait.
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;

    void Attendre(Octets& AResultat, IAttente* AAttente, std::uint64_t APeriode) override;

    // The wait was interrupted before any response.
    bool EstInterrompu() const { return FInterrompu; }
    // The pending-response manager still holds the subscription: it never
    // ended it (the wait was interrupted, or has not ended yet).
    bool EstToujoursAbonne() const { return !FTermine || FInterrompu; }

private:
    bool FInterruptible;
    bool FInterrompu = false;
    bool FTermine = false;
    Octets FReponse;
    std::exception_ptr FException;
};

}  // namespace vx
