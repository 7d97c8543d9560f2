// How a selection list draws its cells: the option records' initial values,
// which questions a cell puts to the content and which of the grid's
// painters draws it, the general check box over several title rows, a
// picture standing for its text (and the CSV copy that still gets it), a
// list without content, merged cells and the fitting of row heights.
//
// Most tests paint one cell of a real list with the grid's paint spy on
// and read back the painters the grid recorded for it; the check boxes are
// read from a grab of the shown list.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "ui/controls/dessines/DrawButton.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/colonnes/ZoneClicCellule.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/Dpi.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx::tests {
namespace {

// --- The option records ------------------------------------------------------

TEST(OptionsAffichageCellule, ValeursInitiales) {
    struct Cas {
        const char* Nom;
        std::function<TypeOptionsAffichageCellule()> Faire;
        TypeAffichageCellule Type;
        TAlignment HAlign;
        TFontStyles Styles;
        TColor Police;
        bool Fixe;
        bool FusionLigne;
    };
    const Cas cas[] = {
        {"Create",
         [] { return TypeOptionsAffichageCellule::Create(nullptr, 4, false); },
         caa_Standard,
         taLeftJustify,
         {},
         TColor(0),
         false,
         false},
        {"Create fixe",
         [] { return TypeOptionsAffichageCellule::Create(nullptr, 4, true); },
         caa_Standard,
         taLeftJustify,
         {},
         clDefault,
         true,
         false},
        {"InitTotal",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, false);
             o.InitTotal(tsLightTotal);
             return o;
         },
         caa_Total,
         taRightJustify,
         {fsBold},
         clDefault,
         false,
         false},
        {"InitCumul",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, true);
             o.FontColor = clRed;
             o.InitCumul(2, true);
             return o;
         },
         caa_Cumul,
         taLeftJustify,
         {fsBold},
         TColor(0),
         false,
         true},
        {"InitStandard after a total",
         [] {
             auto o = TypeOptionsAffichageCellule::Create(nullptr, 4, false);
             o.InitTotal(tsAverage);
             o.Indentation = 3;
             o.MargeGauche = 5;
             o.DecalageDroiteTexte = 7;
             o.InitStandard();
             return o;
         },
         caa_Standard,
         taLeftJustify,
         {},
         TColor(0),
         false,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeOptionsAffichageCellule o = c.Faire();
        EXPECT_EQ(o.FRang, 4);
        EXPECT_EQ(o.FTypeCellule, c.Type);
        EXPECT_EQ(o.HAlign, c.HAlign);
        EXPECT_EQ(o.VAlign, vaTop);
        EXPECT_EQ(o.FontStyles, c.Styles);
        EXPECT_EQ(o.FontColor, c.Police);
        EXPECT_EQ(o.FFixedCell, c.Fixe);
        EXPECT_EQ(o.FusionLigneEntiere, c.FusionLigne);
        EXPECT_EQ(o.BrushStyle, bsSolid);
        EXPECT_EQ(o.DecalageDroiteTexte, -1);
        EXPECT_EQ(o.Indentation, 0);
        EXPECT_EQ(o.MargeGauche, 0);
        EXPECT_TRUE(o.FConserverFondCelluleHtml);
        EXPECT_FALSE(o.FAfficherEnHtml);
        EXPECT_EQ(o.RowsViewAFusionner, (std::pair<std::int32_t, std::int32_t>{4, 4}));
    }
}

TEST(OptionsAffichageCellule, LeTotalGardeSonStyleEtLeCumulSonNiveau) {
    auto total = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    total.InitTotal(tsAverage);
    EXPECT_EQ(total.FTotalStyle, tsAverage);

    // A cumul cell is editable only when it was and the caller allows it.
    auto cumul = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    cumul.EstEditable = true;
    cumul.FTotalStyle = tsLightTotal;
    cumul.InitCumul(2, false);
    EXPECT_FALSE(cumul.EstEditable);
    EXPECT_EQ(cumul.FTotalStyle, tsDarkTotal);
    EXPECT_EQ(cumul.InfosCumul.FLevel, 2);
    EXPECT_EQ(cumul.InfosCumul.FLevelMax, 3);

    // The same level keeps the grouping information as the content left it.
    cumul.EstEditable = true;
    cumul.InfosCumul.FEstDeploye = true;
    cumul.InfosCumul.Texte = u"gardé";
    cumul.InitCumul(2, true);
    EXPECT_TRUE(cumul.EstEditable);
    EXPECT_EQ(cumul.InfosCumul.Texte, u"gardé");
    // Another level makes it again, the expanded state kept.
    cumul.InitCumul(1, true);
    EXPECT_EQ(cumul.InfosCumul.FLevel, 1);
    EXPECT_EQ(cumul.InfosCumul.FLevelMax, 2);
    EXPECT_TRUE(cumul.InfosCumul.FEstDeploye);
    EXPECT_EQ(cumul.InfosCumul.Texte, u"");
}

TEST(OptionsAffichageCellule, HtmlSurLeFondNeRemplitPlus) {
    auto o = TypeOptionsAffichageCellule::Create(nullptr, 0, false);
    o.AfficherHtml(false);
    EXPECT_TRUE(o.FAfficherEnHtml);
    EXPECT_FALSE(o.FConserverFondCelluleHtml);
    EXPECT_EQ(o.BrushStyle, bsSolid);
    o.AfficherHtml(true);
    EXPECT_TRUE(o.FConserverFondCelluleHtml);
    EXPECT_EQ(o.BrushStyle, bsClear);
}

