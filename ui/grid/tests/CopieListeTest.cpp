// The copy of a list to the clipboard as the panel offers it: what the
// keyboard and the CSV menu copy, the multi-list manager, the text's
// format as the clipboard gets it, the copies by level, the owner's say on
// each cell, and the guard against cells a spreadsheet would run.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/grid/moteur/ProtectionFormules.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/InfoCumul.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

constexpr const char16_t* kListeCopiee = u"La liste a été copiée dans le presse-papiers";
constexpr const char16_t* kSelectionCopiee = u"La sélection a été copiée dans le presse-papiers";
constexpr const char16_t* kLignesCopiees = u"Les lignes ont été copiées dans le presse-papiers";
constexpr const char16_t* kAvant = u"avant";

// A flat list of AColonnes columns "A", "B"... whose cells read
// "<column>-<row>" unless Cellules gives their text (and span as the
// column's Spans say), titled by their name; the clipboard holds "avant"
// when it starts.
struct ListeCopie : tests::ListePlateEssai {
    std::map<std::pair<std::int32_t, std::uint32_t>, String> Cellules;

    explicit ListeCopie(std::int32_t ALignes = 2, std::int32_t AColonnes = 4)
        : ListePlateEssai(ALignes, AColonnes) {
        for (std::int32_t i = 0; i < AColonnes; ++i) {
            tests::TColonneEssai* c = Colonnes[static_cast<std::size_t>(i)];
            c->TitreCourt = c->TitreLong = c->Nom;
            c->SurInfosCell = [this, i, c](std::uint32_t ACle, TListKlxDrawState&,
                                           TypeInfosCell& AInfos) {
                const auto texte = Cellules.find({i, ACle});
                AInfos = TypeInfosCell::CreateStd(texte != Cellules.end()
                                                      ? texte->second
                                                      : String(c->Nom) + u"-" + IntToStr(ACle),
                                                  taLeftJustify, u"");
                const auto span = c->Spans.find(ACle);
                if (span != c->Spans.end()) AInfos.ColSpan = span->second;
                return true;
            };
        }
        Grille->SetKlxOptions({});
        Clipboard().SetAsText(kAvant);
    }
    TVXSkinListeBoutonImage* BoutonExport() const {
        return Liste->AscenseurVertical()->BoutonInterne(bExport);
    }
    void SelectionnerCellules(std::initializer_list<TListCoord> ACellules) {
        Grille->SetOptions(Grille->Options() + TListOptions{goCellSelect});
        TVelmontListe::TGridCellsSelection cellules;
        for (const TListCoord& c : ACellules) cellules.push_back(c);
        Grille->SetCellulesSelectionnees(cellules);
    }
    bool MessageAffiche() const { return Liste->MessageTransitoireAffiche(); }
    String Message() const { return Liste->MessageTransitoire(); }
};

// A manager of the screen's lists that notes who asked, with which
// delimiter, and answers Texte.
class TGestionMultiListesEssai
    : public Implements<TObjetInterfacable, IGestionExportCSVMultiListes> {
public:
    String Texte = u"liste 1\r\nliste 2\r\n";
    std::vector<std::tuple<TComponent*, Char>> Demandes;

    String CopierListes(TComponent* ACible, Char ADelimiteur) override {
        Demandes.emplace_back(ACible, ADelimiteur);
        return Texte;
    }
};

// --- What is copied ------------------------------------------------------------------

TEST(CopieListe, LaListeEntiereVaAuPressePapiersAvecSonMessage) {
    ListeCopie l(2, 2);
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\nA-1\tB-1\r\nA-2\tB-2\r\n");
    EXPECT_TRUE(l.MessageAffiche());
    EXPECT_EQ(l.Message(), kListeCopiee);
}

TEST(CopieListe, CtrlCSansBoutonNiGestionnaireNeCopieRien) {
    ListeCopie l;
    l.Liste->SetAvecBoutonExportCSV(false);
    ASSERT_FALSE(l.BoutonExport() && l.BoutonExport()->Visible());
    l.Grille->SelectionnerLigne(1);
    tests::Raccourci(*l.Grille, 'C', ssCtrl);
    l.Liste->CopierSelection(false);
    EXPECT_EQ(Clipboard().AsText(), kAvant);
    EXPECT_FALSE(l.MessageAffiche());
}

