// The administered entity: labels, extensions by class, the refresh lists
// and the forced refreshes queued as deferred treatments, on a clock the
// test moves.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/tests/ActualisableEssai.h"
#include "console/entites/EntiteAdministrable.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

// The smallest concrete entity: fixed answers for the questions about the server, a clock the test
// sets, and a count of the collections created.
class TEntiteEssai : public TEntiteAdministrable {
public:
    TEntiteEssai(RefPtr<IGestionTraitementDiffere> ATraitements, std::int64_t& AHorloge,
                 int& ACollectionsCreees)
        : TEntiteAdministrable(nullptr, std::move(ATraitements), u"Petite", u"Grande",
                               [&AHorloge] { return AHorloge; }),
          FCollectionsCreees(ACollectionsCreees) {}
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        ++FCollectionsCreees;
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    std::uint8_t GetGenreEntite() override { return kGenreServeurLocal; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }

private:
    // Kept outside the entity, so that the count can still be read when the construction of the
    // entity fails.
    int& FCollectionsCreees;
};

// Extensions of two classes; the first tells when it is freed.
class TExtensionA : public TObject {
    VX_CLASSE(TExtensionA, TObject)

public:
    // The flag is optional: an extension made without one is freed silently.
    explicit TExtensionA(bool* ALiberee = nullptr) : FLiberee(ALiberee) {}
    ~TExtensionA() override {
        if (FLiberee) *FLiberee = true;
    }

private:
    bool* FLiberee;
};

class TExtensionB : public TObject {
    VX_CLASSE(TExtensionB, TObject)
};

// An interfaced extension that may or may not refresh.
class TExtensionActualisable : public TActualisableEssai {
    VX_CLASSE(TExtensionActualisable, TObjetInterfacable)

public:
    using TActualisableEssai::TActualisableEssai;
};

class TExtensionSansActualisation : public TObjetInterfacable {
    VX_CLASSE(TExtensionSansActualisation, TObjetInterfacable)
};

class EntiteAdministrable : public ::testing::Test {
protected:
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    std::int64_t Horloge = 50000;
    int CollectionsCreees = 0;
    std::vector<std::string> Journal;
    // Declared last and therefore destroyed first: the entity holds references to the clock and
    // the counter above it, and its refreshables write to the journal.
    RefPtr<TEntiteEssai> Entite = Creer<TEntiteEssai>(
        RefPtr<IGestionTraitementDiffere>(Traitements), Horloge, CollectionsCreees);

    RefPtr<TActualisableEssai> Objet(std::string ANom) {
        return Creer<TActualisableEssai>(Journal, std::move(ANom));
    }
    // Runs the idle queue's deferred treatments until none is ready.
    void ExecuterTraitements() {
        // ExecuterUnTraitement returns true once there is nothing left to run now, which ends the
        // loop. The limit of 100 keeps a treatment that queues itself again without end from
        // hanging the test.
        for (int i = 0; i < 100 && !Traitements->ExecuterUnTraitement(false); ++i) {
        }
    }
};

TEST_F(EntiteAdministrable, LeLibelleCompletSepareLaDescriptionParUneLigneVide) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Description;
        const char16_t* Attendu;
    };
    // The description alone decides on the separator: an empty one adds nothing, while an empty
    // name still leaves the blank line in front of the description.
    for (const Cas& cas : {Cas{u"Nom", u"Desc", u"Nom\r\n\r\nDesc"}, Cas{u"Nom", u"", u"Nom"},
                           Cas{u"", u"Desc", u"\r\n\r\nDesc"}}) {
        Entite->SetNom(cas.Nom);
        Entite->SetDescription(cas.Description);
        EXPECT_EQ(Entite->GetLibelleComplet(), String(cas.Attendu)) << Utf16VersUtf8(cas.Attendu);
    }
}

TEST_F(EntiteAdministrable, LeLibelleDApplicationEstLeTitreVersionneDeSonApplication) {
    // With no application information yet, the label is empty and nothing is raised.
    EXPECT_EQ(Entite->GetLibelleApplication(), u"");
    Entite->SetInformationApplication(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 5}),
        TypePlateforme::win64, FRANCE, 0));
    EXPECT_EQ(Entite->GetLibelleApplication(), u"Administration ORVANNE.net 2024.1.0.5");
}

