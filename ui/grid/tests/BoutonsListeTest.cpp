// The list panel's tool buttons on its vertical band: how each is made,
// what its click does, the level buttons, the CSV menu, the disabling
// while the search bar is open, and the buttons callers add.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/EspionStructureEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/menus/Raccourcis.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using tests::Pomper;

// A panel that notes what the buttons ask of it.
class TListeBoutons : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    // Names of the overridden calls in the order they came. Tests compare the whole vector, so an
    // extra call fails just as a missing or misplaced one does.
    std::vector<std::string> Appels;
    // The list given to the latest PersonnaliserColonnes; each call overwrites it.
    std::vector<String> ColonnesFixes;

    // None of these overrides calls its base method, so a click opens no search bar, window or
    // chooser: the note in Appels is the whole effect.
    void OuvrirRecherche() override { Appels.push_back("OuvrirRecherche"); }
    void OuvrirStatistiques() override { Appels.push_back("OuvrirStatistiques"); }
    void FermerStatistiques() override { Appels.push_back("FermerStatistiques"); }
    void PersonnaliserColonnes(const std::vector<String>& AColonnesFixes) override {
        Appels.push_back("PersonnaliserColonnes");
        ColonnesFixes = AColonnesFixes;
    }
    void AfficherVisuTableAff() override { Appels.push_back("AfficherVisuTableAff"); }
    // The tag is part of the note, so the two arrows can be told apart: "Fleche -1" for up,
    // "Fleche 1" for down.
    void DoBoutonFlecheClick(std::int32_t ATag) override {
        Appels.push_back("Fleche " + std::to_string(ATag));
    }
};

using tests::TEspion;

// Three columns over six data rows of a source that notes the expanding
// and collapsing of all its groups.
class BoutonsListe : public tests::GrilleEnFenetre<TListeBoutons> {
protected:
    BoutonsListe() {
        AjouterColonnes({u"A", u"B", u"C"});
        // Leaves both reference parameters as they came and answers false. The lambda writes into
        // the fixture through this, so it may run only while the fixture's members live.
        FSource->Rappels.ModifierDeploiementTous = [this](bool ADeployer, bool&, TNumerosXi&) {
            Deploiements.push_back(ADeployer);
            return false;
        };
        // The grid gets a reference of its own to the source. The fixture keeps FSource, so a test
        // can still change Rappels after the source is attached.
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
        // The row count includes the fixed rows, which is why they are added to the six data rows.
        Grille->SetRowCount(Grille->FixedRows() + 6);
    }
    // The source is detached here because FSource and Deploiements, members of this class, are
    // destroyed before the base fixture. The grid must no longer reach the callback by then.
    ~BoutonsListe() override { Grille->SetInterfaceur(nullptr); }

    TVXAscenseurVListe& Bande() const { return *Liste->AscenseurVertical(); }
    // Asking for a button makes it when it does not exist yet. To find out whether it exists
    // without making it, call Bande().ExisteBouton instead.
    TVXSkinListeBoutonImage* Bouton(TypeBoutonInterne AKind) const {
        return Bande().GetBouton(AKind);
    }
    // A handler on the panel's event that notes its sender.
    void Ecouter(TNotifyEvent& AEvenement) {
        // The handler takes the place of the one held by the event, and stays until a test clears
        // it.
        AEvenement = [this](TControl* ASender) { Emetteurs.push_back(ASender); };
    }
    // Lists the direct children only, without going into submenus. Separators are entries too and
    // show up as "-".
    std::vector<String> Captions(const TMenuItem& AItem) const {
        std::vector<String> captions;
        for (int i = 0; i < AItem.Count(); ++i) captions.push_back(AItem.Items(i)->Caption);
        return captions;
    }
    // Walks the entries in the same order as Captions, so index i in both results describes the
    // same entry.
    std::vector<std::intptr_t> Tags(const TMenuItem& AItem) const {
        std::vector<std::intptr_t> tags;
        for (int i = 0; i < AItem.Count(); ++i) tags.push_back(AItem.Items(i)->Tag);
        return tags;
    }

    RefPtr<tests::TSourceLignesEssai> FSource{Creer<tests::TSourceLignesEssai>()};
    // One value for each request to expand (true) or collapse (false) all groups, in the order
    // received.
    std::vector<bool> Deploiements;
    std::vector<TControl*> Emetteurs;
};

// --- Making the buttons ---------------------------------------------------------

