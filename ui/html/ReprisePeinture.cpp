// Stepping over what a painting's target does not show: the states kept
// at the ends of the blocks painted whole, the trace of the drawings, the
// test that decides a block may be stepped over (ReprisePeinture.h).

#include "ui/html/ReprisePeinture.h"

#include <algorithm>

namespace vx {

namespace {

// The name is compared last, so that two fonts differing in size, unit or style are told apart
// without a string comparison.
bool MemePolice(const TPoliceHtml& A, const TPoliceHtml& B) {
    return A.Taille == B.Taille && A.EnPixels == B.EnPixels && A.Styles == B.Styles &&
           A.Nom == B.Nom;
}

// Right and Bottom are exclusive, so rects that share only an edge do not meet: {0, 0, 10, 10} and
// {10, 0, 20, 10} fail on B.Left < A.Right, 10 < 10.
bool SeCoupent(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

}  // namespace

// Has to compare each field that Instantane fills. A field left out would let a block be stepped
// over from a state other than the one it was painted in, and Reprendre would then install an end
// state that does not follow from it. Nodes are compared by address, not by content.
bool operator==(const TInstantaneMarche& A, const TInstantaneMarche& B) {
    return A.Pos.X == B.Pos.X && A.Pos.Y == B.Pos.Y && A.MaxX == B.MaxX &&
           A.RectGauche == B.RectGauche && A.RectHaut == B.RectHaut &&
           A.RectDroite == B.RectDroite && A.RectBasRelatif == B.RectBasRelatif &&
           A.LastBlock == B.LastBlock && A.CurrentUlOl == B.CurrentUlOl &&
           A.CurrInline == B.CurrInline && A.CurrContent == B.CurrContent &&
           A.LiCounter == B.LiCounter && A.LiLeftSpace == B.LiLeftSpace &&
           A.LiIndent == B.LiIndent && A.LineSize == B.LineSize && A.IncreaseTop == B.IncreaseTop &&
           A.IncreaseBottom == B.IncreaseBottom && A.LigneGauche == B.LigneGauche &&
           A.LigneY == B.LigneY && A.LigneDecalage == B.LigneDecalage &&
           A.OlSequence == B.OlSequence && A.FirstOfTheLine == B.FirstOfTheLine &&
           A.IgnoreSpace == B.IgnoreSpace && A.TextHappened == B.TextHappened &&
           A.SizeOverflow == B.SizeOverflow && A.PageBreak == B.PageBreak &&
           A.BckUpBrush == B.BckUpBrush && A.Brush == B.Brush &&
           A.CouleurPolice == B.CouleurPolice && A.CurrTxtSize == B.CurrTxtSize &&
           A.Options == B.Options && MemePolice(A.Police, B.Police);
}

void TTraceMarche::Ajouter(const TTraceMarche& AAutre) {
    if (!AAutre.EncreVide) {
        // The coordinates of an empty trace mean nothing. Joining them would stretch the box to
        // wherever they happen to lie, so the first real box replaces them.
        if (EncreVide) {
            Encre = AAutre.Encre;
            EncreVide = false;
        } else {
            Encre = {std::min(Encre.Left, AAutre.Encre.Left), std::min(Encre.Top, AAutre.Encre.Top),
                     std::max(Encre.Right, AAutre.Encre.Right),
                     std::max(Encre.Bottom, AAutre.Encre.Bottom)};
        }
    }
    EncreIllimitee = EncreIllimitee || AAutre.EncreIllimitee;
    // BasMin and BasMax bound the document bottoms for which the checks made so far keep their
    // answers, BasMax excluded. Two traces hold together only where both do, hence the
    // intersection: 100 to 500 joined with 200 to 400 leaves 200 to 400.
    BasMin = std::max(BasMin, AAutre.BasMin);
    BasMax = std::min(BasMax, AAutre.BasMax);
    DependBas = DependBas || AAutre.DependBas;
}

// Accepts a rect with its sides swapped and adds one unit on the right and at the bottom, as those
// sides are exclusive in SeCoupent. With a margin of 3, {10, 20, 50, 30} is noted as {7, 17, 54,
// 34}.
void THtmlDocument::NoterEncre(const TRect& ARect, int AMarge) {
    const int m = std::clamp(AMarge, 0, kCoordonneeMaxDessin);
    // The sums are made in 64 bits and clamped before they are narrowed, so a coordinate near the
    // ends of int cannot wrap round and put the box on the other side of the document.
    const auto borne = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -2 * std::int64_t{kCoordonneeMaxDessin},
                                                         2 * std::int64_t{kCoordonneeMaxDessin}));
    };
    TTraceMarche t;
    t.EncreVide = false;
    t.Encre = {borne(std::int64_t{std::min(ARect.Left, ARect.Right)} - m),
               borne(std::int64_t{std::min(ARect.Top, ARect.Bottom)} - m),
               borne(std::int64_t{std::max(ARect.Left, ARect.Right)} + m + 1),
               borne(std::int64_t{std::max(ARect.Top, ARect.Bottom)} + m + 1)};
    FTrace.Ajouter(t);
}

