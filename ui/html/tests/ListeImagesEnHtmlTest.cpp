// The developer's table of the images a window draws, from the image trace.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "foundation/streams/RegistreRessources.h"
#include "foundation/traces/TracePngEcran.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/PompeQt.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/ListeImagesEnHtml.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// Checks the HTML table that ListeImagesEnHtml builds from what controls report while they paint.
// Two nested controls run a lambda in Paint that traces a raw text, a resource or a glyph to
// TDebuggerListeImage, and the listing turns those reports into rows grouped by kind. The trace,
// the resource, the extension and the resolution are set through static or free functions, so
// SetUp installs them before the form is shown and TearDown takes them away again.
constexpr Char kBug = 0xF188;

// Stands for drawing code: what it paints goes to the trace.
class TControleTrace : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::function<void()> Dessin;

protected:
    void Paint() override {
        // An empty std::function throws when called, so a control without a lambda paints nothing
        // instead.
        if (Dessin) Dessin();
    }
};

Octets Png(int ACote) {
    QImage image(ACote, ACote, QImage::Format_ARGB32);
    // A QImage created from a size has uninitialised pixels; filling it gives the file a defined,
    // opaque content.
    image.fill(qRgba(10, 20, 30, 255));
    QByteArray donnees;
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return Octets(donnees.begin(), donnees.end());
}

// A shown form whose outer control holds an inner one; the image cache is
// registered and one 16 × 16 resource, "Carre16".
class ListeImages : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirDpi(96);
        RegistreRessources::Inscrire(RT_RCDATA, u"Carre16", Png(16));
        // The registry is given a plain pointer. FCache holds its reference until the fixture is
        // destroyed, which comes after TearDown has removed the extension.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID}, static_cast<IGestionCacheImages*>(FCache.get()));
        TDebuggerListeImage::DefinirFournisseurNomsGlyphes([] {
            return std::vector<TypeNomGlyphe>{{u"C_icon_bug", kBug}};
        });
        FForme.SetBounds(0, 0, 200, 100);
        FExterieur = new TControleTrace(&FForme);
        FExterieur->SetParent(&FForme);
        FExterieur->SetBounds(0, 0, 150, 80);
        FInterieur = new TControleTrace(&FForme);
        // Being a child of the outer control is what brings the inner one into a listing of the
        // outer one.
        FInterieur->SetParent(FExterieur);
        FInterieur->SetBounds(5, 5, 40, 40);
        FExterieur->Dessin = [] { TDebuggerListeImage::TraceTexteBrut(u"brut"); };
        FInterieur->Dessin = [] {
            TDebuggerListeImage::TraceImgRessource(u"Carre16");
            TDebuggerListeImage::TraceOrnafontChar(String(1, kBug));
        };
        FForme.Show();
        // Lets the pending events run, so that the painting caused by Show is over before a test
        // begins.
        tests::Pomper();
    }
    void TearDown() override {
        TDebuggerListeImage::DefinirTestActivation(nullptr);
        TDebuggerListeImage::DefinirFournisseurNomsGlyphes(nullptr);
        TDebuggerListeImage::Reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
        RegistreRessources::Retirer(RT_RCDATA, u"Carre16");
        DefinirDpi(0);
    }

    // Declared before the form, hence destroyed after it: the cache is still there while the form
    // and its controls go.
    RefPtr<TGestionCacheImages> FCache{Creer<TGestionCacheImages>(0, false)};
    TForm FForme{nullptr};
    TControleTrace* FExterieur = nullptr;
    TControleTrace* FInterieur = nullptr;
};

TEST_F(ListeImages, SansTraceLaListeEstVide) {
    TDebuggerListeImage::DefinirTestActivation([] { return false; });
    // Starts with a text so that the test sees the result being emptied, not merely left alone.
    String resultat = u"ancien";
    ListeImagesEnHtml(resultat, FExterieur, false);
    EXPECT_EQ(resultat, String());
}

// Only the outer control is passed, yet the inner one's rows are expected. Sections do not follow
// the order of tracing: the inner control reports Carre16 before the glyph, but Ornafont comes
// first.
TEST_F(ListeImages, UneSectionParGenreDansLOrdreAvecLesFenetresEnfants) {
    TDebuggerListeImage::DefinirTestActivation([] { return true; });
    TDebuggerListeImage::TraceTexteBrut(u"d'avant");  // the trace starts afresh
    String resultat;
    ListeImagesEnHtml(resultat, FExterieur, false);
    // The glyph's cell comes from BaliseOrnafontSimple, so its markup is not fixed here, while the
    // rest is compared character by character.
    const String attendu =
        u"<table border=\"1\">"
        u"<tr><th>Ornafont</th></tr><tr><td>#F188</td><td> C_icon_bug</td><td>" +
        VXHTMLUtils::BaliseOrnafontSimple(kBug, clBlack, u"", 12, u"") +
        u"</td></tr>"
        u"<tr><th>PngImage</th></tr><tr><td>Carre16</td><td><img  resourceid=\"Carre16\"/></td>"
        u"<td style=\"text-align: right;\">&nbsp;16</td><td style=\"text-align: center;\">x</td>"
        u"<td>16&nbsp;</td></tr>"
        u"<tr><th>Texte brut</th></tr><tr><td>brut</td></tr>"
        u"</table>";
    EXPECT_EQ(resultat, attendu);
}

TEST_F(ListeImages, AvecImagesLesPicturesSontEnLigne) {
    TDebuggerListeImage::DefinirTestActivation([] { return true; });
    String resultat;
    // Lists the inner control with pictures on: the resource must turn into inline data, with no
    // resourceid left.
    ListeImagesEnHtml(resultat, FInterieur, true);
    EXPECT_NE(resultat.find(u"<td>Carre16</td><td><img  src=\"data:image/png;base64,"),
              String::npos);
    EXPECT_EQ(resultat.find(u"resourceid="), String::npos);
    // The listing goes down to child windows but not up to the parent, whose text must be absent.
    EXPECT_EQ(resultat.find(u"Texte brut"), String::npos) << "the outer control was not asked";
    EXPECT_NE(resultat.find(u"<td> C_icon_bug</td><td><img "), String::npos)
        << "the glyph as a picture";
}

}  // namespace
}  // namespace vx
