/*
 * Pins the text a TypeInfosCell yields for four usages: default, statistics, parser and CSV. The
 * tests build cells through the Create functions, hang pictures on some with AddElementsToCell,
 * then compare ToString with the expected string. That string joins the cell's own text with what
 * its elements contribute, and the contribution depends on the usage. ToString keeps its result
 * per usage, so a cell edited after a read needs its cache emptied before the change shows.
 */
#include <gtest/gtest.h>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfosCell.h"

namespace vx {
namespace {

constexpr TypeInfoCellExport kTousLesUsages[] = {iceDefault, iceStat, iceParseur, iceCsv};

// The table is indexed by the enumerator's value, so its order must match the enum and a new usage
// needs an entry here.
String Nom(TypeInfoCellExport AType) {
    static const char16_t* const noms[] = {u"iceDefault", u"iceStat", u"iceParseur", u"iceCsv"};
    return noms[AType];
}

TEST(ToString, UneCocheNeDonneDuTexteQuAuxStatistiques) {
    struct Cas {
        TypeCocheSelec Coche;
        String Stat;
    };
    // In statistics an empty box, like no box, gives a single space rather than an empty string,
    // and inactive boxes read like active ones.
    const Cas cas[] = {
        {csPasDeCoche, u" "},
        {csCocheVerteAvecCadre, u"[X]"},
        {csCocheGriseAvecCadre, u"[/]"},
        {csCocheVideAvecCadre, u" "},
        {csCocheVerteInactiveAvecCadre, u"[X]"},
        {csCocheGriseInactiveAvecCadre, u"[/]"},
        {csCocheVideInactiveAvecCadre, u" "},
    };
    for (const Cas& c : cas) {
        for (TypeInfoCellExport usage : kTousLesUsages) {
            SCOPED_TRACE(Utf16VersUtf8(Nom(usage)) + " coche " + std::to_string(c.Coche));
            const TypeInfosCell cellule = TypeInfosCell::CreateCoche(c.Coche, false);
            EXPECT_EQ(cellule.ToString(usage), usage == iceStat ? c.Stat : String());
        }
    }
}

TEST(ToString, LeCacheEstTenuParUsage) {
    // A statistics pass over the same records must not leak "[X]" into the
    // CSV export that follows.
    const TypeInfosCell cellule = TypeInfosCell::CreateCoche(csCocheVerteAvecCadre, false);
    EXPECT_EQ(cellule.ToString(iceStat), u"[X]");
    EXPECT_EQ(cellule.ToString(iceCsv), u"");
    // Reading iceStat again after iceCsv shows that the empty CSV text did not replace the one
    // kept for statistics.
    EXPECT_EQ(cellule.ToString(iceStat), u"[X]");
}

TEST(ToString, LeCacheGardeLeTexteDejaCalculeJusquAuVidage) {
    TypeInfosCell cellule = TypeInfosCell::CreateStd(u"avant", taLeftJustify, u"");
    EXPECT_EQ(cellule.ToString(iceDefault), u"avant");
    // The first read stored "avant", so ToString does not notice this direct write. TexteCalcule
    // works from the current field, and ViderCacheTexte makes the next ToString do so too.
    cellule.FTexte = u"après";
    EXPECT_EQ(cellule.ToString(iceDefault), u"avant");
    EXPECT_EQ(cellule.TexteCalcule(iceDefault), u"après");
    cellule.ViderCacheTexte();
    EXPECT_EQ(cellule.ToString(iceDefault), u"après");
}

TEST(ToString, TexteParGenre) {
    struct Cas {
        const char* Nom;
        TypeInfosCell Cellule;
        String Attendu;
    };
    // Times and durations are in days: 8.5 / 24 reads 08h30, 5.0 / 1440 is five minutes, and 1.5
    // gives 36h00 because a duration's hours run past 24. Numbers are rounded to the requested
    // decimals, so 2.6 with none becomes 3. A typed text wins over the value, which is formatted
    // with its unit when that text is empty.
    const Cas cas[] = {
        {"texte", TypeInfosCell::CreateStd(u"Ecole", taLeftJustify, u"bulle"), u"Ecole"},
        {"nombre", TypeInfosCell::CreateNombre(1234.5, 2), u"1234,50"},
        {"nombre sans décimale", TypeInfosCell::CreateNombre(2.6, 0), u"3"},
        {"date",
         TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 3, 5),
                                   DateFormat::kAnnee4Chiffres),
         u"05/03/2024"},
        {"date nulle", TypeInfosCell::CreateDate(0, DateFormat::kAnnee4Chiffres), u""},
        {"heure", TypeInfosCell::CreateTime(8.5 / 24), u"08h30"},
        {"durée", TypeInfosCell::CreateDuree(1.5, nullptr), u"36h00"},
        {"durée courte", TypeInfosCell::CreateDuree(5.0 / 1440, nullptr), u"00h05"},
        {"valeur tapée", TypeInfosCell::CreateValTexte(0.75, u"kg", u"3/4 kg", 2), u"3/4 kg"},
        {"valeur sans texte", TypeInfosCell::CreateValTexte(0.75, u"kg", u"", 2), u"0,75 kg"},
        {"valeur sans unité", TypeInfosCell::CreateValTexte(15, u"", u"", 0), u"15"},
        {"téléphone", TypeInfosCell::CreateTel(u"33", u"0612345678", ftNone), u"(33) 0612345678"},
        {"téléphone par deux", TypeInfosCell::CreateTel(u"33", u"0612345678", ft2par2),
         u"(33) 06 12 34 56 78"},
        {"courriel", TypeInfosCell::CreateMail(u"a@b.fr"), u"a@b.fr"},
        {"lien", TypeInfosCell::CreateLink(u"http://x", nullptr), u"http://x"},
        {"html", TypeInfosCell::CreateHtmlStd(u"<b>gras</b>"), u""},
        {"total", TypeInfosCell::CreateTotal(u"12", tsDarkTotal), u""},
        {"non décrite", TypeInfosCell::DefaultInfoCell({}, {}), u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Cellule.ToString(iceDefault), c.Attendu);
    }
}