TEST(OptionsAffichageTitre, ValeursEtBoutons) {
    TypeOptionsAffichageTitre t = TypeOptionsAffichageTitre::Create();
    EXPECT_FALSE(t.FCelluleFusionnee);
    EXPECT_FALSE(t.FAfficherCoche);
    EXPECT_EQ(t.BrushStyle, bsSolid);
    EXPECT_TRUE(t.FBoutonsCellule.empty());
    t.FusionnerCellules({2, 3}, -2, -1);
    EXPECT_TRUE(t.FCelluleFusionnee);
    EXPECT_EQ(t.FColsContenuFusion, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(t.FTopRowFusion, -2);
    EXPECT_EQ(t.FBottomRowFusion, -1);
    int clics = 0;
    t.AjouterBoutonParametres(u"Réglages", [&](TControl*) { ++clics; });
    t.AjouterBoutonPopup(nullptr, u"Menu", {});
    ASSERT_EQ(t.FBoutonsCellule.size(), 2u);
    EXPECT_EQ(t.FBoutonsCellule[0].GenreBouton, GB_Parametre);
    EXPECT_EQ(t.FBoutonsCellule[0].Hint, u"Réglages");
    t.FBoutonsCellule[0].OnClick(nullptr);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(t.FBoutonsCellule[1].GenreBouton, GB_Popup);
    EXPECT_EQ(t.FBoutonsCellule[1].Hint, u"Menu");

    const TypeOptionsAffichageImageCellule i = TypeOptionsAffichageImageCellule::Create();
    EXPECT_EQ(i.HAlign, taCenter);
    EXPECT_EQ(i.VAlign, vaCenter);
    EXPECT_FALSE(i.TextePourExportCSVUniquement);
    EXPECT_FALSE(i.ImageSiTexteTropLarge);
    EXPECT_EQ(i.FontColor, TColor(0));
    EXPECT_EQ(i.Hint, u"");
}

// --- A real list ---------------------------------------------------------

// The table content with the drawing questions a test varies; each one is
// noted in the journal, and the options and rectangles the content is
// handed are kept.
class TContenuAffichageEssai : public TContenuEssai {
public:
    std::function<bool(std::int32_t, std::int32_t, TypeOptionsAffichageCellule&)> SurOptions;
    std::function<TGraphic*(std::int32_t, std::int32_t, TypeOptionsAffichageImageCellule&)>
        SurImage;
    std::function<TypeInfoChar(std::int32_t, std::int32_t, TypeOptionsAffichageImageCellule&)>
        SurGlyphe;
    std::function<bool(std::int32_t, std::int32_t, TypeOptionsAffichageTitre&)> SurOptionsTitre;
    // The titles' pictures, glyphs and short texts.
    std::function<TGraphic*(std::int32_t, std::int32_t)> SurImageTitre;
    // What the titles' picture options say of a text that fits.
    bool ImageTitreSiTexteTropLarge = false;
    std::function<TypeInfoChar(std::int32_t, std::int32_t)> SurGlypheTitre;
    std::unordered_map<std::int32_t, String> TitresCourts;
    // A cell's HTML document (unset: none).
    std::function<THtmlDocument*(std::int32_t, std::int32_t)> SurDocument;
    // Editer's answer (unset: nothing stored).
    std::function<bool(std::int32_t, std::int32_t&)> SurEditer;

    // The creation line's text.
    String TexteCreation;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override {
        if (ALigne != -1) return TContenuEssai::GetTexteCellule(AListe, AColonne, ALigne);
        Journal.push_back("GetTexteCellule");
        return AColonne == 0 ? TexteCreation : String();
    }

    struct Personnalise {
        std::int32_t Colonne = 0, Ligne = 0;
        TRect Rect;
    };
    std::vector<Personnalise> Personnalises;
    std::vector<TypeOptionsAffichageCellule> OptionsVues;

    bool GetOptionsAffichageCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageCellule& AOptions) override {
        Journal.push_back("GetOptionsAffichageCellule");
        OptionsVues.push_back(AOptions);
        return SurOptions ? SurOptions(AColonne, ALigne, AOptions) : true;
    }
    TGraphic* GetImageCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                              TypeOptionsAffichageImageCellule& AOptions) override {
        Journal.push_back("GetImageCellule");
        return SurImage ? SurImage(AColonne, ALigne, AOptions) : nullptr;
    }
    TypeInfoChar GetInfoCharCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageImageCellule& AOptions) override {
        Journal.push_back("GetInfoCharCellule");
        return SurGlyphe ? SurGlyphe(AColonne, ALigne, AOptions) : TypeInfoChar::Empty();
    }
    THtmlDocument* GetDocumentHtmlCellule(TListeSelec*, std::int32_t AColonne,
                                          std::int32_t ALigne) override {
        Journal.push_back("GetDocumentHtmlCellule");
        return SurDocument ? SurDocument(AColonne, ALigne) : nullptr;
    }
    TGraphic* GetImageTitre(TListeSelec*, std::int32_t AColonne, std::int32_t ATitre,
                            TypeOptionsAffichageImageCellule& AOptions) override {
        Journal.push_back("GetImageTitre");
        AOptions.ImageSiTexteTropLarge = ImageTitreSiTexteTropLarge;
        return SurImageTitre ? SurImageTitre(AColonne, ATitre) : nullptr;
    }
    TypeInfoChar GetInfoCharTitre(TListeSelec*, std::int32_t AColonne,
                                  std::int32_t ATitre) override {
        Journal.push_back("GetInfoCharTitre");
        return SurGlypheTitre ? SurGlypheTitre(AColonne, ATitre) : TypeInfoChar::Empty();
    }
    String GetTitreCourtColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        Journal.push_back("GetTitreCourtColonne");
        const auto it = TitresCourts.find(AColonne);
        return it == TitresCourts.end() ? String() : it->second;
    }
    void DessinerCellulePersonnalise(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                                     const TypeOptionsAffichageCellule&, TCanvas*,
                                     const TRect& ARect) override {
        Journal.push_back("DessinerCellulePersonnalise");
        Personnalises.push_back({AColonne, ALigne, ARect});
    }
    bool Editer(TListeSelec*, TypeModeEditionSelec, std::int32_t AColonne,
                std::int32_t& ALigne) override {
        Journal.push_back("Editer");
        return SurEditer && SurEditer(AColonne, ALigne);
    }
    bool GetOptionsAffichageTitre(TListeSelec*, std::int32_t ATitre, std::int32_t AColonne,
                                  TypeOptionsAffichageTitre& AOptions) override {
        Journal.push_back("GetOptionsAffichageTitre");
        return SurOptionsTitre ? SurOptionsTitre(AColonne, ATitre, AOptions) : true;
    }
    void DessinerTitrePersonnalise(TListeSelec*, std::int32_t, std::int32_t, TCanvas*,
                                   const TRect& ARect) override {
        Journal.push_back("DessinerTitrePersonnalise");
        RectTitre = ARect;
    }
    TRect RectTitre;
};

// A 16 x 16 picture.
class TImageEssai : public TBitmap {
public:
    TImageEssai() : TBitmap(16, 16) {
        Canvas().Brush.Color = clBlue;
        Canvas().FillRect({0, 0, 16, 16});
    }
};

class AffichageListeSelec : public ListeSelecEssai {
protected:
    AffichageListeSelec() : Affichage(Creer<TContenuAffichageEssai>()) {}
    ~AffichageListeSelec() override {
        if (Liste) Liste->GetMoteurListe()->SetCanvasAlternatif(nullptr);
    }

    // A shown list of two columns (0 and 1, ALargeurs wide, 120 pixels each
    // unless told) over ALignes
    // rows whose texts are "A<row>" and "B<row>".
    TListeSelec* Preparer(const TypeOptionsListeSelec& AOptions, std::int32_t ALignes = 3,
                          const std::vector<double>& ATitres = {1.0},
                          const std::vector<std::int32_t>& ALargeurs = {120, 120}) {
        Liste = CreerListe();
        Liste->SetHauteursLignesTitre(ATitres);
        Liste->DefinirColonnes({0, 1}, ALargeurs);
        Affichage->NbLignes = ALignes;
        for (std::int32_t r = 0; r < ALignes; ++r) {
            Affichage->Textes[0].push_back(u"A" + IntToStr(r));
            Affichage->Textes[1].push_back(u"B" + IntToStr(r));
        }
        Affichage->Titres = {{0, u"Nom"}, {1, u"Prénom"}};
        EXPECT_TRUE(Liste->SetContenu(Affichage.get(), AOptions));
        Forme->Show();
        Pomper();
        return Liste;
    }
    TVelmontListe* Grille() const { return Liste->GetMoteurListe(); }
    // The grid's descriptor of content column AColonne, or of the column
    // named ANom.
    TInfoColonneListeSelec* ColonneListe(std::int32_t AColonne) const {
        return ColonneNommee(Liste->GetNomColonne(AColonne));
    }
    TInfoColonneListeSelec* ColonneNommee(StringView ANom) const {
        return dynamic_cast<TInfoColonneListeSelec*>(Liste->ListeChoix->GetColonneParNom(ANom));
    }
    // The grid column of content column AColonne and the grid row of ALigne.
    std::int32_t Col(std::int32_t AColonne) const { return Liste->GetColonneGrille(AColonne); }
    std::int32_t Row(std::int32_t ALigne) const { return Liste->GetLigneGrille(ALigne); }

    // Paints one cell on the recording canvas with the paint spy on, the
    // content's journal emptied first; the painters the grid recorded.
    std::vector<std::string> Peindre(std::int32_t ACol, std::int32_t ARow,
                                     TListKlxDrawState AState = {}) {
        const bool espion = EspionPeinturesActif;
        EspionPeinturesActif = true;
        Canvas.Vider();
        Grille()->SetCanvasAlternatif(&Canvas);
        Affichage->Journal.clear();
        Affichage->Personnalises.clear();
        TypeInfosDessin info;
        Grille()->CalcDrawInfo(info);
        TypeInfosCell infos;
        Grille()->DessinerCellule(info, ACol, ARow, Grille()->CellRect(ACol, ARow, false), AState,
                                  infos);
        Grille()->SetCanvasAlternatif(nullptr);
        EspionPeinturesActif = espion;
        std::vector<std::string> noms;
        const TypeListe<String>& liste = Grille()->ProceduresPeinture();
        for (std::int32_t i = 0; i < liste.Count(); ++i) noms.push_back(Utf16VersUtf8(liste[i]));
        return noms;
    }
    // The texts written on the recording canvas, but the paint spy's count
    // (" 2 ") that the grid writes over a cell it watched.
    std::vector<String> Textes() const {
        std::vector<String> textes;
        for (const TAppelCanvas& appel : Canvas.Appels("TextOut"))
            if (!EstCompteEspion(appel.Texte)) textes.push_back(appel.Texte);
        return textes;
    }
    static bool EstCompteEspion(const String& ATexte) {
        return ATexte.size() >= 3 && ATexte.front() == u' ' && ATexte.back() == u' ' &&
               ATexte.find_first_not_of(u"0123456789", 1) == ATexte.size() - 1;
    }

