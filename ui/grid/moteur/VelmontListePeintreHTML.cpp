// The HTML members of the grid's paint procedures: a first form that fills
// the cell; the full painter replaces it.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx {

THtmlDocument& TVelmontListe::DocumentHtml() {
    if (!FDocumentHtml) FDocumentHtml = std::make_unique<THtmlDocument>();
    return *FDocumentHtml;
}

void TVelmontListe::DefinirHTML(const String&) {}

TRect TVelmontListe::DrawStdHTML(const TRect& ARect, const String&,
                                 const TListKlxDrawState& AState, bool) {
    FillStdCell(ARect, AState);
    return ARect;
}

TRect TVelmontListe::DrawStdHTMLCache(const TRect& ARect, THtmlDocument*,
                                      const TListKlxDrawState& AState, THtmlContent*, bool) {
    FillStdCell(ARect, AState);
    return ARect;
}

TRect TVelmontListe::DessinerCelluleHTML(const TRect& ARect, THtmlDocument&,
                                         const TListKlxDrawState& AState, THtmlContent*,
                                         TModeCelluleHTML, bool) {
    FillStdCell(ARect, AState);
    return {};
}

String TVelmontListe::TexteHTMLCellule(const String&, const std::vector<TColor>&,
                                       const TFontStyles&) {
    return {};
}

String TVelmontListe::TexteHTMLCelluleLargeur(const String&, const std::vector<TColor>&,
                                              const TFontStyles&, std::int32_t) {
    return {};
}

}  // namespace vx
