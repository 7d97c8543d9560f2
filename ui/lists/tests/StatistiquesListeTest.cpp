/*
 * Checks how a list's cells are grouped for statistics, how minimum, maximum, sum, average and
 * count are computed, and how group keys are compared by value. The fixture installs French format
 * settings, since group captions are built from formatted text, and puts the former ones back
 * afterwards. Generer places the cells and runs GenererStats; the tests then read the groups, the
 * positions per group and the sorted table from the same generator. The tests of CalculerFonctions
 * need no generator: Table fills a TXiStatsData directly from cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "ui/lists/StatistiquesListe.h"

namespace vx {
namespace {

// The list's side of the generator: a list of one column, which the tests
// never ask for; only the generator's own operations are under test here.
class TFausseListe : public TGenStatsObject {
public:
    // Returns nothing to work on because the cells reach the generator through the second argument
    // of GenererStats, not through the list's columns.
    bool PreparerCellulesColonne(TAbstractInfoColonneBase*) override { return false; }
    void GetColonnes(TColonnesStats& AColonnes, String& ANomTri1, String& ANomTri2) override {
        AColonnes.clear();
        ANomTri1.clear();
        ANomTri2.clear();
    }
    String GetNomCellule(TPoint) override { return {}; }
    TAbstractInfoColonneBase* GetColonne(std::int32_t) override { return nullptr; }
    std::vector<String> GetNomsNiveaux() override { return {}; }
    void MettreEnEvidence(TAbstractInfoColonneBase*, TAbstractInfoColonneBase*) override {}
    void MarquerCellules(std::span<const TPoint>) override {}
};

class Statistiques : public ::testing::Test {
protected:
    void SetUp() override {
        // The current settings must be saved before they are replaced, or TearDown would put the
        // French ones back and leave them to later tests.
        FAvant = ParametresFormat();
        DefinirParametresFormat(TFormatSettings::Francais());
    }
    // GoogleTest runs this even after a failed ASSERT in the test body, so the settings do not
    // leak into the next test.
    void TearDown() override { DefinirParametresFormat(FAvant); }

    // Generates over the cells, placed in column 1 on rows 1, 2, ...
    const std::vector<TGroupedValues>& Generer(std::vector<TypeInfosCell> ACellules,
                                               std::int32_t ANiveau = -1) {
        // Overwrites the position the cells came with; a test that needs its own columns or rows
        // calls GenererStats itself. Cell i lands on row i + 1, while the positions per group are
        // counted from 0.
        for (std::size_t i = 0; i < ACellules.size(); ++i)
            ACellules[i].FCellPos = TPoint{1, static_cast<std::int32_t>(i) + 1};
        // The vector is a by-value parameter that ends with this call. What is returned is the
        // generator's own container, whose content changes at the next generation.
        FGen->GenererStats(ANiveau, &ACellules);
        return FGen->GetGroupes();
    }

    // A set loses the order of the groups; tests that care about order read GetGroupes.
    std::set<String> Libelles() const {
        std::set<String> libelles;
        for (const TGroupedValues& g : FGen->GetGroupes()) libelles.insert(g.FCaption);
        return libelles;
    }

    // Points into the generator's groups, so the result must not be kept across another Generer.
    // Null when no group has this caption, hence the ASSERT_NE before most uses.
    const TGroupedValues* Groupe(const String& ALibelle) const {
        for (const TGroupedValues& g : FGen->GetGroupes())
            if (g.FCaption == ALibelle) return &g;
        return nullptr;
    }

    // GoogleTest builds a new fixture for each test, so no groups carry over from one test to
    // another.
    RefPtr<TFausseListe> FGen{Creer<TFausseListe>()};
    TFormatSettings FAvant;
};

std::vector<TypeInfosCell> Nombres(const std::vector<double>& AValeurs, std::int32_t APrecision) {
    std::vector<TypeInfosCell> cellules;
    for (double v : AValeurs) cellules.push_back(TypeInfosCell::CreateNombre(v, APrecision));
    return cellules;
}

// 31 distinct values from 0 to 100 (0, 100 and 29 values between), then
// copies of 0.5 up to ATotal cells.
std::vector<double> TrenteEtUnDistinctes(std::size_t ATotal) {
    // The 29 values between run from 0.5 to 0.5 + 3.3 * 28 = 92.9. A total below 31 still gives
    // the 31 distinct values, as the loop only adds.
    std::vector<double> valeurs{0.0, 100.0};
    for (int i = 0; i < 29; ++i) valeurs.push_back(0.5 + 3.3 * i);
    while (valeurs.size() < ATotal) valeurs.push_back(0.5);
    return valeurs;
}

// The values span 100 and fall into intervals 10 wide. With 40 cells, 0.5 is there ten times: once
// among the distinct values and nine times as a copy.
TEST_F(Statistiques, DesNombresVariesSeGroupentParIntervallesDeDix) {
    Generer(Nombres(TrenteEtUnDistinctes(40), 1));

    std::set<String> attendus;
    // Eleven intervals, not ten: the lower bound belongs to its interval despite the caption's
    // strict sign, so 100 goes into the one from 100 to 110.
    for (int k = 0; k <= 10; ++k)
        attendus.insert(IntToStr(10 * k) + u",0 < X < " + IntToStr(10 * (k + 1)) + u",0");
    EXPECT_EQ(Libelles(), attendus);
    // The maximum opens an interval of its own; the groups add the values.
    ASSERT_NE(Groupe(u"100,0 < X < 110,0"), nullptr);
    EXPECT_DOUBLE_EQ(Groupe(u"100,0 < X < 110,0")->FValue, 100.0);
    // 0, 0.5 ten times, 3.8 and 7.1.
    ASSERT_NE(Groupe(u"0,0 < X < 10,0"), nullptr);
    // The next value, 0.5 + 3.3 * 3 = 10.4, already belongs to the following interval.
    EXPECT_NEAR(Groupe(u"0,0 < X < 10,0")->FValue, 5.0 + 3.8 + 7.1, 1e-9);
}

// The same 31 values and the same span as above, with 80 cells instead of 40: it is the share of
// repeated values that turns intervals off.
TEST_F(Statistiques, TropDeRepetitionsGardentLesTextesDesNombres) {
    Generer(Nombres(TrenteEtUnDistinctes(80), 1));

    EXPECT_EQ(Libelles().size(), 31u);
    // The letter X only appears in interval captions, so its absence shows that each group is
    // named after its number.
    for (const String& l : Libelles()) EXPECT_EQ(l.find(u"X"), String::npos);
    ASSERT_NE(Groupe(u"0,5"), nullptr);
    // 80 - 31 = 49 copies and the distinct one make 50 cells, and a group of numbers adds its
    // values.
    EXPECT_DOUBLE_EQ(Groupe(u"0,5")->FValue, 0.5 * 50);
    EXPECT_NE(Groupe(u"100,0"), nullptr);
}

TEST_F(Statistiques, UnNegatifTombeDansLIntervalleEnDessousDeZero) {
    // 31 distinct values from -0.5 to 9.5: a width of 1.
    std::vector<double> valeurs{-0.5, 9.5};
    // The values go from 0.1 to 0.1 + 0.3 * 28 = 8.5, which with the two ends makes 31 distinct
    // ones, as in the intervals test above.
    for (int i = 0; i < 29; ++i) valeurs.push_back(0.1 + 0.3 * i);
    Generer(Nombres(valeurs, 1));

    const auto& positions = FGen->GetPositionsParGroupe();
    ASSERT_TRUE(positions.contains(u"-1,0 < X < 0,0"));
    // -0.5 is the first cell, hence position 0, and is alone in its group. Rounding towards zero
    // would have put it together with 0.1 and the other values below 1.
    EXPECT_TRUE(positions.at(u"-1,0 < X < 0,0").IsEqual({0}));
    ASSERT_TRUE(positions.contains(u"9,0 < X < 10,0"));
    EXPECT_TRUE(positions.at(u"9,0 < X < 10,0").Contains(1));
}

std::vector<TypeInfosCell> Dates(const std::vector<Calendrier::TypeDate>& ADates) {
    std::vector<TypeInfosCell> cellules;
    for (const auto& d : ADates)
        cellules.push_back(TypeInfosCell::CreateDate(
            Calendrier::EncoderDate(d.Annee, d.Mois, d.Jour), DateFormat::kAnnee4Chiffres));
    return cellules;
}

// The span between the earliest and latest date picks the key. March 2023 to January 2024 gives
// month names, 2019 to 2024 gives years, and 5 January to 5 April, exactly three months, still
// gives days.
TEST_F(Statistiques, LesDatesSeGroupentSelonLEtendue) {
    struct Cas {
        const char* Nom;
        std::vector<Calendrier::TypeDate> Dates;
        std::map<String, double> Groupes;  // key and count
    };
    const Cas cas[] = {
        // Ten months: by month name, the same month of two years together.
        {"mois",
         {{2023, 3, 1}, {2023, 6, 15}, {2024, 1, 10}, {2023, 3, 20}},
         {{u"mars", 2}, {u"juin", 1}, {u"janv.", 1}}},
        {"mois sur deux ans", {{2023, 3, 1}, {2024, 3, 2}}, {{u"mars", 2}}},
        {"annees",
         {{2019, 5, 1}, {2021, 5, 1}, {2024, 2, 1}, {2019, 12, 31}},
         {{u"2019", 2}, {u"2021", 1}, {u"2024", 1}}},
        // Three months are not enough for months: the day of the month.
        {"jours", {{2023, 1, 5}, {2023, 4, 5}, {2023, 2, 10}}, {{u"5", 2}, {u"10", 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Generer(Dates(c.Dates));
        std::map<String, double> obtenus;
        // The value of a date group is its number of cells, not a sum: two dates in March give 2.
        // Going through a map leaves the order of the groups out of the comparison.
        for (const TGroupedValues& g : FGen->GetGroupes()) obtenus[g.FCaption] = g.FValue;
        EXPECT_EQ(obtenus, c.Groupes);
    }
}

TEST_F(Statistiques, UneDateNulleNAPasDeCle) {
    std::vector<TypeInfosCell> cellules = Dates({{2023, 1, 5}, {2023, 1, 6}});
    cellules.push_back(TypeInfosCell::CreateDate(0, DateFormat::kAnnee4Chiffres));
    Generer(cellules);
    ASSERT_NE(Groupe(u"<vide>"), nullptr);
    // The cell with date 0 is grouped with the empty ones instead of under a day, and keeps its
    // place in the list, the third.
    EXPECT_TRUE(FGen->GetPositionsParGroupe().at(u"<vide>").IsEqual({2}));
}

// 30 December 1899 is day zero of the usual serial date numbering, so only the time of day, a
// fraction below 1, is left in the value. Seconds not given are 0.
std::vector<TypeInfosCell> Heures(const std::vector<Calendrier::TypeHeure>& AHeures) {
    std::vector<TypeInfosCell> cellules;
    for (const auto& h : AHeures)
        cellules.push_back(TypeInfosCell::CreateTime(
            Calendrier::EncoderDateHeure(1899, 12, 30, h.Heure, h.Minute, h.Seconde, 0)));
    return cellules;
}

TEST_F(Statistiques, LesHeuresSeGroupentSelonLEtendue) {
    struct Cas {
        const char* Nom;
        std::vector<Calendrier::TypeHeure> Heures;
        std::set<String> Cles;
    };
    // Again the span decides. 10:58 to 11:05 is 7 minutes and groups by minute, although it
    // crosses an hour. 8:00 to 11:30 groups by hour, so 8:00 and 8:45 meet under 8. 10:00:05 to
    // 10:01:30 is 85 seconds and groups by second.
    const Cas cas[] = {
        {"minutes", {{10, 58}, {11, 0}, {11, 5}, {10, 59}}, {u"58", u"0", u"5", u"59"}},
        {"heures", {{8, 0}, {9, 15}, {11, 30}, {8, 45}}, {u"8", u"9", u"11"}},
        {"secondes", {{10, 0, 5}, {10, 1, 30}, {10, 1, 5}}, {u"5", u"30"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Generer(Heures(c.Heures));
        EXPECT_EQ(Libelles(), c.Cles);
    }
}

// Without the duration these two times, 7 minutes apart, would group by minute as 58 and 5. With
// one among the cells they group by hour, and the duration of half a day keeps its own text.
TEST_F(Statistiques, AvecDesDureesLesHeuresSeGroupentParHeure) {
    std::vector<TypeInfosCell> cellules = Heures({{10, 58}, {11, 5}});
    cellules.push_back(TypeInfosCell::CreateDuree(0.5, nullptr));
    Generer(cellules);
    EXPECT_EQ(Libelles(), (std::set<String>{u"10", u"11", u"12h00"}));
}

// Groups are sorted by falling value and only then coloured, so a colour belongs to a rank. The 3
// comes first in the input but gets the second colour.
TEST_F(Statistiques, LesGroupesVontDuPlusGrandAuPlusPetitAvecLaPalette) {
    const auto& groupes = Generer(Nombres({3, 2, 5}, 0));
    ASSERT_EQ(groupes.size(), 3u);
    struct Attendu {
        const char16_t* Cle;
        double Valeur;
        std::uint32_t Couleur;
    };
    const Attendu attendus[] = {{u"5", 5, 0xC0DCC0}, {u"3", 3, 0xFF6666}, {u"2", 2, 0x66FFFF}};
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(groupes[p].FCaption, attendus[p].Cle);
        EXPECT_DOUBLE_EQ(groupes[p].FValue, attendus[p].Valeur);
        EXPECT_EQ(groupes[p].FColor.Valeur(), attendus[p].Couleur);
        EXPECT_EQ(groupes[p].FType, dwNombre);
    }
}

// One column may mix types, and each group follows its own. Two cells of 4 weigh 8 and so come
// before the three texts "a", which weigh 3.
TEST_F(Statistiques, UnNombreSommeMaisUnTexteCompte) {
    Generer({TypeInfosCell::CreateNombre(4, 0), TypeInfosCell::CreateNombre(4, 0),
             TypeInfosCell::CreateStd(u"a", taLeftJustify, u""),
             TypeInfosCell::CreateStd(u"a", taLeftJustify, u""),
             TypeInfosCell::CreateStd(u"a", taLeftJustify, u""),
             TypeInfosCell::CreateStd(u"b", taLeftJustify, u"")});
    ASSERT_NE(Groupe(u"4"), nullptr);
    EXPECT_DOUBLE_EQ(Groupe(u"4")->FValue, 8);
    ASSERT_NE(Groupe(u"a"), nullptr);
    EXPECT_DOUBLE_EQ(Groupe(u"a")->FValue, 3);
    EXPECT_EQ(Groupe(u"a")->FType, dwTexte);
    EXPECT_EQ(FGen->GetGroupes().front().FCaption, u"4");
    EXPECT_TRUE(FGen->GetPositionsParGroupe().at(u"a").IsEqual({2, 3, 4}));
}

// Gives 2 * AParLettre + 1 cells: A0, A1 and so on, then the same with B, and last an empty text.
std::vector<TypeInfosCell> Textes(std::int32_t AParLettre) {
    std::vector<TypeInfosCell> cellules;
    for (char16_t lettre : {u'A', u'B'})
        for (std::int32_t i = 0; i < AParLettre; ++i)
            cellules.push_back(
                TypeInfosCell::CreateStd(String(1, lettre) + IntToStr(i), taLeftJustify, u""));
    cellules.push_back(TypeInfosCell::CreateStd(u"", taLeftJustify, u""));
    return cellules;
}

TEST_F(Statistiques, TrenteTextesDistinctsSeGroupentParPremiereLettre) {
    // 15 + 15 distinct texts and an empty one.
    Generer(Textes(15));
    EXPECT_EQ(Libelles(), (std::set<String>{u"A", u"B", u"<vide>"}));
    EXPECT_DOUBLE_EQ(Groupe(u"A")->FValue, 15);

    // One fewer: each text its own group.
    Generer(Textes(14));
    // 14 + 14 texts and the empty one.
    EXPECT_EQ(Libelles().size(), 29u);
    EXPECT_NE(Groupe(u"A13"), nullptr);
    EXPECT_NE(Groupe(u"<vide>"), nullptr);
}

// A green or grey tick counts as ticked, active or not. No box at all and an empty box both fall
// under the empty caption. The positions follow the order of the loop, starting from 0.
TEST_F(Statistiques, LesCasesCocheesFormentLeGroupeX) {
    std::vector<TypeInfosCell> cellules;
    for (TypeCocheSelec coche : {csPasDeCoche, csCocheVerteAvecCadre, csCocheGriseAvecCadre,
                                 csCocheVideAvecCadre, csCocheVerteInactiveAvecCadre,
                                 csCocheGriseInactiveAvecCadre, csCocheVideInactiveAvecCadre})
        cellules.push_back(TypeInfosCell::CreateCoche(coche, false));
    Generer(cellules);
    EXPECT_EQ(Libelles(), (std::set<String>{u"X", u"<vide>"}));
    EXPECT_TRUE(FGen->GetPositionsParGroupe().at(u"X").IsEqual({1, 2, 4, 5}));
    EXPECT_TRUE(FGen->GetPositionsParGroupe().at(u"<vide>").IsEqual({0, 3, 6}));
}

// The HTML cell gives neither a group nor a text but still takes up a position, so "mot" is at 1
// and not at 0. Closing the gap would make positions point at the wrong cells.
TEST_F(Statistiques, LesCellulesHtmlNeComptentPas) {
    Generer({TypeInfosCell::CreateHtmlStd(u"<b>gras</b>"),
             TypeInfosCell::CreateStd(u"mot", taLeftJustify, u"")});
    ASSERT_EQ(FGen->GetGroupes().size(), 1u);
    EXPECT_EQ(FGen->GetGroupes()[0].FCaption, u"mot");
    EXPECT_TRUE(FGen->GetPositionsParGroupe().at(u"mot").IsEqual({1}));
    EXPECT_TRUE(FGen->GetTextes().IsEqual({u"mot"}));
}

TEST_F(Statistiques, LesTextesSontRecalculesSansLeCacheDesCellules) {
    // Asking for the text in two modes first lets the cell remember it. The change of FTexte that
    // follows would go unseen if the generator relied on that memory, and the group would be
    // called "ancien".
    TypeInfosCell cellule = TypeInfosCell::CreateStd(u"ancien", taLeftJustify, u"");
    (void)cellule.ToString(iceStat);
    (void)cellule.ToString(iceDefault);
    cellule.FTexte = u"nouveau";
    Generer({cellule});
    EXPECT_NE(Groupe(u"nouveau"), nullptr);
    EXPECT_TRUE(FGen->GetTextes().IsEqual({u"nouveau"}));
}

TEST_F(Statistiques, LaTableGardeLesValeursRangeesParTypeColonneNiveau) {
    std::vector<TypeInfosCell> cellules{
        TypeInfosCell::CreateDate(45000, 0), TypeInfosCell::CreateNombre(1, 0),
        TypeInfosCell::CreateStd(u"t", taLeftJustify, u""), TypeInfosCell::CreateNombre(2, 0),
        TypeInfosCell::CreateNombre(3, 0)};
    // Places and levels are chosen so that the input order matches none of the sort criteria. The
    // generator is called directly because Generer would put all the cells in column 1.
    const TPoint places[] = {{1, 1}, {3, 1}, {1, 2}, {2, 1}, {2, 2}};
    const std::int32_t niveaux[] = {0, 0, 0, 1, 0};
    for (std::size_t i = 0; i < cellules.size(); ++i) {
        cellules[i].FCellPos = places[i];
        cellules[i].Level = niveaux[i];
    }
    FGen->GenererStats(-1, &cellules);

    const TXiStatsData& table = FGen->GetTableStats();
    std::vector<double> ordre;
    for (const TLigneData& l : table.Lignes()) ordre.push_back(l.FValue.FValue);
    // Numbers come before the date, although the date stands in column 1. Among numbers, column 2
    // comes before column 3, and within column 2 level 0 (the 3) comes before level 1 (the 2).
    EXPECT_EQ(ordre, (std::vector<double>{3, 2, 1, 45000}));
    EXPECT_EQ(table.Lignes()[0].FColonne, 2);
    EXPECT_EQ(table.Lignes()[1].FLevel, 1);
    EXPECT_EQ(table.NombreParType(dwNombre), 3);
    EXPECT_EQ(table.NombreParType(dwDate), 1);
    // The text cell has no row in the table; it only counts in the groups.
    EXPECT_EQ(table.NombreParType(dwTexte), 0);
    // Prepared for the statistics screens.
    EXPECT_EQ(table.Lignes()[3].FValue.FTxtHAlign, taLeftJustify);

    // A null pointer means "generate again from the cells already held", so the four rows are
    // still there. An empty vector is a real input and replaces them with nothing.
    FGen->GenererStats(-1, nullptr);
    EXPECT_EQ(FGen->GetTableStats().Lignes().size(), 4u);
    const std::vector<TypeInfosCell> aucune;
    FGen->GenererStats(-1, &aucune);
    EXPECT_TRUE(FGen->GetTableStats().Lignes().empty());
    EXPECT_EQ(FGen->GetTableStats().NombreParType(dwNombre), 0);
    EXPECT_TRUE(FGen->GetGroupes().empty());
}

// A level of 0 or more keeps only the cells of exactly that level, not those below it; -1, the
// default of Generer, takes them all.
TEST_F(Statistiques, UnNiveauDemandeNeGroupeQueSesCellules) {
    std::vector<TypeInfosCell> cellules = Nombres({1, 2, 3}, 0);
    cellules[1].Level = 1;
    for (std::int32_t niveau : {0, 1}) {
        SCOPED_TRACE(niveau);
        std::vector<TypeInfosCell> copie = cellules;
        FGen->GenererStats(niveau, &copie);
        const std::set<String> attendus =
            niveau == 0 ? std::set<String>{u"1", u"3"} : std::set<String>{u"2"};
        EXPECT_EQ(Libelles(), attendus);
    }
    Generer(cellules);
    EXPECT_EQ(Libelles(), (std::set<String>{u"1", u"2", u"3"}));
}

TEST_F(Statistiques, ViderOublieLesCellulesEtLesPositions) {
    Generer(Nombres({1, 2}, 0));
    // Positions are indexes into the cells, so they have to go together with them.
    FGen->Vider();
    EXPECT_TRUE(FGen->GetCellules().empty());
    EXPECT_TRUE(FGen->GetPositionsParGroupe().empty());
}

TEST_F(Statistiques, LeGenerateurSeDonneParSesDeuxInterfaces) {
    RefPtr<IInterface> objet(FGen->CommeInterface());
    IDataAccess* acces = nullptr;
    ASSERT_EQ(objet->QueryInterface(IDataAccess::IID, reinterpret_cast<void**>(&acces)), S_OK);
    // QueryInterface hands over a reference already counted for the caller. Adopter takes that one
    // over; adding another would keep the generator alive for good.
    auto accesRef = RefPtr<IDataAccess>::Adopter(acces);
    IDataSourceListe* source = nullptr;
    ASSERT_EQ(objet->QueryInterface(IDataSourceListe::IID, reinterpret_cast<void**>(&source)),
              S_OK);
    auto sourceRef = RefPtr<IDataSourceListe>::Adopter(source);
    const std::vector<TypeInfosCell> cellules = Nombres({7}, 0);
    // The cells go in through one interface and the groups come out through the other, which works
    // only if both belong to the same object.
    sourceRef->GenererStats(-1, &cellules);
    // The pages read the generator's own containers.
    EXPECT_EQ(&accesRef->GetGroupes(), &FGen->GetGroupes());
    ASSERT_EQ(accesRef->GetGroupes().size(), 1u);
    EXPECT_EQ(accesRef->GetGroupes()[0].FCaption, u"7");
}

// --- The five functions -----------------------------------------------------

TXiStatsData Table(std::vector<TypeInfosCell> ACellules) {
    // Rows keep the order of the cells, with no sorting or preparation by the generator, so the
    // results below depend on CalculerFonctions alone.
    TXiStatsData table;
    for (TypeInfosCell& c : ACellules) {
        TLigneData ligne;
        ligne.FColonne = c.FCellPos.X;
        ligne.FLevel = c.Level;
        ligne.FType = c.FDrawCell;
        ligne.FValue = c;
        table.Ajouter(ligne);
    }
    return table;
}

// With only negative values, a maximum that started from 0 would wrongly stay there.
TEST(CalculerFonctions, DeuxNegatifs) {
    const TXiStatsData table =
        Table({TypeInfosCell::CreateNombre(-3, 0), TypeInfosCell::CreateNombre(-1, 0)});
    TFuncResult r;
    ASSERT_TRUE(CalculerFonctions(table, dwNombre, 0, -1, r));
    EXPECT_DOUBLE_EQ(r[ftMin].FValue, -3);
    EXPECT_DOUBLE_EQ(r[ftMax].FValue, -1);
    EXPECT_DOUBLE_EQ(r[ftSum].FValue, -4);
    // Sum and average get two decimals even though the cells have none, so an average that is not
    // whole stays visible. The count gets none.
    EXPECT_EQ(r[ftSum].FPrecision, 2);
    EXPECT_DOUBLE_EQ(r[ftAvg].FValue, -2);
    EXPECT_EQ(r[ftAvg].FPrecision, 2);
    EXPECT_EQ(r[ftAvg].ToString(iceDefault), u"-2,00");
    EXPECT_DOUBLE_EQ(r[ftCnt].FValue, 2);
    EXPECT_EQ(r[ftCnt].FPrecision, 0);
    EXPECT_EQ(r[ftCnt].FDrawCell, dwNombre);
}

TEST(CalculerFonctions, FiltreParColonneEtParNiveau) {
    std::vector<TypeInfosCell> cellules{
        TypeInfosCell::CreateNombre(1, 0), TypeInfosCell::CreateNombre(10, 0),
        TypeInfosCell::CreateNombre(100, 0), TypeInfosCell::CreateDate(45000, 0)};
    cellules[0].FCellPos = {1, 1};
    cellules[1].FCellPos = {2, 1};
    cellules[2].FCellPos = {2, 2};
    cellules[2].Level = 1;
    cellules[3].FCellPos = {2, 3};
    const TXiStatsData table = Table(cellules);
    struct Cas {
        std::int32_t Colonne, Niveau;
        double Somme, Nombre;
    };
    // Column 0 and level -1 mean no filter: 1 + 10 + 100 = 111. Column 2 gives 110, level 0 gives
    // 1 + 10 = 11, and both filters together leave only 100. The date in column 2 is left out by
    // its type.
    const Cas cas[] = {{0, -1, 111, 3}, {2, -1, 110, 2}, {0, 0, 11, 2}, {2, 1, 100, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Colonne) + "/" + std::to_string(c.Niveau));
        TFuncResult r;
        ASSERT_TRUE(CalculerFonctions(table, dwNombre, c.Colonne, c.Niveau, r));
        EXPECT_DOUBLE_EQ(r[ftSum].FValue, c.Somme);
        EXPECT_DOUBLE_EQ(r[ftCnt].FValue, c.Nombre);
    }
}

TEST(CalculerFonctions, SansCelluleOuSansValeurRienQueDesZeros) {
    const TXiStatsData table = Table({TypeInfosCell::CreateNombre(5, 0)});
    struct Cas {
        TypeDrawCell Type;
        std::int32_t Colonne;
    };
    for (const Cas& c : {Cas{dwTexte, 0}, Cas{dwDate, 0}, Cas{dwNombre, 7}}) {
        TFuncResult r;
        // Leaves an old result in place to show that a call without matching cells clears it
        // instead of only answering false.
        r[ftSum] = TypeInfosCell::CreateNombre(9, 3);
        EXPECT_FALSE(CalculerFonctions(table, c.Type, c.Colonne, -1, r));
        for (const TypeInfosCell& x : r) {
            // The cleared results are plain numbers, even when texts or dates were asked for.
            EXPECT_EQ(x.FDrawCell, dwNombre);
            EXPECT_EQ(x.FValue, 0);
            EXPECT_EQ(x.FPrecision, 0);
        }
    }
}

// Adding dates has no meaning, so the sum is a date of 0, which displays as nothing. The average
// is still worked out from the real values: 1 and 3 January give the 2nd.
TEST(CalculerFonctions, LaSommeDeDatesEstLaDateZeroSansTexte) {
    const TXiStatsData table =
        Table({TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 1, 1), 0),
               TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 1, 3),
                                         DateFormat::kAnnee4Chiffres)});
    TFuncResult r;
    ASSERT_TRUE(CalculerFonctions(table, dwDate, 0, -1, r));
    EXPECT_EQ(r[ftSum].FDrawCell, dwDate);
    EXPECT_EQ(r[ftSum].FValue, 0);
    EXPECT_EQ(r[ftSum].ToString(iceDefault), u"");
    // The average takes the layout of the last row.
    EXPECT_DOUBLE_EQ(r[ftAvg].FValue, Calendrier::EncoderDate(2024, 1, 2));
    EXPECT_EQ(r[ftAvg].FDateFormat, DateFormat::kAnnee4Chiffres);
    EXPECT_DOUBLE_EQ(r[ftMin].FValue, Calendrier::EncoderDate(2024, 1, 1));
}

TEST(CalculerFonctions, LesDureesAjoutentHeuresEtMinutesAPart) {
    // Builds a duration as a number of days: 12 hours are 0.5.
    auto duree = [](int AJours, int AHeures, int AMinutes, int ASecondes) {
        return AJours + AHeures / 24.0 + AMinutes / 1440.0 + ASecondes / 86400.0;
    };
    const TXiStatsData table = Table({TypeInfosCell::CreateDuree(duree(1, 1, 50, 40), nullptr),
                                      TypeInfosCell::CreateDuree(duree(0, 0, 20, 40), nullptr)});
    TFuncResult r;
    ASSERT_TRUE(CalculerFonctions(table, dwDuree, 0, -1, r));
    // Seconds are dropped: 1 day 2h10, not 2h11.
    EXPECT_NEAR(r[ftSum].FValue, duree(1, 2, 10, 0), 1e-9);
    EXPECT_EQ(r[ftSum].FDrawCell, dwDuree);
    // The average is half of the sum already cut to minutes: 26 h 10 / 2 = 13 h 05. The maximum is
    // a cell's own value and keeps its seconds.
    EXPECT_NEAR(r[ftAvg].FValue, duree(1, 2, 10, 0) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(r[ftMax].FValue, duree(1, 1, 50, 40));

    const TXiStatsData heures = Table({TypeInfosCell::CreateTime(duree(0, 8, 0, 0)),
                                       TypeInfosCell::CreateTime(duree(0, 10, 30, 0))});
    ASSERT_TRUE(CalculerFonctions(heures, dwTime, 0, -1, r));
    // Times of day are treated like dates: no sum, but an average, here 9:15 between 8:00 and
    // 10:30. It therefore cannot be derived from the sum shown.
    EXPECT_EQ(r[ftSum].FValue, 0);
    EXPECT_EQ(r[ftSum].FDrawCell, dwTime);
    EXPECT_NEAR(r[ftAvg].FValue, duree(0, 9, 15, 0), 1e-9);
}

// The sum keeps the unit so that it displays like its cells: 1.5 + 2 = 3.5 kg.
TEST(CalculerFonctions, LesValeursAUniteGardentLeSuffixe) {
    const TXiStatsData table = Table({TypeInfosCell::CreateValTexte(1.5, u"kg", u"", 1),
                                      TypeInfosCell::CreateValTexte(2, u"kg", u"2 kg", 0)});
    TFuncResult r;
    ASSERT_TRUE(CalculerFonctions(table, dwValTexte, 0, -1, r));
    EXPECT_EQ(r[ftSum].FDrawCell, dwValTexte);
    EXPECT_DOUBLE_EQ(r[ftSum].FValue, 3.5);
    EXPECT_EQ(r[ftSum].FSuffix, u"kg");
    EXPECT_EQ(r[ftSum].FPrecision, 2);
    // The second cell carries the ready-made text "2 kg"; taken over into the sum, it would be
    // shown instead of 3.5.
    EXPECT_TRUE(r[ftSum].FTexte.empty());
    EXPECT_DOUBLE_EQ(r[ftAvg].FValue, 1.75);
}

// Only the value is filled in, as it is all these comparisons are about.
TGroupedValues Valeur(double AValeur) {
    TGroupedValues g;
    g.FValue = AValeur;
    return g;
}

TEST(DoubleComparer, LesPlusGrandsDAbordALaToleranceProche) {
    const std::map<String, TGroupedValues> dico{{u"a", Valeur(1.0)},
                                                {u"b", Valeur(1.0 + 1e-13)},
                                                {u"c", Valeur(2.0)},
                                                {u"z", Valeur(0.0)},
                                                {u"y", Valeur(5e-13)}};
    // The comparer is given keys and compares the values the dictionary holds for them. A negative
    // answer puts the larger value first, which is the order of the groups.
    const TDoubleComparer comparateur = TDoubleComparer::CreateDico(dico);
    EXPECT_LT(comparateur.Compare(u"c", u"a"), 0);
    EXPECT_GT(comparateur.Compare(u"a", u"c"), 0);
    EXPECT_EQ(comparateur.Compare(u"a", u"b"), 0);
    // Close to zero the tolerance has to be absolute: a purely relative one would see 0 and 5e-13
    // as different, since nothing is close to 0 in proportion.
    EXPECT_EQ(comparateur.Compare(u"z", u"y"), 0);
}

}  // namespace
}  // namespace vx