    // The check boxes' pictures come from the image cache.
    TInscriptionCacheImages FCache;
    RefPtr<TContenuAffichageEssai> Affichage;
    TListeSelec* Liste = nullptr;
    TCanvasEnregistreur Canvas{TRect{0, 0, 800, 600}};
    TImageEssai Image;
};

using Noms = std::vector<std::string>;

// The width a column needs counts the last picture drawn in it, and the
// gap kept beside it, on top of what its texts need.
TEST_F(AffichageListeSelec, LaLargeurUtileCompteLaDerniereImageDessinee) {
    Preparer({});
    const std::int32_t texte = Grille()->LargeurContenuColonne(Col(1));
    EXPECT_EQ(Liste->GetLargeurUtileColonne(1), texte);
    Affichage->SurImage = [&](std::int32_t AColonne, std::int32_t,
                              TypeOptionsAffichageImageCellule&) {
        return AColonne == 1 ? static_cast<TGraphic*>(&Image) : nullptr;
    };
    Peindre(Col(1), Row(0));
    EXPECT_EQ(Liste->GetLargeurUtileColonne(1),
              Grille()->LargeurContenuColonne(Col(1)) + Image.Width() + VXDPI::ValeurSelonDPI(8));
    // The other column drew no picture.
    EXPECT_EQ(Liste->GetLargeurUtileColonne(0), Grille()->LargeurContenuColonne(Col(0)));
}

TEST_F(AffichageListeSelec, ChaqueGenreDeCelluleASonPeintre) {
    Preparer({});
    using TRegler = std::function<void(TypeOptionsAffichageCellule&)>;
    struct Cas {
        const char* Nom;
        TRegler Regler;
        bool AvecImage;
        Noms Attendus;
    };
    const auto genre = [](TypeAffichageCellule AType) {
        return [AType](TypeOptionsAffichageCellule& o) { o.FTypeCellule = AType; };
    };
    const auto editable = [](TypeAffichageCellule AType) {
        return [AType](TypeOptionsAffichageCellule& o) {
            o.FTypeCellule = AType;
            o.EstEditable = true;
        };
    };
    const Cas cas[] = {
        {"standard", {}, false, {"DrawStdCell"}},
        {"standard picture", {}, true, {"DrawPicCell"}},
        {"shade", genre(caa_Shade), false, {"DrawShadeCell"}},
        {"shade picture", genre(caa_Shade), true, {"DrawPicShadeCell"}},
        {"total", [](auto& o) { o.InitTotal(tsDarkTotal); }, false, {"DrawTotalCell"}},
        {"editable total", editable(caa_Total), false, {"DrawEditableTotalCell"}},
        // The total's background, then its picture and text over it.
        {"total picture",
         [](auto& o) { o.InitTotal(tsLightTotal); },
         true,
         {"DrawTotalCell", "DrawPicCell"}},
        {"deactivated", genre(caa_Deactivated), false, {"DrawDeactivatedCell"}},
        {"colour", genre(caa_Couleur), false, {"FillStdCell"}},
        {"cumul", [](auto& o) { o.InitCumul(1, false); }, false, {"DrawStdCumul"}},
        {"editable cumul", editable(caa_Cumul), false, {"DrawEditableCumul"}},
        {"cumul picture", [](auto& o) { o.InitCumul(1, false); }, true, {"DrawPicCumul"}},
        {"editable cumul picture", editable(caa_Cumul), true, {"DrawPicEditableCumul"}},
        {"fixed", [](auto& o) { o.FFixedCell = true; }, false, {"DrawFixedCell"}},
        {"HTML", [](auto& o) { o.AfficherHtml(false); }, false, {"DrawStdHTML"}},
        {"HTML on the background",
         [](auto& o) { o.AfficherHtml(true); },
         false,
         {"DrawStdCell", "DrawStdHTML"}},
        // The margin keeps the cell's background, then the text goes in.
        {"left margin", [](auto& o) { o.MargeGauche = 6; }, false, {"DrawStdCell", "DrawStdCell"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Affichage->SurOptions = [&](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
            if (c.Regler) c.Regler(o);
            return true;
        };
        Affichage->SurImage = [&](std::int32_t, std::int32_t, TypeOptionsAffichageImageCellule&) {
            return c.AvecImage ? static_cast<TGraphic*>(&Image) : nullptr;
        };
        EXPECT_EQ(Peindre(Col(0), Row(1)), c.Attendus);
    }
}

TEST_F(AffichageListeSelec, UneCelluleDemandeSesOptionsPuisSonContenuPuisSonDessin) {
    Preparer({});
    const Noms questions{"GetOptionsAffichageCellule", "GetImageCellule", "GetTexteCellule",
                         "GetInfoCharCellule", "DessinerCellulePersonnalise"};
    Peindre(Col(1), Row(2));
    EXPECT_EQ(Affichage->Journal, questions);
    EXPECT_EQ(Textes(), (std::vector<String>{u"B2"}));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Colonne, 1);
    EXPECT_EQ(Affichage->Personnalises[0].Ligne, 2);

    // A cell the content does not draw gets its background and its own
    // drawing, and is asked for no text.
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule&) {
        return false;
    };
    EXPECT_EQ(Peindre(Col(1), Row(2)), (Noms{"FillStdCell"}));
    EXPECT_EQ(Affichage->Journal, (Noms{"GetOptionsAffichageCellule", "GetImageCellule",
                                        "DessinerCellulePersonnalise"}));
    EXPECT_TRUE(Textes().empty());
}

TEST_F(AffichageListeSelec, UnGlypheCentreCacheLeTexte_AGaucheIlLePrecede) {
    Preparer({});
    TAlignment alignement = taCenter;
    Affichage->SurGlyphe = [&](std::int32_t, std::int32_t, TypeOptionsAffichageImageCellule& o) {
        o.HAlign = alignement;
        return TypeInfoChar::CreateBasic(0xF013, clBlack, efsNormal, rNormal);
    };
    EXPECT_EQ(Peindre(Col(0), Row(0)), (Noms{"FillStdCell", "DrawOrnafontType"}));
    for (const String& t : Textes()) EXPECT_EQ(t.find(u"A0"), String::npos);

    alignement = taLeftJustify;
    EXPECT_EQ(Peindre(Col(0), Row(0)), (Noms{"FillStdCell", "DrawOrnafontType", "DrawStdCell"}));
    std::vector<int> position;
    for (const TAppelCanvas& appel : Canvas.Appels("TextOut"))
        if (appel.Texte == u"A0") position = appel.Valeurs;
    ASSERT_FALSE(position.empty());
    EXPECT_GT(position[0], Grille()->CellRect(Col(0), Row(0), false).Left + 8)
        << "the text stands right of the glyph";
}

TEST_F(AffichageListeSelec, CentrerCentreChaqueCelluleSaufAvisDuContenu) {
    Preparer({cSelecCentrer});
    Peindre(Col(0), Row(0));
    ASSERT_FALSE(Affichage->OptionsVues.empty());
    EXPECT_EQ(Affichage->OptionsVues.back().HAlign, taCenter);

    // The content's own alignment stands.
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.HAlign = taRightJustify;
        return true;
    };
    Canvas.Vider();
    Peindre(Col(0), Row(0));
    const TRect cellule = Grille()->CellRect(Col(0), Row(0), false);
    bool vu = false;
    for (const TAppelCanvas& appel : Canvas.Appels("TextOut")) {
        if (appel.Texte != u"A0") continue;
        vu = true;
        EXPECT_GT(appel.Valeurs[0], (cellule.Left + cellule.Right) / 2);
    }
    EXPECT_TRUE(vu);
}

