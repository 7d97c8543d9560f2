/*
 * Lays out child controls either in wrapping lines or in the cells of a grid. Both panels override
 * AlignControls, reduce the rectangle through AdjustClientRect, measure each visible control with
 * its margins, and hand a final rectangle to PlacerDansRect, which takes the margins off again.
 * The grid first matches its items to the actual children, then derives column and row sizes from
 * the cell styles. Those sizes are not stored: they are computed afresh whenever a cell rectangle
 * is asked for.
 */
#include "ui/controls/conteneurs/PanneauxDisposition.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

struct TEmprise {
    int Largeur, Hauteur;  // with the margins when the control aligns with them
};

// The room a control needs: 100 by 20 with margins of 3 all round gives 106 by 26. PlacerDansRect
// is the inverse, so a control placed in a rectangle of this size keeps its own size.
TEmprise EmpriseDe(const TControl* AControl) {
    if (!AControl->AlignWithMargins()) return {AControl->Width(), AControl->Height()};
    const TMargins& m = AControl->Margins();
    return {AControl->Width() + m.Left + m.Right, AControl->Height() + m.Top + m.Bottom};
}

// Places the control in ARect, its margins taken off when it aligns with them.
void PlacerDansRect(TControl* AControl, const TRect& ARect) {
    TRect r = ARect;
    if (AControl->AlignWithMargins()) {
        const TMargins& m = AControl->Margins();
        r = {r.Left + m.Left, r.Top + m.Top, r.Right - m.Right, r.Bottom - m.Bottom};
    }
    // Margins can exceed the room: a rectangle 4 wide with margins of 3 and 3 would give -2, which
    // becomes 0.
    AControl->SetBounds(r.Left, r.Top, std::max(r.Largeur(), 0), std::max(r.Hauteur(), 0));
}

}  // namespace

// Flow.

void TCustomFlowPanel::SetFlowStyle(TFlowStyle AStyle) {
    if (FFlowStyle == AStyle) return;
    FFlowStyle = AStyle;
    Realign();
}

void TCustomFlowPanel::SetAutoWrap(bool A) {
    if (FAutoWrap == A) return;
    FAutoWrap = A;
    Realign();
}

// Works in two abstract axes: u runs along a line, v across the lines. Positions are computed as
// if everything ran forward, then mirrored for the reversed styles.
void TCustomFlowPanel::AlignControls(TControl* /*AControl*/, TRect& ARect) {
    AdjustClientRect(ARect);
    // Relies on the order of the enumeration: the horizontal styles must come first and end with
    // fsRightLeftBottomTop.
    const bool horizontal = FFlowStyle <= fsRightLeftBottomTop;
    const bool avant = FFlowStyle == fsLeftRightTopBottom || FFlowStyle == fsLeftRightBottomTop ||
                       FFlowStyle == fsTopBottomLeftRight || FFlowStyle == fsTopBottomRightLeft;
    // Tells whether successive lines go down (horizontal flow) or to the right (vertical flow),
    // rather than the opposite way.
    const bool lignesAvant =
        FFlowStyle == fsLeftRightTopBottom || FFlowStyle == fsRightLeftTopBottom ||
        FFlowStyle == fsTopBottomLeftRight || FFlowStyle == fsBottomTopLeftRight;
    const int longueur = horizontal ? ARect.Largeur() : ARect.Hauteur();
    int u = 0, v = 0, epaisseurLigne = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        const TEmprise e = EmpriseDe(c);
        const int su = horizontal ? e.Largeur : e.Hauteur;
        const int sv = horizontal ? e.Hauteur : e.Largeur;
        // With a length of 100 and widths of 60, 30 and 40, the third would end at 130 and starts
        // a new line; ending exactly at 100 still fits. The test on u keeps a control longer than
        // the panel from leaving an empty line before it.
        if (FAutoWrap && u > 0 && u + su > longueur) {
            u = 0;
            v += epaisseurLigne;
            epaisseurLigne = 0;
        }
        // Mirrored case: length 100, u 60 and size 30 give a start of 10, measured from the left
        // or top edge.
        const int debutU = avant ? u : longueur - u - su;
        TRect r;
        if (horizontal) {
            const int y = lignesAvant ? ARect.Top + v : ARect.Bottom - v - sv;
            r = {ARect.Left + debutU, y, ARect.Left + debutU + su, y + sv};
        } else {
            const int x = lignesAvant ? ARect.Left + v : ARect.Right - v - sv;
            r = {x, ARect.Top + debutU, x + sv, ARect.Top + debutU + su};
        }
        PlacerDansRect(c, r);
        u += su;
        // The largest control of the line sets how far the next line is moved.
        epaisseurLigne = std::max(epaisseurLigne, sv);
    }
}

