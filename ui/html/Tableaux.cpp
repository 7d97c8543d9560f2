// Tables: the grid, the column widths, the row heights, the placing and
// painting of the cells, and the table's routine in the layout walk.

#include "ui/html/Tableaux.h"

#include <algorithm>
#include <numeric>

#include "foundation/objects/GardeSortie.h"
#include "ui/html/ReprisePeinture.h"

namespace vx {

namespace {

// Sums over many rows or columns are made in 64 bits and held within the
// drawing coordinates, whatever sizes and spans the mark-up gives.
int Borne(std::int64_t AValeur) {
    return static_cast<int>(
        std::clamp<std::int64_t>(AValeur, -kCoordonneeMaxDessin, kCoordonneeMaxDessin));
}

bool EstLigne(const THtmlContent& ANode) {
    return THtmlDocument::TestBlockType(&ANode, {hbTr});
}

// The style of a cell is decoded at once: the grid reads its padding,
// inherited from the table.
void Decoder(THtmlContent& ANode) {
    // The flag makes this a single decoding per node, whether the grid or another part of the
    // document comes first.
    if (ANode.FAttrDecoded) return;
    ANode.FAttrDecoded = true;
    ANode.InheritParentStyles();
}

// The nodes a layout of the table can mark as cut: its ancestors, then the
// table, then what it holds.
std::vector<THtmlContent*> NoeudsMarquables(THtmlBlock& ATable) {
    // The order matters to DrawHbTable: it looks up the table in this list and clears the rects of
    // the nodes after it only, which leaves the ancestors alone.
    std::vector<THtmlContent*> r;
    for (THtmlContent* n = ATable.FParent; n; n = n->FParent) r.push_back(n);
    std::vector<THtmlContent*> pile{&ATable};
    while (!pile.empty()) {
        THtmlContent* n = pile.back();
        pile.pop_back();
        r.push_back(n);
        for (const auto& e : n->FChildNodes) pile.push_back(e.get());
    }
    return r;
}

// The layout of an outermost table and of everything it holds is one
// pass: measures kept for cells hold for the pass only (MesuresCellule.h).
class TPasseTables {
public:
    // Counts the table layouts under way. The one that finds the count at zero is the outermost,
    // and it alone opens a new pass; a table laid out inside one of its cells joins the pass
    // already open.
    explicit TPasseTables(THtmlDocument& ADocument)
        : FDocument(ADocument), FExterieure(FDocument.FTablesEnCours++ == 0) {
        if (FExterieure) ++FDocument.FPasseTables;
    }
    ~TPasseTables() { --FDocument.FTablesEnCours; }
    // A copy would take the count down a second time, and a nested table would then pass for an
    // outermost one.
    TPasseTables(const TPasseTables&) = delete;
    TPasseTables& operator=(const TPasseTables&) = delete;
    bool Exterieure() const { return FExterieure; }

private:
    THtmlDocument& FDocument;
    bool FExterieure;
};

// The tables a cell holds directly (not those inside them).
std::vector<THtmlBlock*> TablesDe(THtmlBlock& ACellule) {
    // Children are pushed in reverse so that the stack gives them back in document order. The
    // search stops at a table it finds, whose own inner tables are left to that table's Finaliser.
    std::vector<THtmlBlock*> r;
    std::vector<THtmlContent*> pile;
    for (auto it = ACellule.FChildNodes.rbegin(); it != ACellule.FChildNodes.rend(); ++it)
        pile.push_back(it->get());
    while (!pile.empty()) {
        THtmlContent* n = pile.back();
        pile.pop_back();
        if (THtmlDocument::TestBlockType(n, {hbTable})) {
            r.push_back(static_cast<THtmlBlock*>(n));
            continue;
        }
        for (auto it = n->FChildNodes.rbegin(); it != n->FChildNodes.rend(); ++it)
            pile.push_back(it->get());
    }
    return r;
}

// A cell's line records set aside while it is measured without them (at
// the table's width): the walk adds the lines it ends to the records of
// their block, and the records of a cell are those of its measure at its
// column's width. Added to them, the lines of the other width piled up,
// one layout after another, in a cell that has no room for that measure.
class TLignesACote {
public:
    TLignesACote(THtmlBlock& ACellule, bool AActif) : FCellule(AActif ? &ACellule : nullptr) {
        if (!FCellule) return;
        // Moving the pointer leaves the cell with no line records at all, so the measure has
        // nothing to add to.
        FLignes = std::move(ACellule.FLinesInfo);
        FMots = ACellule.FWordsCount;
    }
    // Whatever records the measure made in the meantime are dropped when the saved ones come back.
    // Being a destructor, this also runs when the walk is left early.
    ~TLignesACote() {
        if (!FCellule) return;
        FCellule->FLinesInfo = std::move(FLignes);
        FCellule->FWordsCount = FMots;
    }
    TLignesACote(const TLignesACote&) = delete;
    TLignesACote& operator=(const TLignesACote&) = delete;

private:
    THtmlBlock* FCellule;
    std::unique_ptr<std::vector<TypeLineInfo>> FLignes;
    int FMots = 0;
};

// The parser bounds the nesting, so recursion is safe.
bool ContientTable(const THtmlContent& ANode) {
    // Looks below the node and not at the node itself. BuildGrid uses it to choose the cells whose
    // measures are worth keeping.
    for (const auto& e : ANode.FChildNodes)
        if (THtmlDocument::TestBlockType(e.get(), {hbTable}) || ContientTable(*e)) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- grid

TTableManager::TTableManager(THtmlBlock& ATable) : Table(ATable) {
    BuildGrid();
}

// At least 1, so that cells are kept apart even in a table without borders. The same figure
// separates rows and columns, and each width or height covered by a span has to count it.
int TTableManager::CellSpacing() const {
    return std::max(Table.BorderMaxSize(), 1);
}

void TTableManager::InsertEmptyCell(int ARow, int ACol) {
    if (ARow < 0 || ARow >= MaxRows || ACol < 0) return;
    auto& ligne = Cells[static_cast<std::size_t>(ARow)];
    if (static_cast<std::size_t>(ACol) >= ligne.size()) {
        // Past the row's end: the row is extended up to the slot.
        ligne.resize(static_cast<std::size_t>(ACol) + 1);
        return;
    }
    // Cells from this slot on move one place to the right: inserting at 1 turns A B C into A,
    // empty, B, C.
    ligne.insert(ligne.begin() + ACol, TypeCellSizes{});
}

// Turns the rows into a grid where a slot without a Block is one covered by a span, or holds a
// child that is not a block. Spans, then empty columns, then width attributes are settled in that
// order, as each step relies on the slots left by the one before. The spans and percentages stored
// in the cells are rewritten on the way.
void TTableManager::BuildGrid() {
    // Parents are decoded before their children, table then row then cell, because each takes its
    // styles from the one above.
    Decoder(Table);
    for (const auto& enfant : Table.FChildNodes) {
        // Rows without cells get no place in the grid. Disposer skips them in the same way, or its
        // row index would no longer match Cells.
        if (!EstLigne(*enfant) || enfant->FChildNodes.empty()) continue;
        Decoder(*enfant);
        std::vector<TypeCellSizes> ligne;
        for (const auto& c : enfant->FChildNodes) {
            auto* cellule = dynamic_cast<THtmlBlock*>(c.get());
            if (cellule) Decoder(*cellule);
            ligne.push_back({{}, {}, cellule});
        }
        MaxCols = std::max(MaxCols, static_cast<int>(ligne.size()));
        Cells.push_back(std::move(ligne));
    }
    MaxRows = static_cast<int>(Cells.size());
    if (MaxRows == 0 || MaxCols == 0) {
        Cells.clear();
        MaxRows = MaxCols = 0;
        return;
    }
    auto longueur = [this](int ARow) { return static_cast<int>(Cells[ARow].size()); };

    // Column spans: cut to the columns there are, then the covered slots.
    const int colonnes = MaxCols;
    // The limit is the column count before any slot is inserted, while MaxCols grows inside the
    // loop. Measured against MaxCols, a span could be allowed columns that only other spans had
    // created.
    for (int r = 0; r < MaxRows; ++r) {
        for (int c = 0; c < longueur(r); ++c) {
            THtmlBlock* b = Cells[r][c].Block;
            if (!b || b->FColSpan <= 0) continue;
            // With 4 columns, a span of 10 in the second is cut to 3. Slots already inserted can
            // push a cell past the last column, where the difference is negative and the span
            // becomes 0.
            if (std::int64_t{c} + b->FColSpan > colonnes) b->FColSpan = std::max(0, colonnes - c);
            // A span of one column is stored as 0, so that the later tests can read FColSpan <= 0
            // as a plain cell.
            if (b->FColSpan <= 1) b->FColSpan = 0;
            for (int i = 1; i < b->FColSpan; ++i) InsertEmptyCell(r, c + 1);
        }
        MaxCols = std::max(MaxCols, longueur(r));
    }

    // Row spans, from the last row up, so that the slots a span inserts
    // below are not moved again by the rows it covers.
    for (int r = MaxRows - 1; r >= 0; --r) {
        for (int c = 0; c < longueur(r); ++c) {
            THtmlBlock* b = Cells[r][c].Block;
            if (!b || b->FRowSpan <= 0) continue;
            // With 3 rows, a row span of 5 starting in the second is cut to 2.
            if (std::int64_t{r} + b->FRowSpan > MaxRows) b->FRowSpan = std::max(0, MaxRows - r);
            if (b->FRowSpan <= 1) {
                b->FRowSpan = 0;
                continue;
            }
            // A cell spanning both ways covers a whole block of slots: 2 columns by 3 rows at row
            // 0, column 1 inserts slots 1 and 2 in rows 1 and 2.
            const int largeur = std::max(1, b->FColSpan);
            for (int i = 1; i < b->FRowSpan; ++i)
                for (int k = 0; k < largeur; ++k) InsertEmptyCell(r + i, c + k);
        }
    }
    for (int r = 0; r < MaxRows; ++r) MaxCols = std::max(MaxCols, longueur(r));

    // Columns made of covered slots only are dropped, and the spans over
    // them shortened.
    bool retiree = false;
    // Going from the last column to the first, an erased column does not move those still to be
    // tested.
    for (int c = MaxCols - 1; c >= 0; --c) {
        bool vide = true;
        for (int r = 0; r < MaxRows && vide; ++r)
            if (c < longueur(r) && Cells[r][c].Block) vide = false;
        if (!vide) continue;
        retiree = true;
        for (int r = 0; r < MaxRows; ++r)
            if (c < longueur(r)) Cells[r].erase(Cells[r].begin() + c);
        --MaxCols;
    }
    if (retiree) {
        for (int r = 0; r < MaxRows; ++r) {
            for (int c = 0; c < longueur(r); ++c) {
                THtmlBlock* b = Cells[r][c].Block;
                if (!b) continue;
                // The span is counted again from the empty slots that remain beside the cell: a
                // span of 3 with one empty slot left becomes 2, and with none it becomes 0. The
                // minimum keeps it from taking in empty slots that were never its own.
                if (b->FColSpan > 0) {
                    int vides = 0;
                    while (c + 1 + vides < longueur(r) && !Cells[r][c + 1 + vides].Block) ++vides;
                    b->FColSpan = vides == 0 ? 0 : std::min(b->FColSpan, 1 + vides);
                }
                // Same count downwards; it stops at the first row too short to have this column.
                if (b->FRowSpan > 0) {
                    int vides = 0;
                    while (r + 1 + vides < MaxRows && c < longueur(r + 1 + vides) &&
                           !Cells[r + 1 + vides][c].Block)
                        ++vides;
                    b->FRowSpan = vides == 0 ? 0 : std::min(b->FRowSpan, 1 + vides);
                }
            }
        }
    }

    // Width attributes and paddings per column; a spanning cell's count
    // for its first column.
    ColFixedWidth.assign(MaxCols, 0);
    ColPerCentWidth.assign(MaxCols, 0);
    CellWPaddings.assign(MaxCols, 0);
    for (int r = 0; r < MaxRows; ++r) {
        for (int c = 0; c < longueur(r); ++c) {
            const THtmlBlock* b = Cells[r][c].Block;
            if (!b) continue;
            // In a cell that has both, the pixel width wins and the percentage is ignored.
            if (b->FWidth > 0)
                ColFixedWidth[c] = std::max(ColFixedWidth[c], b->FWidth);
            else if (b->FWidthPerCent > 0)
                ColPerCentWidth[c] = std::max(ColPerCentWidth[c], b->FWidthPerCent);
            CellWPaddings[c] = std::max(CellWPaddings[c], b->RealDPISize(b->FCellPadding));
        }
    }
    const int somme = std::accumulate(ColPerCentWidth.begin(), ColPerCentWidth.end(), 0);
    if (somme > 100) {
        int total = 0;
        // Percentages above 100 in total are brought back to 100, and what rounding loses goes to
        // the first percent column: 80 and 70 become 53 and 46, which make 99, then 54 and 46.
        for (int& p : ColPerCentWidth) {
            p = static_cast<int>(static_cast<std::int64_t>(p) * 100 / somme);
            total += p;
        }
        if (total < 100) {
            const auto premiere = std::find_if(ColPerCentWidth.begin(), ColPerCentWidth.end(),
                                               [](int p) { return p > 0; });
            if (premiere != ColPerCentWidth.end()) *premiere += 100 - total;
        }
        // The cells that gave a percentage take their column's rescaled one, so that both say the
        // same.
        for (int r = 0; r < MaxRows; ++r)
            for (int c = 0; c < longueur(r); ++c)
                if (THtmlBlock* b = Cells[r][c].Block; b && b->FWidthPerCent > 0)
                    b->FWidthPerCent = ColPerCentWidth[c];
    }
    // A column falls under one count only, pixels before percentages, and the three counts add up
    // to MaxCols. Expand chooses the columns that grow from them.
    for (int c = 0; c < MaxCols; ++c) {
        if (ColFixedWidth[c] > 0) {
            ++SizePxColCnt;
            ColFixedWidth[c] = std::max(ColFixedWidth[c], ColPerCentWidth[c]);
            ColPerCentWidth[c] = 0;
            ReservedWidth = Borne(std::int64_t{ReservedWidth} + ColFixedWidth[c]);
        } else if (ColPerCentWidth[c] > 0) {
            ++SizePerCentColCnt;
        } else {
            ++NoSizeDefinedColCnt;
        }
        ReservedWidth = Borne(std::int64_t{ReservedWidth} + 2 * std::int64_t{CellWPaddings[c]});
    }
    CacheColWidths.assign(MaxCols, 0);
    CacheLefts.assign(MaxCols, 0);
    CacheRowHeights.assign(MaxRows, 0);
    CacheTops.assign(MaxRows, 0);
    // A layout measures a cell twice, at the table's width and at its column's. With tables nested
    // 5 deep the innermost cells would be walked 2 x 2 x 2 x 2 x 2 = 32 times, so cells that hold
    // a table keep their measures; the others are simply walked again.
    for (const auto& ligne : Cells)
        for (const TypeCellSizes& cs : ligne)
            if (cs.Block && ContientTable(*cs.Block)) Mesures.try_emplace(cs.Block);
}

THtmlBlock* TTableManager::Caption() const {
    for (const auto& enfant : Table.FChildNodes)
        if (THtmlDocument::TestBlockType(enfant.get(), {hbCaption}))
            return static_cast<THtmlBlock*>(enfant.get());
    return nullptr;
}

// ---------------------------------------------------------------- measures

TSizeHtml TTableManager::MeasureCell(int ARow, int ACol, int AWidth, bool ALineInfos) {
    // Gives the size the cell wants when offered AWidth, paddings included. A covered slot, a
    // place outside the grid or a width of zero or less measures nothing, so a column left with no
    // width adds no height to its rows.
    if (ARow >= MaxRows || ACol >= static_cast<int>(Cells[ARow].size())) return {};
    THtmlBlock* cellule = Cells[ARow][ACol].Block;
    if (!cellule || AWidth <= 0) return {};
    THtmlDocument& doc = *Canvas;
    const int padL = cellule->PaddingLeft(AWidth);
    const int padR = cellule->PaddingRight(AWidth);
    const int padT = cellule->PaddingTop();
    const int padB = cellule->PaddingBottom();
    const TSizeHtml attr{cellule->RealSize(cellule->FWidth) + padL + padR,
                         cellule->RealSize(cellule->FHeight) + padT + padB};
    doc.SelectNodeStyle(*cellule);

    int w = AWidth;
    // The size counts as fixed by the mark-up only when both dimensions are given and the cell
    // either clips its content or has the room for its width.
    const bool dimensionnee =
        cellule->FWidth > 0 && cellule->FHeight > 0 && (cellule->IsClipped() || w >= attr.cx);
    const bool centreeV =
        dimensionnee && (cellule->FVAlign == vaAlignCenter || cellule->FVAlign == vaAlignBottom);
    const bool alignee = dimensionnee && cellule->IsAligned();
    // Lines recorded for alignment must be broken at the cell's own width, even where a clipped
    // cell is offered less.
    if (ALineInfos && alignee) w = attr.cx;
    if (cellule->FWidth > 0 && w >= attr.cx) w = attr.cx;

    // The cell is laid out alone from (0, 0), as high as the page.
    const TRect contenu{
        padL, padT, w - padR,
        Borne(std::int64_t{padT} + doc.FBasDemande - std::int64_t{doc.FDestRect.Top})};
    // The paddings have taken all the room: there is nothing to walk, and a fixed size is all the
    // cell can answer.
    if (contenu.EstVide()) return dimensionnee ? attr : TSizeHtml{};
    const TMesuresCellule::TResultat m = MesurerContenu(*cellule, contenu, ALineInfos);

    // The walk leaves Y at the top of a line it did not finish, so that line's height is added: Y
    // at 40, an open line of 16 and a bottom padding of 4 make 60.
    const int hauteur = m.Fin.Y + padB + m.LigneOuverte;
    // The height of the content is given rather than that of the attribute, because DrawCells
    // works out the vertical shift from the difference. Content 30 high in a row of 100 is moved
    // down by (100 - 30) / 2 = 35 when centred.
    if (centreeV && m.Ok) return {attr.cx, std::min(attr.cy, hauteur)};
    if (alignee) return attr;
    TSizeHtml r{std::max(m.MaxX + padR, attr.cx), hauteur};
    // Clipping caps each dimension that has an attribute; one without an attribute still follows
    // the content.
    if (cellule->IsClipped()) {
        if (cellule->FWidth > 0) r.cx = std::min(r.cx, attr.cx);
        if (cellule->FHeight > 0) r.cy = std::min(r.cy, attr.cy);
    }
    return r;
}

TMesuresCellule::TResultat TTableManager::MesurerContenu(THtmlBlock& ACellule, const TRect& ARect,
                                                         bool ALineInfos, bool AReprise) {
    THtmlDocument& doc = *Canvas;
    // Has to stay a local of this method: the records come back when it is destroyed, after the
    // walk.
    const TLignesACote aCote(ACellule, !ALineInfos);
    if (ALineInfos && ACellule.IsAligned()) ACellule.InitLinesInfo();
    TMesuresCellule::TResultat r;
    const auto mesures = Mesures.empty() ? Mesures.end() : Mesures.find(&ACellule);
    if (mesures == Mesures.end()) {
        r = ParcourirContenu(ACellule, ARect);
    } else {
        // Numbers from one counter of the document date both the requests and the layouts.
        // Finaliser compares them to know which request belongs to which layout.
        const std::uint64_t sequence = ++doc.FSequenceTables;
        // A kept measure that answers the request spares the walk, but the content then still
        // holds the rects of an earlier one. AReprise forces the walk for that reason: Finaliser
        // uses it to bring the content up to date.
        if (AReprise || !mesures->second.Demander(doc, ACellule, ARect, ALineInfos, sequence, r)) {
            mesures->second.Debuter(doc, sequence);
            r = ParcourirContenu(ACellule, ARect);
            mesures->second.Noter(doc, ACellule, r);
        }
    }
    // The walk records the lines it ends. The last one is still open when X has moved from the
    // left edge, and without this its alignment offset would be missing when the cell is painted.
    if (ALineInfos && r.DernierInline && r.DernierInline->IsAligned() && r.Fin.X > ARect.Left)
        ACellule.AddLineInfo(r.DernierInline, r.Fin);
    return r;
}

TMesuresCellule::TResultat TTableManager::ParcourirContenu(THtmlBlock& ACellule,
                                                           const TRect& ARect) {
    THtmlDocument& doc = *Canvas;
    // The measure leaves its own rects in the content: what a painting
    // kept of it no longer holds.
    if (ACellule.FReprise) ACellule.FReprise->Generation = 0;
    const THtmlDocument::TEtatMarche etat = doc.SauverEtat({});
    const TRect dest = doc.FDestRect;
    const TypeDrawOptions options = doc.FDrawOptions;
    // Puts the document back on any way out of the walk. The state, rect and options are
    // references to locals declared earlier, which outlive it; the bottom is held by value because
    // FBasDemande is overwritten just below.
    struct TRetablir {
        THtmlDocument& Doc;
        const THtmlDocument::TEtatMarche& Etat;
        const TRect& Dest;
        const int Bas;
        const TypeDrawOptions& Options;
        ~TRetablir() {
            Doc.RestaurerEtat(Etat);
            Doc.FDestRect = Dest;
            Doc.FBasDemande = Bas;
            Doc.FDrawOptions = Options;
            Doc.ResetLineState();
        }
    } retablir{doc, etat, dest, doc.FBasDemande, options};
    // Makes the walk a measure for whatever the cell holds, nested tables included. Page cuts are
    // switched off, as positions counted from the cell's own corner say nothing about the page.
    doc.FDrawOptions.Inclure(doCalcSize);
    doc.FDrawOptions.Exclure(doMultiPages);
    doc.FDestRect = ARect;
    doc.FBasDemande = ARect.Bottom;
    // The cell starts as if nothing came before it; otherwise its first line could join the block
    // or inline that was open around the table.
    doc.FLastBlock = nullptr;
    doc.FCurrInline = nullptr;
    doc.ResetLineState();
    TPosHtml pos{ARect.Left, ARect.Top};
    TMesuresCellule::TResultat r;
    r.MaxX = ARect.Left;
    r.Ok = doc.DrawChildren(ACellule, ARect, pos, r.MaxX);
    r.Fin = pos;
    // Read before returning, since the guard puts the enclosing walk's state back. The line height
    // below is taken in time for the same reason.
    r.DernierInline = doc.FCurrInline;
    // An unfinished last line counts whole.
    if (pos.X > ARect.Left) r.LigneOuverte = doc.GetLineHeight();
    return r;
}

// Run first on the measured sizes, then on the final ones once Shrink or Expand has changed them.
// It fills the column widths and left edges, and returns the sum of the widths without the gaps.
int TTableManager::ColumnWidths(bool AFinal) {
    const int s = CellSpacing();
    auto taille = [AFinal](TypeCellSizes& ACell) -> TSizeHtml& {
        return AFinal ? ACell.FinalSize : ACell.OrigSize;
    };
    auto sansSpan = [](const THtmlBlock* B) { return B->FColSpan <= 0 || B->FRowSpan > 0; };
    for (int c = 0; c < MaxCols; ++c) {
        int w = 0;
        for (auto& ligne : Cells)
            if (c < static_cast<int>(ligne.size()) && ligne[c].Block && sansSpan(ligne[c].Block))
                w = std::max(w, taille(ligne[c]).cx);
        CacheColWidths[c] = w;
        // The cells take their column's width, since RowHeights later measures each one at the
        // width stored in it.
        for (auto& ligne : Cells)
            if (c < static_cast<int>(ligne.size()) && ligne[c].Block && sansSpan(ligne[c].Block))
                taille(ligne[c]).cx = w;
    }
    // No column has any width: the table has nothing to show, and Disposer reads the 0 that way.
    if (std::all_of(CacheColWidths.begin(), CacheColWidths.end(), [](int w) { return w == 0; }))
        return 0;

    // Spanning cells: columns too narrow for one are widened in proportion
    // and the scan starts again, as the new widths may now cover others.
    for (int c = 0; c < MaxCols; ++c) {
        bool recommencer = false;
        for (auto& ligne : Cells) {
            if (c >= static_cast<int>(ligne.size()) || !ligne[c].Block) continue;
            const int n = std::min(ligne[c].Block->FColSpan, MaxCols - c);
            if (n <= 1) continue;
            std::int64_t somme = 0;
            for (int k = c; k < c + n; ++k) somme += CacheColWidths[k];
            const int t = Borne(somme);
            // Also keeps the factor below from dividing by zero.
            if (t == 0) continue;
            TSizeHtml& cellule = taille(ligne[c]);
            const int couvert = Borne(std::int64_t{t} + std::int64_t{n - 1} * s);
            // The cell takes the covered width and the slots under it give theirs up. A table
            // being shrunk stops here even when the cell wants more: widening its columns would
            // undo the shrinking.
            if (Layout == tlCollapsed || couvert >= cellule.cx) {
                cellule.cx = couvert;
                for (int k = c + 1; k < c + n && k < static_cast<int>(ligne.size()); ++k)
                    taille(ligne[k]).cx = 0;
                continue;
            }
            // Only the columns can grow, so the gaps are taken off first. Columns of 50 and 100
            // with a gap of 2 under a cell of 232 share 230: the first gets 76 and the last the
            // remaining 154.
            const int besoin = Borne(cellule.cx - std::int64_t{n - 1} * s);
            const double facteur = static_cast<double>(besoin) / t;
            int reste = besoin;
            for (int k = c; k < c + n; ++k) {
                // Giving the last column what is left makes the sum exact, so the cell passes the
                // test above when the scan comes back to it.
                CacheColWidths[k] =
                    k + 1 < c + n ? static_cast<int>(CacheColWidths[k] * facteur) : reste;
                reste -= CacheColWidths[k];
                for (auto& l : Cells)
                    if (k < static_cast<int>(l.size()) && l[k].Block && l[k].Block->FColSpan <= 0)
                        taille(l[k]).cx = CacheColWidths[k];
            }
            recommencer = true;
            break;
        }
        // The loop's increment brings it back to column 0. Widths only grow in this step, so a
        // cell once covered stays covered and the scan comes to an end.
        if (recommencer) c = -1;
    }
    std::int64_t gauche = 0;
    // Left edges count from the table's inner left side: widths of 50 and 30 with a gap of 2 start
    // at 0 and 52.
    for (int c = 0; c < MaxCols; ++c) {
        CacheLefts[c] = Borne(gauche);
        gauche += CacheColWidths[c] + s;
    }
    return Borne(std::accumulate(CacheColWidths.begin(), CacheColWidths.end(), std::int64_t{0}));
}

// Emptied, these widths are set again from the columns covered when ColumnWidths runs on the final
// sizes. Left at their measured values, they would push the resized columns back out.
void TTableManager::ClearColspanWidths() {
    for (auto& ligne : Cells)
        for (auto& c : ligne)
            if (c.Block && c.Block->FColSpan > 0) c.FinalSize.cx = 0;
}

void TTableManager::Shrink() {
    Layout = tlCollapsed;
    ClearColspanWidths();
    std::vector<int> largeurs = CacheColWidths;
    const bool egales = std::adjacent_find(largeurs.begin(), largeurs.end(),
                                           std::not_equal_to<>()) == largeurs.end();
    // No two neighbours differ, so all the columns are equal and are scaled alike: four of 100 in
    // a table of 300 become 75 each. Both totals are still without the gaps at this point.
    if (egales) {
        for (int& w : largeurs)
            w = static_cast<int>(static_cast<double>(TableSize.cx) / WidthOrigine * w);
    } else {
        // The narrow columns keep their width; the wide ones share the
        // rest in proportion.
        const int moyenne = TableSize.cx / MaxCols;
        // For columns of 50, 50 and 300 in a room of 250, the average is 83: the two narrow ones
        // keep 100 together, and the third is scaled by (250 - 100) / (400 - 100) to 150.
        std::int64_t gardees = 0;
        for (int w : largeurs)
            if (w <= moyenne) gardees += w;
        // The columns kept are each at most the average, so together they cannot exceed the room
        // and the factor is not negative. The lower bound of 1 avoids a division by zero.
        const double facteur = static_cast<double>(TableSize.cx - gardees) /
                               std::max<std::int64_t>(1, WidthOrigine - gardees);
        for (int& w : largeurs)
            if (w > moyenne) w = static_cast<int>(facteur * w);
    }
    for (auto& ligne : Cells)
        for (std::size_t c = 0; c < ligne.size(); ++c)
            if (ligne[c].Block && ligne[c].Block->FColSpan <= 0)
                ligne[c].FinalSize.cx = largeurs[c];
}

void TTableManager::Expand() {
    // Without a width attribute the table keeps its natural width, and Layout stays tlFixed as
    // Disposer set it.
    if (Table.FWidth <= 0 && Table.FWidthPerCent <= 0) return;
    Layout = tlExpanded;
    ClearColspanWidths();
    std::vector<int> largeurs = CacheColWidths;
    std::vector<int> parts;  // the columns that grow
    if (SizePerCentColCnt == 0) {
        // Columns with a pixel width are stretched only when the table has no other kind;
        // otherwise the columns without a width share the extra room.
        const bool toutesEnPixels = SizePxColCnt == MaxCols;
        for (int c = 0; c < MaxCols; ++c)
            if (toutesEnPixels || (ColFixedWidth[c] == 0 && ColPerCentWidth[c] == 0))
                parts.push_back(c);
        if (parts.empty()) return;
        const int extra = TableSize.cx - WidthOrigine;
        const int n = static_cast<int>(parts.size());
        // The remainder goes one pixel at a time to the first columns: 10 over 3 columns gives 4,
        // 3 and 3.
        for (int i = 0; i < n; ++i) largeurs[parts[i]] += extra / n + (i < extra % n ? 1 : 0);
        for (auto& ligne : Cells)
            for (int c : parts)
                if (c < static_cast<int>(ligne.size()) && ligne[c].Block &&
                    ligne[c].Block->FColSpan <= 0 && ligne[c].OrigSize.cx > 0)
                    ligne[c].FinalSize.cx = largeurs[c];
        return;
    }
    // Percent columns take their share of what the other columns leave,
    // unless their content is already wider.
    std::int64_t fixe = 0;
    for (int c = 0; c < MaxCols; ++c)
        if (ColPerCentWidth[c] == 0) fixe += largeurs[c];
    const int dispo = Borne(TableSize.cx - fixe);
    for (int c = 0; c < MaxCols; ++c) {
        if (ColPerCentWidth[c] == 0) continue;
        // In a room of 500 with a fixed column of 100, columns of 30% and 70% may take 120 and
        // 280. If the first already needs 150, it keeps them and counts as fixed, and the second
        // is left with 250.
        if (largeurs[c] > static_cast<std::int64_t>(dispo) * ColPerCentWidth[c] / 100)
            fixe += largeurs[c];
        else
            parts.push_back(c);
    }
    if (!parts.empty()) {
        const int n = Borne(TableSize.cx - fixe);
        int reste = n;
        for (int c : parts) {
            largeurs[c] = static_cast<int>(static_cast<double>(ColPerCentWidth[c]) * n / 100);
            reste -= largeurs[c];
        }
        const int k = static_cast<int>(parts.size());
        // Percentages that do not add up to 100, or their rounding, leave pixels over. In the case
        // above 70% of 250 is 175, and the remaining 75 go to the same column, so the table fills
        // its 500.
        if (reste > 0)
            for (int i = 0; i < k; ++i) largeurs[parts[i]] += reste / k + (i < reste % k ? 1 : 0);
    }
    for (auto& ligne : Cells)
        for (std::size_t c = 0; c < ligne.size(); ++c)
            if (ligne[c].Block && ligne[c].Block->FColSpan <= 0)
                ligne[c].FinalSize.cx = largeurs[c];
}

// Needs the final widths, as the height of a cell depends on where its lines break. This is also
// the measure that leaves the line records used to paint aligned cells.
void TTableManager::RowHeights() {
    const int s = CellSpacing();
    for (int r = 0; r < MaxRows; ++r) {
        for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
            TypeCellSizes& cs = Cells[r][c];
            if (!cs.Block) {
                cs.FinalSize.cy = cs.OrigSize.cy;
                continue;
            }
            cs.OrigSize.cy = MeasureCell(r, c, cs.FinalSize.cx, true).cy;
            // OrigSize keeps the height of the content and FinalSize the height of the box; the
            // vertical alignment in DrawCells is worked out from the gap between them.
            cs.FinalSize.cy = std::max(cs.OrigSize.cy, cs.Block->RealSize(cs.Block->FHeight));
        }
    }
    auto sansSpan = [](const TypeCellSizes& C) { return C.Block && C.Block->FRowSpan <= 0; };
    for (int r = 0; r < MaxRows; ++r) {
        int h = 0;
        for (const auto& cs : Cells[r])
            if (sansSpan(cs)) h = std::max(h, cs.FinalSize.cy);
        CacheRowHeights[r] = h;
        // Cells of the row are stretched to its height, so that their backgrounds and borders line
        // up.
        if (h > 0)
            for (auto& cs : Cells[r])
                if (sansSpan(cs)) cs.FinalSize.cy = h;
    }
    // Spanning cells: rows too low for one are raised in proportion and
    // the scan starts again.
    for (int r = 0; r < MaxRows; ++r) {
        bool recommencer = false;
        for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
            TypeCellSizes& cs = Cells[r][c];
            if (!cs.Block) continue;
            const int n = std::min(cs.Block->FRowSpan, MaxRows - r);
            if (n <= 1) continue;
            std::int64_t somme = 0;
            for (int k = r; k < r + n; ++k) somme += CacheRowHeights[k];
            const int t = Borne(somme);
            if (t == 0) continue;
            const int couvert = Borne(std::int64_t{t} + std::int64_t{s} * (n - 1));
            // The box of a spanning cell includes the gaps between its rows, and the slots it
            // covers get no height of their own.
            if (couvert >= cs.FinalSize.cy) {
                cs.FinalSize.cy = couvert;
                for (int k = r + 1; k < r + n; ++k)
                    if (c < static_cast<int>(Cells[k].size())) Cells[k][c].FinalSize.cy = 0;
                continue;
            }
            // Rows of 20 and 30 with a gap of 2 under a cell of 102 share 100, which is twice
            // their sum, and become 40 and 60. As for the columns, the last row takes the rest and
            // the scan goes back to the first.
            const int besoin = Borne(cs.FinalSize.cy - std::int64_t{s} * (n - 1));
            const double facteur = static_cast<double>(besoin) / t;
            int reste = besoin;
            for (int k = r; k < r + n; ++k) {
                CacheRowHeights[k] =
                    k + 1 < r + n ? static_cast<int>(CacheRowHeights[k] * facteur) : reste;
                reste -= CacheRowHeights[k];
                for (auto& autre : Cells[k])
                    if (sansSpan(autre)) autre.FinalSize.cy = CacheRowHeights[k];
            }
            recommencer = true;
            break;
        }
        if (recommencer) r = -1;
    }
}

// ---------------------------------------------------------------- layout

TTableManager::TypeRowFit TTableManager::TestRowFits(int ATop, int AHeight, const TRect& R) const {
    // Pages are cut by the document: a row that crosses the page's end
    // starts the next page (the measure notes the cut, a page draw ends).
    if (Canvas->FDrawOptions.Contient(doMultiPages))
        return Canvas->TestOverflow(ATop, Borne(std::int64_t{ATop} + AHeight)) ? TypeRowFit::Not
                                                                               : TypeRowFit::Fits;
    // Noted before the answer is known: a later painting with another bottom may reuse this one
    // only if the same test would turn out the same.
    Canvas->NoterSeuilBas(std::int64_t{ATop} + AHeight, R);
    // A row that ends exactly at the bottom fits: top 80 and height 20 against a bottom of 100.
    if (std::int64_t{ATop} + AHeight <= R.Bottom) return TypeRowFit::Fits;
    Canvas->NoterCoupure(ATop);
    // Not: the row's top below the bottom.
    Canvas->NoterSeuilBas(std::int64_t{ATop} + 1, R);
    // With a bottom of 100 and a height of 20, a row at 90 shows in part and one at 100 not at
    // all. The threshold noted just above is ATop + 1 because this test is strict.
    if (ATop >= R.Bottom) return TypeRowFit::Not;
    return TypeRowFit::Partly;
}

// Gives the cell two rects, the whole box first and then the room inside its paddings. DrawCells
// relies on that order, taking index 1 for the content and 0 for the borders.
void TTableManager::PlaceCell(int ARow, int ACol, const TRect& R, int AY0, bool AFits) {
    TypeCellSizes& cs = Cells[ARow][ACol];
    THtmlBlock& b = *cs.Block;
    const TRect boite{CacheLefts[ACol], CacheTops[ARow],
                      Borne(std::int64_t{CacheLefts[ACol]} + cs.FinalSize.cx),
                      Borne(std::int64_t{CacheTops[ARow]} + cs.FinalSize.cy)};
    const int l = boite.Largeur();
    // A row cut by the bottom keeps its lower padding as room for content, since the box does not
    // end where the cell shows.
    const TRect contenu{boite.Left + b.PaddingLeft(l), boite.Top + b.PaddingTop(),
                        boite.Right - b.PaddingRight(l),
                        boite.Bottom - (AFits ? b.PaddingBottom() : 0)};
    // These stay relative to the grid's corner; FRects holds the same two moved to where the table
    // stands: a cell 52 from the grid's left in a table at 10 starts at 62.
    b.FCalcRects = {boite, contenu};
    b.FRects.clear();
    for (const TRect& r : b.FCalcRects)
        b.FRects.push_back({Borne(std::int64_t{r.Left} + R.Left), Borne(std::int64_t{r.Top} + AY0),
                            Borne(std::int64_t{r.Right} + R.Left),
                            Borne(std::int64_t{r.Bottom} + AY0)});
}

bool TTableManager::ComputeLayout(const TRect& R, TPosHtml& APos) {
    const TPasseTables passe(*Canvas);
    // Requests made during the layout get higher numbers than this one, up to the number read at
    // the end. Finaliser uses the two as a window.
    FDebutDisposition = ++Canvas->FSequenceTables;
    const bool ok = Disposer(R, APos);
    FFinDisposition = Canvas->FSequenceTables;
    // Only the outermost table finishes the pass. Nested ones are reached from it, once it is
    // known which of their layouts was the last.
    if (passe.Exterieure() && !Mesures.empty()) FinaliserPasse();
    return ok;
}

// Finaliser selects the styles of cells and walks their content, which changes the fonts, colours
// and line state of the document, so these are saved around it along with the marching state.
void TTableManager::FinaliserPasse() {
    THtmlDocument& doc = *Canvas;
    // The layouts run again leave the document as the pass left it.
    const THtmlDocument::TEtatMarche etat = doc.SauverEtat({});
    const TRect dest = doc.FDestRect;
    const TypeDrawOptions options = doc.FDrawOptions;
    const THtmlDocument::TLigneDecalee decalee = doc.FLigneDecalee;
    const bool debordement = doc.FSizeOverflow;
    const TColor fond = doc.FBckUpBrushColor;
    const TColor brosse = doc.FBrushColor;
    const TColor couleur = doc.FCouleurPolice;
    THtmlContent* const courant = doc.FCurrContent;
    const TPoliceHtml police = doc.FPolice;
    const TSizeHtml espace = doc.FCurrTxtSize;
    Finaliser();
    doc.RestaurerEtat(etat);
    doc.FDestRect = dest;
    doc.FDrawOptions = options;
    doc.FLigneDecalee = decalee;
    doc.FSizeOverflow = debordement;
    doc.FBckUpBrushColor = fond;
    doc.FBrushColor = brosse;
    doc.FCouleurPolice = couleur;
    doc.FCurrContent = courant;
    doc.FPolice = police;
    doc.FCurrTxtSize = espace;
}

// Brings the content of the cells in line with the last measure asked of them. A request answered
// from a kept measure gave the right size but did not touch the nodes, which may still hold the
// rects and line records of another width.
void TTableManager::Finaliser() {
    if (Mesures.empty()) return;
    THtmlDocument& doc = *Canvas;
    for (const auto& ligne : Cells) {
        for (const TypeCellSizes& cs : ligne) {
            const auto mesures = cs.Block ? Mesures.find(cs.Block) : Mesures.end();
            if (mesures == Mesures.end()) continue;
            TMesuresCellule& m = mesures->second;
            TMesuresCellule::TDepart depart;
            bool lignes = false;
            std::uint64_t sequence = 0;
            // A cell the last layout of its table did not lay out holds
            // what an earlier one left.
            if (!m.DerniereDemande(doc, depart, lignes, sequence) ||
                sequence <= FDebutDisposition || sequence > FFinDisposition)
                continue;
            if (!m.ContenuAJour()) {
                // The walk depends on the state it starts from, so the one noted with the request
                // comes back first, and the cell's style is selected on top of it.
                TMesuresCellule::Reprendre(doc, depart);
                doc.SelectNodeStyle(*cs.Block);
                MesurerContenu(*cs.Block, depart.Rect, lignes, true);
            }
            // A nested table is followed only if its layout began during the walk that left the
            // cell's present content; an older layout belongs to a width that was given up.
            for (THtmlBlock* t : TablesDe(*cs.Block))
                if (t->FTM && t->FTM->FDebutDisposition > m.DebutContenu() &&
                    t->FTM->FDebutDisposition <= m.FinContenu())
                    t->FTM->Finaliser();
        }
    }
}

// Returns false both for a table with nothing to show and for one that is cut. Vide tells them
// apart, and DrawHbTable lets the text go on in the first case.
bool TTableManager::Disposer(const TRect& R, TPosHtml& APos) {
    THtmlDocument& doc = *Canvas;
    const int s = CellSpacing();
    FLastContextArea = R;
    const int espaces = Borne(std::int64_t{s} * MaxCols);
    // One gap per column is set aside at once: with a room of 500, 4 columns and a gap of 2, the
    // columns share 492.
    TableSize = {Borne(std::int64_t{R.Largeur()} - espaces), Borne(std::int64_t{R.Hauteur()} - s)};
    WidthFinal = 0;
    WidthOrigine = 0;
    Vide = MaxCols == 0;
    if (Vide || TableSize.cx <= 0 || R.Hauteur() < doc.FLineSize) return false;

    // First measure, with the whole room offered to each cell, to find the widths they would like.
    // No line is recorded, as this is not the width they will be painted at.
    for (int c = 0; c < MaxCols; ++c)
        for (int r = 0; r < MaxRows; ++r)
            if (c < static_cast<int>(Cells[r].size()))
                Cells[r][c].OrigSize = Cells[r][c].FinalSize =
                    MeasureCell(r, c, TableSize.cx, false);
    Layout = tlFixed;
    WidthOrigine = WidthFinal = ColumnWidths(false);
    Vide = WidthOrigine == 0;
    if (Vide) return false;
    if (TableSize.cx < WidthOrigine)
        Shrink();
    else if (WidthOrigine < TableSize.cx)
        Expand();
    // The gaps are added back only here, after Shrink and Expand, which compare widths without
    // them.
    WidthFinal = Borne(std::int64_t{ColumnWidths(true)} + espaces);
    WidthOrigine = Borne(std::int64_t{WidthOrigine} + espaces);

    APos = {R.Left, R.Top};
    CaptionCalcRect = {};
    if (THtmlBlock* legende = Caption()) {
        // The caption is laid out across the table's final width, so it has to wait for the
        // columns.
        CaptionCalcRect = {R.Left, R.Top, Borne(std::int64_t{R.Left} + WidthFinal), R.Bottom};
        int maxX = R.Left;
        doc.DrawNode(*legende, CaptionCalcRect, APos, maxX, false);
        CaptionCalcRect.Bottom = APos.Y + doc.GetLineHeight();
    }

    RowHeights();

    // Row tops; a row's height attribute raises it.
    std::int64_t haut = 0;
    int i = 0;
    for (const auto& enfant : Table.FChildNodes) {
        if (!EstLigne(*enfant)) continue;
        const int h = enfant->RealSize(enfant->FHeight);
        if (enfant->FChildNodes.empty()) {
            // A row without cells takes up its height and a gap, which moves the rows after it
            // down, but uses no index in the grid.
            if (h > 0) haut += h + s;
            continue;
        }
        if (i >= MaxRows) break;
        CacheTops[i] = Borne(haut);
        // Raising the row here does not touch cells that span several rows; those keep the height
        // worked out by RowHeights.
        if (CacheRowHeights[i] < h) {
            CacheRowHeights[i] = h;
            for (auto& cs : Cells[i])
                if (cs.Block && cs.Block->FRowSpan <= 0) cs.FinalSize.cy = h;
        }
        haut += CacheRowHeights[i] + s;
        ++i;
    }

    const int y0 = APos.Y;
    for (int r = 0; r < MaxRows; ++r) {
        APos.Y = Borne(std::int64_t{y0} + CacheTops[r]);
        int m = CacheRowHeights[r];
        // A cell spanning rows can reach below its first one, and its full height is what is
        // tested against the bottom.
        for (const auto& cs : Cells[r]) m = std::max(m, cs.FinalSize.cy);
        const TypeRowFit place = TestRowFits(APos.Y, m, R);
        if (place == TypeRowFit::Not) return false;
        APos.Y = place == TypeRowFit::Fits ? APos.Y + m : R.Bottom;
        for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c)
            if (Cells[r][c].Block) PlaceCell(r, c, R, y0, place == TypeRowFit::Fits);
        // The cells of a cut row are placed before the layout stops, so that the visible part can
        // be painted; the rows below it get no rects.
        if (place == TypeRowFit::Partly) return false;
    }
    return true;
}

