/*
 * Checks where a user's customisations are kept for a given base, and how their bytes are saved
 * and read back. The first tests only compare path texts, while the fixture's tests work on real
 * files in a temporary folder. There the manager does the saving and reading, and the tests also
 * write or inspect the files directly, to place a pending import or to put a folder where a file
 * is expected. Order matters in these tests, because a save both creates the user's file and
 * removes a waiting import.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using TGestionnaire = TGestionnaireFluxPersonnalisationsUtilisateur;

// A plain literal ends at its first zero byte, so contents holding zeros are passed as a
// std::string with an explicit length.
Octets O(std::string_view ATexte) {
    return Octets(ATexte.begin(), ATexte.end());
}

// A file that cannot be opened gives an empty string, so only a comparison with non-empty text
// also proves that the file exists.
std::string Lire(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The three numbers are written in lower-case hexadecimal, padded to 2, 8 and 2 digits: 1, 255, 2
// gives 01_000000ff_02.
TEST(PersonnalisationsUtilisateur, NomsDesFichiers) {
    struct Cas {
        String Base;
        std::uint8_t Genre;
        std::uint32_t Id;
        std::uint8_t Client;
        String Fichier;
    };
    // Only the last extension is removed (Base.a.ext gives Base.a), and a dot in a folder such as
    // v1.2 does not count as one. Blanks around the whole path are dropped.
    const Cas cas[] = {
        {u"/srv/Bases/Lycee.ext", 1, 255, 2, u"/srv/Bases/Lycee/UTILISATEURS/01_000000ff_02"},
        {u"/srv/Bases/Lycee.ext", 0xFF, 0xABCDEF12, 0xA0,
         u"/srv/Bases/Lycee/UTILISATEURS/ff_abcdef12_a0"},
        {u"/SRV/v1.2/BASE", 0, 0, 0, u"/SRV/v1.2/BASE/UTILISATEURS/00_00000000_00"},
        {u" /srv/Base.a.ext\t", 3, 16, 4, u"/srv/Base.a/UTILISATEURS/03_00000010_04"},
    };
    for (const Cas& c : cas) {
        // Both files share one stem and differ by extension, which is how an import is matched to
        // its user.
        EXPECT_EQ(TGestionnaire::NomFichierPersonnalisation(c.Base, c.Genre, c.Id, c.Client),
                  c.Fichier + u".util");
        EXPECT_EQ(TGestionnaire::NomFichierImport(c.Base, c.Genre, c.Id, c.Client),
                  c.Fichier + u".imp");
    }
    EXPECT_EQ(TGestionnaire::MasqueFichiersUtilisateurs(u"/srv/Bases/Lycee.ext"),
              u"/srv/Bases/Lycee/UTILISATEURS/*.*");
    EXPECT_EQ(TGestionnaire::DossierBase(u"/srv/Bases/Lycee.ext"), u"/srv/Bases/Lycee");
}

// The file's name without extension is trimmed by itself; the folders on the
// way keep their blanks.
TEST(PersonnalisationsUtilisateur, LeNomSansExtensionEstRogne) {
    struct Cas {
        String Base;
        String Dossier;
    };
    // Control characters such as \x01 and \x1F are trimmed like blanks, while blanks inside the
    // name stay. When nothing is left of the name, the folder remains with its final slash.
    const Cas cas[] = {
        {u"/srv/Bases/ \tCollège 2026.ext", u"/srv/Bases/Collège 2026"},
        {u" \tCollège 2026.ext", u"Collège 2026"},
        {u"/srv/Bases/Lycee.ext", u"/srv/Bases/Lycee"},
        {u"/srv/Bases/Lycee  \t.ext", u"/srv/Bases/Lycee"},
        {u"/srv/Bases/\x01Lycee\x1F.ext", u"/srv/Bases/Lycee"},
        {u"/srv/Bases/.ext", u"/srv/Bases/"},
        {u"/srv/Bases/   .ext", u"/srv/Bases/"},
        {u"/srv/Mes Bases/ Annexe  nord /  Collège Sud .ext",
         u"/srv/Mes Bases/ Annexe  nord /Collège Sud"},
        {u"Mes Bases /Lycee .ext", u"Mes Bases /Lycee"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Base));
        EXPECT_EQ(TGestionnaire::DossierBase(c.Base), c.Dossier);
        EXPECT_EQ(TGestionnaire::NomFichierPersonnalisation(c.Base, 1, 255, 2),
                  c.Dossier + u"/UTILISATEURS/01_000000ff_02.util");
    }
}

class PersonnalisationsFichiers : public ::testing::Test {
protected:
    // No test creates Lycee.ext: its path only serves to derive the folder.
    String Base() const { return Utf8VersUtf16((FDossier / "Lycee.ext").string()); }
    // Spelled out by hand for 1, 255, 2 and not asked of the manager, so the tests also check
    // where it really writes.
    fs::path Fichier(const char* AExtension) const {
        return FDossier / "Lycee" / "UTILISATEURS" / (std::string("01_000000ff_02.") + AExtension);
    }
    tests::TDossierTemporaire FDossier;
    TGestionnaire FGestionnaire;
};

TEST_F(PersonnalisationsFichiers, SauverPuisRecuperer) {
    // No file yet: the answer is an empty stream, not an error.
    EXPECT_TRUE(FGestionnaire.RecupererFlux(Base(), 1, 255, 2).empty());
    const Octets flux = O(std::string("perso\0\xFF", 7));
    // The base's folder does not exist at this point; saving creates it. The zero and FF bytes
    // show that the contents are not treated as text.
    FGestionnaire.SauverFlux(flux, Base(), 1, 255, 2);
    EXPECT_EQ(Lire(Fichier("util")), std::string("perso\0\xFF", 7));
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), flux);
    // Another user of the same base has nothing.
    EXPECT_TRUE(FGestionnaire.RecupererFlux(Base(), 1, 256, 2).empty());
    // Saving again replaces the whole file.
    FGestionnaire.SauverFlux(O("ab"), Base(), 1, 255, 2);
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), O("ab"));
}

TEST_F(PersonnalisationsFichiers, UnImportEnAttenteEstAjouteApresLeMarqueur) {
    // Saved before the import is placed, since a save afterwards would delete it.
    FGestionnaire.SauverFlux(O("perso"), Base(), 1, 255, 2);
    FDossier.Ecrire("Lycee/UTILISATEURS/01_000000ff_02.imp", "IMPORT");
    Octets attendu = O("perso");
    // The marker FimP, the import's length on four bytes with the low byte first (06 00 00 00),
    // then its six bytes: 4 + 4 + 6 = 14.
    const Octets suite = O(std::string("FimP\x06\0\0\0IMPORT", 14));
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), attendu);
    // Reading leaves the import; saving consumes it.
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), attendu);
    FGestionnaire.SauverFlux(O("nouveau"), Base(), 1, 255, 2);
    EXPECT_FALSE(fs::exists(Fichier("imp")));
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), O("nouveau"));
}

TEST_F(PersonnalisationsFichiers, UnImportVideGardeSonMarqueur) {
    // Saving nothing still creates the user's file, and that file is what lets the import be read.
    FGestionnaire.SauverFlux(Octets{}, Base(), 1, 255, 2);
    FDossier.Ecrire("Lycee/UTILISATEURS/01_000000ff_02.imp", "");
    EXPECT_EQ(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), O(std::string("FimP\0\0\0\0", 8)));
}

// Without a customisation file the import is ignored, but it stays on disk.
TEST_F(PersonnalisationsFichiers, UnImportSansPersonnalisationNeDonneRien) {
    FDossier.Ecrire("Lycee/UTILISATEURS/01_000000ff_02.imp", "IMPORT");
    EXPECT_TRUE(FGestionnaire.RecupererFlux(Base(), 1, 255, 2).empty());
    EXPECT_TRUE(fs::exists(Fichier("imp")));
}

TEST_F(PersonnalisationsFichiers, LesErreursDeFichierRemontent) {
    // A file where the base's folder should be: nothing can be saved.
    FDossier.Ecrire("Lycee", "pas un dossier");
    EXPECT_THROW(FGestionnaire.SauverFlux(O("x"), Base(), 1, 255, 2), Exception);
    // The file has to go before a folder of the same name can be created.
    fs::remove(FDossier / "Lycee");
    // A folder in place of the user's file cannot be read.
    fs::create_directories(Fichier("util"));
    EXPECT_THROW(FGestionnaire.RecupererFlux(Base(), 1, 255, 2), Exception);
}

TEST_F(PersonnalisationsFichiers, UnImportQuiNePeutPartirEstSignale) {
    // A folder in place of the import: it cannot be deleted like a file.
    fs::create_directories(Fichier("imp") / "dedans");
    // Caught by hand because the message is checked too: it must name the import's path.
    try {
        FGestionnaire.SauverFlux(O("x"), Base(), 1, 255, 2);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(Utf8VersUtf16(Fichier("imp").string())), String::npos)
            << Utf16VersUtf8(e.Message());
    }
    // The customisation itself was written.
    EXPECT_EQ(Lire(Fichier("util")), "x");
}

}  // namespace
}  // namespace vx
