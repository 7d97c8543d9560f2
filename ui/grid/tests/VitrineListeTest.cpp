// A list bound to a flat source, three of its rows selected, under the
// creation row, with the focus: its picture at 96 and 192 DPI is saved for
// review, and the selected rows, only they, are painted in the selection
// colour.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <set>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

constexpr std::int32_t kLignes = 6;

class ImageListe : public ::testing::WithParamInterface<int>, public GrilleFenetre {
protected:
    ImageListe() : GrilleFenetre(GetParam()) {}
    ~ImageListe() override { Grille->SetInterfaceur(nullptr); }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
};

TEST_P(ImageListe, UneListeLieeAvecSelectionEtLigneDeCreationEstEnregistree) {
    const int dpi = GetParam();
    for (const char16_t* nom : {u"Nom", u"Prénom", u"Classe", u"Ville"}) {
        auto colonne = std::make_unique<tests::TColonneEssai>(nom, 100);
        colonne->DefinirTitres(nom, nom);
        Grille->AjouterColonne(std::move(colonne));
    }
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecMultiSelec, AvecCreation});
    Grille->SetLibellesCreation(u"Nouvel élément", u"Créer un nouvel élément");
    Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
    // The title row, then the creation row.
    Grille->SetRowCount(2 + kLignes);
    Grille->SetFixedRows(2);
    // Selected by the source's keys (data row n is key n).
    const std::set<std::uint32_t> choisies{2, 3, 5};
    const std::vector<std::uint32_t> cles(choisies.begin(), choisies.end());
    Grille->SelectionnerCles(cles);
    ASSERT_EQ(Grille->LignesSelectionnees().Count(), 3);
    Montrer();
    Forme->SetActiveControl(Grille);
    Grille->Repaint();
    Pomper();

    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/liste-%1.png").arg(dpi);
    EXPECT_TRUE(Grille->ImageSurface().save(fichier)) << fichier.toStdString();

    // Right of the short texts of the second column (the first may be a
    // title column), where only the row's background shows.
    const TColor selection = ColorToRGB(clHighlight);
    ASSERT_EQ(Grille->CouleurSelectionCourante(), clHighlight) << "the grid has the focus";
    const TRect creation = Grille->CellRect(1, Grille->FixedRows() - 1);
    EXPECT_NE(
        PixelFenetre(creation.Right - MulDiv(4, dpi, 96), (creation.Top + creation.Bottom) / 2),
        selection)
        << "the creation row is never selected";
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(kLignes); ++n) {
        const TRect r = Grille->CellRect(1, Grille->FixedRows() - 1 + static_cast<std::int32_t>(n));
        const TColor fond = PixelFenetre(r.Right - MulDiv(4, dpi, 96), (r.Top + r.Bottom) / 2);
        if (choisies.count(n))
            EXPECT_EQ(fond, selection) << "row " << n << " at " << dpi << " DPI";
        else
            EXPECT_NE(fond, selection) << "row " << n << " at " << dpi << " DPI";
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ImageListe, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
