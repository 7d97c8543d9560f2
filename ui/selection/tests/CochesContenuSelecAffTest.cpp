// The generic content's check model on a real list: rows of one object
// ticked together, a group's tick spread to its rows and its box computed
// from them, the general box, rows that may not be selected, and choices
// that survive folding and the replacement of every record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/selection/tests/ContenuAffEssai.h"

namespace vx::tests {
namespace {

// Each test drives one list over a small table and reads its choices back from two sides. Rows go
// into Vue, Contenu opens a list on them, and ticks are set by display line, which LigneDe finds
// again from the row's name. The result is then read from the list as names and from Contenu as
// article numbers or object references, the second AjouterLigne argument. The two sides can
// differ, since a row folded away has no line and yet may hold a tick. Vue must be in place before
// Contenu is created on it, and rows are added after both.
class CochesContenuAff : public ContenuAffEssai {
protected:
    // Rows named "Bloque..." may not be ticked.
    void FiltrerBloques() {
        // Replaces the view, so call it before adding rows: those of the former view are not
        // carried over. The search for "Bloque" is held to position 0, so "Bloque" gives 0 and is
        // refused, while "Alpha" gives npos and is accepted.
        Vue = new TVueContenuEssai(
            [](const TLigne& AContenu) { return AContenu.Nom.rfind(u"Bloque", 0) != 0; });
        // The content is bound to the view it is created with, so it has to be made again after
        // Vue changes.
        Contenu = Creer<TContenuAffEssai>(Vue);
    }
    // A row proposed ticked.
    std::uint32_t AjouterCochee(const String& ANom, std::uint32_t ARef, std::uint32_t AParent = 0) {
        const std::uint32_t n = Vue->AjouterLigne(ANom, ARef, AParent);
        // LireExistant returns a copy, so setting Drapeau on it changes nothing in the table until
        // Modifier writes it back.
        TLigne ligne = Vue->XiAff()->LireExistant(n);
        ligne.Drapeau = true;
        Vue->XiAff()->Modifier(n, ligne);
        return n;
    }
    // What a click on the title's general box does.
    void CliquerCocheGenerale(TListeSelec* AListe) {
        // The current ticks go in and the ticks to set come out in the same variable. They are
        // applied only when the content answers true. Line -1 stands for the general box.
        TLignesSelec lignes = AListe->GetLignesCochees();
        if (Contenu->GetLignesCocheGenerale(AListe, AListe->GetEtatCoche(-1), lignes))
            AListe->SetLignesCochees(lignes);
    }
    // The names of the ticked rows, sorted.
    std::vector<String> Cochees(TListeSelec* AListe) {
        std::vector<String> noms = NomsDe(AListe, AListe->GetLignesCochees());
        // Sorting frees the comparisons from display order and tick order, so expected names are
        // written alphabetically: "A deux" before "A un".
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

TEST_F(CochesContenuAff, LesLignesDUnMemeObjetSeCochentEnsemble) {
    const std::uint32_t a1 = Vue->AjouterLigne(u"A un", 5);
    const std::uint32_t a2 = Vue->AjouterLigne(u"A deux", 5);
    Vue->AjouterLigne(u"B", 6);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});

    liste->SetLignesCochees({LigneDe(liste, u"A un")});
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"A deux", u"A un"}));
    EXPECT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{a1, a2}));
    // Two rows are ticked, but both carry reference 5, so the label counts one object.
    EXPECT_EQ(Contenu->FLibelleSelection(), u"1");

    liste->SetLignesCochees(
        {LigneDe(liste, u"A deux"), LigneDe(liste, u"A un"), LigneDe(liste, u"B")});
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"A deux", u"A un", u"B"}));
    // Unticking one row unticks its twin.
    liste->SetLignesCochees({LigneDe(liste, u"A un"), LigneDe(liste, u"B")});
    // The new set still names "A un", but "A deux" was ticked before and is now absent. The
    // removal wins over the twin that was given again, and only reference 6 stays.
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"B"}));
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{6}));
}