bool TTableManager::DrawCells(const TRect& R, TPosHtml& APos) {
    THtmlDocument& doc = *Canvas;
    const int s = CellSpacing();
    // Nothing can be painted before a layout has given the table a width; Disposer leaves
    // WidthFinal at 0 when it gives up early.
    if (WidthFinal < 1 || TableSize.cy < 1) return false;
    APos = {R.Left, R.Top};
    if (THtmlBlock* legende = Caption(); legende && !CaptionCalcRect.EstVide()) {
        // The caption was measured where the table then stood.
        const int dx = R.Left - FLastContextArea.Left;
        const int dy = R.Top - FLastContextArea.Top;
        const TRect rect{CaptionCalcRect.Left + dx, CaptionCalcRect.Top + dy,
                         CaptionCalcRect.Right + dx, CaptionCalcRect.Bottom + dy};
        int maxX = R.Left;
        doc.DrawNode(*legende, rect, APos, maxX, false);
    }
    const int y0 = APos.Y;
    bool ok = true;
    std::vector<THtmlBlock*> placees;
    for (int r = 0; r < MaxRows && ok; ++r) {
        APos.Y = Borne(std::int64_t{y0} + CacheTops[r]);
        const TypeRowFit place = TestRowFits(APos.Y, CacheRowHeights[r], R);
        if (place == TypeRowFit::Not) {
            ok = false;
            break;
        }
        APos.Y = place == TypeRowFit::Fits ? APos.Y + CacheRowHeights[r] : R.Bottom;
        // Ends the loop after this row, whose cells are still painted below.
        if (place == TypeRowFit::Partly) ok = false;
        for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
            TypeCellSizes& cs = Cells[r][c];
            if (!cs.Block) continue;
            THtmlBlock& cellule = *cs.Block;
            // Placed again at each painting: the layout is kept while the width stays the same,
            // but the table may have moved since.
            PlaceCell(r, c, R, y0, place == TypeRowFit::Fits);
            placees.push_back(&cellule);
            const TRect contenu = cellule.FRects[1];
            // Too narrow for any content, the cell is still in the list and keeps its borders.
            if (contenu.Largeur() <= 0) continue;
            doc.SelectNodeStyle(cellule);
            if (cellule.ColorBack() != clNone) doc.FHote->RemplirRect(contenu, cellule.ColorBack());
            TPosHtml pos{contenu.Left, contenu.Top};
            switch (cellule.FVAlign) {
                // A cell that says nothing about its vertical alignment is centred, like one that
                // asks for it.
                case vaInherit:
                case vaAlignCenter:
                    pos.Y += (cs.FinalSize.cy - cs.OrigSize.cy) / 2;
                    break;
                case vaAlignBottom:
                    pos.Y += contenu.Hauteur() - cs.OrigSize.cy;
                    break;
                default:
                    break;
            }
            // The records were filled when the cell was measured and are read in order while it is
            // painted. Each painting has to start again from the first line, or its offsets would
            // be those of later lines.
            if (cellule.IsAligned() && cellule.FLinesInfo) {
                cellule.RewindLinesInfo();
                cellule.FLinesIndex = 0;
                cellule.FOffsetNextInline = true;
            }
            // The text of one cell must not continue the line of the one before. ReprisePermise
            // also counts on this being done before the content is walked.
            doc.FLastBlock = nullptr;
            doc.FCurrInline = nullptr;
            doc.ResetLineState();
            int maxX = contenu.Left;
            // A page ends between rows, never inside a cell: the measure
            // that found the cuts measured each cell whole.
            {
                const TypeDrawOptions options = doc.FDrawOptions;
                doc.FDrawOptions.Exclure(doMultiPages);
                TGardeSortie retour([&] { doc.FDrawOptions = options; });
                // A cell the target does not show is stepped over from the
                // state its last painting left.
                doc.ParcourirReprise(cellule, true, contenu, pos, maxX,
                                     [&] { return doc.DrawChildren(cellule, contenu, pos, maxX); });
            }
            doc.ResetLineState();
        }
    }

    if (Table.HasBorders()) {
        // Half a gap on each side makes the frames of neighbouring cells meet: with a gap of 4,
        // cells ending at 50 and starting at 54 both draw their common side at 52.
        const int g = s < 2 ? 1 : s / 2;
        auto agrandir = [g](const TRect& A) {
            return TRect{A.Left - g, A.Top - g, A.Right + g, A.Bottom + g};
        };
        TRect cadre = agrandir({R.Left, y0, Borne(std::int64_t{R.Left} + WidthFinal), APos.Y});
        // WidthFinal counts one gap per column, so the gap after the last column is taken off to
        // bring the frame back to the cells.
        cadre.Right -= s;
        Table.FDrawBorderRect = cadre;
        Table.DrawBorders();
        for (THtmlBlock* c : placees) {
            if (c->FRects.empty() || c->FRects[0].EstVide()) continue;
            Table.FDrawBorderRect = agrandir(c->FRects[0]);
            Table.DrawBorders();
        }
    }
    // The cells' own borders come last, so that they are drawn over the table's frames.
    for (THtmlBlock* c : placees) {
        if (!c->HasBorders() || c->FRects.empty()) continue;
        TRect boite = c->FRects[0];
        if (s > 1 && s % 2 == 0 && c->FRowSpan <= 0) {
            --boite.Right;
            --boite.Bottom;
        }
        c->FDrawBorderRect = boite;
        c->DrawBorders();
    }
    return ok;
}