TEST_F(AffichageListeSelec, UneImagePourLExportSeulMontreSansTexte_LaCopieCSVLeGarde) {
    Preparer({});
    Affichage->SurImage = [&](std::int32_t AColonne, std::int32_t,
                              TypeOptionsAffichageImageCellule& o) -> TGraphic* {
        if (AColonne != 0) return nullptr;
        o.TextePourExportCSVUniquement = true;
        return &Image;
    };
    EXPECT_EQ(Peindre(Col(0), Row(1)), (Noms{"DrawPicCell"}));
    EXPECT_EQ(Affichage->Appels("GetTexteCellule"), 0);
    EXPECT_TRUE(Textes().empty());

    Clipboard().SetAsText(u"avant");
    Liste->ListeChoix->CopierListe(-1);
    const String copie = Clipboard().AsText();
    EXPECT_NE(copie.find(u"A1\tB1"), String::npos) << Utf16VersUtf8(copie);
}

TEST_F(AffichageListeSelec, UneListeDetacheeDessineDesCellulesVidesSansRienDemander) {
    Preparer({cSelecAvecCheck, cSelecAvecLigneNouveau});
    Liste->DetacherContenu();
    for (const std::int32_t row : {0, 1, Row(0), Row(2)})
        for (const std::int32_t col : {0, Col(0), Col(1)}) {
            SCOPED_TRACE(std::to_string(col) + " " + std::to_string(row));
            const Noms peintres = Peindre(col, row);
            EXPECT_TRUE(Affichage->Journal.empty());
            EXPECT_TRUE(Textes().empty());
            EXPECT_EQ(peintres.size(), 1u);
        }
    // A whole repaint asks nothing either.
    Affichage->Journal.clear();
    Forme->Widget()->grab();
    EXPECT_TRUE(Affichage->Journal.empty());
}

TEST_F(AffichageListeSelec, UnTitreDemandeSesOptionsEtFinitParLeDessinDuContenu) {
    Preparer({});
    Peindre(Col(0), 0);
    EXPECT_EQ(Textes(), (std::vector<String>{u"Nom"}));
    ASSERT_GE(Affichage->Journal.size(), 2u);
    EXPECT_EQ(Noms(Affichage->Journal.begin(), Affichage->Journal.begin() + 2),
              (Noms{"GetImageTitre", "GetOptionsAffichageTitre"}));
    EXPECT_EQ(Affichage->Journal.back(), "DessinerTitrePersonnalise");

    // Without options nor picture nothing is drawn, nor offered.
    Affichage->SurOptionsTitre = [](std::int32_t, std::int32_t, TypeOptionsAffichageTitre&) {
        return false;
    };
    Peindre(Col(0), 0);
    EXPECT_TRUE(Textes().empty());
    EXPECT_EQ(Affichage->Appels("DessinerTitrePersonnalise"), 0);
}

// Each kind of title goes to its own painter: a glyph alone, a picture
// with the full title or, when that does not fit beside it, the short one,
// a check box, and the base title once the title buttons are declared.
TEST_F(AffichageListeSelec, ChaqueGenreDeTitreASonPeintre) {
    Preparer({});
    const TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF013, clBlack, efsNormal, rNormal);
    const String trop = u"Nom de famille de l'élève inscrit";
    struct Cas {
        const char* Nom;
        bool AvecGlyphe, AvecImage;
        String Titre;
        std::function<void(TypeOptionsAffichageTitre&)> Regler;
        Noms Peintres;
        std::vector<String> Textes;
    };
    const Cas cas[] = {
        // The glyph alone, the picture given too notwithstanding.
        {"glyph", true, true, u"Nom", {}, {"DrawOrnafontTitle"}, {String(1, char16_t(0xF013))}},
        {"picture", false, true, u"Nom", {}, {"DrawPicTitle"}, {u"Nom"}},
        {"picture, title too long", false, true, trop, {}, {"DrawPicTitle"}, {u"N."}},
        {"check box",
         false,
         false,
         u"Nom",
         [](auto& o) {
             o.FAfficherCoche = true;
             o.FEtatCocheSelec = csCocheVerteAvecCadre;
         },
         {"DrawStdCocheTitle"},
         {}},
        {"buttons",
         false,
         false,
         u"Nom",
         [](auto& o) { o.AjouterBoutonParametres(u"Réglages", {}); },
         // The background under the buttons, then the column's own title.
         {"DrawTitleExt"},
         {u"Nom"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Affichage->Titres[0] = c.Titre;
        Affichage->TitresCourts[0] = u"N.";
        Affichage->SurGlypheTitre = [&](std::int32_t, std::int32_t) {
            return c.AvecGlyphe ? glyphe : TypeInfoChar::Empty();
        };
        Affichage->SurImageTitre = [&](std::int32_t, std::int32_t) {
            return c.AvecImage ? static_cast<TGraphic*>(&Image) : nullptr;
        };
        Affichage->SurOptionsTitre = [&](std::int32_t, std::int32_t, TypeOptionsAffichageTitre& o) {
            if (c.Regler) c.Regler(o);
            return true;
        };
        const Noms peintres = Peindre(Col(0), 0);
        EXPECT_EQ(peintres, c.Peintres);
        EXPECT_EQ(Textes(), c.Textes);
        EXPECT_EQ(Affichage->Journal.back(), "DessinerTitrePersonnalise");
    }
    // The settings button is the column's own title button.
    TDrawControl* reglages = ColonneListe(0)->BtnTitleParametre();
    ASSERT_NE(reglages, nullptr);
    EXPECT_EQ(reglages->GetHint(), u"Réglages");
}

// A title picture kept for words too wide: a title that fits beside it
// shows its words alone; a title too wide, or none, keeps the picture.
TEST_F(AffichageListeSelec, UneImageDeTitrePourUnTexteTropLargeSEffaceQuandLeTexteTient) {
    Preparer({});
    const String trop = u"Nom de famille de l'élève inscrit";
    struct Cas {
        const char* Nom;
        bool SiTropLarge;
        String Titre, Court;
        Noms Peintres;
        std::vector<String> Textes;
    };
    const Cas cas[] = {
        // The plain title drawing, which the paint spy does not name.
        {"fits, picture kept for wide texts", true, u"Nom", u"N.", {}, {u"Nom"}},
        {"fits, picture always shown", false, u"Nom", u"N.", {"DrawPicTitle"}, {u"Nom"}},
        {"too wide: the picture and the short text", true, trop, u"N.", {"DrawPicTitle"}, {u"N."}},
        // Without its long title the plain drawing would show nothing.
        {"only a short title", true, u"", u"N.", {"DrawPicTitle"}, {u"N."}},
        {"no text: the picture is the title", true, u"", u"", {"DrawPicTitle"}, {}},
    };
    Affichage->SurImageTitre = [&](std::int32_t, std::int32_t) {
        return static_cast<TGraphic*>(&Image);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Affichage->ImageTitreSiTexteTropLarge = c.SiTropLarge;
        Affichage->Titres[0] = c.Titre;
        Affichage->TitresCourts[0] = c.Court;
        EXPECT_EQ(Peindre(Col(0), 0), c.Peintres);
        EXPECT_EQ(Textes(), c.Textes);
        EXPECT_EQ(!Canvas.Appels("Image").empty(), c.Peintres == Noms{"DrawPicTitle"})
            << "the picture drawn only with its painter";
        EXPECT_EQ(Affichage->Journal.back(), "DessinerTitrePersonnalise");
    }
}

// A colour cell: the swatch inside the cell, in the content's colour with
// a black border.
TEST_F(AffichageListeSelec, UneCelluleCouleurMontreSaPastille) {
    Preparer({});
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.FTypeCellule = caa_Couleur;
        o.FCouleur = clRed;
        return true;
    };
    Peindre(Col(0), Row(1));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    const TRect cellule = Affichage->Personnalises[0].Rect;
    const std::vector<TAppelCanvas> pastilles = Canvas.Appels("Rectangle");
    ASSERT_EQ(pastilles.size(), 1u);
    EXPECT_EQ(pastilles[0].Valeurs, (std::vector<int>{cellule.Left + 2, cellule.Top + 2,
                                                      cellule.Right - 2, cellule.Bottom - 2}));
    EXPECT_EQ(pastilles[0].CouleurPinceau, clRed);
    EXPECT_EQ(pastilles[0].CouleurPlume, clBlack);
    EXPECT_TRUE(Textes().empty()) << "a swatch has no text";
}

