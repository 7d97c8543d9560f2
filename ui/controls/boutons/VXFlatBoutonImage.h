#pragma once
// TVXFlatBoutonImage: the flat button of the screens. It shows a picture
// (a strip of six state images, or one picture for every state), an
// icon-font glyph or three dots, with an optional caption under it or
// beside it, on a face painted in the six-state look (rectangle, rounded
// rectangle or pill). It can stay down (toggle, exclusive in a group of
// siblings), open a menu from its image zone, and click again and again
// while held (auto-repeat).
//
// State: six bits (normal, disabled, pressed, down, mouse over the button,
// mouse over the image zone) give the look (MettreAJourEtat), which the
// painting draws. A caption equal to the component's Name is not shown.
//
//   auto* b = new TVXFlatBoutonImage(cadre);
//   b->SetParent(cadre);
//   b->SetCaractereOrnafont(0xF021, clNone);     // a glyph, its own colour
//   b->OnClick = [this](TControl*) { Actualiser(); };
//
// Life: owned as any control; destroying it fires the IActionCmd
// destruction event first. Release() frees it after the message that runs
// (its own click, say), by a message posted to itself. The counted
// references IActionCmd hands out do not keep the button alive: their
// holders let go when told of its destruction.
//
// Auto-repeat runs on window timer kTimerRepetition of the button.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/controls/dessines/I_ActionCommande.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/images/GestionPngImage.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

enum TypeFlatTextLayout : std::uint8_t { ftlBottom, ftlRight, ftlLeft };
enum TypeButtonStates : std::uint8_t { bs1Etat, bs6Etats };

class TVXFlatBoutonImage;

using TPrcCustomBkg =
    std::function<void(TVXFlatBoutonImage* ASender, TCanvas& ACanvas, EnumFBITypeImage AState)>;
using TOnHint = std::function<void(THintInfo& AMsg)>;

// The message the button posts to itself to be freed.
inline constexpr std::uint32_t WM_LIBERER_BOUTON = 0x3400;

class TVXFlatBoutonImage : public TCustomControl, public TObject, public IActionCmd {
public:
    enum TypeFaceStyle : std::uint8_t { fsRect, fsRoundRect, fsRounded };

    // The state bits.
    static constexpr std::uint8_t kEtatNormal = 0x01, kEtatDesactive = 0x02, kEtatPresse = 0x04,
                                  kEtatEnfonce = 0x08, kEtatSurvol = 0x10, kEtatSurvolImage = 0x20;
    static constexpr std::uintptr_t kTimerRepetition = 1;
    static constexpr std::uint32_t kPeriodeRepetitionMs = 150;
    // The height of the picture that stands for one that could not be loaded.
    static constexpr int kHauteurImageErreur = 20;

    explicit TVXFlatBoutonImage(TComponent* AOwner);
    ~TVXFlatBoutonImage() override;

    // Properties.
    TypeFlatTextLayout CaptionLayout() const { return FCaptionLayout; }
    void SetCaptionLayout(TypeFlatTextLayout A);
    int CaptionLineCount() const { return FCaptionLineCount; }
    void SetCaptionLineCount(int A);
    TypeButtonStates ButtonStates() const { return FButtonStates; }
    void SetButtonStates(TypeButtonStates A);
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool A);
    TColor FaceColor() const { return FFaceColor; }
    void SetFaceColor(TColor A);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int A);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool A);
    bool DrawButtonFace() const { return FDrawButtonFace; }
    void SetDrawButtonFace(bool A);
    TypeFaceStyle FaceStyle() const { return FFaceStyle; }
    void SetFaceStyle(TypeFaceStyle A);
    bool AutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool A);
    TypeOrnafontRatio OrnafontRatio() const { return FOrnafontRatio; }
    void SetOrnafontRatio(TypeOrnafontRatio A);
    // The hints shown while down and while up, when not empty.
    void SetHintEnfonce(String A) { FHintEnfonce = std::move(A); }
    void SetHintRelache(String A) { FHintRelache = std::move(A); }
    // In the normal and disabled looks the glyph is white, in the others
    // it takes FaceColor.
    void SetGlypheBlanc(bool A);

    TNotifyEvent OnImageClick;
    TPrcCustomBkg OnCustomBkg;
    TOnHint OnHint;

    // Down, groups.
    bool GetDown() const { return (FEtats & kEtatEnfonce) != 0; }
    // Only a button of a group stays down; the others of the group come up.
    void SetDown(bool ADown);
    // The same without firing OnClick.
    void SetDownSansEvenement(bool ADown);

    // Contents.
    void SetSansImage();
    void SetCaracteresOrnafont(TypeCodeChar ACode, TypeCodeChar ACodeEnfonce, TColor AColor,
                               TColor AColorEnfonce);
    void SetCaractereOrnafont(TypeCodeChar ACode, TColor AColor);
    void SetInfosCaracteres(const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce);
    void SetInfoCaractere(const TypeInfoChar& AGlyphe);
    // The glyph last given (SetCaractereOrnafont, SetInfoCaractere...).
    const TypeInfoChar& Glyphe() const { return FGlyphe; }
    // A copy of the picture, one image for every state; nullptr removes it.
    void SetImage(const TVXPngImage* AImage);
    // The resource's strip; a resource that cannot be loaded gives the
    // error picture.
    void SetImageRessource(StringView ANom);
    const String& ImageRessource() const { return FImageRessource; }
    // The menu opened by a click on the image zone (not owned).
    void SetMenuDeroulant(TVXPopupMenu* AMenu);
    // Sizes the button to its content (see the .cpp).
    void AjusterTaille();

    // What the button is showing and where.
    EnumFBITypeImage IndexEtat() const { return FIndexEtat; }
    std::uint8_t Etats() const { return FEtats; }
    bool AppuiForce() const { return FAppuiForce; }
    TRect RectFace() const;
    TRect RectImage();
    // The caption shown (empty when it equals Name).
    bool AvecCaption() const;

    // Frees the button after the message that runs.
    void Release();

    void Click() override;
    void ChangeScale(int AM, int AD) override;
    void Dispatch(TMessage& AMessage) override;

    // IActionCmd. A counted reference does not keep the button alive.
    void SetEnabled(bool AValue) override { TControl::SetEnabled(AValue); }
    void SetVisible(bool AValue) override { TControl::SetVisible(AValue); }
    void SetOnClick(TNotifyEventCmd AEvent) override;
    void SetHint(const String& AValue) override { Hint = AValue; }
    void SetShowHint(bool AValue) override { ShowHint = AValue; }
    void SetOnDestroy(TNotifyEventCmd AEvent) override { FOnDestroy = std::move(AEvent); }
    void AfficherEnfonce() override;
    void AfficherRelache() override;
    TRect GetRectEcran() override;
    TPoint GetPointSousControle() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

