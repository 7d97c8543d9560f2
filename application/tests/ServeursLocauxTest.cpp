#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"
#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {
namespace {

std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class ServeursLocaux : public ::testing::Test {
protected:
    void SetUp() override {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier / "registre").string());
        DossiersConnus::DefinirDossierDonneesMachine(Utf8VersUtf16((FDossier / "commun").string()));
        FDossiers = Creer<TDossierSpecial>(FInformation.get(), nullptr, nullptr);
    }
    void TearDown() override {
        plateforme::DefinirDossierVerrousMachine("");
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        DossiersConnus::DefinirDossierDonneesMachine(u"");
    }
    std::filesystem::path Liste() const {
        return FDossier / "commun/Velmont/ORVANNE/ADMINSERVEURHTTP/VERSION 2024-1/FR" /
               "ListeServeursAdministrables.xml";
    }
    std::string Entree(const char* ABalise, const std::string& AExe, const std::string& AIdent) {
        return std::string("<") + ABalise + "><CHEMINCOMPLETEXE>" + AExe +
               "</CHEMINCOMPLETEXE><IDENTIFIANTSERVICEWINDOWS>" + AIdent +
               "</IDENTIFIANTSERVICEWINDOWS><NOM>" + AIdent +
               "</NOM><PLATEFORME>win64</PLATEFORME><PAYSDISTRIBUTION>ITALIE</PAYSDISTRIBUTION>"
               "<TypeVersion><Numero>2024</Numero><Numero>1</Numero></TypeVersion></" +
               ABalise + ">";
    }

    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    RefPtr<IInformationApplication> FInformation{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<IDossierSpecial> FDossiers;
};

