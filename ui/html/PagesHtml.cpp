// Page cuts for printing. A measuring draw with doMultiPages lays the whole
// document out and notes where pages should be cut (FSuggestedCuts); each
// painting draw with doMultiPages lays the document out again, shifted up
// past the pages already painted, and stops at its page's end with
// deNotFinished.

#include "ui/html/PagesHtml.h"

#include <algorithm>

#include "ui/html/DrawHTML.h"

namespace vx {

std::vector<int> THtmlDocument::GetPagesHeights(const TRect& APage, TypeDrawOptions AOptions) {
    AOptions.Inclure(doCalcSize);
    AOptions.Inclure(doMultiPages);
    TypeDrawErrors erreurs;
    Draw(APage, AOptions, erreurs);
    // Every page holds at most the measured page's height; the last one
    // holds the rest of the document.
    FPagesHeights.assign(FSuggestedCuts.size() + 1, std::max(1, FPageSize));
    return FPagesHeights;
}

int THtmlDocument::StartPages(int ATop) {
    const bool pages = FDrawOptions.Contient(doMultiPages);
    if (!pages || !IsPainting()) {
        ClearPageState();
        FPageSize = 0;
        if (pages) {
            // The rect of a measuring multi-page draw is one page.
            FMPOptions = FDrawOptions;
            FPageSize = std::max(1, FDestRect.Hauteur());
        }
        // A measure tells how tall the document is, paged or not: the rect
        // bounds its width, and the document is laid out to its end however
        // short the rect (callers measure to learn the height they need).
        if (!IsPainting()) FDestRect.Bottom = kCoordonneeMaxDessin;
        return ATop;
    }
    if (FPagesHeights.empty()) throw EMultiPageException(VXDrawHTML_RS_ErrorGetPagesHeights);
    FMPOptions = FDrawOptions;
    // The page index tells the first page, not the offset: with a rect
    // above the origin the first cut can be negative.
    if (FPageIndex <= 0) {
        FLastPageY = 0;
        FPageIndex = 0;
        FSumTopPages = FDestRect.Top;
        return ATop;
    }
    // No fixed cap on the document's height: only sums that would leave the
    // range of the coordinates stop the run.
    if (FLastPageY > kCoordonneeMaxDessin || FSumTopPages > kCoordonneeMaxDessin - FDestRect.Top)
        throw EContentException(VXDrawHTML_RS_ErrorPrintOverflow);
    // What was painted on the pages before lies above this page's top.
    const int debut = FDestRect.Top + FSumTopPages - FLastPageY;
    FSumTopPages += FDestRect.Top;
    return debut;
}

bool THtmlDocument::LimitePage(int& ADebut, int& ALimite) {
    const bool mesure = FMPOptions.Contient(doCalcSize);
    // A painting draw measuring a block before painting it cuts nothing: the
    // painting of the block that follows does.
    if (!mesure && !IsPainting()) return false;
    int page = FPageSize;
    if (!mesure) {
        if (FPageIndex < 0 || FPageIndex >= static_cast<int>(FPagesHeights.size()))
            throw EMultiPageException(VXDrawHTML_RS_ErrorIndexPage);
        page = FPagesHeights[static_cast<std::size_t>(FPageIndex)];
    }
    // A measure goes on past its cuts: its page starts at the last one.
    ADebut = mesure && !FSuggestedCuts.empty() ? FSuggestedCuts.back() : FDestRect.Top;
    ALimite = ADebut + page;
    return true;
}

bool THtmlDocument::TestOverflowPages(int ATop, int ABottom) {
    FSizeOverflow = false;
    if (FPageBreak) return false;
    int debutPage = 0;
    int limite = 0;
    if (!LimitePage(debutPage, limite) || ABottom <= limite) return false;
    int coupe = ATop;
    // The line at ATop may already be painted when its spacing, or the line
    // after it, is tested: while its content fits, the page ends where the
    // next line starts, so that no line is painted on two pages.
    const int ligne = FLineSize + FIncreaseLineInputTop + FIncreaseLineInputBottom;
    if (FLineSize > 0 && ATop + ligne <= limite) {
        coupe = std::min(ABottom, ATop + ligne + FLineSpacingPx);
        if (coupe <= limite) return false;
    }
    // A cut at the page's own top would only give an empty page, again and
    // again, for content taller than a page: that content is laid out from
    // the page's top and cut after.
    if (coupe <= debutPage) return false;
    CouperPage(coupe);
    return false;
}

bool THtmlDocument::BreakPageBefore(int ATop, int ABottom) {
    if (!FDrawOptions.Contient(doMultiPages) || FPageBreak) return false;
    int debutPage = 0;
    int limite = 0;
    // Something that already starts its page is laid out there whole, even
    // taller than the page: cutting before it would give the same page
    // again and again.
    if (!LimitePage(debutPage, limite) || ABottom <= limite || ATop <= debutPage) return false;
    CouperPage(ATop);
    return true;
}

void THtmlDocument::CouperPage(int AY) {
    if (FMPOptions.Contient(doCalcSize)) FSuggestedCuts.push_back(AY);
    BreakPage(AY);
}

void THtmlDocument::BreakPage(int AY) {
    if (!FDrawOptions.Contient(doMultiPages) || FPageBreak) return;
    FCurrentCut = AY;
    if (FMPOptions.Contient(doCalcSize)) return;
    FLastPageY += AY;
    FPageIndex += 1;
    FPageBreak = true;
    throw EMultiPageException(VXDrawHTML_RS_NouvellePage);
}

}  // namespace vx
