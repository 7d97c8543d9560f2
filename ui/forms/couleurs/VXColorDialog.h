#pragma once
// TVXColorDialog: the console's own colour chooser, a skinned dialog with
// the interface of the platform's colour dialog: Color in and out, the
// sixteen custom colours as text lines "ColorA=00BBGGRR" .. "ColorP=…",
// Options (cdFullOpen, cdPreventFullOpen, cdShowHelp), Execute.
//
//   TVXColorDialog choix(nullptr);
//   choix.Color = couleur;
//   choix.SetCustomColors(perso);
//   if (choix.Execute()) { couleur = choix.Color; perso = choix.CustomColors(); }
//
// TVXPickColorDialog is the form it shows: a honeycomb of 61 preset
// colours, a hue (x) and saturation (y) plane with a luminance strip and
// its arrow, the HSL (0..240) and RGB (0..255) fields, the old and new
// colour samples and sixteen custom-colour panels. It opens narrow (the
// honeycomb and the custom colours); "Définir les couleurs
// personnalisées >>" widens it to the plane, the strip and the fields.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

class TVXButton;
class TVXLabel;
class TVXNumericEdit;
class TVXSkinPanel;

VX_RESOURCESTRING(VXColorDialog_RS_Title, u"Choix de couleur");
VX_RESOURCESTRING(VXColorDialog_RS_Teinte, u"Teinte");
VX_RESOURCESTRING(VXColorDialog_RS_Saturation, u"Saturation");
VX_RESOURCESTRING(VXColorDialog_RS_Luminance, u"Luminance");
VX_RESOURCESTRING(VXColorDialog_RS_Rouge, u"Rouge");
VX_RESOURCESTRING(VXColorDialog_RS_Vert, u"Vert");
VX_RESOURCESTRING(VXColorDialog_RS_Bleu, u"Bleu");
VX_RESOURCESTRING(VXColorDialog_RS_CouleursPersonnalisees, u"Couleurs personnalisées");
VX_RESOURCESTRING(VXColorDialog_RS_OK, u"OK");
VX_RESOURCESTRING(VXColorDialog_RS_AjouterCouleursPerso, u"Ajouter aux couleurs personnalisées");
VX_RESOURCESTRING(VXColorDialog_RS_DefinirCouleursPerso, u"Définir les couleurs personnalisées >>");
VX_RESOURCESTRING(VXColorDialog_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(VXColorDialog_RS_Aide, u"Aide");
VX_RESOURCESTRING(VXColorDialog_RS_Nouvelle, u"Nouvelle");
VX_RESOURCESTRING(VXColorDialog_RS_Ancienne, u"Ancienne");

enum TColorDialogOption : std::uint8_t {
    cdFullOpen,
    cdPreventFullOpen,
    cdShowHelp,
    cdSolidColor,
    cdAnyColor
};
using TColorDialogOptions = EnsembleEnum<TColorDialogOption>;

inline constexpr int kNombreCouleursPerso = 16;

// The value of one custom-colour line: the hexadecimal text after "=";
// $FFFFFF for a line without "=", with "=" first, or whose value is not
// hexadecimal.
TColor LireLigneCouleurPerso(StringView ALigne);
// "Color" + letter + "=" + eight upper-case hexadecimal digits.
String EcrireLigneCouleurPerso(int AIndex, TColor ACouleur);

// A stretched picture: its bitmap drawn over the whole control.
class TImageEtiree : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TBitmap Picture;

protected:
    void Paint() override;
};

// A custom-colour panel; Marque draws the tile bevel around the panel
// holding the new colour.
class TPanneauCouleurPerso : public TPanel {
public:
    explicit TPanneauCouleurPerso(TComponent* AOwner);
    bool Marque() const { return FMarque; }
    void SetMarque(bool A);

protected:
    void Paint() override;

private:
    bool FMarque = false;
};

class TVXPickColorDialog : public TVXSkinForm {
public:
    struct TPolygoneIndex {
        std::vector<TPoint> FPoints;  // the eight corners of a hexagon
        TColor FColor;
    };

