// Fuzz target: whole messages handed to a peer by an intermediary, as a
// channel delivers them: routing declarations, removals, probes, requests
// (executed by the fuzz service, which the peer serves), responses and
// channel frames.
//
// Input: a source byte (0 the peer routed through the intermediary, 1 an
// unknown peer, 2 the peer itself, 3 the adjacent peer), a destination
// byte (0 the peer, 1 the adjacent peer, 2 an unknown peer, 3 the routed
// peer), the flags word and the number (4 bytes each, little-endian), then
// the payload. Every refusal must be one of the system's exceptions; the
// peer and whatever the message made are disconnected afterwards.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "invocation/fuzz/ServiceFuzz.h"
#include "invocation/interlocuteur/Interlocuteur.h"

namespace {

using namespace vx;

class TIntermediaireMuet : public Implements<TObjetInterfacable, IIntermediaire> {
public:
    String GetNom() override { return u"I"; }
    void TraiterMessageRecu(IIntermediaire*, const TGUID&, const TGUID&, std::uint32_t,
                            std::int32_t, const Octets&) override {}
};

std::uint32_t Lire32(const std::uint8_t* AOctets) {
    return static_cast<std::uint32_t>(AOctets[0]) | static_cast<std::uint32_t>(AOctets[1]) << 8 |
           static_cast<std::uint32_t>(AOctets[2]) << 16 |
           static_cast<std::uint32_t>(AOctets[3]) << 24;
}

constexpr TGUID GuidInconnu = Guid("{0F0E0D0C-0B0A-0908-0706-050403020100}");

TGUID Source(std::uint8_t AChoix, const TGUID& APeer, const TGUID& ARoute) {
    const TGUID choix[] = {ARoute, GuidInconnu, APeer, GUID_INTERLOCUTEUR_ADJACENT};
    return choix[AChoix % 4];
}

TGUID Destination(std::uint8_t AChoix, const TGUID& APeer, const TGUID& ARoute) {
    const TGUID choix[] = {APeer, GUID_INTERLOCUTEUR_ADJACENT, GuidInconnu, ARoute};
    return choix[AChoix % 4];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille < 10) return 0;
    RefPtr<TInterlocuteur> peer =
        Creer<TInterlocuteur>(0, nullptr, nullptr, false, nullptr, nullptr, false);
    RefPtr<TInterlocuteur> route =
        Creer<TInterlocuteur>(0, nullptr, nullptr, false, nullptr, nullptr, true);
    RefPtr<TIntermediaireMuet> intermediaire = Creer<TIntermediaireMuet>();
    // Made once: building a service description is dear, and the peer's
    // disconnection only takes it out of the peer's list.
    static const RefPtr<TProxyGeneriqueServiceInvocable> service = fuzz::ProxyServiceFuzz();
    peer->GetListeProxies().AjouterProxy(service);
    peer->AjouterInterlocuteursConnectes({{route->GetIdentifiant(), route, TGUID{}, {}, false}},
                                         intermediaire.get(), true);
    const TGUID source = Source(AOctets[0], peer->GetIdentifiant(), route->GetIdentifiant());
    const TGUID destination =
        Destination(AOctets[1], peer->GetIdentifiant(), route->GetIdentifiant());
    const auto autorisations = static_cast<std::int32_t>(Lire32(AOctets + 2));
    const std::uint32_t numero = Lire32(AOctets + 6);
    const Octets payload(AOctets + 10, AOctets + ATaille);
    try {
        peer->TraiterMessageRecu(intermediaire.get(), source, destination, numero, autorisations,
                                 payload);
    } catch (const Exception&) {
        // a refusal: what malformed input must give
    }
    peer->SetConnecte(false);
    route->SetConnecte(false);
    return 0;
}
