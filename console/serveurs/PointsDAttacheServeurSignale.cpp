/*
 * Two factories turn stored connection settings into client end points, a new object per call,
 * returned through the common channel interface so that the caller need not know the transport.
 */
#include "console/serveurs/PointsDAttacheServeurSignale.h"

#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx {

TInstanciateurPointDAttacheTubeNomme::TInstanciateurPointDAttacheTubeNomme(
    String ANomTube, std::string ADossier, std::optional<std::uint32_t> AUidServeur)
    : FNomTube(std::move(ANomTube)), FDossier(std::move(ADossier)), FUidServeur(AUidServeur) {}

RefPtr<IPointDAttacheCanauxCommunication>
TInstanciateurPointDAttacheTubeNomme::CreerPointDAttache() {
    RefPtr<TPointDAttacheClientTubeNomme> point =
        Creer<TPointDAttacheClientTubeNomme>(FNomTube, GENERIC_READ_WRITE, 0u, FDossier);
    // Done on the concrete type, before the end point is handed out. The test is on presence, not
    // value: a uid of 0 is still passed on, and only an empty optional skips the call.
    if (FUidServeur) point->DefinirUidAttendu(*FUidServeur);
    return RefPtr<IPointDAttacheCanauxCommunication>(point.get());
}

TInstanciateurPointDAttacheSocket::TInstanciateurPointDAttacheSocket(
    const plateforme::AdresseSocket& AAdresse)
    : FAdresse(AAdresse) {}

RefPtr<IPointDAttacheCanauxCommunication> TInstanciateurPointDAttacheSocket::CreerPointDAttache() {
    return RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(FAdresse));
}

}  // namespace vx
