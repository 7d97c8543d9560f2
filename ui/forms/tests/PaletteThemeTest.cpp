/*
 * Checks how theme palettes are read, refused and applied. The text cases start from the light
 * palette held as a resource, change one line of it with Remplacer, find that line with
 * NumeroLigne and compare the full error message or the colours read. The last cases run in the
 * TestTheme fixture, because they set or read the current system colours, which are global state.
 * One case applies a palette and looks at the Qt palette, the other checks that a failed read
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <string>

#include "foundation/streams/FileStream.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "ui/forms/skin/PaletteTheme.h"
#include "ui/forms/tests/ThemeEssai.h"

namespace vx::tests {
namespace {

// The light palette's text (the platform's defaults), which the cases below
// spoil one line at a time.
std::string TexteClair() {
    TResourceStream flux(kRessourceThemeClair, RT_VCLSTYLE);
    // Built from pointer and size, so no terminator is needed, and copied, so the text outlives
    // the local stream.
    return std::string(reinterpret_cast<const char*>(flux.Memoire()),
                       static_cast<std::size_t>(flux.GetSize()));
}

// Gives the number, counted from 1, of the first line that starts with ADebut, or -1. The match is
// anchored at the start of the line, so the same words inside a comment or after a value do not
// count.
int NumeroLigne(const std::string& ATexte, const std::string& ADebut) {
    int numero = 1;
    for (std::size_t debut = 0; debut < ATexte.size(); ++numero) {
        if (ATexte.compare(debut, ADebut.size(), ADebut) == 0) return numero;
        const std::size_t fin = ATexte.find('\n', debut);
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return -1;
}

// Changes the first occurrence only, in a copy. A pattern that is not found fails the test, since
// the palette would otherwise stay valid and the case would prove nothing.
std::string Remplacer(std::string ATexte, const std::string& AAncien, const std::string& ANouveau) {
    const std::size_t position = ATexte.find(AAncien);
    EXPECT_NE(position, std::string::npos) << AAncien;
    if (position != std::string::npos) ATexte.replace(position, AAncien.size(), ANouveau);
    return ATexte;
}

TEST(PaletteTheme, LaPaletteClaireGardeLesValeursDeLaPlateformeEtLaSombreAssombrit) {
    EXPECT_EQ(PaletteTheme::LireRessource(kRessourceThemeClair), CouleursSystemeParDefaut());
    const TCouleursSysteme sombre = PaletteTheme::LireRessource(kRessourceThemeSombre);
    // Sum of the three channels, from 0 to 765: the bounds 3 * 64 and 3 * 192 mean an average
    // channel under 64 or over 192.
    const auto luminosite = [](TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    // The low byte of a system colour constant is its index in the table of colours.
    const auto index = [](TColor c) { return c.Valeur() & 0xFF; };
    EXPECT_LT(luminosite(sombre[index(clBtnFace)]), 3 * 64);
    EXPECT_LT(luminosite(sombre[index(clWindow)]), 3 * 64);
    EXPECT_GT(luminosite(sombre[index(clWindowText)]), 3 * 192);
    EXPECT_GT(luminosite(sombre[index(clBtnText)]), 3 * 192);
}

TEST(PaletteTheme, UnTexteMalFormeEstRefuseAvecSaSourceEtSaLigne) {
    const std::string clair = TexteClair();
    const int ligneFenetre = NumeroLigne(clair, "clWindow =");
    // Line expected when a colour is missing, which is known only at the end of the text. It is
    // taken before the deletion: removing the clWindow line moves clMenuBar up by one, so this
    // number then falls just after it.
    const int derniere = NumeroLigne(clair, "clMenuBar =");
    const int ligneBouton = NumeroLigne(clair, "clBtnFace =");
    // The duplicate case turns the clWindow line into a second clBtnFace; the refusal falls on the
    // original line only if that one comes later.
    ASSERT_GT(ligneBouton, ligneFenetre);
    ASSERT_GT(ligneFenetre, 3);
    const struct {
        std::string Texte;
        int Ligne;
        const char16_t* Detail;
    } cas[] = {
        {Remplacer(clair, "clWindow = #FFFFFF", "clWindow = #FFGFFF"), ligneFenetre,
         u"« #FFGFFF » n'est pas une couleur #RRVVBB (couleur « clWindow »)."},
        {Remplacer(clair, "clWindow = #FFFFFF", "clWindow = #FFFFF"), ligneFenetre,
         u"« #FFFFF » n'est pas une couleur #RRVVBB (couleur « clWindow »)."},
        {Remplacer(clair, "clWindow = #FFFFFF", "clWindow = FFFFFF"), ligneFenetre,
         u"« FFFFFF » n'est pas une couleur #RRVVBB (couleur « clWindow »)."},
        {Remplacer(clair, "clWindow = #FFFFFF\n", ""), derniere,
         u"la couleur « clWindow » manque."},
        {Remplacer(clair, "clWindow = #FFFFFF", "clFenetre = #FFFFFF"), ligneFenetre,
         u"« clFenetre » n'est pas une couleur système."},
        {Remplacer(clair, "clWindow = #FFFFFF", "clRed = #FFFFFF"), ligneFenetre,
         u"« clRed » n'est pas une couleur système."},
        // The second of the two is refused.
        {Remplacer(clair, "clWindow = #FFFFFF", "clBtnFace = #FFFFFF"), ligneBouton,
         u"la couleur « clBtnFace » est déjà donnée."},
        {Remplacer(clair, "clWindow = #FFFFFF", "clWindow #FFFFFF"), ligneFenetre,
         u"« clWindow #FFFFFF » n'est pas de la forme « couleur = #RRVVBB »."},
        {Remplacer(clair, "format = palette-vx 1", "format = palette-vx 2"), 3,
         u"la première ligne doit être « format = palette-vx 1 »."},
        {"; rien\n\n", 3, u"la première ligne doit être « format = palette-vx 1 »."},
    };
    // The source name given to Lire must come back in the message, followed by the line and the
    // detail of the case.
    for (const auto& c : cas) {
        const String attendu = u"Palette de thème « essai.palette », ligne " +
                               Utf8VersUtf16(std::to_string(c.Ligne)) + u" : " + c.Detail;
        EXPECT_EQ(MessageTexteDe<EPaletteTheme>(
                      [&] { PaletteTheme::Lire(Utf8VersUtf16(c.Texte), u"essai.palette"); }),
                  attendu);
    }
}

TEST(PaletteTheme, CommentairesBlancsFinsDeLigneWindowsEtCasseSontAdmis) {
    std::string texte = Remplacer(TexteClair(), "clWindow = #FFFFFF", "  CLWINDOW=#a0b0c0  ");
    std::string crlf;
    for (const char c : texte) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // A blank line and a comment come before the format line, so the required first line is the
    // first one with content.
    const TCouleursSysteme lues = PaletteTheme::Lire(Utf8VersUtf16("\n; en tête\n" + crlf), u"x");
    EXPECT_EQ(lues[clWindow.Valeur() & 0xFF], RGB(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(lues[clBtnFace.Valeur() & 0xFF],
              CouleursSystemeParDefaut()[clBtnFace.Valeur() & 0xFF]);
}

using PaletteThemeAppliquee = TestTheme;

TEST_F(PaletteThemeAppliquee, LaPaletteAppliqueeColoreLesCouleursSystemeEtLesWidgets) {
    PaletteTheme::Appliquer(PaletteTheme::LireRessource(kRessourceThemeSombre));
    const TColor fond = ColorToRGB(clBtnFace);
    // Without this difference the comparisons below could pass on the default palette.
    EXPECT_NE(fond, CouleursSystemeParDefaut()[clBtnFace.Valeur() & 0xFF]);
    EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Window).rgb(),
              CouleurVersQRgb(fond));
    EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Text).rgb(),
              CouleurVersQRgb(ColorToRGB(clWindowText)));
}

TEST_F(PaletteThemeAppliquee, UnFichierIllisibleOuTropGrandLaisseLaPaletteEnPlace) {
    const TDossierTemporaire dossier;
    const TCouleursSysteme avant = CouleursSystemeCourantes();
    const auto absent = Utf8VersUtf16((dossier / "absent.palette").string());
    EXPECT_THROW(PaletteTheme::LireFichier(absent), EFOpenError);
    // One byte past the limit. The text is a single long comment line, and the message checked is
    // the one about size, not format.
    const auto grand = Utf8VersUtf16(
        dossier.Ecrire("grand.palette", std::string(kTailleMaxPaletteTheme + 1, ';')).string());
    EXPECT_EQ(MessageTexteDe<EPaletteTheme>([&] { PaletteTheme::LireFichier(grand); }),
              u"Palette de thème « " + grand + u" » : la palette dépasse 65536 octets.");
    EXPECT_EQ(CouleursSystemeCourantes(), avant);
}

}  // namespace
}  // namespace vx::tests