// ---------------------------------------------------------------- the tracing host

namespace {

// Room around a drawing for what a pen or a glyph puts outside its box: a
// glyph's overhang (italics, accents) reaches less than half its line.
constexpr int kMargeTrace = 3;
int MargeTexte(const TRect& ARect) {
    return kMargeTrace + std::max(0, ARect.Bottom - ARect.Top) / 2;
}
int MargePlume(const TPlumeHtml& APlume) {
    return kMargeTrace + std::max(0, APlume.Largeur);
}

}  // namespace

bool TTraceurEncre::Passer(const TEncreHtml& AEncre) {
    TRect r = AEncre.Boite;
    switch (AEncre.Genre) {
        case ehTexte:
            // Without a font there is nothing to measure with, and the rect as given, with its
            // margin, stands for the text.
            if (AEncre.Police) {
                // Drawn from the rect's top-left whatever its width.
                const TSizeHtml s = FHote.MesurerTexte(AEncre.Texte, *AEncre.Police);
                // The box only grows: a text 45 wide in a rect from 10 to 30 is noted up to 55.
                // Noted by its rect alone, it could be taken for invisible while its end shows in
                // the target.
                r.Right = std::max(r.Right, r.Left + s.cx);
                r.Bottom = std::max(r.Bottom, r.Top + s.cy);
            }
            FDocument.NoterEncre(r, MargeTexte(r));
            break;
        case ehGlyphe: {
            // A glyph and its badge are laid out from the rect's top-left,
            // as the host measures them: room for a square of the rect's
            // height.
            const int h = std::max(0, r.Bottom - r.Top);
            r.Right = std::max(r.Right, r.Left + h);
            FDocument.NoterEncre(r, MargeTexte(AEncre.Boite));
            break;
        }
        case ehRemplissage:
            FDocument.NoterEncre(r, 1);
            break;
        case ehPlume:
            FDocument.NoterEncre(r, MargePlume(*AEncre.Plume));
            break;
        case ehFigure:
            FDocument.NoterEncre(r, kMargeTrace);
            break;
    }
    return true;
}

void TTraceurEncre::PasserSansBorne() {
    FDocument.NoterEncreIllimitee();
}

// ---------------------------------------------------------------- the draw's part

