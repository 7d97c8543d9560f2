#pragma once
// TVXCustomPanelTitre (TVXPanelTitre): the title bar at the top of screens,
// frames and message boxes. It draws a title, a row of standard buttons on
// the right (BoutonsTitre.h), an optional icon and an optional expand
// button on the left, and controls docked by code into three zones: 0 on
// the left after the title, 1 on the right before the buttons (the first
// docked ends up rightmost), 2 sharing what is left in the middle.
//
// Height: fixed by the level (TypeTitre), 22 pixels at 96 DPI, 26 for
// TT_Principal, each part scaled by itself (22 and 4 are truncated apart,
// so 30 at 117 DPI, not 31). Whatever its alignment asks, the bar keeps
// that height, except a TT_CommandesApplication bar.
//
// Layout (MiseEnPageTitre.cpp): asked for by every change that moves
// things, it runs from Paint, or at once through ForcerMiseEnPage. When
// the docked controls of zones 0 and 1 do not fit, every one but the flat
// image buttons shrinks by the same ratio and the title gets no room; when
// even the buttons leave no room, those controls get a width of 0. A
// separator shows only between two visible controls.
//
// Expand (DeploiementTitre.cpp): ExpandControl binds a control of the same
// parent, placed right under the bar, that the expand button shows and
// hides. A control bound to one bar cannot be bound to another of the same
// parent.
//
// Docked controls stay their owners'; the bar lets go of one destroyed or
// moved to another parent.
//
//   auto* bandeau = new TVXPanelTitre(cadre);
//   bandeau->SetParent(cadre);
//   bandeau->SetAlign(alTop);
//   bandeau->SetCaption(u"Utilisateurs");
//   bandeau->SetBoutonAide(true);
//   bandeau->AjouterControle(recherche, 1, 5);

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/forms/titres/BoutonsTitre.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TVXOrnafontImage;
struct THintInfo;

VX_RESOURCESTRING(VXPanelTitre_RS_ExpandCtrl, u"Cliquer ici pour déployer le volet");
VX_RESOURCESTRING(VXPanelTitre_RS_ParentsDifferents,
                  u"Les parents du panel titre et du contrôle doivent être identiques");
VX_RESOURCESTRING(VXPanelTitre_RS_AlignCorrige,
                  u"La propriété align du contrôle devrait être alTop ou éventuellement "
                  u"alClient. Corrigé par le composant !");
VX_RESOURCESTRING(VXPanelTitre_RS_Erreur, u"Erreur");

enum TypeTitre : std::uint8_t {
    TT_Principal,
    TT_Secondaire,
    TT_SecondaireSkin,
    TT_PiedDePage,
    TT_CommandesApplication
};

// The resource of the expand button's picture (a strip of six states).
inline constexpr const char16_t* kRessourceDeploiement = u"DeployerPourBandeau";

class TVXCustomPanelTitre : public TVXCustomSkinPanel {
public:
    class TCtrlRef;
    using TListeCtrlRef = std::vector<std::unique_ptr<TCtrlRef>>;

    // One docked control.
    class TCtrlRef {
    public:
        // Prepares ACtrl (parent font, parent colour unless an edit, opaque
        // when a label), puts it in AParent, records its width as the one
        // it wants and adds itself at the end of ACtrlsList, at ACtrlIdx.
        TCtrlRef(TVXCustomPanelTitre* AParent, TControl* ACtrl, TListeCtrlRef* ACtrlsList,
                 int ACtrlSpace, int& ACtrlIdx);
        // The space before the control at its resolution: that of the
        // visible separator just before it when there is one, else its own.
        int CtrlSpace() const;
        TControl* Ctrl() const { return FCtrl; }
        bool EstSeparateur() const { return TitleSep; }
        int LargeurVoulue() const { return FDefaultWidth; }

    private:
        friend class TVXCustomPanelTitre;
        int FCtrlRefSpace = 0;
        TListeCtrlRef* FCtrlsList = nullptr;
        int FDefaultWidth = 0;
        int FLastWidth = 0;
        bool FLastVisible = false;
        TControl* FCtrl = nullptr;
        bool TitleSep = false;
    };

    explicit TVXCustomPanelTitre(TComponent* AOwner);
    ~TVXCustomPanelTitre() override;

    // Level and look.
    TypeTitre NiveauTitre() const { return FNiveauTitre; }
    virtual void SetNiveauTitre(TypeTitre AValue);
    void SetCouleurTitre(TColor AColor);
    void SetStyleTitre(TFontStyles AStyle);
    TColor CouleurTitre() const { return FCouleurTitre; }
    TFontStyles StyleTitre() const { return FStyleTitre; }
    int HauteurTitre() const { return FHauteurTitre; }
    int Marge() const { return FMarge; }
    // The title (the skinned panel's own caption stays unused).
    const String& Caption() const { return FTitre; }
    void SetCaption(String AValue);
    // Where the title is drawn; empty when it has no room or there is none.
    const TRect& RectTitre() const { return FRectTitre; }
    // The title's extent in its font at the bar's resolution; (0, 0)
    // without a title.
    TSize TailleTitre();
    // A title is shown when there is one other than the component's name.
    bool AvecTitre() const { return !FTitre.empty() && FTitre != Name(); }

    // The icon on the left, created on first use.
    void SetIcone(const TypeInfoChar& AInfoChar);
    TVXOrnafontImage* Icone() const { return FImageIcone; }