TEST_F(AffichageListeSelec, LaLigneDeCreationEcritLeTexteDuContenu) {
    Preparer({cSelecAvecLigneNouveau, cSelecAvecCheck});
    Affichage->TexteCreation = u"Nouvel élève";
    const std::int32_t creation = Grille()->FixedRows() - 1;
    EXPECT_EQ(Peindre(Col(0), creation), (Noms{"DrawStdCell"}));
    EXPECT_EQ(Affichage->Journal, (Noms{"GetTexteCellule"}));
    EXPECT_EQ(Textes(), (std::vector<String>{u"Nouvel élève"}));
    // No box on the creation line.
    EXPECT_TRUE(Peindre(0, creation).empty());
    EXPECT_TRUE(Affichage->Journal.empty());
}

TEST_F(AffichageListeSelec, DeuxLignesDeTitre_LaCaseGeneraleCouvreToutLeTitre) {
    Preparer({cSelecAvecCheck}, 3, {1.0, 1.0});
    ASSERT_EQ(Grille()->FixedRows(), 2);
    // The row away from the data leaves the place to the box below it.
    EXPECT_TRUE(Peindre(0, 0).empty());
    EXPECT_EQ(Peindre(0, 1), (Noms{"DrawStdCoche", "DrawStdCocheTitle"}));

    Grille()->Invalidate();
    Pomper();
    const QImage image = Grille()->Widget()->grab().toImage();
    const TRect haut = Grille()->CellRect(0, 0, false);
    const TRect bas = Grille()->CellRect(0, 1, false);
    const QRgb fond = image.pixel(haut.Left + 1, haut.Top + 2);
    // Rows of the title holding the box: ink in the middle of the column,
    // none at its left edge (lines across the column are not the box).
    std::int32_t premiere = -1, derniere = -1;
    const std::int32_t milieu = (haut.Left + haut.Right) / 2;
    for (std::int32_t y = haut.Top; y < bas.Bottom; ++y) {
        bool encre = false;
        for (std::int32_t x = milieu - 4; x <= milieu + 4; ++x)
            encre = encre || image.pixel(x, y) != fond;
        if (!encre || image.pixel(haut.Left + 1, y) != fond) continue;
        if (premiere < 0) premiere = y;
        derniere = y;
    }
    ASSERT_GE(premiere, 0) << "no box in the title";
    const double centre = (premiere + derniere) / 2.0;
    EXPECT_NEAR(centre, (haut.Top + bas.Bottom) / 2.0, 2.0)
        << premiere << ".." << derniere << " in " << haut.Top << ".." << bas.Bottom;
    EXPECT_LT(premiere, haut.Bottom) << "the box reaches into the upper title row";
}

TEST_F(AffichageListeSelec, SansCaseGeneraleLeTitreNaPasDeCase) {
    Preparer({cSelecAvecCheck, cSelecSansCocheGenerale});
    EXPECT_TRUE(Peindre(0, Grille()->FixedRows() - 1).empty());
}

TEST_F(AffichageListeSelec, UneImageAvecBulleRecoitSaZoneCliquable) {
    Preparer({});
    Affichage->SurImage = [&](std::int32_t AColonne, std::int32_t ALigne,
                              TypeOptionsAffichageImageCellule& o) -> TGraphic* {
        if (AColonne != 0) return nullptr;
        o.Hint = ALigne == 0 ? u"Photo" : u"";
        return &Image;
    };
    Peindre(Col(0), Row(0));
    Peindre(Col(0), Row(1));
    auto* zone = Grille()->TrouverDrawControl<TCellZoneClick>(u"0 0");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetHint(), u"Photo");
    const TRect place = zone->GetBoundsRect();
    const TRect cellule = Grille()->CellRect(Col(0), Row(0), false);
    EXPECT_GE(place.Left, cellule.Left);
    EXPECT_LE(place.Right, cellule.Right);
    EXPECT_LE(place.Largeur(), Image.Width() + 2);
    EXPECT_EQ(Grille()->TrouverDrawControl<TCellZoneClick>(u"0 1"), nullptr)
        << "no zone for an empty hint";
    // Painted again, the cell keeps its one zone.
    Peindre(Col(0), Row(0));
    EXPECT_EQ(Grille()->TrouverDrawControl<TCellZoneClick>(u"0 0"), zone);
    // The column's widest content gets room for the picture and its margin.
    EXPECT_EQ(ColonneListe(0)->MargeLargeurMaxCol(), Image.Width() + 8);
}

TEST_F(AffichageListeSelec, UnBoutonDeCelluleSePlaceSelonSaPositionEtPousseLeTexte) {
    Preparer({});
    TPicTextPosition position = ptpRightPicCenterTxt;
    Affichage->SurOptions = [&](std::int32_t AColonne, std::int32_t,
                                TypeOptionsAffichageCellule& o) {
        if (AColonne != 0) return true;
        TypeBoutonCellule bouton;
        bouton.Nom = u"Fiche";
        bouton.GenreBouton = GB_Autre;
        bouton.Ornafont = 0xF013;
        bouton.Hint = u"Ouvrir la fiche";
        bouton.Pos = position;
        o.FBoutonsCellule.push_back(bouton);
        return true;
    };
    const TRect cellule = Grille()->CellRect(Col(0), Row(1), false);
    Peindre(Col(0), Row(1));
    TDrawButton* bouton = Grille()->TrouverDrawButton(u"0 1 Fiche");
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->GetHint(), u"Ouvrir la fiche");
    TRect place = bouton->GetBoundsRect();
    EXPECT_LE(place.Right, cellule.Right - 2);
    EXPECT_GT(place.Left, (cellule.Left + cellule.Right) / 2) << "on the right";
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Right, place.Left) << "the text ends before it";

    // On the left the text starts after it; the same button is used again.
    position = ptpLeftPicCenterTxt;
    Peindre(Col(0), Row(1));
    EXPECT_EQ(Grille()->TrouverDrawButton(u"0 1 Fiche"), bouton);
    place = bouton->GetBoundsRect();
    EXPECT_GE(place.Left, cellule.Left + 2);
    EXPECT_LT(place.Right, (cellule.Left + cellule.Right) / 2);
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Left, place.Right);

    // Drawn in a cell narrower than itself it is hidden, rather than left
    // where the wider cell put it.
    ASSERT_TRUE(bouton->GetVisible());
    TRect etroite{cellule.Left, cellule.Top, cellule.Left + bouton->GetWidth() - 1, cellule.Bottom};
    Grille()->SetCanvasAlternatif(&Canvas);
    ColonneListe(0)->DessinerCellule(Col(0), Row(1), etroite, {});
    Grille()->SetCanvasAlternatif(nullptr);
    EXPECT_FALSE(bouton->GetVisible());
}

TEST_F(AffichageListeSelec, UnTitreFusionnePrendLaLargeurDeSesColonnes) {
    Preparer({});
    Affichage->SurOptionsTitre = [](std::int32_t, std::int32_t, TypeOptionsAffichageTitre& o) {
        o.FusionnerCellules({0, 1}, -1, -1);
        return true;
    };
    Peindre(Col(1), 0);
    EXPECT_EQ(Affichage->RectTitre.Left, Grille()->CellRect(Col(0), 0, false).Left);
    EXPECT_EQ(Affichage->RectTitre.Right, Grille()->CellRect(Col(1), 0, false).Right);
}

