// The statistics window over a real list in its spreadsheet mode: the
// range in its title, the page it opens on, the notice while the user
// selects, and pictures of both pages at two resolutions.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/services/I_Toast.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/forms/toasts/InstanciateurToast.h"
#include "ui/forms/toasts/VXToastForm.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/listviews/statistiques/FonctionsStats.h"
#include "ui/listviews/statistiques/GenerationStatistiquesListe.h"
#include "ui/listviews/statistiques/SkinListeStats.h"
#include "ui/listviews/tests/StatistiquesEssai.h"
#include "ui/window/controles/Onglets.h"

namespace vx {
namespace {

using tests::Pomper;

// The window the application's factory makes: owned by the list's form.
class TFabriqueFenetreStats
    : public Implements<TObjetInterfacable, IInstanciateurStatistiquesListe> {
public:
    explicit TFabriqueFenetreStats(TComponent* AProprietaire) : FProprietaire(AProprietaire) {}
    // The widget argument is ignored: the window belongs to the owner given to the constructor.
    // The concrete pointer is kept beside the interface that is returned, so the tests can reach
    // the pages, which IFicheStats alone would not give them without a cast.
    RefPtr<IFicheStats> CreerFicheStats(QWidget*,
                                        const RefPtr<IDataSourceListe>& ASource) override {
        Fenetre = CreerVXForm<TFormSkinListeStats>(FProprietaire, ASource);
        return RefPtr<IFicheStats>(Fenetre);
    }
    // Null until the list asks for its window, and replaced at each new request. Closing does not
    // reset it, so a test that closes the window asks the list what is left.
    TFormSkinListeStats* Fenetre = nullptr;

private:
    TComponent* FProprietaire;
};

// Columns A to E: N (the key), Nom (text), Note (key x 1.5), Ville (text),
// Bonus (key, on level 1 or 2) over eight rows, the first column fixed.
class FenetreStats : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // The order matters: columns, source and row count make the data, then the factory must be in
    // place before OuvrirStatistiques, since the test window comes from it. Each test therefore
    // starts with the window open and nothing selected.
    explicit FenetreStats(int ADpi = 96) : GrilleEnFenetre(ADpi, {0, 0}, 420, 220) {
        // Lyon appears four times, Paris twice, Nantes and Lille once.
        const char16_t* villes[] = {u"Lyon", u"Paris", u"Lyon",  u"Nantes",
                                    u"Lyon", u"Paris", u"Lille", u"Lyon"};
        Ajouter(u"N", [](std::uint32_t k) { return TypeInfosCell::CreateNombre(k, 0); });
        Ajouter(u"Nom", [](std::uint32_t k) {
            return TypeInfosCell::CreateStd(String(u"n") + IntToStr(k), taLeftJustify, u"");
        });
        Ajouter(u"Note", [](std::uint32_t k) { return TypeInfosCell::CreateNombre(k * 1.5, 1); });
        // The capture copies the array of pointers, because the column calls this after the
        // constructor has returned. Keys start at 1, hence k - 1: key 4 gives Nantes.
        Ajouter(u"Ville", [villes](std::uint32_t k) {
            return TypeInfosCell::CreateStd(villes[(k - 1) % 8], taLeftJustify, u"");
        });
        // Keys 1 to 8 give 1, 2, 0, 1, 2, 0, 1, 2.
        Ajouter(u"Bonus", [](std::uint32_t k) { return TypeInfosCell::CreateNombre(k % 3, 0); });
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        // The count includes the fixed rows, so they are added to the eight data rows.
        Grille->SetRowCount(Grille->FixedRows() + 8);
        Grille->SetFixedCols(1);
        InstanciateurStatsGlobal() = RefPtr<IInstanciateurStatistiquesListe>(Fabrique.get());
        FabriqueToast = RefPtr<IInstanciateurToast>(Creer<TInstanciateurToast>());
        Montrer();
        Liste->OuvrirStatistiques();
        Pomper();
    }
    // Both factories are globals that outlive the fixture; left set, they would carry this test's
    // objects into the next one. The window is closed first, while everything it was opened with
    // is still in place.
    ~FenetreStats() override {
        Liste->FermerStatistiques();
        InstanciateurStatsGlobal() = nullptr;
        FabriqueToast = nullptr;
        Grille->SetInterfaceur(nullptr);
    }

