// The skinned hints: widths of plain and HTML hints at two resolutions, the
// rendering kept for an unchanged HTML hint, the placement at a corner of
// the work area, no hint without an active form, and the entry's tip.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

// Long enough to wrap at the widest plain limit tested, 675 pixels; a shorter text would meet the
// limit without proving that it was applied.
constexpr const char16_t* kLong =
    u"Le serveur de publication a été arrêté par l'administrateur pendant la mise à jour "
    u"des emplois du temps ; les clients connectés seront prévenus et reconnectés dès que "
    u"le service aura redémarré, sans perte de leurs saisies en cours.";

// A hint source that shows its hint and accepts each request, with no control behind it. Its 50 by
// 20 area sits at (100, 100) on screen. Hint is public so that a test can change the text between
// two activations.
class TSourceFactice : public ISourceBulle {
public:
    String Hint;
    String GetHint() override { return Hint; }
    bool GetShowHint() override { return true; }
    TRect GetClientRect() override { return {0, 0, 50, 20}; }
    TPoint ClientToScreen(TPoint APoint) override { return {APoint.X + 100, APoint.Y + 100}; }
    bool DemanderBulle(THintInfo&) override { return true; }
};

// Fixes the resolution and a single pretend monitor, so that widths and placements do not depend
// on the machine. Its work area stops 40 pixels above the bottom of the screen.
class Bulle : public ::testing::Test {
protected:
    Bulle() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        auto fictifs = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
        fictifs->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
        // The previous source is kept so that the destructor can put it back for later tests.
        FAnciens = DefinirSourceEcrans(fictifs);
    }
    ~Bulle() override {
        // The hint is cancelled and the form freed before the screens and resolution are restored,
        // so that no window of the test is still there to see them change.
        Bulles().CancelHint();
        Forme.reset();
        tests::Pomper();
        DefinirSourceEcrans(FAnciens);
        DefinirDpi(0);
    }
    // Kept out of the constructor because one test needs no form to be active. The activation is
    // announced directly instead of being awaited from the window system. A failed ASSERT leaves
    // only this method, and the test goes on.
    void Activer() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(10, 10, 200, 100);
        Forme->Show();
        FormeActivee(Forme.get(), true);
        ASSERT_EQ(FormeActive(), Forme.get());
    }
    std::unique_ptr<TForm> Forme;
    RefPtr<ISourceEcrans> FAnciens;
};

// Puts the width marker in front of the body. A width of 0 asks for none in particular, and the
// limit for plain hints then applies.
String Html(StringView ACorps, int ALargeur) {
    return VXHTMLUtils::AjouterMarqueurHTML(ACorps, ALargeur);
}

TEST_F(Bulle, UneBulleSimpleSeCoupeA450PixelsA96DpiEtA675A144) {
    Activer();
    // The limit is 450 pixels at 96 dpi and grows with the resolution: 450 * 144 / 96 = 675. In
    // the last case the caller's maximum of 200 is smaller, and wins.
    const struct {
        int Dpi;
        int MaxWidth;
        int Limite;
    } cas[] = {{96, 2000, 450}, {144, 2000, 675}, {96, 200, 200}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Dpi);
        DefinirDpi(c.Dpi);
        TVXHintCommun fenetre;
        const TRect r = fenetre.CalcHintRect(c.MaxWidth, kLong, nullptr);
        // The limit bounds the text alone, so both side margins are taken off first: at 96 dpi the
        // whole hint may reach 450 + 2 * 3 = 456.
        const int texte = r.Largeur() - 2 * fenetre.Rendu().MargeHorizontale;
        EXPECT_LE(texte, c.Limite);
        EXPECT_GT(texte, c.Limite * 4 / 5) << "wrapped near the limit, not before";
        // The margin scales with the resolution in whole pixels: 3 * 144 / 96 is 4.5, kept as 4.
        EXPECT_EQ(fenetre.Rendu().MargeHorizontale, c.Dpi == 144 ? 4 : 3);
        const int ligne = 10;  // at least the skin font's 8 points
        EXPECT_GE(r.Hauteur(), 2 * ligne) << "on several lines";
        EXPECT_EQ(fenetre.Rendu().Bitmap.Width(), r.Largeur());
    }
}

