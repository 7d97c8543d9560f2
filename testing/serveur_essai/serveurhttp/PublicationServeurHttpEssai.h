#pragma once
// The test server's web-server publication (IServiceASPublicationServeurHttp),
// one state for the process, served on each of its end points: whether it
// publishes, whether it holds its timetable database and which one,
// whether its logs may be read from afar, and its listening settings.
//
// - Publier starts the publication only while the database is loaded;
//   otherwise it raises a titled serialisable exception and changes
//   nothing. ArreterPublication stops it (nothing to stop is no fault).
//   A database unloaded while published stops the publication with it.
// - The setters change what the next GetInfos reads. A port 0 and a
//   listening address that is not an IP address (empty: every address)
//   are refused with a serialisable exception.
// - GetInfos reports the addresses listened on: the one set, or every
//   IPv4 address of the machine's interfaces; and the machine's name.
// - Whether the database is loaded and its name are the control socket's
//   (ServeurHttpEssai.h); each method can be made to refuse its next call
//   (EchecsServeurHttpEssai.h).

#include <memory>

#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveurhttp/EchecsServeurHttpEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(PublicationServeurHttpEssai_RS_TitreBaseNonChargee, u"Publication impossible");
VX_RESOURCESTRING(PublicationServeurHttpEssai_RS_BaseNonChargee,
                  u"Le serveur web n'a chargé aucune base : il ne peut pas la publier.");
VX_RESOURCESTRING(PublicationServeurHttpEssai_RS_PortInvalide,
                  u"Le port d'écoute 0 n'est pas valide : il doit être compris entre 1 et 65535.");
VX_RESOURCESTRING(PublicationServeurHttpEssai_RS_AdresseInvalide_S,
                  u"L'adresse d'écoute « %s » n'est pas une adresse IP.");

// The listening settings of a fresh server.
inline constexpr std::uint16_t kPortEcouteServeurHttpParDefaut = 80;

class TPublicationServeurHttpEssai
    : public Implements<TObjetInterfacable, IServiceASPublicationServeurHttp> {
public:
    TPublicationServeurHttpEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs,
                                 String ANomBaseAssociee);

    void GetInfos(TypeInfosEtatServeur& AInfosEtatServeur,
                  TypeParametresPublicationServeurHttp& AParametresPublication) override;
    void SetSecurise(bool ASecurise) override;
    void SetPortEcoute(std::uint16_t APortEcoute) override;
    void SetAdresseEcoute(const String& AAdresseEcoute) override;
    void SetRacine(const String& ARacine) override;
    void SetAdressePublique(const String& AAdressePublique) override;
    void SetAutoriserLogADistance(bool AAutoriser) override;
    void Publier() override;
    void ArreterPublication() override;

    // The control socket's.
    void SetBaseChargee(bool ABaseChargee);
    void SetNomBaseAssociee(const String& ANom) { FInfos.NomBaseAssociee = ANom; }

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    std::shared_ptr<TEchecsServeurHttpEssai> FEchecs;
    TypeInfosEtatServeur FInfos;
    TypeParametresPublicationServeurHttp FParametres;
};

}  // namespace vx::essai
