// Fuzz target: a database file from outside (a disk, a copy, a download).
//
// Input: the file's bytes. They are recognised (detection), read whole
// into a small base (header, "PARAM", "DATA" blocks, "CMD" journal) and
// mapped into a skeleton. Refusals must be the system's own exceptions;
// detection never raises; a map must cover the file with parts that lie
// inside it, in order, without overlap; any crash, sanitizer report, other
// exception, endless loop or allocation the input cannot back is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "database/commandes/CommandeModification.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fuzz/BaseFuzz.h"
#include "database/fuzz/TypesFuzzBase.vxd.h"
#include "database/netbase/NetBase.h"
#include "database/netxi/NetXi.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/contexte/ContexteSerialisation.h"

namespace {

using namespace vx;
using namespace vx::fuzzbase;

Possede<TBinaryFormatter> Support(const Octets& AOctets) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(AOctets));
}

void Detecter(const Octets& AOctets) {
    RefPtr<TListeFuzz> liste(Creer<TListeFuzz>(nullptr));
    auto support = Support(AOctets);
    TClass classe = nullptr;
    TypeVersion version;
    std::uint8_t produit = 0;
    PGestionSecret secret;
    try {
        const std::int32_t code = liste->DetecterFlux(GOF_LectureSeule, support.get(), u"", classe,
                                                      version, produit, secret);
        if (code == kDetectionAcceptee && (version.EstVide() || version.Numeros()[0] == 0))
            std::abort();
    } catch (...) {
        std::abort();  // recognising a stream never raises
    }
}

void Lire(const Octets& AOctets) {
    auto baseXi = CreerBaseXi<TBaseXiFuzz>();
    RefPtr<TNetBaseFuzz> base(Creer<TNetBaseFuzz>(baseXi.get()));
    base->SetVersion(TypeVersion{1, 0, 0, 0}, true);
    auto support = Support(AOctets);
    auto f = CreerPossede<TNetDatabaseFormatter>(static_cast<IFormatter*>(support.get()), nullptr);
    f->SetNetBase(base.get());
    // Items are found in the engine at each use: reading a header of
    // another version remakes them.
    RefPtr<IContexteSerialisation> contexte(
        Creer<TContexteSerialisationNetBase>(nullptr, base.get()));
    f->SetContexteSerialisation(RefPtr<IInterface>(contexte.get()));
    try {
        RefPtr<IResultat> r;
        f->LireEntete(r, 0);
        TCustomNetDonnee* donnee = nullptr;
        while (f->DebutNetDonnee()) f->LireNetDonnee(r, donnee);
        while (f->DebutCommande()) {
            TCommandeModification* c = nullptr;
            f->LireCommande(r, c);
            Possede<TCommandeModification> commande(c);
            if (commande) commande->Executer();
        }
    } catch (const Exception&) {
    }
    base.reset();
}

void Cartographier(const Octets& AOctets) {
    auto support = Support(AOctets);
    auto f = CreerPossede<TNetDatabaseFormatter>(static_cast<IFormatter*>(support.get()), nullptr);
    std::unique_ptr<TSqueletteNetFichier> squelette;
    try {
        squelette = f->ConstruireSquelette(nullptr);
    } catch (const Exception&) {
        return;
    }
    std::int64_t fin = 0;
    for (const auto& e : squelette->FElementsSquelette) {
        if (e->FDebut < fin || e->FTaille < 0 ||
            e->FDebut + e->FTaille > static_cast<std::int64_t>(AOctets.size()))
            std::abort();
        fin = e->FDebut + e->FTaille;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::Octets octets(AOctets, AOctets + ATaille);
    Detecter(octets);
    Lire(octets);
    Cartographier(octets);
    return 0;
}
