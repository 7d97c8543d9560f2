// Fuzz target: outside text (server messages, journal lines, user names)
// parsed into an HTML document and styled.
//
// Input: one byte of options (bit 0: the text is UTF-16 code units, else
// UTF-8; bits 1-2: the target's resolution; bit 3: the text is also
// appended to a first document; bit 4: the layout only measures), then the text. The parse must
// never raise; every node must be in the tree once and in the flat list once, belong to the
// document, and style and dump without raising. The document is then laid
// out at one width with the fixed-metrics host: nothing raises, the rect
// used starts where the drawing rect does, a second draw at the same
// width (which reuses the measured lines) places every node as the first,
// so do paintings told that only a strip shows (which step over what lies
// outside it), and a measuring draw of the same text is as tall as the
// painting.

#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/Dpi.h"

namespace {

// Large enough for the shapes whose cost once grew faster than their size
// (tables nested deep, long runs of lone "&"): a slow unit is a finding.
constexpr std::size_t kTailleMax = 1024 * 1024;

void Verifier(bool ACondition) {
    if (!ACondition) std::abort();
}

void Parcourir(const vx::THtmlContent& ANoeud, const vx::THtmlDocument& ADocument,
               std::set<const vx::THtmlContent*>& AVus) {
    for (const auto& e : ANoeud.FChildNodes) {
        Verifier(e->FParent == &ANoeud);
        Verifier(e->FDocument == &ADocument);
        Verifier(AVus.insert(e.get()).second);
        Parcourir(*e, ADocument, AVus);
    }
}

void VerifierArbre(vx::THtmlDocument& ADocument) {
    std::set<const vx::THtmlContent*> vus;
    Parcourir(ADocument, ADocument, vus);
    const std::set<const vx::THtmlContent*> plats(ADocument.FFlatChildNodes.begin(),
                                                  ADocument.FFlatChildNodes.end());
    Verifier(plats.size() == ADocument.FFlatChildNodes.size());
    Verifier(plats == vus);
    Verifier(!vx::DumpArbre(ADocument).empty() || vus.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::ActiverPixelsPhysiques();
    // Image plugins need the application object; it lives as long as the program.
    static QGuiApplication application(*argc, *argv);
    // Images in data URIs stay small, so that the memory limit is never the finding.
    vx::DefinirPixelsMaxImage(1'000'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille < 1 || ATaille > kTailleMax) return 0;
    const std::uint8_t options = AOctets[0];
    vx::String texte;
    if (options & 1) {
        for (std::size_t i = 1; i + 1 < ATaille; i += 2)
            texte += static_cast<char16_t>(AOctets[i] | (AOctets[i + 1] << 8));
    } else {
        texte = vx::Utf8VersUtf16(AOctets + 1, ATaille - 1);
    }
    static constexpr int kResolutions[] = {96, 120, 144, 192};
    vx::THoteMetriquesFixes hote(kResolutions[(options >> 1) & 3]);
    const auto preparer = [&](vx::THtmlDocument& ADocument) {
        if (options & 8) {
            ADocument.SetHTMLString(u"<div><b>a</b><table><tr><td>c</td></tr></table></div>");
            Verifier(ADocument.PrepareDocument());
            ADocument.AppendDocument(texte);
        } else {
            ADocument.SetHTMLString(texte);
            ADocument.PrepareDocument();
        }
    };
    vx::THtmlDocument document(&hote);
    preparer(document);
    VerifierArbre(document);

    const vx::TRect zone{0, 0, 300, 1'000'000};
    const vx::TypeDrawOptions dessin = (options & 16) ? vx::TypeDrawOptions{vx::doCalcSize}
                                                      : vx::TypeDrawOptions{vx::doViewerMode};
    vx::TypeDrawErrors erreurs;
    const vx::TRect utilise = document.Draw(zone, dessin, erreurs);
    Verifier(utilise.Left == zone.Left && utilise.Top == zone.Top);
    Verifier(utilise.Bottom >= zone.Top);
    const vx::String premiere = vx::DumpDisposition(document);
    vx::TypeDrawErrors encore;
    Verifier(document.Draw(zone, dessin, encore) == utilise);
    Verifier(vx::DumpDisposition(document) == premiere);
    if (!(options & 16)) {
        // Paintings told that only a strip shows step over the blocks the
        // ones before laid out outside it: they leave the same layout.
        const int bas = std::max(utilise.Bottom, 1);
        for (const int haut : {0, bas / 2, bas - bas / 8, bas / 4}) {
            hote.DefinirZonePeinte({0, haut, 300, haut + 40});
            Verifier(document.Draw(zone, dessin, encore) == utilise);
            Verifier(encore == erreurs);
            Verifier(vx::DumpDisposition(document) == premiere);
        }
        hote.OublierZonePeinte();
    }
    if (!(options & 16) && !erreurs.Contient(vx::deNotFinished)) {
        // Callers size a window or a cell by a measure and then paint in it:
        // a measure is as tall as a painting that held the whole document
        // (a measure is never cut by the rectangle's height). Not always as
        // wide: a table grown to its width attribute measures at its natural
        // width.
        vx::THtmlDocument mesure(&hote);
        preparer(mesure);
        Verifier(mesure.Draw(zone, {vx::doCalcSize}, encore).Bottom == utilise.Bottom);
    }
    return 0;
}
