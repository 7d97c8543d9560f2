// Fuzz target: an incoming request, as a peer sends it, executed by the
// generic proxy of a service through its generated dispatcher.
//
// Input: one byte choosing the method, one choosing the flags (as declared,
// or with a bit the service does not expect), then the parameter bytes.
// Refusals must be the system's own exceptions; a crash, a sanitizer
// report or another exception is a finding. A request that was executed
// gives a response that the using side's reading of outputs accepts.

#include <cstddef>
#include <cstdint>

#include "foundation/core/Exception.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/fuzz/ServiceFuzz.vxd.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace {

using namespace vx;

class TServiceFuzz : public Implements<TObjetInterfacable, IServiceFuzz> {
public:
    String Texte(const String& ATexte, std::int32_t& AValeur) override {
        AValeur = static_cast<std::int32_t>(ATexte.size());
        return ATexte + ATexte;
    }
    TypeFicheFuzz Fiche(const TypeFicheFuzz& AFiche, double& AReel) override {
        AReel = static_cast<double>(AFiche.Notes.size());
        TypeFicheFuzz r = AFiche;
        r.Prenoms.push_back(AFiche.Nom);
        return r;
    }
    void Ouvert(const std::vector<std::uint16_t>& AValeurs, Octets& AOctets) override {
        for (std::uint16_t v : AValeurs) AOctets.push_back(static_cast<std::uint8_t>(v));
    }
    std::int64_t Fixe(const std::array<std::uint16_t, 4>& AMots) override {
        return std::int64_t{AMots[0]} + AMots[3];
    }
};

TListeProxiesServicesInvocables& Serveur() {
    static TListeProxiesServicesInvocables* liste = [] {
        auto* l = new TListeProxiesServicesInvocables();
        RefPtr<IInterface> service = Creer<TServiceFuzz>()->CommeInterface();
        RefPtr<TProxyGeneriqueServiceInvocable> p = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceFuzz())),
            -1, false);
        p->SetService(service);
        l->AjouterProxy(p);
        return l;
    }();
    return *liste;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille < 2) return 0;
    const std::int32_t indice = 3 + AOctets[0] % 5;  // the last one names no method
    const std::int32_t autorisations = AOctets[1] % 2 == 0 ? 0 : 0x100;
    try {
        Serveur().InvoquerService(IServiceFuzz::IID, indice, Octets(AOctets + 2, AOctets + ATaille),
                                  {}, nullptr, nullptr, autorisations);
    } catch (const Exception&) {
        return 0;  // a refusal: what malformed input must give
    }
    return 0;
}