TEST(CopieListe, UnBoutonDExportDesactiveNeCopiePasNonPlus) {
    ListeCopie l;
    ASSERT_NE(l.BoutonExport(), nullptr);
    l.BoutonExport()->SetEnabled(false);
    l.Liste->CopierSelection(true);
    EXPECT_EQ(Clipboard().AsText(), kAvant);
}

TEST(CopieListe, CtrlCSansRienDeSelectionneCopieLaListeEtLeDit) {
    ListeCopie l(2, 2);
    l.Liste->CopierSelection(true);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\nA-1\tB-1\r\nA-2\tB-2\r\n");
    EXPECT_EQ(l.Message(), kListeCopiee);
}

TEST(CopieListe, DesCellulesDesColonnes3Et4CommencentParDeuxChampsVides) {
    ListeCopie l(3, 5);
    l.SelectionnerCellules({{2, l.Ligne(1)}, {3, l.Ligne(1)}, {2, l.Ligne(3)}});
    tests::Raccourci(*l.Grille, 'C', ssCtrl);
    // Row 2 holds no selected cell; row 3 ends with D empty: every value
    // stays under its title, nothing past the fourth column.
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\tD\tE\r\n\t\tC-1\tD-1\r\n\t\tC-3\t\r\n");
    EXPECT_EQ(l.Message(), kSelectionCopiee);
}

TEST(CopieListe, CtrlShiftCCopieToutMemeAvecUneSelection) {
    ListeCopie l(2, 2);
    l.Grille->SelectionnerLigne(2);
    tests::Raccourci(*l.Grille, 'C', ssCtrl | ssShift);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\nA-1\tB-1\r\nA-2\tB-2\r\n");
    EXPECT_EQ(l.Message(), kListeCopiee);
}

TEST(CopieListe, LesRangeesCacheesParLaRechercheNeSontPasCopiees) {
    ListeCopie l(3, 2);
    l.Grille->SetRowHeight(l.Ligne(2), 0);
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\nA-1\tB-1\r\nA-3\tB-3\r\n");
}

TEST(CopieListe, UneListeSansColonneNeCopieRienEtNeDemandeRienAuGestionnaire) {
    tests::ListeEssai l;
    l.Grille->SetColCount(0);
    Clipboard().SetAsText(kAvant);
    // Its title rows alone would make empty lines.
    l.Liste->CopierListe(-1);
    l.Liste->CopierSelection(true);
    EXPECT_EQ(Clipboard().AsText(), kAvant);
    EXPECT_FALSE(l.Liste->MessageTransitoireAffiche());

    auto gestion = RefPtr<TGestionMultiListesEssai>(Creer<TGestionMultiListesEssai>());
    l.Liste->SetGestionExportCSVMultiListes(RefPtr<IGestionExportCSVMultiListes>(gestion.get()));
    l.Liste->CopierListe(-1);
    EXPECT_TRUE(gestion->Demandes.empty());
    EXPECT_EQ(Clipboard().AsText(), kAvant);
    l.Liste->SetGestionExportCSVMultiListes(nullptr);
}

// --- The multi-list manager ------------------------------------------------------------

TEST(CopieListe, LeGestionnaireDonneLeTexteDeLaListeEntiere) {
    ListeCopie l;
    auto gestion = RefPtr<TGestionMultiListesEssai>(Creer<TGestionMultiListesEssai>());
    l.Liste->SetGestionExportCSVMultiListes(RefPtr<IGestionExportCSVMultiListes>(gestion.get()));
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(), gestion->Texte);
    EXPECT_EQ(l.Message(), kListeCopiee);
    ASSERT_EQ(gestion->Demandes.size(), 1u);
    EXPECT_EQ(gestion->Demandes[0], std::make_tuple(static_cast<TComponent*>(l.Liste), u'\t'));

    // With its own export button the selection copy is the list's own.
    l.Grille->SelectionnerLigne(2);
    l.Liste->CopierSelection(true);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\tD\r\nA-2\tB-2\tC-2\tD-2\r\n");
    EXPECT_EQ(gestion->Demandes.size(), 1u);
    l.Liste->SetGestionExportCSVMultiListes(nullptr);
}

