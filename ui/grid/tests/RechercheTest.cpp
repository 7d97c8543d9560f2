// The type-ahead search: the owner's parser, the grid's own search over
// the sorted column (ascending and descending, within a group), the typed
// text kept and reset by timer 4, and the keys that edit it.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

using tests::Caractere;
using tests::ListePlateEssai;
using tests::Taper;
using tests::TOptionsRechercheEssai;

// Six rows sorted on column "A": alpha, beta, bravo, charlie, delta, echo
// (reversed with ADecroissant, the source then saying so).
struct ListeTriee : ListePlateEssai {
    // Nothing here sorts the texts: the fixture writes them already in the order that the sort
    // settings announce. The two must agree, because the search trusts the announced order of the
    // column it looks through.
    explicit ListeTriee(bool ADecroissant = false) : ListePlateEssai(6) {
        const char16_t* mots[] = {u"Alpha", u"Beta", u"Bravo", u"Charlie", u"Delta", u"Echo"};
        // Row numbers start at 1. Ascending, i = 0 puts Alpha on row 1. Descending, i = 0 puts it
        // on row 6 and i = 5 puts Echo on row 1.
        for (std::uint32_t i = 0; i < 6; ++i) Textes[ADecroissant ? 6 - i : i + 1] = mots[i];
        if (ADecroissant) Source->SetSensTri({-1, 1});
        Liste->SetNombreTris(1);
        Liste->SetColonnesTri(u"A", u"");
    }
    // Yields a word only when exactly one row is selected. An empty or multiple selection gives
    // "?", which equals none of the expected words, so the comparison fails instead of reading a
    // missing row.
    String TexteSelectionne() {
        const auto lignes = Selection();
        return lignes.size() == 1 ? Textes[lignes.front()] : String(u"?");
    }
};

// The letters add up to one text: "b" stops at Beta on row 2, the first match in order, then "r"
// makes it "br" and moves on to Bravo on row 3.
TEST(RechercheAutomatique, ChaqueLettreAffineLaRechercheSurLaColonneTriee) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    Taper(*essai.Grille, u"b");
    EXPECT_EQ(essai.TexteSelectionne(), u"Beta");
    EXPECT_EQ(essai.Grille->ModeRecherche(), 1);
    EXPECT_EQ(essai.Grille->ResultatRecherche().Methode, apStartsWith);
    Taper(*essai.Grille, u"r");
    EXPECT_EQ(essai.TexteSelectionne(), u"Bravo");
    EXPECT_EQ(essai.Grille->Current().Y, essai.Ligne(3));
    EXPECT_EQ(essai.Grille->TexteRecherche(), u"br");
    EXPECT_EQ(essai.Grille->TypeCellulesColonne(), dwTexte);
    // Six rows plus the title make seven entries. With the title at index 0, the entry at index n
    // belongs to row n, so index 3 is Bravo.
    ASSERT_EQ(essai.Grille->CellulesColonne().size(), 7u) << "the title row has its entry";
    EXPECT_EQ(essai.Grille->CellulesColonne()[3].FTexte, u"bravo") << "in search form";
}

TEST(RechercheAutomatique, NiLesAccentsNiLaCasseNeComptent) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    essai.Textes[6] = u"Écho";
    Taper(*essai.Grille, u"EC");
    EXPECT_EQ(essai.TexteSelectionne(), u"Écho");
    // Without this reset the next letters would be added to "EC" and the search would be for
    // "ecebr".
    essai.Grille->ReinitialiserRecherche();
    // Folded to "ebr", the text falls between "delta" and "echo", so the search settles on row 6
    // although no row begins with it.
    Taper(*essai.Grille, u"ébr");
    EXPECT_EQ(essai.TexteSelectionne(), u"Écho")
        << "no text begins with \"ebr\": the next one in order";
}