TEST(ToString, LHtmlNeSExporteQuEnCsv) {
    const TypeInfosCell cellule = TypeInfosCell::CreateHtmlStd(u"<b>gras</b>");
    // CSV gets the raw markup, tags included, where statistics and parser get nothing.
    EXPECT_EQ(cellule.ToString(iceCsv), u"<b>gras</b>");
    EXPECT_EQ(cellule.ToString(iceStat), u"");
    EXPECT_EQ(cellule.ToString(iceParseur), u"");
    EXPECT_EQ(cellule.ToHint(), VXHTMLUtils::AjouterMarqueurHTML(u"<b>gras</b>", 0));
}

TEST(ToHint, UnDocumentEnCacheDonneSonHtmlLesAutresCellulesLeurTexte) {
    auto document = std::make_shared<THtmlDocument>();
    document->FHTMLString = u"<i>mis en page</i>";
    TypeInfosCell cache = TypeInfosCell::CreateHtmlCache(document);
    // A decoy: the hint must come from the document's FHTMLString even when the cell has a text of
    // its own.
    cache.FTexte = u"<b>ignoré</b>";
    EXPECT_EQ(cache.ToHint(), VXHTMLUtils::AjouterMarqueurHTML(u"<i>mis en page</i>", 0));
    // The hint field is not the hint of the cell's text.
    EXPECT_EQ(TypeInfosCell::CreateStd(u"Dupont", taLeftJustify, u"bulle").ToHint(), u"Dupont");
    EXPECT_EQ(TypeInfosCell::CreateTime(8.5 / 24).ToHint(), u"08h30");
}

TEST(ToString, UnePngDonneSonNomAuxStatistiquesEtSaBulleAuCsv) {
    TypeInfosCell cellule = TypeInfosCell::CreateStd(u"Dupont", taLeftJustify, u"");
    cellule.AddElementsToCell({TElementInfo::CreatePng(u"PNG_ABSENT", u"absent", vaCenter)},
                              taRightJustify);
    // Statistics append a space and the picture's name, while CSV appends its hint with no
    // separator.
    EXPECT_EQ(cellule.ToString(iceStat), u"Dupont PNG_ABSENT");
    EXPECT_EQ(cellule.ToString(iceCsv), u"Dupontabsent");
    EXPECT_EQ(cellule.ToString(iceDefault), u"Dupont");
    EXPECT_EQ(cellule.ToString(iceParseur), u"Dupont");
}

TEST(ToString, LesElementsEncadrentLeTexteDansLOrdreGaucheCentreDroite) {
    TypeInfosCell cellule = TypeInfosCell::CreateStd(u"T", taLeftJustify, u"");
    // Elements are added right, centre, then left, so the expected order comes from alignment and
    // not from the calls: " G", the cell's "T", " C", then " D1" and " D2", which keep their order
    // within one call.
    cellule.AddElementsToCell({TElementInfo::CreatePng(u"D1", u"", vaCenter),
                               TElementInfo::CreatePng(u"D2", u"", vaCenter)},
                              taRightJustify);
    cellule.AddElementsToCell({TElementInfo::CreatePng(u"C", u"", vaCenter)}, taCenter);
    cellule.AddElementsToCell({TElementInfo::CreatePng(u"G", u"", vaCenter)}, taLeftJustify);
    EXPECT_EQ(cellule.ToString(iceStat), u" GT C D1 D2");
}