TEST_F(BoutonsListe, ChaqueBoutonSeFaitAvecSonNomSesGlyphesEtSonHint) {
    // Glyphe is the code expected on the raised button and GlypheEnfonce the one for the pressed
    // state, 0 where there is none. Bascule marks the buttons that stay down after a click.
    struct Cas {
        TypeBoutonInterne Bouton;
        const char16_t* Nom;
        TypeCodeChar Glyphe, GlypheEnfonce;
        const char16_t* Hint;
        std::intptr_t Tag;
        bool Bascule;
    };
    const Cas cas[] = {
        {bRecherche, u"_bRecherche", 0xF002, 0, u"Rechercher dans les lignes affichées (Ctrl + F)",
         0, false},
        {bCle, u"_bCle", 0xF0AD, 0, u"Personnaliser les colonnes de la liste", 0, false},
        {bCrayon, u"_bCrayon", 0xF040, 0, u"", 0, false},
        {bPlus, u"_bPlus", 0xF067, 0, u"", 0, false},
        {bPoubelle, u"_bPoubelle", 0xF014, 0, u"", 0, false},
        {bDeploiement, u"_bDeploiement", 0xE95D, 0xE96C, u"Tout réduire / Tout déployer", 0, true},
        {bVisuTableAff, u"_bVisuTableAff", 0xF188, 0,
         u"[DEBUG] Visualiser le contenu de la table d'affichage", 0, false},
        {bStat, u"_bStat", 0xEA0F, 0, u"", 0, true},
        {bCumulEnListe, u"_bCumulEnListe", 0xE961, 0xF03A, u"Ordonner par rubrique de famille", 0,
         true},
        {bExport, u"_bExport", 0xE946, 0, u"Copier dans le presse-papier (format CSV)", 0, false},
        {bImport, u"_bImport", 0xE908, 0, u"Importer la liste (format CSV)", 0, false},
        {bFlecheHaut, u"_bFlecheHaut", 0xF077, 0, u"Intervertir cet élément avec le précédent", -1,
         false},
        {bFlecheBas, u"_bFlecheBas", 0xF078, 0, u"Intervertir cet élément avec le suivant", 1,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        // This has to be read before Bouton, which makes the button. Read afterwards it would be
        // true for each kind, and the check that new buttons start hidden would never run.
        const bool existait = Bande().ExisteBouton(c.Bouton);
        TVXSkinListeBoutonImage* b = Bouton(c.Bouton);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Bouton(c.Bouton), b) << "made once";
        EXPECT_EQ(b->Name(), c.Nom);
        EXPECT_EQ(b->Glyphe().CodeChar(), c.Glyphe);
        EXPECT_EQ(b->GlypheEnfonce().CodeChar(), c.GlypheEnfonce);
        EXPECT_EQ(b->Hint, c.Hint);
        EXPECT_EQ(b->Tag, c.Tag);
        // The panel owns the button while the band is its parent: lifetime and lookup by name go
        // through the panel, placing and painting through the band.
        EXPECT_EQ(b->Owner(), Liste);
        EXPECT_EQ(b->Parent(), &Bande());
        // The search button alone does not hand the focus back after a click, since the click
        // opens a bar to type in.
        EXPECT_EQ(b->FocusApresClic(), c.Bouton != bRecherche);
        EXPECT_TRUE(b->ShowHint);
        EXPECT_FALSE(b->TabStop);
        EXPECT_FALSE(b->DrawButtonFace());
        // The panel shows its export button from the start; the others are
        // made hidden.
        if (!existait) {
            EXPECT_FALSE(b->Visible());
        }
        EXPECT_EQ(b->AllowAllUp(), c.Bascule);
        // A toggle's group number is its own enum value, so no two toggles share a group and
        // pressing one does not raise another. AllowAllUp is what lets a second click raise the
        // button of a group of one.
        EXPECT_EQ(b->GroupIndex(), c.Bascule ? int(c.Bouton) : 0);
    }
    // These two glyph traits differ from button to button but have no column in the table. The
    // loop has already made both buttons, so the calls only fetch them.
    EXPECT_EQ(Bouton(bVisuTableAff)->Glyphe().FontColor, clRed);
    EXPECT_EQ(Bouton(bDeploiement)->Glyphe().Ratio(), rMoyen);
}

// The order of the steps matters: the two reading calls must come before GetBouton, which makes
// the button and would hide the fact that reading makes nothing.
TEST_F(BoutonsListe, LePanneauPasseParLaBande) {
    EXPECT_FALSE(Bande().ExisteBouton(bStat));
    EXPECT_FALSE(Liste->AvecBouton(bStat)) << "reading makes no button";
    EXPECT_FALSE(Bande().ExisteBouton(bStat));
    EXPECT_EQ(Liste->GetBouton(bStat), Bande().GetBouton(bStat));
    EXPECT_FALSE(Liste->AvecBouton(bStat)) << "made hidden";
    Liste->SetAvecBouton(bStat, true);
    EXPECT_TRUE(Bande().BoutonInterne(bStat)->Visible());
    EXPECT_TRUE(Liste->AvecBouton(bStat));
}