TEST(CopieListe, SansBoutonCtrlCCopieLeTexteDuGestionnairePasLaSelection) {
    ListeCopie l;
    auto gestion = RefPtr<TGestionMultiListesEssai>(Creer<TGestionMultiListesEssai>());
    l.Liste->SetGestionExportCSVMultiListes(RefPtr<IGestionExportCSVMultiListes>(gestion.get()));
    l.Liste->SetAvecBoutonExportCSV(false);
    l.Grille->SelectionnerLigne(2);
    tests::Raccourci(*l.Grille, 'C', ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), gestion->Texte);
    EXPECT_EQ(l.Message(), kListeCopiee) << "the manager copies whole lists";

    // An empty answer leaves the clipboard and says nothing.
    l.Liste->MasquerMessageCopie();
    Clipboard().SetAsText(kAvant);
    gestion->Texte.clear();
    l.Liste->CopierSelection(true);
    EXPECT_EQ(Clipboard().AsText(), kAvant);
    EXPECT_FALSE(l.MessageAffiche());
    l.Liste->SetGestionExportCSVMultiListes(nullptr);
}

// --- The text's format -----------------------------------------------------------------

TEST(CopieListe, LesCellulesSontEntoureesCommeLExportCSVLesEntoure) {
    struct Cas {
        const char* Nom;
        std::int32_t Colonnes;
        std::vector<String> Textes;
        String Ligne;
    };
    const Cas cas[] = {
        {"a tab", 2, {u"a\tb", u"c"}, u"\"a\tb\"\tc"},
        {"inner quotes doubled", 2, {u"dit \"oui\"", u"c"}, u"\"dit \"\"oui\"\"\"\tc"},
        {"a space", 2, {u"deux mots", u"c"}, u"\"deux mots\"\tc"},
        {"one column, one empty cell", 1, {u""}, u"\"\""},
        {"two empty cells: the delimiter alone", 2, {u"", u""}, u"\t"},
    };
    for (const Cas& c : cas) {
        ListeCopie l(1, c.Colonnes);
        for (std::size_t i = 0; i < c.Textes.size(); ++i)
            l.Cellules[{static_cast<std::int32_t>(i), 1}] = c.Textes[i];
        l.Liste->CopierListe(-1);
        const String titres = c.Colonnes == 1 ? u"A" : u"A\tB";
        EXPECT_EQ(Clipboard().AsText(), titres + u"\r\n" + c.Ligne + u"\r\n") << c.Nom;
    }
}

TEST(CopieListe, LesLignesDuBasSontJointesParTabulationSansGuillemets) {
    ListeCopie l(1, 3);
    l.Liste->SetNombreFixedBottomRows(1);
    l.Liste->SetNombreColonnesTitreBas(1);
    // What the descriptors draw: the title (asked of the first value
    // column), then B's and C's values.
    l.Colonnes[1]->TitreBas = [](std::int32_t, std::int32_t) { return String(u"Total général"); };
    l.Colonnes[1]->TexteBas = [](std::int32_t, std::int32_t) { return String(u"1 234"); };
    l.Colonnes[2]->TexteBas = [](std::int32_t, std::int32_t) { return String(u"dit \"oui\""); };
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(),
              u"A\tB\tC\r\nA-1\tB-1\tC-1\r\nTotal général\t1 234\tdit \"oui\"\r\n");
}

// --- The copies by level ---------------------------------------------------------------

TEST(CopieListe, UnNiveauSeCopieSansQueLeMenuSoitOuvert) {
    // Keys 1 and 4 group at level 1, 2 and 5 at level 2; 3 and 6 are
    // plain rows (level 0).
    ListeCopie l(6, 2);
    l.Source->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& ACumul) {
        if (ACle % 3 == 0) return false;
        ACumul.FLevel = static_cast<std::int32_t>(ACle % 3);
        ACumul.FLevelMax = 2;
        return true;
    };
    l.Liste->CopierListe(0);
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\r\nA-3\tB-3\r\nA-6\tB-6\r\n");
    EXPECT_EQ(l.Message(), kLignesCopiees);
}