void THtmlDocument::PreparerReprises(TypeDrawOptions AOptions) {
    FNoeudsRepris = 0;
    FTrace = {};
    FReprisesActives = false;
    TRect zone;
    // Paged drawings cut the walk by pages, measures paint nothing: both
    // walk everything, and what they leave in the nodes is theirs.
    if (!AOptions.Contient(doCalcSize) && !AOptions.Contient(doMultiPages) &&
        FHote->ZonePeinte(zone)) {
        FReprisesActives = true;
        FZonePeinte = zone;
    }
    // The rect's bottom is left out of the key on purpose: RepriseCandidate checks it block by
    // block, so records can outlive a painting whose bottom alone moved.
    const TCleReprise cle{FDestRect.Left, FDestRect.Top, FDestRect.Right, AOptions,
                          FCnvsFontRatio, FZoomFactor,   GetDocMargin(),  FFlatChildNodes.size(),
                          FftName,        FftSize,       FftStyles,       FLineSpacing};
    // A measure or a paged draw drops the records even under an unchanged key, because it rewrites
    // the rects and marks in the nodes that those records vouch for.
    if (!FReprisesActives || !(cle == FCleReprise)) InvaliderReprises();
    FCleReprise = cle;
}

// Governs recording as well as stepping over: when it says no, ParcourirReprise walks the block
// and keeps nothing of it.
bool THtmlDocument::ReprisePermise(const THtmlContent& ANoeud, bool AContenu) const {
    if (!FReprisesActives || !IsPainting() || !FFondsEnAttente.empty()) return false;
    // The content of a cell needs no test of the lines around it: DrawCells clears the last block,
    // the current inline and the line state before it asks.
    if (AContenu) return true;
    // An aligned line open around the block takes its offsets from the
    // enclosing block's records, which the block's walk moves on.
    if (FCurrInline && FCurrInline->IsAligned()) return false;
    const auto* parent = dynamic_cast<const THtmlBlock*>(ANoeud.FParent);
    return !(parent && parent->IsAligned() && parent->FLinesInfo);
}

// Tells from the record alone whether the block may be skipped; ParcourirReprise still compares
// the starting state. FZonePeinte is read only once FReprisesActives is known to be set, since
// PreparerReprises fills it in that case alone.
bool THtmlDocument::RepriseCandidate(const TRepriseNoeud& AReprise) const {
    if (!FReprisesActives) return false;
    const TTraceMarche& t = AReprise.Trace;
    if (t.EncreIllimitee || (!t.EncreVide && SeCoupent(t.Encre, FZonePeinte))) return false;
    const std::int64_t bas = FDestRect.Bottom;
    // When the layout took its size from the bottom itself, only the very same bottom will do.
    // Otherwise a range is enough: with BasMin 200 and BasMax 400, a bottom of 399 passes and one
    // of 400 does not.
    if (t.DependBas) return bas == AReprise.BasEnregistre;
    return t.BasMin <= bas && bas < t.BasMax;
}

TInstantaneMarche THtmlDocument::Instantane(const TRect& ARect, TPosHtml APos, int AMaxX) const {
    TInstantaneMarche e;
    e.Pos = APos;
    e.MaxX = AMaxX;
    e.RectGauche = ARect.Left;
    e.RectHaut = ARect.Top;
    e.RectDroite = ARect.Right;
    // Kept as a distance so that a bottom moving with the document's still compares equal: 900
    // against 1000 gives -100, and so does 950 against 1050.
    e.RectBasRelatif = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{ARect.Bottom} - FDestRect.Bottom, -2 * std::int64_t{kCoordonneeMaxDessin},
        2 * std::int64_t{kCoordonneeMaxDessin}));
    e.LastBlock = FLastBlock;
    e.CurrentUlOl = FCurrentUlOl;
    e.CurrInline = FCurrInline;
    e.CurrContent = FCurrContent;
    e.LiCounter = FLiCounter;
    e.LiLeftSpace = FLiLeftSpace;
    e.LiIndent = FLiIndent;
    e.LineSize = FLineSize;
    e.IncreaseTop = FIncreaseLineInputTop;
    e.IncreaseBottom = FIncreaseLineInputBottom;
    e.LigneGauche = FLigneDecalee.Gauche;
    e.LigneY = FLigneDecalee.Y;
    e.LigneDecalage = FLigneDecalee.Decalage;
    e.OlSequence = FOlSequence;
    e.FirstOfTheLine = FFirstOfTheLine;
    e.IgnoreSpace = FIgnoreSpace;
    e.TextHappened = FTextHappened;
    e.SizeOverflow = FSizeOverflow;
    e.PageBreak = FPageBreak;
    e.BckUpBrush = FBckUpBrushColor;
    e.Brush = FBrushColor;
    e.CouleurPolice = FCouleurPolice;
    e.Police = FPolice;
    e.CurrTxtSize = FCurrTxtSize;
    e.Options = FDrawOptions;
    return e;
}

