// Drawn buttons and images: pictogram sizes, the layout of the caption
// beside the pictogram, the six looks, the menu below the button.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>

#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/RegistreRessources.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/dessines/DrawImage.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/tests/OctetsImage.h"

namespace vx {
namespace {

// Two different codes, so that a test can tell the normal glyph from the one for the pressed
// looks.
constexpr TypeCodeChar kEtoile = 0xF005;
constexpr TypeCodeChar kEngrenage = 0xF013;

// A strip of six states, each ALargeurEtat wide, state i in colour i.
QImage Bande(int ALargeurEtat, int AHauteur) {
    // The red value carries the state: 40 × its index, so state 3 has red 120. Green and blue are
    // the same everywhere, and a pixel's red tells which state it was cut from.
    QImage image(6 * ALargeurEtat, AHauteur, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < AHauteur; ++y)
            image.setPixel(x, y, qRgba(40 * (x / ALargeurEtat), 100, 200, 255));
    return image;
}

// A button that notes where it was asked to open its menu.
class TBoutonNote : public TDrawButton {
public:
    using TDrawButton::TDrawButton;
    // Records the point instead of opening anything, so a click on a button with a menu returns at
    // once.
    void OuvrirMenu(int X, int Y) override { Ouvertures.push_back({X, Y}); }
    std::vector<TPoint> Ouvertures;
};

// Drawn controls on recording canvases ("0" is 8 × 16), at 96 DPI, with a
// six-state strip of 10 × 12 states registered as "BandeEssai".
class DrawPicto : public ::testing::Test {
protected:
    // Registered for each test and removed by the destructor, because the resource register is
    // shared between tests.
    DrawPicto() {
        RegistreRessources::Inscrire(RT_RCDATA, u"BandeEssai", tests::EncoderImage(Bande(10, 12)));
    }
    ~DrawPicto() override {
        RegistreRessources::Retirer(RT_RCDATA, u"BandeEssai");
        // Registered by some tests only; removing it here also covers a test that stops at a
        // failed assertion.
        RegistreRessources::Retirer(RT_RCDATA, u"PasUneImage");
    }

    // Hides vx::Creer inside the fixture, which is why the menu test has to write the qualified
    // name. The control draws on Normal, and on Alterne when hovered.
    template <typename T>
    Possede<T> Creer() {
        return CreerPossede<T>(nullptr, &Normal, &Alterne, false, crHandPoint);
    }
    // The calls of one name on the normal canvas.
    std::vector<TAppelCanvas> Appels(const std::string& ANom) const { return Normal.Appels(ANom); }
    // The recorder is emptied last, so that whatever showing or moving the control drew is not
    // counted with the drawing under test.
    void Montrer(TDrawControl& AControle, const TRect& R) {
        AControle.SetVisible(true);
        AControle.SetBoundsRect(R);
        Normal.Vider();
    }

