// Merged spans in the paint pass: a span is painted once, as its first
// cell, over the columns it covers; scrolled so that its first columns are
// out of view, it is still painted from its first cell, clipped to the
// scrolling part.

#include <gtest/gtest.h>

#include <map>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

constexpr TColor kLignes{0xD8D8D8};

// A column whose cells are plain texts, one of them spanning columns.
class TColonneSpan : public TInfoColonne {
public:
    TColonneSpan(const String& ANom, std::map<std::uint32_t, std::int32_t> ASpans = {})
        : TInfoColonne(ANom, 60, u""), FSpans(std::move(ASpans)) {}
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(u"", taLeftJustify, u"");
        if (const auto s = FSpans.find(ANumero); s != FSpans.end()) AInfos.ColSpan = s->second;
        return true;
    }

private:
    std::map<std::uint32_t, std::int32_t> FSpans;
};

struct TCelluleVue {
    std::int32_t Col;
    TRect Rect;
};

class FusionPeinture : public GrilleFenetre {
protected:
    FusionPeinture() {
        Grille->AjouterColonne(std::make_unique<TColonneSpan>(u"N"));
        // Data row 2 spans columns A, B and C.
        Grille->AjouterColonne(
            std::make_unique<TColonneSpan>(u"A", std::map<std::uint32_t, std::int32_t>{{2, 3}}));
        for (const char16_t* nom : {u"B", u"C", u"D", u"E", u"F"})
            Grille->AjouterColonne(std::make_unique<TColonneSpan>(nom));
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Grille->SetRowCount(Grille->FixedRows() + 4);
        Liste->OnDrawCell = [this](TComponent*, std::int32_t ACol, std::int32_t ARow,
                                   const TRect& ARect, TListKlxDrawState) {
            if (ARow == Ligne) Vues.push_back({ACol, ARect});
        };
        Montrer();
    }
    ~FusionPeinture() override { Grille->SetInterfaceur(nullptr); }
    void Repeindre() {
        Vues.clear();
        Grille->Repaint();
        Pomper();
    }
    TColor Pixel(int X, int Y) const { return Grille->Bitmap().Canvas().Pixel(X, Y); }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    const std::int32_t Ligne = 2;  // grid row of data row 2, under one title row
    std::vector<TCelluleVue> Vues;
};

TEST_F(FusionPeinture, UnSpanEstPeintUneFoisSurLesColonnesQuIlCouvre) {
    ASSERT_EQ(Grille->FixedRows(), 1);
    Repeindre();
    std::vector<std::int32_t> colonnes;
    for (const TCelluleVue& v : Vues) colonnes.push_back(v.Col);
    EXPECT_EQ(colonnes, (std::vector<std::int32_t>{0, 1, 4, 5, 6}));
    ASSERT_GE(Vues.size(), 2u);
    const TRect a = Grille->CellRect(1, Ligne), c = Grille->CellRect(3, Ligne);
    EXPECT_EQ(Vues[1].Rect, (TRect{a.Left, a.Top, c.Right, a.Bottom}));
    // No line between the covered columns on that row; the rows around
    // keep theirs.
    const int y = (a.Top + a.Bottom) / 2;
    EXPECT_NE(Pixel(a.Right, y), kLignes);
    EXPECT_EQ(Pixel(c.Right, y), kLignes);
    const TRect dessus = Grille->CellRect(1, Ligne - 1);
    EXPECT_EQ(Pixel(dessus.Right, (dessus.Top + dessus.Bottom) / 2), kLignes);
}

// Its first column scrolled away, the span is painted from that column,
// reaching left out of view, without covering the fixed column.
TEST_F(FusionPeinture, UnSpanDontLeDebutEstDefileResteDansLaPartieDefilante) {
    Grille->MoveTopLeft(2, Grille->FixedRows());
    Repeindre();
    std::vector<std::int32_t> colonnes;
    for (const TCelluleVue& v : Vues) colonnes.push_back(v.Col);
    ASSERT_GE(colonnes.size(), 2u);
    EXPECT_EQ(colonnes[0], 0);
    EXPECT_EQ(colonnes[1], 1) << "painted as its first cell";
    const TRect b = Grille->CellRect(2, Ligne), c = Grille->CellRect(3, Ligne);
    EXPECT_EQ(Vues[1].Rect.Right, c.Right);
    EXPECT_EQ(Vues[1].Rect.Left, b.Left - Grille->GetColWidths(1) - Grille->ListLineWidth());
    // The fixed column and its line are untouched.
    const TRect n = Grille->CellRect(0, Ligne);
    const int y = (n.Top + n.Bottom) / 2;
    EXPECT_EQ(Pixel(n.Right, y), kLignes);
    EXPECT_EQ(Pixel(n.Right - 2, y), Grille->CouleurFondEtat({gdFixed, gdNotEditable}));
}

}  // namespace
}  // namespace vx