// The counterpart of Instantane, field for field, but for the four of the rect: that rect belongs
// to the caller and is the same at the block's start and end. A field added to the state has to be
// added here, in Instantane and in the comparison.
void THtmlDocument::Reprendre(const TInstantaneMarche& AEtat, TPosHtml& APos, int& AMaxX) {
    APos = AEtat.Pos;
    AMaxX = AEtat.MaxX;
    FLastBlock = AEtat.LastBlock;
    FCurrentUlOl = AEtat.CurrentUlOl;
    FCurrInline = AEtat.CurrInline;
    FCurrContent = AEtat.CurrContent;
    FLiCounter = AEtat.LiCounter;
    FLiLeftSpace = AEtat.LiLeftSpace;
    FLiIndent = AEtat.LiIndent;
    FLineSize = AEtat.LineSize;
    FIncreaseLineInputTop = AEtat.IncreaseTop;
    FIncreaseLineInputBottom = AEtat.IncreaseBottom;
    FLigneDecalee = {AEtat.LigneGauche, AEtat.LigneY, AEtat.LigneDecalage};
    FOlSequence = AEtat.OlSequence;
    FFirstOfTheLine = AEtat.FirstOfTheLine;
    FIgnoreSpace = AEtat.IgnoreSpace;
    FTextHappened = AEtat.TextHappened;
    FSizeOverflow = AEtat.SizeOverflow;
    FPageBreak = AEtat.PageBreak;
    FBckUpBrushColor = AEtat.BckUpBrush;
    FBrushColor = AEtat.Brush;
    FCouleurPolice = AEtat.CouleurPolice;
    FPolice = AEtat.Police;
    FCurrTxtSize = AEtat.CurrTxtSize;
    FDrawOptions = AEtat.Options;
}

// Marks of the last painting would otherwise survive in nodes that the new walk does not reach,
// and be read as its own.
void THtmlDocument::ViderMarques(THtmlContent& ANoeud) {
    ANoeud.FRects.clear();
    ANoeud.FDrawBorderRect = {};
    ANoeud.FFullyVisible = true;
    if (auto* b = dynamic_cast<THtmlBlock*>(&ANoeud)) b->FMesureValide = false;
}

// Run when a record looked usable but the block has to be walked after all. The tree is gone
// through with a stack of its own rather than by recursion.
void THtmlDocument::OublierSousArbre(THtmlContent& ANoeud, bool AContenu) {
    std::vector<THtmlContent*> pile;
    if (AContenu) {
        // The cell keeps its rects and marks, because DrawCells has placed it just before; only
        // its record is voided. Generation 0 is that of a new record, and the object stays
        // allocated for the next one.
        if (ANoeud.FReprise) ANoeud.FReprise->Generation = 0;
        for (const auto& e : ANoeud.FChildNodes) pile.push_back(e.get());
    } else {
        pile.push_back(&ANoeud);
    }
    while (!pile.empty()) {
        THtmlContent* n = pile.back();
        pile.pop_back();
        ViderMarques(*n);
        if (n->FReprise) n->FReprise->Generation = 0;
        for (const auto& e : n->FChildNodes) pile.push_back(e.get());
    }
}

}  // namespace vx