TEST(RechercheAutomatique, ChangerDeColonneTrieeFaitChercherDansLaNouvelle) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    // Column "B" in the opposite order: f1 on row 1 ... a6 on row 6.
    essai.Colonnes[1]->SurInfosCell = [](std::uint32_t ACle, TListKlxDrawState&,
                                         TypeInfosCell& AInfos) {
        AInfos = TypeInfosCell::CreateStd(
            String(1, static_cast<char16_t>(u'g' - ACle)) + IntToStr(ACle), taLeftJustify, u"");
        return true;
    };
    Taper(*essai.Grille, u"d");
    EXPECT_EQ(essai.TexteSelectionne(), u"Delta");

    // Empties the typed text, so that the next key searches for "e" and not "de".
    essai.Grille->ReinitialiserRecherche();
    // The texts gathered for column A must not survive this change: entry 2 would still read
    // "beta", where column B has "e2".
    essai.Liste->SetColonnesTri(u"B", u"");
    Taper(*essai.Grille, u"e");
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{2}) << "\"e2\" of column B";
    EXPECT_EQ(essai.Grille->CellulesColonne()[2].FTexte, u"e2");
}

// Each case removes one condition and leaves the others met: the option is off, then the list
// itself refuses the search, then no column is sorted. The key is still added to the typed text,
// so keeping the text does not depend on a search having run.
TEST(RechercheAutomatique, SansLOptionOuSansColonneTrieeRienNEstCherche) {
    const struct {
        bool Autoriser;
        bool SansAuto;
        const char16_t* Tri;
    } cas[] = {{false, false, u"A"}, {true, true, u"A"}, {true, false, u""}};
    for (const auto& c : cas) {
        TOptionsRechercheEssai options(c.Autoriser, false);
        ListeTriee essai;
        essai.Liste->SetSansRechercheAutomatique(c.SansAuto);
        // Replaces the sort on "A" set by the fixture; the empty name of the last case leaves no
        // sorted column.
        essai.Liste->SetColonnesTri(c.Tri, u"");
        Taper(*essai.Grille, u"d");
        EXPECT_TRUE(essai.Selection().empty()) << "sort column " << Utf16VersUtf8(c.Tri);
        EXPECT_EQ(essai.Grille->TexteRecherche(), u"d") << "the text is kept all the same";
    }
}

// A column that draws check boxes has no text to compare. The grid notes the cell type, then
// leaves the selection empty, the current row at 1 and the mode other than 1, the value an
// automatic search sets.
TEST(RechercheAutomatique, UneColonneDeCasesACocherNeDonneAucuneRecherche) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    essai.Colonnes[0]->SurInfosCell = [](std::uint32_t ACle, TListKlxDrawState&,
                                         TypeInfosCell& AInfos) {
        AInfos = TypeInfosCell::CreateCoche(ACle % 2 ? csCocheVerteAvecCadre : csCocheVideAvecCadre,
                                            false);
        return true;
    };
    Taper(*essai.Grille, u"c");
    EXPECT_EQ(essai.Grille->TypeCellulesColonne(), dwCoche);
    EXPECT_TRUE(essai.Selection().empty());
    EXPECT_EQ(essai.Grille->Current().Y, 1);
    EXPECT_NE(essai.Grille->ModeRecherche(), 1);
}

// The rows read Echo, Delta, Charlie, Bravo, Beta, Alpha. "b" must give Beta on row 5, first in
// alphabetical order, and not Bravo, which is met first from the top. Beta is second
// alphabetically, so its row is 7 - 2 = 5; taking the rank 2 as a row would select Delta.
TEST(RechercheAutomatique, EnOrdreDecroissantLaLigneTrouveeEstCelleDuTexte) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai(true);
    ASSERT_TRUE(essai.Grille->TriDecroissant());
    ASSERT_EQ(essai.Textes[1], u"Echo");
    const struct {
        const char16_t* Texte;
        const char16_t* Attendu;
    } cas[] = {{u"b", u"Beta"}, {u"br", u"Bravo"}, {u"e", u"Echo"}, {u"a", u"Alpha"}};
    for (const auto& c : cas) {
        // The cases share one grid, so without a reset the second one would search for "bbr".
        essai.Grille->ReinitialiserRecherche();
        Taper(*essai.Grille, c.Texte);
        EXPECT_EQ(essai.TexteSelectionne(), c.Attendu) << Utf16VersUtf8(c.Texte);
    }
    EXPECT_EQ(essai.Grille->CellulesColonne()[1].FTexte, u"echo")
        << "the cache keeps the rows' order";
}

