// A column's width fitted to its cells, within its character bounds and
// the owner's say; the information of a column's cells and their kind.

#include <gtest/gtest.h>

#include <map>

#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {
namespace {

// A flat list of one column "A" without a default width (it is measured)
// whose data row n shows Textes[n] ("a" when none).
struct ListeAjustee : tests::ListeEssai {
    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    tests::TColonneEssai* Colonne;
    std::map<std::uint32_t, TypeInfosCell> Cellules;

    explicit ListeAjustee(std::int32_t ALignes = 3) {
        auto colonne = std::make_unique<tests::TColonneEssai>(u"A", 0);
        Colonne = colonne.get();
        Colonne->SurInfosCell = [this](std::uint32_t ACle, TListKlxDrawState&,
                                       TypeInfosCell& AInfos) {
            const auto it = Cellules.find(ACle);
            AInfos = it != Cellules.end() ? it->second
                                          : TypeInfosCell::CreateStd(u"a", taLeftJustify, u"");
            return true;
        };
        Grille->AjouterColonne(std::move(colonne));
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Grille->ChangeSize(Grille->ColCount(), ALignes + Grille->FixedRows());
        Grille->SetDefaultRowHeight(18);
    }
    ~ListeAjustee() { Grille->SetInterfaceur(nullptr); }

    void Texte(std::uint32_t ALigne, const String& ATexte) {
        Cellules[ALigne] = TypeInfosCell::CreateStd(ATexte, taLeftJustify, u"");
    }
    std::int32_t Moyenne() {
        Grille->ReinitialiserPoliceCanvas();
        return Grille->GetCanvasDessin()->Metriques().LargeurMoyenne();
    }
    std::int32_t Largeur(const String& ATexte) {
        Grille->ReinitialiserPoliceCanvas();
        return Grille->GetCanvasDessin()->TextWidth(ATexte);
    }
};

TEST(AjustementColonne, LaLargeurSuitLaCelluleLaPlusLarge) {
    ListeAjustee l;
    l.Texte(2, u"une cellule bien plus large");
    const std::int32_t marges = 2 * l.Grille->GetMargeCellule();
    const std::int32_t large = l.Grille->AjusterLargeurColonne(0, false);
    EXPECT_GE(large, l.Largeur(u"une cellule bien plus large") + marges);
    EXPECT_LT(large, l.Largeur(u"une cellule bien plus large plus large") + marges);
    l.Texte(2, u"court");
    EXPECT_LT(l.Grille->AjusterLargeurColonne(0, false), large);
}

TEST(AjustementColonne, JamaisPlusDeNombreMaxCharCaracteresMoyensEtDeuxMarges) {
    ListeAjustee l;
    l.Colonne->NombreMaxChar = 10;
    l.Texte(1, String(60, u'W'));
    const std::int32_t plafond = 10 * l.Moyenne() + 2 * l.Grille->GetMargeCellule();
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, false), plafond);
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, true), plafond);
    EXPECT_EQ(l.Grille->GetColWidths(0), plafond) << "applied to the column";
}

TEST(AjustementColonne, NombreMinCharEtLaHauteurDeLigneSontDesPlanchers) {
    ListeAjustee l;
    l.Colonne->NombreMinChar = 12;
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, false),
              12 * l.Moyenne() + 2 * l.Grille->GetMargeCellule());
    l.Colonne->NombreMinChar = 0;
    l.Grille->SetDefaultRowHeight(200);
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, false), 200);
}

TEST(AjustementColonne, LeRefusDuProprietaireDonne0EtNeChangeRien) {
    ListeAjustee l;
    l.Grille->SetColWidth(0, 77);
    l.Liste->OnCalcColWidth = [](TComponent*, std::int32_t, std::int32_t& AWidth, bool& AAccept) {
        AWidth = 150;
        AAccept = false;
    };
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, true), 0);
    EXPECT_EQ(l.Grille->GetColWidths(0), 77);
}

TEST(AjustementColonne, LaLargeurDuProprietaireEstBorneeEtElargieDesMarges) {
    ListeAjustee l;
    std::int32_t colonneDemandee = -1;
    l.Liste->OnCalcColWidth = [&](TComponent*, std::int32_t ACol, std::int32_t& AWidth, bool&) {
        colonneDemandee = ACol;
        AWidth = 90;
    };
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, false), 90 + 2 * l.Grille->GetMargeCellule());
    EXPECT_EQ(colonneDemandee, 0);
    l.Colonne->NombreMaxChar = 6;
    const std::int32_t plafond = 6 * l.Moyenne() + 2 * l.Grille->GetMargeCellule();
    ASSERT_GT(plafond, l.Grille->DefaultRowHeight());
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(0, false), plafond);
}

TEST(AjustementColonne, LesLignesFixesDuBasComptent_PasUneColonneQuiNExistePas) {
    ListeAjustee l;
    const std::int32_t seule = l.Grille->AjusterLargeurColonne(0, false);
    l.Liste->SetNombreFixedBottomRows(1);
    l.Colonne->TexteBas = [](std::int32_t, std::int32_t) {
        return String(u"un total bien plus long que a");
    };
    EXPECT_GT(l.Grille->AjusterLargeurColonne(0, false), seule);
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(5, true), 0);
    EXPECT_EQ(l.Grille->AjusterLargeurColonne(-1, true), 0);
}