    // Docking. AZone 0 left, 1 right, 2 centre; ACtrlSpace the space
    // before the control at 96 DPI. Its position in the zone, -1 (and
    // nothing done) for nil, a control already docked, a standard button of
    // this bar, or another zone.
    int AjouterControle(TControl* ACtrl, int AZone, int ACtrlSpace);
    // The bar lays the child out: docked in one of its zones, or one of
    // its own parts (standard buttons, icon, expand button). Any other
    // child keeps the place its owner gives it, which the bar's layout
    // may cover.
    bool PlaceControle(const TControl* ACtrl) const;
    void AjouterSeparateur(int AZone);
    // The docked controls of a zone (0 to 2), in list order.
    const TListeCtrlRef& Zone(int AZone) const;

    // Standard buttons, 1 to 9.
    TVXBoutonTitre* GetBouton(int AIndex) const;
    void SetHintBouton(int AIndex, const String& AHint);
    bool Bouton(int AIndex) const { return GetBouton(AIndex) != nullptr; }
    // True creates the button when absent, False frees it.
    void SetBouton(int AIndex, bool AValue);
    void SetBoutonBasculeCours(bool A) { SetBouton(kBoutonBasculeCours, A); }
    void SetBoutonPhoto(bool A) { SetBouton(kBoutonPhoto, A); }
    void SetBoutonContact(bool A) { SetBouton(kBoutonContact, A); }
    void SetBoutonAssistant(bool A) { SetBouton(kBoutonAssistant, A); }
    void SetBoutonAide(bool A) { SetBouton(kBoutonAide, A); }
    void SetBoutonPunaise(bool A) { SetBouton(kBoutonPunaise, A); }
    void SetBoutonPleinEcran(bool A) { SetBouton(kBoutonPleinEcran, A); }
    void SetBoutonConfiguration(bool A) { SetBouton(kBoutonConfiguration, A); }
    void SetBoutonQuitter(bool A) { SetBouton(kBoutonQuitter, A); }
    bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool AValue);
    // The key of this screen's help sheet; with the help service present, a
    // key shows the help button with the sheet's title as its hint.
    const String& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(String AValue);

    // Expand and collapse.
    TControl* ExpandControl() const { return FExpandControl; }
    void SetExpandControl(TControl* AControl);
    bool Expanded() const;
    void SetExpanded(bool AValue);
    TVXFlatBoutonImage* BoutonDeploiement() const { return FBoutonDeploiement; }

    // Layout.
    virtual void MettreEnPage();
    // Lays out now, whatever was asked.
    void ForcerMiseEnPage();
    // The width the bar needs: its buttons, icon, title and docked controls
    // at their wanted widths (AUtiliserLargeursParDefaut) or at their
    // widths now.
    int LargeurNecessaire(bool AUtiliserLargeursParDefaut);
    bool MiseEnPageRequise() const { return FMiseEnPageRequise; }
    bool MiseEnPageFaite() const { return FMiseEnPageFaite; }

    TNotifyEvent OnConfigurationClick, OnAideClick, OnContactClick, OnPhotoClick, OnPunaiseClick,
        OnAssistantClick, OnBasculeCoursClick, OnPleinEcranClick, OnQuitterClick;
    // After each layout done while painting.
    TNotifyEvent OnCtrlPosUpdated;

    // The bar keeps its height (see above); a size change asks for a layout.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void ChangeScale(int AM, int AD) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    void Paint() override;
    void InitialiserSkinData(TVXSkinData* ASkinData) override;
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    TListeCtrlRef* ListeZone(int AZone);
    bool EstAncre(const TControl* ACtrl) const;
    TColor CouleurSkin();
    TFont PoliceTitre() const;
    void RecalculerHauteur();
    // Sets FMiseEnPageRequise and repaints when a layout was done before.
    void DemanderMiseEnPage();
    void BoutonClique(int AIndex);
    void HintShow(THintInfo& AInfo);
    void MontrerMessageConception(const ChaineRessource& AMessage);
    // Layout (MiseEnPageTitre.cpp).
    bool MiseEnPageDue();
    void OublierControlesPartis();
    void MettreAJourSeparateurs(TListeCtrlRef& AZone);
    void PlacerControle(TCtrlRef& ARef, int X, int AWidth);
    int LargeurDonnee(const TCtrlRef& ARef, double ARatio) const;
    void DonnerOrdreTabulation();
    // Expand (DeploiementTitre.cpp).
    void AppliquerDeploiement();
    void CreerBoutonDeploiement();

    TypeTitre FNiveauTitre = TT_Principal;
    TControl* FIcone = nullptr;
    TVXOrnafontImage* FImageIcone = nullptr;
    int FHauteurTitre = 0;
    int FMarge = 5;
    TFontStyles FStyleTitre;
    TColor FCouleurTitre = clWindowText;
    String FTitre;
    TRect FRectTitre;
    bool FMiseEnPageRequise = false;
    bool FMiseEnPageFaite = false;
    TControl* FExpandControl = nullptr;
    // By index 1 to 9 (slot 0 unused).
    std::array<TVXBoutonTitre*, 10> FBoutons{};
    // The visibility of each button at the last layout.
    std::array<bool, 10> FBoutonsVisibles{};
    TVXFlatBoutonImage* FBoutonDeploiement = nullptr;
    bool FAfficherCoursSelection = true;
    TListeCtrlRef FZoneGauche, FZoneDroite, FZoneCentre;
    String FIdentifiantAide;
};

class TVXPanelTitre : public TVXCustomPanelTitre {
public:
    using TVXCustomPanelTitre::TVXCustomPanelTitre;
};

}  // namespace vx
