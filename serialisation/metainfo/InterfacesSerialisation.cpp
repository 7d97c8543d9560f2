/*
 * Fills a registry with the GUIDs and names of the serialisation interfaces, so that a name met in
 * a stream can be resolved to its meta-information. It relies on GetMetaInfo creating the entry on
 * first request.
 */
#include "serialisation/metainfo/InterfacesSerialisation.h"

#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/InstanciateurObjetSerialisable.h"
#include "serialisation/metainfo/ListeMetaInfo.h"

namespace vx {

namespace {
// The returned reference can be dropped because the registry keeps its own. Asking again for a
// known GUID adds nothing, and the name given then is ignored.
template <Interface I>
void Enregistrer(TListeMetaInfo& AListe, StringView ANom) {
    AListe.GetMetaInfo(I::IID, ANom, {});
}
}  // namespace

// Each text must stay the exact name that streams carry, apart from case, since lookup by name
// goes through an upper-cased key.
void EnregistrerInterfacesSerialisation(TListeMetaInfo& AListe) {
    Enregistrer<IInstanciateurObjetSerialisable>(AListe, u"IInstanciateurObjetSerialisable");
    Enregistrer<IFSTout>(AListe, u"IFSTout");
    Enregistrer<IFSPourTrace>(AListe, u"IFSPourTrace");
    Enregistrer<IFSSerialisationGeneriqueV1>(AListe, u"IFSSerialisationGeneriqueV1");
    Enregistrer<IFSSerialisationGeneriqueV1SousParametre>(
        AListe, u"IFSSerialisationGeneriqueV1SousParametre");
    Enregistrer<IFSElements>(AListe, u"IFSElements");
    Enregistrer<IFSPersistanceParametresBase>(AListe, u"IFSPersistanceParametresBase");
    Enregistrer<IFSRollbackTransaction>(AListe, u"IFSRollbackTransaction");
    Enregistrer<IFSFichierCommandes>(AListe, u"IFSFichierCommandes");
    // The XML form's interface is declared with the XML layer; its name is
    // known from the start all the same.
    AListe.GetMetaInfo(kGuidIFSSerialisableXml, u"IFSSerialisableXml", {});
}

}  // namespace vx