// The link between the arrows goes one way. Setting the up arrow sets both, on or off; setting the
// down arrow changes only itself. The last step starts with both off, so the up arrow still being
// off proves it.
TEST_F(BoutonsListe, LaFlecheHauteAmeneLaFlecheBas) {
    Liste->SetAvecBouton(bFlecheHaut, true);
    EXPECT_TRUE(Liste->AvecBouton(bFlecheBas));
    Liste->SetAvecBouton(bFlecheHaut, false);
    EXPECT_FALSE(Liste->AvecBouton(bFlecheHaut));
    EXPECT_FALSE(Liste->AvecBouton(bFlecheBas));
    Liste->SetAvecBouton(bFlecheBas, true);
    EXPECT_FALSE(Liste->AvecBouton(bFlecheHaut)) << "the down arrow alone brings nothing";
}

TEST_F(BoutonsListe, LExportInterditResteMasque) {
    // The ban is static, shared by all panels of the process, and would outlast this test. Both
    // results are therefore read into locals and the ban lifted before anything is checked.
    TVXCustomSkinListe::SetBoutonsCSVInterdits(true);
    Liste->SetAvecBouton(bExport, true);
    const bool avecExport = Liste->AvecBouton(bExport);
    // The button itself is checked along with the panel's answer, so that AvecBouton saying no
    // while the button is on screen would be caught.
    const bool visible = Bande().GetBouton(bExport)->Visible();
    TVXCustomSkinListe::SetBoutonsCSVInterdits(false);
    EXPECT_FALSE(avecExport);
    EXPECT_FALSE(visible);
}

// --- Clicks -----------------------------------------------------------------------

TEST_F(BoutonsListe, UnClicLeveLEvenementDuPanneau) {
    // A pointer to member names the event, so one loop can set, fire and clear a different event
    // for each button through Liste->*c.Evenement.
    struct Cas {
        TypeBoutonInterne Bouton;
        TNotifyEvent TVXCustomSkinListe::*Evenement;
    };
    // The search, debug table and arrow buttons are missing here because they are tested through
    // the panel methods they call, and the export button through its menu.
    const Cas cas[] = {
        {bCle, &TVXCustomSkinListe::OnBoutonCleClick},
        {bCrayon, &TVXCustomSkinListe::OnBoutonCrayonClick},
        {bPlus, &TVXCustomSkinListe::OnBoutonPlusClick},
        {bPoubelle, &TVXCustomSkinListe::OnBoutonPoubelleClick},
        {bDeploiement, &TVXCustomSkinListe::OnBoutonDeploiementClick},
        {bStat, &TVXCustomSkinListe::OnBoutonStatClick},
        {bCumulEnListe, &TVXCustomSkinListe::OnBoutonFamillesClick},
        {bImport, &TVXCustomSkinListe::OnBoutonImportClick},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Bouton));
        // Starting from an empty list makes the comparison below mean exactly one event: none, or
        // two for one click, would both fail.
        Emetteurs.clear();
        Ecouter(Liste->*c.Evenement);
        Bouton(c.Bouton)->Click();
        EXPECT_EQ(Emetteurs, std::vector<TControl*>{Liste}) << "the panel is the sender";
        Liste->*c.Evenement = nullptr;
    }
    // Appels is not cleared inside the loop, so this one comparison covers all eight clicks: the
    // seven buttons other than bCle call none of the noted methods.
    EXPECT_EQ(Liste->Appels, std::vector<std::string>{"FermerStatistiques"})
        << "the key button leaves the spreadsheet mode first, and its handler replaces "
           "the column chooser";
}

TEST_F(BoutonsListe, SansGestionnaireLesBoutonsFontLeurActionParDefaut) {
    // An empty list means that the click calls none of the noted methods, as for the pencil and
    // the statistics button, which do nothing here without a handler.
    const std::pair<TypeBoutonInterne, std::vector<std::string>> cas[] = {
        {bRecherche, {"OuvrirRecherche"}},
        {bCle, {"FermerStatistiques", "PersonnaliserColonnes"}},
        {bVisuTableAff, {"AfficherVisuTableAff"}},
        {bFlecheHaut, {"Fleche -1"}},
        {bFlecheBas, {"Fleche 1"}},
        {bCrayon, {}},
        {bStat, {}},
    };
    for (const auto& [bouton, appels] : cas) {
        SCOPED_TRACE(int(bouton));
        Liste->Appels.clear();
        Bouton(bouton)->Click();
        EXPECT_EQ(Liste->Appels, appels);
    }
    // The chooser is given the columns of the fixed positions.
    ASSERT_EQ(Grille->FixedCols(), 1);
    // With one fixed column, the list passed holds one name, that of the first visible column. The
    // assertion above guards this, since another fixed count would need a longer list.
    EXPECT_EQ(Liste->ColonnesFixes, std::vector<String>{Grille->NomsColonnesVisibles().front()});
}

