/*
 * Settles the server's GUID once, at construction, and answers information requests with it, the
 * version and labels read afresh. A GUID made here reaches the settings file only in the first
 * GetInformations, so a start that nobody queries writes no identity.
 */
#include "testing/serveur_essai/serveur/InfoServeurEssai.h"

#include <utility>

#include "foundation/core/Guid.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

// The file's GUID; nothing when it has none.
std::optional<String> GuidDuFichier(TFichierParametresServeurEssai& AFichier) {
    if (!AFichier.Existe()) return std::nullopt;
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    TGUID guid;
    // A missing section and a GUID text that does not parse both count as no GUID, and the
    // constructor then makes a new one.
    if (!AFichier.Ouvrir().AtteindreNoeud(kSectionIdentiteServeurEssai, section, modele, version) ||
        !TryTexteEnGuid(TXMLUtils::ValeurTexte(section.get(), u"GUID", u""), guid))
        return std::nullopt;
    return GuidEnTexte(guid);
}

}  // namespace

TInfoServeurEssai::TInfoServeurEssai(std::shared_ptr<TFichierParametresServeurEssai> AFichier,
                                     std::optional<String> AGuid,
                                     std::vector<std::uint32_t> AVersion, TLibelles ALibelles)
    : FVersion(std::move(AVersion)), FLibelles(std::move(ALibelles)) {
    if (!AGuid && AFichier) AGuid = GuidDuFichier(*AFichier);
    if (AGuid) {
        FGuid = std::move(*AGuid);
        // FAEcrire stays null on this path: a GUID that was given or read back is not written.
        return;
    }
    FGuid = GuidEnTexte(NouveauGuid());
    FAEcrire = std::move(AFichier);
}

TypeInfosServeur TInfoServeurEssai::GetInformations() {
    if (FAEcrire) {
        // The exchange empties FAEcrire first, so the write is tried once only, even if it raises.
        // The temporary pointer dies with this statement: the reference stays valid because the
        // file object has another owner, such as TServicesServeurEssai.
        IPersistanceParametresApplicatif& fichier = std::exchange(FAEcrire, nullptr)->Ouvrir();
        const RefPtr<IDOMNode> section =
            fichier.AjouterNoeud(kSectionIdentiteServeurEssai, 1, true);
        TXMLUtils::AjouterNoeudTexte(section.get(), u"GUID", FGuid);
        fichier.EcrireFichier();
    }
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
