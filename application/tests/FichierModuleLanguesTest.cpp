#include <gtest/gtest.h>

#include "application/langues/FichierIni.h"
#include "application/langues/FichierModuleLangues.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::Hexa;

// "VXLANGUE", format 1, version 2024.1.0.5, two languages: 9 with "ab",
// 12 with nothing.
const char kModule[] =
    "56584C414E475545 0100 E807 0100 0000 0500 0200 0900 02000000 6162 0C00 00000000";

TEST(FichierModuleLangues, LectureEtEcriture) {
    const Octets octets = Hexa(kModule);
    const TContenuModuleLangues contenu = LireModuleLangues(octets, u"m.vxl");
    EXPECT_EQ(std::vector<std::uint16_t>(contenu.Version, contenu.Version + 4),
              (std::vector<std::uint16_t>{2024, 1, 0, 5}));
    ASSERT_EQ(contenu.Chaines.size(), 2u);
    EXPECT_EQ(contenu.Chaines[0].first, 9);
    EXPECT_EQ(contenu.Chaines[0].second, Octets({'a', 'b'}));
    EXPECT_EQ(contenu.Chaines[1].first, 12);
    EXPECT_TRUE(contenu.Chaines[1].second.empty());
    EXPECT_EQ(EcrireModuleLangues(contenu), octets);
}

TEST(FichierModuleLangues, OctetsRefuses) {
    struct Cas {
        const char* Octets;
        const char16_t* Raison;
    } cas[] = {
        {"4D5A 0000", u"marque absente"},
        {"56584C414E475545 0200 E807 0100 0000 0500 0000", u"format inconnu"},
        {"56584C414E475545 0100 E807 0100", u"version tronquée"},
        {"56584C414E475545 0100 E807 0100 0000 0500", u"nombre de langues tronqué"},
        // A length beyond the bytes there, whatever it claims.
        {"56584C414E475545 0100 E807 0100 0000 0500 0100 0900 FFFFFFFF 6162", u"langue tronquée"},
        {"56584C414E475545 0100 E807 0100 0000 0500 0200 0900 00000000 0900 00000000",
         u"langue en double"},
        {"56584C414E475545 0100 E807 0100 0000 0500 0000 00", u"octets en trop"},
    };
    for (const Cas& c : cas)
        tests::AttendreErreur(
            [&] { LireModuleLangues(Hexa(c.Octets), u"m.vxl"); },
            String(u"Le module de langues m.vxl est illisible (") + c.Raison + u").");
}

TEST(FichierIni, SectionsDansLOrdreEtNomsSansCasse) {
    const TFichierIniMemoire ini(
        u"; note\r\nhors=section\r\n[Module_B]\r\n Fichier = b.vxl \r\n"
        u"[configuration]\nCheminMiseAJour=https://h/\n[MODULE_B]\nLangues=1036\n"
        u"[Module_A]\nsans egal\n = sans nom\nFichier=a=1\n");
    ASSERT_EQ(ini.Sections().size(), 3u);
    EXPECT_EQ(ini.Sections()[0].Nom, u"Module_B");
    EXPECT_EQ(ini.Sections()[2].Nom, u"Module_A");
    EXPECT_EQ(ini.Lire(u"module_b", u"FICHIER"), u"b.vxl");
    EXPECT_EQ(ini.Lire(u"Module_B", u"Langues"), u"1036");
    EXPECT_EQ(ini.Lire(u"Configuration", u"CheminMiseAJour"), u"https://h/");
    EXPECT_EQ(ini.Lire(u"Module_A", u"Fichier"), u"a=1");
    EXPECT_EQ(ini.Lire(u"Module_A", u"sans egal"), u"");
    EXPECT_EQ(ini.Sections()[2].Valeurs.size(), 1u);
    EXPECT_EQ(ini.Lire(u"Absente", u"Fichier"), u"");
}

}  // namespace
}  // namespace vx