// Descending order needs a found position turned into a row. With no search there is no position,
// and the conversion must not make a row out of that absence.
TEST(RechercheAutomatique, EnOrdreDecroissantSansRechercheRienNEstSelectionne) {
    TOptionsRechercheEssai options(false, false);
    ListeTriee essai(true);
    Taper(*essai.Grille, u"b");
    EXPECT_TRUE(essai.Selection().empty()) << "no search ran: no row to convert";
}

// The owner's parser is asked even with the automatic search off, and its answer is already a row
// number. The list is descending on purpose: a converted 4 would come out as row 3.
TEST(RechercheProprietaire, LeParseurDuProprietaireDonneLaLigneDeDonnees) {
    TOptionsRechercheEssai options(false, false);
    ListeTriee essai(true);
    std::vector<String> recus;
    essai.Liste->SurParseur = [&recus](TComponent*, const String& AChaine) {
        recus.push_back(AChaine);
        // -1 means that the owner found nothing; any other text than "z" leads to row 4.
        return AChaine == u"z" ? -1 : 4;
    };
    bool clic = false;
    essai.Liste->OnClick = [&clic](TControl*) { clic = true; };
    Taper(*essai.Grille, u"x");
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{4}) << "the row as shown, unconverted";
    EXPECT_EQ(essai.Grille->ModeRecherche(), 2);
    // For an owner's search this field carries the number that the parser returned.
    EXPECT_EQ(essai.Grille->ResultatRecherche().Ponderation, 4);
    EXPECT_FALSE(essai.Grille->ResultatRecherche().Avant);
    EXPECT_TRUE(clic) << "the move is the panel's click";

    // After the reset the parser receives "z" alone, as the list of received texts checks, and not
    // "xz".
    essai.Grille->ReinitialiserRecherche();
    Taper(*essai.Grille, u"z");
    EXPECT_EQ(recus, (std::vector<String>{u"x", u"z"}));
    EXPECT_EQ(essai.Selection(), std::vector<std::uint32_t>{4}) << "nothing found: nothing moves";
}

// An owner's -1 does not end the search when the automatic one is allowed: the same text goes on
// to the sorted column, and the mode ends at 1 instead of the 2 of an owner's hit.
TEST(RechercheProprietaire, QuandLeProprietaireNeTrouveRienLaRechercheAutomatiquePrendLeRelais) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    essai.Liste->SurParseur = [](TComponent*, const String&) { return -1; };
    Taper(*essai.Grille, u"c");
    EXPECT_EQ(essai.TexteSelectionne(), u"Charlie");
    EXPECT_EQ(essai.Grille->ModeRecherche(), 1);
}

// The parser gives only a row, so the column has to come from elsewhere: the sorted column if
// there is one ("B" is column 1), otherwise the column of the current cell.
TEST(RechercheCellules, AvecLaSelectionParCelluleLaCelluleDeLaColonneTrieeEstChoisie) {
    TOptionsRechercheEssai options(true, false);
    const struct {
        const char16_t* Tri;
        std::int32_t Colonne;
    } cas[] = {{u"B", 1}, {u"", 2}};
    for (const auto& c : cas) {
        ListeTriee essai;
        TListOptions grille = essai.Grille->Options();
        grille.Inclure(goCellSelect);
        essai.Grille->SetOptions(grille);
        essai.Liste->SetColonnesTri(c.Tri, u"");
        essai.Liste->SurParseur = [](TComponent*, const String&) { return 5; };
        // Moves the current cell to column 2, away from sorted column 1, so that the two cases
        // cannot give the same cell by chance.
        tests::Touche(*essai.Grille, VK_RIGHT);
        ASSERT_EQ(essai.Grille->Current().X, 2);
        Taper(*essai.Grille, u"x");
        ASSERT_EQ(essai.Grille->CellulesSelectionnees().size(), 1u) << Utf16VersUtf8(c.Tri);
        EXPECT_EQ(essai.Grille->CellulesSelectionnees().front(), (TListCoord{c.Colonne, 5}));
        EXPECT_EQ(essai.Grille->Current(), (TListCoord{c.Colonne, 5}));
    }
}

