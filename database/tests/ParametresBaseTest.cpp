// Base parameters: state saved once per transaction level before the first
// change, restored by rollback; publication of changes; event paths.

#include <gtest/gtest.h>

#include "database/tests/OutilsParametres.h"
#include "database/tests/OutilsTransactions.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

// The name under which the group's saved state is filed in a transaction. Lookup is by exact
// match, so a wrong name here would make the null check of the first test pass for no reason; the
// non-null checks further down guard against that.
const String kInfo = u"InfoRollback_TParametresEssai";

class ParametresBase : public ::testing::Test {
protected:
    ParametresBase() : Base(Creer<TBaseTransEssai>()), Groupe(Creer<TParametresEssai>()) {
        Groupe->SetBaseTrans(Base.get());
    }
    // This body runs before the members are released, so the group is destroyed while the fixture
    // still holds the base it was given.
    ~ParametresBase() override { Groupe->Detruire(); }

    RefPtr<TBaseTransEssai> Base;
    TParametresEssai* Groupe;
};

TEST_F(ParametresBase, LaMemeValeurNeSauveNiNePublieRien) {
    RefPtr<TPersistanceParametresEssai> persistance(Creer<TPersistanceParametresEssai>());
    Groupe->SetPersistance(persistance.get());
    RefPtr<ITransactionBase> t = Base->Demarrer();
    // 8 and false are the values the group starts with, so neither call is a change, even with a
    // transaction open and a persistence attached.
    Groupe->SetTaille(8);
    Groupe->SetActif(false);
    EXPECT_EQ(t->GetInfosSupplementaires(kInfo), nullptr);
    EXPECT_EQ(Groupe->Sauvegardes, 0);
    EXPECT_TRUE(persistance->Publications.empty());
    t->Valider();
}

TEST_F(ParametresBase, DeuxChangementsUneSauvegardeEtLeRollbackRendLAvantPremier) {
    RefPtr<ITransactionBase> t = Base->Demarrer();
    Groupe->SetTaille(10);
    Groupe->SetActif(true);
    Groupe->SetTaille(12);
    // Only the change from 8 to 10 saves. The two later ones find the state already filed in t, so
    // the rollback goes back to 8 and not to 10.
    EXPECT_EQ(Groupe->Sauvegardes, 1);
    ASSERT_NE(t->GetInfosSupplementaires(kInfo), nullptr);
    t->Annuler();
    EXPECT_EQ(Groupe->Taille, 8);
    EXPECT_FALSE(Groupe->Actif);
}

TEST_F(ParametresBase, UnChangementImbriqueSauveDansLesDeuxNiveaux) {
    RefPtr<ITransactionBase> exterieure = Base->Demarrer();
    RefPtr<ITransactionBase> interieure = Base->Demarrer();
    // This single change from 8 to 20 saves at both open levels, which makes two saves.
    Groupe->SetTaille(20);
    EXPECT_NE(interieure->GetInfosSupplementaires(kInfo), nullptr);
    EXPECT_NE(exterieure->GetInfosSupplementaires(kInfo), nullptr);
    EXPECT_EQ(Groupe->Sauvegardes, 2);
    interieure->Valider();
    Groupe->SetTaille(30);  // the outer level holds the state already
    EXPECT_EQ(Groupe->Sauvegardes, 2);
    // The outer level kept the 8 saved before the first change; the inner commit did not replace
    // it with 20.
    exterieure->Annuler();
    EXPECT_EQ(Groupe->Taille, 8);
}

TEST_F(ParametresBase, LeRollbackInterieurRendLEtatDuNiveauExterieur) {
    RefPtr<ITransactionBase> exterieure = Base->Demarrer();
    Groupe->SetTaille(20);
    RefPtr<ITransactionBase> interieure = Base->Demarrer();
    // The inner level has no state yet, so it saves 20 and false, while the outer one already
    // holds 8.
    Groupe->SetTaille(30);
    Groupe->SetActif(true);
    EXPECT_EQ(Groupe->Sauvegardes, 2);  // the walk stopped at the outer level
    interieure->Annuler();
    EXPECT_EQ(Groupe->Taille, 20);
    EXPECT_FALSE(Groupe->Actif);
    exterieure->Annuler();
    EXPECT_EQ(Groupe->Taille, 8);
}

TEST_F(ParametresBase, PublicationSelonLaPersistance) {
    Groupe->SetTaille(9);  // no persistence: a local change
    EXPECT_EQ(Groupe->Taille, 9);

    RefPtr<TPersistanceParametresEssai> persistance(Creer<TPersistanceParametresEssai>());
    Groupe->SetPersistance(persistance.get());
    Groupe->SetTaille(10);
    Groupe->SetActif(true);
    // The change to 9 is absent from the list because it was made before the persistence was
    // attached.
    EXPECT_EQ(persistance->Publications, (std::vector<std::string>{"1 ATaille", "2 AActif"}));

    persistance->NePasPublier = true;
    // NePasPublier holds back the publication only: the value still changes, and the list stays at
    // two entries.
    Groupe->SetTaille(11);
    EXPECT_EQ(Groupe->Taille, 11);
    EXPECT_EQ(persistance->Publications.size(), 2u);
    Groupe->SetPersistance(nullptr);
}

TEST(PublisherParametresBase, CheminDesNotifications) {
    TParametresEssai* groupe = Creer<TParametresEssai>();
    TPublisherParametresEssai publisher;
    std::vector<std::vector<String>> recus;
    // A subscription to the first two segments of a path receives the events below them, and the
    // handler gets only the segments that remain.
    publisher.Abonner({u"PARAMBASE", u"TParametresEssai"},
                      [&](TPublisher&, TypeEvenement AEvenement, void*) {
                          recus.emplace_back(AEvenement.begin(), AEvenement.end());
                      });
    publisher.NotifierParametreBase(groupe, cNotifApresModification, u"ATaille", nullptr);
    // A generic notification arrives at the branch itself: the handler gets an empty path, and the
    // name ATaille is dropped.
    publisher.NotifierParametreBase(groupe, cNotifGenerique, u"ATaille", nullptr);
    publisher.NotifierParametreBase(groupe, cNotifAvantCreation, u"", nullptr);
    EXPECT_EQ(recus, (std::vector<std::vector<String>>{
                         {u"ApresModification", u"ATaille"}, {}, {u"AvantCreation"}}));
    EXPECT_EQ(TPublisherParametresBase::CheminEvenement(groupe, cNotifApresModification, u"X"),
              (std::vector<String>{u"PARAMBASE", u"TParametresEssai", u"ApresModification", u"X"}));

    // Inhibiting the base's events silences the branch, until undone.
    publisher.InhiberEvenementsBase();
    // The count stays at 3 here and reaches 4 once the inhibition is undone; the subscription
    // survives in between and is not made again.
    publisher.NotifierParametreBase(groupe, cNotifApresModification, u"X", nullptr);
    EXPECT_EQ(recus.size(), 3u);
    EXPECT_NE(publisher.Noeud({String(TPublisherStd::kEvenementApi)}), nullptr);
    publisher.DesinhiberEvenementsBase();
    publisher.NotifierParametreBase(groupe, cNotifApresModification, u"X", nullptr);
    EXPECT_EQ(recus.size(), 4u);
    // No fixture destroys this group, so the test does. The EXPECT checks above do not leave the
    // function, so this line is reached even when one of them fails.
    groupe->Detruire();
}

}  // namespace
}  // namespace vx::tests