TEST_F(BoutonsListe, LaPoubelleDemandeLaSuppressionDeLaPremiereLigneChoisie) {
    // The option is added to the set already in force; assigning the new set alone would drop the
    // grid's other options.
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecSuppression});
    std::vector<TListCoord> demandes;
    Liste->SurRequeteSuppression = [&demandes](TComponent*, TListCoord ACellule) {
        demandes.push_back(ACellule);
        return false;
    };
    Bouton(bPoubelle)->Click();
    EXPECT_TRUE(demandes.empty()) << "nothing selected, nothing asked";

    // The rows are selected in reverse order, 5 then 3. The request must name row 3, so the order
    // of selection is not what decides, and there must be one request only, not one per row.
    Grille->SelectionnerLigne(5);
    Grille->SelectionnerLigne(3);
    Bouton(bPoubelle)->Click();
    ASSERT_EQ(demandes.size(), 1u);
    // Data rows are numbered from 1 after the fixed ones, so data row n is grid row FixedRows() -
    // 1 + n. With one fixed row, data row 3 is grid row 3.
    EXPECT_EQ(demandes[0].Y, Grille->FixedRows() - 1 + 3);

    // The selection is left as it was, so this click would ask for a deletion again if the handler
    // did not take its place.
    Ecouter(Liste->OnBoutonPoubelleClick);
    Bouton(bPoubelle)->Click();
    EXPECT_EQ(demandes.size(), 1u) << "a handler replaces the deletion";
    EXPECT_EQ(Emetteurs.size(), 1u);
}

TEST_F(BoutonsListe, LeBoutonDeDeploiementDeploiePuisReplieTout) {
    // One journal for the source's expanding and the panel's event: their
    // order is what is checked.
    std::vector<std::string> journal;
    // This replaces the callback set by the fixture, so Deploiements stays empty in this test and
    // the journal alone tells what happened.
    FSource->Rappels.ModifierDeploiementTous = [&journal](bool ADeployer, bool&, TNumerosXi&) {
        journal.push_back(ADeployer ? "source deploie" : "source replie");
        return false;
    };
    // The handler reads the button's state at the moment of the event, which shows that the toggle
    // has already changed when the caller hears of it.
    Liste->OnBoutonDeploiementClick = [&](TControl*) {
        journal.push_back(Bouton(bDeploiement)->GetDown() ? "evenement enfonce" : "evenement leve");
    };
    Bouton(bDeploiement)->Click();
    Bouton(bDeploiement)->Click();
    // The first click presses the button, so the source is asked to expand and the event sees it
    // down. The second raises it, so the source is asked to collapse and the event sees it up.
    EXPECT_EQ(journal, (std::vector<std::string>{"source deploie", "evenement enfonce",
                                                 "source replie", "evenement leve"}))
        << "the event comes after the engine's expanding";
}

TEST_F(BoutonsListe, UnClicRendLeFocusALaGrilleSaufLaRecherche) {
    // Another control is needed to take the focus away from the grid before each click. The form
    // is its owner and frees it.
    auto* autre = new TEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(0, 205, 100, 12);
    Liste->SetAvecBouton(bExport, false);
    // The window has to be shown first, because a control can take the focus only in a visible
    // window.
    Montrer();
    // The loop runs on the numeric values from 0 up to the count, so it relies on the internal
    // kinds being contiguous and covers a kind added among them without a change here.
    for (std::uint8_t k = 0; k < kNombreBoutonsInternes; ++k) {
        const auto kind = static_cast<TypeBoutonInterne>(k);
        SCOPED_TRACE(int(k));
        autre->SetFocus();
        Pomper();
        // Without this the check below could pass for a grid that had simply kept the focus since
        // the previous turn.
        ASSERT_FALSE(Grille->Focused());
        Bouton(kind)->Click();
        Pomper();
        EXPECT_EQ(Grille->Focused(), kind != bRecherche);
    }
}

// --- Level buttons ----------------------------------------------------------------