TEST_F(Bulle, UneBulleHtmlPrendLaLargeurDeSonMarqueurALaResolution) {
    Activer();
    // The long text is doubled so that it also fills the 900 pixel case; otherwise the lower bound
    // of four fifths, here 720, might not be reached.
    const String corps = String(u"<b>Arrêt du serveur</b> : ") + kLong + u" " + kLong;
    const struct {
        int Dpi;
        int Marqueur;
        int Limite;
    } cas[] = {{96, 600, 600}, {144, 600, 900}, {96, 0, 450}, {144, 0, 675}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Limite);
        DefinirDpi(c.Dpi);
        TVXHintCommun fenetre;
        const TRect r = fenetre.CalcHintRect(2000, Html(corps, c.Marqueur), nullptr);
        // Unlike a plain hint, the bound here is on the whole width, margins included. The marker
        // is given for 96 dpi, so 600 becomes 900 at 144.
        EXPECT_LE(r.Largeur(), c.Limite);
        EXPECT_GT(r.Largeur(), c.Limite * 4 / 5);
        EXPECT_EQ(fenetre.Rendu().Bitmap.Width(), r.Largeur());
        EXPECT_EQ(fenetre.Rendu().Bitmap.Height(), r.Hauteur());
    }
}

TEST_F(Bulle, UneBulleHtmlDUneLigneTientTouteSaHauteur) {
    Activer();
    const String texte = u"Bulle HTML : les conditions s'ouvrent dans le navigateur.";
    TVXHintCommun simple, html;
    const TRect r = simple.CalcHintRect(2000, texte, nullptr);
    const TRect h = html.CalcHintRect(2000, Html(texte, 0), nullptr);
    EXPECT_GE(h.Hauteur(), r.Hauteur()) << "the line is not cut at its bottom";
    // No ink on the bitmap's last row: the text ends above it.
    const QImage image = html.Rendu().Bitmap.Image();
    int encre = 0;
    // Counts the dark pixels of the bottom row: a descender or letter cut by too small a height
    // would leave ink there.
    for (int x = 0; x < image.width(); ++x)
        encre += qGray(image.pixel(x, image.height() - 1)) < 128;
    EXPECT_EQ(encre, 0);
}

TEST_F(Bulle, LaMemeBulleHtmlMontreeDeuxFoisNEstMesureeQuUneFois) {
    Activer();
    THintManager gestionnaire;
    // Installing connects the manager to the shared hint circuit, so the ActivateHint calls below
    // go through its window and its kept rendering.
    gestionnaire.Installer();
    TSourceFactice source;
    source.Hint = Html(u"Une <i>bulle</i> en HTML", 0);
    Bulles().ActivateHint(&source, {300, 300});
    auto* premiere = dynamic_cast<TVXHintCommun*>(Bulles().FenetreBulle());
    ASSERT_NE(premiere, nullptr) << "the manager's window shows it";
    // Copied now, because the second activation may replace the window that premiere points to.
    const TRect taille = premiere->RectAffiche();
    Bulles().ActivateHint(&source, {300, 300});
    auto* seconde = dynamic_cast<TVXHintCommun*>(Bulles().FenetreBulle());
    ASSERT_NE(seconde, nullptr);
    // The counter belongs to the manager's rendering and not to a window, so it shows reuse across
    // two activations. The changed text below raises it to 2.
    EXPECT_EQ(gestionnaire.Rendu().MesuresHtml, 1);
    EXPECT_EQ(seconde->RectAffiche(), taille);
    source.Hint = Html(u"Une autre bulle", 0);
    Bulles().ActivateHint(&source, {300, 300});
    EXPECT_EQ(gestionnaire.Rendu().MesuresHtml, 2);
}

TEST_F(Bulle, UneBulleVideGardeLaFenetreDuCircuit) {
    THintManager gestionnaire;
    THintInfo info;
    String vide, texte = u"Texte";
    bool peut = true;
    // The manager is called directly, without being installed. For an empty text it leaves the
    // window class unset, so the circuit keeps its own window.
    gestionnaire.OnShowHint(vide, peut, info);
    EXPECT_FALSE(info.HintWindowClass);
    gestionnaire.OnShowHint(texte, peut, info);
    ASSERT_TRUE(info.HintWindowClass);
    EXPECT_NE(dynamic_cast<TVXHintCommun*>(info.HintWindowClass().get()), nullptr);
    EXPECT_EQ(Bulles().HintColor, clWhite);
}