TEST(ToString, LeTexteCsvPersonnaliseResteEntoureDeSesElements) {
    TypeInfosCell cellule = TypeInfosCell::CreateNombre(3, 0);
    // Replaces the number's own text in CSV alone: the left picture's hint still comes first, and
    // the other usages keep "3".
    cellule.CustomExportCSV = u"trois";
    cellule.AddElementsToCell({TElementInfo::CreatePng(u"P", u"-bulle", vaCenter)}, taLeftJustify);
    EXPECT_EQ(cellule.ToString(iceCsv), u"-bulletrois");
    EXPECT_EQ(cellule.ToString(iceDefault), u"3");
    EXPECT_EQ(cellule.ToString(iceStat), u" P3");
}

TEST(ToString, UneImageJointSonTexteSelonSonAlignement) {
    // The two cells differ in the last argument alone: left puts the text before the image, right
    // puts it after. The image's name keeps its leading space either way, hence " REStexte".
    const TypeInfosCell gauche = TypeInfosCell::CreateImage(u"RES", taLeftJustify, u"bulle",
                                                            vaCenter, u"texte", taLeftJustify);
    const TypeInfosCell droite = TypeInfosCell::CreateImage(u"RES", taLeftJustify, u"bulle",
                                                            vaCenter, u"texte", taRightJustify);
    EXPECT_EQ(gauche.ToString(iceStat), u"texte RES");
    EXPECT_EQ(droite.ToString(iceStat), u" REStexte");
    EXPECT_EQ(droite.ToString(iceCsv), u"bulletexte");
    EXPECT_EQ(droite.ToString(iceDefault), u"texte");
}

TEST(ToString, UneFormeEtUnGlypheDonnentLeursTextes) {
    TShapeInfos forme;
    forme.FShape = csRect;
    forme.FText = u"A";
    forme.FHint = u"absent";
    const TypeInfosCell cellule =
        TypeInfosCell::CreateShapeText(forme, taLeftJustify, vaCenter, u"", taRightJustify);
    // A shape gives its hint to statistics, and CSV adds the bracketed FText before it. Both start
    // with a space, unlike a picture's hint in CSV.
    EXPECT_EQ(cellule.ToString(iceStat), u" absent");
    EXPECT_EQ(cellule.ToString(iceCsv), u" [A] absent");

    TypeInfoChar glyphe = TypeInfoChar::CreateBaseString(u"\uE001", clBlack, efsNormal);
    glyphe.HintCommentaire = u"verrou";
    const TypeInfosCell orna =
        TypeInfosCell::CreateOrnafontInfos(glyphe, taLeftJustify, vaCenter, u"", taRightJustify);
    EXPECT_EQ(orna.ToString(iceStat), u" \uE001");
    EXPECT_EQ(orna.ToString(iceCsv), u" verrou");
    EXPECT_EQ(orna.ToString(iceParseur), u"");
}

TEST(ToString, UneDureeAvecOutilPrendLeTexteDeLOutil) {
    class TOutilDureeEssai : public Implements<TObjetInterfacable, IOutilDureeCP> {
    public:
        TOutilDureeEssai() : Implements(false) {}
        String DureeEnChaine(TypeDuree) override { return u"outil"; }
        String DureeEnChaineFormat(TypeDuree, TypeFormatDureeEnChaine AFormat) override {
            // Adding the value to '0' gives a single digit, which holds for formats 0 to 9;
            // fdcSequences comes out as "2".
            return u"format " + String(1, static_cast<Char>(u'0' + AFormat));
        }
    };
    // Declared before ref, so it is destroyed after it and outlives the reference.
    TOutilDureeEssai outil;
    const RefPtr<IOutilDureeCP> ref(&outil);
    // With a tool the cell does not format the 0.5 itself. The distinct replies show that
    // CreateDuree goes through DureeEnChaine and CreateDureeAvecFormat through
    // DureeEnChaineFormat.
    EXPECT_EQ(TypeInfosCell::CreateDuree(0.5, ref).ToString(iceDefault), u"outil");
    EXPECT_EQ(TypeInfosCell::CreateDureeAvecFormat(0.5, ref, fdcSequences).ToString(iceDefault),
              u"format 2");
}

}  // namespace
}  // namespace vx
