/*
 * Checks that the UDP search settings are loaded from a section of the XML settings file, replaced
 * by defaults when missing or unreadable, and saved when changed. Each test writes that section or
 * leaves the file absent, opens it through Ouvrir, then compares the values in memory with the raw
 * text on disk. Locks and runtime files are redirected to the temporary folder before a file is
 * opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "foundation/text/Utf.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

class RechercheUDP : public ::testing::Test {
protected:
    void SetUp() override {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
    }
    void TearDown() override { plateforme::DefinirDossierVerrousMachine(""); }

    // Replaces the whole file. The content goes in as it is, between the section's tags, so a test
    // can give values the loader must refuse.
    void Section(const std::string& AContenu) {
        FDossier.Ecrire("config.xcfg",
                        "<?xml version=\"1.0\"?><ROOT VERSION=\"1\">"
                        "<PARAMETRESCONNEXIONSCLIENT VERSION=\"1\">" +
                            AContenu + "</PARAMETRESCONNEXIONSCLIENT></ROOT>");
    }
    // An absent file reads as an empty string.
    std::string Contenu() const {
        std::ifstream f(FDossier / "config.xcfg", std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Each call builds a new file object from disk, so a second call shows what was saved and not
    // what the first object holds in memory.
    RefPtr<IParametresRechercheUDP> Ouvrir() {
        FFichier = TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((FDossier / "config.xcfg").string()), nullptr, String(u"1"));
        return RefPtr<IParametresRechercheUDP>(
            Creer<TParametresRechercheUDP>(FFichier.get(), ParametresRechercheUDPParDefaut()));
    }

    tests::TDossierTemporaire FDossier;
    // Declared after FDossier because its initial value is a folder made there; members are built
    // in declaration order.
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    RefPtr<TPersistanceParametresApplicatif> FFichier;
};

TEST_F(RechercheUDP, SansSectionLesDefautsSansRienEcrire) {
    const auto p = Ouvrir();
    EXPECT_EQ(p->GetParametres(), ParametresRechercheUDPParDefaut());
    EXPECT_EQ(p->GetParametres().PortUdpServeur, 21200);
    EXPECT_EQ(p->GetParametres().AdresseGroupeMulticast.Adresse, (TypeIpv4{239, 192, 0, 48}));
    EXPECT_FALSE(std::filesystem::exists(FDossier / "config.xcfg"));
}

// An element that is missing is no error: it takes its own default, beside the port that was read,
// and the file stays the same byte for byte.
TEST_F(RechercheUDP, SectionLue) {
    Section("<PORTUDPSERVEUR>21300</PORTUDPSERVEUR>");
    const std::string avant = Contenu();
    const auto p = Ouvrir();
    EXPECT_EQ(p->GetParametres().PortUdpServeur, 21300);
    EXPECT_EQ(p->GetParametres().AdresseGroupeMulticast,
              ParametresRechercheUDPParDefaut().AdresseGroupeMulticast);
    EXPECT_EQ(Contenu(), avant);
}

TEST_F(RechercheUDP, SectionIllisibleRemplaceeParLesDefauts) {
    for (const char* section : {"<PORTUDPSERVEUR>abc</PORTUDPSERVEUR>"
                                "<ADRESSEGROUPEMULTICASTV4>239.1.1.1</ADRESSEGROUPEMULTICASTV4>",
                                "<PORTUDPSERVEUR>70000</PORTUDPSERVEUR>",
                                "<ADRESSEGROUPEMULTICASTV4>239.1.1</ADRESSEGROUPEMULTICASTV4>"}) {
        // Written again on each turn, as opening the previous case left the defaults in the file.
        Section(section);
        const auto p = Ouvrir();
        EXPECT_EQ(p->GetParametres(), ParametresRechercheUDPParDefaut()) << section;
        EXPECT_NE(Contenu().find("<PORTUDPSERVEUR>21200</PORTUDPSERVEUR>"), std::string::npos)
            << section;
        EXPECT_NE(
            Contenu().find("<ADRESSEGROUPEMULTICASTV4>239.192.0.48</ADRESSEGROUPEMULTICASTV4>"),
            std::string::npos)
            << section;
    }
}

TEST_F(RechercheUDP, ChangementsEnregistres) {
    const auto p = Ouvrir();
    // 21200 is already the default, so the setter sees no change.
    p->SetPortUdpServeur(21200);
    EXPECT_FALSE(std::filesystem::exists(FDossier / "config.xcfg"))
        << "same value: nothing written";
    p->SetPortUdpServeur(21500);
    EXPECT_NE(Contenu().find("<PORTUDPSERVEUR>21500</PORTUDPSERVEUR>"), std::string::npos);
    EXPECT_NE(Contenu().find("239.192.0.48"), std::string::npos) << "both values written";
    TypeAdresseSocket groupe;
    groupe.Famille = TypeAdresseSocket::kFamilleIpv4;
    groupe.Adresse = {239, 1, 2, 3};
    p->SetAdresseGroupeMulticast(groupe);
    // Read through a new object, so the group address has made the full trip through its text
    // form.
    EXPECT_EQ(Ouvrir()->GetParametres().AdresseGroupeMulticast, groupe);
    // A port of 0 is not written: the next load keeps the default.
    p->SetPortUdpServeur(0);
    EXPECT_EQ(Contenu().find("PORTUDPSERVEUR"), std::string::npos);
    EXPECT_EQ(Ouvrir()->GetParametres().PortUdpServeur, 21200);
    EXPECT_EQ(Ouvrir()->GetParametresParDefaut(), ParametresRechercheUDPParDefaut());
}

}  // namespace
}  // namespace vx
