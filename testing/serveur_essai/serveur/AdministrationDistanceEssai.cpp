#include "testing/serveur_essai/serveur/AdministrationDistanceEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

TypeParametresAdministrationDistance ParametresParDefaut() {
    return {false, String(), kPortAdministrationDistanceDefaut};
}

}  // namespace

TAdministrationDistanceEssai::TAdministrationDistanceEssai(
    std::shared_ptr<TFichierParametresServeurEssai> AFichier, TLibelles ALibelles)
    : FFichier(std::move(AFichier)),
      FLibelles(std::move(ALibelles)),
      FParametres(ParametresParDefaut()) {
    TypeInfosAdministrationADistance infos;
    if (FFichier && FFichier->Existe() &&
        TStockageInfosAdministrationADistance::Lire(&FFichier->Ouvrir(), infos)) {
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
    if (!FFichier) return;
    IPersistanceParametresApplicatif& fichier = FFichier->Ouvrir();
    String nom;
    String description;
    if (FLibelles) FLibelles(nom, description);
    TStockageInfosAdministrationADistance::Ecrire(&fichier, nom, description, FParametres.Activer,
                                                  FParametres.AdresseEcoute, FParametres.PortTCP,
                                                  FPlages);
    fichier.EcrireFichier();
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
    ServirServiceEssai(AProxies, TypeInfo_IServiceASAdministrationDistance(),
                       RefPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(this)));
}

}  // namespace vx::essai
