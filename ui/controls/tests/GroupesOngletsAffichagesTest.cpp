/*
 * Exercises a tree of display objects, in which a collection holds objects with distinct
 * identifiers, an object may own a sub-collection, and each level has its own current object.
 * Helpers build these trees and set handlers on the objects; activations and refusals are noted in
 * a journal whose exact order is compared. An update lets the handlers set visibility and
 * activity, reports what changed as flags, and moves the current object on when it gets hidden.
 * Activation asks an object's owner before the object itself, and changes nothing on a refusal.
 * Dictionaries given to the root reach the levels below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"

namespace vx {
namespace {

using Journal = std::vector<std::string>;

std::string Nom(const TObjetAffichage* AObjet) {
    return Utf16VersUtf8(AObjet->ID());
}

// An accepted object belongs to its collection and the caller just borrows the pointer. A refused
// one stays the caller's, who must release it.
TObjetAffichage* Objet(TCollectionAffichage& ACollection, StringView AID) {
    return Creer<TObjetAffichage>(&ACollection, AID);
}

// The sub-collection of AParent, holding objects of these identifiers.
TCollectionAffichage& Sous(TObjetAffichage* AParent, std::initializer_list<StringView> AIDs) {
    auto sous = std::make_unique<TCollectionAffichage>(AParent);
    for (StringView id : AIDs) Objet(*sous, id);
    // The local pointer is empty after the move, so the result has to be read back from the
    // parent.
    AParent->SetSousCollection(std::move(sous));
    return *AParent->SousCollection();
}

// Notes the activation handlers' calls of AObjet in AJournal.
void Ecouter(TObjetAffichage* AObjet, Journal& AJournal) {
    // "cible" marks the object that the activation was asked for, as opposed to sub-objects made
    // current again along with it.
    AObjet->OnActivation = [&AJournal](TObjetAffichage* o, bool, bool AEstCible) {
        AJournal.push_back("act " + Nom(o) + (AEstCible ? " cible" : ""));
    };
    AObjet->OnDesactivation = [&AJournal](TObjetAffichage* o, bool) {
        AJournal.push_back("des " + Nom(o));
    };
}

// Takes effect at the next update only. It replaces the object's previous update handler, so
// calling it after Desactiver leaves the object hidden but no longer inactive.
void Cacher(TObjetAffichage* AObjet) {
    AObjet->OnMiseAJour = [](TObject*, TObjetAffichage*, TEtatAffichage& e) { e.Visible = false; };
}

void Desactiver(TObjetAffichage* AObjet) {
    AObjet->OnMiseAJour = [](TObject*, TObjetAffichage*, TEtatAffichage& e) { e.Actif = false; };
}

std::uint8_t MettreAJour(TCollectionAffichage& ACollection) {
    // Starts with all bits set, so that an update that forgot to write its result could not pass
    // for one that found no change.
    std::uint8_t changements = 0xFF;
    ACollection.Update(nullptr, changements);
    return changements;
}

// Identifiers are compared without regard to case, accented letters included, but an accent still
// counts: "PARAMÈTRES" clashes with "Paramètres", while "parametres" finds nothing.
TEST(CollectionAffichage, UnIdentifiantQuiNeDiffereQueParLaCasseEstRefuse) {
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"Onglet");
    TObjetAffichage* p = Objet(c, u"Paramètres");
    EXPECT_EQ(a->Index(), 0);
    EXPECT_EQ(p->Index(), 1);

    for (StringView id : {u"ONGLET", u"onglet", u"PARAMÈTRES"}) {
        SCOPED_TRACE(Utf16VersUtf8(id));
        TObjetAffichage* doublon = Creer<TObjetAffichage>(nullptr, id);
        EXPECT_EQ(c.Ajouter(doublon), -1);
        EXPECT_EQ(doublon->Collection(), nullptr);
        // The refused object was not taken over, so the test has to release it.
        doublon->Liberer();
    }
    // Made into the collection: it stays outside, the caller's.
    TObjetAffichage* refuse = Objet(c, u"ONGLET");
    EXPECT_EQ(refuse->Collection(), nullptr);
    EXPECT_EQ(refuse->Index(), -1);
    refuse->Liberer();

    EXPECT_EQ(c.Nombre(), 2);
    EXPECT_EQ(c.GetItemFromIndex(0), a);
    EXPECT_EQ(c.GetItemFromID(u"oNGLET"), a);
    EXPECT_EQ(c.GetItemFromID(u"paramÈtres"), p);
    EXPECT_EQ(c.GetItemFromID(u"parametres"), nullptr);
    EXPECT_EQ(c.GetItemFromIndex(-1), nullptr);
    EXPECT_EQ(c.GetItemFromIndex(2), nullptr);
    // An object that already lies in a collection is not taken twice.
    TCollectionAffichage autre;
    // The identifier is free in the second collection; the refusal comes only from the object
    // already having a collection, which it keeps.
    EXPECT_EQ(autre.Ajouter(a), -1);
    EXPECT_EQ(a->Collection(), &c);
}

TEST(CollectionAffichage, ActiverLObjetCourantLeDesactivePuisLActive) {
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"A");
    TObjetAffichage* b = Objet(c, u"B");
    Journal j;
    Ecouter(a, j);
    Ecouter(b, j);

    EXPECT_TRUE(ActiverObjetAffichage(a, true, false));
    // Nothing was current before, so no deactivation comes first.
    EXPECT_EQ(j, (Journal{"act A cible"}));
    EXPECT_TRUE(a->EstCourant());

    j.clear();
    EXPECT_TRUE(ActiverObjetAffichage(a, true, false));
    // Activating the current object again is not skipped: it goes through its deactivation and
    // then its activation, which lets its handlers rebuild what they show.
    EXPECT_EQ(j, (Journal{"des A", "act A cible"}));

    j.clear();
    EXPECT_TRUE(ActiverObjetAffichage(b, false, false));
    EXPECT_EQ(j, (Journal{"des A", "act B cible"}));
    EXPECT_EQ(c.ObjetAffichageCourant(), b);
}

TEST(CollectionAffichage, UnRefusEstDemandeDuProprietaireAvantLaPageEtNeChangeRien) {
    TCollectionAffichage c;
    TObjetAffichage* t1 = Objet(c, u"T1");
    TObjetAffichage* t2 = Objet(c, u"T2");
    TCollectionAffichage& sous = Sous(t2, {u"P1", u"P2"});
    TObjetAffichage* p1 = sous.GetItemFromID(u"P1");
    TObjetAffichage* p2 = sous.GetItemFromID(u"P2");
    // The starting state is set before the journal is connected, so it leaves no notes.
    c.SetObjetAffichageCourant(t1);
    sous.SetObjetAffichageCourant(p1);

    Journal j;
    // The handlers read these by reference, so the same tree can be taken through each mix of
    // answers.
    bool t2Accepte = false, p2Accepte = true;
    t2->OnDemandeActivation = [&](TObjetAffichage* o, bool AParam, bool& AAccepte) {
        EXPECT_TRUE(AParam);
        j.push_back("demande " + Nom(o));
        AAccepte = t2Accepte;
    };
    p2->OnDemandeActivation = [&](TObjetAffichage* o, bool, bool& AAccepte) {
        j.push_back("demande " + Nom(o));
        AAccepte = p2Accepte;
    };
    Ecouter(t1, j);
    Ecouter(p1, j);

    EXPECT_FALSE(ActiverObjetAffichage(p2, true, true));
    // The owner refused, so the page was not even asked, and both levels keep their current
    // object.
    EXPECT_EQ(j, (Journal{"demande T2"}));
    EXPECT_EQ(c.ObjetAffichageCourant(), t1);
    EXPECT_EQ(sous.ObjetAffichageCourant(), p1);

    j.clear();
    t2Accepte = true;
    p2Accepte = false;
    EXPECT_FALSE(ActiverObjetAffichage(p2, true, true));
    // The owner agreed this time but the page did not. T2 must not have become current on the
    // strength of its own yes, which is why all the questions come before the first change.
    EXPECT_EQ(j, (Journal{"demande T2", "demande P2"}));
    EXPECT_EQ(c.ObjetAffichageCourant(), t1);
    EXPECT_EQ(sous.ObjetAffichageCourant(), p1);

    // Accepted: the owner's level changes too.
    j.clear();
    p2Accepte = true;
    EXPECT_TRUE(ActiverObjetAffichage(p2, true, true));
    // T2 and P2 are not listened to, so their activations are missing from the journal; the
    // current objects checked next show that they took place.
    EXPECT_EQ(j, (Journal{"demande T2", "demande P2", "des T1", "des P1"}));
    EXPECT_EQ(c.ObjetAffichageCourant(), t2);
    EXPECT_EQ(sous.ObjetAffichageCourant(), p2);
}

TEST(CollectionAffichage, ActiverUnOngletRemetCourantsSesSousOngletsLePlusProfondEnDernier) {
    TCollectionAffichage c;
    TObjetAffichage* t1 = Objet(c, u"T1");
    TObjetAffichage* t2 = Objet(c, u"T2");
    TCollectionAffichage& sous = Sous(t2, {u"S1", u"S2"});
    TObjetAffichage* s2 = sous.GetItemFromID(u"S2");
    TCollectionAffichage& sousSous = Sous(s2, {u"U1"});
    TObjetAffichage* u1 = sousSous.GetItemFromIndex(0);
    // Each level gets its current object by hand, so that activating the tab has a whole chain to
    // bring back.
    c.SetObjetAffichageCourant(t1);
    sous.SetObjetAffichageCourant(s2);
    sousSous.SetObjetAffichageCourant(u1);
    Journal j;
    for (TObjetAffichage* o : {t1, t2, s2, u1}) Ecouter(o, j);

    EXPECT_TRUE(ActiverObjetAffichage(t2, false, false));
    // S2 is deactivated together with U1 below it, then activated again, and only then does U1 go
    // through its own pair. U1 is thus deactivated twice, and the deepest object is activated
    // last. Only T2 is the target.
    EXPECT_EQ(
        j, (Journal{"des T1", "act T2 cible", "des S2", "des U1", "act S2", "des U1", "act U1"}));
    EXPECT_TRUE(t2->EstCourant());
    EXPECT_TRUE(s2->EstCourant());
    EXPECT_TRUE(u1->EstCourant());
}

TEST(CollectionAffichage, CacherLOngletCourantRendCourantLeSuivantActivable) {
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"A");
    TObjetAffichage* b = Objet(c, u"B");
    TObjetAffichage* d = Objet(c, u"D");
    c.SetObjetAffichageCourant(a);

    Cacher(a);
    Desactiver(b);  // inactive: passed over
    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(b->Visible());
    EXPECT_FALSE(b->Actif());
    // The search runs forward from A: B is visible but inactive, so D is the first one that can be
    // activated.
    EXPECT_EQ(c.ObjetAffichageCourant(), d);
    // B counts although it is inactive, since only visibility matters here: three objects less the
    // hidden A.
    EXPECT_EQ(c.NombreVisibles(), 2);

    // Nothing left to show: the hidden tab stays current.
    Cacher(b);
    Cacher(d);
    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    EXPECT_EQ(c.NombreVisibles(), 0);
    EXPECT_EQ(c.ObjetAffichageCourant(), d);

    // Shown again: nothing changed since, nothing reported.
    for (TObjetAffichage* o : {a, b, d}) o->OnMiseAJour = nullptr;
    // Without a handler an object goes back to visible and active at the next update, so this one
    // reports the return and the next finds nothing.
    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    EXPECT_EQ(c.NombreVisibles(), 3);
    EXPECT_EQ(MettreAJour(c), 0);
}

TEST(CollectionAffichage, UpdateSignaleLesTextesChangesEtLesChangementsForces) {
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"A");
    int n = 0;
    a->OnMiseAJour = [&n](TObject* AContexte, TObjetAffichage* o, TEtatAffichage&) {
        EXPECT_EQ(AContexte, nullptr);
        // The hint is changed on the first call only. The first update sees the text differ and
        // reports it; the second finds the same text and reports nothing.
        if (++n == 1) o->Conseil = u"nouveau conseil";
    };
    EXPECT_EQ(MettreAJour(c), cChangementTexteAffichage);
    EXPECT_EQ(MettreAJour(c), 0);

    a->OnMiseAJour = [](TObject*, TObjetAffichage*, TEtatAffichage& e) {
        // Reports a state change even though the object stays visible and active throughout.
        e.ForcerChangement = true;
    };
    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    EXPECT_TRUE(a->Visible() && a->Actif());
}

TEST(CollectionAffichage, UnParentSansEnfantVisibleDevientInvisible) {
    TCollectionAffichage c;
    TObjetAffichage* p = Objet(c, u"P");
    TObjetAffichage* q = Objet(c, u"Q");
    TCollectionAffichage& sous = Sous(p, {u"E1", u"E2"});
    TObjetAffichage* e1 = sous.GetItemFromID(u"E1");
    c.SetObjetAffichageCourant(p);
    Cacher(e1);
    Cacher(sous.GetItemFromID(u"E2"));

    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    // The parent has no handler of its own; it is hidden only because both of its children are,
    // and it loses its place as current object to Q.
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(c.ObjetAffichageCourant(), q);

    // One child shown again: the parent is back.
    e1->OnMiseAJour = nullptr;
    EXPECT_EQ(MettreAJour(c), cChangementEtatAffichage);
    EXPECT_TRUE(p->Visible());
    EXPECT_TRUE(e1->Visible());
}

TEST(CollectionAffichage, AvecAffichagesToujoursVisiblesRienNeSeCache) {
    // Kept in a local so that the setting lasts for the whole test, and declared before the
    // collection so that it is still in force when the collection goes.
    const auto option = tests::ReglageTemporaire(
        [](bool v) { OptionsLibrairies().AffichagesToujoursVisibles = v; },
        [] { return OptionsLibrairies().AffichagesToujoursVisibles; }, true);
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"A");
    TObjetAffichage* b = Objet(c, u"B");
    TCollectionAffichage& sous = Sous(b, {u"E"});
    c.SetObjetAffichageCourant(a);
    Cacher(a);
    Desactiver(b);
    Cacher(sous.GetItemFromIndex(0));

    // The handlers still ask for hidden or inactive, but with the option on their answers change
    // nothing, so there is nothing to report and the current object stays.
    EXPECT_EQ(MettreAJour(c), 0);
    for (TObjetAffichage* o : {a, b, sous.GetItemFromIndex(0)}) {
        SCOPED_TRACE(Nom(o));
        EXPECT_TRUE(o->Visible());
        EXPECT_TRUE(o->Actif());
    }
    EXPECT_EQ(c.ObjetAffichageCourant(), a);

    // Direct calls are ignored in the same way as the handlers' answers, whether made on the
    // object or through TSetupObjetAffichage.
    a->SetVisible(false);
    a->SetActif(false);
    TSetupObjetAffichage::SetVisible(b, false);
    EXPECT_TRUE(a->Visible() && a->Actif() && b->Visible());
}

TEST(CollectionAffichage, ObjetSuivantActivableRemonteAuNiveauDuProprietaire) {
    TCollectionAffichage c;
    TObjetAffichage* t1 = Objet(c, u"T1");
    TObjetAffichage* t2 = Objet(c, u"T2");
    TCollectionAffichage& sous = Sous(t1, {u"S1", u"S2"});
    TObjetAffichage* s1 = sous.GetItemFromID(u"S1");
    TObjetAffichage* s2 = sous.GetItemFromID(u"S2");

    // The argument tells whether the search must stay on the object's own level. It makes no
    // difference while a sibling can be activated.
    EXPECT_EQ(s1->ObjetSuivantActivable(false), s2);
    EXPECT_EQ(s1->ObjetSuivantActivable(true), s2);
    s2->SetVisible(false);
    // With S2 hidden the level is used up. A search kept to it finds nothing, while the other goes
    // up to the owner T1 and takes the one after it, T2.
    EXPECT_EQ(s1->ObjetSuivantActivable(true), nullptr);
    EXPECT_EQ(s1->ObjetSuivantActivable(false), t2);
    // An owner that cannot be activated sends the search up at once.
    s2->SetVisible(true);
    t1->SetActif(false);
    // An object under an inactive owner cannot be activated either, although its own state has not
    // changed.
    EXPECT_FALSE(s1->EstActivable());
    // S2 is visible again but lies under the same inactive owner, so the search passes it over and
    // goes straight to T2.
    EXPECT_EQ(s1->ObjetSuivantActivable(false), t2);
    // The search does not wrap around: after the last object of the top level there is nothing.
    EXPECT_EQ(t2->ObjetSuivantActivable(false), nullptr);
}

TEST(CollectionAffichage, UnObjetLibereAilleursQuitteSaCollection) {
    TCollectionAffichage c;
    TObjetAffichage* a = Objet(c, u"A");
    TObjetAffichage* b = Objet(c, u"B");
    c.SetObjetAffichageCourant(a);
    a->Liberer();
    EXPECT_EQ(c.Nombre(), 1);
    // Freeing the current object leaves the level without one; B is not promoted, it only moves
    // from index 1 to 0.
    EXPECT_EQ(c.ObjetAffichageCourant(), nullptr);
    EXPECT_EQ(b->Index(), 0);
    // An object of another collection does not become current here.
    TCollectionAffichage autre;
    // The call is ignored, so the collection never points at an object that it does not hold.
    c.SetObjetAffichageCourant(Objet(autre, u"X"));
    EXPECT_EQ(c.ObjetAffichageCourant(), nullptr);

    // Held when its collection goes: it lives on, outside any collection.
    RefPtr<TObjetAffichage> garde;
    {
        TCollectionAffichage ephemere;
        // The reference kept here is what lets the object outlive its collection at the end of the
        // block.
        garde = Objet(ephemere, u"E");
        Sous(garde.get(), {u"F"});
    }
    EXPECT_EQ(garde->Collection(), nullptr);
    // The dictionaries came from the collection that is now gone, so they have to be cleared here
    // and on the objects below; otherwise these would point at freed memory.
    EXPECT_EQ(garde->Extensions(), nullptr);
    EXPECT_EQ(garde->SousCollection()->GetItemFromIndex(0)->Extensions(), nullptr);
    EXPECT_EQ(garde->Proprietaire(), nullptr);
}

TEST(CollectionAffichage, LesDictionnairesSontCeuxDeToutLArbre) {
    TDictionnaireObjetParClasseEx objets;
    // Handed over below as a plain pointer, so this test keeps ownership; declared before the
    // collection, it outlives it.
    auto extensions = std::make_unique<TDictionnaireExtensions>();
    TCollectionAffichage c;
    TObjetAffichage* t = Objet(c, u"T");
    // A sub-collection filled before it is given: its objects follow.
    auto sous = std::make_unique<TCollectionAffichage>();
    TObjetAffichage* s = Objet(*sous, u"S");
    // Until the sub-collection is given to its parent, its objects do not share the dictionaries
    // of the tree.
    EXPECT_NE(s->Extensions(), c.Extensions());
    t->SetSousCollection(std::move(sous));
    EXPECT_EQ(t->SousCollection()->Owner(), t);
    EXPECT_EQ(s->Proprietaire(), t);
    EXPECT_EQ(s->Extensions(), c.Extensions());
    EXPECT_EQ(s->Objets(), c.Objets());
    EXPECT_EQ(t->SousCollection()->Extensions(), c.Extensions());

    // Replaces the dictionaries of the whole tree, including a level attached earlier.
    c.AffecterDictionnaires(&objets, extensions.get());
    for (TObjetAffichage* o : {t, s}) {
        SCOPED_TRACE(Nom(o));
        EXPECT_EQ(o->Objets(), &objets);
        EXPECT_EQ(o->Extensions(), extensions.get());
    }
    // Added later: handed the same ones.
    EXPECT_EQ(Objet(*t->SousCollection(), u"S2")->Extensions(), extensions.get());
}

TEST(CollectionAffichage, CouleursDesOnglets) {
    TCollectionAffichage c;
    TObjetAffichage* o = Objet(c, u"O");
    const TJeuxCouleurs jeu{TColor(0x111111), TColor(0x222222), TColor(0x333333), TColor(0x444444),
                            u"essai"};
    TGroupeDeTravail* g = Creer<TGroupeDeTravail>(&c, u"G", jeu);

    EXPECT_EQ(o->CouleurFaceOnglet(true, false, true), TColor(0x0000FF));
    EXPECT_EQ(o->CouleurFondOnglet(), clBtnFace);
    EXPECT_EQ(o->CouleurAccentOnglet(), clHighlight);
    EXPECT_EQ(o->CouleurContrasteOnglet(), TColor(0x000000));
    EXPECT_TRUE(o->BitmapMenuOnglet().isNull());

    // Read through the base type, so the group's own colours must come from virtual calls; without
    // them the defaults checked above would show up here.
    const TObjetAffichage* vueBase = g;
    // The face and accent take the set's dark colour, while the background and contrast take the
    // light one.
    EXPECT_EQ(vueBase->CouleurFaceOnglet(false, true, false), jeu.CouleurFoncee);
    EXPECT_EQ(vueBase->CouleurFondOnglet(), jeu.CouleurClaire);
    EXPECT_EQ(vueBase->CouleurAccentOnglet(), jeu.CouleurFoncee);
    EXPECT_EQ(vueBase->CouleurContrasteOnglet(), jeu.CouleurClaire);
    EXPECT_EQ(g->JeuxCouleurs(), jeu);
    EXPECT_EQ(g->DonneesGroupe(), nullptr);
    EXPECT_EQ(g->Index(), 1);
}

}  // namespace
}  // namespace vx
