#include "testing/serveur_essai/serveur/InfoServeurEssai.h"

#include <utility>

#include "foundation/core/Guid.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

// The file's GUID, made and written there when it has none.
String GuidDuFichier(IPersistanceParametresApplicatif* APersistance) {
    if (!APersistance) return GuidEnTexte(NouveauGuid());
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    TGUID guid;
    if (APersistance->AtteindreNoeud(kSectionIdentiteServeurEssai, section, modele, version) &&
        TryTexteEnGuid(TXMLUtils::ValeurTexte(section.get(), u"GUID", u""), guid))
        return GuidEnTexte(guid);
    const String nouveau = GuidEnTexte(NouveauGuid());
    section = APersistance->AjouterNoeud(kSectionIdentiteServeurEssai, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), u"GUID", nouveau);
    APersistance->EcrireFichier();
    return nouveau;
}

}  // namespace

TInfoServeurEssai::TInfoServeurEssai(IPersistanceParametresApplicatif* APersistance,
                                     std::optional<String> AGuid,
                                     std::vector<std::uint32_t> AVersion, TLibelles ALibelles)
    : FGuid(AGuid ? std::move(*AGuid) : GuidDuFichier(APersistance)),
      FVersion(std::move(AVersion)),
      FLibelles(std::move(ALibelles)) {}

TypeInfosServeur TInfoServeurEssai::GetInformations() {
    TypeInfosServeur infos;
    if (FLibelles) FLibelles(infos.Nom, infos.Descriptif);
    infos.GUID = FGuid;
    infos.Version = FVersion;
    return infos;
}

void TInfoServeurEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceASInfoServeur(),
                       RefPtr<IInterface>(static_cast<IServiceASInfoServeur*>(this)));
}

}  // namespace vx::essai
