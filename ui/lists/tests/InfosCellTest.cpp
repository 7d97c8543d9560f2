/*
 * Checks the cell description record and the basic types of the list. Each factory of
 * TypeInfosCell starts from a clean record and fills the fields of its kind; later calls such as
 * AddElementsToCell, SetFontStyle, SetElementInfo or ConvertToStat then change it under rules that
 * depend on that kind. The text given by ToString is cached in the record, so replacing or
 * normalising a cell must also renew that text.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/lists/TypesListeVelmont.h"

namespace vx {
namespace {

// These numbers are the stored form of the sets and enumerations. Inserting or moving an
// enumerator would shift them and change the meaning of values already stored.
TEST(TypesListe, LesOptionsParDefautSontCellesQueLaGrilleStocke) {
    // 4111: the four kinds of grid lines and live scrolling.
    const std::uint8_t* o = kListOptionsDefaut.Octets();
    // The set is read as two bytes, low one first: 15 + 16 * 256 = 4111, which is bits 0 to 3 and
    // bit 12.
    EXPECT_EQ(o[0] | (o[1] << 8), 4111);
    EXPECT_EQ(kKlxOptionsDefaut.Octets()[0], 1);
    EXPECT_EQ(static_cast<int>(dwDrawCtrl), 17);
    EXPECT_EQ(static_cast<int>(AvecSelectionFixedCol), 7);
    EXPECT_EQ(static_cast<int>(gdNotEditable), 4);
}

TEST(TListCoord, ComparerLesDeuxCoordonnees) {
    EXPECT_EQ(TListCoord::Create(2, 3), TListCoord::Create(2, 3));
    // Swapped coordinates must differ, which a comparison of sums or of unordered pairs would
    // miss.
    EXPECT_NE(TListCoord::Create(2, 3), TListCoord::Create(3, 2));
    EXPECT_NE(TListCoord::Create(2, 3), TListCoord::Create(2, 4));
}

// Fills a record with values of another kind, then assigns a number to it and looks for anything
// left behind.
TEST(TypeInfosCell, UnConstructeurRepartDUneCelluleVide) {
    TypeInfosCell sale = TypeInfosCell::CreateTel(u"33", u"01", ftNone);
    sale.FHint = u"bulle";
    sale.Level = 3;
    sale.CustomExportCSV = u"csv";
    sale.AddElementsToCell({TElementInfo::CreatePng(u"P", u"", vaTop)}, taLeftJustify);
    // Asking for the text here also fills the cache, which the last check of this test depends on.
    EXPECT_EQ(sale.ToString(iceDefault), u"(33) 01");
    sale = TypeInfosCell::CreateNombre(2, 1);
    EXPECT_EQ(sale.FDrawCell, dwNombre);
    EXPECT_TRUE(sale.FHint.empty());
    EXPECT_TRUE(sale.FPrefix.empty());
    EXPECT_EQ(sale.Level, 0);
    EXPECT_TRUE(sale.CustomExportCSV.empty());
    EXPECT_TRUE(sale.FLeftElementInfos.empty());
    EXPECT_EQ(sale.FTxtHAlign, taRightJustify);
    EXPECT_EQ(sale.FVAlign, vaCenter);
    EXPECT_EQ(sale.FFontColor, clBlack);
    // The text cached by the record it replaced is gone too.
    EXPECT_EQ(sale.ToString(iceDefault), u"2,0");
}

TEST(TypeInfosCell, LesConstructeursPlacentLeursChamps) {
    // A total is bold and has no colour of its own (clNone), unlike a number, which is black.
    const TypeInfosCell total = TypeInfosCell::CreateTotal(u"42", tsLightTotal);
    EXPECT_EQ(total.FDrawCell, dwTotal);
    EXPECT_EQ(total.FTexte, u"42");
    EXPECT_EQ(total.FTotalStyle, tsLightTotal);
    EXPECT_EQ(total.FFontColor, clNone);
    EXPECT_EQ(total.FFontStyle, TFontStyles{fsBold});
    EXPECT_EQ(total.FTxtHAlign, taRightJustify);

    const TypeInfosCell val = TypeInfosCell::CreateValTexte(0.75, u"kg", u"3/4 kg", 2);
    EXPECT_EQ(val.FDrawCell, dwValTexte);
    EXPECT_EQ(val.FPrecision, 2);
    EXPECT_EQ(val.FTxtHAlign, taRightJustify);

    // The resource name is kept twice, in FNomRes and in the single picture element; the two
    // alignments given are distinct, so the test would notice if they were exchanged.
    const TypeInfosCell image =
        TypeInfosCell::CreateImage(u"RES", taCenter, u"bulle", vaBottom, u"t", taLeftJustify);
    EXPECT_EQ(image.FNomRes, u"RES");
    EXPECT_EQ(image.FSingleElementInfo.FKind, pkPng);
    EXPECT_EQ(image.FSingleElementInfo.FText, u"RES");
    EXPECT_EQ(image.FSingleElementInfo.FHint, u"bulle");
    EXPECT_EQ(image.FSinglePicHAlign, taCenter);
    EXPECT_EQ(image.FVAlign, vaBottom);

    // A rectangle and a position do not make a described cell: with no kind chosen, Initialized
    // stays false.
    const TypeInfosCell defaut = TypeInfosCell::DefaultInfoCell({1, 2, 3, 4}, {5, 6});
    EXPECT_FALSE(defaut.Initialized());
    EXPECT_EQ(defaut.FCellRect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(defaut.FCellPos, (TPoint{5, 6}));
}

// Adding elements to an undescribed cell makes it dwCustom, so that it counts as described. A cell
// that already has a kind keeps it, and the elements go to the list that matches the alignment
// given.
TEST(TypeInfosCell, AjouterDesElementsDecritUneCelluleQuiNeLEtaitPas) {
    TypeInfosCell vide;
    vide.AddElementsToCell({TElementInfo::CreatePng(u"P", u"", vaTop)}, taCenter);
    EXPECT_EQ(vide.FDrawCell, dwCustom);
    EXPECT_EQ(vide.FCenterElementInfos.size(), 1u);
    TypeInfosCell texte = TypeInfosCell::CreateStd(u"t", taLeftJustify, u"");
    texte.AddElementsToCell({TElementInfo::CreatePng(u"P", u"", vaTop)}, taRightJustify);
    EXPECT_EQ(texte.FDrawCell, dwTexte);
    EXPECT_EQ(texte.FRightElementInfos.size(), 1u);
}

// For the statistics, numbers go right, dates, times, durations and links go left, and links alone
// are coloured and underlined. A plain text keeps its own alignment and colour, as the last row
// shows with its centred red text.
TEST(TypeInfosCell, ConvertToStatAligneEtColoreSelonLeGenre) {
    struct Cas {
        const char* Nom;
        TypeInfosCell Cellule;
        TAlignment Alignement;
        TColor Couleur;
        bool Souligne;
    };
    const Cas cas[] = {
        {"nombre", TypeInfosCell::CreateNombre(1, 0), taRightJustify, clBlack, false},
        {"valeur", TypeInfosCell::CreateValTexte(1, u"", u"", 0), taRightJustify, clBlack, false},
        {"date", TypeInfosCell::CreateDate(1, 0), taLeftJustify, clBlack, false},
        {"heure", TypeInfosCell::CreateTime(0.5), taLeftJustify, clBlack, false},
        {"durée", TypeInfosCell::CreateDuree(0.5, nullptr), taLeftJustify, clBlack, false},
        {"courriel", TypeInfosCell::CreateMail(u"a@b"), taLeftJustify, kCouleurLienStat, true},
        {"lien", TypeInfosCell::CreateLink(u"x", nullptr), taLeftJustify, kCouleurLienStat, true},
        {"texte centré", TypeInfosCell::CreateStd(u"x", taCenter, u""), taCenter, clRed, false},
    };
    // Each case is taken by copy because the table is const and the cell is changed below.
    for (Cas c : cas) {
        SCOPED_TRACE(c.Nom);
        // Red is given to each cell, so a black result proves that the conversion reset the
        // colour, and the red one that it left it alone.
        c.Cellule.FFontColor = clRed;
        c.Cellule.FVAlign = vaTop;
        c.Cellule.Alterne = true;
        c.Cellule.NonEditable = true;
        c.Cellule.ColSpan = 3;
        c.Cellule.FTotalStyle = tsAverage;
        c.Cellule.ConvertToStat();
        EXPECT_EQ(c.Cellule.FTxtHAlign, c.Alignement);
        EXPECT_EQ(c.Cellule.FFontColor, c.Couleur);
        EXPECT_EQ(c.Cellule.FFontStyle.Contient(fsUnderline), c.Souligne);
        EXPECT_EQ(c.Cellule.FVAlign, vaCenter);
        EXPECT_FALSE(c.Cellule.Alterne);
        EXPECT_FALSE(c.Cellule.NonEditable);
        EXPECT_EQ(c.Cellule.ColSpan, 0);
        // tsDarkTotal is the style a cell returns to, replacing the tsAverage set above.
        EXPECT_EQ(c.Cellule.FTotalStyle, tsDarkTotal);
    }
}

// The style of phone, mail and link cells is fixed: SetFontStyle ignores the request without
// raising.
TEST(TypeInfosCell, LeStyleDesLiensNeChangePas) {
    for (TypeInfosCell c :
         {TypeInfosCell::CreateTel(u"1", u"2", ftNone), TypeInfosCell::CreateMail(u"a"),
          TypeInfosCell::CreateLink(u"l", nullptr)}) {
        c.SetFontStyle({fsBold});
        EXPECT_TRUE(c.FFontStyle.EstVide());
    }
    TypeInfosCell texte = TypeInfosCell::CreateStd(u"t", taLeftJustify, u"");
    texte.SetFontStyle({fsItalic});
    EXPECT_EQ(texte.FFontStyle, TFontStyles{fsItalic});
}

TEST(TypeInfosCell, SeulesLesCellulesAImageUniquePrennentUnElement) {
    const TElementInfo png = TElementInfo::CreatePng(u"NEUF", u"", vaTop);
    TypeInfosCell image =
        TypeInfosCell::CreateImage(u"VIEUX", taLeftJustify, u"", vaTop, u"", taLeftJustify);
    // Accepted here because an image cell has a single picture; the text cell below ignores the
    // same call and its element stays pkEmpty.
    image.SetElementInfo(png);
    EXPECT_EQ(image.FSingleElementInfo.FText, u"NEUF");
    TypeInfosCell texte = TypeInfosCell::CreateStd(u"t", taLeftJustify, u"");
    texte.SetElementInfo(png);
    EXPECT_EQ(texte.FSingleElementInfo.FKind, pkEmpty);
}

// The glyph goes to the two kinds drawn with a character. For a PNG the call has no effect, and
// its FInfoChar stays uninitialised.
TEST(TElementInfo, LeGlypheNeVaQuAuxElementsQuiEnOntUn) {
    const TypeInfoChar glyphe = TypeInfoChar::CreateBaseString(u"\uE010", clBlack, efsNormal);
    TElementInfo orna = TElementInfo::CreateOrnafont({}, vaTop);
    TElementInfo forme = TElementInfo::CreateShapeOrnafont({}, {}, vaTop);
    TElementInfo png = TElementInfo::CreatePng(u"P", u"", vaTop);
    orna.SetInfoChar(glyphe);
    forme.SetInfoChar(glyphe);
    png.SetInfoChar(glyphe);
    EXPECT_EQ(orna.FInfoChar, glyphe);
    EXPECT_EQ(forme.FInfoChar, glyphe);
    EXPECT_FALSE(png.FInfoChar.Initialized());
}

TEST(NormaliserTexte, MetEnMinusculesSansAccents) {
    TypeInfosCell c = TypeInfosCell::CreateStd(U8("École ÉLÈVE Noël"), taLeftJustify, u"");
    // This first reading happens before the normalisation, so a text remembered from it would show
    // up in the last check.
    EXPECT_EQ(c.ToString(iceParseur), U8("École ÉLÈVE Noël"));
    c.NormaliserTexte();
    // Accents are removed as well as capitals: the capital accented "É" ends as a plain "e", and
    // "ë" does too.
    EXPECT_EQ(c.FTexte, u"ecole eleve noel");
    EXPECT_EQ(c.ToString(iceParseur), u"ecole eleve noel");
}

}  // namespace
}  // namespace vx