protected:
    void Paint() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

    virtual bool EffacerFond() { return true; }
    // The focus may be shown: not pressed, a rectangular face, a tab stop.
    virtual bool AfficherFocus();
    virtual int Marge();
    // OnCustomBkg paints the face when set (then True).
    virtual bool DessinerFondPerso(EnumFBITypeImage AState);
    // After every change of a state bit.
    virtual void EtatChange() {}

    void MettreAJourEtat();

private:
    struct TMargesTexte {
        int Gauche = 0;
        int Droite = 0;
    };
    bool EstImage() const { return FTypeImage == kImage; }
    bool TailleSuitContenu() const;
    TMargesTexte MargesTexte(int AMarge) const;
    // The state image of a look, cut from the strip when needed (nullptr
    // without picture).
    const TVXPngImage* ImageEtat(EnumFBITypeImage ALook);
    void LibererImagesEtats();
    void ChargerImageErreur();
    void ChangerEtats(std::uint8_t AEtats);
    void NotifierGroupe();
    void BoutonPresse(TMessage& AMessage);
    void HintShow(TMessage& AMessage);
    void DemarrerRepetition();
    void ArreterRepetition();
    void TopRepetition();
    void MajSurvolDepuisCurseur();
    bool CurseurDansClient() const;
    void DessinerFace(EnumFBITypeImage ALook);
    void DessinerContenu(EnumFBITypeImage ALook, bool AActif);
    void DessinerCaption(const TRect& AImage);

    enum : std::uint8_t { kGlyphe = 0, kImage = 1, kGlypheGras = 2, kTroisPoints = 3 };

    std::uint8_t FEtats = kEtatNormal;
    EnumFBITypeImage FIndexEtat = FBITI_Normal;
    std::uint8_t FTypeImage = kImage;
    std::unique_ptr<TVXPngImage> FImage;
    TGraphicsEtats FImagesEtats;
    String FImageRessource;
    TypeInfoChar FGlyphe = TypeInfoChar::Empty();
    TypeInfoChar FGlypheEnfonce = TypeInfoChar::Empty();
    String FHintEnfonce, FHintRelache;
    bool FGlypheBlanc = false;
    bool FAppuiForce = false;
    bool FIgnorerClic = false;
    RefPtr<TVXPopupMenu> FMenu;
    TNotifyEventCmd FOnDestroy;
    bool FRepetitionEnCours = false;
    int FCompteRepetition = 0;

    TypeFlatTextLayout FCaptionLayout = ftlBottom;
    int FCaptionLineCount = 2;
    TypeButtonStates FButtonStates = bs6Etats;
    bool FAutosize = true;
    TColor FFaceColor = clNone;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDrawButtonFace = true;
    TypeFaceStyle FFaceStyle = fsRect;
    bool FAutoRepeat = false;
    TypeOrnafontRatio FOrnafontRatio = rNormal;
    // False once destruction began: code after a handler that freed the
    // button reads it through its own copy.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace vx