    TVXPickColorDialog(TComponent* AOwner, int AIndexSkin);
    ~TVXPickColorDialog() override;

    void SetCouleurInitiale(TColor AColor);
    TColor GetCouleur() const;
    void MarquerPanneauPerso(TPanneauCouleurPerso* APanel, TColor AColor);

    const TypeCouleurHLS& HLSCourant() const { return FHLS; }
    const std::vector<TPolygoneIndex>& Polygones() const { return FPolygones; }
    // The first hexagon holding the point of the honeycomb's bitmap; -1
    // when none does.
    int PolygoneSous(int X, int Y) const;
    TPanneauCouleurPerso* PnlClr(int AIndex) const { return FPnlClr.at(AIndex); }

    // The form's components.
    TImageEtiree* ImgPolygon = nullptr;
    TImageEtiree* ImgMireHSL = nullptr;
    TVXSkinPanel* PanelDegradeL = nullptr;
    TVXSkinPanel* PanelArrow = nullptr;
    TPanel* PanelColor = nullptr;
    TPanel* LblOldClr = nullptr;
    TPanel* LblNewClr = nullptr;
    TVXNumericEdit *EdH = nullptr, *EdS = nullptr, *EdL = nullptr;
    TVXNumericEdit *EdR = nullptr, *EdG = nullptr, *EdB = nullptr;
    TVXLabel *LblH = nullptr, *LblS = nullptr, *LblL = nullptr;
    TVXLabel *LblR = nullptr, *LblG = nullptr, *LblB = nullptr, *LblPerso = nullptr;
    TVXSkinPanel* PanelPerso = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;
    TVXButton* BtnAddPerso = nullptr;
    TVXButton* BtnOpenPerso = nullptr;
    TVXButton* BtnHelp = nullptr;

    // The form's event handlers.
    void FormMouseWheel(TControl* ASender, TShiftState AShift, int ADelta, TPoint AMousePos,
                        bool& AHandled);
    void PnlClrClick(TControl* ASender);
    void PnlClr1DblClick(TControl* ASender);
    void EdHSLChange(TControl* ASender);
    void EdRGBChange(TControl* ASender);
    void BtnAddPersoClick(TControl* ASender);
    void BtnOpenPersoClick(TControl* ASender);
    void ImageMouseMove(TControl* ASender, TShiftState AShift, int X, int Y);
    void ImageMouseUp(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
    void ImgPolygonDblClick(TControl* ASender);
    void PanelArrowMouseMove(TControl* ASender, TShiftState AShift, int X, int Y);
    void PanelArrowMouseUp(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X,
                           int Y);
    void PanelArrowPaint(TControl* ASender);
    void PanelDegradeLPaint(TControl* ASender);

private:
    void CreerComposants();
    void FormCreate();
    void ConstruireNidAbeilles();
    void ConstruireMire();
    void SetCouleurCourante(TColor AColor);
    void ChampsRGBSansEvenement(TColor AColor);
    void ChampsHSLSansEvenement();
    void Actualiser();
    void DessinerMarqueurs();
    void ChoisirDansImage(TControl* AImage, int X, int Y);
    void ChoisirLuminance(int Y);

    TBitmap FNidAbeilles;
    std::vector<TPolygoneIndex> FPolygones;
    TBitmap FMire;
    TBitmap FDegrade;
    TypeCouleurHLS FHLS;
    std::vector<TPanneauCouleurPerso*> FPnlClr;
};

class TVXColorDialog : public TComponent {
public:
    explicit TVXColorDialog(TComponent* AOwner);

    TColor Color = clRed;
    TColorDialogOptions Options;
    const std::vector<String>& CustomColors() const { return FCustomColors; }
    void SetCustomColors(const std::vector<String>& AValue) { FCustomColors = AValue; }

    // True when the user closed the dialog with OK: Color and CustomColors
    // then hold its choice; otherwise both stay as they were.
    bool Execute();
    // Called with the form once it is ready, just before it is shown
    // modally (tests drive it from there).
    std::function<void(TVXPickColorDialog* AForme)> OnAvantAffichage;

private:
    std::vector<String> FCustomColors;
};

}  // namespace vx
