/*
 * Checks that text read from a stream is decoded by its byte order mark, or by the caller's
 * default encoding when there is none, and that writing produces the matching bytes. One table of
 * cases feeds the low-level reader first, then the memory, file and resource sources, which must
 * agree. Other tests cover who frees an encoding and how errors surface.
 */
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/streams/RegistreRessources.h"

namespace vx {
namespace {

// Has the same name as vx::FluxTexte, so a test must write the qualified name to reach the latter:
// unqualified, it means this fixture.
class FluxTexte : public test::DossierTemporaire {};

// Bytes of a text file and how each default encoding reads them.
struct CasLecture {
    const char* Nom;
    Octets Donnees;
    const TEncodage& ParDefaut;
    String Attendu;
    int CodePageLu;
};

// A mark wins over the default, and a mark alone still sets the code page although the text is
// empty. Without one the default decides: C3 BC is one character in UTF-8 (ü) but two in
// Windows-1252 (Ã¼).
const CasLecture kCasLecture[] = {
    {"marque UTF-8", {0xEF, 0xBB, 0xBF, 0xC3, 0xBC}, TEncodage::Windows1252(), u"ü", 65001},
    {"marque UTF-8, défaut UTF-8", {0xEF, 0xBB, 0xBF, 0xC3, 0xBC}, TEncodage::UTF8(), u"ü", 65001},
    {"sans marque", {0xC3, 0xBC}, TEncodage::Windows1252(), u"Ã¼", 1252},
    {"sans marque, défaut UTF-8", {0xC3, 0xBC}, TEncodage::UTF8(), u"ü", 65001},
    {"marque UTF-16 LE", {0xFF, 0xFE, 'a', 0, 0xAC, 0x20}, TEncodage::UTF8(), u"a€", 1200},
    {"marque UTF-16 BE", {0xFE, 0xFF, 0, 'a', 0x20, 0xAC}, TEncodage::UTF8(), u"a€", 1201},
    {"marque seule", {0xEF, 0xBB, 0xBF}, TEncodage::Windows1252(), u"", 65001},
    {"vide", {}, TEncodage::Latin1(), u"", 28591},
};

TEST_F(FluxTexte, LireFluxDetecteLEncodage) {
    for (const auto& c : kCasLecture) {
        TBytesStream flux(c.Donnees);
        flux.SetPosition(flux.GetSize());  // reading starts from the beginning anyway
        String texte = u"avant";
        const TEncodage* encodage = nullptr;
        // The result counts bytes consumed, mark included: the first case returns 5 for a text of
        // one character.
        EXPECT_EQ(vx::FluxTexte::LireFlux(flux, texte, c.ParDefaut, encodage),
                  static_cast<std::int64_t>(c.Donnees.size()))
            << c.Nom;
        EXPECT_EQ(texte, c.Attendu) << c.Nom;
        ASSERT_NE(encodage, nullptr) << c.Nom;
        EXPECT_EQ(encodage->CodePage(), c.CodePageLu) << c.Nom;
    }
}

TEST_F(FluxTexte, LesTroisSourcesDeTexte) {
    for (const auto& c : kCasLecture) {
        String texte;
        TFluxMemoireTexte memoire(c.Donnees);
        EXPECT_EQ(memoire.LireContenu(texte, c.ParDefaut),
                  static_cast<std::int64_t>(c.Donnees.size()));
        EXPECT_EQ(texte, c.Attendu) << c.Nom;

        const String chemin = Chemin("texte.txt");
        EcrireFichier(chemin, c.Donnees);
        TFichierTexte fichier(chemin, fmOpenRead | fmShareDenyWrite);
        // Stale text is put back before each source, so a reader that left the string untouched on
        // an empty file would fail.
        texte = u"avant";
        EXPECT_EQ(fichier.LireContenu(texte, c.ParDefaut),
                  static_cast<std::int64_t>(c.Donnees.size()));
        EXPECT_EQ(texte, c.Attendu) << c.Nom;

        // Each pass registers the same name again, so the new bytes must replace those of the
        // previous case. The entry is not tied to an object in this test, hence the removal after
        // the loop.
        RegistreRessources::Inscrire(RT_RCDATA, u"TEXTE_TEST", c.Donnees);
        TRessourceTexte ressource(u"texte_test");  // names ignore case
        texte = u"avant";
        EXPECT_EQ(ressource.LireContenu(texte, c.ParDefaut),
                  static_cast<std::int64_t>(c.Donnees.size()));
        EXPECT_EQ(texte, c.Attendu) << c.Nom;
    }
    RegistreRessources::Retirer(RT_RCDATA, u"TEXTE_TEST");
}

TEST_F(FluxTexte, LireContenuLibereLEncodageDetecteSeulementSIlNEstNiParDefautNiPartage) {
    // A default encoding of the caller's own is used, never freed.
    TEncodage* propre = TEncodage::GetEncoding(1252);
    ASSERT_NE(propre, nullptr);
    TFluxMemoireTexte flux(Octets{0xE9});
    String texte;
    // With no mark, the encoding used is the caller's own object. Freeing it inside LireContenu
    // would leave propre dangling for the check below and make the final LibererEncodage a second
    // release.
    EXPECT_EQ(flux.LireContenu(texte, *propre), 1);
    EXPECT_EQ(texte, u"é");
    EXPECT_EQ(propre->CodePage(), 1252);  // still alive
    const TEncodage* p = propre;
    LibererEncodage(p);
}

TEST_F(FluxTexte, EcrireContenu) {
    struct Cas {
        String Texte;
        const TEncodage& Encodage;
        Octets Attendu;
    };
    const Cas cas[] = {
        {u"abc", TEncodage::UTF8(), {0xEF, 0xBB, 0xBF, 'a', 'b', 'c'}},
        {u"é", TEncodage::Unicode(), {0xFF, 0xFE, 0xE9, 0x00}},
        {u"é", TEncodage::Windows1252(), {0xE9}},  // no mark for a single-byte page
        {u"", TEncodage::UTF8(), {}},              // no mark either
    };
    const String chemin = Chemin("ecrit.txt");
    for (const auto& c : cas) {
        // Fifty bytes of old content and a position of 10 show that writing starts at 0 and cuts
        // off the rest, even for an empty text, which must leave an empty file.
        EcrireFichier(chemin, Octets(50, 'z'));  // a longer former content
        {
            TFichierTexte fichier(chemin, fmOpenReadWrite);
            fichier.SetPosition(10);
            EXPECT_EQ(fichier.EcrireContenu(c.Texte, c.Encodage),
                      static_cast<std::int64_t>(c.Attendu.size()));
        }
        EXPECT_EQ(LireFichier(chemin), c.Attendu);
        TFichierTexte relu(chemin, fmOpenRead);
        String texte;
        // Windows-1252 as default is enough to read every row back: the first two carry a mark,
        // the third is in that page and the last is empty.
        relu.LireContenu(texte, TEncodage::Windows1252());
        EXPECT_EQ(texte, c.Texte);
    }
}

TEST_F(FluxTexte, LesErreursDuFluxPassent) {
    EXPECT_THROW(TFichierTexte(Chemin("absent.txt"), fmOpenRead), EFOpenError);
    EXPECT_THROW(TRessourceTexte(u"ABSENTE"), EResNotFound);
}

}  // namespace
}  // namespace vx