    // Declared before the canvases, so it is built first and destroyed last. The controls are
    // locals of the tests and are gone before the canvases they point to.
    tests::TEcranEssai Ecran;
    TCanvasEnregistreur Normal;
    TCanvasEnregistreur Alterne;
};

TEST_F(DrawPicto, ImageDUneBandeDemandeUnSixiemeEtSeDessineEntiere) {
    auto image = Creer<TDrawImage>();
    image->SetImageRessource(u"BandeEssai");
    // The strip is 60 wide and holds six states, so the pictogram is asked for as 60 / 6 = 10
    // wide.
    EXPECT_EQ(image->LargeurPicto(), 10);
    EXPECT_EQ(image->HauteurPicto(), 12);
    EXPECT_EQ(image->GetLargeurNaturelle(), 10);
    EXPECT_EQ(image->GetWidth(), 10);
    EXPECT_EQ(image->GetHeight(), 12);
    EXPECT_FALSE(image->CaptureSouris());

    // The bounds are the size of one state, 10 × 12, which shows below that the drawing is not
    // reduced to them.
    Montrer(*image, {5, 7, 15, 19});
    image->Redessiner();
    const auto dessins = Appels("Image");
    ASSERT_EQ(dessins.size(), 1u);
    // The whole strip, unscaled, at the position.
    EXPECT_EQ(dessins[0].Valeurs, (std::vector<int>{5, 7, 65, 19, 0, 0, 60, 12, 255}));
}

TEST_F(DrawPicto, RessourceAbsenteDonneLImageDErreurDeHauteurSeize) {
    auto bouton = Creer<TDrawButton>();
    // The glyph is set first so that the test can see it go when the picture takes its place.
    bouton->SetCaractereOrnafont(kEtoile, 20);
    bouton->SetImageRessource(u"RessourceQuiNExistePas");
    ASSERT_NE(bouton->Image(), nullptr);
    EXPECT_EQ(bouton->Image()->Height(), 16);
    // The error image is a strip as well: six states of 16 make 96, and the pictogram is 16
    // square.
    EXPECT_EQ(bouton->Image()->Width(), 96);
    EXPECT_EQ(bouton->LargeurPicto(), 16);
    EXPECT_EQ(bouton->HauteurPicto(), 16);
    // The picture replaces the glyph.
    EXPECT_FALSE(bouton->Glyphe().Initialized());

    // Bytes that are no picture are an error of their own.
    RegistreRessources::Inscrire(RT_RCDATA, u"PasUneImage", Octets{1, 2, 3});
    // A missing name gives the error image without an exception, while a resource that exists but
    // cannot be decoded throws.
    EXPECT_THROW(bouton->SetImageRessource(u"PasUneImage"), EInvalidGraphic);
}

TEST_F(DrawPicto, ImageDUnGlypheCentreeDansLaCouleurDonnee) {
    auto image = Creer<TDrawImage>();
    EXPECT_EQ(image->GetHeight(), 0);  // nothing to show
    image->SetCaractereOrnafont(kEtoile, 20);
    EXPECT_EQ(image->GetHeight(), 20);
    // Only a height was given, and the width follows it.
    EXPECT_EQ(image->GetLargeurNaturelle(), 20);
    // The zoom is asked for at each reading: 20 × 1.5 = 30, with no need to set the glyph again.
    // Clearing the callback brings the size back.
    image->FOnGetZoom = [](TDrawControl*) { return 1.5; };
    EXPECT_EQ(image->GetHeight(), 30);
    EXPECT_EQ(image->GetLargeurNaturelle(), 30);
    image->FOnGetZoom = nullptr;

    // The first colour given is the one the glyph is expected to be drawn in.
    image->SetCouleurs(TCtrlColors::CreateMulti(clRed, clWhite, clNone));
    Montrer(*image, {0, 0, 40, 20});
    image->Redessiner();
    const auto textes = Appels("TextOut");
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].Texte, String(1, kEtoile));
    EXPECT_EQ(textes[0].CouleurPolice, clRed);
    // Centred: as much room on both sides (to the pixel).
    const int gauche = textes[0].Valeurs[0];
    // Draws the glyph once more just to learn its box. The calls under test were already copied,
    // so this extra drawing does not disturb them.
    const TRect boite = DessinerSuperposition(Normal, {0, 0, 40, 20}, image->Glyphe());
    // For a box 16 wide, (40 - 16) / 2 = 12 pixels stay free on each side; one pixel of rounding
    // is allowed.
    EXPECT_NEAR(gauche, (40 - boite.Largeur()) / 2, 1);
}

// One button and the natural width and height expected of it; a 0 among the inputs means that the
// step setting it is skipped.
struct CasTaille {
    const char* Nom;
    String Legende;
    int LargeurPicto, HauteurPicto;  // 0: no pictogram
    int Hauteur;                     // given height, 0 none
    int LargeurAttendue, HauteurAttendue;
};

