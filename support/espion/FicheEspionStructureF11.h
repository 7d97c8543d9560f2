#pragma once
// TFicheEspionStructureF11: the developer's window "Emplacement contrôle
// sous le curseur". It lists the controls of the window under the pointer
// as a tree (TArbreEspion), selects the control under the pointer, marks
// likely layout faults, and offers, on the tree's band, buttons to go to
// the focused control or back to the control under the pointer, to select
// every marked node, to show the deepest node and to list hidden controls
// too; the tree's menu moves controls in their parent's order, removes
// size constraints, expands a branch or writes it to a text file.
//
// The tree is built after the window has painted (a posted message), at
// each showing and each change of the hidden-controls toggle; the selected
// control survives a rebuild. The settings edited are the launcher's.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "support/espion/ArbreEspion.h"
#include "support/espion/InspecteurEspion.h"
#include "support/espion/ParametresF11.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TMenuItem;
class TPanel;
class TVXButton;
class TVXColorDialog;
class TVXComboBox;
class TVXCheckBox;
class TVXEdit;
class TVXHTMLViewer;
class TVXSpinEdit;
class TWCtrlFrameRect;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXPopupMenu;
class TVXSkinPanel;
class TVXTreeviewListe;

// Posted to the window so that the tree is built once it has painted.
inline constexpr std::uint32_t WM_ESPION_RECONSTRUIRE = 0x2400;
// Posted when a style element box changes (kept for the window's queue).
inline constexpr std::uint32_t WM_ESPION_STYLES = 0x2401;

// The nearest form or frame among the control and its parents; the
// control itself when there is none.
const TControl* FicheOuCadreDe(const TControl* AControle);

class TFicheEspionStructureF11 : public TVXSkinForm {
public:
    // AParams is edited in place and must outlive the window.
    TFicheEspionStructureF11(TComponent* AOwner, TypeParametresF11& AParams);
    ~TFicheEspionStructureF11() override;

    // The control under the pointer and the focused one, before showing.
    void SetControles(TControl* ACurseur, TControl* AFocus);

    // Posts the rebuild (the hourglass shows until it ran).
    void DemanderReconstruction();
    // Rebuilds the tree now and selects the control under the pointer, or
    // the remembered selected control when it is still listed.
    void Reconstruire();

    // The tool buttons' actions.
    void AllerAuFocus();
    void ReselectionnerCurseur();
    void SelectionnerAnomalies();
    void AfficherNoeudLePlusProfond();
    void BasculerInvisibles(bool AAfficher);

    // The tree menu's actions, on the selected controls.
    void AmenerAuPremierPlan();
    void EnvoyerALArrierePlan();
    void RetirerContraintesTaille();
    void DeployerFils();
    // Asks for a file; False when cancelled or when it could not be written.
    bool ExporterFils();
    // Writes the subtree of the last selected node to AChemin.
    bool ExporterFilsVers(const String& AChemin);

    // Re-parenting by dragging a node onto another: the main form is never
    // dragged, and a control goes only into a windowed control outside its
    // own subtree. Deposer makes the target's control the dragged one's
    // parent (when it has one) and rebuilds the tree; False when refused.
    bool GlissementPermis(std::uint32_t AOrigine) const;
    bool DepotAccepte(std::uint32_t AOrigine, std::uint32_t ACible) const;
    bool Deposer(std::uint32_t AOrigine, std::uint32_t ACible);
    // The drag's title: "Modifier le parent du contrôle <EdName>".
    String TitreGlissement() const;

    // "OPEN UNIT" (the source of the form or frame that holds the selected
    // control) and "OPEN CLASS UNIT" (that of its class): empty when the
    // file was handed to the desktop, else the text shown.
    String OuvrirUnite();
    String OuvrirUniteClasse();
    // Fills PopupMenuUses with what the unit's header ("Uses Interface")
    // and its source file ("Uses Implementation") include, by comment
    // group; False, and the reason shown, when there is nothing to list.
    bool RemplirMenuUses();

    // The controls of all selected nodes; the control of the last one.
    std::vector<TControl*> ControlesSelectionnes() const;
    TControl* ControleSelectionne() const;

    // The inspector and the overlay follow the selected control.
    void RafraichirInspecteur();
    // The overlay's drawing type, kept in the settings.
    void SetTypeDessin(TDrawingType AType);
    TDrawingType TypeDessin() const { return FTypeDessin; }
    // The edits of the panel, written into every selected control.
    void AppliquerBornes();
    void AppliquerTexte();
    // The colour dialog on the selected control's background or font
    // colour; the choice goes to every selected control (the background
    // to labels only, made opaque).
    void ChoisirCouleurFond();
    void ChoisirCouleurPolice();
    // The info lines as last shown, and their HTML.
    const std::vector<TypeLigneInfo>& LignesInfosCourantes() const { return FLignes; }
    const String& HtmlInfos() const { return FHtmlInfos; }
    TWCtrlFrameRect& Surimpression() { return *FSurimpression; }

