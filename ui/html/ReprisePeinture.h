#pragma once
// What a painting walk keeps of a block it painted whole (or of a cell's
// content), so that a later painting whose target does not show it can
// step over it instead of laying it out again.
//
// The layout is one walk from the document's top: a block's place and
// everything after it follow from the walk's state when it starts. A block
// painted whole keeps that state at its start and at its end, the box its
// drawings covered (texts with room for their glyphs' overhang, pens with
// their width) and what its checks against the rect's bottom needed. A
// later painting of the same layout (same generation: nothing in the
// document, its rect's width or its options changed since) that reaches
// the block in the very same state, with a bottom that gives every check
// the same answer, and whose target shows nothing of that box, takes the
// end state and goes on: the block and all it holds keep the rects, marks
// and line records of the walk that painted them, which are the ones this
// walk would have written.

#include <cstdint>
#include <limits>

#include "foundation/objects/GardeSortie.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteFiltre.h"

namespace vx {

// The walk's state where a block starts or ends, as far as what follows
// depends on it.
struct TInstantaneMarche {
    TPosHtml Pos;
    int MaxX = 0;
    // The rect the block is laid out in; its bottom as a distance to the
    // document's bottom, which moves from one painting to the next.
    int RectGauche = 0, RectHaut = 0, RectDroite = 0, RectBasRelatif = 0;
    THtmlBlock* LastBlock = nullptr;
    THtmlBlock* CurrentUlOl = nullptr;
    THtmlContent* CurrInline = nullptr;
    THtmlContent* CurrContent = nullptr;
    int LiCounter = 0, LiLeftSpace = 0, LiIndent = 0;
    int LineSize = 0, IncreaseTop = 0, IncreaseBottom = 0;
    int LigneGauche = 0, LigneY = 0, LigneDecalage = 0;
    bool OlSequence = false, FirstOfTheLine = false, IgnoreSpace = false, TextHappened = false;
    bool SizeOverflow = false, PageBreak = false;
    TColor BckUpBrush = clNone, Brush = clNone, CouleurPolice = clNone;
    TPoliceHtml Police;
    TSizeHtml CurrTxtSize;
    TypeDrawOptions Options;
};

bool operator==(const TInstantaneMarche& A, const TInstantaneMarche& B);

struct TRepriseNoeud {
    std::uint64_t Generation = 0;
    // The record covers the content of a cell (the cell itself is placed
    // by its table every time) rather than a whole block.
    bool Contenu = false;
    int BasEnregistre = 0;
    TInstantaneMarche Debut;
    TInstantaneMarche Fin;
    TTraceMarche Trace;
};

// The host a stepping painting draws through: it hands every call on and
// adds what each drawing covers to the walk's trace.
class TTraceurEncre : public THoteFiltre {
public:
    TTraceurEncre(IHoteHtml& AHote, THtmlDocument& ADocument)
        : THoteFiltre(AHote), FDocument(ADocument) {}

protected:
    // Notes the drawing's box with room for what stands out of it; every
    // drawing passes.
    bool Passer(const TEncreHtml& AEncre) override;
    // Its extent is the host's business: the block holding it is always
    // walked.
    void PasserSansBorne() override;

private:
    THtmlDocument& FDocument;
};

template <class F>
bool THtmlDocument::ParcourirReprise(THtmlContent& ANoeud, bool AContenu, const TRect& ARect,
                                     TPosHtml& APos, int& AMaxX, F&& AParcours) {
    TRepriseNoeud* r = ANoeud.FReprise.get();
    const bool permise = ReprisePermise(ANoeud, AContenu);
    if (r && r->Generation == FGenerationReprise && r->Contenu == AContenu &&
        RepriseCandidate(*r)) {
        // The layout's start left this subtree as the last painting did.
        if (permise && r->Debut == Instantane(ARect, APos, AMaxX)) {
            Reprendre(r->Fin, APos, AMaxX);
            FTrace.Ajouter(r->Trace);
            ++FNoeudsRepris;
            return true;
        }
        OublierSousArbre(ANoeud, AContenu);
    } else if (r) {
        r->Generation = 0;
    }
    if (!permise) return AParcours();
    const TTraceMarche exterieure = std::exchange(FTrace, TTraceMarche{});
    const TInstantaneMarche debut = Instantane(ARect, APos, AMaxX);
    TGardeSortie retour([&] { FTrace.Ajouter(exterieure); });
    const bool ok = AParcours();
    retour.Desarmer();
    const TTraceMarche trace = std::exchange(FTrace, exterieure);
    FTrace.Ajouter(trace);
    if (ok && ANoeud.FFullyVisible && !trace.EncreIllimitee && IsPainting()) {
        if (!r) {
            ANoeud.FReprise = std::make_unique<TRepriseNoeud>();
            r = ANoeud.FReprise.get();
        }
        r->Generation = FGenerationReprise;
        r->Contenu = AContenu;
        r->BasEnregistre = FDestRect.Bottom;
        r->Debut = debut;
        r->Fin = Instantane(ARect, APos, AMaxX);
        r->Trace = trace;
    }
    return ok;
}

}  // namespace vx