    void Ajouter(const char16_t* ANom, std::function<TypeInfosCell(std::uint32_t)> ACellule) {
        Grille->AjouterColonne(
            std::make_unique<tests::TColonneCellulesEssai>(ANom, std::move(ACellule)));
    }
    TFormSkinListeStats* Fenetre() const { return Fabrique->Fenetre; }
    std::string Titre() const { return Utf16VersUtf8(Fenetre()->PanelTitre->Caption()); }
    // Grid row of data row R (from 1).
    std::int32_t Rangee(std::int32_t R) const { return Grille->FixedRows() + R - 1; }
    // Selects the cells of columns [C1, C2] and data rows [R1, R2] as the
    // grid does at the end of a selection.
    void Selectionner(std::int32_t C1, std::int32_t R1, std::int32_t C2, std::int32_t R2) {
        // Bounds are inclusive, and cells are listed row by row: (1, 2, 3, 5) gives 3 columns by 4
        // rows, 12 cells. Reversed bounds give an empty selection.
        TVelmontListe::TGridCellsSelection cellules;
        for (std::int32_t r = R1; r <= R2; ++r)
            for (std::int32_t c = C1; c <= C2; ++c) cellules.push_back({c, Rangee(r)});
        Grille->SetCellulesSelectionnees(cellules);
        // Must follow the setting of the cells, as this call is what makes the window read them.
        Grille->NotifierSelectionTableur();
        Pomper();
    }
    // Taken from the cell's rectangle, so the mouse tests hold whatever the column widths and row
    // heights.
    QPoint Centre(std::int32_t C, std::int32_t R) const {
        const TRect r = Grille->CellRect(C, Rangee(R), false);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
    // Forme comes from the base class, so it already exists when this initializer runs.
    RefPtr<TFabriqueFenetreStats> Fabrique{Creer<TFabriqueFenetreStats>(Forme.get())};
};

TEST_F(FenetreStats, LaPlageSelectionneeDonneLeTitreEtLaPageNumerique) {
    ASSERT_NE(Fenetre(), nullptr);
    ASSERT_EQ(Liste->FicheStatistiques(), static_cast<IFicheStats*>(Fenetre()));
    EXPECT_EQ(Titre(), "Sélectionner des cellules");
    EXPECT_EQ(Fenetre()->Owner(), Forme.get());

    // Columns count from 0, so 1 is B, while rows count from 1 as in the title. Of the three
    // columns only Note holds numbers, and that is enough to open the numeric page.
    Selectionner(1, 2, 3, 5);  // B2 to D5
    EXPECT_EQ(Titre(), "Plage de sélection de B2 à D5");
    EXPECT_EQ(Fenetre()->PageCtrlStats->ActivePage(), Fenetre()->TSFunc);
    EXPECT_EQ(Utf16VersUtf8(Fenetre()->TSFunc->Caption()), "Statistiques numériques");
    EXPECT_TRUE(Fenetre()->AvecDonnees());
    // The numbers of Note (C2 to C5: 3, 4.5, 6, 7.5) reach the page.
    TFormFonctionsStats* fonctions = Fenetre()->PageFonctions();
    ASSERT_NE(fonctions, nullptr);
    EXPECT_EQ(fonctions->Lignes().NombreLignes(), 6);
}

TEST_F(FenetreStats, DesTextesSeulementOuvrentLaPageGraphe) {
    Selectionner(1, 2, 1, 5);  // B2 to B5
    EXPECT_EQ(Titre(), "Plage de sélection de B2 à B5");
    EXPECT_EQ(Fenetre()->PageCtrlStats->ActivePage(), Fenetre()->TSGraph);
    EXPECT_EQ(Utf16VersUtf8(Fenetre()->TSGraph->Caption()), "Statistiques graphe");
    EXPECT_FALSE(Fenetre()->PageFonctions()->AvecDonnees());
    // Nom gives n2, n3, n4 and n5, four different texts, hence four slices.
    EXPECT_EQ(Fenetre()->PageGraphe()->PieGraph->Serie().Count(), 4);
}

TEST_F(FenetreStats, ViderRemetLeTitreDAttente) {
    Selectionner(1, 2, 3, 5);
    ASSERT_NE(Titre(), "Sélectionner des cellules");
    // Notified with no cells set since the last time, the list is expected to go back to the
    // waiting state.
    Liste->NotifierSelectionTableur();
    EXPECT_EQ(Titre(), "Sélectionner des cellules");
    EXPECT_FALSE(Fenetre()->PageGraphe()->AvecDonnees());
}

TEST_F(FenetreStats, PendantLeGlisserLaNoticeEnCoursPuisElleDisparait) {
    // The user comes back to the list's window to select.
    Forme->Widget()->activateWindow();
    Pomper();
    QWidget* w = Grille->Widget();
    // Raised before each event so that times only go forward: 2000 for the press, 2010 and 2020
    // for the moves, 2030 for the release.
    std::uint64_t instant = 1000;
    tests::Souris(w, QEvent::MouseButtonPress, Centre(1, 2), instant += 1000);
    tests::Souris(w, QEvent::MouseMove, Centre(2, 3), instant += 10);
    // The button is still down here: the selection has reached D5 but has not ended, which is when
    // the notice is due.
    tests::Souris(w, QEvent::MouseMove, Centre(3, 5), instant += 10);
    Pomper();
    IToast* notice = Fenetre()->Notice();
    ASSERT_NE(notice, nullptr) << "the notice shows while the user drags";
    EXPECT_TRUE(notice->EstVisible());
    auto* fenetreNotice = dynamic_cast<TVXToastForm*>(notice);
    ASSERT_NE(fenetreNotice, nullptr);
    EXPECT_EQ(Utf16VersUtf8(fenetreNotice->ShowCaption()), "En cours de sélection");

    tests::Souris(w, QEvent::MouseButtonRelease, Centre(3, 5), instant += 10);
    Pomper();
    // Read through the pointer taken during the drag, so the notice must be hidden by the refresh,
    // not destroyed.
    EXPECT_FALSE(notice->EstVisible()) << "the refresh hides it";
    EXPECT_EQ(Titre(), "Plage de sélection de B2 à D5");
}

TEST_F(FenetreStats, FermerLaFenetreQuitteLeMode) {
    // Closed from the window's side, not through the list. The destructor still calls
    // FermerStatistiques afterwards, so that call has to accept a list with no window left.
    Fenetre()->Close();
    Pomper();
    EXPECT_EQ(Liste->FicheStatistiques(), nullptr);
    EXPECT_FALSE(Liste->ModeTableurStatistiques());
}

// --- Pictures ----------------------------------------------------------------------

class FenetreStatsImages : public FenetreStats, public ::testing::WithParamInterface<int> {
protected:
    // GetParam is static, so it can be read here before the WithParamInterface base is built.
    FenetreStatsImages() : FenetreStats(GetParam()) {}
    // The picture is written for a person to look at, not compared; only a failed save fails the
    // test. Page and resolution are both in the name, as in statistiques-graphe-192.png, so the
    // two runs do not overwrite each other.
    void Enregistrer(const char* APage) {
        Fenetre()->Invalidate();
        Pomper();
        const QImage image = Fenetre()->Widget()->grab().toImage();
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(image.save(
            dossier + QStringLiteral("/statistiques-%1-%2.png").arg(APage).arg(GetParam())));
    }
};

TEST_P(FenetreStatsImages, LesDeuxPages) {
    Selectionner(1, 1, 4, 8);  // B1 to E8: texts and numbers on two kinds
    ASSERT_EQ(Fenetre()->PageCtrlStats->ActivePage(), Fenetre()->TSFunc);
    Enregistrer("numeriques");

    // The pie of the cities, labelled by name, Lyon's slice chosen.
    TFormGenerationStatistiquesListe* graphe = Fenetre()->PageGraphe();
    Selectionner(3, 1, 3, 8);
    graphe->CBCaptions->SetItemIndex(2);
    // Called by hand once the index is set, so the new labels are applied without relying on
    // SetItemIndex to raise the event.
    graphe->CBCaptionsChange();
    TSerie& serie = graphe->PieGraph->Serie();
    // An assertion that stops the test, because the first slice is read just after.
    ASSERT_GT(serie.Count(), 0);
    graphe->PieGraphValueClick(serie[0]);
    Fenetre()->PageCtrlStats->SetActivePageIndex(Fenetre()->TSGraph->PageIndex());
    EXPECT_GT(graphe->PieGraph->Width(), 0);
    Enregistrer("graphe");
}

// 96 is also the fixture's default; 192 draws the same pages at twice that density.
INSTANTIATE_TEST_SUITE_P(Resolutions, FenetreStatsImages, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