TEST_F(DrawPicto, TaillesDuBouton) {
    // The height is 16 + 2 × 2 = 20 for a line of text. A higher pictogram raises it, to 24 here,
    // while a lower one of 10 leaves it at 20. A given height can lower it, to 14, but not raise
    // it: 40 still gives 20.
    const CasTaille cas[] = {
        // No caption, no pictogram: as wide as "0" is high; a line of text
        // with 2 pixels above and below.
        {"nu", u"", 0, 0, 0, 16, 20},
        // A caption leaves room for a square pictogram beside it.
        {"legende", u"abc", 0, 0, 0, 3 * 8 + 16, 20},
        {"picto", u"", 30, 24, 0, 30, 24},
        {"picto bas", u"", 12, 10, 0, 12, 20},
        {"hauteur donnee", u"", 0, 0, 14, 16, 14},
        {"hauteur donnee haute", u"", 0, 0, 40, 16, 20},
    };
    for (const CasTaille& c : cas) {
        auto bouton = Creer<TDrawButton>();
        bouton->SetCaption(c.Legende);
        if (c.LargeurPicto > 0) {
            bouton->SetCaractereOrnafont(kEtoile, c.HauteurPicto, c.LargeurPicto);
            // Both sizes are put back to 0 after the pictogram is set, so that the checks read
            // computed sizes and not given ones.
            bouton->SetWidth(0);
            bouton->SetHeight(0);
        }
        if (c.Hauteur > 0) bouton->SetHeight(c.Hauteur);
        EXPECT_EQ(bouton->GetLargeurNaturelle(), c.LargeurAttendue) << c.Nom;
        EXPECT_EQ(bouton->GetHeight(), c.HauteurAttendue) << c.Nom;
    }
}

TEST_F(DrawPicto, LaLegendeSeColleAuPictoGaucheOuDroite) {
    // The same layout is checked both ways round, with the expected positions worked out from the
    // measured glyph box.
    for (const bool aGauche : {true, false}) {
        auto bouton = Creer<TDrawButton>();
        bouton->SetCaractereOrnafont(kEtoile, 0);
        bouton->SetCaption(u"abcd");
        bouton->FImageAGauche = aGauche;
        Montrer(*bouton, {0, 0, 100, 20});
        bouton->Redessiner();
        const auto textes = Appels("TextOut");
        // The glyph is drawn first and the caption second, on whichever side it stands; the two
        // references below rely on it.
        ASSERT_EQ(textes.size(), 2u);
        const TAppelCanvas& glyphe = textes[0];
        const TAppelCanvas& legende = textes[1];
        EXPECT_EQ(glyphe.Texte, String(1, kEtoile));
        EXPECT_EQ(legende.Texte, u"abcd");
        const TRect boite = DessinerSuperposition(Normal, {0, 0, 100, 20}, bouton->Glyphe());
        // The width of the glyph plus its margins of 2 on both sides.
        const int bloc = boite.Largeur() + 4;
        // Laid out inside the face, 2 pixels in.
        const int debut = (96 - 32 - bloc) / 2 + 2;
        const TRect attendu = aGauche ? TRect{debut + bloc, 0, debut + bloc + 32, 20}
                                      : TRect{debut + 2, 0, debut + 34, 20};
        EXPECT_EQ(bouton->TextRect(), attendu) << aGauche;
        EXPECT_EQ(legende.Valeurs[0], attendu.Left) << aGauche;
        // The glyph stands before the caption, or after it with a margin.
        if (aGauche)
            EXPECT_EQ(glyphe.Valeurs[0], debut);
        else
            EXPECT_EQ(glyphe.Valeurs[0], attendu.Right + 2);
        EXPECT_EQ(bouton->GetHintAt(50, 10), u"");  // whole: no hint
    }
}

TEST_F(DrawPicto, ALaLargeurNaturelleLaLegendeEstEntiere) {
    for (const bool aGauche : {true, false}) {
        auto bouton = Creer<TDrawButton>();
        bouton->SetCaractereOrnafont(kEtoile, 0);
        bouton->SetCaption(u"Enregistrer");
        bouton->FImageAGauche = aGauche;
        // Read before the bounds are set, while the width still comes from the contents.
        const int largeur = bouton->GetLargeurNaturelle();
        Montrer(*bouton, {0, 0, largeur, 20});
        bouton->Redessiner();
        // All 11 characters of 8 pixels: the natural width has to include the margins, or the
        // caption would be cut at the very size the button asks for.
        EXPECT_EQ(bouton->TextRect().Largeur(), 11 * 8) << aGauche;
        EXPECT_EQ(bouton->GetHintAt(5, 5), u"") << aGauche;
        // The glyph and the caption stay inside the face.
        for (const TAppelCanvas& t : Appels("TextOut")) {
            EXPECT_GE(t.Valeurs[0], 2) << aGauche;
            EXPECT_LE(t.Valeurs[0] + Normal.TextWidth(t.Texte), largeur - 2) << aGauche;
        }
    }
}