TEST(CopieListe, UnNiveauSeCopieDesLignesRechargeesPasDesAnciennes) {
    ListeCopie l(6, 2);
    l.Source->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& ACumul) {
        if (ACle % 3 == 0) return false;
        ACumul.FLevel = static_cast<std::int32_t>(ACle % 3);
        ACumul.FLevelMax = 2;
        return true;
    };
    l.Liste->CopierListe(0);
    ASSERT_EQ(Clipboard().AsText(), u"A\tB\r\nA-3\tB-3\r\nA-6\tB-6\r\n");
    // Reloaded with more rows and other levels: the even keys group now.
    l.Source->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& ACumul) {
        if (ACle % 2 != 0) return false;
        ACumul.FLevel = 1;
        ACumul.FLevelMax = 1;
        return true;
    };
    l.Grille->SetNombreLignes(9, 0, 0);
    l.Liste->CopierListe(0);
    EXPECT_EQ(Clipboard().AsText(),
              u"A\tB\r\nA-1\tB-1\r\nA-3\tB-3\r\nA-5\tB-5\r\nA-7\tB-7\r\nA-9\tB-9\r\n");
    EXPECT_EQ(l.Message(), kLignesCopiees);
}

// --- The owner's say on each cell ------------------------------------------------------

TEST(CopieListe, LIndexationAjouteRemplaceOuFinitLaLigne) {
    struct Cas {
        const char* Nom;
        TypeIndexation Genre;
        String Texte;
        String Ligne;
    };
    // Asked on column B; the copy's data line of row 1.
    const Cas cas[] = {
        {"nothing said", idxAjouter, u"", u"A-1\tB-1\tC-1"},
        {"a field added before the cell", idxAjouter, u"x", u"A-1\tx\tB-1\tC-1"},
        {"the cell replaced", idxRemplacerCellule, u"x", u"A-1\tx\tC-1"},
        {"the cell left out", idxRemplacerCellule, u"", u"A-1\tC-1"},
        {"the line ended", idxRemplacerLigne, u"x", u"A-1\tx"},
    };
    for (const Cas& c : cas) {
        ListeCopie l(1, 3);
        std::vector<std::tuple<TComponent*, std::int32_t, std::int32_t, TypeIndexation, String>>
            demandes;
        l.Liste->OnIndexationLigne = [&](TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                                         TypeIndexation& AType, String& ATexte) {
            demandes.emplace_back(ASender, ACol, ARow, AType, ATexte);
            if (ACol != 1) return;
            AType = c.Genre;
            ATexte = c.Texte;
        };
        l.Liste->CopierListe(-1);
        EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\r\n" + c.Ligne + u"\r\n") << c.Nom;
        ASSERT_FALSE(demandes.empty()) << c.Nom;
        // Asked with the panel, the grid column and the data row from 0,
        // kind idxAjouter and no text; never for the titles.
        EXPECT_EQ(demandes[0],
                  std::make_tuple(static_cast<TComponent*>(l.Liste), 0, 0, idxAjouter, String()))
            << c.Nom;
    }
}

TEST(CopieListe, UnChampAjouteNeFaitPasSauterLaCelluleSuivante) {
    // The field given before the first cell lengthens the line: the next
    // cells must still be written, and a span still covers its columns.
    ListeCopie l(2, 4);
    l.Colonnes[1]->Spans[2] = 2;
    l.Liste->OnIndexationLigne = [](TComponent*, std::int32_t ACol, std::int32_t, TypeIndexation&,
                                    String& ATexte) {
        if (ACol == 0) ATexte = u"n";
    };
    l.Liste->CopierListe(-1);
    EXPECT_EQ(Clipboard().AsText(),
              u"A\tB\tC\tD\r\nn\tA-1\tB-1\tC-1\tD-1\r\nn\tA-2\tB-2\t\tD-2\r\n");
}