TEST(AjustementColonne, AppliqueeLaLargeurResteDansLePanneau) {
    ListeAjustee l;
    l.Texte(1, String(300, u'W'));
    const std::int32_t largeur = l.Grille->AjusterLargeurColonne(0, true);
    EXPECT_LE(largeur, l.Liste->LargeurDisponibleColonnes() - l.Grille->DefaultRowHeight());
    EXPECT_FALSE(l.Grille->EstCanvasExport()) << "the measuring canvas is gone";
}

// The widest content alone: the owner is not asked and no bound or margin
// is added, so a list may add its own margin and bounds.
TEST(LargeurContenuColonne, SuitLeTexteLePlusLongSansDemanderAuProprietaire) {
    ListeAjustee l;
    bool demande = false;
    l.Liste->OnCalcColWidth = [&](TComponent*, std::int32_t, std::int32_t& AWidth, bool& AAccept) {
        demande = true;
        AWidth = 500;
        AAccept = false;
    };
    l.Colonne->NombreMaxChar = 4;
    const String moyen = u"un texte moyen";
    const String long_ = u"un texte nettement plus long que le moyen";
    l.Texte(1, moyen);
    const std::int32_t avecMoyen = l.Grille->LargeurContenuColonne(0);
    EXPECT_GE(avecMoyen, l.Largeur(moyen));
    EXPECT_LT(avecMoyen, l.Largeur(long_));
    l.Texte(3, long_);
    const std::int32_t avecLong = l.Grille->LargeurContenuColonne(0);
    EXPECT_GE(avecLong, l.Largeur(long_));
    EXPECT_GT(avecLong, 4 * l.Moyenne()) << "the column's bounds are not applied";
    l.Texte(3, u"x");
    EXPECT_EQ(l.Grille->LargeurContenuColonne(0), avecMoyen) << "the longest text left";
    EXPECT_FALSE(demande);
    EXPECT_FALSE(l.Grille->EstCanvasExport()) << "the measuring canvas is gone";
}

TEST(LargeurContenuColonne, HorsDeLaGrilleZero) {
    ListeAjustee l;
    l.Texte(1, u"du texte");
    EXPECT_GT(l.Grille->LargeurContenuColonne(0), 0);
    EXPECT_EQ(l.Grille->LargeurContenuColonne(-1), 0);
    EXPECT_EQ(l.Grille->LargeurContenuColonne(l.Grille->ColCount()), 0);
}

TEST(LimiterLargeurColonne, SansColonneEntre3Et100Caracteres) {
    ListeAjustee l;
    const std::int32_t m = l.Moyenne();
    EXPECT_EQ(l.Grille->LimiterLargeurColonne(7, 1), 3 * m);
    EXPECT_EQ(l.Grille->LimiterLargeurColonne(7, 1000 * m), 100 * m);
    EXPECT_EQ(l.Grille->LimiterLargeurColonne(7, 20 * m), 20 * m);
}

TEST(InfosColonne, UneInfoParRangeeEtLeGenreLePlusFrequent) {
    ListeAjustee l(4);
    l.Cellules[1] = TypeInfosCell::CreateNombre(1.5, 1);
    l.Cellules[2] = TypeInfosCell::CreateNombre(2.5, 1);
    l.Texte(3, u"");  // an empty text is not counted
    l.Texte(4, u"texte");
    l.Grille->CalculerInfosColonne(0);
    const auto& cellules = l.Grille->CellulesColonne();
    ASSERT_EQ(cellules.size(), 5u);
    EXPECT_FALSE(cellules[0].Initialized()) << "the title row's record is empty";
    EXPECT_EQ(cellules[1].FDrawCell, dwNombre);
    EXPECT_EQ(cellules[4].FDrawCell, dwTexte);
    EXPECT_EQ(l.Grille->TypeCellulesColonne(), dwNombre);

    // A tie goes to the first kind.
    l.Cellules[2] = TypeInfosCell::CreateStd(u"b", taLeftJustify, u"");
    l.Grille->CalculerInfosColonne(0);
    EXPECT_EQ(l.Grille->TypeCellulesColonne(), dwTexte);
    EXPECT_FALSE(l.Grille->EstCanvasExport());
}

TEST(InfosColonne, DansUneCollecteEnCoursSonCanevasSert) {
    ListeAjustee l(1);
    ASSERT_TRUE(l.Grille->DebutExport(meCalcInfoCell));
    TCanvasExportCSV* canvas = l.Grille->CanvasExport();
    l.Grille->CalculerInfosColonne(0);
    EXPECT_EQ(l.Grille->CanvasExport(), canvas) << "the running export is kept";
    l.Grille->FinExport();
    EXPECT_FALSE(l.Grille->EstCanvasExport());
}

}  // namespace
}  // namespace vx