TEST_F(DrawPicto, UneLegendeTropLongeEstCoupeeEtDevientLaBulle) {
    auto bouton = Creer<TDrawButton>();
    bouton->SetCaractereOrnafont(kEtoile, 0);
    bouton->SetCaption(u"une légende bien trop longue");
    bouton->FImageAGauche = true;
    Montrer(*bouton, {10, 0, 90, 20});
    bouton->Redessiner();
    const TRect boite = DessinerSuperposition(Normal, {10, 0, 90, 20}, bouton->Glyphe());
    // The button is 80 wide, so its face runs from 12 to 88, that is 76. With a glyph 16 wide,
    // bloc is 20 and the caption gets 76 - 20 - 2 = 54 pixels, from 33 to 87.
    const int bloc = boite.Largeur() + 4;
    // Cut to what the glyph and one margin leave in the face, laid out
    // from its left.
    EXPECT_EQ(bouton->TextRect().Largeur(), 76 - bloc - 2);
    EXPECT_EQ(bouton->TextRect().Left, 12 + 1 + bloc);
    // The hint comes from the drawing: the whole caption is offered because it did not fit in its
    // rectangle.
    EXPECT_EQ(bouton->GetHintAt(50, 10), u"une légende bien trop longue");
    // A hint of its own wins.
    bouton->SetHint(u"Aide");
    EXPECT_EQ(bouton->GetHintAt(50, 10), u"Aide");

    // Without pictogram the caption keeps a margin on both sides.
    auto nu = Creer<TDrawButton>();
    nu->SetCaption(u"une légende bien trop longue");
    Montrer(*nu, {0, 0, 60, 20});
    nu->Redessiner();
    // The face runs from 2 to 58, and 2 more pixels on each side leave the caption 4 to 56.
    EXPECT_EQ(nu->TextRect(), (TRect{4, 0, 56, 20}));
}

// The state flags of a button and the face colour they must give.
struct CasLook {
    const char* Nom;
    bool Enabled, Pressed, Down, Hot;
    TColor Fond;
};

TEST_F(DrawPicto, LaFacePrendLaCouleurDuLook) {
    // The expected shades are those of the light mode, so the table means nothing in dark mode.
    ASSERT_FALSE(VXJeuxCouleurs::EstModeSombre());
    // Disabled wins over everything: the last row is also down and hovered, yet keeps its own
    // colour. Held with the mouse looks the same as down, and hovering a button that is down gives
    // one more shade.
    const CasLook cas[] = {
        {"normal", true, false, false, false, CouleursNeutres[0]},
        {"survol", true, false, false, true, CouleursNeutres[3]},
        {"enfonce", true, false, true, false, CouleursNeutres[7]},
        {"enfonce survole", true, false, true, true, CouleursNeutres[8]},
        {"appuye", true, true, false, false, CouleursNeutres[7]},
        {"desactive", false, false, true, true, CouleursNeutres[2]},
    };
    for (const CasLook& c : cas) {
        auto bouton = Creer<TDrawButton>();
        bouton->SetCaractereOrnafont(kEtoile, 0);
        bouton->FDown = c.Down;
        Montrer(*bouton, {0, 0, 20, 20});
        bouton->SetEnabled(c.Enabled);
        // Comes after SetEnabled, so the press reaches the button in the state the row describes.
        if (c.Pressed) bouton->MouseDown(ssLeft, 5, 5);
        // Both recorders are emptied, since enabling and pressing may already have drawn a face,
        // and exactly one is expected below.
        Normal.Vider();
        Alterne.Vider();
        // This call does the drawing itself; no Redessiner follows it.
        bouton->SetEtatSurvol(c.Hot, bouton->CharSize());
        // A hovered button is drawn on the alternate canvas, any other on the normal one, so the
        // face has to be looked for in the right recorder.
        TCanvasEnregistreur& canvas = c.Hot ? Alterne : Normal;
        const std::vector<TAppelCanvas> faces = canvas.Appels("Rectangle");
        ASSERT_EQ(faces.size(), 1u) << c.Nom;
        // Framed, 2 pixels inside the bounds.
        EXPECT_EQ(faces[0].Valeurs, (std::vector<int>{2, 2, 18, 18})) << c.Nom;
        EXPECT_EQ(faces[0].CouleurPinceau, c.Fond) << c.Nom;
    }
}

