// Fuzz target: a users database from outside (the stream a server sends,
// which holds the users-database file), read as the console reads one.
//
// Input: the size of a users-database file (int32), that file's bytes,
// then the servers' state blocks, as the users-database manager sends a
// base. The header's version picks the file forms that read each
// section (current forms, or the readers of older versions: profiles and
// assignments before 4, servers before 8.0.3, notifications before 8.0.6,
// enciphered records from 8.0.10). Refusals must be the system's own
// exceptions; a base that was read writes again (an article that cannot
// be written is refused with the system's exception too); any
// crash, sanitizer report, other exception or allocation the input cannot
// back is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "users/fichier/EtatsServeursUTI.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/tests/PersonnalisationUTIEssai.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const Octets octets(AOctets, AOctets + ATaille);
    auto base = tests::CreerBaseXiUTIEssai();
    RefPtr<TNetBaseUTI> moteur(Creer<TNetBaseUTI>(
        5, base.get(), RefPtr<IPersonnalisationNetBase>(Creer<tests::TPersonnalisationUTI>()),
        nullptr));
    moteur->DefinirVersionEtProduits(4, 0, 1u << 6);
    moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
    moteur->SetVersion(moteur->GetVersionLogiciel(), true);
    auto source =
        CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(octets));
    bool lue = false;
    try {
        RefPtr<IResultat> r;
        // Sized, as the manager reads it: without its size the file's reader
        // would take the state blocks for journal bytes and read to the end.
        moteur->LireBaseDepuisStream(r, source.get(), nullptr, nullptr, 0x3, {}, nullptr);
        lue = true;
        LireEtatsServeurs(moteur.get(), source.get());
    } catch (const Exception&) {
    }
    if (lue) {
        auto cible =
            CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TMemoryStream>());
        try {
            moteur->GetFichier()->Ecrire(cible.get(), 0, 0.0, true, false, false, nullptr, false);
            EcrireEtatsServeurs(moteur.get(), cible.get());
        } catch (const Exception&) {
            // An article that cannot be written is reported, never a crash.
        }
    }
    moteur.reset();
    return 0;
}