// Over two title rows, the upper one merged across both columns: one
// title, its text centred over the span, no column line through it, the
// second column's own background not left over it. The columns differ in
// width so that the span's middle is not the line between them.
TEST_F(AffichageListeSelec, UnTitreFusionneSeDessineEnUneSeuleCellule) {
    const String titre = u"Salles du collège";
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        Liste = nullptr;
        RouvrirFormeA(dpi);
        Affichage = Creer<TContenuAffichageEssai>();
        Affichage->SurOptionsTitre = [](std::int32_t, std::int32_t ATitre,
                                        TypeOptionsAffichageTitre& o) {
            if (ATitre == -2) o.FusionnerCellules({0, 1}, -2, -2);
            return true;
        };
        Preparer({cSelecAvecCheck, cSelecAvecLigneNouveau}, 3, {1.0, 1.0}, {160, 60});
        // Both columns answer the merged row's title, as a content does.
        Affichage->Titres = {{0, titre}, {1, titre}};
        Grille()->Invalidate();
        Pomper();
        const QImage image = Grille()->Widget()->grab().toImage();
        const TRect gauche = Grille()->CellRect(Col(0), 0, false);
        const TRect droite = Grille()->CellRect(Col(1), 0, false);
        ASSERT_LT(gauche.Right, droite.Left);
        ASSERT_LE(droite.Right, image.width());
        const QRgb fond = image.pixel(gauche.Left + 2, gauche.Top + 2);

        // Between the two columns, the title's background from top to bottom.
        for (std::int32_t x = gauche.Right; x < droite.Left; ++x)
            for (std::int32_t y = gauche.Top + 1; y < gauche.Bottom - 1; ++y)
                ASSERT_EQ(image.pixel(x, y), fond) << "line pixel at " << x << "," << y;
        // The text's ink, centred over both columns.
        const auto ecart = [&](QRgb p) {
            return std::abs(qRed(p) - qRed(fond)) + std::abs(qGreen(p) - qGreen(fond)) +
                   std::abs(qBlue(p) - qBlue(fond));
        };
        // The horizontal extent of the ink in ARect and its strongest pixel.
        const auto lireEncre = [&](const TRect& ARect, TRect& AEncre, QRgb& AForte) {
            AEncre = {ARect.Right, ARect.Top, ARect.Left, ARect.Bottom};
            AForte = fond;
            for (std::int32_t y = ARect.Top; y < ARect.Bottom; ++y)
                for (std::int32_t x = ARect.Left + 1; x < ARect.Right - 1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (ecart(p) < 90) continue;
                    AEncre.Left = std::min(AEncre.Left, x);
                    AEncre.Right = std::max(AEncre.Right, x + 1);
                    if (ecart(p) > ecart(AForte)) AForte = p;
                }
        };
        TRect encre;
        QRgb forte = fond;
        lireEncre({gauche.Left, gauche.Top, droite.Right, gauche.Bottom}, encre, forte);
        ASSERT_LT(encre.Left, encre.Right) << "no text in the merged title";
        EXPECT_NEAR((encre.Left + encre.Right) / 2.0, (gauche.Left + droite.Right) / 2.0, 3.0)
            << encre.Left << ".." << encre.Right << " over " << gauche.Left << ".." << droite.Right;
        // In the colour of the other titles.
        TRect encreBas;
        QRgb forteBas = fond;
        lireEncre(Grille()->CellRect(Col(0), 1, false), encreBas, forteBas);
        ASSERT_LT(encreBas.Left, encreBas.Right);
        EXPECT_TRUE(CouleurProche(TColor(forte & 0xFFFFFF), TColor(forteBas & 0xFFFFFF), 40));
    }
}

// A title merged down over both title rows: one cell, no row line across
// its middle (along the rows where that line runs, only the title's
// background beside the text's ink), its text centred on the whole
// height, in the other titles' colour. The other column's two titles
// keep their line. With and without the check column and creation line.
TEST_F(AffichageListeSelec, UnTitreFusionneSurDeuxRangeesNEstPasBarre) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        int Dpi;
    };
    const Cas cas[] = {{"seule", {}, 96},
                       {"seule", {}, 192},
                       {"coche et creation", {cSelecAvecCheck, cSelecAvecLigneNouveau}, 96},
                       {"coche et creation", {cSelecAvecCheck, cSelecAvecLigneNouveau}, 192}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom) + " " + std::to_string(c.Dpi));
        Liste = nullptr;
        RouvrirFormeA(c.Dpi);
        Affichage = Creer<TContenuAffichageEssai>();
        Affichage->SurOptionsTitre = [](std::int32_t AColonne, std::int32_t,
                                        TypeOptionsAffichageTitre& o) {
            if (AColonne == 1) o.FusionnerCellules({1}, -2, -1);
            return true;
        };
        Preparer(c.Options, 3, {1.0, 1.0}, {90, 150});
        Affichage->Titres = {{0, u"Nom"}, {1, u"Adresse de connexion"}};
        Grille()->Invalidate();
        Pomper();
        const QImage image = Grille()->Widget()->grab().toImage();
        const TRect haut = Grille()->CellRect(Col(1), 0, false);
        const TRect bas = Grille()->CellRect(Col(1), 1, false);
        ASSERT_LT(haut.Bottom, bas.Top) << "no line between the title rows";
        ASSERT_LE(bas.Bottom, image.height());
        const QRgb fond = image.pixel(haut.Left + 2, haut.Top + 2);
        const auto ecart = [&](QRgb p) {
            return std::abs(qRed(p) - qRed(fond)) + std::abs(qGreen(p) - qGreen(fond)) +
                   std::abs(qBlue(p) - qBlue(fond));
        };
        // The ink's extent over the span and its strongest pixel, read
        // off the rows where the line would run (it would count as ink).
        TRect encre{haut.Right, bas.Bottom, haut.Left, haut.Top};
        QRgb forte = fond;
        for (std::int32_t y = haut.Top + 1; y < bas.Bottom - 1; ++y)
            for (std::int32_t x = haut.Left + 1; x < haut.Right - 1; ++x) {
                if (y >= haut.Bottom && y < bas.Top) continue;
                const QRgb p = image.pixel(x, y);
                if (ecart(p) < 90) continue;
                encre.Left = std::min(encre.Left, x);
                encre.Right = std::max(encre.Right, x + 1);
                encre.Top = std::min(encre.Top, y);
                encre.Bottom = std::max(encre.Bottom, y + 1);
                if (ecart(p) > ecart(forte)) forte = p;
            }
        ASSERT_LT(encre.Left, encre.Right) << "no text in the merged title";
        // Along the rows of the line, beside the text: the background.
        for (std::int32_t y = haut.Bottom; y < bas.Top; ++y)
            for (std::int32_t x = haut.Left + 1; x < haut.Right - 1; ++x) {
                if (x >= encre.Left - 1 && x <= encre.Right) continue;
                ASSERT_EQ(image.pixel(x, y), fond) << "line pixel at " << x << "," << y;
            }
        EXPECT_NEAR((encre.Top + encre.Bottom) / 2.0, (haut.Top + bas.Bottom) / 2.0, 3.0)
            << encre.Top << ".." << encre.Bottom << " over " << haut.Top << ".." << bas.Bottom;
        EXPECT_NEAR((encre.Left + encre.Right) / 2.0, (haut.Left + haut.Right) / 2.0, 3.0);
        // In the colour of the other titles.
        const TRect autre = Grille()->CellRect(Col(0), 1, false);
        QRgb forteAutre = fond;
        for (std::int32_t y = autre.Top; y < autre.Bottom; ++y)
            for (std::int32_t x = autre.Left + 1; x < autre.Right - 1; ++x)
                if (ecart(image.pixel(x, y)) > ecart(forteAutre)) forteAutre = image.pixel(x, y);
        EXPECT_TRUE(CouleurProche(TColor(forte & 0xFFFFFF), TColor(forteAutre & 0xFFFFFF), 40));
        // The column beside keeps the line between its two titles.
        const TRect gauche = Grille()->CellRect(Col(0), 0, false);
        EXPECT_NE(image.pixel(gauche.Left + 2, gauche.Bottom), fond);
    }
}