TEST_F(BoutonsListe, TroisNiveauxDonnentTroisBoutonsDuPlusProfondAuPremier) {
    // The buttons are built from the deepest level up: with n levels, index i stands for level n -
    // i. Here index 0 is level 3, index 1 level 2 and index 2 level 1.
    Liste->SetNombreNiveaux(3);
    const struct {
        const char16_t* Nom;
        char16_t Chiffre;
        const char16_t* Hint;
    } attendus[] = {
        {u"3Cumul", u'3', u"Réduire / Déployer le 3ème niveau"},
        {u"2Cumul", u'2', u"Réduire / Déployer le 2ème niveau"},
        {u"1Cumul", u'1', u"Réduire / Déployer le 1er niveau"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TVXSkinListeBoutonImage* b = Bande().BoutonNiveau(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Name(), attendus[i].Nom);
        // The glyph is made of two characters, the symbol that the expand-all button shows when
        // raised, followed by the level's digit.
        EXPECT_EQ(b->Glyphe().OrnaString(), (String{char16_t(0xE95D), attendus[i].Chiffre}));
        EXPECT_EQ(b->Hint, attendus[i].Hint);
        // The tag holds the index in the band, not the level: the button of level 3 has tag 0.
        EXPECT_EQ(b->Tag, static_cast<std::intptr_t>(i));
        EXPECT_TRUE(b->Visible());
        EXPECT_EQ(b->Parent(), &Bande());
        EXPECT_TRUE(b->FocusApresClic());
    }
    for (std::size_t i = 3; i < TVXAscenseurVListe::kNombreBoutonsNiveaux; ++i)
        EXPECT_EQ(Bande().BoutonNiveau(i), nullptr) << i;

    // Going from three levels to one rebuilds the buttons, so index 0, which was "3Cumul", is now
    // "1Cumul". A pointer kept from before the change is no longer valid.
    Liste->SetNombreNiveaux(1);
    ASSERT_NE(Bande().BoutonNiveau(0), nullptr);
    EXPECT_EQ(Bande().BoutonNiveau(0)->Name(), u"1Cumul");
    EXPECT_EQ(Bande().BoutonNiveau(1), nullptr) << "the former buttons are freed";
    // The panel owns the buttons, so looking for the name there shows that the component itself is
    // gone, not just its slot in the band.
    EXPECT_EQ(Liste->FindComponent(u"3Cumul"), nullptr);
}

TEST_F(BoutonsListe, UnClicDeNiveauChoisitLeNiveauPuisDeploieJusquaLui) {
    Liste->SetNombreNiveaux(3);
    // Index 1 of three levels is level 3 - 1 = 2.
    Bande().BoutonNiveau(1)->Click();
    EXPECT_EQ(Liste->NiveauCourant(), 2);
    // Down to level 2 of 3: the engine collapses all, then opens level 1.
    ASSERT_FALSE(Deploiements.empty());
    // Only the first request is checked, which must be a collapse of everything. What is opened
    // after it is left free.
    EXPECT_FALSE(Deploiements.front());

    Deploiements.clear();
    // Index 0 is level 3, the deepest. A single request to expand all is enough, with no collapse
    // before it.
    Bande().BoutonNiveau(0)->Click();
    EXPECT_EQ(Liste->NiveauCourant(), 3);
    EXPECT_EQ(Deploiements, std::vector<bool>{true}) << "the deepest level expands all";

    std::vector<std::int32_t> niveaux;
    // The handler notes the current level at the time it runs rather than after the click, so the
    // value proves which of the two came first.
    Liste->OnBoutonNiveauClick = [&](TControl*) { niveaux.push_back(Liste->NiveauCourant()); };
    Deploiements.clear();
    // Index 2 is level 3 - 2 = 1, the value the handler must find.
    Bande().BoutonNiveau(2)->Click();
    EXPECT_EQ(niveaux, std::vector<std::int32_t>{1}) << "the level is set before the event";
    EXPECT_TRUE(Deploiements.empty()) << "the handler replaces the engine's expanding";
}

TEST_F(BoutonsListe, LeBoutonSansCumul) {
    Liste->SetAvecBoutonSansCumul(true);
    EXPECT_EQ(Bande().BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul), nullptr)
        << "no levels, no button";

    Liste->SetNombreNiveaux(2);
    // The button is asked for again now that levels exist, since the first request made nothing.
    // Callers have to set the number of levels first and ask for this button afterwards.
    Liste->SetAvecBoutonSansCumul(true);
    TVXSkinListeBoutonImage* b = Bande().BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), u"SansCumul");
    EXPECT_EQ(b->Glyphe().CharsString(), u"0");
    EXPECT_EQ(b->Tag, 9);
    EXPECT_TRUE(b->Hint.empty());
    EXPECT_TRUE(Liste->AvecBoutonSansCumul());
    b->Click();
    // This button chooses level 0, which none of the numbered buttons gives, as theirs run from 1
    // to the number of levels.
    EXPECT_EQ(Liste->NiveauCourant(), 0);

    Liste->SetAvecBoutonSansCumul(false);
    EXPECT_EQ(Bande().BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul), b) << "kept, hidden";
    EXPECT_FALSE(Liste->AvecBoutonSansCumul());
    Liste->SetAvecBoutonSansCumul(true);
    // The button was on just before, yet a change of the level count does not bring it back: the
    // caller has to ask for it again.
    Liste->SetNombreNiveaux(3);
    EXPECT_FALSE(Liste->AvecBoutonSansCumul()) << "rebuilding the levels frees it";
}

