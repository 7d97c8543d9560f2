/*
 * Checks the row of tabs that displays a collection of objects: its drawing, its layout and how it
 * chooses and activates the current object. Most tests fill a collection, choose its current
 * object, attach it to the control, then compare tabs, pixels or recorded events. Objects and tabs
 * are matched by identifier, and the order on screen is read from positions because the control's
 * own list runs the other way. Later tests follow addresses through sub-objects, refuse
 * activations, disable the control and check which message may free an open menu.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/forms/onglets/TabTimer.h"
#include "ui/forms/tests/EssaiOnglets.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Fenetres.h"

namespace vx {
namespace {

using tests::Groupe;
using tests::Objet;
using tests::Sous;

using Rangee = tests::TEssaiOnglets;

// Keeps the order of the list it is given. UTF-8 strings let a failed comparison print readable
// identifiers.
std::vector<std::string> Identifiants(const std::vector<TGraphicTab*>& AOnglets) {
    std::vector<std::string> ids;
    for (const TGraphicTab* t : AOnglets) ids.push_back(Utf16VersUtf8(t->Objet()->ID()));
    return ids;
}

// The tabs from left to right.
std::vector<std::string> DeGaucheADroite(const TVXControleCollectionAffichage& AControle) {
    // Works on a copy, so sorting does not disturb the control's own list.
    std::vector<TGraphicTab*> onglets = AControle.Onglets();
    std::sort(onglets.begin(), onglets.end(),
              [](const TGraphicTab* A, const TGraphicTab* B) { return A->Left() < B->Left(); });
    return Identifiants(onglets);
}

// A tab that notes the font its text is drawn in.
class TOngletTemoin : public TGraphicTab {
public:
    using TGraphicTab::TGraphicTab;
    TFont Police{96};

protected:
    void PreparerPolice() override {
        // The base class sets the font, so it must run before the copy; otherwise Police would
        // hold the font of an earlier state.
        TGraphicTab::PreparerPolice();
        Police = Canvas()->Font;
    }
};

TOngletTemoin* Temoin(TGraphicTab* AOnglet) {
    // Gives null for a tab not made by the test's factory, so callers must have installed that
    // factory before the tabs were created.
    return dynamic_cast<TOngletTemoin*>(AOnglet);
}

TEST_F(Rangee, LOngletCourantEstEnBlancGrasSurSaCouleurEtSeulUnSeparateurLePrecede) {
    // Set before the collection is attached, because attaching creates the tabs.
    Onglets->SetFabriqueOnglet([](TVXControleCollectionAffichage* C, TObjetAffichage* O) {
        return TGraphicTab::Creer<TOngletTemoin>(C, O);
    });
    Groupe(Collection, u"A", u"Alertes", 0);
    TGroupeDeTravail* b = Groupe(Collection, u"B", u"Bases", 4);
    Groupe(Collection, u"C", u"Comptes", 7);
    Collection.SetObjetAffichageCourant(b);
    Onglets->AffecterCollection(&Collection);

    // The control lists its tabs from the last object to the first, while the screen shows them in
    // collection order; hence the two separate checks.
    EXPECT_EQ(Identifiants(Onglets->Onglets()), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(DeGaucheADroite(*Onglets), (std::vector<std::string>{"A", "B", "C"}));
    // Side by side from the left edge.
    EXPECT_EQ(Onglet(u"A")->Left(), 0);
    EXPECT_EQ(Onglet(u"B")->Left(), Onglet(u"A")->Width());
    EXPECT_EQ(Onglet(u"C")->Left(), Onglet(u"B")->Left() + Onglet(u"B")->Width());

    const QImage image = Grab();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/OngletsCourantB.png"));

    TGraphicTab* ob = Onglet(u"B");
    // The separator is looked for in column 0 at mid-height. The background samples are taken at
    // row 1 near an edge, clear of the label and of that column.
    const int milieu = ob->Height() / 2;
    // Background: the group's dark shade for B, the neutral grey elsewhere.
    EXPECT_EQ(Pixel(image, ob, ob->Width() - 2, 1), b->JeuxCouleurs().CouleurFoncee);
    EXPECT_EQ(Pixel(image, Onglet(u"A"), 2, 1), TColor(0xDCDBD9));
    EXPECT_EQ(Pixel(image, Onglet(u"C"), Onglet(u"C")->Width() - 2, 1), TColor(0xDCDBD9));
    // The rule: before B only (A is first, C follows the current B).
    EXPECT_EQ(Pixel(image, ob, 0, milieu), TColor(0xC5C5C5));
    EXPECT_NE(Pixel(image, Onglet(u"A"), 0, milieu), TColor(0xC5C5C5));
    EXPECT_NE(Pixel(image, Onglet(u"C"), 0, milieu), TColor(0xC5C5C5));
    // B's text is white and bold, the others' black and regular.
    int blancs = 0;
    // Starts at column 2 to leave the separator out. Smoothed glyph edges are not pure white, so a
    // loose minimum of 20 pixels is asked for rather than an exact count.
    for (int y = 0; y < ob->Height(); ++y)
        for (int x = 2; x < ob->Width(); ++x)
            if (Pixel(image, ob, x, y) == clWhite) ++blancs;
    EXPECT_GT(blancs, 20);
    EXPECT_EQ(Temoin(ob)->Police.Color(), clWhite);
    EXPECT_EQ(Temoin(ob)->Police.Style(), TFontStyles{fsBold});
    EXPECT_EQ(Temoin(Onglet(u"A"))->Police.Color(), clBlack);
    EXPECT_EQ(Temoin(Onglet(u"A"))->Police.Style(), TFontStyles{});
}

TEST_F(Rangee, UnOngletSurvoleDansLeLookPrincipalPrendLaTeinteMoyenneDeSonGroupe) {
    TGroupeDeTravail* a = Groupe(Collection, u"A", u"Alertes", 2);
    Groupe(Collection, u"B", u"Bases", 4);
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"B"));
    Onglets->AffecterCollection(&Collection);
    Forme.Show();
    // Sends the hover message directly, so the result does not depend on where the real pointer
    // is. A is not the current tab, whose colour would be another.
    Onglet(u"A")->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Pixel(Grab(), Onglet(u"A"), 3, 1), a->JeuxCouleurs().CouleurMoyen);
    // Under lookParam the same hovered tab takes a fixed grey, whatever its group's colours.
    Onglets->SetLook(TVXControleCollectionAffichage::lookParam);
    EXPECT_EQ(Pixel(Grab(), Onglet(u"A"), 3, 1), TColor(0xEDEDED));
    // The timer is a shared instance that outlives this test, so it is told to forget the tab
    // hovered here.
    TUTabTimer::Instance()->Oublier();
}

TEST_F(Rangee, SansCourantVisibleEtActifLeDernierObjetVisibleDevientCourant) {
    struct Cas {
        const char* Nom;
        int Courant;  // -1: none
        bool CourantCache;
        bool CourantInactif;
        const char16_t* Attendu;
    };
    // D is hidden in every case, so the last visible object is C. With B current but hidden, or
    // current but inactive, C takes over; with A current and usable, A stays.
    for (const Cas& c :
         {Cas{"aucun", -1, false, false, u"C"}, Cas{"cache", 1, true, false, u"C"},
          Cas{"inactif", 1, false, true, u"C"}, Cas{"valable", 0, false, false, u"A"}}) {
        TCollectionAffichage collection;
        for (StringView id : {u"A", u"B", u"C", u"D"}) Objet(collection, id, id);
        collection.GetItemFromID(u"D")->SetVisible(false);
        if (c.Courant >= 0) {
            TObjetAffichage* o = collection.GetItemFromIndex(c.Courant);
            collection.SetObjetAffichageCourant(o);
            if (c.CourantCache) o->SetVisible(false);
            if (c.CourantInactif) o->SetActif(false);
        }
        std::vector<std::string> actives;
        // Installed before attaching, because the activation being checked happens during the
        // attachment.
        Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) {
            actives.push_back(Utf16VersUtf8(O->ID()));
        };
        Onglets->AffecterCollection(&collection);
        ASSERT_NE(collection.ObjetAffichageCourant(), nullptr) << c.Nom;
        EXPECT_EQ(collection.ObjetAffichageCourant()->ID(), c.Attendu) << c.Nom;
        // Exactly one page event is expected, even in the last case, where the current object does
        // not change.
        EXPECT_EQ(actives, std::vector<std::string>{Utf16VersUtf8(c.Attendu)}) << c.Nom;
        EXPECT_EQ(Onglets->OngletDeIdentifiant(u"D"), nullptr) << c.Nom;
        // The collection is local to this turn of the loop and the control is not, so it must be
        // detached before the collection is destroyed.
        Onglets->AffecterCollection(nullptr);
    }
}

TEST_F(Rangee, LesLibellesTropLongsDeviennentCourtsPuisLesOngletsNonCourantsRetrecissent) {
    Objet(Collection, u"A", u"Administration des bases de production", u"Bases");
    TObjetAffichage* b =
        Objet(Collection, u"B", u"Sauvegardes et archives du site", u"Sauvegardes");
    Objet(Collection, u"C", u"Comptes des utilisateurs du domaine", u"Comptes");
    Collection.SetObjetAffichageCourant(b);
    int changementsDeMode = 0;
    struct TRangeeTemoin : TVXControleCollectionAffichage {
        using TVXControleCollectionAffichage::TVXControleCollectionAffichage;
        int* Changements = nullptr;
        void ApresChangementModeLibelle() override { ++*Changements; }
    };
    auto* rangee = new TRangeeTemoin(&Forme);
    // Must be set before the row gets its tabs: the hook dereferences this pointer whenever the
    // label mode changes.
    rangee->Changements = &changementsDeMode;
    rangee->SetBounds(0, 30, 2000, 30);
    rangee->SetParent(&Forme);
    rangee->AffecterCollection(&Collection);
    auto onglet = [rangee](StringView AID) { return rangee->OngletDeIdentifiant(AID); };
    EXPECT_EQ(rangee->ModeLibelle(), 0);
    EXPECT_EQ(onglet(u"A")->Texte(), u"Administration des bases de production");
    // Kept to check at the end that the long labels come back at exactly their first width.
    const int largeLong = onglet(u"A")->Width();

    rangee->SetWidth(400);  // the labels no longer fit; the short ones do
    EXPECT_EQ(rangee->ModeLibelle(), 1);
    EXPECT_EQ(changementsDeMode, 1);
    EXPECT_EQ(onglet(u"A")->Texte(), u"Bases");
    EXPECT_LT(onglet(u"A")->Width(), largeLong);
    EXPECT_EQ(rangee->LargeurOnglets(),
              onglet(u"A")->Width() + onglet(u"B")->Width() + onglet(u"C")->Width());
    std::map<std::string, int> naturelles;
    for (const char16_t* id : {u"A", u"B", u"C"})
        naturelles[Utf16VersUtf8(id)] = onglet(id)->Width();

    // Leaves 60 pixels for A and C together, beyond what B needs. With natural widths of 50, 100
    // and 70 for A, B and C, the row is 160 wide, the factor is 60 / 120 = 0.5, and A and C become
    // 25 and 35.
    const int etroite = naturelles["B"] + 60;  // nor do the short ones
    rangee->SetWidth(etroite);
    EXPECT_EQ(rangee->ModeLibelle(), 1);
    EXPECT_EQ(changementsDeMode, 1);
    // LargeurOnglets still gives the sum of the natural widths, not that of the narrowed tabs, so
    // it can exceed the row's width.
    EXPECT_EQ(rangee->LargeurOnglets(), naturelles["A"] + naturelles["B"] + naturelles["C"]);
    EXPECT_EQ(onglet(u"B")->Width(), naturelles["B"]) << "the current tab keeps its width";
    const double facteur =
        static_cast<double>(etroite - naturelles["B"]) / (naturelles["A"] + naturelles["C"]);
    // The cast drops the fraction, so the narrowed tabs can fall a pixel or so short of the row
    // but never overflow it, hence the "at most" check on C's right edge.
    EXPECT_EQ(onglet(u"A")->Width(), static_cast<int>(naturelles["A"] * facteur));
    EXPECT_EQ(onglet(u"C")->Width(), static_cast<int>(naturelles["C"] * facteur));
    EXPECT_LE(onglet(u"C")->Left() + onglet(u"C")->Width(), etroite);
    EXPECT_EQ(DeGaucheADroite(*rangee), (std::vector<std::string>{"A", "B", "C"}));

    rangee->SetWidth(2000);  // room again: the labels come back
    EXPECT_EQ(rangee->ModeLibelle(), 0);
    // Two changes in all, long to short and back: narrowing the tabs within the short mode did not
    // count as one.
    EXPECT_EQ(changementsDeMode, 2);
    EXPECT_EQ(onglet(u"A")->Width(), largeLong);
}

TEST_F(Rangee, AlignesADroiteOuVerticauxLesOngletsGardentLOrdreDeLaCollection) {
    for (StringView id : {u"A", u"B", u"C"}) Objet(Collection, id, id);
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"A"));
    Onglets->SetAlignment(taRightJustify);
    Onglets->AffecterCollection(&Collection);
    EXPECT_EQ(DeGaucheADroite(*Onglets), (std::vector<std::string>{"A", "B", "C"}));
    // Right-aligned, the last tab touches the right edge and the others stack up to its left,
    // keeping their order.
    EXPECT_EQ(Onglet(u"C")->Left() + Onglet(u"C")->Width(), Onglets->Width());
    EXPECT_EQ(Onglet(u"B")->Left() + Onglet(u"B")->Width(), Onglet(u"C")->Left());

    Onglets->SetOrientation(OGT_Vertical);
    // The collection is attached again after the change of orientation, before the vertical layout
    // is measured.
    Onglets->AffecterCollection(&Collection);
    Onglets->SetBounds(0, 0, 120, 300);
    // Running top of the next tab: each must start exactly where the previous one ends, with no
    // gap or overlap.
    int y = 0;
    for (const char16_t* id : {u"A", u"B", u"C"}) {
        EXPECT_EQ(Onglet(id)->Top(), y);
        EXPECT_GE(Onglet(id)->Height(), 40);
        EXPECT_EQ(Onglet(id)->Width(), 120);
        y += Onglet(id)->Height();
    }
}

TEST_F(Rangee, UnOngletAGlypheEstCarre) {
    Objet(Collection, u"A", u"Alertes");
    TObjetAffichage* g = Objet(Collection, u"G", u"Recherche");
    g->Icone = TypeInfoChar::CreateBasic(0xF002, clNone, efsNormal, rGrand);
    Onglets->AffecterCollection(&Collection);
    EXPECT_EQ(Onglet(u"G")->Width(), Onglet(u"G")->Height());
    EXPECT_EQ(Onglet(u"G")->Width(), 30);
    // A glyph tab offers no hover menu, unlike a tab with a text label.
    EXPECT_FALSE(Onglet(u"G")->AvecMenuSurvol());
    EXPECT_TRUE(Onglet(u"A")->AvecMenuSurvol());
}

TEST_F(Rangee, AUneAutreResolutionLesOngletsSontMesuresDeNouveau) {
    Objet(Collection, u"A", u"Administration");
    TObjetAffichage* g = Objet(Collection, u"G", u"Recherche");
    g->Icone = TypeInfoChar::CreateBasic(0xF002, clNone, efsNormal, rGrand);
    Onglets->AffecterCollection(&Collection);
    const int largeur96 = Onglet(u"A")->Width();
    // From 96 to 144 is a factor of 1.5: the row's height and the square glyph tab both go from 30
    // to 45.
    Onglets->ChangeScale(144, 96);
    EXPECT_EQ(Onglets->CurrentPPI(), 144);
    EXPECT_EQ(Onglets->Font().PixelsPerInch(), 144);
    EXPECT_EQ(Onglets->Height(), 45);
    EXPECT_EQ(Onglet(u"G")->Width(), 45);
    EXPECT_EQ(Onglet(u"G")->Height(), 45);
    EXPECT_EQ(Onglet(u"G")->Left(), Onglet(u"A")->Width());
    // Measured at 144 DPI: half as wide again, give or take the rounding
    // of the text.
    EXPECT_NEAR(Onglet(u"A")->Width(), largeur96 * 3 / 2, 4);
}

TEST_F(Rangee, ActualiserSuitLesObjetsEnGardantLesOngletsQuiRestent) {
    for (StringView id : {u"A", u"B", u"C"}) Objet(Collection, id, id);
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"B"));
    Onglets->AffecterCollection(&Collection);
    // Kept as a pointer to prove below that the refresh reuses A's tab instead of making a new
    // one.
    TGraphicTab* ongletA = Onglet(u"A");
    Collection.GetItemFromID(u"C")->SetVisible(false);
    // Inactive is not hidden: A keeps its tab, disabled, while the hidden C loses its own.
    Collection.GetItemFromID(u"A")->SetActif(false);
    Objet(Collection, u"D", u"D");
    std::vector<std::string> actives;
    Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) {
        actives.push_back(Utf16VersUtf8(O->ID()));
    };
    Onglets->Actualiser(false);
    EXPECT_EQ(Identifiants(Onglets->Onglets()), (std::vector<std::string>{"D", "B", "A"}));
    EXPECT_EQ(Onglet(u"A"), ongletA);
    EXPECT_FALSE(ongletA->Enabled());
    EXPECT_EQ(DeGaucheADroite(*Onglets), (std::vector<std::string>{"A", "B", "D"}));
    // The refresh signals the current page once more, although B was current before it and still
    // is.
    EXPECT_EQ(actives, std::vector<std::string>{"B"});
}

// A: sub-objects X1, X2 (X2 current); B: sub-object Y1; B current.
class Adresses : public Rangee {
protected:
    Adresses() {
        A = Objet(Collection, u"A", u"Alertes");
        Sous(A, {u"X1", u"X2"});
        A->SousCollection()->SetObjetAffichageCourant(A->SousCollection()->GetItemFromID(u"X2"));
        B = Objet(Collection, u"B", u"Bases");
        Sous(B, {u"Y1"});
        B->SousCollection()->SetObjetAffichageCourant(B->SousCollection()->GetItemFromID(u"Y1"));
        Collection.SetObjetAffichageCourant(B);
        // Attached before the handlers below are set, so the activation caused by attaching does
        // not end up in Cibles or Pages.
        Onglets->AffecterCollection(&Collection);
        for (TObjetAffichage* o :
             {A, B, Sous1(u"X1"), Sous1(u"X2"), B->SousCollection()->GetItemFromID(u"Y1")})
            o->OnActivation = [this](TObjetAffichage* O, bool, bool AEstCible) {
                // Objects crossed on the way to the target are also activated but are not noted,
                // so Cibles holds the end of each path.
                if (AEstCible) Cibles.push_back(Utf16VersUtf8(O->ID()));
            };
        Onglets->OnPageActivate = [this](TControl*, TObjetAffichage* O) {
            Pages.push_back(Utf16VersUtf8(O->ID()));
        };
    }
    // Searches A's sub-objects alone; Y1 belongs to B and is fetched separately.
    TObjetAffichage* Sous1(StringView AID) { return A->SousCollection()->GetItemFromID(AID); }

    TObjetAffichage* A = nullptr;
    TObjetAffichage* B = nullptr;
    std::vector<std::string> Cibles, Pages;
};

TEST_F(Adresses, UnSousObjetInconnuActiveLeSousObjetCourant) {
    // X is only the beginning of X1 and X2, and a partial name does not match, so A's current
    // sub-object X2 is the one activated.
    EXPECT_EQ(Onglets->ActiverParAdresse(u"A/X", false), Onglet(u"A"));
    EXPECT_TRUE(A->EstCourant());
    EXPECT_TRUE(Sous1(u"X2")->EstCourant());
    EXPECT_EQ(Cibles, std::vector<std::string>{"X2"});
    EXPECT_EQ(Pages, std::vector<std::string>{"A"});
}

TEST_F(Adresses, LesAdressesSuiventLArbre) {
    struct Cas {
        const char16_t* Adresse;
        bool Forcer;
        const char16_t* Onglet;  // nullptr: none
        std::vector<std::string> Cibles;
    };
    // B is current at the start of each case, so its address gives no tab unless forced. Case is
    // ignored and both "/" and "." separate levels. A alone targets A itself and not its current
    // sub-object, unlike an unknown sub-object.
    for (const Cas& c : {
             Cas{u"B", false, nullptr, {}},
             Cas{u"B", true, u"B", {"B"}},
             Cas{u"b", true, u"B", {"B"}},
             Cas{u"A/x1", false, u"A", {"X1"}},
             Cas{u"A.X1", false, u"A", {"X1"}},
             Cas{u"A", false, u"A", {"A"}},
             // Deeper than the tree: the deepest object reached.
             Cas{u"A/X1/Q/R", false, u"A", {"X1"}},
             Cas{u"Z/X1", true, nullptr, {}},
             Cas{u"", true, nullptr, {}},
         }) {
        Collection.SetObjetAffichageCourant(B);
        // Cleared after B is made current again, so that an event from this reset cannot count in
        // the case.
        Cibles.clear();
        TGraphicTab* attendu = c.Onglet ? Onglet(c.Onglet) : nullptr;
        EXPECT_EQ(Onglets->ActiverParAdresse(c.Adresse, c.Forcer), attendu)
            << Utf16VersUtf8(c.Adresse);
        EXPECT_EQ(Cibles, c.Cibles) << Utf16VersUtf8(c.Adresse);
        // An address that leads nowhere must leave the current object alone, even when forced.
        if (!attendu) EXPECT_TRUE(B->EstCourant()) << Utf16VersUtf8(c.Adresse);
    }
}

TEST_F(Adresses, UneActivationRefuseeNeChangeRienEtNeSignaleRien) {
    Sous1(u"X1")->OnDemandeActivation = [](TObjetAffichage*, bool, bool& AAccepte) {
        AAccepte = false;
    };
    // The tab found is returned even though the activation was refused: the returned value does
    // not tell a refusal from a success, so the current object has to be checked.
    EXPECT_EQ(Onglets->ActiverParAdresse(u"A/X1", false), Onglet(u"A"));
    EXPECT_TRUE(B->EstCourant());
    EXPECT_TRUE(Pages.empty());
}

TEST_F(Rangee, DesactiverLeControleVideLObjetCourant) {
    for (StringView id : {u"A", u"B"}) Objet(Collection, id, id);
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"B"));
    Onglets->AffecterCollection(&Collection);
    Onglets->SetEnabled(false);
    EXPECT_EQ(Collection.ObjetAffichageCourant(), nullptr);
    EXPECT_FALSE(Onglet(u"A")->Enabled());
    EXPECT_FALSE(Onglet(u"B")->Enabled());
    // Disabled, it neither activates nor chooses a current object.
    Onglet(u"A")->Click();
    EXPECT_EQ(Collection.ObjetAffichageCourant(), nullptr);
    // Attaching normally chooses a current object when there is none; a disabled control must not.
    Onglets->AffecterCollection(&Collection);
    EXPECT_EQ(Collection.ObjetAffichageCourant(), nullptr);
    Onglets->SetEnabled(true);
    EXPECT_TRUE(Onglet(u"A")->Enabled());
}

TEST_F(Rangee, UnClicActiveLObjetSaufRefusOuOngletDejaCourant) {
    for (StringView id : {u"A", u"B"}) Objet(Collection, id, id);
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"B"));
    Onglets->AffecterCollection(&Collection);
    std::vector<std::string> pages;
    Onglets->OnPageActivate = [&](TControl*, TObjetAffichage* O) {
        pages.push_back(Utf16VersUtf8(O->ID()));
    };
    bool accepter = false;
    Onglets->OnQueryPageActivate = [&](TControl*, TObjetAffichage*, bool& AActiver) {
        AActiver = accepter;
    };
    Onglet(u"A")->Click();
    EXPECT_TRUE(Collection.GetItemFromID(u"B")->EstCourant());
    // Accepting from here on means the silence after the next click comes from B being current
    // already, not from a refusal.
    accepter = true;
    Onglet(u"B")->Click();  // already current
    EXPECT_TRUE(pages.empty());
    Onglet(u"A")->Click();
    EXPECT_TRUE(Collection.GetItemFromID(u"A")->EstCourant());
    EXPECT_EQ(pages, std::vector<std::string>{"A"});
}

// An object of the test's own, to see whether something frees it.
struct TTemoinLibere : TObject {
    // Points to a flag of the test, which can still be read after the object is gone.
    bool* Libere;
    explicit TTemoinLibere(bool* ALibere) : Libere(ALibere) {}
    ~TTemoinLibere() override { *Libere = true; }
};

TEST_F(Rangee, LeMessageDeLiberationNeLibereQueLeMenuEnregistre) {
    TObjetAffichage* a = Objet(Collection, u"A", u"Alertes");
    Sous(a, {u"X1"});
    Objet(Collection, u"B", u"Bases");
    Collection.SetObjetAffichageCourant(Collection.GetItemFromID(u"B"));
    Onglets->AffecterCollection(&Collection);
    Forme.Show();
    tests::Pomper();
    // Queued before the menu opens, because OuvrirMenu runs the menu's own loop and returns once
    // the menu is closed.
    QTimer::singleShot(0, [] { FermerMenusOuverts(); });
    ASSERT_TRUE(Onglet(u"A")->OuvrirMenu({5, 5}));
    // Closed but not yet freed: the menu waits for a message that the control has posted to
    // itself.
    ASSERT_NE(Onglets->MenuALiberer(), nullptr);

    bool libere = false;
    auto* temoin = new TTemoinLibere(&libere);
    const HWND fenetre = Onglets->Handle();
    constexpr auto msg = TVXControleCollectionAffichage::kMessageLibererMenu;
    // Four values that must free nothing: a pointer to another object, zero, the real menu's
    // address, and a token one past the right one. The message is matched by its token and never
    // taken as a pointer to delete.
    for (WPARAM autre :
         {reinterpret_cast<WPARAM>(temoin), WPARAM(0),
          reinterpret_cast<WPARAM>(Onglets->MenuALiberer()), Onglets->JetonMenuALiberer() + 1})
        SendMessage(fenetre, msg, autre, 0);
    EXPECT_FALSE(libere);
    EXPECT_NE(Onglets->MenuALiberer(), nullptr);
    // Freed by the test itself, after the check, since this deletion also sets libere.
    delete temoin;

    // Delivers the message still in the queue, which carries the right token and does free the
    // menu.
    tests::Pomper();  // the control's own message
    EXPECT_EQ(Onglets->MenuALiberer(), nullptr);
}

}  // namespace
}  // namespace vx
