#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// A document laid out and painted with the font of fixed metrics: every
// character 8 px wide, lines of 16 px plus 6 px of spacing, a margin of 3.
struct TMiseEnPage {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;
    TRect Resultat;

    explicit TMiseEnPage(StringView ASource, TRect ARect = {0, 0, 200, 1000},
                         TypeDrawOptions AOptions = {doViewerMode}) {
        Document.SetHTMLString(ASource);
        Resultat = Document.Draw(ARect, AOptions, Erreurs);
    }
    std::string Dump() const { return Utf16VersUtf8(DumpDisposition(Document)); }
};

TEST(Disposition, Explore) {
    for (StringView s : {StringView(u"<p>a</p><p>b</p>"), StringView(u"abc def"),
                         StringView(u"<ul><li>a</li><li>b<ul><li>c</li></ul></li></ul>")}) {
        TMiseEnPage m(s);
        std::cout << m.Dump() << "---\n";
        for (auto& d : m.Hote.FDessins) std::cout << d << "\n";
        std::cout << m.Resultat.Right << "," << m.Resultat.Bottom << "\n";
    }
}

}  // namespace
}  // namespace vx