TEST_F(DrawPicto, LeGlypheEnfonceDansLesLooksAppuyes) {
    auto bouton = Creer<TDrawButton>();
    // The first glyph is for the normal looks, the second for the pressed ones.
    bouton->SetInfosChar(TypeInfoChar::CreateBasic(kEtoile, clNone, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(kEngrenage, clNone, efsNormal, rNormal), 0);
    Montrer(*bouton, {0, 0, 20, 20});
    // Takes the last text recorded, because the recorder is not emptied between the drawings of
    // this test.
    const auto glypheDessine = [&] {
        const auto textes = Appels("TextOut");
        return textes.empty() ? String() : textes.back().Texte;
    };
    bouton->Redessiner();
    EXPECT_EQ(glypheDessine(), String(1, kEtoile));
    // A plain field: setting it draws nothing, so Redessiner has to be called after it.
    bouton->FDown = true;
    bouton->Redessiner();
    EXPECT_EQ(glypheDessine(), String(1, kEngrenage));
    bouton->FDown = false;
    bouton->MouseDown(ssLeft, 5, 5);
    EXPECT_EQ(glypheDessine(), String(1, kEngrenage));
}

TEST_F(DrawPicto, TroisPointsCentresDansLaFace) {
    EXPECT_EQ(NomGlypheOrnafont(C_icon_ellipsis_horizontal), u"C_icon_ellipsis_horizontal");
    auto bouton = Creer<TDrawButton>();
    bouton->SetTroisPoints(true);
    // The button still reports the glyph code, although the drawing below does not use the font.
    EXPECT_EQ(bouton->Glyphe().CodeChar(), C_icon_ellipsis_horizontal);
    Montrer(*bouton, {0, 0, 40, 20});
    bouton->Redessiner();
    // The dots are filled as smooth paths, one call each, and the recorded values are the box of
    // the path.
    const auto points = Appels("CheminLisse.Remplir");
    ASSERT_EQ(points.size(), 3u);
    // Dots of 2 × the margin, left to right, inside the face, no glyph.
    int precedent = 0;
    for (const TAppelCanvas& p : points) {
        // Each dot starts no earlier than the right edge of the one before, so the dots do not
        // overlap.
        EXPECT_GE(p.Valeurs[0], precedent);
        EXPECT_LE(p.Valeurs[2] - p.Valeurs[0], 5);
        EXPECT_GE(p.Valeurs[1], 2);
        EXPECT_LE(p.Valeurs[3], 18);
        precedent = p.Valeurs[2];
    }
    // The face runs from 2 to 38: the room left of the first dot must equal the room right of the
    // last one, to the pixel.
    EXPECT_NEAR(points[0].Valeurs[0] - 2, 38 - points[2].Valeurs[2], 1);
    EXPECT_TRUE(Appels("TextOut").empty());
}

TEST_F(DrawPicto, BoutonAImageDessineLEtatDuLook) {
    auto bouton = Creer<TDrawButton>();
    bouton->SetImageRessource(u"BandeEssai");
    // Set before the first drawing, so that the down state is the only one the button has needed
    // so far.
    bouton->FDown = true;
    Montrer(*bouton, {4, 6, 30, 18});
    bouton->Redessiner();
    const TVXPngImage* etat = bouton->ImageEtat(FBITI_Down);
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat->Width(), 10);
    // The fourth state of the strip, in its colour.
    EXPECT_EQ(qRed(etat->Image().pixel(0, 0)), 40 * FBITI_Down);
    const auto dessins = Appels("Image");
    ASSERT_EQ(dessins.size(), 1u);
    // Unscaled, at the top-left of the bounds: no face around a picture.
    EXPECT_EQ(std::vector<int>(dessins[0].Valeurs.begin(), dessins[0].Valeurs.begin() + 4),
              (std::vector<int>{4, 6, 14, 18}));
    // State images are cut when a look first needs them; the normal look was not drawn, so its
    // image does not exist yet.
    EXPECT_EQ(bouton->ImageEtat(FBITI_Normal), nullptr);
}