// Called only for a table shown whole. One that was cut leaves the position where its last row
// stopped.
void TTableManager::AdvanceAfterTable(TPosHtml& APos) const {
    APos.Y += Canvas->FLineSpacingPx + 2 * CellSpacing() + Table.MarginBottom();
}

// ---------------------------------------------------------------- routine

bool THtmlDocument::DrawHbTable(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                int& AMaxX) {
    auto& table = static_cast<THtmlBlock&>(ANode);
    if (!EnsureLineStart(ARect, APos, AMaxX)) return false;
    table.ClearLinesInfo();
    const TRect inner = table.GetInnerRect(ARect, APos);
    APos = {inner.Left, inner.Top};
    // The manager stays with the table, so a later painting at the same width finds the columns
    // and rows already worked out. BuildGrid, which rewrites the spans of the cells, runs only
    // when it is created.
    if (!table.FTM) table.FTM = std::make_shared<TTableManager>(table);
    TTableManager& tm = *table.FTM;
    // Set before anything else is asked of the manager, whose measures and drawing all go through
    // this pointer.
    tm.Canvas = this;
    bool ok;
    if (!IsPainting()) {
        ok = tm.ComputeLayout(inner, APos);
    } else {
        // A painting normally reuses the last layout. Only another width makes it measure again,
        // and the document is then put back as it was before the cells are drawn.
        if (tm.WidthChanged(inner)) {
            // The grid's layout takes the room left below the table.
            NoterDependanceBas();
            const TEtatMarche etat = SauverEtat(APos);
            const TypeDrawOptions options = FDrawOptions;
            // What the measure finds cut is not what the painting shows:
            // only the painting marks the nodes, as on a repaint that
            // reuses the layout.
            const std::vector<THtmlContent*> noeuds = NoeudsMarquables(table);
            std::vector<char> visibles;
            for (const THtmlContent* n : noeuds) visibles.push_back(n->FFullyVisible);
            const auto retablir = [&] {
                FDrawOptions = options;
                for (std::size_t i = 0; i < noeuds.size(); ++i)
                    noeuds[i]->FFullyVisible = visibles[i] != 0;
            };
            FDrawOptions.Inclure(doCalcSize);
            // The measure moves a copy, so the painting still starts from the table's top.
            TPosHtml pos = APos;
            {
                // Options and visibility marks come back even if the layout is left by an
                // exception.
                TGardeSortie retour(retablir);
                tm.ComputeLayout(inner, pos);
            }
            RestaurerEtat(etat);
            // Nor does it leave rects: those of the measure are relative to
            // each cell, and a node the painting skips has none.
            const auto tableIci = std::find(noeuds.begin(), noeuds.end(), &table);
            // Starts after the table, whose own rects are set at the end of this method; the
            // records of the nodes below it are voided because their rects are gone.
            for (auto it = tableIci + 1; it != noeuds.end(); ++it) {
                (*it)->FRects.clear();
                if ((*it)->FReprise) (*it)->FReprise->Generation = 0;
            }
        }
        ok = tm.DrawCells(inner, APos);
    }
    // The cells have selected their own styles, and what is computed from here on belongs to the
    // table.
    SelectNodeStyle(table);
    if (tm.Vide) {
        // Nothing to show is not content cut off: what follows is laid out.
        ok = true;
        APos = {inner.Left, inner.Top};
    } else if (ok) {
        tm.AdvanceAfterTable(APos);
    }
    const auto droite = [&](int ALargeur) { return Borne(std::int64_t{inner.Left} + ALargeur); };
    // FRects has the width as painted and FCalcRects the natural one, before any shrinking or
    // stretching.
    table.FRects = {TRect{inner.Left, inner.Top, droite(tm.WidthFinal), APos.Y}};
    table.FCalcRects = {TRect{inner.Left, inner.Top, droite(tm.WidthOrigine), APos.Y}};
    APos.X = ARect.Left;
    // What follows starts a line: its leading blanks go, whether the cells
    // were painted (their text leaves the walk's state) or only measured.
    FIgnoreSpace = true;
    // While measuring, a stretched table reports the width it needs and not the one it was given.
    // A table of 200 stretched to 500 inside a cell would otherwise make that cell ask for 500,
    // and its column would take the room of the others.
    const bool naturelle = !IsPainting() && tm.Layout == tlExpanded;
    // The table's right margin, border and padding count in its container's
    // width, as a block's do.
    UpdateMaxRight(ARect, inner, droite(naturelle ? tm.WidthOrigine : tm.WidthFinal), AMaxX);
    return ok;
}

// ---------------------------------------------------------------- debug texts

TypeTableLayout THtmlBlock::GetTableLayout() const {
    // A table that has not been laid out yet answers tlFixed, the same value a layout starts from.
    return FTM ? FTM->Layout : tlFixed;
}

String THtmlBlock::DebugLine(bool AParentTree) const {
    String r = THtmlContent::DebugLine(AParentTree);
    if (FTM) {
        // Indexed by the layout's value, so the names have to stay in the order of the
        // enumeration.
        static constexpr const char16_t* kNoms[] = {u" Collapsed", u" Expanded", u" Fixed"};
        r += kNoms[FTM->Layout];
    }
    return r;
}

}  // namespace vx