    // The debug-information panel and the "Commandes debug" submenu, for
    // the selected control (nothing changes without one).
    void RefreshInfosDebug();
    // A click on one of the panel's seven boxes: with Alt held the box
    // clicked is left checked alone; the states go to the settings and the
    // panel is rebuilt.
    void CBInfosDebugClick(TVXCheckBox* ACase);
    // The boxes in as many rows as the panel's width needs.
    void DisposerTitreInfosDebug();
    const String& HtmlInfosDebugCourant() const { return FHtmlInfosDebug; }
    // The seven boxes: the two tables, then the five categories.
    std::vector<TVXCheckBox*> CasesInfosDebug() const;

    TArbreEspion& Espion() { return FEspion; }
    const TArbreEspion::TNumeros& Numeros() const { return FNumeros; }
    TypeParametresF11& Params() { return FParams; }

    TVXTreeviewListe* TVControls = nullptr;
    TVXSkinPanel* PanelBottom = nullptr;
    TVXLabel* LblInfos = nullptr;
    // Positions 0 to 4 on the tree's band.
    TVXFlatBoutonImage* Boutons[5] = {};
    TMenuItem* MnuBringToFront = nullptr;
    TMenuItem* MnuSendToBack = nullptr;
    TMenuItem* MnuRemoveSizeConstraints = nullptr;
    TMenuItem* MnuExpandChilds = nullptr;
    TMenuItem* MnuExportChilds = nullptr;
    TMenuItem* CmdDebug = nullptr;

    // The inspector.
    TVXSkinPanel* PanelRight = nullptr;
    TVXEdit *EdName = nullptr, *EdUnit = nullptr, *EdClassUnit = nullptr, *EdOwner = nullptr,
            *EdClassName = nullptr, *EdCaption = nullptr, *EdColor = nullptr, *EdFtClr = nullptr;
    TVXComboBox *CBChangeString = nullptr, *CBAlign = nullptr, *CBCtrlInfos = nullptr;
    TVXButton *BtnApplyString = nullptr, *BtnOpenUnit = nullptr, *BtnOpenClassUnit = nullptr,
              *BtnDropDownUses = nullptr;
    RefPtr<TVXPopupMenu> PopupMenuUses;
    TPanel *PColor = nullptr, *PFtClr = nullptr;
    TVXColorDialog* VXColorDialog = nullptr;
    TVXHTMLViewer* HVLog = nullptr;
    TVXCheckBox *CBEnabled = nullptr, *CBVisible = nullptr, *CBShowHint = nullptr,
                *CBAlignWithMargins = nullptr, *CBAutosize = nullptr, *CBDoubleBuffered = nullptr,
                *CBHScroll = nullptr, *CBVScroll = nullptr, *CBseBorder = nullptr,
                *CBseClient = nullptr, *CBseFont = nullptr;
    // The debug-information panel.
    TVXSkinPanel *PanelFiltres = nullptr, *PanelTitreInfosDebug = nullptr;
    TVXCheckBox *CBPictures = nullptr, *CBEfficiency = nullptr;
    // By TypeDebugGenerique.
    TVXCheckBox* CBDebug[5] = {};
    TVXHTMLViewer* HTMLViewer = nullptr;
    TVXSpinEdit *EdFontSize = nullptr, *EdLeft = nullptr, *EdTop = nullptr, *EdWidth = nullptr,
                *EdHeight = nullptr, *EdMgLeft = nullptr, *EdMgTop = nullptr, *EdMgRight = nullptr,
                *EdMgBottom = nullptr, *EdPdLeft = nullptr, *EdPdTop = nullptr,
                *EdPdRight = nullptr, *EdPdBottom = nullptr;

protected:
    void Dispatch(TMessage& AMessage) override;
    void DoShow() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;

private:
    void CreerBoutons();
    void CreerMenu();
    void NodeChange();
    void CreerInspecteur();
    void CreerInfosDebug();
    void CreerGlissement();
    String OuvrirSourceDe(const String& AClasse);
    void AfficherTexte();
    void DessinerSurimpression(TControl* AControle);

    TypeParametresF11& FParams;
    TArbreEspion FEspion;
    TArbreEspion::TNumeros FNumeros;
    TControl* FCurseur = nullptr;
    TControl* FFocus = nullptr;
    TControl* FMemorise = nullptr;
    bool FReconstructionDemandee = false;
    TDrawingType FTypeDessin = dtControls;
    std::unique_ptr<TWCtrlFrameRect> FSurimpression;
    std::vector<TypeLigneInfo> FLignes;
    String FHtmlInfos;
    String FHtmlInfosDebug;
    // The classes whose sources the two buttons open.
    String FClasseUnite, FClasseControle;
    // The boxes' row height, measured at the first layout.
    int FHauteurTitreInfosDebug = 0;
};

}  // namespace vx