TEST_F(CochesContenuAff, CocherUnGroupeReplieCocheSesLignesVisiblesEtPasLuiMeme) {
    const std::uint32_t groupe = Vue->AjouterLigne(u"Groupe", 0, 0, true);
    const std::uint32_t un = Vue->AjouterLigne(u"Un", 1, groupe);
    const std::uint32_t deux = Vue->AjouterLigne(u"Deux", 2, groupe);
    Vue->AjouterLigne(u"Cache", 3, groupe);
    // The hidden row keeps its parent but must not receive the group's tick, so reference 3 is
    // absent from the choices below.
    Vue->Masque = u"Cache";
    Vue->AjouterLigne(u"Seul", 4);
    // Folded before the list is opened, so "Un" and "Deux" have no display line when the group is
    // ticked.
    Vue->DeployerNumero(groupe, false);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    ASSERT_EQ(NomsAffiches(liste), (std::vector<String>{u"Groupe", u"Seul"}));

    const std::int32_t ligneGroupe = LigneDe(liste, u"Groupe");
    liste->SetLignesCochees({ligneGroupe});

    // The ticks are held by article number, which lets them reach rows that have no line.
    EXPECT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{un, deux}));
    // The list ticked nothing itself; the group's box tells its rows' state.
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_EQ(liste->GetEtatCoche(ligneGroupe), cEtatPseudoCoche);
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{1, 2}));
    // Unfolded, its rows show ticked.
    Vue->DeployerNumero(groupe, true);
    // The view's folding has changed under the list, so it is refreshed before its lines are
    // turned into names.
    liste->Actualiser(true);
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Deux", u"Un"}));
}

TEST_F(CochesContenuAff, LaCaseDUnGroupeDitLEtatDeSesLignes) {
    FiltrerBloques();
    const std::uint32_t groupe = Vue->AjouterLigne(u"Groupe", 0, 0, true);
    Vue->AjouterLigne(u"Un", 1, groupe);
    Vue->AjouterLigne(u"Deux", 2, groupe);
    Vue->AjouterLigne(u"Bloque", 3, groupe);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    struct Cas {
        std::vector<String> ACocher;
        TypeEtatCoche Etat;
    };
    // The row that may not be selected counts only while it shows a tick.
    const Cas cas[] = {
        {{}, cEtatDecoche},
        {{u"Un"}, cEtatPseudoMixte},
        {{u"Un", u"Deux"}, cEtatPseudoCoche},
    };
    // Each pass replaces the ticks of the one before on the same list. With "Bloque" unticked and
    // left out, one row of two gives the mixed state and two of two the full one.
    for (const Cas& c : cas) {
        TLignesSelec lignes;
        for (const String& nom : c.ACocher) lignes.push_back(LigneDe(liste, nom));
        liste->SetLignesCochees(lignes);
        EXPECT_EQ(liste->GetEtatCoche(LigneDe(liste, u"Groupe")), c.Etat) << c.ACocher.size();
    }
    // Proposed ticked, it counts again.
    const std::uint32_t bloque = Vue->LigneEnNumero(LigneDe(liste, u"Bloque"));
    TLigne ligne = Vue->XiAff()->LireExistant(bloque);
    ligne.Drapeau = true;
    Vue->XiAff()->Modifier(bloque, ligne);
    // "Un" and "Deux" are cleared while "Bloque" shows its proposed tick, so one row of three is
    // ticked and the group's box is mixed.
    liste->SetLignesCochees({});
    liste->Actualiser(true);
    EXPECT_EQ(liste->GetEtatCoche(LigneDe(liste, u"Groupe")), cEtatPseudoMixte);
}

TEST_F(CochesContenuAff, LaCaseGeneraleMixteSurDesLignesToutesProposeesDecocheTout) {
    AjouterCochee(u"Alpha", 1);
    AjouterCochee(u"Beta", 2);
    AjouterCochee(u"Gamma", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"Alpha"), LigneDe(liste, u"Gamma")});
    // Two of three proposed rows are ticked. The click below must start from this mixed state, so
    // the test stops here if it is not reached.
    ASSERT_EQ(liste->GetEtatCoche(-1), cEtatMixte);

    CliquerCocheGenerale(liste);
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    EXPECT_EQ(liste->GetEtatCoche(-1), cEtatDecoche);
    EXPECT_TRUE(Contenu->GetNumerosRefChoisis().empty());
}