// The collection comes from a virtual method, and a call made from the base constructor would not
// reach the derived override. It is therefore created once construction is over, and the count of
// 1 shows that it happens a single time.
TEST_F(EntiteAdministrable, LaCollectionEstCreeeUneFoisApresLesConstructeurs) {
    EXPECT_EQ(CollectionsCreees, 1);
    EXPECT_NE(Entite->CollectionAffichage(), nullptr);
    EXPECT_FALSE(Entite->AuthentificationNecessaire());
    EXPECT_EQ(Entite->Icone(), u"Petite");
    EXPECT_EQ(Entite->IconeGrande(), u"Grande");
    EXPECT_FALSE(Entite->EstAffichee());
}

TEST_F(EntiteAdministrable, UneExtensionParClasseTrouveeParSaClasse) {
    bool liberee = false;
    auto* a = new TExtensionA(&liberee);
    // The last argument hands over ownership: with true the entity frees the extension when it is
    // destroyed, with false it only keeps a reference to it.
    Entite->AjouterExtension(a, false, false, true);
    EXPECT_EQ(Entite->GetExtension<TExtensionA>(), a);
    EXPECT_EQ(Entite->GetExtension<TExtensionB>(), nullptr);

    // A second one of the class is refused and stays its maker's.
    TExtensionA seconde;
    // The refusal must come before any transfer of ownership. This object is on the stack, so an
    // entity that kept it in spite of the exception would later free memory that was never
    // allocated on the heap.
    EXPECT_THROW(Entite->AjouterExtension(&seconde, false, false, true), EListError);
    EXPECT_THROW(Entite->AjouterExtension(&seconde, false, false, false), EListError);
    EXPECT_EQ(Entite->GetExtension<TExtensionA>(), a);

    // A reference is found but stays its owner's.
    TExtensionB b;
    Entite->AjouterExtension(&b, false, false, false);
    EXPECT_EQ(Entite->GetExtension<TExtensionB>(), &b);

    // The entity is released while b still exists, since it holds a reference to it. The first
    // extension was handed over, so its flag must now be set.
    Entite = nullptr;
    EXPECT_TRUE(liberee);
}

TEST_F(EntiteAdministrable, SeulUneExtensionActualisableDemandeeRejointLesListes) {
    RefPtr<TExtensionActualisable> complete = Creer<TExtensionActualisable>(Journal, "complete");
    RefPtr<TExtensionActualisable> chaque = Creer<TExtensionActualisable>(Journal, "chaque");
    RefPtr<TExtensionActualisable> muette = Creer<TExtensionActualisable>(Journal, "muette");
    // An entity accepts one extension per class, so three objects of the same type need three
    // different keys: the classes of A and B are borrowed for the other two. The first flag asks
    // for refreshing, the second limits it to full refreshes. "muette" has only the second and is
    // never refreshed.
    Entite->AjouterExtension(&TExtensionActualisable::ClasseStatique(), complete.get(), true, true,
                             false);
    Entite->AjouterExtension(&TExtensionA::ClasseStatique(), chaque.get(), true, false, false);
    Entite->AjouterExtension(&TExtensionB::ClasseStatique(), muette.get(), false, true, false);
    RefPtr<TExtensionSansActualisation> sans = Creer<TExtensionSansActualisation>();
    // Asks for refreshing without being able to refresh: it is stored and found like any other,
    // but joins no list.
    Entite->AjouterExtension(sans.get(), true, true, false);
    EXPECT_EQ(Entite->GetExtension<TExtensionSansActualisation>(), sans.get());

    Entite->Actualisation()->Actualiser(true);
    // A full refresh goes through the list for full refreshes first, then the one for every
    // refresh; a partial one goes through the second only.
    EXPECT_EQ(Journal, (std::vector<std::string>{"complete", "chaque"}));
    Journal.clear();
    Entite->Actualisation()->Actualiser(false);
    EXPECT_EQ(Journal, (std::vector<std::string>{"chaque"}));
}