TEST_F(AffichageListeSelec, UneCelluleFusionneePrendLeRectangleDeSaFusion) {
    Preparer({}, 3);
    Affichage->SurOptions = [](std::int32_t, std::int32_t ALigne, TypeOptionsAffichageCellule& o) {
        if (ALigne == 0) o.ColsContenuAFusionner = {1};
        if (ALigne == 1) o.ColsContenuAFusionner = {0, 1};
        if (ALigne == 2) o.FusionLigneEntiere = true;
        return true;
    };
    const TRect gauche = Grille()->CellRect(Col(0), Row(1), false);
    const TRect droite = Grille()->CellRect(Col(1), Row(1), false);
    Peindre(Col(1), Row(1));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Colonne, 0) << "the merge's first column";
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Left, gauche.Left);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Right, droite.Right);
    EXPECT_EQ(Textes(), (std::vector<String>{u"A1"}));

    Peindre(Col(1), Row(2));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect, Liste->GetRectLigne(2));

    // A merge that does not hold the cell leaves the cell its own.
    Peindre(Col(0), Row(0));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Colonne, 0);
    EXPECT_EQ(Affichage->Personnalises[0].Rect, Grille()->CellRect(Col(0), Row(0), false));
}

TEST_F(AffichageListeSelec, LesHauteursSuiventLesTextes_UneFusionDeLignesCompteUneFois) {
    Preparer({cSelecAdapterHauteurLignes}, 3);
    const String texte =
        u"un texte bien trop long pour tenir sur une ligne, ni même sur deux lignes, de cette "
        u"colonne étroite qui le coupe";
    Affichage->Textes[0] = {texte, u"court", texte};
    Affichage->SurOptions = [](std::int32_t AColonne, std::int32_t ALigne,
                               TypeOptionsAffichageCellule& o) {
        if (AColonne == 0 && ALigne <= 1) o.RowsViewAFusionner = {0, 1};
        if (ALigne == 2) o.AppliquerHauteurLigneDefaut = true;
        return true;
    };
    Grille()->SetFocus();
    Pomper();
    ASSERT_TRUE(Grille()->Focused());
    Liste->AjusterHauteursLignes();
    Pomper();
    EXPECT_TRUE(Grille()->Focused()) << "fitting the heights keeps the focus on the grid";
    const std::int32_t d = Grille()->DefaultRowHeight();
    const std::int32_t t =
        Grille()->HauteurLigneTexte(std::abs(Liste->GetLargeurCourante(0)), texte);
    ASSERT_GT(t, 2 * d) << "the text must need more than the two merged rows";
    // The merged cell is measured on its first row; the second row keeps
    // its own height, which the first row's takes off.
    EXPECT_EQ(Liste->ListeChoix->GetRowHeight(Row(0)), t - d);
    EXPECT_EQ(Liste->ListeChoix->GetRowHeight(Row(1)), d);
    EXPECT_EQ(Liste->ListeChoix->GetRowHeight(Row(2)), d) << "a cell kept at the default height";
    EXPECT_TRUE(Grille()->Visible()) << "the grid shows again after the fitting";
}

// A content that fails while the rows are fitted leaves the grid out of
// its update bracket and shown again.
TEST_F(AffichageListeSelec, UnContenuQuiEchoueLaisseLaGrilleMontreeEtHorsMiseAJour) {
    Preparer({cSelecAdapterHauteurLignes}, 3);
    // Row 0 changes height first, which hides the grid.
    Affichage->Textes[0][0] =
        u"un texte bien trop long pour tenir sur une ligne, ni même sur deux lignes, de cette "
        u"colonne étroite qui le coupe";
    Affichage->SurOptions = [](std::int32_t, std::int32_t ALigne,
                               TypeOptionsAffichageCellule&) -> bool {
        if (ALigne == 1) throw std::runtime_error("fiche illisible");
        return true;
    };
    EXPECT_THROW(Liste->AjusterHauteursLignes(), std::runtime_error);
    EXPECT_FALSE(Liste->ListeChoix->MajEnCours());
    EXPECT_TRUE(Grille()->Visible());
    EXPECT_THROW(Liste->AjusterHauteurLigne(1, false, true), std::runtime_error);
    EXPECT_FALSE(Liste->ListeChoix->MajEnCours());
}

// The chosen element of an HTML document shows selected in a selected
// cell, also when the cell keeps its font colour on the selection.
TEST_F(AffichageListeSelec, LElementHtmlChoisiSeMontreDansLaCelluleSelectionnee) {
    Preparer({cSelecAvecDocumentHtml});
    THtmlDocument document;
    document.SetHTMLString(u"<div>avant <a href=\"x\">lien</a> après</div>");
    Affichage->SurDocument = [&](std::int32_t AColonne, std::int32_t) {
        return AColonne == 0 ? &document : nullptr;
    };
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.AfficherHtml(true);
        o.FontColorMemeSurSelection = true;
        return true;
    };
    // A first drawing parses the document.
    Peindre(Col(0), Row(1));
    THtmlContent* lien = nullptr;
    for (THtmlContent* noeud : document.FFlatChildNodes)
        if (THtmlDocument::GetAHrefParent(noeud) == noeud) lien = noeud;
    ASSERT_NE(lien, nullptr);
    Liste->SetContenuHtmlSelectionne(lien);
    const Noms peintres = Peindre(Col(0), Row(1), {gdSelected});
    EXPECT_NE(std::find(peintres.begin(), peintres.end(), "DrawStdHTMLCache"), peintres.end());
    EXPECT_TRUE(lien->FSelected) << "the chosen element takes the selection's look";
    EXPECT_FALSE(document.FSelected) << "it alone";
}

TEST_F(AffichageListeSelec, LEtatDeDessinSuitLesOptions) {
    Preparer({});
    struct Cas {
        const char* Nom;
        std::int32_t Rang;
        bool Selectionne, Editable, Alterner, Fixe;
        TListKlxDrawState Attendu;
    };
    const Cas cas[] = {
        {"editable", 0, false, true, false, false, {}},
        {"not editable", 0, false, false, false, false, {gdNotEditable}},
        {"selected", 1, true, true, false, false, {gdSelected}},
        {"even row alternating", 0, false, true, true, false, {gdAlternate1}},
        {"odd row alternating", 1, false, true, true, false, {gdAlternate2}},
        {"fixed", 2, false, true, false, true, {gdFixed}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto o = TypeOptionsAffichageCellule::Create(Grille(), c.Rang, c.Fixe);
        o.FEstSelectionne = c.Selectionne;
        o.EstEditable = c.Editable;
        o.AlternerCouleurs = c.Alterner;
        EXPECT_EQ(o.GetState(), c.Attendu);
    }
}

// Data row 0 takes the first alternate colour whatever stands above the
// data: one or two title rows, a creation line.
TEST_F(AffichageListeSelec, LAlternanceCommenceALaPremiereLigneDeDonnees) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        std::vector<double> Titres;
    };
    const Cas cas[] = {
        {"one title row", {}, {1.0}},
        {"two title rows", {}, {1.0, 1.0}},
        {"creation line", {cSelecAvecLigneNouveau}, {1.0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Options, 3, c.Titres);
        for (const std::int32_t rang : {0, 1}) {
            auto o = TypeOptionsAffichageCellule::Create(Grille(), rang, false);
            o.EstEditable = true;
            o.AlternerCouleurs = true;
            EXPECT_EQ(o.GetState(), (TListKlxDrawState{rang == 0 ? gdAlternate1 : gdAlternate2}))
                << rang;
        }
    }
}

TEST_F(AffichageListeSelec, UneColonneCompleteLaLigneDeRegroupement) {
    Preparer({cSelecAvecCheck}, 2);
    auto* colonne = ColonneListe(0);
    ASSERT_NE(colonne, nullptr);
    TypeInfoCumul cumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne);
    TypeInfosCell cellule;
    EXPECT_TRUE(colonne->CompleterInfosCumul(7, cumul, cellule));
    // Beside the check column the row is the list's own drawing, from the
    // first data column on.
    EXPECT_EQ(cumul.DessinCumul, dcLigneCustom);
    EXPECT_EQ(cumul.CustomColIndex, 1);
    EXPECT_EQ(cumul.NumeroArticle, 7u);
    EXPECT_FALSE(cumul.OptionsCumul.Contient(ocEditable));

    // A row drawn cell by cell becomes the list's own drawing too.
    cumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule);
    cellule = TypeInfosCell{};
    EXPECT_TRUE(colonne->CompleterInfosCumul(7, cumul, cellule));
    EXPECT_EQ(cumul.DessinCumul, dcCustom);

    auto* coche = ColonneNommee(u"Check");
    ASSERT_NE(coche, nullptr);
    cumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne);
    Affichage->Journal.clear();
    EXPECT_TRUE(coche->CompleterInfosCumul(7, cumul, cellule));
    EXPECT_TRUE(cumul.OptionsCumul.Contient(ocEditable)) << "the check column's box is clickable";
    EXPECT_EQ(Affichage->Appels("GetOptionsAffichageCellule"), 0);
}

