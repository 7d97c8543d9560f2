/*
 * Checks the column description TAbstractInfoColonneBase without a grid: what its constructors
 * set, how its setters affect other properties, and what its virtual methods answer when nothing
 * overrides them. Some setters change a second property as well, so the tests also read the
 * neighbouring fields after a call. A width in characters needs a measuring override, which
 * TColonneEssai supplies. Names are checked at construction, and a bad one throws.
 */
#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "ui/lists/ExceptionsListe.h"
#include "ui/lists/TypeInfoColonne.h"

namespace vx {
namespace {

// A column whose width in characters is 7 pixels a character, as the
// grid's column measures it.
class TColonneEssai : public TAbstractInfoColonneBase {
public:
    using TAbstractInfoColonneBase::TAbstractInfoColonneBase;
    // SetNombreDefaultChar gets the new Largeur from here, so 12 characters give 84; the base
    // class answers 0.
    std::int32_t GetLargeurDefaultAuDPI() override { return 7 * FNombreDefaultChar; }
};

TEST(TAbstractInfoColonneBase, ChaqueConstructeurPartDesValeursParDefaut) {
    // The overloads differ by the type and place of the width: pixels before the hint, a character
    // count after it, or a sample text before it. The last one takes neither titles nor a
    // visibility flag.
    TAbstractInfoColonneBase pixels(u"Nom", u"N", u"Nom complet", 120, u"bulle", true);
    TAbstractInfoColonneBase caracteres(u"Nom", u"N", u"Nom complet", u"bulle", 12, true);
    TAbstractInfoColonneBase exemple(u"Nom", u"N", u"Nom complet", u"Dupont-Durand", u"bulle",
                                     true);
    TAbstractInfoColonneBase simple(u"Nom", 80, u"bulle");
    for (TAbstractInfoColonneBase* c : {&pixels, &caracteres, &exemple, &simple}) {
        EXPECT_EQ(c->NombreMinChar, 3);
        EXPECT_EQ(c->NombreMaxChar, 100);
        EXPECT_EQ(c->Borders, (TColonneBorders{cbLeft, cbRight}));
        EXPECT_TRUE(c->DrawLines);
        EXPECT_TRUE(c->DrawTitleLine);
        EXPECT_EQ(c->TitrePicTxtPosition(), ptpRightPicCenterTxt);
        EXPECT_FALSE(c->Ornafont().Initialized());
        EXPECT_EQ(c->Nom, u"Nom");
        EXPECT_EQ(c->HintCelluleTitre(), u"bulle");
        EXPECT_TRUE(c->Autorisee);
        EXPECT_TRUE(c->Editable());
        EXPECT_FALSE(c->Fixed());
    }
}

TEST(TAbstractInfoColonneBase, LesConstructeursPrennentLaLargeurQuOnLeurDonne) {
    TAbstractInfoColonneBase pixels(u"A", u"", u"", 120, u"", true);
    EXPECT_EQ(pixels.Largeur, 120);
    EXPECT_EQ(pixels.LargeurDefautDPI96(), 120);
    EXPECT_TRUE(pixels.ToujoursVisible);

    // Built from a count or a sample text, a column keeps that source and its Largeur is still 0.
    TAbstractInfoColonneBase caracteres(u"B", u"", u"", u"", 12, false);
    EXPECT_EQ(caracteres.NombreDefaultChar(), 12);
    EXPECT_EQ(caracteres.Largeur, 0);
    EXPECT_FALSE(caracteres.ToujoursVisible);

    TAbstractInfoColonneBase exemple(u"C", u"", u"", u"Dupont-Durand", u"", true);
    EXPECT_EQ(exemple.ChaineLargeurInitialeUC, u"Dupont-Durand");
    EXPECT_EQ(exemple.Largeur, 0);
    EXPECT_EQ(exemple.LargeurDefautDPI96(), 0);

    TAbstractInfoColonneBase simple(u"D", 80, u"");
    EXPECT_EQ(simple.Largeur, 80);
    EXPECT_EQ(simple.LargeurDefautDPI96(), 80);
    EXPECT_TRUE(simple.TitreCourt.empty());
    EXPECT_TRUE(simple.TitreLong.empty());
    EXPECT_FALSE(simple.ToujoursVisible);
}

TEST(TAbstractInfoColonneBase, UnTitreSeulSertDeLAutre) {
    struct Cas {
        String Court, Long, CourtAttendu, LongAttendu;
    };
    const Cas cas[] = {
        {u"", u"Nom complet", u"Nom complet", u"Nom complet"},
        {u"N", u"", u"N", u"N"},
        {u"N", u"Nom complet", u"N", u"Nom complet"},
        {u"", u"", u"", u""},
    };
    for (const Cas& c : cas) {
        TAbstractInfoColonneBase colonne(u"Nom", c.Court, c.Long, 50, u"", false);
        EXPECT_EQ(colonne.TitreCourt, c.CourtAttendu);
        EXPECT_EQ(colonne.TitreLong, c.LongAttendu);
        // The arguments are swapped on purpose: DefinirTitres takes short then long, and fills an
        // empty title from the other as the constructor does. With "N" and an empty title, either
        // order leaves "N" in both.
        colonne.DefinirTitres(c.Long, c.Court);
        EXPECT_EQ(colonne.TitreCourt, c.LongAttendu);
        EXPECT_EQ(colonne.TitreLong, c.CourtAttendu);
    }
}

TEST(TAbstractInfoColonneBase, FigerUneColonneLaRendMasquableSansRetour) {
    TAbstractInfoColonneBase colonne(u"Nom", u"N", u"", 50, u"", true);
    colonne.SetFixed(true);
    EXPECT_TRUE(colonne.Fixed());
    EXPECT_FALSE(colonne.ToujoursVisible);
    // Fixing the column cleared ToujoursVisible, and releasing it does not bring the flag back.
    colonne.SetFixed(false);
    EXPECT_FALSE(colonne.Fixed());
    EXPECT_FALSE(colonne.ToujoursVisible);
}

TEST(TAbstractInfoColonneBase, UneLargeurEnCaracteresSuitLaColonneSaufSiElleEstLue) {
    TColonneEssai colonne(u"Nom", u"N", u"", u"", 10, false);
    colonne.Largeur = 55;
    // A count of 0 is stored but leaves the width alone; applying 7 * 0 would have wiped the 55.
    colonne.SetNombreDefaultChar(0);
    EXPECT_EQ(colonne.Largeur, 55);
    EXPECT_EQ(colonne.NombreDefaultChar(), 0);

    colonne.ChaineLargeurInitialeUC = u"exemple";
    // A positive count takes over from the sample text as the source of the width, so the text is
    // emptied and Largeur becomes 7 * 12 = 84.
    colonne.SetNombreDefaultChar(12);
    EXPECT_EQ(colonne.Largeur, 84);
    EXPECT_TRUE(colonne.ChaineLargeurInitialeUC.empty());

    TColonneEssai pixels(u"Px", u"N", u"", 120, u"", false);
    // The count also displaces the pixel default: the 120 falls to 0 and the width becomes 7 * 4 =
    // 28.
    pixels.SetNombreDefaultChar(4);
    EXPECT_EQ(pixels.LargeurDefautDPI96(), 0);
    EXPECT_EQ(pixels.Largeur, 28);

    TColonneEssai lue(u"Lue", u"N", u"", 120, u"", false);
    // Must come before the count is set: the 120 then counts as a saved width, and
    // SetNombreDefaultChar updates the count without touching Largeur. The computed default of 84
    // can still be read.
    lue.SetLargeurLuePersistance();
    lue.SetNombreDefaultChar(12);
    EXPECT_EQ(lue.Largeur, 120);
    EXPECT_EQ(lue.NombreDefaultChar(), 12);
    EXPECT_EQ(lue.LargeurDefaultAuDPI(), 84);
}

TEST(TAbstractInfoColonneBase, UneColonneQuiFinitUnBlocNeTraceRienSousSonTitre) {
    TAbstractInfoColonneBase colonne(u"Nom", 50, u"");
    // Passing false first shows that the call alone does not clear DrawTitleLine; passing true
    // does.
    colonne.SetIsListBreaker(false);
    EXPECT_TRUE(colonne.DrawTitleLine);
    colonne.SetIsListBreaker(true);
    EXPECT_TRUE(colonne.IsListBreaker());
    EXPECT_FALSE(colonne.DrawTitleLine);
}

TEST(TAbstractInfoColonneBase, LesOperationsVirtuellesSontNeutres) {
    TAbstractInfoColonneBase colonne(u"Nom", 50, u"bulle titre");
    TListKlxDrawState etat{gdSelected};
    TypeInfosCell cellule = TypeInfosCell::CreateStd(u"inchangée", taLeftJustify, u"");
    // The base class describes no cell: it returns false and leaves both the state and the cell as
    // they were.
    EXPECT_FALSE(colonne.GetInfosCell(1, etat, cellule));
    EXPECT_EQ(cellule.FTexte, u"inchangée");
    EXPECT_EQ(etat, TListKlxDrawState{gdSelected});
    EXPECT_EQ(colonne.GetCanvas(), nullptr);
    EXPECT_EQ(colonne.GetLargeurDefaultAuDPI(), 0);
    const TypeInfoCumul cumul = TypeInfoCumul::CreateLevel(false, 1, 2, dcLigne);
    EXPECT_FALSE(colonne.EstColonneRetraitCumul(0, cumul));
    EXPECT_FALSE(colonne.EstColonneCelluleCumul(0, cumul));
    TypeInfoCumul cumulModifiable = cumul;
    EXPECT_TRUE(colonne.CompleterInfosCumul(1, cumulModifiable, cellule));
    // Starts true so that the check below proves the base overlay writes false.
    bool rafraichir = true;
    colonne.DessinerCelluleOverlay(0, 0, {}, nullptr, false, rafraichir);
    EXPECT_FALSE(rafraichir);
    EXPECT_EQ(colonne.GetActionEdition(1, 0), aeDblClick);
    EXPECT_EQ(colonne.HintFixedBottomRow(0), u"");
    EXPECT_EQ(colonne.HintFixedRightCol(0), u"");
    EXPECT_EQ(colonne.GetFixedBottomCursor(0, 0, 0, 0), crDefault);
    EXPECT_EQ(colonne.GetFixedRightCursor(0, 0, 0, 0), crDefault);
    EXPECT_EQ(colonne.HintCelluleTitre(), u"bulle titre");
    EXPECT_TRUE(colonne.EditableAvecProcedureEdition());
    colonne.SetEditable(false);
    EXPECT_FALSE(colonne.Editable());
    EXPECT_FALSE(colonne.EditableAvecProcedureEdition());
}

TEST(TAbstractInfoColonneBase, LesNiveauxExtremesDesCellulesGardees) {
    TAbstractInfoColonneBase colonne(u"Nom", 50, u"");
    // Starting from 0 makes the -1 visible as a value the call writes when it finds no level.
    std::int32_t min = 0, max = 0;
    EXPECT_FALSE(colonne.GetNiveauxExtremes(0, min, max));
    EXPECT_EQ(min, -1);
    EXPECT_EQ(max, -1);
    for (std::int32_t niveau : {2, 0, 3, 1}) {
        TypeInfosCell c;
        c.Level = niveau;
        colonne.FStatInfosCell.push_back(c);
    }
    // The first argument is the index the scan starts from. The levels are 2, 0, 3, 1, so index 2
    // sees 3 and 1 and gives 1 to 3, while index 4 is past the end and fails.
    EXPECT_TRUE(colonne.GetNiveauxExtremes(0, min, max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 3);
    EXPECT_TRUE(colonne.GetNiveauxExtremes(2, min, max));
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 3);
    EXPECT_FALSE(colonne.GetNiveauxExtremes(4, min, max));
    EXPECT_EQ(min, -1);
    EXPECT_EQ(max, -1);
    // A level of -1 does not count: from index 3 this is the one cell left, so the call fails as
    // it does on an empty range.
    colonne.FStatInfosCell[3].Level = -1;
    EXPECT_FALSE(colonne.GetNiveauxExtremes(3, min, max));
    EXPECT_EQ(min, -1);
}

TEST(TAbstractInfoColonneBase, LeTitrePrendUneImageOuUnGlypheAvecSaPlace) {
    TAbstractInfoColonneBase colonne(u"Nom", 50, u"");
    const TypeInfoChar glyphe = TypeInfoChar::CreateBaseString(u"\uE020", clBlack, efsNormal);
    colonne.ParametrerOrnafontTitre(glyphe, ptpCenterPicLeftTxt);
    EXPECT_EQ(colonne.Ornafont(), glyphe);
    EXPECT_EQ(colonne.TitrePicTxtPosition(), ptpCenterPicLeftTxt);
    // The position is updated even though the image is null.
    colonne.ParametrerImageTitre(nullptr, ptpLeftPicCenterTxt);
    EXPECT_EQ(colonne.TitrePicTxtPosition(), ptpLeftPicCenterTxt);
}

TEST(TAbstractInfoColonneBase, UnNomAvecUnPointEstRefuse) {
    // The name is a key of the saved layouts' dotted paths ("Nom.TailleEnPX").
    EXPECT_TRUE(NomColonneValide(u"ColSA_Type"));
    EXPECT_FALSE(NomColonneValide(u"Eleve.Nom"));
    tests::AttendreErreur<EInvalidListOperation>(
        [] { TAbstractInfoColonneBase colonne(u"Eleve.Nom", 50, u""); },
        u"Le nom de colonne « Eleve.Nom » est invalide : il ne peut pas contenir de point.");
    // This goes through the character-count constructor, where the case above uses the short one,
    // so both refuse a dot.
    EXPECT_THROW(TAbstractInfoColonneBase(u".", u"", u"", u"", 3, false), EInvalidListOperation);
}

}  // namespace
}  // namespace vx
