/*
 * Implements the fuzz service with small deterministic methods covering strings, records, open
 * arrays and fixed arrays, and wraps it in a generic proxy ready to execute requests.
 */
#pragma once
// The service the fuzz programs execute requests of (ServiceFuzz.vxd), and
// the implementing side's proxy of it.

#include <array>
#include <vector>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/fuzz/ServiceFuzz.vxd.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::fuzz {

class TServiceFuzz : public Implements<TObjetInterfacable, IServiceFuzz> {
public:
    String Texte(const String& ATexte, std::int32_t& AValeur) override {
        AValeur = static_cast<std::int32_t>(ATexte.size());
        // "ab" returns "abab" and sets AValeur to 2.
        return ATexte + ATexte;
    }
    TypeFicheFuzz Fiche(const TypeFicheFuzz& AFiche, double& AReel) override {
        AReel = static_cast<double>(AFiche.Notes.size());
        TypeFicheFuzz r = AFiche;
        r.Prenoms.push_back(AFiche.Nom);
        return r;
    }
    void Ouvert(const std::vector<std::uint16_t>& AValeurs, Octets& AOctets) override {
        // Appends the low byte of each value after the bytes already in AOctets: 0x1234 adds 0x34.
        for (std::uint16_t v : AValeurs) AOctets.push_back(static_cast<std::uint8_t>(v));
    }
    std::int64_t Fixe(const std::array<std::uint16_t, 4>& AMots) override {
        // The first operand is widened to 64 bits, so the sum is done at that width: 65535 + 65535
        // gives 131070.
        return std::int64_t{AMots[0]} + AMots[3];
    }
};

inline RefPtr<TProxyGeneriqueServiceInvocable> ProxyServiceFuzz() {
    RefPtr<TProxyGeneriqueServiceInvocable> p = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceFuzz())),
        -1, false);
    // The proxy needs its service set before it is handed out to execute requests.
    p->SetService(RefPtr<IInterface>(Creer<TServiceFuzz>()->CommeInterface()));
    return p;
}

}  // namespace vx::fuzz
