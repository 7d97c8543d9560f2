#pragma once
// The tiles of the bar of servers: one per administered server, and one for
// the entity that makes new servers (the list of remote servers or the
// controller). A tile shows the entity's picture, its name and, for a
// server, a state line (a diode and a text) centred under it. Its children
// pass their clicks to the tile; a click on a tile that is not selected
// selects it in the bar. Selected, a tile takes its selected colour and its
// texts turn black and bold; so do the texts of a tile under the mouse.
//
// A server tile follows its server (state, labels, signalling) for its whole
// life and offers a context menu: the labels' change and the removal of the
// server from the console.
//
// Lengths are at 96 DPI and scale with the tile's PPI. UI thread only.

#include <cstdint>
#include <memory>

#include "console/serveurs/AbonnesGestionServeurAdministre.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

VX_RESOURCESTRING(ControleServeurAdministrable_RS_ModifierLibelles, u"Modifier les libellés ...");
VX_RESOURCESTRING(ControleServeurAdministrable_RS_Supprimer, u"Supprimer");

class TBarreServeursAdministrables;
class TEntiteAdministrable;
class TGestionServeurAdministreSignale;
class TGraphic;
class TImageList;
class TVXCustomLabel;
class TVXPopupMenu;

// The side of a tile's picture when the entity has none.
inline constexpr int kCoteImageTuileAbsente = 48;

// A picture of the cache (not owned), drawn at its own size; its clicks go
// to its parent tile.
class TImageTuile : public TCustomControl {
public:
    explicit TImageTuile(TComponent* AOwner);
    const TGraphic* Image() const { return FImage; }
    void SetImage(const TGraphic* AImage);
    // Sized to the picture, or ACoteSansImage square without one.
    void AjusterAImage(int ACoteSansImage);

protected:
    void Paint() override;

private:
    const TGraphic* FImage = nullptr;
};

class TCustomControleServeurAdministrable : public TCustomControl {
public:
    // The margins, at 96 DPI.
    static constexpr int kMargeHautImage = 10;
    static constexpr int kMargeGaucheNom = 2;
    static constexpr int kMargeHautNom = 3;
    static constexpr int kMargeEtat = 3;

    explicit TCustomControleServeurAdministrable(TComponent* AOwner);

    // ACouleurSelection: the tile's colour while it is selected.
    void Associer(TBarreServeursAdministrables* ABarre, TEntiteAdministrable* AEntite,
                  const TGraphic* AImage, const TJeuxCouleurs& AJeuxCouleurs,
                  TColor ACouleurSelection);
    void SetSelectionne(bool AValeur);
    bool Selectionne() const { return FSelectionne; }
    // The picture (not owned) or none.
    void SetImage(const TGraphic* AImage);
    // On: texts black and bold; off: white and regular. Then laid out.
    void AppliquerSurbrillance(bool AActive);
    bool EnSurbrillance() const { return FSurbrillance; }
    // On: the selected colour; off: the bar's.
    void AppliquerCouleur(bool AActive);
    // Places the children and sets the tile's width (its parent's) and
    // height; nothing while it has no parent.
    void Disposer();

    TEntiteAdministrable* Entite() const { return FEntite; }
    TBarreServeursAdministrables* Barre() const { return FBarre; }
    bool AvecEtat() const { return FAvecEtat; }
    void SetAvecEtat(bool AValeur) { FAvecEtat = AValeur; }
    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
    TColor CouleurSelection() const { return FCouleurSelection; }

    TImageTuile* Image() const { return FImage; }
    TVXCustomLabel* LabelNom() const { return FLabelNom; }
    TImageTuile* ImageEtat() const { return FImageEtat; }
    TVXCustomLabel* LabelEtat() const { return FLabelEtat; }

    void Click() override;
    void Dispatch(TMessage& AMessage) override;

protected:
    // A length of 96 DPI at the tile's PPI.
    int Echelle(int ALongueur) const;

private:
    TBarreServeursAdministrables* FBarre = nullptr;
    TEntiteAdministrable* FEntite = nullptr;
    TJeuxCouleurs FJeuxCouleurs{};
    TColor FCouleurSelection = clNone;
    bool FAvecEtat = true;
    bool FSelectionne = false;
    bool FSurbrillance = false;
    TImageTuile* FImage;
    TVXCustomLabel* FLabelNom;
    TImageTuile* FImageEtat;
    TVXCustomLabel* FLabelEtat;
};

// The tile of the entity that makes new servers: its name wraps, no state
// line, no hint.
class TControleInstanciateurServeur : public TCustomControleServeurAdministrable {
public:
    explicit TControleInstanciateurServeur(TComponent* AOwner);
};

class TControleServeurAdministrable : public TCustomControleServeurAdministrable,
                                      public IAbonneGestionServeurAdministre {
public:
    explicit TControleServeurAdministrable(TComponent* AOwner);
    ~TControleServeurAdministrable() override;

    // Also subscribes to the server, hands the action list the bar's images
    // (the shield: nil when none) and fills the texts.
    void Associer(TBarreServeursAdministrables* ABarre, TGestionServeurAdministreSignale* AServeur,
                  const TGraphic* AImage, const TJeuxCouleurs& AJeuxCouleurs,
                  TColor ACouleurSelection, bool AOcculterModificationLibelles,
                  TImageList* AImagesActions, int ARangImageBouclier);

    TGestionServeurAdministreSignale* Serveur() const { return FServeur; }
    // The hint and name from the server, then the state line.
    void MettreAJourLibelles();
    void MettreAJourEtat();

    // The popup's items rebuilt from the action list.
    void ConstruireMenu();
    TVXPopupMenu* Menu() const { return FMenu.get(); }
    TActionList* Actions() const { return FActions.get(); }
    TAction* ActionModifierLibelles() const { return FActionModifierLibelles.get(); }
    TAction* ActionSupprimer() const { return FActionSupprimer.get(); }
    bool OcculterModificationLibelles() const { return FOcculterModificationLibelles; }

    // IAbonneGestionServeurAdministre
    void SurSignalement(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    // The tile is owned by the bar: references do not count.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    void Dispatch(TMessage& AMessage) override;

private:
    void ActualiserModifierLibelles();
    void ActualiserSupprimer();

    TGestionServeurAdministreSignale* FServeur = nullptr;
    bool FOcculterModificationLibelles = false;
    int FRangImageBouclier = -1;
    RefPtr<TActionList> FActions;
    RefPtr<TAction> FActionModifierLibelles;
    RefPtr<TAction> FActionSupprimer;
    RefPtr<TVXPopupMenu> FMenu;
    // While the tile's menu is open; false once the tile is freed, for the
    // menu's caller to read after the menu's loop.
    bool FMenuOuvert = false;
    std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);
};

}  // namespace vx
