#include "invocation/descriptions/DeclarationSerialisateurs.h"

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/callbacks/SerialisateurFabriqueProgression.h"
#include "invocation/callbacks/SerialisateurParametreCallback.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/serialiseurs/SerialisateurParametreTickCountRel.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kSerialisateursDeclares = (DeclarerSerialisateursParametres(), true);

}  // namespace

void DeclarerSerialisateursParametres() {
    static const bool declares = [] {
        TSingletonMetaInfo::GetMetaInfo(ISerialisateurParametre::IID, u"ISerialisateurParametre");
        // The order in which peers declare them: the generic proxy first.
        DeclarerProxyGenerique();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreFlottant>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreInterface>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreCallback>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreObject>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRaw>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreRecord>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreString>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauDynamique>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauOuvert>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTableauTailleFixe>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurParametreTickCountRel>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurFabriqueProgression>();
        // What peers hand over by interface is made only of this system's
        // classes for that slot: proxies, annex-data managers.
        DefinirClasseAttendueInterface(IProxyServiceInvocable::IID,
                                       &TProxyServiceInvocable::ClasseStatique());
        DefinirClasseAttendueInterface(IGestionDonneesAnnexes::IID,
                                       &TGestionDonneesAnnexes::ClasseStatique());
        return true;
    }();
    (void)declares;
}

}  // namespace vx
