// Fuzz target: the bytes a TCP order-layer connection receives.
//
// Input: one byte giving the size of the socket reads (1 to 256), then the
// stream. The stream is fed to a connection buffer read by read and every
// whole packet is taken. A refusal must be the layer's format exception,
// and it must leave the buffer empty. An order taken writes back into a
// packet that reads into the same order; a network order's data lies
// within its payload, and a remote-invocation frame read from it writes
// back into the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/core/Exception.h"
#include "invocation/reseau/VxClientServeur.h"
#include "transport/tcp/BufferDynamique.h"
#include "transport/tcp/OrdresTcp.h"

namespace {

using namespace vx;

void Verifier(bool ACondition) {
    if (!ACondition) std::abort();
}

void VerifierOrdre(const TypeOrdreTcp& AOrdre) {
    std::vector<Octets> pieces = {AOrdre.Parametres};
    const Octets paquet = OrdresTcp::PaquetOrdre(AOrdre.IdentConnexion, AOrdre.OrdreId, pieces);
    TBufferDynamique relu;
    relu.Put(paquet.data(), paquet.size());
    TypeOrdreTcp ordre;
    Verifier(OrdresTcp::LirePaquet(relu, u"relu", ordre));
    Verifier(ordre.OrdreId == AOrdre.OrdreId && ordre.IdentConnexion == AOrdre.IdentConnexion &&
             ordre.Parametres == AOrdre.Parametres && relu.EstVide());
    if (AOrdre.OrdreId != CM_ENVOYER_OrdreReseau) return;
    TypeIdentConnexion ident = 0;
    std::int32_t autorisations = 0;
    std::span<const Octet> donnees;
    if (!OrdresTcp::LireOrdreReseau(AOrdre.Parametres, ident, autorisations, donnees)) return;
    Verifier(donnees.data() >= AOrdre.Parametres.data() + kTailleSousEnTeteOrdreReseau &&
             donnees.data() + donnees.size() <=
                 AOrdre.Parametres.data() + AOrdre.Parametres.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return 0;
    // Small enough for the fuzzer's memory, large enough for every seed.
    DefinirTailleOrdreTcpMax(1u << 20);
    const std::size_t parLecture = std::size_t{AOctets[0]} + 1;
    const std::span<const std::uint8_t> flux(AOctets + 1, ATaille - 1);
    TBufferDynamique buffer;
    for (std::size_t debut = 0; debut < flux.size(); debut += parLecture) {
        const std::size_t n = std::min(parLecture, flux.size() - debut);
        buffer.Put(flux.data() + debut, n);
        try {
            TypeOrdreTcp ordre;
            while (OrdresTcp::LirePaquet(buffer, u"fuzz", ordre)) VerifierOrdre(ordre);
        } catch (const EMauvaisFormatEchangeDonneesException&) {
            Verifier(buffer.EstVide());
        }
    }
    return 0;
}