// Grid.

TCustomGridPanel::TCustomGridPanel(TComponent* AOwner)
    : TCustomPanel(AOwner), ColumnCollection(2), RowCollection(2) {}

// The pointer aims into ControlCollection and must not be kept across SynchroniserItems, which
// erases and appends items.
TControlItem* TCustomGridPanel::ItemDe(const TControl* AControl) {
    for (auto& item : ControlCollection)
        if (item.Control == AControl) return &item;
    return nullptr;
}

// Drops the items whose control is null or has left this panel, then gives each child without an
// item the first free cell, row by row. Existing items keep their cells.
void TCustomGridPanel::SynchroniserItems() {
    std::erase_if(ControlCollection, [&](const TControlItem& AItem) {
        return !AItem.Control || AItem.Control->Parent() != this;
    });
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (ItemDe(c)) continue;
        // The occupancy is rebuilt on each pass because adding a row or column changes the
        // numbering. In a full 2 by 2 grid, an added row frees index 4 (column 0, row 2), while an
        // added column makes index 2 free (column 2, row 0).
        for (;;) {
            const int colonnes = static_cast<int>(ColumnCollection.size());
            const int lignes = static_cast<int>(RowCollection.size());
            std::vector<bool> occupe(static_cast<std::size_t>(colonnes * lignes), false);
            // A spanning item takes all the cells it covers; the part beyond the grid is cut off.
            for (const auto& item : ControlCollection)
                for (int l = item.Row; l < std::min(item.Row + item.RowSpan, lignes); ++l)
                    for (int k = item.Column; k < std::min(item.Column + item.ColumnSpan, colonnes);
                         ++k)
                        if (k >= 0 && l >= 0)
                            occupe[static_cast<std::size_t>(l * colonnes + k)] = true;
            const auto libre = std::ranges::find(occupe, false);
            if (libre != occupe.end()) {
                const int index = static_cast<int>(libre - occupe.begin());
                ControlCollection.push_back({c, index % colonnes, index / colonnes, 1, 1});
                break;
            }
            if (ExpandStyle == emFixedSize) break;  // no room: the control stays where it is
            if (ExpandStyle == emAddRows)
                RowCollection.push_back({});
            else
                ColumnCollection.push_back({});
        }
    }
}

// Two passes: absolute and automatic cells take their size first, then the percentage cells share
// what remains. Percentages act as weights and need not add up to 100: with 200 pixels left,
// values of 1 and 3 give 50 and 150.
std::vector<int> TCustomGridPanel::Tailles(const std::vector<TCellItem>& ACollection, int AEspace,
                                           bool AColonnes) const {
    std::vector<int> tailles(ACollection.size(), 0);
    int pris = 0;
    double sommePourcents = 0;
    for (std::size_t i = 0; i < ACollection.size(); ++i) {
        const TCellItem& cellule = ACollection[i];
        if (cellule.SizeStyle == ssAbsolute) {
            tailles[i] = static_cast<int>(std::lround(cellule.Value));
        } else if (cellule.SizeStyle == ssAuto) {
            for (const auto& item : ControlCollection) {
                const int position = AColonnes ? item.Column : item.Row;
                const int etendue = AColonnes ? item.ColumnSpan : item.RowSpan;
                // An automatic cell follows only visible controls that span one cell in this
                // direction; without any, its size is 0.
                if (position != static_cast<int>(i) || etendue != 1 || !item.Control ||
                    !item.Control->Visible())
                    continue;
                const TEmprise e = EmpriseDe(item.Control);
                tailles[i] = std::max(tailles[i], AColonnes ? e.Largeur : e.Hauteur);
            }
        } else {
            sommePourcents += cellule.Value;
            continue;
        }
        pris += tailles[i];
    }
    // When the fixed cells already exceed the space, the percentage cells get 0, not a negative
    // size.
    const int reste = std::max(AEspace - pris, 0);
    // Also keeps the division below from having a zero divisor.
    if (sommePourcents <= 0) return tailles;
    // The last percentage takes what the rounding left, so the grid fills the space.
    int donne = 0;
    std::size_t dernier = 0;
    for (std::size_t i = 0; i < ACollection.size(); ++i) {
        if (ACollection[i].SizeStyle != ssPercent) continue;
        tailles[i] = static_cast<int>(reste * ACollection[i].Value / sommePourcents);
        donne += tailles[i];
        dernier = i;
    }
    // Three equal cells sharing 100 get 33 each, and the last becomes 34. A last cell whose value
    // is 0 stays at 0.
    if (ACollection[dernier].Value > 0) tailles[dernier] += reste - donne;
    return tailles;
}

