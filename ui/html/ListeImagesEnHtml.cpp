/*
 * Repaints a component and turns what the debug trace noted meanwhile into one HTML table. The
 * trace, held by TDebuggerListeImage, is the only link between painting and listing, so it is
 * emptied first, filled by the repaint, then read back kind by kind. Small helpers build one row
 * per traced text: icon-font characters with their names, resource images with their size, raw
 * texts as they are. The flag for real pictures only changes how the picture cell is made.
 */
#include "ui/html/ListeImagesEnHtml.h"

#include "foundation/streams/BytesStream.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/ImagesOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/ImagePng.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

using namespace VXHTMLUtils;

constexpr int kCoteGlyphe = 20;
constexpr int kTaillePoliceGlyphe = 12;

// Graphic controls paint with their parent: only windowed ones are asked.
void RepeindreFenetres(TWinControl& AFenetre) {
    AFenetre.Repaint();
    for (int i = 0; i < AFenetre.ControlCount(); ++i)
        if (auto* enfant = dynamic_cast<TWinControl*>(AFenetre.Controls(i)))
            RepeindreFenetres(*enfant);
}

String GraphicVersBaliseImg(const TGraphic* AImage) {
    std::uint8_t format;
    // A null image fails both casts and gives an empty string, as does a graphic of another class;
    // LignePng relies on this for a name without an image.
    if (dynamic_cast<const TPngImage*>(AImage))
        format = fiPng;
    else if (dynamic_cast<const TBitmap*>(AImage))
        format = fiBmp;
    else
        return {};
    TBytesStream flux;
    AImage->SaveToStream(flux);
    return OctetsVersBaliseImg(flux.GetContenu(), format, {}, u"", u"");
}

// Each character adds two cells, but only the first one is drawn: "AB" gives four text cells, then
// one glyph cell showing A.
String LigneOrnafont(const String& ACaracteres, bool AAvecImages) {
    String cellules;
    for (const Char c : ACaracteres) {
        const String codeEtNom = CodeEtNomGlyphe(c);
        // The text is cut at its first colon, "x:y" giving x and y. Without a colon, npos + 1
        // wraps to 0 and both cells show the whole text.
        const auto deuxPoints = codeEtNom.find(u':');
        cellules += Format(u"<td>%s</td><td>%s</td>",
                           {codeEtNom.substr(0, deuxPoints), codeEtNom.substr(deuxPoints + 1)});
    }
    if (cellules.empty()) cellules = u"<td></td>";
    String glyphe;
    if (!ACaracteres.empty()) {
        const Char premier = ACaracteres.front();
        glyphe = AAvecImages
                     ? BaliseImageInfoChar(
                           kCoteGlyphe,
                           TypeInfoChar::CreateBasic(premier, clBlack, efsNormal, rNormal), clBlack)
                     : BaliseOrnafontSimple(premier, clBlack, u"", kTaillePoliceGlyphe, u"");
    }
    return Format(u"<tr>%s<td>%s</td></tr>", {cellules, glyphe});
}

String LignePng(const String& ANom, bool AAvecImages) {
    // Fetched even when only a tag is wanted, since the size columns need it; a null image gives 0
    // x 0.
    const TGraphic* image = GetImageRessource(ANom);
    const String html =
        AAvecImages ? GraphicVersBaliseImg(image) : GetBaliseImageRessource(ANom, {}, u"", u"");
    const int largeur = image ? image->Width() : 0;
    const int hauteur = image ? image->Height() : 0;
    return Format(
        u"<tr><td>%s</td><td>%s</td><td style=\"text-align: right;\">&nbsp;%d</td>"
        u"<td style=\"text-align: center;\">x</td><td>%d&nbsp;</td></tr>",
        {ANom, html, largeur, hauteur});
}

}  // namespace

void ListeImagesEnHtml(String& AResult, TComponent* AComponent, bool AAvecImages) {
    TDebuggerListeImage::Reset();
    AResult.clear();
    // The windowed case is tested first because it also repaints the children. The trace is read
    // right after, so Repaint must have painted before it returns.
    if (auto* fenetre = dynamic_cast<TWinControl*>(AComponent))
        RepeindreFenetres(*fenetre);
    else if (auto* controle = dynamic_cast<TControl*>(AComponent))
        controle->Repaint();

    for (const TDebugType genre : {dtOrnaChar, dtPng, dtTextBrut}) {
        const TypeEnsemble<String> textes = TDebuggerListeImage::Liste(genre);
        // Only the kinds something was traced for have a section.
        if (textes.Count() == 0) continue;
        String section;
        switch (genre) {
            case dtOrnaChar:
                section = u"<tr><th>Ornafont</th></tr>";
                break;
            case dtPng:
                section = u"<tr><th>PngImage</th></tr>";
                break;
            case dtTextBrut:
                section = u"<tr><th>Texte brut</th></tr>";
                break;
        }
        for (const String& texte : textes) {
            switch (genre) {
                case dtOrnaChar:
                    section += LigneOrnafont(texte, AAvecImages);
                    break;
                case dtPng:
                    section += LignePng(texte, AAvecImages);
                    break;
                case dtTextBrut:
                    section += Format(u"<tr><td>%s</td></tr>", {texte});
                    break;
            }
        }
        AResult += section;
    }
    // The table tags go on last, so an empty trace leaves an empty string and not an empty table.
    if (!AResult.empty()) AResult = u"<table border=\"1\">" + AResult + u"</table>";
}

}  // namespace vx