// With the second option set the parser is not consulted at all. Its answer, row 1, would have
// selected Alpha, so the selection of Delta confirms which search decided.
TEST(RechercheProprietaire, LOptionQuiForceLaRechercheAutomatiqueSePasseDuProprietaire) {
    TOptionsRechercheEssai options(true, true);
    ListeTriee essai;
    bool appele = false;
    essai.Liste->SurParseur = [&appele](TComponent*, const String&) {
        appele = true;
        return 1;
    };
    Taper(*essai.Grille, u"d");
    EXPECT_FALSE(appele);
    EXPECT_EQ(essai.TexteSelectionne(), u"Delta");
}

// The delay grows with the text, by 300 ms a letter: two letters give 1600 ms and three give 1900.
// Each key starts the timer afresh with the new length.
TEST(RechercheMinuterie, LaRechercheRepartDeRienApresLeDelaiEtContinueAvant) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    TVelmontListe& g = *essai.Grille;
    Taper(g, u"ab");
    EXPECT_EQ(PeriodeMinuterie(g.Handle(), kTimerRecherche), 1600u) << "1000 + 2 x 300 ms";

    // A third letter before the timer fires continues the search.
    Taper(g, u"c");
    EXPECT_EQ(g.TexteRecherche(), u"abc");
    EXPECT_EQ(PeriodeMinuterie(g.Handle(), kTimerRecherche), 1900u) << "restarted, longer";

    // 1.9 s without a key: the timer fires and the text goes.
    g.Perform(WM_TIMER, kTimerRecherche, 0);
    EXPECT_TRUE(g.TexteRecherche().empty());
    EXPECT_EQ(PeriodeMinuterie(g.Handle(), kTimerRecherche), 0u);
    Taper(g, u"c");
    EXPECT_EQ(essai.TexteSelectionne(), u"Charlie") << "a new search from the first letter";
}

// Backspace shortens the text and searches again, while Escape and Enter drop it whole. A returned
// 0 means that the grid consumed the character; otherwise the character comes back unchanged.
TEST(RechercheTouches, RetourArriereEfface_EchapEtEntreeRemettentAZero) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    TVelmontListe& g = *essai.Grille;
    Taper(g, u"br");
    Taper(g, u"\b");
    EXPECT_EQ(g.TexteRecherche(), u"b");
    EXPECT_EQ(essai.TexteSelectionne(), u"Beta") << "the shorter text is searched again";
    Taper(g, u"\b");
    EXPECT_TRUE(g.TexteRecherche().empty());
    EXPECT_EQ(essai.TexteSelectionne(), u"Beta") << "an empty text moves nothing";

    Taper(g, u"d");
    EXPECT_EQ(Caractere(g, 0x1B), 0) << "Escape is used";
    EXPECT_TRUE(g.TexteRecherche().empty());
    EXPECT_EQ(PeriodeMinuterie(g.Handle(), kTimerRecherche), 0u);

    Taper(g, u"e");
    EXPECT_EQ(Caractere(g, u'\r'), u'\r') << "no edition: Enter goes on";
    EXPECT_TRUE(g.TexteRecherche().empty());
    TKlxOptions klx = g.KlxOptions();
    klx.Inclure(AvecModification);
    // The same key now has another use: once modification is allowed, Enter is consumed and no
    // longer passed on.
    g.SetKlxOptions(klx);
    EXPECT_EQ(Caractere(g, u'\r'), 0) << "Enter is kept for editing";
}