TEST_F(AffichageListeSelec, UnRegroupementDessineEnCellulesGardeTexteEtAlignement) {
    Preparer({}, 2);
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.HAlign = taRightJustify;
        o.FontStyles = {fsItalic};
        return true;
    };
    auto* colonne = ColonneListe(1);
    ASSERT_NE(colonne, nullptr);
    TypeInfoCumul cumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule);
    TypeInfosCell cellule;
    EXPECT_TRUE(colonne->CompleterInfosCumul(0, cumul, cellule));
    // The content's NumeroEnLigne gives row 0 by default.
    EXPECT_EQ(cumul.Texte, u"B0");
    EXPECT_EQ(cellule.FDrawCell, dwTexte);
    EXPECT_EQ(cellule.FTexte, u"B0");
    EXPECT_EQ(cellule.FTxtHAlign, taRightJustify);
    EXPECT_EQ(cellule.FFontStyle, TFontStyles{fsItalic});
}

TEST_F(AffichageListeSelec, UneCelluleDeRegroupementPartDuBordDeLaLigne) {
    Preparer({}, 2);
    TVelmontListe& grille = *Grille();
    const TRect cellule = grille.CellRect(Col(0), Row(1), false);
    const TRect ligne{cellule.Left - 30, cellule.Top, cellule.Right + 200, cellule.Bottom};
    const auto peindre = [&](std::int32_t AColonne, const TypeInfoCumul& ACumul) {
        auto* colonne = ColonneListe(AColonne);
        EXPECT_NE(colonne, nullptr);
        // The spy notes the painters after the ones it holds.
        Peindre(Col(1), Row(0));
        const std::int32_t avant = grille.ProceduresPeinture().Count();
        const bool espion = EspionPeinturesActif;
        EspionPeinturesActif = true;
        Affichage->Personnalises.clear();
        Canvas.Vider();
        grille.SetCanvasAlternatif(&Canvas);
        colonne->DessinerCumulPersonnalise(1, cellule, ligne, {}, ACumul);
        grille.SetCanvasAlternatif(nullptr);
        EspionPeinturesActif = espion;
        Noms noms;
        for (std::int32_t i = avant; i < grille.ProceduresPeinture().Count(); ++i)
            noms.push_back(Utf16VersUtf8(grille.ProceduresPeinture()[i]));
        return noms;
    };
    // A coloured level draws as a cumul cell; the first shown column, with
    // no column of its own for the row, starts at the row's left edge.
    EXPECT_EQ(peindre(0, TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule)),
              (Noms{"DrawStdCumul"}));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Left, ligne.Left);
    // Another column keeps its own left edge.
    EXPECT_EQ(peindre(1, TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule)),
              (Noms{"DrawStdCumul"}));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Left, cellule.Left);
    // A row without colours is a plain cell.
    TypeInfoCumul simple = TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule);
    simple.AvecCouleurs = false;
    EXPECT_EQ(peindre(1, simple), (Noms{"DrawStdCell"}));

    // The content's margins: as in a data cell the background goes under
    // the whole cell and the text starts past the left margin; the right
    // margin is taken off once.
    const auto xTexte = [&] {
        for (const TAppelCanvas& appel : Canvas.Appels("TextOut"))
            if (appel.Texte == u"B0") return appel.Valeurs[0];
        ADD_FAILURE() << "no text";
        return 0;
    };
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.FusionLigneEntiere = false;
        o.MargeGauche = 40;
        return true;
    };
    EXPECT_EQ(peindre(1, TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule)),
              (Noms{"DrawStdCumul", "DrawStdCumul"}));
    EXPECT_GE(xTexte(), cellule.Left + 40);
    Affichage->SurOptions = [](std::int32_t, std::int32_t, TypeOptionsAffichageCellule& o) {
        o.FusionLigneEntiere = false;
        o.MargeDroite = 30;
        o.HAlign = taRightJustify;
        return true;
    };
    EXPECT_EQ(peindre(1, TypeInfoCumul::CreateLevel(true, 1, 2, dcCellule)),
              (Noms{"DrawStdCumul"}));
    ASSERT_EQ(Affichage->Personnalises.size(), 1u);
    EXPECT_EQ(Affichage->Personnalises[0].Rect.Right, cellule.Right - 30);
    const std::int32_t fin = xTexte() + Canvas.TextWidth(u"B0");
    EXPECT_LE(fin, cellule.Right - 30);
    EXPECT_GT(fin, cellule.Right - 45);
}

TEST_F(AffichageListeSelec, LaFinDUneSaisieAjusteLaLigneEtPrevientLeConteneur) {
    Preparer({cSelecAdapterHauteurLignes, cSelecEditableDoubleClic}, 3);
    Liste->SetColonnesEditables({0});
    const String texte =
        u"un texte saisi bien trop long pour la largeur de cette colonne, sur plusieurs lignes";
    // The content stores the entry; the row keeps its place.
    Affichage->SurEditer = [&](std::int32_t AColonne, std::int32_t& ALigne) {
        Affichage->Textes[AColonne][ALigne] = texte;
        return true;
    };
    Container.Appels.clear();
    TypeToucheDeValidation touche = tvRetour;
    bool continuer = true;
    ColonneListe(0)->AppliquerProcedureEdition(Col(0), Row(1), touche, continuer);
    EXPECT_EQ(Affichage->Appels("Editer"), 1);
    EXPECT_EQ(touche, tvAucune);
    EXPECT_FALSE(continuer);
    // The row fits the stored text.
    const std::int32_t hauteur =
        Grille()->HauteurLigneTexte(std::abs(Liste->GetLargeurCourante(0)), texte);
    ASSERT_GT(hauteur, Grille()->DefaultRowHeight());
    EXPECT_EQ(Liste->ListeChoix->GetRowHeight(Row(1)), hauteur);
    // The container hears of the stored row, then of the choice.
    std::vector<std::string> recus;
    for (const TContainerEssai::Appel& a : Container.Appels)
        if (a.Nom == "SurModificationLigne" || a.Nom == "SurChangementSelection")
            recus.push_back(a.Nom);
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.front(), "SurModificationLigne");
    EXPECT_EQ(recus.back(), "SurChangementSelection");
    EXPECT_EQ(Container.Compte("SurModificationLigne"), 1);
}

TEST_F(AffichageListeSelec, ImagesDUneListeACocherA96Et144Dpi) {
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        Liste = nullptr;
        FermerFormeEssai(Forme);
        Forme = OuvrirFormeEssai(dpi, {0, 0, 400, 600});
        Affichage = Creer<TContenuAffichageEssai>();
        Affichage->EtatsInitiaux = {cEtatCoche, cEtatDecoche, cEtatMixte, cEtatDecoche};
        Preparer({cSelecAvecCheck}, 4);
        Grille()->Invalidate();
        Pomper();
        const QImage grille = Grille()->Widget()->grab().toImage();
        // The ticked row's box is green, the unticked one's is not.
        const auto vert = [&](std::int32_t ARow) {
            const TRect r = Grille()->CellRect(0, ARow, false);
            for (std::int32_t y = r.Top; y < r.Bottom; ++y)
                for (std::int32_t x = r.Left; x < r.Right; ++x) {
                    const QRgb p = grille.pixel(x, y);
                    if (qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40) return true;
                }
            return false;
        };
        EXPECT_TRUE(vert(Row(0)));
        EXPECT_FALSE(vert(Row(1)));
        const QImage image = Liste->Widget()->grab().toImage();
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(image.save(dossier + QStringLiteral("/liste-selec-coches-%1.png").arg(dpi)));
    }
}

}  // namespace
}  // namespace vx::tests
