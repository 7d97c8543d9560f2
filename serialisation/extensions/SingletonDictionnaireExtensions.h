#pragma once
// The process-wide dictionary of extensions, where the application registers
// its services at start-up. It has no lock: only the thread that first asked
// for it (the main thread) may use it; services that worker threads need are
// fetched by the main thread and handed over.

#include <initializer_list>
#include <span>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "serialisation/extensions/DictionnaireExtensions.h"

namespace vx {

VX_RESOURCESTRING(DictionnaireExtensions_RS_AccesPlusieursThreads,
                  u"On ne doit pas accéder aux extensions plusieurs threads.");

class TSingletonDictionnaireExtensions
    : public TClasseFinalisableDe<TSingletonDictionnaireExtensions> {
public:
    // The process-wide dictionary, created by the first call with its flag.
    // The first calling thread is recorded for good; any other thread gets
    // Exception "On ne doit pas accéder aux extensions plusieurs threads."
    // and the dictionary is not touched.
    static TDictionnaireExtensions& GetDictionnaireExtensions(
        bool AOrdreStrictSuppressions = false);

    static void AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AExtension);
    static void AjouterExtensions(std::initializer_list<TGUID> AGuids, IInterface* AExtension) {
        AjouterExtensions(std::span<const TGUID>(AGuids.begin(), AGuids.size()), AExtension);
    }
    static void SupprimerExtension(const TGUID& AGuid);

    // Frees the dictionary, releasing every service (early finalisation).
    static void Finaliser();
};

}  // namespace vx