TEST_F(ServeursLocaux, MutexDuComposant) {
    EXPECT_EQ(NomMutexComposant(FInformation.get(), u"ADMINSERVEURHTTP"),
              u"Global\\ORVANNEADMINSERVEURHTTP20241FR");
    TPersistanceInfosServeursAdministres liste(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    EXPECT_EQ(liste.GetMutex().Nom(), "Global\\ORVANNEADMINSERVEURHTTP20241FR");
    EXPECT_EQ(Utf16VersUtf8(liste.GetNomFichier()), Liste().string());
}

TEST_F(ServeursLocaux, EntreesDesExecutablesDisparusEnlevees) {
    const std::string present = FDossier.Ecrire("bin/Serveur.exe").string();
    const std::string disparu = (FDossier / "bin/Desinstalle.exe").string();
    TPersistanceInfosServeursAdministres liste(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    FDossier.Ecrire(std::filesystem::relative(Liste(), FDossier.Chemin()).string(),
                    "<?xml version=\"1.0\"?><ROOT VERSION=\"1\"><SERVEURS>" +
                        Entree("SERVEUR", disparu, "S1") + Entree("SERVEUR", present, "S2") +
                        "</SERVEURS><EXECUTABLES>" + Entree("EXECUTABLE", present, "") +
                        Entree("EXECUTABLE", disparu, "") + "</EXECUTABLES></ROOT>");
    const TypeInfosServeurs infos = liste.GetInfosServeursAdministres();
    ASSERT_EQ(infos.InfosServeursSignales.size(), 1u);
    const TypeInfosServeurAdministre& s = infos.InfosServeursSignales[0];
    EXPECT_EQ(s.IdentifiantServiceWindows, u"S2");
    EXPECT_EQ(s.Version, (TypeVersion{2024, 1}));
    EXPECT_EQ(s.Plateforme, TypePlateforme::win64);
    EXPECT_EQ(s.PaysDistribution, ITALIE);
    EXPECT_EQ(s.Descriptif, u"");
    ASSERT_EQ(infos.InfosExecutables.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(infos.InfosExecutables[0].CheminCompletExe), present);
    const std::string texte = Lire(Liste());
    EXPECT_EQ(texte.find("Desinstalle"), std::string::npos) << "the file was rewritten";
    EXPECT_NE(texte.find("Serveur.exe"), std::string::npos);
}

TEST_F(ServeursLocaux, SupprimerLePremierServeurDeCetIdentifiant) {
    const std::string exe = FDossier.Ecrire("bin/Serveur.exe").string();
    TPersistanceInfosServeursAdministres liste(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    const std::string autre = FDossier.Ecrire("bin/Autre.exe").string();
    FDossier.Ecrire(std::filesystem::relative(Liste(), FDossier.Chemin()).string(),
                    "<ROOT><SERVEURS>" + Entree("SERVEUR", exe, "S1") +
                        Entree("SERVEUR", autre, "S1") + "</SERVEURS></ROOT>");
    EXPECT_FALSE(liste.SupprimerServeur(u"S9"));
    EXPECT_TRUE(liste.SupprimerServeur(u"S1"));
    const TypeInfosServeurs infos = liste.GetInfosServeursAdministres();
    ASSERT_EQ(infos.InfosServeursSignales.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(infos.InfosServeursSignales[0].CheminCompletExe), autre);
}

TEST_F(ServeursLocaux, EnregistrementsRelusEtRemplacesParLeurClef) {
    const String exe1 = Utf8VersUtf16(FDossier.Ecrire("bin/Un.exe").string());
    const String exe2 = Utf8VersUtf16(FDossier.Ecrire("bin/Deux.exe").string());
    TPersistanceInfosServeursAdministres liste(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    // No file yet: the writers make it.
    TypeInfosServeurAdministre s1{u"tube1",
                                  u"Un",
                                  u"Premier",
                                  u"S1",
                                  exe1,
                                  TypeVersion{2024, 1, 0, 5},
                                  TypePlateforme::linux64,
                                  ITALIE,
                                  u"{G1}"};
    ASSERT_TRUE(liste.EnregistrerServeur(s1));
    TypeInfosServeurAdministre s2{u"tube2",     u"Deux",      u"",
                                  u"S2",        exe2,         TypeVersion{2023, 4},
                                  std::nullopt, std::nullopt, u"{G2}"};
    ASSERT_TRUE(liste.EnregistrerServeur(s2));
    // Same service identifier: replaced in place, the other kept.
    s1.Nom = u"Un renommé";
    s1.CheminCompletExe = exe2;
    s1.Version = TypeVersion{2024, 2};
    s1.PaysDistribution = FRANCE;
    ASSERT_TRUE(liste.EnregistrerServeur(s1));
    ASSERT_TRUE(
        liste.EnregistrerExecutable({exe1, TypeVersion{2024, 1}, TypePlateforme::win64, USA}));
    ASSERT_TRUE(liste.EnregistrerExecutable({exe2, TypeVersion{1}, std::nullopt, std::nullopt}));
    ASSERT_TRUE(liste.EnregistrerExecutable(
        {exe1, TypeVersion{2025}, TypePlateforme::osx64, std::nullopt}));

    // Read back by another persistence of the same file.
    TPersistanceInfosServeursAdministres relue(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    const TypeInfosServeurs infos = relue.GetInfosServeursAdministres();
    ASSERT_EQ(infos.InfosServeursSignales.size(), 2u);
    const TypeInfosServeurAdministre& r1 = infos.InfosServeursSignales[0];
    EXPECT_EQ(r1.NomTubeNomme, u"tube1");
    EXPECT_EQ(r1.Nom, u"Un renommé");
    EXPECT_EQ(r1.Descriptif, u"Premier");
    EXPECT_EQ(r1.IdentifiantServiceWindows, u"S1");
    EXPECT_EQ(r1.CheminCompletExe, exe2);
    EXPECT_EQ(r1.Version, (TypeVersion{2024, 2}));
    EXPECT_EQ(r1.Plateforme, TypePlateforme::linux64);
    EXPECT_EQ(r1.PaysDistribution, FRANCE);
    EXPECT_EQ(r1.GUID, u"{G1}");
    const TypeInfosServeurAdministre& r2 = infos.InfosServeursSignales[1];
    EXPECT_EQ(r2.IdentifiantServiceWindows, u"S2");
    EXPECT_EQ(r2.Version, (TypeVersion{2023, 4}));
    EXPECT_EQ(r2.Plateforme, std::nullopt);
    EXPECT_EQ(r2.PaysDistribution, std::nullopt);
    EXPECT_EQ(r2.GUID, u"{G2}");
    ASSERT_EQ(infos.InfosExecutables.size(), 2u);
    EXPECT_EQ(infos.InfosExecutables[0].CheminCompletExe, exe1);
    EXPECT_EQ(infos.InfosExecutables[0].Version, (TypeVersion{2025}));
    EXPECT_EQ(infos.InfosExecutables[0].Plateforme, TypePlateforme::osx64);
    EXPECT_EQ(infos.InfosExecutables[0].PaysDistribution, std::nullopt);
    EXPECT_EQ(infos.InfosExecutables[1].CheminCompletExe, exe2);
    EXPECT_EQ(infos.InfosExecutables[1].Version, (TypeVersion{1}));
    // The removal finds what the writer wrote.
    EXPECT_TRUE(relue.SupprimerServeur(u"S1"));
    ASSERT_EQ(liste.GetInfosServeursAdministres().InfosServeursSignales.size(), 1u);
}

TEST_F(ServeursLocaux, ListeReentrantePourLeThreadQuiTientSonMutex) {
    TPersistanceInfosServeursAdministres liste(FInformation.get(), FDossiers.get(),
                                               u"ADMINSERVEURHTTP");
    plateforme::MutexNomme autre("Global\\ORVANNEADMINSERVEURHTTP20241FR");
    ASSERT_TRUE(autre.Prendre(0));
    // Held by this thread: the list is re-entrant for it.
    EXPECT_NO_THROW(liste.GetInfosServeursAdministres());
    autre.Rendre();
}

TEST_F(ServeursLocaux, SectionAdministrationADistance) {
    const auto f = TPersistanceParametresApplicatif::CreateFichier(
        Utf8VersUtf16((FDossier / "serveur.xcfg").string()), nullptr, String(u"1"));
    TypePlagesIp plages;
    plages.PlagesIpv4.push_back({{192, 168, 1, 0}, {192, 168, 1, 255}});
    plages.PlagesIpv4.push_back({{10, 0, 0, 1}, {10, 0, 0, 2}});
    TypeIpv6 un{};
    un[15] = 1;
    plages.PlagesIpv6.push_back({un, un});
    TStockageInfosAdministrationADistance::Ecrire(f.get(), u"Nom", u"Desc", true, u"0.0.0.0", 8080,
                                                  plages);
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    ASSERT_TRUE(f->AtteindreNoeud(kSectionAdministrationADistance, section, modele, version));
    EXPECT_EQ(version, 1);
    std::vector<String> noms;
    std::vector<String> valeurs;
    for (const auto& n : section->GetChildNodes()) {
        noms.push_back(n->GetNodeName());
        valeurs.push_back(TXMLUtils::ValeurTexte(n.get(), u"", u""));
    }
    EXPECT_EQ(noms, (std::vector<String>{u"NOM", u"DESCRIPTIF", u"TCPACTIF", u"ADRESSEECOUTE",
                                         u"PORTTCP", u"ADRESSESAUTORISEES", u"ADRESSESAUTORISEES",
                                         u"ADRESSESAUTORISEES", u"ADRESSESAUTORISEES"}));
    EXPECT_EQ(valeurs[2], u"true");
    EXPECT_EQ(valeurs[4], u"8080");
    EXPECT_EQ(valeurs[5], u"192.168.1.0/24");
    EXPECT_EQ(valeurs[6], u"10.0.0.1/32");
    EXPECT_EQ(valeurs[7], u"10.0.0.2/32");
    EXPECT_EQ(valeurs[8], u"::1/128");
    ASSERT_TRUE(f->EcrireFichier());
    EXPECT_NE(Lire(FDossier / "serveur.xcfg")
                  .find("<ADRESSESAUTORISEES>192.168.1.0/24</ADRESSESAUTORISEES>"),
              std::string::npos);
    // TCP off, no range: the name and description only, the section replaced.
    TStockageInfosAdministrationADistance::Ecrire(f.get(), u"N", u"D", false, u"x", 1, {});
    ASSERT_TRUE(f->AtteindreNoeud(kSectionAdministrationADistance, section, modele, version));
    EXPECT_EQ(section->GetChildNodes().size(), 2u);
    EXPECT_EQ(f->GetNodeRoot()->SelectNodes(kSectionAdministrationADistance).size(), 1u);
}

TEST_F(ServeursLocaux, SectionAdministrationADistanceRelue) {
    const std::string chemin = (FDossier / "relu.xcfg").string();
    TypePlagesIp plages;
    plages.PlagesIpv4.push_back({{10, 0, 0, 0}, {10, 0, 1, 255}});
    plages.PlagesIpv4.push_back({{192, 168, 1, 7}, {192, 168, 1, 9}});
    TypeIpv6 debut{};
    debut[0] = 0xfe;
    debut[1] = 0x80;
    TypeIpv6 fin = debut;
    for (std::size_t i = 8; i < 16; ++i) fin[i] = 0xff;
    plages.PlagesIpv6.push_back({debut, fin});
    {
        const auto f = TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(chemin),
                                                                       nullptr, String(u"1"));
        TypeInfosAdministrationADistance absente;
        absente.Nom = u"inchangé";
        EXPECT_FALSE(TStockageInfosAdministrationADistance::Lire(f.get(), absente));
        EXPECT_EQ(absente.Nom, u"inchangé");
        TStockageInfosAdministrationADistance::Ecrire(f.get(), u"Nom", u"Desc", true, u"0.0.0.0",
                                                      8292, plages);
        ASSERT_TRUE(f->EcrireFichier());
    }
    // Read back from the file, by another persistence.
    const auto f = TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(chemin), nullptr,
                                                                   String(u"1"));
    TypeInfosAdministrationADistance infos;
    ASSERT_TRUE(TStockageInfosAdministrationADistance::Lire(f.get(), infos));
    EXPECT_EQ(infos.Nom, u"Nom");
    EXPECT_EQ(infos.Descriptif, u"Desc");
    EXPECT_TRUE(infos.TcpActif);
    EXPECT_EQ(infos.AdresseEcoute, u"0.0.0.0");
    EXPECT_EQ(infos.PortTcp, 8292);
    EXPECT_EQ(infos.PlagesIpAutorisees.PlagesIpv4, plages.PlagesIpv4);
    EXPECT_EQ(infos.PlagesIpAutorisees.PlagesIpv6, plages.PlagesIpv6);

    // TCP off: the listening settings are not read; blocks that do not
    // read are left out, the others kept.
    FDossier.Ecrire("main.xcfg",
                    "<ROOT VERSION=\"1\"><PARAMETRESADMINISTRATIONADISTANCE VERSION=\"1\">"
                    "<NOM>N</NOM><TCPACTIF>TRUE</TCPACTIF><PORTTCP>80</PORTTCP>"
                    "<ADRESSESAUTORISEES>10.0.0.0/33</ADRESSESAUTORISEES>"
                    "<ADRESSESAUTORISEES>pas une adresse/8</ADRESSESAUTORISEES>"
                    "<ADRESSESAUTORISEES>10.1.2.3</ADRESSESAUTORISEES>"
                    "<ADRESSESAUTORISEES>172.16.0.0/12</ADRESSESAUTORISEES>"
                    "</PARAMETRESADMINISTRATIONADISTANCE></ROOT>");
    const auto main = TPersistanceParametresApplicatif::CreateFichier(
        Utf8VersUtf16((FDossier / "main.xcfg").string()), nullptr, String(u"1"));
    TypeInfosAdministrationADistance lues;
    ASSERT_TRUE(TStockageInfosAdministrationADistance::Lire(main.get(), lues));
    EXPECT_FALSE(lues.TcpActif);
    EXPECT_EQ(lues.PortTcp, 0);
    const std::vector<TypePlageIpv4> attendues = {{{172, 16, 0, 0}, {172, 31, 255, 255}}};
    EXPECT_EQ(lues.PlagesIpAutorisees.PlagesIpv4, attendues);
    EXPECT_TRUE(lues.PlagesIpAutorisees.PlagesIpv6.empty());
}

}  // namespace
}  // namespace vx