// --- The CSV menu -------------------------------------------------------------------

TEST_F(BoutonsListe, LeMenuCSVSesDeuxCopiesEtLeursRaccourcis) {
    // The CSV menu comes with the export button, so the button is fetched before the menu is read.
    TVXSkinListeBoutonImage* csv = Bouton(bExport);
    ASSERT_NE(Bande().MenuCSV(), nullptr);
    TMenuItem& items = Bande().MenuCSV()->Items();
    ASSERT_EQ(items.Count(), 2) << "no developer entry with the switch off";
    EXPECT_EQ(items.Items(0), Bande().ItemCopierCSV());
    EXPECT_EQ(items.Items(1), Bande().ItemCopierSelectionCSV());
    EXPECT_EQ(items.Items(0)->Caption, u"Copier dans le presse-papier (format CSV)");
    EXPECT_EQ(items.Items(1)->Caption, u"Copier la sélection dans le presse-papier (format CSV)");
    // Ctrl+C is kept for the selection, and the copy of the whole list takes Ctrl+Shift+C.
    EXPECT_EQ(items.Items(0)->ShortCut, ShortCut('C', ssCtrl | ssShift));
    EXPECT_EQ(items.Items(1)->ShortCut, ShortCut('C', ssCtrl));

    // The selection entry is enabled or disabled when the button is clicked, not when the
    // selection changes. That is why the test clicks again after selecting a row.
    csv->Click();
    EXPECT_FALSE(Bande().ItemCopierSelectionCSV()->Enabled) << "nothing selected";
    Grille->SelectionnerLigne(2);
    csv->Click();
    EXPECT_TRUE(Bande().ItemCopierSelectionCSV()->Enabled);
}

TEST_F(BoutonsListe, LaCopieDuMenuVaAuPressePapierOuAuGestionnaire) {
    // The clipboard outlives the test and may hold anything, so a known text is put there before
    // each copy to tell a copy made from none.
    Clipboard().SetAsText(u"avant");
    // The result is ignored: the call is there to have the button, and with it the menu whose
    // entry is used next.
    Bande().GetBouton(bExport);
    Bande().ItemCopierCSV()->Click();
    const String copie = Clipboard().AsText();
    EXPECT_NE(copie, u"avant");
    // Only the presence of a column title is checked, so the test does not tie down the CSV
    // layout.
    EXPECT_NE(copie.find(u"A"), String::npos) << "the titles are copied";

    Clipboard().SetAsText(u"avant");
    Ecouter(Liste->OnBoutonCSVClick);
    Bande().ItemCopierCSV()->Click();
    // The marker still being there shows that the handler replaces the copy instead of following
    // it.
    EXPECT_EQ(Clipboard().AsText(), u"avant");
    EXPECT_EQ(Emetteurs, std::vector<TControl*>{Liste});
}

TEST_F(BoutonsListe, LEntreeDuDeveloppeurSuitLInterrupteur) {
    // The switch must be on before the button is made again, because the developer entry is
    // decided when the menu is built, not when it opens.
    TEspion espion(true);
    // The export button is made by the panel's constructor: make its menu
    // again under the switch.
    delete Bande().GetBouton(bExport);
    ASSERT_FALSE(Bande().ExisteBouton(bExport));
    Bouton(bExport);
    TMenuItem* tableur = Bande().ItemModeTableur();
    ASSERT_NE(tableur, nullptr);
    EXPECT_EQ(tableur->Caption, u"DEBUG - Activer le mode \"Tableur et statistiques\"");
    EXPECT_FALSE(tableur->Visible) << "no statistics window registered";
    // Click runs the entry's action even though the entry is not visible, so the action can be
    // tested without a statistics window.
    tableur->Click();
    EXPECT_EQ(Liste->Appels, std::vector<std::string>{"OuvrirStatistiques"});
    // One entry serves both ways: it opens the statistics when the mode is off and closes them
    // when it is on. The mode is set by hand because the overridden methods do not change it.
    Liste->SetModeTableurStatistiques(true);
    tableur->Click();
    EXPECT_EQ(Liste->Appels.back(), "FermerStatistiques");
}