TEST_F(CochesContenuAff, LaCaseGeneraleDecocheeSansLigneProposeeCocheTout) {
    FiltrerBloques();
    Vue->AjouterLigne(u"Alpha", 1);
    Vue->AjouterLigne(u"Beta", 2);
    Vue->AjouterLigne(u"Bloque", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    ASSERT_EQ(liste->GetEtatCoche(-1), cEtatDecoche);

    CliquerCocheGenerale(liste);
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Alpha", u"Beta"}));
    // The row that may not be ticked leaves the general box ticked.
    EXPECT_EQ(liste->GetEtatCoche(-1), cEtatCoche);
    // The box now reads as ticked although "Bloque" is not, so a second click clears the rows
    // instead of trying to complete them.
    CliquerCocheGenerale(liste);
    EXPECT_TRUE(liste->GetLignesCochees().empty());
}

TEST_F(CochesContenuAff, LaCaseGeneraleSurUnArticleDisparuLeSignale) {
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    const std::uint32_t disparu = Vue->AjouterLigne(u"Disparu", 2);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    Vue->XiAff()->SupprimerArticle(disparu);
    // Untick all, tick all: a number a derived content still holds.
    for (const std::int32_t action : {0, 1}) {
        // Built afresh for each action, so that the second call does not depend on what the first
        // left in the vector. One valid number beside the missing one does not prevent the
        // exception.
        std::vector<std::uint32_t> numeros{alpha, disparu};
        EXPECT_THROW(Contenu->GetNumerosCocheGenerale(liste, action, numeros),
                     EExceptionArticleInexistant)
            << action;
    }
}

TEST_F(CochesContenuAff, CocherNumerosLaisseDecocheeUneLigneNonSelectionnable) {
    FiltrerBloques();
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    const std::uint32_t bloque = Vue->AjouterLigne(u"Bloque", 2);
    AjouterCochee(u"Gamma", 3);
    for (const bool avecCoches : {true, false}) {
        TListeSelec* liste = CreerListe(avecCoches ? TypeOptionsListeSelec{cSelecAvecCheck}
                                                   : TypeOptionsListeSelec{});
        Contenu->CocherNumeros(liste, {alpha, bloque});
        EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Alpha"})) << avecCoches;
    }
    // In the check list, the proposed row not given was unticked.
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    // The loop ended on a list without check boxes, so a check list is opened again. Of references
    // 1, 2 and 3, the second is refused and the third was not given, which leaves 1.
    Contenu->CocherNumeros(liste, {alpha, bloque});
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{1}));
}

TEST_F(CochesContenuAff, ReplierUnGroupeDUneListeSimpleRetireSesLignesDuChoix) {
    const std::uint32_t groupe = Vue->AjouterLigne(u"Groupe", 0, 0, true);
    Vue->AjouterLigne(u"Un", 1, groupe);
    Vue->AjouterLigne(u"Seul", 2);
    TListeSelec* liste = CreerListe({cSelecAvecMultiSelection});
    liste->SetLignesCochees({LigneDe(liste, u"Un"), LigneDe(liste, u"Seul")});
    ASSERT_EQ(Cochees(liste), (std::vector<String>{u"Seul", u"Un"}));

    // The view folds first, then the content is told, then the list is refreshed. Without check
    // boxes, a row folded away leaves the choice, and unfolding it later does not bring it back.
    Vue->DeployerNumero(groupe, false);
    Contenu->SurDeploiement(liste, false);
    liste->Actualiser(true);
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Seul"}));
    Vue->DeployerNumero(groupe, true);
    Contenu->SurDeploiement(liste, true);
    liste->Actualiser(true);
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Seul"}));
}

