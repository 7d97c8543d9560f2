#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Menus.h"

namespace vx {
namespace {

class Actions : public tests::TestFenetres {
protected:
    // One idle moment of the main loop (nothing is posted: the turn runs
    // the idle services, then sleeps at most 1 ms).
    void UnMomentDeRepos() { Boucle->TraiterUnTour(nullptr, 1); }
};

TEST_F(Actions, OnUpdateTourneAuProchainMomentDeReposEtCacheLElementDeMenu) {
    RefPtr<TActionList> liste(Creer<TActionList>());
    RefPtr<TAction> action(Creer<TAction>(u"Imprimer"));
    bool donneesPresentes = true;
    int appels = 0;
    action->OnUpdate = [&](TAction* A) {
        ++appels;
        A->SetVisible(donneesPresentes);
    };
    liste->Ajouter(action);
    RefPtr<TMenuItem> item(Creer<TMenuItem>());
    item->SetAction(action);
    EXPECT_EQ(item->Caption, u"Imprimer");
    EXPECT_TRUE(item->Visible);

    donneesPresentes = false;
    EXPECT_EQ(appels, 0) << "nothing runs before the loop is idle";
    EXPECT_TRUE(item->Visible);
    UnMomentDeRepos();
    EXPECT_GE(appels, 1);
    EXPECT_FALSE(item->Visible);

    donneesPresentes = true;
    UnMomentDeRepos();
    EXPECT_TRUE(item->Visible);
}

TEST_F(Actions, UneListeDetruiteNeMetPlusAJourSesActions) {
    RefPtr<TAction> action(Creer<TAction>());
    int appels = 0;
    action->OnUpdate = [&](TAction*) { ++appels; };
    {
        RefPtr<TActionList> liste(Creer<TActionList>());
        liste->Ajouter(action);
        UnMomentDeRepos();
        ASSERT_GE(appels, 1);
    }
    EXPECT_EQ(action->GetActionList(), nullptr);
    const int avant = appels;
    UnMomentDeRepos();
    EXPECT_EQ(appels, avant);
}

TEST_F(Actions, LElementSuitLEtatDeLActionEtLExecuteAuClic) {
    RefPtr<TAction> action(Creer<TAction>(u"Ouvrir"));
    std::vector<std::string> journal;
    action->OnExecute = [&](TAction*) { journal.push_back("execute"); };
    action->ImageIndex = 4;
    RefPtr<TMenuItem> item(Creer<TMenuItem>());
    item->SetAction(action);
    EXPECT_EQ(item->ImageIndex, 4);
    EXPECT_TRUE(item->AGestionnaireClic());

    action->SetCaption(u"Ouvrir…");
    action->SetChecked(true);
    EXPECT_EQ(item->Caption, u"Ouvrir…");
    EXPECT_TRUE(item->GetChecked());

    item->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"execute"});

    action->SetEnabled(false);
    EXPECT_FALSE(item->Enabled);
    item->Click();
    EXPECT_EQ(journal.size(), 1u) << "a disabled action does not run";

    // An item's own handler wins over its action.
    action->SetEnabled(true);
    item->OnClick = [&](TMenuItem*) { journal.push_back("onclick"); };
    item->Click();
    EXPECT_EQ(journal.back(), "onclick");
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Actions, UnElementDetacheNeSuitPlusLAction) {
    RefPtr<TAction> action(Creer<TAction>(u"A"));
    RefPtr<TMenuItem> item(Creer<TMenuItem>());
    item->SetAction(action);
    item->SetAction(nullptr);
    action->SetCaption(u"B");
    EXPECT_EQ(item->Caption, u"A");
    EXPECT_EQ(item->GetAction(), nullptr);
    {
        // An item that goes away leaves the action's clients.
        RefPtr<TMenuItem> autre(Creer<TMenuItem>());
        autre->SetAction(action);
    }
    action->SetCaption(u"C");  // would touch a freed item otherwise
    EXPECT_EQ(action->GetCaption(), u"C");
}

TEST_F(Actions, LeBouclierEstUnDrapeauDeLAction) {
    RefPtr<TAction> action(Creer<TAction>(u"Installer"));
    EXPECT_FALSE(action->GetAfficherBouclier());
    action->SetAfficherBouclier(true);
    EXPECT_TRUE(action->GetAfficherBouclier());
}

TEST_F(Actions, UneActionChangeDeListe) {
    RefPtr<TActionList> a(Creer<TActionList>());
    RefPtr<TActionList> b(Creer<TActionList>());
    RefPtr<TAction> action(Creer<TAction>());
    a->Ajouter(action);
    b->Ajouter(action);
    EXPECT_EQ(a->Count(), 0);
    ASSERT_EQ(b->Count(), 1);
    EXPECT_EQ(b->Actions(0), action.get());
    EXPECT_EQ(action->GetActionList(), b.get());
}

TEST_F(Actions, UnTraitementDiffereExecuteLActionDeLElementInscrit) {
    RefPtr<TAction> action(Creer<TAction>(u"Actualiser"));
    int executions = 0;
    action->OnExecute = [&](TAction*) { ++executions; };
    RefPtr<TPopupMenu> menu(Creer<TPopupMenu>());
    RefPtr<TMenuItem> item(NouvelElementMenu(u"", {}, u"miActualiser"));
    item->SetAction(action);
    menu->Items().Add(item);
    RefPtr<TGestionTraitementDiffere> gestion(Creer<TGestionTraitementDiffere>());
    gestion->InscrireMenu(menu.get());
    EXPECT_TRUE(gestion->ExecuterItemMenu(u"miActualiser", nullptr, true, false));
    EXPECT_EQ(executions, 1);
    action->SetEnabled(false);
    EXPECT_FALSE(gestion->ExecuterItemMenu(u"miActualiser", nullptr, true, false));
    EXPECT_EQ(executions, 1);
}

}  // namespace
}  // namespace vx
