#pragma once
// The test server's service: sends back what it is given, raises what it is
// asked to, and has one method that keeps its caller waiting until the
// server stops (nested turns of the main loop go on serving meanwhile).

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"

namespace vx::essai {

class TServiceEssai : public Implements<TObjetInterfacable, IServiceEssai> {
public:
    explicit TServiceEssai(RefPtr<IAttente> AAttente) : FAttente(std::move(AAttente)) {}

    String Echo(const String& ATexte, std::int32_t AEntier, double AReel, std::int64_t& AGrand,
                TypeEssaiFiche& AFiche) override;
    TypeEssaiFiche EchoFiche(const TypeEssaiFiche& AFiche,
                             const std::vector<std::int32_t>& AListe) override;
    TypeEssaiOctets EchoOctets(const TypeEssaiOctets& AOctets) override { return AOctets; }
    void LeverSerialisable(const String& AMessage) override;
    void LeverOrdinaire(const String& AMessage) override;
    void LeverErreur(const String& AMessage, std::int32_t ANombreDetails) override;
    void Silence() override;

private:
    RefPtr<IAttente> FAttente;
};

}  // namespace vx::essai