TEST_F(DrawPicto, UnClicAvecMenuLOuvreSousLeBouton) {
    auto bouton = Creer<TBoutonNote>();
    // Qualified with vx because the fixture has a Creer of its own that makes controls. The RefPtr
    // keeps the menu alive while the button holds the bare pointer.
    RefPtr<TVXPopupMenu> menu(vx::Creer<TVXPopupMenu>());
    int clics = 0;
    bouton->SetOnClick([&](TObject*) { ++clics; });
    Montrer(*bouton, {10, 20, 40, 36});
    // The origin of the host area on the screen, which the button adds to its own bounds to place
    // the menu.
    bouton->SetZoneHote({100, 200});

    // No menu: only the handler.
    bouton->MouseDown(ssLeft, 12, 22);
    bouton->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(bouton->Ouvertures.empty());

    bouton->FMenu = menu.get();
    bouton->MouseDown(ssLeft, 12, 22);
    bouton->Click();
    // The handler still runs when there is a menu; the menu comes in addition to it.
    EXPECT_EQ(clics, 2);
    ASSERT_EQ(bouton->Ouvertures.size(), 1u);
    // Left edge 100 + 10 = 110, and the bottom of the button: 200 + 20 + its height, which is 236
    // for a height of 16.
    EXPECT_EQ(bouton->Ouvertures[0], (TPoint{110, 200 + 20 + bouton->GetHeight()}));

    // Not pressed, or disabled: neither the handler nor the menu.
    bouton->Click();
    bouton->MouseDown(ssLeft, 12, 22);
    // Disabling between the press and the click cancels the click as well.
    bouton->SetEnabled(false);
    bouton->Click();
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(bouton->Ouvertures.size(), 1u);
}

// --- the picture ---

// The columns holding ink of a colour (the red glyph) or dark ink (the
// caption), on a white button.
struct Encres {
    // Starting values for a search: without ink of a colour its maximum stays at -1, which the
    // test checks before comparing positions.
    int RougeMin = 10000, RougeMax = -1, NoirMin = 10000, NoirMax = -1;
};

Encres LireEncres(const QImage& AImage) {
    Encres e;
    for (int x = 0; x < AImage.width(); ++x)
        for (int y = 0; y < AImage.height(); ++y) {
            const QColor c = AImage.pixelColor(x, y);
            // Only strong colours count. Smoothed edges mix with the white ground, and a pale red
            // such as (255, 128, 128) falls in neither group.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                e.RougeMin = std::min(e.RougeMin, x);
                e.RougeMax = std::max(e.RougeMax, x);
            } else if (c.red() < 90 && c.green() < 90 && c.blue() < 90) {
                e.NoirMin = std::min(e.NoirMin, x);
                e.NoirMax = std::max(e.NoirMax, x);
            }
        }
    return e;
}

TEST_F(DrawPicto, ImageDesBoutonsGlypheAGaucheADroiteEtCoupe) {
    struct Cas {
        const char* Nom;
        bool AGauche;
        int Largeur;
    };
    // The picture needs the real glyph font; without it there would be no meaningful red ink to
    // look for.
    ASSERT_TRUE(ChargerPoliceOrnafont());
    const Cas cas[] = {{"gauche", true, 140}, {"droite", false, 140}, {"coupe", true, 70}};
    // One row of 24 pixels per case. The third button is 70 wide and leaves the rest of its row
    // white.
    QImage planche(140, 3 * 24, QImage::Format_ARGB32);
    planche.fill(Qt::white);
    for (int i = 0; i < 3; ++i) {
        const Cas& c = cas[i];
        TBitmap bitmap(c.Largeur, 24);
        TCanvas& canvas = bitmap.Canvas();
        // A white ground on a real bitmap, so that ink can be told from what surrounds it.
        canvas.Brush.Color = clWhite;
        canvas.FillRect({0, 0, c.Largeur, 24});
        // Both canvases are the same bitmap, not the recorders of the fixture, because pixels are
        // examined here.
        auto bouton = CreerPossede<TDrawButton>(nullptr, &canvas, &canvas, false, crHandPoint);
        // The glyph carries its own red, which must hold against the black set for the button's
        // text below; that difference lets LireEncres separate the two.
        bouton->SetInfoChar(TypeInfoChar::CreateBasic(kEtoile, clRed, efsNormal, rNormal), 0);
        bouton->SetCaption(u"Légende");
        bouton->SetCouleurs(TCtrlColors::CreateMulti(clBlack, clWhite, clNone));
        // Without a face, nothing but the glyph and the caption is drawn on the white ground.
        bouton->SetAvecFace(false);
        bouton->FImageAGauche = c.AGauche;
        bouton->SetVisible(true);
        bouton->SetBoundsRect({0, 0, c.Largeur, 24});
        bouton->Redessiner();
        const QImage image = bitmap.ImageDessinee();
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < c.Largeur; ++x) planche.setPixel(x, 24 * i + y, image.pixel(x, y));

        const Encres e = LireEncres(image);
        // Checked first, since the comparisons below would say nothing about a glyph or caption
        // that was not drawn.
        ASSERT_GE(e.RougeMax, 0) << c.Nom << ": the glyph is drawn";
        ASSERT_GE(e.NoirMax, 0) << c.Nom << ": the caption is drawn";
        if (c.AGauche)
            EXPECT_LT(e.RougeMax, e.NoirMin) << c.Nom;
        else
            EXPECT_GT(e.RougeMin, e.NoirMax) << c.Nom;
        // The caption's ink stays in its rectangle.
        EXPECT_GE(e.NoirMin, bouton->TextRect().Left) << c.Nom;
        // The right bound is exclusive: ink may reach Right - 1.
        EXPECT_LT(e.NoirMax, bouton->TextRect().Right) << c.Nom;
    }
    // Saving a QImage does not create missing folders, so the output folder is made first.
    std::filesystem::create_directories(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(planche.save(QString::fromUtf8(VX_DOSSIER_SORTIES "/BoutonsDessines.png")));
}