TEST_F(EntiteAdministrable, UnObjetNEstPasAjouteDeuxFoisEtSEnleve) {
    auto objet = Objet("o");
    Entite->AjouterActualisable(objet.get(), true);
    Entite->AjouterActualisable(objet.get(), true);
    Entite->Actualisation()->Actualiser(true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"o"}));
    Journal.clear();
    // One removal is enough after two additions, since the second addition was ignored and not
    // counted.
    Entite->EnleverActualisable(objet.get(), true);
    Entite->Actualisation()->Actualiser(true);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(EntiteAdministrable, UnRafraichissementForceSeFaitUneFoisAuTraitementSuivant) {
    auto complet = Objet("complet");
    auto chaque = Objet("chaque");
    Entite->AjouterActualisable(complet.get(), true);
    Entite->AjouterActualisable(chaque.get(), false);
    struct Cas {
        const char* Nom;
        std::function<void()> Forcer;
        std::vector<std::string> Attendu;
    };
    // The first argument chooses between a full and a partial refresh, and the second is an
    // instant on the entity's clock, with 0 for none. A past instant, 49999 when the clock is at
    // 50000, acts like no instant at all: the refresh is done on the next run.
    const std::vector<Cas> cas = {
        {"Actualiser", [&] { Entite->Actualiser(); }, {"complet", "chaque"}},
        {"sans echeance", [&] { Entite->ForcerActualisation(true, 0, 0); }, {"complet", "chaque"}},
        {"echeance passee",
         [&] { Entite->ForcerActualisation(true, Horloge - 1, 0); },
         {"complet", "chaque"}},
        {"partiel", [&] { Entite->ForcerActualisation(false, 0, 0); }, {"chaque"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Journal.clear();
        c.Forcer();
        EXPECT_TRUE(Journal.empty()) << "refreshed before the deferred run";
        EXPECT_TRUE(Traitements->ExisteTraitementEnAttente());
        ExecuterTraitements();
        EXPECT_EQ(Journal, c.Attendu);
        // The queue must be empty after one run: a forced refresh is not repeated unless a
        // duration was given.
        EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
    }
}

TEST_F(EntiteAdministrable, UnRafraichissementForcePendantUneDureeSeRepeteAuDelai) {
    auto objet = Objet("o");
    Entite->AjouterActualisable(objet.get(), true);
    std::vector<std::int64_t> instants;
    // The hook runs at each refresh and notes the time, so the test compares exact instants and
    // not just a count.
    objet->Lever = [&] { instants.push_back(Horloge); };
    const std::int64_t depart = Horloge;
    Entite->ForcerActualisationPendant(4000, 400);
    // The clock advances by 100 up to a last run at 55900, well past the end at 54000, so that a
    // refresh too many would show.
    for (int pas = 0; pas < 60; ++pas) {
        ExecuterTraitements();
        Horloge += 100;
    }
    std::vector<std::int64_t> attendus;
    // The first refresh comes after one delay, not at once, and the end is included: 50400, 50800
    // and so on up to 54000, ten in all.
    for (std::int64_t t = 400; t <= 4000; t += 400) attendus.push_back(depart + t);
    EXPECT_EQ(instants, attendus);
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
}

TEST_F(EntiteAdministrable, UnRafraichissementForceDUneEntiteLibereeEstAbandonne) {
    // The refreshable outlives the entity: had the treatment reached the
    // entity's lists, it would show in the journal.
    auto objet = Objet("o");
    Entite->AjouterActualisable(objet.get(), true);
    Entite->ForcerActualisation(true, 0, 0);
    Entite->ForcerActualisationPendant(4000, 400);
    Entite = nullptr;
    // Moves past the first delay of 400, so that the repeated refresh is due as well and both
    // treatments get their chance to run.
    Horloge += 1000;
    ExecuterTraitements();
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
}

TEST_F(EntiteAdministrable, ActualisationArreteeLesRafraichissementsForcesSontAbandonnes) {
    auto objet = Objet("o");
    Entite->AjouterActualisable(objet.get(), true);
    Entite->ActiverActualisation(false);
    Entite->ForcerActualisation(true, 0, 0);
    ExecuterTraitements();
    // A refresh asked for while refreshing is off is dropped when its turn comes, not put aside.
    // Turning refreshing on again must therefore not bring it back.
    EXPECT_FALSE(Traitements->ExisteTraitementEnAttente());
    Entite->ActiverActualisation(true);
    ExecuterTraitements();
    EXPECT_TRUE(Journal.empty());
}

TEST_F(EntiteAdministrable, UnEAbortNArreteQueLePassageDeSaListe) {
    auto a = Objet("a");
    auto b = Objet("b");
    auto c = Objet("c");
    Entite->AjouterActualisable(a.get(), true);
    Entite->AjouterActualisable(b.get(), true);
    Entite->AjouterActualisable(c.get(), false);

    // "a" and "b" are in the list for full refreshes, "c" in the other. EAbort ends the pass over
    // its own list, so "b" is skipped, while "c" is still refreshed. "a" is in the journal because
    // it writes its name before it raises.
    a->Lever = [] { throw EAbort(u"abandon"); };
    Entite->Actualiser();
    ExecuterTraitements();
    EXPECT_EQ(Journal, (std::vector<std::string>{"a", "c"}));

    Journal.clear();
    // Any other exception concerns only the object that raised it: the pass goes on, and "b" is
    // refreshed this time.
    a->Lever = [] { throw Exception(u"autre"); };
    Entite->Actualiser();
    ExecuterTraitements();
    EXPECT_EQ(Journal, (std::vector<std::string>{"a", "b", "c"}));
}

class TAbonneDestructionEssai
    : public Implements<TObjetInterfacable, IAbonneAvantDestructionEntiteAdministrable> {
public:
    // Writes to the journal of the fixture, which is still there to be read once the entity is
    // gone.
    explicit TAbonneDestructionEssai(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
    void AvantDestruction() override { FJournal.push_back("avant destruction"); }

private:
    std::vector<std::string>& FJournal;
};

TEST_F(EntiteAdministrable, LesAbonnesSontPrevenusAvantLaDestruction) {
    RefPtr<TAbonneDestructionEssai> abonne = Creer<TAbonneDestructionEssai>(Journal);
    Entite->AbonnesAvantDestruction().Abonner(abonne.get());
    EXPECT_TRUE(Journal.empty());
    // Drops the last reference, which destroys the entity. The test keeps its own reference to the
    // subscriber, so the subscriber is alive when the notice comes.
    Entite = nullptr;
    EXPECT_EQ(Journal, (std::vector<std::string>{"avant destruction"}));
}

// An entity whose derived constructor raises never reaches BeforeDestruction:
// whoever subscribed meanwhile still hears of its end, once.
class TEntiteQuiLeve : public TEntiteEssai {
public:
    TEntiteQuiLeve(RefPtr<IGestionTraitementDiffere> ATraitements, std::int64_t& AHorloge,
                   int& ACollectionsCreees, IAbonneAvantDestructionEntiteAdministrable* AAbonne)
        : TEntiteEssai(std::move(ATraitements), AHorloge, ACollectionsCreees) {
        // By now the base parts are complete, so C++ runs their destructors when the next line
        // raises, but not the one of this class. The notice can only come from those base
        // destructors.
        AbonnesAvantDestruction().Abonner(AAbonne);
        throw Exception(u"construction refusée");
    }
};

TEST_F(EntiteAdministrable, UneEntiteInacheveePrevientAussiSesAbonnes) {
    RefPtr<TAbonneDestructionEssai> abonne = Creer<TAbonneDestructionEssai>(Journal);
    // A counter of its own, because the fixture's entity has already brought the shared one to 1.
    // It stays at 0: the collection is created only after a construction that succeeded.
    int collections = 0;
    EXPECT_THROW((void)Creer<TEntiteQuiLeve>(RefPtr<IGestionTraitementDiffere>(Traitements),
                                             Horloge, collections, abonne.get()),
                 Exception);
    // A single entry: the subscriber is told once, even though the usual path before destruction
    // was never taken.
    EXPECT_EQ(Journal, (std::vector<std::string>{"avant destruction"}));
    EXPECT_EQ(collections, 0);
}

}  // namespace
}  // namespace vx::tests