// Grouping rows of levels 1 and 2 among plain rows (level 0): the menu
// offers copies by level, named after the level buttons when there are
// some.
class BoutonsListeNiveaux : public BoutonsListe {
protected:
    BoutonsListeNiveaux() {
        FSource->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& ACumul) {
            // The level comes from the remainder of the key by 3: key 4 gives level 1, key 5 level
            // 2, and key 6 is a plain row, for which the answer is false and ACumul is left alone.
            if (ACle % 3 == 0) return false;
            ACumul.FLevel = static_cast<std::int32_t>(ACle % 3);
            ACumul.FLevelMax = 2;
            return true;
        };
    }
    // This turns on after the base fixture has built the panel and its menu. That is early enough
    // here, since the copies by level are built at each click on the export button.
    TEspion FEspion{true};
};

TEST_F(BoutonsListeNiveaux, SansBoutonDeNiveauLesCopiesSontNumerotees) {
    // The click builds the entries under the copy item, so it has to come before they are read.
    Bouton(bExport)->Click();
    const TMenuItem& copier = *Bande().ItemCopierCSV();
    EXPECT_EQ(Captions(copier), (std::vector<String>{
                                    u"Copier les lignes sans les groupements",
                                    u"Copier toutes les lignes avec les groupements",
                                    u"-",
                                    u"Copier les lignes affichées de niveau 1",
                                    u"Copier les lignes affichées de niveau 2",
                                }));
    // The tag tells what to copy: a level number, -1 for all rows with their groupings, 0 for rows
    // without groupings. The separator has 0 as well, so a tag of 0 alone does not identify an
    // entry.
    EXPECT_EQ(Tags(copier), (std::vector<std::intptr_t>{0, -1, 0, 1, 2}));
    Bouton(bExport)->Click();
    EXPECT_EQ(copier.Count(), 5) << "made again, not added";
}

TEST_F(BoutonsListeNiveaux, AvecBoutonsDeNiveauLesCopiesPortentLeurNom) {
    Liste->SetNombreNiveaux(2);
    Bouton(bExport)->Click();
    const TMenuItem& copier = *Bande().ItemCopierCSV();
    // With level buttons the wording comes from their hints and the order from the band, level 2
    // before level 1. The copy without groupings moves from first place to last.
    EXPECT_EQ(Captions(copier),
              (std::vector<String>{
                  u"Copier toutes les lignes avec les groupements",
                  u"-",
                  u"Copier les lignes affichées de niveau \"Réduire / Déployer le 2ème niveau\"",
                  u"Copier les lignes affichées de niveau \"Réduire / Déployer le 1er niveau\"",
                  u"Copier les lignes sans les groupements",
              }));
    EXPECT_EQ(Tags(copier), (std::vector<std::intptr_t>{-1, 0, 2, 1, 0}));
}

TEST_F(BoutonsListeNiveaux, SansLInterrupteurPasDeCopieParNiveau) {
    // The source still has grouping rows, so the absence of entries comes from the switch alone.
    // The copy item then stays a plain entry with nothing under it.
    TEspion eteint(false);
    Bouton(bExport)->Click();
    EXPECT_EQ(Bande().ItemCopierCSV()->Count(), 0);
}

// --- Disabling while the search bar is open ------------------------------------------

TEST_F(BoutonsListe, DesactiverPuisRestaurerRendChaqueEtat) {
    for (const TypeBoutonInterne k : {bRecherche, bCrayon, bDeploiement, bStat, bExport})
        Liste->SetAvecBouton(k, true);
    Liste->SetNombreNiveaux(2);
    // Position -1 puts the button at the end. It stands for the callers' buttons, which must be
    // disabled and restored like the band's own.
    TVXFlatBoutonImage* ajoute = Liste->AjouterBouton(true, -1);
    // One button is pressed and another disabled beforehand, so that restoring has to bring back
    // two distinct states. Merely enabling everything would fail on bStat.
    Bouton(bDeploiement)->SetDown(true);
    Bouton(bStat)->SetEnabled(false);

    Bande().DesactiverBoutons();
    EXPECT_TRUE(Bande().BoutonsDesactives());
    for (const TypeBoutonInterne k : {bRecherche, bDeploiement, bStat})
        EXPECT_FALSE(Bouton(k)->Enabled()) << int(k);
    EXPECT_TRUE(Bouton(bCrayon)->Enabled()) << "editing stays";
    EXPECT_TRUE(Bouton(bExport)->Enabled()) << "copying stays";
    EXPECT_FALSE(ajoute->Enabled());
    EXPECT_FALSE(Bande().BoutonNiveau(0)->Enabled());
    EXPECT_FALSE(Bande().BoutonNiveau(1)->Enabled());
    // Meanwhile the search moves a state: restoring puts it back.
    Bouton(bDeploiement)->SetDown(false);

    Bande().RestaurerBoutons();
    EXPECT_FALSE(Bande().BoutonsDesactives());
    EXPECT_TRUE(Bouton(bRecherche)->Enabled());
    EXPECT_TRUE(Bouton(bDeploiement)->Enabled());
    EXPECT_TRUE(Bouton(bDeploiement)->GetDown());
    EXPECT_FALSE(Bouton(bStat)->Enabled()) << "disabled before, disabled after";
    EXPECT_TRUE(ajoute->Enabled());
    EXPECT_TRUE(Bande().BoutonNiveau(1)->Enabled());
    // A click on the expand button would have reached the source. The empty list shows that the
    // pressed state is put back without running the action.
    EXPECT_TRUE(Deploiements.empty()) << "restoring clicks nothing";

    // A restore uses up what was saved, so a second one in a row must leave the states as they
    // are.
    Bande().RestaurerBoutons();  // nothing saved: nothing to do
    EXPECT_FALSE(Bouton(bStat)->Enabled());
}