TEST_F(Bulle, AuCoinDuMoniteurLaBulleFinitAuDessusEtAGaucheDuPoint) {
    const TRect travail{0, 0, 1920, 1040};
    const struct {
        TRect Propose;
        TPoint Point;
        TRect Attendu;
    } cas[] = {
        // Fits: left where the pipeline put it.
        {{500, 520, 700, 560}, {500, 500}, {500, 520, 700, 560}},
        // Bottom-right corner: above and left of the point.
        {{1720, 1000, 1920, 1040}, {1900, 1030}, {1700, 990, 1900, 1030}},
        // Bottom only.
        {{800, 1000, 1000, 1040}, {800, 1030}, {800, 990, 1000, 1030}},
        // Wider than the work area: cut to it, from its left.
        {{0, 100, 2500, 140}, {1000, 100}, {0, 100, 1920, 140}},
    };
    // A proposal flush with the right or bottom edge counts as not fitting, and that side then
    // moves to the point. In the second case a 200 by 40 hint at point (1900, 1030) gets left 1900
    // - 200 = 1700 and top 1030 - 40 = 990.
    for (const auto& c : cas) EXPECT_EQ(PlacerBulle(c.Propose, c.Point, travail), c.Attendu);

    Activer();
    TVXHintCommun fenetre;
    const TRect mesure = fenetre.CalcHintRect(2000, u"Bulle au coin", nullptr);
    // Built flush with the corner of the work area from the measured size, the situation of the
    // second case above, this time through a real window.
    const TRect propose{1920 - mesure.Largeur(), 1040 - mesure.Hauteur(), 1920, 1040};
    fenetre.ActivateHintData(propose, u"Bulle au coin", TVXHintData::Creer({1910, 1035}).get());
    const TRect r = fenetre.RectAffiche();
    EXPECT_EQ(r.Right, 1910);
    EXPECT_EQ(r.Bottom, 1035);
    EXPECT_GE(r.Left, 0);
    EXPECT_GE(r.Top, 0);
    EXPECT_EQ(r.Largeur(), mesure.Largeur());
    EXPECT_TRUE(fenetre.isVisible());
}

TEST_F(Bulle, SansFicheActivePasDeBulle) {
    // Checks the precondition: a form left active by an earlier test would make the hint appear.
    // The test does not call Activer for the same reason.
    ASSERT_EQ(FormeActive(), nullptr);
    TVXHintCommun fenetre;
    EXPECT_TRUE(fenetre.CalcHintRect(2000, u"Rien", nullptr).EstVide());
    THintManager gestionnaire;
    gestionnaire.Installer();
    TSourceFactice source;
    source.Hint = u"Rien";
    Bulles().ActivateHint(&source, {300, 300});
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr);
}

TEST_F(Bulle, LaBulleEstBlancheEncadreeDeLaCouleurDeBordure) {
    Activer();
    TVXHintCommun fenetre;
    const TRect mesure = fenetre.CalcHintRect(2000, u"Bulle habillée", nullptr);
    // The window is made 10 pixels wider and 6 taller than measured. Centred content then leaves 5
    // pixels at each side and 3 above and below, which puts pixel (2, 2) on white between border
    // and text.
    fenetre.ActivateHintData({100, 100, 100 + mesure.Largeur() + 10, 100 + mesure.Hauteur() + 6},
                             u"Bulle habillée", TVXHintData::Creer({100, 80}).get());
    const QImage image = fenetre.grab().toImage();
    tests::SauverPlanche(image, "BulleHabillee.png");
    // The mask drops the alpha byte, so that only the colours are compared.
    const QRgb bord = CouleurVersQRgb(VXJeuxCouleurs::CouleurBordure()) & 0xFFFFFF;
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, bord);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2) & 0xFFFFFF, bord);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu) << "the content is centred in white";
    int encre = 0;
    // The outermost rows and columns are skipped, so that the border is not counted as text.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) encre += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(encre, 20) << "the text is drawn";
}

TEST_F(Bulle, LaPointeDUneSaisiePresDuBordDroitSeMetAuDessus) {
    TInfoTipWindow pointe(nullptr);
    const TRect bornes{0, 0, 400, 300};
    // At x = 380 only 20 pixels remain before the right bound, too few for this text. The tip
    // keeps its x and moves up until its bottom reaches the point's y.
    const TPoint dessus =
        pointe.DisplayHint(u"Ce champ ne peut pas être modifié", bornes, {380, 200});
    EXPECT_EQ(dessus.X, 380);
    EXPECT_EQ(dessus.Y, 200 - pointe.height());
    // The same window is used again with a text that fits, and it stays at the given point: the
    // earlier move leaves no trace.
    const TPoint place = pointe.DisplayHint(u"Court", bornes, {10, 200});
    EXPECT_EQ(place, (TPoint{10, 200}));
}

}  // namespace
}  // namespace vx