// --- The guard against formulas --------------------------------------------------------

TEST(ProtectionFormules, LesCellulesQuiLanceraientUneFormuleSontPrefixees) {
    struct Cas {
        String Champ;
        String Attendu;
    };
    const Cas cas[] = {
        {u"=1+1", u"'=1+1"},
        {u"+A1", u"'+A1"},
        {u"-A1", u"'-A1"},
        {u"@SOMME(A1)", u"'@SOMME(A1)"},
        {u"-", u"'-"},
        {u"+33 6 12 34 56 78", u"'+33 6 12 34 56 78"},
        {u"-3-", u"'-3-"},
        {u"-1234 567", u"'-1234 567"},
        {u"-1,2,3", u"'-1,2,3"},
        // Numbers are figures, not formulas.
        {u"-3", u"-3"},
        {u"+4", u"+4"},
        {u"-3,5", u"-3,5"},
        {u"-0.25", u"-0.25"},
        {u"-12 345", u"-12 345"},
        {u"-12\u00A0345,75", u"-12\u00A0345,75"},
        {u"-1\u202F234\u202F567", u"-1\u202F234\u202F567"},
        // Only the first character counts.
        {u"a=b", u"a=b"},
        {u" =1", u" =1"},
        {u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ProtegerFormuleTableur(c.Champ), c.Attendu) << Utf16VersUtf8(c.Champ);
}

TEST(ProtectionFormules, LaCopieProtegeChaqueCelluleLaRechercheGardeLeTexte) {
    ListeCopie l(1, 3);
    l.Cellules[{0, 1}] = u"=HYPERLINK(\"x\")";
    l.Cellules[{1, 1}] = u"-3";
    l.Cellules[{2, 1}] = u"@cmd";
    l.Colonnes[2]->TitreCourt = l.Colonnes[2]->TitreLong = u"+Total";
    l.Liste->SetNombreFixedBottomRows(1);
    l.Colonnes[0]->TexteBas = [](std::int32_t, std::int32_t) { return String(u"=1"); };
    l.Colonnes[1]->TexteBas = [](std::int32_t, std::int32_t) { return String(u"-2"); };
    l.Liste->CopierListe(-1);
    // Guarded before it is quoted: the apostrophe stands inside the quotes.
    EXPECT_EQ(Clipboard().AsText(),
              u"A\tB\t'+Total\r\n\"'=HYPERLINK(\"\"x\"\")\"\t-3\t'@cmd\r\n"
              u"'=1\t-2\t\r\n");
    // The search bar's words are the texts as shown.
    const std::vector<String> mots =
        l.Grille->ExporterLignes(u' ', nullptr, nullptr, -1, false, false);
    ASSERT_GE(mots.size(), 2u);
    EXPECT_EQ(mots[1], u"\"=HYPERLINK(\"\"x\"\")\" -3 @cmd");
}

// --- The export button -----------------------------------------------------------------

TEST(CopieListe, PreparerBoutonExportLeMontreAvecSonMenu) {
    ListeCopie l;
    l.Liste->SetAvecBoutonExportCSV(false);
    l.Liste->PreparerBoutonExport();
    ASSERT_NE(l.BoutonExport(), nullptr);
    EXPECT_TRUE(l.BoutonExport()->Visible());
    TVXAscenseurVListe& bande = *l.Liste->AscenseurVertical();
    ASSERT_NE(bande.ItemCopierCSV(), nullptr);
    bande.ItemCopierCSV()->Click();
    EXPECT_EQ(l.Message(), kListeCopiee);
    // The menu is made again, not added to.
    l.Liste->PreparerBoutonExport();
    EXPECT_EQ(bande.MenuCSV()->Items().Count(), 2);
    l.Grille->SelectionnerLigne(1);
    bande.ItemCopierSelectionCSV()->Click();
    EXPECT_EQ(Clipboard().AsText(), u"A\tB\tC\tD\r\nA-1\tB-1\tC-1\tD-1\r\n");
    EXPECT_EQ(l.Message(), kSelectionCopiee);
}

}  // namespace
}  // namespace vx