std::vector<int> TCustomGridPanel::LargeursColonnes() const {
    const TRect client = ClientRect();
    // The padding taken off here is the one CellRect adds back as its starting point; the two must
    // change together.
    return Tailles(ColumnCollection, client.Largeur() - Padding().Left - Padding().Right, true);
}

std::vector<int> TCustomGridPanel::HauteursLignes() const {
    const TRect client = ClientRect();
    return Tailles(RowCollection, client.Hauteur() - Padding().Top - Padding().Bottom, false);
}

// Adds up the sizes of the cells before the one asked for, starting inside the padding. An index
// outside the grid gives an empty rectangle.
TRect TCustomGridPanel::CellRect(int AColumn, int ARow) const {
    const auto largeurs = LargeursColonnes();
    const auto hauteurs = HauteursLignes();
    if (AColumn < 0 || ARow < 0 || AColumn >= static_cast<int>(largeurs.size()) ||
        ARow >= static_cast<int>(hauteurs.size()))
        return TRect{};
    int x = Padding().Left, y = Padding().Top;
    for (int k = 0; k < AColumn; ++k) x += largeurs[static_cast<std::size_t>(k)];
    for (int l = 0; l < ARow; ++l) y += hauteurs[static_cast<std::size_t>(l)];
    return {x, y, x + largeurs[static_cast<std::size_t>(AColumn)],
            y + hauteurs[static_cast<std::size_t>(ARow)]};
}

void TCustomGridPanel::AlignControls(TControl* /*AControl*/, TRect& ARect) {
    AdjustClientRect(ARect);
    // Must come before the counts are read, as it may add rows or columns. It also removes items
    // without a control, which is why the loop uses item.Control untested.
    SynchroniserItems();
    const int colonnes = static_cast<int>(ColumnCollection.size());
    const int lignes = static_cast<int>(RowCollection.size());
    for (const auto& item : ControlCollection) {
        TControl* c = item.Control;
        if (!c->Visible() || item.Column >= colonnes || item.Row >= lignes) continue;
        const TRect premiere = CellRect(item.Column, item.Row);
        // The far corner comes from the last cell covered, kept inside the grid: column 1 with a
        // span of 3 in a grid of 2 columns ends at column 1.
        const TRect derniere = CellRect(std::min(item.Column + item.ColumnSpan, colonnes) - 1,
                                        std::min(item.Row + item.RowSpan, lignes) - 1);
        const TRect cellule{premiere.Left, premiere.Top, derniere.Right, derniere.Bottom};
        const TEmprise e = EmpriseDe(c);
        // A client-aligned control is treated as anchored on all four sides, so it fills its cell.
        const TAnchors a =
            c->Align() == alClient ? TAnchors(akLeft | akTop | akRight | akBottom) : c->Anchors();
        // Handles one axis at a time. In a cell from 0 to 100, a size of 40 gives 0 to 40 with the
        // first anchor, 60 to 100 with the second, 0 to 100 with both, and 30 to 70, centred, with
        // neither.
        auto placer = [](bool ADebut, bool AFin, int ABas, int AHaut, int ATaille) {
            if (ADebut && AFin) return std::pair{ABas, AHaut};
            if (ADebut) return std::pair{ABas, ABas + ATaille};
            if (AFin) return std::pair{AHaut - ATaille, AHaut};
            const int debut = ABas + (AHaut - ABas - ATaille) / 2;
            return std::pair{debut, debut + ATaille};
        };
        const auto [gauche, droite] =
            placer(a & akLeft, a & akRight, cellule.Left, cellule.Right, e.Largeur);
        const auto [haut, bas] =
            placer(a & akTop, a & akBottom, cellule.Top, cellule.Bottom, e.Hauteur);
        PlacerDansRect(c, {gauche, haut, droite, bas});
    }
}

}  // namespace vx
