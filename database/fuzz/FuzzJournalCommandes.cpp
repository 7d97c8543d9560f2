// Fuzz target: journal blocks received from another process.
//
// Input: a first byte of options (bit 0: updates locked, the block waits
// and runs at unlocking without its notification commands), then the
// block's bytes. A refusal must stop the client (EExceptionArretClient-
// Necessaire): every other exception, crash, sanitizer report, endless
// loop or allocation the input cannot back is a finding. After the call
// the journal is ready again: an empty block runs without error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "database/commandes/CommandeModification.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fuzz/BaseFuzz.h"
#include "database/fuzz/TypesFuzzBase.vxd.h"
#include "database/netbase/NetBase.h"
#include "database/netxi/NetXi.h"

namespace {

using namespace vx;
using namespace vx::fuzzbase;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    if (ATaille == 0) return 0;
    DeclarerCommandesModification();
    auto baseXi = CreerBaseXi<TBaseXiFuzz>();
    RefPtr<TNetBaseFuzz> base(Creer<TNetBaseFuzz>(baseXi.get()));
    base->SetVersion(TypeVersion{1, 0, 0, 0}, true);
    for (int i = 0; i < 3; ++i) {
        TypeFicheFuzzBase fiche;
        fiche.Nom = u"f";
        baseXi->GetTable<TXiFuzz>()->CreerArticleCS(fiche);
    }
    {
        RefPtr<IContexteSerialisation> contexte(
            Creer<TContexteSerialisationNetBase>(nullptr, base.get()));
        TLectureEcritureCommandesModifications journal(
            RefPtr<IListeNetFormatterClass>(Creer<TListeFuzz>(nullptr)), contexte);
        const Octets bloc(AOctets + 1, AOctets + ATaille);
        const bool verrou = AOctets[0] & 1;
        try {
            if (verrou) journal.VerrouillerMAJ();
            journal.LireCommandes(bloc, nullptr, false);
            if (verrou) journal.DeverrouillerMAJ(nullptr);
        } catch (const EExceptionArretClientNecessaire&) {
        }
        try {
            journal.LireCommandes({}, nullptr, false);
        } catch (...) {
            std::abort();
        }
    }
    base.reset();
    return 0;
}
