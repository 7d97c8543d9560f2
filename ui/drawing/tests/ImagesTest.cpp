/*
 * Tests how named image resources become pictures: loading and scaling by DPI, the cache in front
 * of the loader, cutting strips into states, resizing, the shield icon, the clipboard and the
 * image tracer. Tests put PNG bytes into the resource registry under a name, ask for that name,
 * then check sizes, single pixels and object identity. Pixel checks work because the generated
 * gradient writes each column's number into its red channel, so a red value tells which source
 * column was copied. The registry, the DPI, the list of absent resources and the tracer are shared
 * by the whole program, so tests that change them put them back or clear them.
 */
#include <gtest/gtest.h>

#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TracePngEcran.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/GestionPngImage.h"
#include "ui/drawing/images/PressePapiersImages.h"
#include "ui/drawing/images/Redimensionnement.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/Dpi.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "ui/window/tests/OctetsImage.h"

namespace vx {
namespace {

// An image whose column x has the colour (x, 100, 200), opaque.
QImage Degrade(int ALargeur, int AHauteur, QImage::Format AFormat = QImage::Format_ARGB32) {
    QImage image(ALargeur, AHauteur, AFormat);
    // Alpha falls by one per row from 255, so row 3 has alpha 252, as the strip test expects. Red
    // holds the column number, so a width above 256 would no longer give distinct columns.
    for (int y = 0; y < AHauteur; ++y)
        for (int x = 0; x < ALargeur; ++x) image.setPixel(x, y, qRgba(x, 100, 200, 255 - y));
    return image;
}

// Resources registered for one test and removed after it; DPI 96.
class Images : public ::testing::Test {
protected:
    void SetUp() override { DefinirDpi(96); }
    // A test may already have removed one of its names itself, as the first cache test does; the
    // second removal is harmless here and its result is not looked at.
    void TearDown() override {
        for (const auto& nom : FNoms) RegistreRessources::Retirer(RT_RCDATA, nom);
        DefinirDpi(0);
    }
    // Goes through real PNG encoding, so the loader under test decodes bytes as it would for a
    // built-in resource. The name is remembered for TearDown; registering directly instead would
    // leave the resource behind for later tests.
    void Inscrire(const String& ANom, const QImage& AImage) {
        RegistreRessources::Inscrire(RT_RCDATA, ANom, tests::EncoderImage(AImage));
        FNoms.push_back(ANom);
    }

private:
    std::vector<String> FNoms;
};

// Fills the picture with one colour; its source resource is given.
class TTraitementCouleur : public Implements<TObjetInterfacable, ITraitementImage> {
public:
    TTraitementCouleur(TColor ACouleur, String ASource) : FCouleur(ACouleur), FSource(ASource) {}
    // Covers the whole rectangle, so any pixel of the result tells which treatment ran; the
    // counter tells how often.
    void Executer(const TRect& ARect, TCanvas& ACanvas) override {
        ACanvas.Brush.Color = FCouleur;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.FillRect(ARect);
        ++Appels;
    }
    // The cache loads this resource in place of the name it was asked for, then runs the treatment
    // on it.
    String NomRessourceSource() override { return FSource; }
    int Appels = 0;

private:
    TColor FCouleur;
    String FSource;
};

// Converts to TColor so that a pixel can be compared directly with constants such as clBlue.
TColor PixelDe(const TGraphic* AImage, int X, int Y) {
    return CouleurDepuisQRgb(ImageDeGraphic(*AImage).pixel(X, Y));
}

TEST_F(Images, LeCacheDonneUnSeulObjetParNom) {
    Inscrire(u"EssaiCache", Degrade(8, 4));
    // The first argument is the language mode: with 0 the cache does not look for keys that carry
    // a language. The tracer tests at the end compare it with mode 1.
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    TGraphic* premiere = cache->GetImageRessource(u"EssaiCache");
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(premiere->Width(), 8);
    // The second ask does not read the resources again.
    RegistreRessources::Retirer(RT_RCDATA, u"EssaiCache");
    // The resource is gone by now, so a second load would give the 20 x 20 replacement square; the
    // same pointer proves that the cached object was served.
    EXPECT_EQ(cache->GetImageRessource(u"EssaiCache"), premiere);
    EXPECT_EQ(static_cast<TVXPngImage*>(premiere)->FNomRessource, u"EssaiCache");
    // The key is the picture's class name, then "-#", then the resource name. Treatments have to
    // be registered under this key, not under the bare name.
    EXPECT_EQ(cache->CleCache(u"x"), u"TVXPngImage-#x");
}

TEST_F(Images, LeCacheGardeUneImageParDpi) {
    Inscrire(u"Dense", Degrade(8, 4));
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    TGraphic* a96 = cache->GetImageRessource(u"Dense");
    DefinirDpi(144);
    TGraphic* a144 = cache->GetImageRessource(u"Dense");
    // The DPI takes part in the lookup: the same name at another resolution is a separate object,
    // not the first one resized.
    ASSERT_NE(a144, a96);
    // 8 x 144 / 96 = 12, and for the height 4 x 144 / 96 = 6.
    EXPECT_EQ(a144->Width(), 12);
    EXPECT_EQ(a144->Height(), 6);
    // Back at 96 DPI the first picture serves again, untouched: a caller
    // holding it still draws it.
    DefinirDpi(96);
    EXPECT_EQ(cache->GetImageRessource(u"Dense"), a96);
    EXPECT_EQ(a96->Width(), 8);
    DefinirDpi(144);
    // Both entries live side by side, so switching back and forth between screens loads nothing
    // again.
    EXPECT_EQ(cache->GetImageRessource(u"Dense"), a144);
}

TEST_F(Images, UneRessourceAbsenteEstUnCarreTransparentMisEnCacheEtNote) {
    // The list of absent names outlives a test, and other tests ask for absent resources too;
    // without this the exact comparison further down could find their names.
    OublierImagesRessourcesAbsentes();
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    TGraphic* image = cache->GetImageRessource(u"x");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 20);
    EXPECT_EQ(image->Height(), 20);
    // Nothing shows where it stands: every pixel is fully transparent.
    const auto* png = dynamic_cast<const TVXPngImage*>(image);
    ASSERT_NE(png, nullptr);
    // Converted so that the alpha is read the same way whatever format the picture is stored in.
    const QImage pixels = png->Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ASSERT_EQ(qAlpha(pixels.pixel(x, y)), 0) << x << "," << y;
    // Drawn over a white surface, it leaves it white.
    TBitmap surface(30, 30, pf24bit);
    surface.Canvas().Brush.Color = clWhite;
    surface.Canvas().FillRect({0, 0, 30, 30});
    // The square covers 5 to 24 on both axes, so the pixel read at (15, 15) lies well inside it.
    surface.Canvas().Draw(5, 5, *image);
    // The mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(surface.Image().pixel(15, 15) & 0xFFFFFF, 0xFFFFFFu);
    // Not retried: registering it now changes nothing.
    Inscrire(u"x", Degrade(8, 4));
    // The failure itself is cached: a new load would have given a picture 8 pixels wide.
    EXPECT_EQ(cache->GetImageRessource(u"x"), image);
    EXPECT_EQ(image->Width(), 20);
    // The name is kept for developers, once however often it is asked.
    ChargerPngRessource(u"y");
    // Called without the cache, so both calls really try to load; the name must still be listed
    // once.
    ChargerPngRessource(u"y");
    EXPECT_EQ(ImagesRessourcesAbsentes(), (std::vector<String>{u"x", u"y"}));
    OublierImagesRessourcesAbsentes();
    EXPECT_TRUE(ImagesRessourcesAbsentes().empty());
}

TEST_F(Images, LesTextesDeRemplacement) {
    Inscrire(u"CocheGrise", Degrade(4, 4));
    Inscrire(u"AutreImage", Degrade(4, 4));
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    // The text is found from the resource name the picture carries, not from its pixels.
    EXPECT_EQ(cache->TexteRemplacement(cache->GetImageRessource(u"CocheGrise")), u"(X)");
    EXPECT_EQ(cache->TexteRemplacement(cache->GetImageRessource(u"AutreImage")), u"");
    EXPECT_EQ(cache->TexteRemplacement(nullptr), u"");
    // This test registers no picture under that name, yet the text is there.
    EXPECT_EQ(cache->TexteRemplacement(cache->GetImageRessource(u"PaletteDesCouleurs")),
              u"Couleur");
    // The text comes first and the resource name second. A text added this way takes the place of
    // the built-in "(X)".
    cache->AjouterTexteRemplacement(u"gris", u"CocheGrise");
    EXPECT_EQ(cache->TexteRemplacement(cache->GetImageRessource(u"CocheGrise")), u"gris");
}

TEST_F(Images, LaBaliseImgNommeLaRessource) {
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    // No picture is registered under "x": the tag is made from the name. Empty margins, title and
    // id leave no attribute behind, only the double space before resourceid, which the comparison
    // includes.
    EXPECT_EQ(cache->GetBaliseImageRessource(u"x", {}, u"", u""), u"<img  resourceid=\"x\"/>");
    // The rectangle is given as left, top, right, bottom, while CSS wants top, right, bottom,
    // left: {1, 2, 3, 4} becomes 2, 3, 4, 1.
    EXPECT_EQ(cache->GetBaliseImageRessource(u"x", {1, 2, 3, 4}, u"", u""),
              u"<img style=\"margin: 2px 3px 4px 1px;\"  resourceid=\"x\"/>");
    // The title is free text, so quotes and angle brackets must be escaped or they would end the
    // attribute or open a tag.
    EXPECT_EQ(cache->GetBaliseImageRessource(u"x", {}, u"a\"b<c", u"i1"),
              u"<img id=\"i1\" title=\"a&quot;b&lt;c\"  resourceid=\"x\"/>");
}

TEST_F(Images, LePremierTraitementInscritLEmporte) {
    Inscrire(u"Source", Degrade(6, 6));
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    const RefPtr<TTraitementCouleur> bleu = Creer<TTraitementCouleur>(clBlue, u"Source");
    const RefPtr<TTraitementCouleur> vert = Creer<TTraitementCouleur>(clLime, u"Source");
    cache->AjouterTraitement(cache->CleCache(u"Traitee"), bleu.get());
    // Same key as the line before: the second registration must neither replace the first nor run
    // after it.
    cache->AjouterTraitement(cache->CleCache(u"Traitee"), vert.get());
    TGraphic* image = cache->GetImageRessource(u"Traitee");
    EXPECT_EQ(image->Width(), 6);  // loaded from the treatment's source
    EXPECT_EQ(PixelDe(image, 3, 3), clBlue);
    // Counted before the clone below, which runs the treatment once more.
    EXPECT_EQ(bleu->Appels, 1);
    EXPECT_EQ(vert->Appels, 0);
    // The picture keeps the name that was asked for, although its pixels come from "Source"; the
    // clone further down carries the source's name instead.
    EXPECT_EQ(static_cast<TVXPngImage*>(image)->FNomRessource, u"Traitee");
    // A clone loads the source again and applies the same treatment.
    const auto clone = static_cast<TVXPngImage*>(image)->CloneNoDPI();
    EXPECT_EQ(PixelDe(clone.get(), 0, 0), clBlue);
    EXPECT_EQ(clone->FNomRessource, u"Source");
}

TEST_F(Images, LesAccesseursPassentParLeDictionnaire) {
    // The free functions need a cache registered in the dictionary and throw when there is none,
    // so this check must come before the registration.
    EXPECT_THROW(GetImageRessource(u"x"), EExtensionNonSupportee_GraveNePasIgnorer);
    const RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    // One object answers for both interfaces, the cache and the replacement texts.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionCacheImages::IID, IFournisseurTexteRemplacementImage::IID},
        static_cast<IGestionCacheImages*>(cache.get()));
    TGraphic* image = GetImageRessource(u"x");
    // The same pointer shows that the free function uses the registered cache and does not load on
    // its own.
    EXPECT_EQ(image, cache->GetImageRessource(u"x"));
    EXPECT_EQ(GetBaliseImageRessource(u"x", {}, u"", u""), u"<img  resourceid=\"x\"/>");
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

TEST_F(Images, LesImagesSeMettentALEchelleDeLEcranAuChargement) {
    Inscrire(u"Echelle", Degrade(10, 20));
    {
        const auto image = ChargerPngRessource(u"Echelle");
        EXPECT_EQ(image->Width(), 10);
        EXPECT_FALSE(image->FUpscaled);
        // The counter is already 1 at 96 DPI, where nothing was enlarged, so FUpscaled is the
        // field that tells whether the size changed.
        EXPECT_EQ(image->FUpscaleCnt, 1);
    }
    DefinirDpi(144);
    const auto image = ChargerPngRessource(u"Echelle");
    // 10 x 144 / 96 = 15, and for the height 20 x 144 / 96 = 30.
    EXPECT_EQ(image->Width(), 15);
    EXPECT_EQ(image->Height(), 30);
    EXPECT_TRUE(image->FUpscaled);
    // CloneNoDPI gives the size the picture was designed at, CloneDPI the size for the current
    // screen.
    EXPECT_EQ(image->CloneNoDPI()->Width(), 10);
    EXPECT_EQ(image->CloneDPI()->Width(), 15);

    TBitmap transparent;
    // The bitmap starts out empty: the call gives it the picture's size and sets the key colour as
    // its transparent one.
    image->InitTransparentBitmap(transparent, clFuchsia);
    EXPECT_EQ(transparent.Width(), 15);
    EXPECT_TRUE(transparent.Transparent);
    EXPECT_EQ(transparent.TransparentColor(), clFuchsia);
}

TEST_F(Images, AuDessusDe96DpiLeMaitreDoubleDonneLesPixels) {
    // The 96-DPI picture is plain blue, its double master a gradient: which
    // one the pixels come from shows.
    QImage bleu(10, 20, QImage::Format_ARGB32);
    bleu.fill(qRgba(0, 0, 255, 255));
    Inscrire(u"Nette", bleu);
    // The master is found by name alone, the base name plus the suffix, and has exactly twice the
    // sides of the 10 x 20 picture.
    Inscrire(String(u"Nette") + kSuffixeMaitreDouble, Degrade(20, 40));
    Inscrire(u"SansMaitre", bleu);
    // The cases cover each choice: at 96 DPI the plain picture even though a master exists, at 192
    // the master unscaled, at 144 the master reduced from 20 x 40 to 15 x 30, and without a master
    // the small picture enlarged.
    struct Cas {
        const char16_t* Nom;
        int Dpi;
        int Largeur, Hauteur;
        QImage Attendue;
    } const cas[] = {
        {u"Nette", 96, 10, 20, bleu},
        {u"Nette", 192, 20, 40, Degrade(20, 40)},
        {u"Nette", 144, 15, 30,
         Degrade(20, 40).scaled(15, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
        {u"SansMaitre", 192, 20, 40,
         bleu.scaled(20, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
    };
    for (const Cas& c : cas) {
        DefinirDpi(c.Dpi);
        const auto image = ChargerPngRessource(c.Nom);
        const std::string quoi = Utf16VersUtf8(c.Nom) + " " + std::to_string(c.Dpi);
        EXPECT_EQ(image->Width(), c.Largeur) << quoi;
        EXPECT_EQ(image->Height(), c.Hauteur) << quoi;
        // The size it was designed at is the 96-DPI picture's.
        EXPECT_EQ(image->LargeurNoDPI(), 10) << quoi;
        EXPECT_EQ(image->HauteurNoDPI(), 20) << quoi;
        // The name stays the one asked for, without the suffix, even when the master gave the
        // pixels.
        EXPECT_EQ(image->FNomRessource, c.Nom) << quoi;
        // Both sides are brought to one format first, since QImage compares pictures of different
        // formats as unequal.
        EXPECT_TRUE(image->Image().convertToFormat(QImage::Format_ARGB32) ==
                    c.Attendue.convertToFormat(QImage::Format_ARGB32))
            << quoi;
        // A copy keeps the designed size; a clone at its own size is the
        // 96-DPI picture.
        TVXPngImage copie;
        // Assign must carry the designed size along: at 192 DPI the copy is 20 wide, and working
        // from its width alone would lose the 10.
        copie.Assign(*image);
        EXPECT_EQ(copie.LargeurNoDPI(), 10) << quoi;
        EXPECT_EQ(image->CloneNoDPI()->Width(), 10) << quoi;
    }
}

TEST_F(Images, UneBandeSeDecoupeEnEtatsDeLargeurEntiere) {
    // 95 does not divide by 6: each state gets 95 / 6 = 15 whole columns and the last 5 columns
    // belong to no state.
    Inscrire(u"Bande", Degrade(95, 5));
    const auto bande = ChargerPngRessource(u"Bande");
    ASSERT_EQ(bande->Header().ColorType, COLOR_RGBALPHA);
    TVXPngImage etat;
    // State 2, counted from 0, starts at column 2 x 15 = 30.
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(etat, *bande, 2, 6);
    EXPECT_EQ(etat.Width(), 15);
    EXPECT_EQ(etat.Height(), 5);
    // Columns 30 to 44, with their alpha.
    EXPECT_EQ(qRed(etat.Image().pixel(0, 0)), 30);
    EXPECT_EQ(qRed(etat.Image().pixel(14, 0)), 44);
    // Row 3 of the gradient has alpha 255 - 3 = 252, so the alpha was copied and not blended or
    // reset.
    EXPECT_EQ(qAlpha(etat.Image().pixel(0, 3)), 252);
    EXPECT_EQ(etat.FNomRessource, u"Bande");

    TVXPngImage entiere;
    // With a single state the whole strip is the state.
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(entiere, *bande, 0, 1);
    EXPECT_EQ(entiere.Width(), 95);

    // A palette strip is not cut.
    Inscrire(u"BandePalette", Degrade(12, 2).convertToFormat(QImage::Format_Indexed8));
    const auto palette = ChargerPngRessource(u"BandePalette");
    // Makes sure the indexed image really came back as a palette PNG; otherwise the check below
    // would test nothing.
    ASSERT_EQ(palette->Header().ColorType, COLOR_PALETTE);
    TVXPngImage vide;
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(vide, *palette, 1, 6);
    // The target is left empty and no exception is thrown, so callers must be ready for an empty
    // state.
    EXPECT_TRUE(vide.Empty());
}

TEST_F(Images, UnEtatAJourNEstPasRedecoupe) {
    Inscrire(u"BandeA", Degrade(60, 10));
    // Mirrored so that the two strips differ at the column looked at: column 40 of this one has
    // red 59 - 40 = 19.
    Inscrire(u"BandeB", Degrade(60, 10).mirrored(true, false));
    const auto a = ChargerPngRessource(u"BandeA");
    const auto b = ChargerPngRessource(u"BandeB");
    TGraphicsEtats etats;
    TGestionPngImage::AddOrUpdateState(etats, a.get(), FBITI_MouseOn, 6);
    ASSERT_TRUE(etats[FBITI_MouseOn]);
    // Six states of 60 / 6 = 10 columns; red 40 means the state was cut at index 4.
    EXPECT_EQ(qRed(etats[FBITI_MouseOn]->Image().pixel(0, 0)), 40);
    // Same resolution: the entry is kept, whatever the strip.
    TGestionPngImage::AddOrUpdateState(etats, b.get(), FBITI_MouseOn, 6);
    // A new cut from the second strip would show 19 here. Whoever changes the strip without
    // changing the resolution has to clear the entry first.
    EXPECT_EQ(qRed(etats[FBITI_MouseOn]->Image().pixel(0, 0)), 40);
    // A null strip is accepted and leaves an empty entry, so the entry must be tested before use.
    TGestionPngImage::AddOrUpdateState(etats, nullptr, FBITI_Normal, 6);
    EXPECT_FALSE(etats[FBITI_Normal]);
    // Another resolution: cut again and scaled.
    DefinirDpi(144);
    TGestionPngImage::AddOrUpdateState(etats, a.get(), FBITI_MouseOn, 6);
    // The strip was loaded at 96 DPI, so its state is 10 x 10; at 144 DPI it is scaled to 10 x 1.5
    // = 15 on both sides.
    EXPECT_EQ(etats[FBITI_MouseOn]->Width(), 15);
    EXPECT_EQ(etats[FBITI_MouseOn]->Height(), 15);
}

TEST_F(Images, LImageDErreurASixCarresBarres) {
    TVXPngImage image;
    TGestionPngImage::GenericPngLoadFromRessError(&image, 10);
    ASSERT_EQ(image.Width(), 60);
    ASSERT_EQ(image.Height(), 10);
    const std::uint32_t couleurs[6] = {0xC0DCC0, 0xC0C0C0, 0xF0CAA6, 0x00008B, 0x2FFFAD, 0x7280FA};
    for (int i = 0; i < 6; ++i) {
        // On row 1 the diagonals pass at columns 1 and 8 of a square, so column 5 shows the fill
        // colour.
        EXPECT_EQ(PixelDe(&image, i * 10 + 5, 1).Valeur(), couleurs[i]) << i;
        EXPECT_EQ(PixelDe(&image, i * 10 + 2, 2), clBlack) << i;  // on a diagonal
        // The other diagonal: in a square of side 10 its column and row add up to 9, here 7 + 2.
        EXPECT_EQ(PixelDe(&image, i * 10 + 7, 2), clBlack) << i;
    }
    // A null picture is accepted: the call only has to return.
    TGestionPngImage::GenericPngLoadFromRessError(nullptr, 10);
}

TEST_F(Images, RedimensionnerSansChangementNeToucheARien) {
    TBitmap b;
    b.Assign(Degrade(10, 10));
    // A requested width of 1 leaves the bitmap at its own size, even though the height asked
    // differs too.
    RedimensionnerGraphic(b, 1, 100);
    EXPECT_EQ(b.Width(), 10);
    RedimensionnerGraphic(b, 10, 10);
    EXPECT_EQ(qRed(b.Image().pixel(9, 0)), 9);  // untouched, not resampled
    // The proportions are not kept: a square bitmap takes exactly the 20 x 40 asked for.
    RedimensionnerGraphic(b, 20, 40);
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 40);
}

TEST(Wic, LesCodesDErreurParNom) {
    // The match is exact: the last code is one below the first and still gets the general text, as
    // does 0.
    const std::pair<std::uint32_t, const char16_t*> cas[] = {
        {0x88982F07, u"WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
        {0, u"Unknown WinCodec Error"},
        {0x898, u"FACILITY_WINCODEC_ERR"},
        {0x80070057, u"WINCODEC_ERR_INVALIDPARAMETER"},
        {0x88982F95, u"WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
        {0x88982F06, u"Unknown WinCodec Error"},
    };
    // The table holds unsigned values because several codes have the top bit set; the cast hands
    // the same bits to the signed parameter.
    for (const auto& [code, nom] : cas)
        EXPECT_EQ(WicErreurVersTexte(static_cast<std::int32_t>(code)),
                  String(u"Erreur lors de l'utilisation de windowscodecs.dll (ERR ") + nom + u")");
}

TEST(RessourcesImages, LesAutresGenres) {
    // Unlike an absent PNG, which becomes a transparent square, an absent JPEG or bitmap throws,
    // so callers must handle the exception.
    EXPECT_THROW(ChargerJpegRessource(u"Absente"), EResNotFound);
    EXPECT_THROW(ChargerBitmapRessource(u"Absente"), EResNotFound);
}

// The shield at every side asked: a clear background around an opaque
// body whose left half is darker than its right one; drawn from the
// master above 16 px, so that a large shield keeps the outline's
// one-pixel-scale detail instead of a blown-up 16-px picture.
TEST(RessourcesImages, LeBouclierAChaqueCote) {
    for (const int cote : {13, 16, 20, 32}) {
        SCOPED_TRACE(cote);
        // Starts at a size that is never asked for, so the checks below prove that the loader sets
        // the size itself.
        TBitmap b(3, 3);
        ASSERT_TRUE(ChargerIconeBouclierUAC(b, cote));
        ASSERT_EQ(b.Width(), cote);
        ASSERT_EQ(b.Height(), cote);
        const QImage& i = b.Image();
        EXPECT_EQ(qAlpha(i.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(i.pixel(cote - 1, 0)), 0);
        EXPECT_EQ(qAlpha(i.pixel(0, cote - 1)), 0);
        // Samples at three and seven tenths of the side, halfway down: columns 3 and 9 for side
        // 13, columns 9 and 22 for side 32. They stay inside the body and on either side of the
        // middle.
        const QColor gauche = i.pixelColor(cote * 3 / 10, cote / 2);
        const QColor droite = i.pixelColor(cote * 7 / 10, cote / 2);
        EXPECT_EQ(gauche.alpha(), 255);
        EXPECT_EQ(droite.alpha(), 255);
        EXPECT_GT(gauche.blue(), gauche.red() + 60);
        EXPECT_LT(gauche.lightness(), droite.lightness());
    }
    // At 32 px the picture is the master itself, not the 16-px one blown up.
    TDonneesRessource maitre;
    // Read straight from the registry, so the expected picture does not depend on the loader being
    // tested.
    ASSERT_TRUE(RegistreRessources::Trouver(RT_RCDATA, String(kNomBouclierUAC) + u"@2x", maitre));
    const QImage attendu = QImage::fromData(reinterpret_cast<const uchar*>(maitre.Vue.data()),
                                            static_cast<int>(maitre.Vue.size()))
                               .convertToFormat(QImage::Format_ARGB32);
    TBitmap grand;
    ASSERT_TRUE(ChargerIconeBouclierUAC(grand, 32));
    EXPECT_EQ(grand.Image().convertToFormat(QImage::Format_ARGB32), attendu);
    // The one-argument form: 16 px at the screen's resolution.
    TBitmap ecran;
    ASSERT_TRUE(ChargerIconeBouclierUAC(ecran));
    EXPECT_EQ(ecran.Width(), VXDPI::ValeurSelonDPI(kCoteBouclierUAC));
}

// Without its picture the program has no shield: the bitmap is left as it
// is and the callers draw their own mark.
TEST(RessourcesImages, SansSonImagePasDeBouclier) {
    TDonneesRessource donnees;
    ASSERT_TRUE(RegistreRessources::Trouver(RT_RCDATA, kNomBouclierUAC, donnees));
    // A copy of the bytes, made before the entry is removed, so that what is put back does not
    // depend on the removed entry.
    const Octets octets(donnees.Vue.begin(), donnees.Vue.end());
    ASSERT_TRUE(RegistreRessources::Retirer(RT_RCDATA, kNomBouclierUAC));
    TBitmap b(3, 3);
    const bool charge = ChargerIconeBouclierUAC(b, 16);
    // Put back before anything is checked, so that a failed check cannot leave the program without
    // its shield for later tests.
    RegistreRessources::Inscrire(RT_RCDATA, kNomBouclierUAC, octets);
    EXPECT_FALSE(charge);
    EXPECT_EQ(b.Width(), 3);
    // The earlier failure is not remembered: once the resource is back, the next call loads it.
    EXPECT_TRUE(ChargerIconeBouclierUAC(b, 16));
}

TEST(PressePapiersImages, UneImageDuPressePapiersDevientUnGraphic) {
    int fabriques = 0;
    // The caller chooses the class of picture to create; counting the calls shows when one is
    // really made.
    const auto fabrique = [&]() -> std::unique_ptr<TGraphic> {
        ++fabriques;
        return std::make_unique<TVXPngImage>();
    };
    Clipboard().SetAsText(u"du texte seulement");
    EXPECT_EQ(TVXClipboard::CreateGraphicFromClipboard(fabrique), nullptr);
    // The clipboard's content is examined before anything is created, so text alone costs no
    // object.
    EXPECT_EQ(fabriques, 0);

    TBitmap source;
    source.Assign(Degrade(7, 3));
    Clipboard().Assign(source);
    const auto graphic = TVXClipboard::CreateGraphicFromClipboard(fabrique);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(fabriques, 1);
    EXPECT_EQ(graphic->Width(), 7);
    EXPECT_EQ(graphic->Height(), 3);
    Clipboard().Clear();
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The image tracer collects while the test is on.
class ImagesTracees : public Images {
protected:
    // Order matters: tracing is switched on first, then the lists are emptied, so the test starts
    // with nothing collected.
    void SetUp() override {
        Images::SetUp();
        TDebuggerListeImage::DefinirTestActivation([] { return true; });
        TDebuggerListeImage::Reset();
    }
    void TearDown() override {
        TDebuggerListeImage::Reset();
        // The activation test is shared by the whole program; left in place, it would keep tracing
        // on for the tests that follow.
        TDebuggerListeImage::DefinirTestActivation(nullptr);
        Images::TearDown();
    }
};

TEST_F(ImagesTracees, UneImageDessineeDonneSonNomAuTraceur) {
    TVXPngImage image;
    image.Assign(*ChargerPngRessource(u"Absente"));  // not a resource image: no name
    image.FNomRessource = u"Dessinee";
    // Neither the failed load, nor Assign, nor setting the name traces anything; only drawing
    // does, as checked below.
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Count(), 0);
    TBitmap surface(30, 30);
    surface.Canvas().Draw(0, 0, image);
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Items(), (std::vector<String>{u"Dessinee"}));
}

TEST_F(ImagesTracees, EnModeLangueLaCleCompteLaLangue) {
    Inscrire(u"Source", Degrade(6, 6));
    const RefPtr<TTraitementCouleur> vert = Creer<TTraitementCouleur>(clLime, u"Source");
    const RefPtr<TGestionCacheImages> avecLangue = Creer<TGestionCacheImages>(1, false);
    // A treatment registered under the key with the language serves mode 1.
    avecLangue->AjouterTraitement(avecLangue->CleCache(u"Lang") + u"-L1036", vert.get());
    EXPECT_EQ(PixelDe(avecLangue->GetImageRessource(u"Lang"), 1, 1), clLime);
    const RefPtr<TGestionCacheImages> sansLangue = Creer<TGestionCacheImages>(0, false);
    sansLangue->AjouterTraitement(sansLangue->CleCache(u"Lang") + u"-L1036", vert.get());
    OublierImagesRessourcesAbsentes();
    // Mode 0 does not find the treatment under the longer key, so it tries to load "Lang" itself,
    // which is not registered and therefore ends up in the absent list.
    sansLangue->GetImageRessource(u"Lang");
    EXPECT_EQ(ImagesRessourcesAbsentes(), (std::vector<String>{u"Lang"})) << "not found";
    OublierImagesRessourcesAbsentes();
    // A load traces the resource read (a failed one nothing); a cached
    // image traces the name asked.
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Items(), (std::vector<String>{u"Source"}));
    avecLangue->GetImageRessource(u"Lang");
    // "Lang" is listed ahead of "Source" although it was traced after it.
    EXPECT_EQ(TDebuggerListeImage::Liste(dtPng).Items(), (std::vector<String>{u"Lang", u"Source"}));
}

}  // namespace
}  // namespace vx