TEST_F(CochesContenuAff, LesChoixSurviventAuRemplacementDeChaqueLignePourUneEgale) {
    Vue->AjouterLigne(u"Alpha", 1);
    Vue->AjouterLigne(u"Beta", 2);
    Vue->AjouterLigne(u"Gamma", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"Beta")});
    ASSERT_EQ(Cochees(liste), (std::vector<String>{u"Beta"}));

    std::vector<TLigne> lignes;
    for (const std::uint32_t n : Vue->XiAff()->GetNumerosArticles())
        lignes.push_back(Vue->XiAff()->LireExistant(n));
    // The records were copied out by value, so they outlive the emptied table.
    Vue->XiAff()->Vider();
    Vue->AjouterLigne(u"Delta", 4);
    // "Delta" went in first and the copies follow in reverse, so "Beta" moves from second to third
    // place. A choice kept by insertion position would land on another row.
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) Vue->XiAff()->Ajouter(*it);
    liste->Actualiser(true);

    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Alpha", u"Beta", u"Delta", u"Gamma"}));
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Beta"}));
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{2}));
}

TEST_F(CochesContenuAff, CocherUneLigneIncompatibleDecocheLAutre) {
    Vue->AjouterLigne(u"A un", 1);
    Vue->AjouterLigne(u"A deux", 2);
    Vue->AjouterLigne(u"B", 3);
    // Two rows of one initial may not be ticked together.
    Contenu->FMethodeComparaison = [](const TArticle<TLigne>& A, const TArticle<TLigne>& B) {
        // True means that the two rows may stay ticked together: "A un" with "B" passes, "A un"
        // with "A deux" does not.
        return A.FContenu.Nom[0] != B.FContenu.Nom[0];
    };
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->InverserCoche(LigneDe(liste, u"A un"), 0);
    liste->InverserCoche(LigneDe(liste, u"B"), 0);
    // The order of the clicks matters: the latest tick stays and the earlier row it conflicts with
    // goes out, while "B" is untouched.
    liste->InverserCoche(LigneDe(liste, u"A deux"), 0);
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"A deux", u"B"}));
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{2, 3}));
}

// Groups that pass their ticks down without a box of their own.
class TVueGroupesSansCase : public TVueContenuEssai {
public:
    void FormatCumulStd(std::uint32_t ANumero, const TLigne& AContenu,
                        TypeOptionsAffichageCumul& AOptions) override {
        TVueContenuEssai::FormatCumulStd(ANumero, AContenu, AOptions);
        // Set after the base call, so that whatever the base writes in this option does not win.
        AOptions.FEstCheckCumul = false;
    }
};

TEST_F(CochesContenuAff, UnGroupeSansCaseSeCocheAvecSesLignesEtSeDecocheAvecLUne) {
    Vue = new TVueGroupesSansCase();
    Contenu = Creer<TContenuAffEssai>(Vue);
    const std::uint32_t groupe = Vue->AjouterLigne(u"Groupe", 0, 0, true);
    Vue->AjouterLigne(u"Un", 1, groupe);
    Vue->AjouterLigne(u"Deux", 2, groupe);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"Groupe")});
    // Having no computed box, the group holds a tick of its own and is listed with its rows.
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Deux", u"Groupe", u"Un"}));

    // "Un" is dropped while the group is still given. The group can't stay ticked without all its
    // rows, so it goes out too and "Deux" remains alone.
    liste->SetLignesCochees({LigneDe(liste, u"Groupe"), LigneDe(liste, u"Deux")});
    EXPECT_EQ(Cochees(liste), (std::vector<String>{u"Deux"}));
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{2}));
}

TEST_F(CochesContenuAff, LePremierChoixSuitLOrdreDeTri) {
    Vue->AjouterLigne(u"Zeta", 1);
    Vue->AjouterLigne(u"Alpha", 2);
    Vue->AjouterLigne(u"Mu", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    // Zero is the answer when nothing is chosen.
    EXPECT_EQ(Contenu->GetPremierNumeroRefChoisi(), 0u);
    liste->SetLignesCochees({LigneDe(liste, u"Zeta"), LigneDe(liste, u"Mu")});
    // By name, "Mu" comes before "Zeta", so its reference 3 is first, although "Zeta" was given
    // first and has the lower reference. The full set below comes as 1 then 3, so its first
    // element can't stand in for this call.
    EXPECT_EQ(Contenu->GetPremierNumeroRefChoisi(), 3u);
    EXPECT_EQ(Contenu->GetNumerosRefChoisis(), (std::vector<std::uint32_t>{1, 3}));
}

}  // namespace
}  // namespace vx::tests
