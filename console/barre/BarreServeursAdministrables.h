#pragma once
// The bar of servers: the column of tiles on the left of the main window,
// one per server of the registry, sorted by name in the user's locale
// (case ignored), under the tile of the entity that makes new servers when
// the registry has one. A click on a tile makes its entity the active one
// for every subscriber of the registry. The bar follows the registry
// (servers added and removed, the active server changed elsewhere); when the
// tiles do not fit, two arrows scroll them by one tile.
//
//   auto* barre = new TBarreServeursAdministrables(fenetre);
//   barre->SetParent(fenetre);
//   ...                            // at the window's first show:
//   barre->Initialiser(jeu, couleurFond, registre, traitements, true, hauteurBarreOutils);
//
// Lengths are at 96 DPI and scale with the bar's PPI. UI thread only.

#include <map>
#include <memory>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/barre/ControleServeurAdministrable.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "ui/window/ListeImages.h"

namespace vx {

class TVXFlatBoutonImage;

inline constexpr char16_t kImageFlecheHautBarre[] = u"ConsoleFlecheHautPlanning";
inline constexpr char16_t kImageFlecheBasBarre[] = u"ConsoleFlecheBasPlanning";

// Orders server tiles by the captions of their name labels, in the user's
// locale, case ignored: -1, 0 or 1.
class TComparateurControleServeurAdministrable {
public:
    int Compare(const TControleServeurAdministrable* A,
                const TControleServeurAdministrable* B) const;
    bool operator()(const TControleServeurAdministrable* A,
                    const TControleServeurAdministrable* B) const {
        return Compare(A, B) < 0;
    }
};

class TBarreServeursAdministrables : public TCustomControl,
                                     public IAbonneGestionServeursAdministres {
public:
    // The gap between two tiles and under the instanciator's tile, and how
    // far above the bar's bottom the down arrow sits, at 96 DPI.
    static constexpr int kEcartTuiles = 5;
    static constexpr int kMargeFlecheBas = 10;

    // AAdministrateur: the user has administrator rights (no shield then).
    explicit TBarreServeursAdministrables(TComponent* AOwner,
                                          bool AAdministrateur = EstAdministrateurParDefaut());
    ~TBarreServeursAdministrables() override;

    // Once: a second call does nothing.
    void Initialiser(const TJeuxCouleurs& AJeuxCouleurs, TColor ACouleurFond,
                     RefPtr<IGestionServeursAdministres> AGestion,
                     RefPtr<IGestionTraitementDiffere> ATraitements,
                     bool AOcculterModificationLibelles, int AHauteurBarreOutils);

    // IAbonneGestionServeursAdministres
    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) override;
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) override;
    void SurChangementServeurActif(TEntiteAdministrable* AAncienneGestion,
                                   TEntiteAdministrable* ANouvelleGestion,
                                   bool ADeverrouiller) override;
    // The bar is owned by its window: references do not count.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The texts of that server's tile; nothing without a tile.
    void ActualiserServeur(const String& AIdentifiant);
    // Selects ATuile (nil: none) and, with ANotifier, announces the change
    // to the registry's subscribers.
    void Selectionner(TCustomControleServeurAdministrable* ATuile, bool ANotifier);
    // Lays the tiles out, then selects the first tile when none is.
    void Disposer();
    // Queues the removal of the server (asking the user first).
    void SupprimerServeur(TGestionServeurAdministreSignale* AServeur);
    // A removal can be queued: a registry and a deferred-treatment manager.
    bool PeutSupprimerServeur() const { return FGestion && FTraitements; }

    // The server tiles in display order.
    std::vector<TControleServeurAdministrable*> TuilesTriees() const;
    TControleServeurAdministrable* Tuile(const String& AIdentifiant) const;
    TControleInstanciateurServeur* TuileInstanciateur() const { return FTuileInstanciateur; }
    TVXFlatBoutonImage* FlecheHaut() const { return FFlecheHaut; }
    TVXFlatBoutonImage* FlecheBas() const { return FFlecheBas; }
    int Decalage() const { return FDecalage; }
    bool Initialise() const { return FInitialise; }
    int HauteurBarreOutils() const { return FHauteurBarreOutils; }
    TColor CouleurFond() const { return FCouleurFond; }
    bool OcculterModificationLibelles() const { return FOcculterModificationLibelles; }
    const RefPtr<IGestionServeursAdministres>& Gestion() const { return FGestion; }
    // The shield's list, nil for an administrator.
    TImageList* ImagesActions() const { return FImagesActions.get(); }
    int RangImageBouclier() const { return FRangImageBouclier; }

    void Dispatch(TMessage& AMessage) override;
    // The tool bar's height scales with the rest.
    void ChangeScale(int AM, int AD) override;

protected:
    void Resize() override;

private:
    static bool EstAdministrateurParDefaut();
    int Echelle(int ALongueur) const;
    void CreerControleInstanciateur();
    void AjouterControle(TGestionServeurAdministreSignale* AServeur, bool ASelectionner);
    TCustomControleServeurAdministrable* TuileSelectionnee() const;
    void DisposerTuiles();
    void Defiler(int APas);

    std::map<String, std::unique_ptr<TControleServeurAdministrable>> FTuiles;
    TControleInstanciateurServeur* FTuileInstanciateur = nullptr;
    TJeuxCouleurs FJeuxCouleurs{};
    TColor FCouleurFond = clNone;
    RefPtr<IGestionServeursAdministres> FGestion;
    RefPtr<IGestionTraitementDiffere> FTraitements;
    int FHauteurBarreOutils = 0;
    bool FOcculterModificationLibelles = false;
    bool FInitialise = false;
    bool FAbonne = false;
    TVXFlatBoutonImage* FFlecheHaut;
    TVXFlatBoutonImage* FFlecheBas;
    int FDecalage = 0;
    bool FEnDisposition = false;
    bool FEnSelection = false;
    std::unique_ptr<TImageList> FImagesActions;
    int FRangImageBouclier = -1;
};

}  // namespace vx
