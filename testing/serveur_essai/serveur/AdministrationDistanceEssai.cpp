#include "testing/serveur_essai/serveur/AdministrationDistanceEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::essai {

namespace {

TypeParametresAdministrationDistance ParametresParDefaut() {
    return {false, String(), kPortAdministrationDistanceDefaut};
}

}  // namespace

RefPtr<IPersistanceParametresApplicatif> FichierParametresServeurEssai(
    const std::string& ADossier) {
    if (ADossier.empty()) return nullptr;
    return RefPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateFichier(
        Utf8VersUtf16(ADossier + "/" + kFichierParametresServeurEssai), nullptr, String(u"1")));
}

TAdministrationDistanceEssai::TAdministrationDistanceEssai(
    RefPtr<IPersistanceParametresApplicatif> APersistance, TLibelles ALibelles)
    : FPersistance(std::move(APersistance)),
      FLibelles(std::move(ALibelles)),
      FParametres(ParametresParDefaut()) {
    TypeInfosAdministrationADistance infos;
    if (FPersistance && TStockageInfosAdministrationADistance::Lire(FPersistance.get(), infos)) {
        // The section keeps the listening settings only while on: off, the
        // defaults stand for them.
        FParametres.Activer = infos.TcpActif;
        if (infos.TcpActif) {
            FParametres.AdresseEcoute = infos.AdresseEcoute;
            if (infos.PortTcp != 0) FParametres.PortTCP = infos.PortTcp;
        }
        FPlages = infos.PlagesIpAutorisees;
    }
}

String TAdministrationDistanceEssai::RaisonRefus(bool AActiver, const String& AAdresseEcoute,
                                                 std::uint16_t APort) {
    if (APort == 0)
        return Format(ChargerChaineRessource(AdministrationDistanceEssai_RS_PortInvalide_D),
                      {static_cast<int>(APort)});
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(APort);
    adresse.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!AAdresseEcoute.empty() &&
        ::inet_pton(AF_INET, Utf16VersUtf8(AAdresseEcoute).c_str(), &adresse.sin_addr) != 1)
        return Format(ChargerChaineRessource(AdministrationDistanceEssai_RS_AdresseInvalide_S),
                      {AAdresseEcoute});
    // Only a server about to listen needs the port free.
    if (!AActiver) return String();
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return Utf8VersUtf16(std::strerror(errno));
    const bool libre = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    if (libre) return String();
    return Format(ChargerChaineRessource(AdministrationDistanceEssai_RS_PortOccupe_D),
                  {static_cast<int>(APort)});
}

void TAdministrationDistanceEssai::Enregistrer() {
    if (!FPersistance) return;
    String nom;
    String description;
    if (FLibelles) FLibelles(nom, description);
    TStockageInfosAdministrationADistance::Ecrire(FPersistance.get(), nom, description,
                                                  FParametres.Activer, FParametres.AdresseEcoute,
                                                  FParametres.PortTCP, FPlages);
    FPersistance->EcrireFichier();
}

void TAdministrationDistanceEssai::InitialiserParametres() {
    FParametres = ParametresParDefaut();
    FPlages = TypePlagesIp();
    FErreurActivation.clear();
    Enregistrer();
}

void TAdministrationDistanceEssai::GetParametresAdministration(
    TypeParametresAdministrationDistance& AAdministrationDistance,
    TypePlagesIp& APlagesIpAutorisees, String& AMessage) {
    AAdministrationDistance = FParametres;
    APlagesIpAutorisees = FPlages;
    AMessage = FErreurActivation;
}

void TAdministrationDistanceEssai::SetParametresAdministration(bool AActiver,
                                                               const String& AAdresseEcoute,
                                                               std::uint16_t APortTCP) {
    const String refus = RaisonRefus(AActiver, AAdresseEcoute, APortTCP);
    if (!refus.empty()) {
        FErreurActivation = refus;
        throw Exception(refus);
    }
    FParametres = {AActiver, AAdresseEcoute, APortTCP};
    FErreurActivation.clear();
    Enregistrer();
}

void TAdministrationDistanceEssai::AffecterPlagesIpAutorisees(
    const TypePlagesIp& APlagesIpAutorisees) {
    FPlages = APlagesIpAutorisees;
    Enregistrer();
}

void TAdministrationDistanceEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceASAdministrationDistance())),
        -1, false);
    proxy->SetService(RefPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(this)));
    AProxies.AjouterProxy(proxy);
}

}  // namespace vx::essai