TEST_F(BoutonsListe, UnBoutonLibereEntreTempsSortDeLaSauvegarde) {
    Liste->SetNombreNiveaux(3);
    Bande().DesactiverBoutons();
    // The levels change while the search bar is open: the saved level
    // buttons are freed.
    Liste->SetNombreNiveaux(1);
    // What was saved refers to three buttons that no longer exist and must be skipped. The button
    // made in the meantime has no saved state and has to be usable.
    Bande().RestaurerBoutons();
    ASSERT_NE(Bande().BoutonNiveau(0), nullptr);
    EXPECT_TRUE(Bande().BoutonNiveau(0)->Enabled());
}

// --- Buttons of the caller's -------------------------------------------------------

TEST_F(BoutonsListe, AjouterBoutonLePlaceDansLaListeDeSaBande) {
    // The position is an index in the band's list; -1 or one past the end appends. The list goes
    // from a, to a b, to c a b with 0, then to c d a b with 1.
    TVXFlatBoutonImage* a = Liste->AjouterBouton(true, -1);
    TVXFlatBoutonImage* b = Liste->AjouterBouton(true, 5);
    TVXFlatBoutonImage* c = Liste->AjouterBouton(true, 0);
    TVXFlatBoutonImage* d = Liste->AjouterBouton(true, 1);
    std::vector<TVXFlatBoutonImage*> ordre;
    for (const auto& bouton : Bande().Boutons()) ordre.push_back(bouton.get());
    EXPECT_EQ(ordre, (std::vector<TVXFlatBoutonImage*>{c, d, a, b}));
    for (TVXFlatBoutonImage* bouton : ordre) {
        EXPECT_EQ(bouton->Parent(), &Bande());
        EXPECT_FALSE(bouton->TabStop);
    }
    TVXFlatBoutonImage* h = Liste->AjouterBouton(false, -1);
    // Each band keeps its own list: the four buttons of the vertical one do not count here.
    ASSERT_EQ(Liste->AscenseurHorizontal()->Boutons().size(), 1u);
    EXPECT_EQ(Liste->AscenseurHorizontal()->Boutons().front().get(), h);
    EXPECT_EQ(h->Parent(), Liste->AscenseurHorizontal());
}

// A caller frees a button it added: the band lets it go, lays out and
// paints what is left, and the panel goes without freeing it twice.
TEST_F(BoutonsListe, UnBoutonAjouteLibereParSonAppelantQuitteSaBande) {
    Montrer();
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        // The cast gives both branches the common base type, so that one reference can stand for
        // either band.
        TVXAscenseurListe& bande =
            vertical ? static_cast<TVXAscenseurListe&>(Bande()) : *Liste->AscenseurHorizontal();
        TVXFlatBoutonImage* libere = Liste->AjouterBouton(vertical, -1);
        // A second button is added so that the list is not empty after the deletion, and the band
        // has something left to lay out and paint.
        TVXFlatBoutonImage* garde = Liste->AjouterBouton(vertical, -1);
        // The button is deleted directly, without telling the band. Its destruction alone has to
        // take it out of the band's list.
        delete libere;
        ASSERT_EQ(bande.Boutons().size(), 1u);
        EXPECT_EQ(bande.Boutons().front().get(), garde);
        bande.Arranger();
        bande.Repaint();
        tests::Pomper();
        EXPECT_EQ(garde->Parent(), &bande);
    }
    // Saving and restoring goes over the band's buttons once more, and would meet the deleted one
    // if it were still held somewhere.
    Bande().DesactiverBoutons();
    Bande().RestaurerBoutons();
    // The remaining buttons go with the panel at the fixture's end.
}

}  // namespace
}  // namespace vx