TEST(RechercheTouches, CtrlOuAltTenusNeCherchentRien) {
    TOptionsRechercheEssai options(true, false);
    ListeTriee essai;
    for (const TShiftState etat : {TShiftState(ssCtrl), TShiftState(ssAlt)}) {
        Caractere(*essai.Grille, u'd', etat);
        EXPECT_TRUE(essai.Grille->TexteRecherche().empty());
        EXPECT_TRUE(essai.Selection().empty());
    }
    // Ctrl let go: a character that comes without a key of its own is
    // searched.
    WORD ctrl = VK_CONTROL;
    // DoKeyPress receives a character without any key state, so the grid relies on what the last
    // key down or up told it. The release has to clear Ctrl, or the "d" below would be refused.
    essai.Grille->DoKeyDown(ctrl, ssCtrl);
    essai.Grille->DoKeyUp(ctrl, 0);
    Char d = u'd';
    essai.Grille->DoKeyPress(d);
    EXPECT_EQ(essai.TexteSelectionne(), u"Delta");

    essai.Grille->ReinitialiserRecherche();
    Caractere(*essai.Grille, u'\t');
    EXPECT_TRUE(essai.Grille->TexteRecherche().empty()) << "a control character is no text";
}

// Both groups hold a text in "b", so a search over the whole column would stop at key 2 whatever
// the starting row. The bounds checked after each search show which rows were looked at.
TEST(RechercheGroupes, SousUnePremiereLigneDeGroupeLaRechercheResteDansSonGroupe) {
    TOptionsRechercheEssai options(true, false);
    tests::GrilleArbreEssai essai;
    auto& s = essai.Source;
    s.Modele.OptionsCumul = {ocDeployable, ocSelectionnable};
    // 1 (2 "b1", 3 "c1"), 4 (5 "b2"), all deployed.
    s.Ajouter(1, 0, true);
    s.Ajouter(2, 1);
    s.Ajouter(3, 1);
    s.Ajouter(4, 0, true);
    s.Ajouter(5, 4);
    // Tells the grid the parent of each row, from which the limits of a group can be found.
    s.Interfaceur->Rappels.GetNumeroPere = [&s](std::uint32_t ACle) { return s.Pere(ACle); };
    essai.Grille->SetNombreNiveaux(2);
    essai.Relire();
    const std::map<std::uint32_t, String> textes{
        {1, u"a"}, {2, u"b1"}, {3, u"c1"}, {4, u"a"}, {5, u"b2"}};
    essai.Colonnes[0]->SurInfosCell = [&textes](std::uint32_t ACle, TListKlxDrawState&,
                                                TypeInfosCell& AInfos) {
        AInfos = TypeInfosCell::CreateStd(textes.at(ACle), taLeftJustify, u"");
        return true;
    };
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetColonnesTri(u"A", u"");
    TVelmontListe& g = *essai.Grille;

    // On the second group's row: its children only.
    essai.Grille->SelectionnerUniquementLigne({1, 4});
    Taper(g, u"b");
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{5});
    EXPECT_EQ(g.PremiereLigneRecherche(), 5);
    EXPECT_EQ(g.DerniereLigneRecherche(), 5);

    // On a child of the first group: its brothers only.
    g.ReinitialiserRecherche();
    // Starts from "c1", the last child. The match "b1" lies above it, so the search covers the
    // group from its first row and not from the current one downwards.
    essai.Grille->SelectionnerUniquementLigne({1, 3});
    Taper(g, u"b");
    EXPECT_EQ(essai.ClesSelectionnees(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(g.PremiereLigneRecherche(), 2);
    EXPECT_EQ(g.DerniereLigneRecherche(), 3);
}

}  // namespace
}  // namespace vx
