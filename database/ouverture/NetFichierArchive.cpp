// TFichierNetBase::Archiver: the base file put into an archive, as it is
// or transformed.

#include "database/ouverture/NetFichier.h"
#include "foundation/streams/BytesStream.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/fichiers/FluxFichierPartage.h"

namespace vx {

bool TFichierNetBase::Archiver(IArchiveFlux* AArchive, ITransformateurFlux* ATransformateur,
                               std::int32_t AOption, double ADate, const String& ARepertoireBase) {
    if (!AArchive || !Existe() || !FFichier || !FFichier->GetFlux()) return false;
    TStream& flux = *FFichier->GetFlux();
    TPositionGardee position(flux);
    TypeInformationsArchiveStream infos;
    infos.SetBaseDirectory(ARepertoireBase);
    if (ATransformateur && (ATransformateur->DoitTransformer(AOption) || ADate != 0)) {
        TBytesStream transforme;
        flux.SetPosition(0);
        ATransformateur->Transformer(&flux, &transforme, AOption, ADate);
        transforme.SetPosition(0);
        AArchive->AjouterFlux(&transforme, FNomFichier, infos, 0);
        return true;
    }
    // The entry dates from the file only when its bytes are the file's own.
    if (auto* disque = dynamic_cast<TFluxFichierPartage*>(&flux)) {
        infos.SetDerniereModificationForFileStream(disque->Descripteur());
        infos.SetAttributsExternesForFileStream(disque->Descripteur());
    }
    flux.SetPosition(0);
    AArchive->AjouterFlux(&flux, FNomFichier, infos, 0);
    return true;
}

}  // namespace vx
