#pragma once
// The test server's service: sends back what it is given, raises what it is
// asked to, calls its caller back, notifies every client, and has one
// method that keeps its caller waiting until the server stops (nested turns
// of the main loop go on serving meanwhile).

#include <functional>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "invocation/descriptions/InfoServiceInvocable.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"

namespace vx::essai {

class TServiceEssai : public Implements<TObjetInterfacable, IServiceEssai> {
public:
    // ANotifications: the server peer's client/server invokers (the
    // peer outlives its services); nil: Notifier sends nothing.
    // AClientsRefuses: the count of the pipe's refused clients; none: 0.
    explicit TServiceEssai(RefPtr<IAttente> AAttente,
                           TGestionnaireInvocateursMultiplesCS* ANotifications = nullptr,
                           std::function<std::uint32_t()> AClientsRefuses = {})
        : FAttente(std::move(AAttente)),
          FNotifications(ANotifications),
          FClientsRefuses(std::move(AClientsRefuses)) {}

    String Echo(const String& ATexte, std::int32_t AEntier, double AReel, std::int64_t& AGrand,
                TypeEssaiFiche& AFiche) override;
    TypeEssaiFiche EchoFiche(const TypeEssaiFiche& AFiche,
                             const std::vector<std::int32_t>& AListe) override;
    TypeEssaiOctets EchoOctets(const TypeEssaiOctets& AOctets) override { return AOctets; }
    RefPtr<IFSTout> EchoObjet(const RefPtr<IFSTout>& AObjet) override { return AObjet; }
    void LeverSerialisable(const String& AMessage) override;
    void LeverOrdinaire(const String& AMessage) override;
    void LeverErreur(const String& AMessage, std::int32_t ANombreDetails) override;
    void Silence() override;
    void Rappeler(const RefPtr<IRappelServeurEssai>& ARappel, std::int32_t ANombre,
                  const String& ATexte) override;
    void Notifier(std::int32_t ANombre, const String& ATexte) override;
    std::int32_t ClientsRefuses() override {
        return FClientsRefuses ? static_cast<std::int32_t>(FClientsRefuses()) : 0;
    }

private:
    RefPtr<IAttente> FAttente;
    TGestionnaireInvocateursMultiplesCS* FNotifications;
    std::function<std::uint32_t()> FClientsRefuses;
};

// IServiceEssai as the server describes it: the callback of Rappeler
// travels as a callback (a type description cannot say so).
RefPtr<IInfoServiceInvocable> DescriptionServiceEssai();

}  // namespace vx::essai
