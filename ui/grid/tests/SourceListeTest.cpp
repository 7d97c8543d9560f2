/*
 * Checks the contract between the grid engine, its panel, its row source and its column store. The
 * fixture puts a panel on a form, and the panel brings its own grid; a recording source and a
 * recording store can then be bound to that grid. Panel and source write into one shared journal,
 * so a test can compare the order of calls across both, and the store joins that journal when a
 * test asks for it. The tests go from binding and notices to the source's end, then to saving a
 * layout, applying one and building the sort menu. The recorders pass the setters they note on to
 * their base class, so the values written can be read back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ChainesListeSource.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using Noms = std::vector<String>;
using Journal = std::vector<std::string>;

// Narrows a UTF-16 string to UTF-8, so that column names and menu entries fit in a Journal of
// std::string.
std::string Etroit(const String& ATexte) {
    return Utf16VersUtf8(ATexte);
}

// A panel that notes what the engine asks of it about its source, and
// whose grouping state the test chooses.
class TListeSourceEssai : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;

    // Not owned; null means that nothing is noted. It points at the fixture's journal, which the
    // source shares.
    Journal* Notes = nullptr;
    // Counts the refresh requests. The override does not call the base, so the count is its one
    // effect.
    int Statistiques = 0;
    // Answer given by ChoixCumul, which a test sets before a save to recognise the value in the
    // store.
    std::int32_t Cumul = 0;
    std::int32_t Niveau = 0;

    // Notes the flag first, then runs the real method, so the default menu or the panel's event
    // still takes effect. "MenuTri" against "MenuTri sens" tells whether the engine asked for a
    // menu with directions.
    void ReconstruireMenuTri(bool AAvecSens) override {
        Noter(AAvecSens ? "MenuTri sens" : "MenuTri");
        TVXCustomSkinListe::ReconstruireMenuTri(AAvecSens);
    }
    // The base call matters: it is what leaves the mode or calls SurQuitterModeTableur, and the
    // tests look at both results.
    void QuitterModeTableur() override {
        Noter("QuitterTableur");
        TVXCustomSkinListe::QuitterModeTableur();
    }
    void RafraichirStatistiques() override { ++Statistiques; }
    std::int32_t ChoixCumul() const override { return Cumul; }
    std::int32_t NiveauCourant() const override { return Niveau; }

private:
    void Noter(const std::string& ATexte) {
        if (Notes) Notes->push_back(ATexte);
    }
};

// A flat source that notes what the grid gives it, can say it is a tree
// and can watch the visible columns.
class TSourceEnregistreuse : public tests::TSourceLignesEssai {
public:
    // Not owned and may be null, as for the panel. A second source made by a test has no journal
    // and so stays silent.
    Journal* Notes = nullptr;
    // Answer of EstModeArborescent. The row and key lookups stay flat even when it is true, so a
    // row's path is its single key.
    bool Arbre = false;
    // Empty by default; a test that watches the visible columns fills it in, and the grid gets it
    // through GetSurChangementColonnes.
    TSurChangementColonnes SurColonnes;

    // The event is tested before std::move hands it on, because a moved-from handler could no
    // longer tell a set one from an empty one.
    void SetSurModification(TSurModificationInterfaceur AEvent) override {
        Noter(AEvent ? "SurModification" : "SurModification vide");
        TSourceLignesEssai::SetSurModification(std::move(AEvent));
    }
    void SetSurLiberation(TSurLiberationInterfaceur AEvent) override {
        Noter(AEvent ? "SurLiberation" : "SurLiberation vide");
        TSourceLignesEssai::SetSurLiberation(std::move(AEvent));
    }
    void SetDrawControlManager(RefPtr<IDrawControlManager> AManager) override {
        Noter(AManager ? "DrawControlManager" : "DrawControlManager nil");
        TSourceLignesEssai::SetDrawControlManager(std::move(AManager));
    }
    // Writes the same word for a manager and for null, so "SelectionManager" appears in the
    // journal both on binding and on unbinding.
    void SetSelectionManager(RefPtr<ISelectionManager> AManager) override {
        Noter("SelectionManager");
        TSourceLignesEssai::SetSelectionManager(std::move(AManager));
    }
    bool EstModeArborescent() override { return Arbre; }
    TSurChangementColonnes GetSurChangementColonnes() override { return SurColonnes; }

    // Sends a notice the way a source would, through the handler the grid has bound, with an empty
    // first argument. ASSERT_TRUE returns from this helper alone: with no handler the failure is
    // recorded and the calling test goes on.
    void Notifier(std::int32_t AGenre) {
        ASSERT_TRUE(GetSurModification()) << "no notice handler bound";
        GetSurModification()({}, AGenre);
    }

private:
    void Noter(const std::string& ATexte) {
        if (Notes) Notes->push_back(ATexte);
    }
};

// A column store that notes each write (setter and column).
class TMagasinEnregistreur : public TImplPersistanceColonnes {
public:
    // Complete list of the writes since the store was made, including those a test makes itself to
    // prepare stored values.
    Journal Ecritures;
    // Optional shared journal, null at first. Entries copied there get the prefix "magasin ",
    // which sets them apart from those of the source and the panel.
    Journal* Notes = nullptr;

    void SetDPIMemorise(std::int32_t ADPI) override {
        Noter("DPI");
        TImplPersistanceColonnes::SetDPIMemorise(ADPI);
    }
    void SetRang(StringView ANom, std::int32_t ARang) override {
        Noter("Rang " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetRang(ANom, ARang);
    }
    void SetTailleEnPX(StringView ANom, std::int32_t ATaille) override {
        Noter("TailleEnPX " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetTailleEnPX(ANom, ATaille);
    }
    void SetTailleEnMM(StringView ANom, std::int32_t ATaille) override {
        Noter("TailleEnMM " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetTailleEnMM(ANom, ATaille);
    }
    void SetVisible(StringView ANom, bool AVisible) override {
        Noter("Visible " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetVisible(ANom, AVisible);
    }
    void SetDisponible(StringView ANom, bool ADisponible) override {
        Noter("Disponible " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetDisponible(ANom, ADisponible);
    }
    void SetEditable(StringView ANom, bool AEditable) override {
        Noter("Editable " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetEditable(ANom, AEditable);
    }
    // One entry per column whatever the arguments: a write that takes a sort key away is noted
    // just like one that gives it.
    void SetTri(StringView ANom, bool AAvecTri, std::int32_t ANumeroTri, bool AAvecSens,
                std::int8_t ASens) override {
        Noter("Tri " + Etroit(String(ANom)));
        TImplPersistanceColonnes::SetTri(ANom, AAvecTri, ANumeroTri, AAvecSens, ASens);
    }
    void SetCumul(std::int32_t ACumul) override {
        Noter("Cumul");
        TImplPersistanceColonnes::SetCumul(ACumul);
    }
    void SetNiveaux(std::int32_t ANombreNiveaux, std::int32_t ANiveauCourant) override {
        Noter("Niveaux");
        TImplPersistanceColonnes::SetNiveaux(ANombreNiveaux, ANiveauCourant);
    }

    // How many writes begin with APrefixe.
    int Nombre(const std::string& APrefixe) const {
        // rfind with position 0 can match at the very start only, so it works as a prefix test.
        // With "Rang A" and "Rang B" noted, Nombre("Rang") gives 2.
        int n = 0;
        for (const std::string& e : Ecritures)
            if (e.rfind(APrefixe, 0) == 0) ++n;
        return n;
    }

private:
    void Noter(const std::string& ATexte) {
        Ecritures.push_back(ATexte);
        if (Notes) Notes->push_back("magasin " + ATexte);
    }
};

// The source and the store outlive the form: the grid saves into the store
// and lets the source go while it is destroyed.
struct SourceEssai {
    // Declaration order is a rule here. Members are destroyed in reverse, so Forme goes first,
    // while Notes, Magasin and Source are still there for the calls its destruction brings.
    RefPtr<TSourceEnregistreuse> Source{Creer<TSourceEnregistreuse>()};
    RefPtr<TMagasinEnregistreur> Magasin{Creer<TMagasinEnregistreur>()};
    Journal Notes;
    TForm Forme{nullptr};
    // Plain pointers: the panel is created with the form as its owner, and the grid is the one the
    // panel returns. Neither is deleted here.
    TListeSourceEssai* Liste;
    TVelmontListe* Grille;

    // Liste is declared before Grille, so the panel exists when its grid is asked for. The
    // journals are attached last, which keeps the set-up itself out of the notes; no source or
    // store is bound yet.
    SourceEssai() : Liste(new TListeSourceEssai(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille->SetBounds(0, 0, 400, 200);
        Liste->Notes = &Notes;
        Source->Notes = &Notes;
    }
    void AjouterColonnes(std::initializer_list<const char16_t*> ANoms, std::int32_t ALargeur = 50) {
        for (const char16_t* nom : ANoms)
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, ALargeur, u""));
    }
    // Kept apart from the constructor, so that a test can set the source's directions, its tree
    // flag or the panel's events before the binding reads them.
    void Lier() { Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get())); }
    void LierMagasin() {
        Grille->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(Magasin.get()));
    }
    // Names of the columns in display order, hidden ones included; Visibles gives the shown ones.
    Noms Ordre() const {
        Noms noms;
        for (TAbstractInfoColonne* c : Grille->ColonnesOrdonnees()) noms.push_back(c->Nom);
        return noms;
    }
    Noms Visibles() const {
        Noms noms;
        for (TAbstractInfoColonne* c : Grille->ColonnesVisibles()) noms.push_back(c->Nom);
        return noms;
    }
};

// --- Binding ----------------------------------------------------------------

TEST(SourceListe, LierDonneLesGestionnairesDansLOrdrePuisLeMenuDeTri) {
    SourceEssai essai;
    // Turned on before the binding, otherwise the last check could not show that binding a source
    // leaves this mode.
    essai.Liste->SetModeTableurStatistiques(true);
    essai.Lier();
    // The whole journal is compared, so an extra call, a missing one or a changed order fails. The
    // source gets its four handlers and managers before the panel rebuilds its menu and leaves the
    // spreadsheet mode.
    EXPECT_EQ(essai.Notes, (Journal{"SurModification", "SurLiberation", "DrawControlManager",
                                    "SelectionManager", "MenuTri sens", "QuitterTableur"}));
    EXPECT_EQ(essai.Grille->Interfaceur(), essai.Source.get());
    EXPECT_EQ(essai.Source->GetDrawControlManager().get(),
              essai.Grille->GestionnaireControlesDessines().get())
        << "the grid gives its own manager, the same one each time";
    EXPECT_EQ(essai.Source->GetSelectionManager().get(),
              essai.Grille->GestionnaireSelection().get());
    EXPECT_TRUE(essai.Source->GetSelectionManager());
    EXPECT_FALSE(essai.Liste->ModeTableurStatistiques());
}

TEST(SourceListe, UneSourceSansSensDeTriDonneUnMenuSansSens) {
    SourceEssai essai;
    // Directions of zero on both keys stand for a source without directions; the default source
    // has both ascending and gives "MenuTri sens".
    essai.Source->SetSensTri({0, 0});
    essai.Lier();
    // Index 4 is the fifth note: the first four are the handlers and managers given to the source.
    EXPECT_EQ(essai.Notes.at(4), "MenuTri");
}

TEST(SourceListe, LierUneAutreSourceLacheLaPremiere) {
    SourceEssai essai;
    auto autre = RefPtr<TSourceEnregistreuse>(Creer<TSourceEnregistreuse>());
    essai.Lier();
    essai.Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(autre.get()));
    EXPECT_FALSE(essai.Source->GetSurModification());
    EXPECT_FALSE(essai.Source->GetSurLiberation());
    EXPECT_FALSE(essai.Source->GetDrawControlManager());
    EXPECT_TRUE(autre->GetSurModification());
    EXPECT_EQ(essai.Grille->Interfaceur(), autre.get());
    // autre is declared after essai and so goes out of scope first. Unbinding here means the grid
    // holds nothing of it when the form is destroyed.
    essai.Grille->SetInterfaceur(nullptr);
}

TEST(SourceListe, RelierLaMemeSourceLaGardeLiee) {
    SourceEssai essai;
    essai.Lier();
    // Binding the same source again must not end with its handlers emptied, as would happen if the
    // old source were released after the new one had been wired.
    essai.Lier();
    EXPECT_EQ(essai.Grille->Interfaceur(), essai.Source.get());
    EXPECT_TRUE(essai.Source->GetSurModification());
    EXPECT_TRUE(essai.Source->GetSurLiberation());
    EXPECT_TRUE(essai.Source->GetDrawControlManager());
}

TEST(SourceListe, DetacherDonneDesGestionnairesVidesEtRelacheLaSource) {
    SourceEssai essai;
    // Reference count before the binding. It must rise while the source is bound and come back to
    // exactly this value, which shows that the grid gave up its reference.
    const std::int32_t avant = essai.Source->CompteurReferences();
    essai.Lier();
    EXPECT_GT(essai.Source->CompteurReferences(), avant);
    essai.Notes.clear();
    essai.Grille->DetacherInterfaceur();
    EXPECT_EQ(essai.Grille->Interfaceur(), nullptr);
    EXPECT_EQ(essai.Source->CompteurReferences(), avant) << "the grid kept a reference";
    EXPECT_FALSE(essai.Source->GetSurModification());
    EXPECT_FALSE(essai.Source->GetSurLiberation());
    EXPECT_FALSE(essai.Source->GetDrawControlManager());
    EXPECT_FALSE(essai.Source->GetSelectionManager());
    // Unbinding runs the other way round: managers are withdrawn first and the two events last.
    // The test on the source's end relies on "SurLiberation vide" being the final note.
    EXPECT_EQ(essai.Notes, (Journal{"DrawControlManager nil", "SelectionManager",
                                    "SurModification vide", "SurLiberation vide"}));
    // Nothing bound: a second unbinding tells no source anything.
    essai.Notes.clear();
    essai.Grille->DetacherInterfaceur();
    EXPECT_TRUE(essai.Notes.empty());
}

TEST(SourceListe, DelierParNilQuitteAussiLeModeTableur) {
    SourceEssai essai;
    essai.Lier();
    // Set after Lier, because binding leaves the mode too and would hide what the null binding
    // does.
    essai.Liste->SetModeTableurStatistiques(true);
    essai.Grille->SetInterfaceur(nullptr);
    EXPECT_FALSE(essai.Liste->ModeTableurStatistiques());
    EXPECT_FALSE(essai.Source->GetSurModification());
}

// --- Notices ----------------------------------------------------------------

struct CasNotice {
    // Kind of notice sent, then the two effects expected. In the table a change to existing rows
    // leaves the search bar open and turns the relaunch on; rows added, removed or about to be
    // emptied close the bar and leave it off.
    std::int32_t Genre;
    bool BarreFermee;
    bool RelanceActive;
};

TEST(SourceListe, LesNoticesFermentLaRechercheOuReactiventSaRelance) {
    const CasNotice cas[] = {
        {cGenreArticlesAjoutes, true, false},
        {cGenreArticlesModifies, false, true},
        {cGenreArticlesSupprimes, true, false},
        {cGenreAvantVidage, true, false},
    };
    for (const CasNotice& c : cas) {
        SCOPED_TRACE("kind " + std::to_string(c.Genre));
        SourceEssai essai;
        essai.Lier();
        // The bar must be open with a text before the notice, since a closed bar gives no
        // relaunch, as the next test shows.
        essai.Liste->SetBarreRecherche(true, u"ab");
        essai.Source->Notifier(c.Genre);
        EXPECT_EQ(essai.Liste->BarreRechercheVisible(), !c.BarreFermee);
        EXPECT_EQ(essai.Liste->RelanceRechercheActive(), c.RelanceActive);
        // The mode is off here, so the notice must not ask for statistics. The counter would show
        // it, as the override does nothing but count.
        EXPECT_EQ(essai.Liste->Statistiques, 0) << "outside the spreadsheet mode";
    }
}

TEST(SourceListe, SansBarreDeRechercheUneModificationNActivePasLaRelance) {
    SourceEssai essai;
    essai.Lier();
    essai.Source->Notifier(cGenreArticlesModifies);
    EXPECT_FALSE(essai.Liste->RelanceRechercheActive());
}

TEST(SourceListe, EnModeTableurChaqueNoticeRafraichitLesStatistiques) {
    SourceEssai essai;
    essai.Lier();
    essai.Liste->SetModeTableurStatistiques(true);
    // Kinds 0 to 3 go to one and the same source. Four notices give a count of 4, so the refresh
    // depends on the mode and not on the kind.
    for (std::int32_t genre = 0; genre <= 3; ++genre) essai.Source->Notifier(genre);
    EXPECT_EQ(essai.Liste->Statistiques, 4);
}

// Memorise tells whether the notice must keep the selection. In the table that is so for
// cGenreAvantVidage alone, with a tree as well as with a flat source.
struct CasMemoArbre {
    bool Arbre;
    std::int32_t Genre;
    bool Memorise;
};

// Before its rows are emptied, a source has the selection kept (as paths
// for a tree, as keys for a flat source), and the restore waits for the
// rows to come back.
TEST(SourceListe, AvantLeVidageLaSourceGardeLaSelection) {
    const CasMemoArbre cas[] = {
        {true, cGenreAvantVidage, true},         {false, cGenreAvantVidage, true},
        {true, cGenreArticlesSupprimes, false},  {true, cGenreArticlesAjoutes, false},
        {false, cGenreArticlesSupprimes, false},
    };
    for (const CasMemoArbre& c : cas) {
        SCOPED_TRACE(std::string(c.Arbre ? "tree" : "flat") + ", kind " + std::to_string(c.Genre));
        SourceEssai essai;
        essai.AjouterColonnes({u"A"});
        essai.Source->Arbre = c.Arbre;
        essai.Lier();
        // Five data rows are needed so that rows 2 and 4 exist and can be selected.
        essai.Grille->SetRowCount(essai.Grille->FixedRows() + 5);
        TypeEnsemble<std::uint32_t> lignes;
        lignes.Add(2);
        lignes.Add(4);
        essai.Grille->SetLignesSelectionnees(lignes);
        essai.Source->Notifier(c.Genre);
        EXPECT_EQ(essai.Grille->MemoSelectionEnAttente(), c.Memorise);
        EXPECT_EQ(essai.Grille->RestaurationSelectionDifferee(), c.Memorise && c.Arbre)
            << "only a tree's memo is the deferred one";
        // Key n is row n in this source, so selecting rows 2 and 4 must leave the keys 2 and 4.
        // With the other notices the set stays empty.
        EXPECT_EQ(essai.Grille->ClesLignesSelectionnees().size(), c.Memorise ? 2u : 0u);
        if (c.Memorise) {
            EXPECT_TRUE(essai.Grille->ClesLignesSelectionnees().contains(2));
            EXPECT_TRUE(essai.Grille->ClesLignesSelectionnees().contains(4));
        }
    }
}

TEST(SourceListe, LesEvenementsDuPanneauRemplacentSesReponsesParDefaut) {
    SourceEssai essai;
    int quitter = 0, relancer = 0;
    // With a handler set, the panel calls it instead of giving its own answer: the counter goes to
    // 1 and the mode stays on after the binding.
    essai.Liste->SurQuitterModeTableur = [&](TComponent*) { ++quitter; };
    essai.Liste->SurActiverRelanceRecherche = [&](TComponent*) { ++relancer; };
    essai.Liste->SetModeTableurStatistiques(true);
    essai.Lier();
    EXPECT_EQ(quitter, 1);
    EXPECT_TRUE(essai.Liste->ModeTableurStatistiques()) << "the screen decides";
    essai.Liste->SetBarreRecherche(true, u"ab");
    essai.Source->Notifier(cGenreArticlesModifies);
    EXPECT_EQ(relancer, 1);
    // The event was raised once, yet the relaunch stays off, since turning it on is the default
    // answer that the handler replaces.
    EXPECT_FALSE(essai.Liste->RelanceRechercheActive());
}

TEST(SourceListe, LeBoutonDeRelanceSAppelleRelancerLaRecherche) {
    EXPECT_EQ(ChargerChaineRessource(VXSkinListe_RS_SearchRefresh),
              String(u"Relancer la recherche"));
}

// --- The source's end -------------------------------------------------------

TEST(SourceListe, LaFinDeLaSourceSauveLaDispositionPuisDelie) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Lier();
    essai.LierMagasin();
    // The store now writes into the same journal as the source, which makes the order of saving
    // and unbinding visible. The journal is then cleared of what the binding wrote.
    essai.Magasin->Notes = &essai.Notes;
    essai.Notes.clear();
    ASSERT_TRUE(essai.Source->GetSurLiberation());
    // Plays the end of the source by calling the handler it was given; the source object itself
    // stays alive for the checks below.
    essai.Source->GetSurLiberation()(nullptr);
    EXPECT_EQ(essai.Grille->Interfaceur(), nullptr);
    EXPECT_FALSE(essai.Source->GetSurModification());
    ASSERT_FALSE(essai.Notes.empty());
    EXPECT_EQ(essai.Notes.front().rfind("magasin ", 0), 0u) << "saved first";
    EXPECT_EQ(essai.Notes.back(), "SurLiberation vide") << "then unbound";
    std::int32_t rang = 0;
    EXPECT_TRUE(essai.Magasin->GetRang(u"B", rang));
    // Ranks count from 1, so B, the second of two columns, has rank 2.
    EXPECT_EQ(rang, 2);
    // The store is declared before Notes and outlives it, so the pointer is withdrawn before the
    // fixture is destroyed.
    essai.Magasin->Notes = nullptr;
}

// A store that refuses every rank.
class TMagasinRefusant : public TImplPersistanceColonnes {
public:
    // Throws on the first rank, so a save that includes ranks breaks off.
    void SetRang(StringView, std::int32_t) override { throw Exception(String(u"magasin plein")); }
};

TEST(SourceListe, UnMagasinQuiRefuseNEmpechePasDeLacherLaSource) {
    SourceEssai essai;
    auto magasin = RefPtr<TMagasinRefusant>(Creer<TMagasinRefusant>());
    essai.AjouterColonnes({u"A"});
    essai.Lier();
    essai.Grille->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(magasin.get()));
    // The exception must stay inside the handler: if it came out, the test would fail here, and
    // the source would still be bound if the unbinding were skipped.
    essai.Source->GetSurLiberation()(nullptr);
    EXPECT_EQ(essai.Grille->Interfaceur(), nullptr);
    EXPECT_FALSE(essai.Source->GetSurModification());
    // The grid drops this store before the form is destroyed, because that destruction saves into
    // the bound store and this one refuses ranks.
    essai.Grille->SetPersistanceColonnes(nullptr);
}

TEST(SourceListe, LaFinDeLaSourceSansMagasinDelieSeulement) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A"});
    essai.Lier();
    essai.Source->GetSurLiberation()(nullptr);
    EXPECT_EQ(essai.Grille->Interfaceur(), nullptr);
    EXPECT_TRUE(essai.Magasin->Ecritures.empty());
}

// --- Merged ranks -----------------------------------------------------------

struct CasFusion {
    // Actuels is the order on screen, Stockes the order in the store. The result keeps the first
    // as it is and inserts the names known to the store alone.
    Noms Actuels;
    Noms Stockes;
    Noms Attendus;
};

// In the first case X stands after A in the store and the screen shows B, A: X goes right after A,
// giving B, A, X. A stored name with no predecessor, as in the second case, goes to the front.
TEST(SourceListe, FusionnerGardeLesNomsStockesApresLeurPredecesseur) {
    const CasFusion cas[] = {
        {{u"B", u"A"}, {u"A", u"X", u"B"}, {u"B", u"A", u"X"}},
        {{u"A"}, {u"X", u"A"}, {u"X", u"A"}},
        {{u"A", u"B"}, {}, {u"A", u"B"}},
        {{}, {u"X", u"Y"}, {u"X", u"Y"}},
        // Two lost names keep their stored order after their predecessor.
        {{u"A", u"B", u"C"}, {u"A", u"X", u"Y", u"C"}, {u"A", u"X", u"Y", u"B", u"C"}},
        // A known name stored after a later one does not pull it back.
        {{u"A", u"B"}, {u"B", u"X", u"A"}, {u"A", u"B", u"X"}},
    };
    for (const CasFusion& c : cas)
        EXPECT_EQ(TVelmontListe::FusionnerNomsColonnes(c.Actuels, c.Stockes), c.Attendus);
}

TEST(SourceListe, SauverDonneLesRangsFusionnesAuMagasin) {
    SourceEssai essai;
    essai.Magasin->SetRang(u"A", 1);
    essai.Magasin->SetRang(u"X", 2);
    essai.Magasin->SetRang(u"B", 3);
    essai.AjouterColonnes({u"A", u"B"});
    // Gives an order on screen, B then A, that differs from the stored A, X, B, so the merge has
    // something to decide.
    essai.Grille->SetRangColonneParNom(u"B", 1);
    ASSERT_EQ(essai.Ordre(), (Noms{u"B", u"A"}));
    essai.LierMagasin();
    essai.Grille->SauverDispositionColonnes();
    EXPECT_EQ(essai.Magasin->ListeColonnesParRang(), (Noms{u"B", u"A", u"X"}));
    std::int32_t rang = 0;
    ASSERT_TRUE(essai.Magasin->GetRang(u"X", rang));
    // X has no column in this grid, yet keeps a place: it follows A, which is now second, and so
    // moves from rank 2 to 3.
    EXPECT_EQ(rang, 3);
}

// --- What a save writes -----------------------------------------------------

TEST(SourceListe, SauverAvec231NEcritNiDisponibiliteNiEditabilite) {
    SourceEssai essai;
    // Without goColSizing the widths would not be written, and the size counts below would be 0.
    essai.Grille->SetOptions(kListOptionsDefaut + TListOptions{goColSizing});
    essai.AjouterColonnes({u"A", u"B"});
    // Gives A a value worth saving, so that the absence of "Editable" comes from what the save
    // selects and not from a lack of anything to write.
    essai.Grille->GetColonneParNom(u"A")->SetEditable(true);
    essai.Lier();
    essai.LierMagasin();
    essai.Grille->SauverDispositionColonnes();
    const TMagasinEnregistreur& m = *essai.Magasin;
    EXPECT_EQ(m.Nombre("Disponible"), 0);
    EXPECT_EQ(m.Nombre("Editable"), 0);
    EXPECT_EQ(m.Nombre("DPI"), 1);
    // Two columns give two writes per column setting, while the DPI, the cumul and the levels
    // belong to the list and are written once.
    EXPECT_EQ(m.Nombre("Rang"), 2) << "the merged ranks only, not once more by column";
    EXPECT_EQ(m.Nombre("TailleEnPX"), 2);
    EXPECT_EQ(m.Nombre("TailleEnMM"), 2);
    EXPECT_EQ(m.Nombre("Visible"), 2);
    EXPECT_EQ(m.Nombre("Tri"), 2);
    EXPECT_EQ(m.Nombre("Cumul"), 1);
    EXPECT_EQ(m.Nombre("Niveaux"), 1);
}

TEST(SourceListe, SauverSansMagasinNEcritRien) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A"});
    essai.Grille->SauverDispositionColonnes();
    EXPECT_TRUE(essai.Magasin->Ecritures.empty());
}

TEST(SourceListe, SauverColonnesEcritLesDrapeauxDeLAppelant) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Grille->GetColonneParNom(u"B")->SetEditable(true);
    essai.Grille->GetColonneParNom(u"B")->Autorisee = false;
    // Writes straight into the store passed in; none is bound. The flags choose what is written.
    essai.Grille->SauverColonnes(*essai.Magasin, kDispositionDisponible | kDispositionEditable);
    TMagasinEnregistreur& m = *essai.Magasin;
    // The DPI comes first although no flag names it. The writes then go column by column, with
    // both settings of A before those of B.
    EXPECT_EQ(m.Ecritures,
              (Journal{"DPI", "Disponible A", "Editable A", "Disponible B", "Editable B"}));
    // Starts as the opposite of the expected answer, so a getter that left it untouched would be
    // caught; the same holds for the second read, which starts from false.
    bool valeur = true;
    ASSERT_TRUE(m.GetDisponible(u"B", valeur));
    EXPECT_FALSE(valeur);
    ASSERT_TRUE(m.GetEditable(u"B", valeur));
    EXPECT_TRUE(valeur);
}

// A caller's store that is not the bound one still gets the display order.
TEST(SourceListe, UnAutreMagasinRecoitLesRangsDeLOrdreAffiche) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    essai.Grille->SetRangColonneParNom(u"C", 1);
    essai.LierMagasin();
    auto autre = RefPtr<TMagasinEnregistreur>(Creer<TMagasinEnregistreur>());
    // The store passed in gets the ranks C, A, B, and the bound one must stay without a write.
    essai.Grille->SauverColonnes(*autre, kDispositionRang);
    EXPECT_EQ(autre->ListeColonnesParRang(), (Noms{u"C", u"A", u"B"}));
    EXPECT_TRUE(essai.Magasin->Ecritures.empty());
}

TEST(SourceListe, LesLargeursNeSontEcritesQuAvecGoColSizing) {
    for (const bool avecTailles : {false, true}) {
        SCOPED_TRACE(avecTailles ? "goColSizing" : "without goColSizing");
        SourceEssai essai;
        if (avecTailles) essai.Grille->SetOptions(kListOptionsDefaut + TListOptions{goColSizing});
        essai.AjouterColonnes({u"A"}, 60);
        // A value unrelated to the 60 pixels, so reading 215 back shows that the field is saved as
        // it stands and not worked out from the pixel width.
        essai.Grille->GetColonneParNom(u"A")->LargeurMM = 215;
        essai.Grille->SauverColonnes(*essai.Magasin, kDispositionLargeurs);
        std::int32_t px = 0, mm = 0;
        // Without the option the getter must report that no width is stored, which differs from a
        // stored width of 0.
        EXPECT_EQ(essai.Magasin->GetTailleEnPX(u"A", px, 96), avecTailles);
        EXPECT_EQ(essai.Magasin->GetTailleEnMM(u"A", mm), avecTailles);
        if (avecTailles) {
            EXPECT_EQ(px, 60);
            EXPECT_EQ(mm, 215);
        }
    }
}

TEST(SourceListe, LaCleDeTriEtSonSensViennentDuPanneauEtDeLaSource) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    essai.Liste->SetNombreTris(2);
    // The panel says which column holds which key, and the source gives the directions by the same
    // position: B is key 1 with direction 1, A is key 2 with direction -1.
    essai.Liste->SetColonnesTri(u"B", u"A");
    essai.Source->SetSensTri({1, -1});
    essai.Lier();
    // C carried a key in an older layout: it loses it.
    essai.Magasin->SetTri(u"C", true, 1, true, 1);
    // Columns without a key must be written too. If C were passed over, it would still claim key 1
    // next to B.
    essai.Grille->SauverColonnes(*essai.Magasin, kDispositionTri);
    TMagasinEnregistreur& m = *essai.Magasin;
    EXPECT_EQ(m.GetNomColonneDeTri(1), String(u"B"));
    EXPECT_EQ(m.GetNomColonneDeTri(2), String(u"A"));
    std::int8_t sens = 0;
    ASSERT_TRUE(m.GetSensDeTri(1, sens));
    EXPECT_EQ(sens, 1);
    ASSERT_TRUE(m.GetSensDeTri(2, sens));
    EXPECT_EQ(sens, -1);
    std::int32_t numero = 0;
    bool avecSens = false;
    EXPECT_FALSE(m.GetTri(u"C", numero, avecSens, sens));
}

TEST(SourceListe, SansSourceLaCleDeTriEstEcriteSansSens) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A"});
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetColonnesTri(u"A", u"");
    essai.Grille->SauverColonnes(*essai.Magasin, kDispositionTri);
    std::int32_t numero = 0;
    // Starts true, so the check for false shows that the store really answered that no direction
    // goes with the key.
    bool avecSens = true;
    std::int8_t sens = 0;
    ASSERT_TRUE(essai.Magasin->GetTri(u"A", numero, avecSens, sens));
    EXPECT_EQ(numero, 1);
    EXPECT_FALSE(avecSens);
}

TEST(SourceListe, LeCumulEtLesNiveauxSontEcritsUneFois) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Grille->SetNombreNiveaux(3);
    // The cumul and the current level come from the panel, the number of levels from the grid;
    // three different values show that none is taken for another.
    essai.Liste->Cumul = 1;
    essai.Liste->Niveau = 2;
    essai.Grille->SauverColonnes(*essai.Magasin, kDispositionCumul | kDispositionNiveaux);
    TMagasinEnregistreur& m = *essai.Magasin;
    // Two columns are present, yet each setting is noted once: neither is written per column.
    EXPECT_EQ(m.Ecritures, (Journal{"DPI", "Cumul", "Niveaux"}));
    std::int32_t cumul = 0, niveaux = 0, courant = 0;
    ASSERT_TRUE(m.GetCumul(cumul));
    EXPECT_EQ(cumul, 1);
    ASSERT_TRUE(m.GetNiveaux(niveaux, courant));
    EXPECT_EQ(niveaux, 3);
    EXPECT_EQ(courant, 2);
}

// --- Applying a layout ------------------------------------------------------

TEST(SourceListe, AppliquerSansEntreeVisibleMontreLaPremiereAvecUneColonneFigee) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    essai.Grille->SetFixedCols(1);
    ASSERT_EQ(essai.Grille->FixedCols(), 1);
    // The layout hides everything while one column is fixed. Its first entry, B, is then shown; A,
    // the first column before the call, stays hidden.
    essai.Grille->AppliquerDispositionColonnes({{u"B", false}, {u"A", false}, {u"C", false}});
    EXPECT_EQ(essai.Visibles(), (Noms{u"B"}));
    EXPECT_EQ(essai.Ordre(), (Noms{u"B", u"A", u"C"}));
}

TEST(SourceListe, AppliquerSansColonneFigeeLaisseToutMasque) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    // With no fixed column nothing has to stay visible, so the same kind of layout is applied to
    // the letter.
    essai.Grille->SetFixedCols(0);
    ASSERT_EQ(essai.Grille->FixedCols(), 0);
    essai.Grille->AppliquerDispositionColonnes({{u"A", false}, {u"B", false}});
    EXPECT_TRUE(essai.Visibles().empty());
}

TEST(SourceListe, AppliquerDeplaceLesColonnesEtLeSignale) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    std::vector<std::pair<std::int32_t, std::int32_t>> deplacements;
    essai.Liste->OnColumnMoved = [&](TComponent*, std::int32_t ADe, std::int32_t AVers) {
        deplacements.emplace_back(ADe, AVers);
    };
    essai.Grille->AppliquerDispositionColonnes({{u"C", true}, {u"A", true}, {u"B", false}});
    EXPECT_EQ(essai.Ordre(), (Noms{u"C", u"A", u"B"}));
    EXPECT_EQ(essai.Visibles(), (Noms{u"C", u"A"}));
    // Positions here count from 0, unlike the ranks. From A, B, C, moving 2 to 0 gives C, A, B,
    // which is already the wanted order, so a single move is reported.
    EXPECT_EQ(deplacements, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}}))
        << "A and B were at their rank once C moved";
}

TEST(SourceListe, AppliquerEstEncadreParLaMiseAJourDuPanneau) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    bool encadre = false;
    essai.Liste->OnColumnMoved = [&](TComponent*, std::int32_t, std::int32_t) {
        // Read inside the event, the one moment when the update lock can be seen from outside. The
        // layout swaps A and B so that a move, and thus the event, takes place.
        encadre = essai.Grille->MajBloquee();
    };
    essai.Grille->AppliquerDispositionColonnes({{u"B", true}, {u"A", true}});
    EXPECT_TRUE(encadre);
    // The lock must be released again once the layout is applied.
    EXPECT_FALSE(essai.Grille->MajBloquee());
}

struct CasFabrique {
    bool EditableDescripteur;
    bool EditableStocke;
    // True when both the descriptor and the store allow editing: a stored value can take the right
    // away but cannot give it to a read-only column.
    bool EditableAttendu;
};

TEST(SourceListe, LaFabriqueCreeLaColonneInconnueAvecLesValeursStockees) {
    const CasFabrique cas[] = {{true, false, false}, {true, true, true}, {false, true, false}};
    for (const CasFabrique& c : cas) {
        SCOPED_TRACE(std::string("descriptor ") +
                     (c.EditableDescripteur ? "editable" : "read-only") + ", stored " +
                     (c.EditableStocke ? "editable" : "read-only"));
        SourceEssai essai;
        essai.AjouterColonnes({u"A", u"B"});
        essai.LierMagasin();
        // Values stored for N before a column of that name exists; they must reach the column that
        // the factory makes.
        essai.Magasin->SetEditable(u"N", c.EditableStocke);
        essai.Magasin->SetTailleEnMM(u"N", 250);
        std::vector<String> demandes;
        essai.Grille->SetFabriqueColonnes([&](const String& ANom, IPersistanceColonnes* AMagasin,
                                              TVelmontListe* AGrille) -> TAbstractInfoColonne* {
            // The factory gets the bound store and the calling grid, and returns a new column that
            // the grid then adds.
            demandes.push_back(ANom);
            EXPECT_EQ(AMagasin, essai.Magasin.get());
            EXPECT_EQ(AGrille, essai.Grille);
            auto* colonne = new TInfoColonne(ANom, 40, u"");
            colonne->SetEditable(c.EditableDescripteur);
            return colonne;
        });
        essai.Grille->AppliquerDispositionColonnes({{u"A", true}, {u"N", true}, {u"B", true}});
        EXPECT_EQ(demandes, (Noms{u"N"})) << "asked for the unknown name only";
        TAbstractInfoColonne* n = essai.Grille->GetColonneParNom(u"N");
        ASSERT_NE(n, nullptr);
        // N is the third column made and gets number 3, while the layout shows it second: the
        // number does not follow the display order.
        EXPECT_EQ(n->Numero, 3);
        EXPECT_EQ(n->GetEditable(), c.EditableAttendu);
        EXPECT_EQ(n->LargeurMM, 250);
        EXPECT_EQ(essai.Ordre(), (Noms{u"A", u"N", u"B"}));
        EXPECT_EQ(essai.Visibles(), (Noms{u"A", u"N", u"B"}));
    }
}

TEST(SourceListe, UneColonneQueLaFabriqueNeSaitPasFaireEstIgnoree) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A"});
    essai.Grille->SetFabriqueColonnes(
        [](const String&, IPersistanceColonnes*, TVelmontListe*) -> TAbstractInfoColonne* {
            // Null says that the name cannot be made. The entry Z is then skipped and the rest of
            // the layout still applies.
            return nullptr;
        });
    essai.Grille->AppliquerDispositionColonnes({{u"Z", true}, {u"A", true}});
    EXPECT_EQ(essai.Ordre(), (Noms{u"A"}));
}

TEST(SourceListe, UnChangementDeVisibiliteEstDitALaSource) {
    SourceEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C"});
    std::vector<Noms> recus;
    essai.Source->SurColonnes = [&](const Noms& ANoms) { recus.push_back(ANoms); };
    essai.Lier();
    // Only the order changes: nothing to tell.
    essai.Grille->AppliquerDispositionColonnes({{u"B", true}, {u"A", true}, {u"C", true}});
    // B, A, C shows the same columns in another order, so the source hears nothing.
    EXPECT_TRUE(recus.empty());
    essai.Grille->AppliquerDispositionColonnes({{u"B", true}, {u"A", false}, {u"C", true}});
    // Hiding A gives one call, with the names still visible in display order: B, C.
    EXPECT_EQ(recus, (std::vector<Noms>{{u"B", u"C"}}));
}

// What one list saves, another list of the same columns loads back.
TEST(SourceListe, UneDispositionSauveeSeRechargeDansUneAutreListe) {
    auto magasin = RefPtr<TImplPersistanceColonnes>(Creer<TImplPersistanceColonnes>());
    {
        SourceEssai essai;
        essai.Grille->SetOptions(kListOptionsDefaut + TListOptions{goColSizing});
        essai.AjouterColonnes({u"A", u"B", u"C", u"D"});
        essai.Grille->AppliquerDispositionColonnes(
            {{u"D", true}, {u"B", false}, {u"A", true}, {u"C", true}});
        // A width other than the 50 pixels of AjouterColonnes, so the reload below cannot succeed
        // by chance.
        essai.Grille->SetLargeurColonneParNom(u"A", 83);
        essai.Grille->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(magasin.get()));
        essai.Grille->SauverDispositionColonnes();
        // The store is taken away once saved, so the destruction of this list at the end of the
        // block does not write into it again.
        essai.Grille->SetPersistanceColonnes(nullptr);
    }
    SourceEssai autre;
    autre.Grille->SetOptions(kListOptionsDefaut + TListOptions{goColSizing});
    autre.AjouterColonnes({u"A", u"B", u"C", u"D"});
    // The second list starts as A, B, C, D with everything shown; after the load its order, its
    // hidden column B and the width of A come from the store alone.
    ASSERT_TRUE(autre.Liste->ChargerColonnes(*magasin));
    EXPECT_EQ(autre.Ordre(), (Noms{u"D", u"B", u"A", u"C"}));
    EXPECT_EQ(autre.Visibles(), (Noms{u"D", u"A", u"C"}));
    EXPECT_EQ(autre.Grille->GetLargeurColonneParNom(u"A"), 83);
}

// --- The panel's sort menu --------------------------------------------------

struct CasMenu {
    // The default menu has entries for two keys, an ascending and a descending one per key. With
    // one key or none it stays empty, and directions of zero do not change its entries.
    std::int32_t NombreTris;
    TSensTri Sens;
    Journal Attendu;
};

TEST(SourceListe, LeMenuDeTriSuitLesClesEtLaSourceLiee) {
    const CasMenu cas[] = {
        {2,
         {1, -1},
         {"Tri 1 croissant", "Tri 1 décroissant", "Tri 2 croissant", "Tri 2 décroissant"}},
        {2,
         {0, 0},
         {"Tri 1 croissant", "Tri 1 décroissant", "Tri 2 croissant", "Tri 2 décroissant"}},
        {1, {1, 1}, {}},
        {0, {1, 1}, {}},
    };
    for (const CasMenu& c : cas) {
        SCOPED_TRACE("keys " + std::to_string(c.NombreTris));
        SourceEssai essai;
        essai.Liste->SetNombreTris(c.NombreTris);
        essai.Source->SetSensTri(c.Sens);
        essai.Lier();
        Journal menu;
        // Converted to UTF-8 so that the accented entries compare with the narrow strings of the
        // table.
        for (const String& entree : essai.Liste->MenuTri()) menu.push_back(Etroit(entree));
        EXPECT_EQ(menu, c.Attendu);
    }
}

TEST(SourceListe, UnGestionnaireDeMenuRemplaceLeMenuParDefaut) {
    SourceEssai essai;
    // Two keys would give four default entries, so the empty menu at the end shows that the
    // handler took the place of the default.
    essai.Liste->SetNombreTris(2);
    std::vector<bool> appels;
    essai.Liste->SurReconstruireMenuTri = [&](TComponent*, bool AAvecSens) {
        appels.push_back(AAvecSens);
    };
    essai.Lier();
    // One call for one binding, with true because the source starts with both directions
    // ascending.
    EXPECT_EQ(appels, (std::vector<bool>{true}));
    EXPECT_TRUE(essai.Liste->MenuTri().empty());
}

}  // namespace
}  // namespace vx