// Another picture replaces the state images cut from the one before, also
// at the same height; a load that fails leaves the pictogram as it was.
TEST_F(DrawPicto, NouvelleImageNouveauxEtatsEtChargementRateSansEffet) {
    // The same 60 × 12 as the first strip, so the sizes cannot reveal the change; only the colour
    // can.
    QImage verte(60, 12, QImage::Format_ARGB32);
    verte.fill(qRgba(0, 220, 0, 255));
    RegistreRessources::Inscrire(RT_RCDATA, u"BandeVerte", tests::EncoderImage(verte));
    // Removes the strip at the end of the scope, even when an ASSERT leaves the test early.
    TGardeSortie retrait([] { RegistreRessources::Retirer(RT_RCDATA, u"BandeVerte"); });
    auto bouton = Creer<TDrawButton>();
    bouton->SetImageRessource(u"BandeEssai");
    Montrer(*bouton, {0, 0, 30, 18});
    // Draws once so that the normal state is cut from the first strip; otherwise there would be no
    // older image to replace.
    bouton->Redessiner();
    ASSERT_NE(bouton->ImageEtat(FBITI_Normal), nullptr);
    // 100 is the green that Bande gives to all its states; the second strip has 220.
    EXPECT_EQ(qGreen(bouton->ImageEtat(FBITI_Normal)->Image().pixel(0, 0)), 100);

    bouton->SetImageRessource(u"BandeVerte");
    bouton->Redessiner();
    ASSERT_NE(bouton->ImageEtat(FBITI_Normal), nullptr);
    EXPECT_EQ(qGreen(bouton->ImageEtat(FBITI_Normal)->Image().pixel(0, 0)), 220)
        << "cut from the new picture";

    auto glyphe = Creer<TDrawButton>();
    glyphe->SetCaractereOrnafont(kEtoile, 20);
    RegistreRessources::Inscrire(RT_RCDATA, u"PasUneImage", Octets{1, 2, 3});
    // The load must fail before anything is changed: the glyph, its size and the absence of a
    // picture are all checked afterwards.
    EXPECT_THROW(glyphe->SetImageRessource(u"PasUneImage"), EInvalidGraphic);
    EXPECT_TRUE(glyphe->Glyphe().Initialized()) << "the glyph kept";
    EXPECT_EQ(glyphe->Image(), nullptr);
    EXPECT_EQ(glyphe->LargeurPicto(), 20);
    const TVXPngImage* avant = bouton->Image();
    EXPECT_THROW(bouton->SetImageRessource(u"PasUneImage"), EInvalidGraphic);
    // Compares the pointers, so the button must keep the very same picture object and not an equal
    // one.
    EXPECT_EQ(bouton->Image(), avant) << "the picture kept";
    EXPECT_EQ(bouton->LargeurPicto(), 10);
}

}  // namespace
}  // namespace vx
