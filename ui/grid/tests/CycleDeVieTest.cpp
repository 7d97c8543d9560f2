/*
 * Drives a list grid through cell selection, editing, deletion and teardown, and checks what its
 * panel, its column store and its row source see of it. ListeEssai supplies both panel and grid:
 * handlers go on the panel, calls go to the grid. The teardown tests hold the store or source in a
 * RefPtr outside an inner block, so the closing brace destroys the grid while the other object can
 * still be read. Checks about destruction therefore have to stay after that brace.
 */
#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {
namespace {

using tests::ListeEssai;

TEST(CycleDeVieGrille, SelectCellDemandeAuPanneau) {
    ListeEssai essai;
    EXPECT_TRUE(essai.Grille->SelectCell(1, 3)) << "without a handler";
    std::vector<std::pair<int, int>> demandes;
    // The handler's answer decides the result: (1, 3) sets AOk to false and SelectCell returns
    // false, while (2, 4) leaves it true. Both requests are recorded, the refused one included.
    essai.Liste->OnSelectCell = [&](TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                                    bool& AOk) {
        EXPECT_EQ(ASender, essai.Liste);
        demandes.emplace_back(ACol, ARow);
        AOk = ARow != 3;
    };
    EXPECT_FALSE(essai.Grille->SelectCell(1, 3));
    EXPECT_TRUE(essai.Grille->SelectCell(2, 4));
    EXPECT_EQ(demandes, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
}

TEST(CycleDeVieGrille, EditionOuCreationSelonLesOptions) {
    // Multiple selection and deletion do not count as editing; creation or modification alone is
    // enough.
    const std::pair<TKlxOptions, bool> cas[] = {
        {{}, false},
        {{AvecMultiSelec, AvecSuppression}, false},
        {{AvecCreation}, true},
        {{AvecModification}, true},
    };
    ListeEssai essai;
    for (const auto& [options, attendu] : cas) {
        essai.Grille->SetKlxOptions(options);
        EXPECT_EQ(essai.Grille->AvecEditionOuCreation(), attendu);
    }
}

// Modification and Suppression suspend painting while the owner's handler
// runs, and give it back even when the handler raises.
TEST(CycleDeVieGrille, LaPeintureReprendMemeQuandLeGestionnaireEchoue) {
    for (const bool suppression : {false, true}) {
        SCOPED_TRACE(suppression ? "Suppression" : "Modification");
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        // Starts false, so a handler that never runs fails the test as surely as one that runs
        // with painting still active.
        bool suspendueDansLeGestionnaire = false;
        auto gestionnaire = [&](TControl*) {
            suspendueDansLeGestionnaire = g.PeintureSuspendue();
            throw Exception(String(u"refusé"));
        };
        if (suppression)
            essai.Liste->SurSuppression = gestionnaire;
        else
            essai.Liste->SurModification = gestionnaire;
        tests::AttendreErreur<Exception>([&] { suppression ? g.Suppression() : g.Modification(); },
                                         u"refusé");
        EXPECT_TRUE(suspendueDansLeGestionnaire);
        EXPECT_FALSE(g.PeintureSuspendue());
    }
}

TEST(CycleDeVieGrille, ModificationAppelleLeGestionnaire) {
    ListeEssai essai;
    int appels = 0;
    essai.Liste->SurModification = [&](TControl* ASender) {
        EXPECT_EQ(ASender, essai.Liste);
        ++appels;
    };
    essai.Grille->Modification();
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(essai.Grille->PeintureSuspendue());
}

// The layout is written while the columns are still there: a store read
// after the list went holds the ranks, widths and visibility it had.
TEST(CycleDeVieGrille, LaDestructionSauveLaDispositionDansLeMagasin) {
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    // A column the list no longer has keeps its place after its stored
    // predecessor.
    magasin->SetRang(u"A", 1);
    magasin->SetRang(u"Ancienne", 2);
    magasin->SetRang(u"B", 3);
    {
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        // Column sizing must be on for the width of 77 to reach the store; with the default
        // options the width is not written.
        g.SetOptions(kListOptionsDefaut + TListOptions{goColSizing});
        essai.AjouterColonnes({u"A", u"B", u"C"}, 60);
        g.SetRangColonne(3, 1);  // C, A, B
        g.SetLargeurColonneParNom(u"A", 77);
        g.SetColonneVisibleParNom(u"B", false);
        // Attached after the changes, with older ranks already in the store (A 1, B 3). The grid's
        // own order has to win on saving.
        g.SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(magasin.get()));
    }
    // The grid leaves C, A, B. Ancienne stood right after A in the store, so it is put back behind
    // A, giving C, A, Ancienne, B.
    EXPECT_EQ(magasin->ListeColonnesParRang(),
              (std::vector<String>{u"C", u"A", u"Ancienne", u"B"}));
    std::int32_t largeur = 0;
    ASSERT_TRUE(magasin->GetTailleEnPX(u"A", largeur, 96));
    EXPECT_EQ(largeur, 77);
    // Seeded with the opposite of the expected answer, so a getter that leaves it untouched is
    // caught.
    bool visible = true;
    ASSERT_TRUE(magasin->GetVisible(u"B", visible));
    EXPECT_FALSE(visible);
    ASSERT_TRUE(magasin->GetVisible(u"C", visible));
    EXPECT_TRUE(visible);
}

// A source outlives the grid that let it go: it must not keep anything
// that calls back into the grid.
TEST(CycleDeVieGrille, LaSourceLacheeNeGardeRienDeLaGrille) {
    auto source = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    const auto lier = [&](TVelmontListe& AGrille) {
        AGrille.SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
        source->SetSurModification([](std::span<const std::uint32_t>, std::int32_t) {});
        source->SetSurLiberation([](TCustomXi*) {});
    };
    {
        ListeEssai essai;
        lier(*essai.Grille);
        // First way out: an explicit detach, with the grid still alive.
        essai.Grille->SetInterfaceur(nullptr);
        EXPECT_FALSE(source->GetSurModification());
        EXPECT_FALSE(source->GetSurLiberation());
        // Linked again so that destruction, the second way out, has callbacks to clear. The check
        // that follows proves they are set, without which the final ones would pass for nothing.
        lier(*essai.Grille);
        EXPECT_TRUE(source->GetSurModification());
    }
    EXPECT_FALSE(source->GetSurModification()) << "the grid went without letting its source go";
    EXPECT_FALSE(source->GetSurLiberation());
    EXPECT_FALSE(source->GetDrawControlManager());
    EXPECT_FALSE(source->GetSelectionManager());
}

TEST(CycleDeVieGrille, SansTaillesUtilisateurLesLargeursNeSontPasSauvees) {
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    {
        ListeEssai essai;
        essai.AjouterColonnes({u"A"}, 60);
        essai.Grille->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(magasin.get()));
    }
    std::int32_t largeur = 0;
    EXPECT_FALSE(magasin->GetTailleEnPX(u"A", largeur, 96));
    bool visible = false;
    // Visibility is stored even though the width is not: the two are saved independently.
    ASSERT_TRUE(magasin->GetVisible(u"A", visible));
    EXPECT_TRUE(visible);
}

// A store that refuses every rank.
class TMagasinRefusant : public TImplPersistanceColonnes {
public:
    int Refus = 0;
    void SetRang(StringView, std::int32_t) override {
        // Counted before the throw, so the refused attempt still shows in Refus.
        ++Refus;
        throw Exception(String(u"magasin plein"));
    }
};

TEST(CycleDeVieGrille, UnMagasinQuiRefuseNEmpechePasLaGrilleDePartir) {
    auto magasin = RefPtr<TMagasinRefusant>(Creer<TMagasinRefusant>());
    {
        // The save runs while this object is destroyed. An exception escaping a destructor
        // normally terminates the program, so the grid has to absorb the store's refusal.
        ListeEssai essai;
        essai.AjouterColonnes({u"A"}, 60);
        essai.Grille->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(magasin.get()));
    }
    EXPECT_EQ(magasin->Refus, 1) << "tried once, then the grid went on going";
}

}  // namespace
}  // namespace vx
