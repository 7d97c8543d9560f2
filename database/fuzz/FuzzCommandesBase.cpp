// Fuzz target: table sections and modification commands that come from
// outside (a database file, another process).
//
// Input: a first byte that chooses the reader (even: a table section read
// into an empty persistent table; odd: one command read, then applied),
// then the bytes. Refusals must be the system's own exceptions; anything
// else (a crash, a sanitizer report, another exception, an allocation the
// input cannot back) is a finding. A section that was read, once it writes,
// must read again into a table that writes the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "database/commandes/CommandeModification.h"
#include "database/fuzz/BaseFuzz.h"
#include "database/fuzz/TypesFuzzBase.vxd.h"
#include "database/netbase/NetBase.h"
#include "database/netxi/NetXi.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace {

using namespace vx;
using namespace vx::fuzzbase;

struct TBaseFuzz {
    TBaseFuzz() : BaseXi(CreerBaseXi<TBaseXiFuzz>()), Base(Creer<TNetBaseFuzz>(BaseXi.get())) {
        Base->SetVersion(TypeVersion{1, 0, 0, 0}, true);
    }
    ~TBaseFuzz() { Base.reset(); }
    TNetXi* Item() { return static_cast<TNetXi*>(Base->RechercherNetDonnee(u"FICHES")); }

    std::unique_ptr<TBaseXiFuzz> BaseXi;
    RefPtr<TNetBaseFuzz> Base;
};

Possede<TBinaryFormatter> Formateur(Octets AOctets) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(std::move(AOctets)));
}

Octets Section(TNetXi* AItem) {
    auto f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
    AItem->Serialiser(f.get(), nullptr);
    TStream* flux = f->GetFlux();
    Octets octets(static_cast<std::size_t>(flux->GetSize()));
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

void LireSection(const Octets& AOctets) {
    TBaseFuzz base;
    auto f = Formateur(AOctets);
    try {
        base.Item()->Deserialiser(f.get(), nullptr);
    } catch (const Exception&) {
        // A refusal, or an item read with errors: what is in the table
        // must still write back.
    }
    Octets premier;
    try {
        premier = Section(base.Item());
    } catch (const Exception&) {
        // An article that cannot be written (a local identifier read from
        // the input) is refused by the writer.
        return;
    }
    TBaseFuzz relue;
    auto g = Formateur(premier);
    relue.Item()->Deserialiser(g.get(), nullptr);
    if (Section(relue.Item()) != premier) std::abort();
}

void LireCommande(const Octets& AOctets) {
    TBaseFuzz base;
    for (int i = 0; i < 3; ++i) {
        TypeFicheFuzzBase fiche;
        fiche.Nom = u"f";
        base.BaseXi->GetTable<TXiFuzz>()->CreerArticleCS(fiche);
    }
    auto f = Formateur(AOctets);
    RefPtr<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjet(u"FICHES", base.Item());
    f->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    try {
        Possede<TCommandeModification> commande(LireCommandeAliasee(f.get()));
        if (commande) commande->Executer();
    } catch (const Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return 0;
    const vx::Octets octets(AOctets + 1, AOctets + ATaille);
    if (AOctets[0] % 2 == 0)
        LireSection(octets);
    else
        LireCommande(octets);
    return 0;
}
