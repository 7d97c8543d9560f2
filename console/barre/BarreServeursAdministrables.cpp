/*
 * Keeps a vertical bar of tiles, one for each administered server, held in FTuiles by identifier,
 * with an optional tile for the instanciateur entity above them. Initialiser builds the first
 * tiles and subscribes the bar to the server management, whose notifications then add, remove or
 * select tiles. Changes to the tiles, the size or the scale end in Disposer, which places the
 * tiles sorted by name, shows two arrows when they do not fit, and selects a tile if none is
 * selected. The selection is stored in the tiles themselves, and FEnDisposition and FEnSelection
 * keep layout and selection from re-entering each other.
 */
#include "console/barre/BarreServeursAdministrables.h"

#include <algorithm>

#include "console/menus/BouclierElevation.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Collation.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

// The cached picture the entity names, none when it names none.
const TGraphic* ImageEntite(const TEntiteAdministrable& AEntite) {
    return AEntite.Icone().empty() ? nullptr : GetImageRessource(AEntite.Icone());
}

}  // namespace

// Orders tiles by the caption shown, not by identifier. Captions that compare equal give 0, and
// the stable sort in TuilesTriees then leaves them in the order FTuiles yields them. Both tiles
// must exist.
int TComparateurControleServeurAdministrable::Compare(
    const TControleServeurAdministrable* A, const TControleServeurAdministrable* B) const {
    const int r = ComparerSelonLocale(A->LabelNom()->Caption(), B->LabelNom()->Caption(),
                                      {TOptionComparaison::ocIgnorerCasse});
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool TBarreServeursAdministrables::EstAdministrateurParDefaut() {
    return EstMembreAdministrateurs();
}

TBarreServeursAdministrables::TBarreServeursAdministrables(TComponent* AOwner, bool AAdministrateur)
    : TCustomControl(AOwner) {
    // Going through the addresses of the two members gives both arrows the same set-up. They stay
    // hidden until DisposerTuiles finds that the tiles do not fit.
    for (TVXFlatBoutonImage** fleche : {&FFlecheHaut, &FFlecheBas}) {
        auto* bouton = new TVXFlatBoutonImage(this);
        bouton->SetVisible(false);
        bouton->SetParent(this);
        bouton->SetDrawButtonFace(false);
        // Like the tiles, the arrows answer the mouse: they never hold the
        // focus away from the window's controls.
        bouton->TabStop = false;
        // Without a face the arrow stands on the bar itself.
        bouton->OnCustomBkg = [this](TVXFlatBoutonImage*, TCanvas& ACanvas, EnumFBITypeImage) {
            // The colour is read at each painting, so the arrows follow a later change of the
            // bar's colour.
            ACanvas.Brush.Color = Color();
            ACanvas.Brush.Style = bsSolid;
            ACanvas.FillRect(ACanvas.ClipRect());
        };
        *fleche = bouton;
    }
    FFlecheHaut->SetImageRessource(kImageFlecheHautBarre);
    FFlecheBas->SetImageRessource(kImageFlecheBasBarre);
    FFlecheHaut->OnClick = [this](TControl*) { Defiler(-1); };
    FFlecheBas->OnClick = [this](TControl*) { Defiler(1); };
    // Only a bar made for a non-administrator has the image list with the shield. Otherwise
    // FImagesActions stays null, and AjouterControle hands that null pointer to the tiles.
    if (!AAdministrateur) {
        const int cote = VXDPI::HauteurCocheMenu();
        FImagesActions = std::make_unique<TImageList>(cote, cote);
        FRangImageBouclier = FImagesActions->AjouterImage(ImageBouclierElevation());
    }
}

TBarreServeursAdministrables::~TBarreServeursAdministrables() {
    // Unsubscribed first, so that no notification reaches the bar while its tiles are being
    // destroyed.
    if (FAbonne && FGestion)
        FGestion->GetAbonnes()->Desabonner(RefPtr<IAbonneGestionServeursAdministres>(
            static_cast<IAbonneGestionServeursAdministres*>(this)));
    // The tiles are made without an owner, so the bar frees them itself. They go before
    // FImagesActions because they were given a plain pointer to that list.
    delete FTuileInstanciateur;
    FTuileInstanciateur = nullptr;
    FTuiles.clear();
    FImagesActions.reset();
}

// Converts a measure at 96 DPI to the bar's own resolution: 10 gives 15 at 144 DPI.
int TBarreServeursAdministrables::Echelle(int ALongueur) const {
    return MulDiv(ALongueur, CurrentPPI(), 96);
}

void TBarreServeursAdministrables::Initialiser(const TJeuxCouleurs& AJeuxCouleurs,
                                               TColor ACouleurFond,
                                               RefPtr<IGestionServeursAdministres> AGestion,
                                               RefPtr<IGestionTraitementDiffere> ATraitements,
                                               bool AOcculterModificationLibelles,
                                               int AHauteurBarreOutils) {
    // Only the first call counts. The flag is set before AGestion is tested, so a first call with
    // a null AGestion also uses it up, and the bar then stays without tiles or subscription.
    if (FInitialise) return;
    FInitialise = true;
    FJeuxCouleurs = AJeuxCouleurs;
    FCouleurFond = ACouleurFond;
    FGestion = std::move(AGestion);
    FTraitements = std::move(ATraitements);
    FOcculterModificationLibelles = AOcculterModificationLibelles;
    FHauteurBarreOutils = AHauteurBarreOutils;
    if (!FGestion) return;
    const std::vector<TGestionServeurAdministreSignale*> serveurs = FGestion->GetServeurs();
    if (FGestion->GetEntiteInstanciateur()) {
        CreerControleInstanciateur();
        // Selected here only when there is no server to show; otherwise the choice is left to
        // Disposer, which prefers the first server in name order.
        if (serveurs.empty()) Selectionner(FTuileInstanciateur, true);
    }
    FAbonne = FGestion->GetAbonnes()->Abonner(RefPtr<IAbonneGestionServeursAdministres>(
        static_cast<IAbonneGestionServeursAdministres*>(this)));
    // Added without selecting, so that the servers do not each become the active one in turn and
    // notify the subscribers.
    for (TGestionServeurAdministreSignale* serveur : serveurs) AjouterControle(serveur, false);
    Disposer();
}

void TBarreServeursAdministrables::CreerControleInstanciateur() {
    TEntiteAdministrable* entite = FGestion->GetEntiteInstanciateur();
    auto* tuile = new TControleInstanciateurServeur(nullptr);
    tuile->SetVisible(false);
    tuile->SetParent(this);
    tuile->Associer(this, entite, ImageEntite(*entite), FJeuxCouleurs, FCouleurFond);
    tuile->LabelNom()->SetCaption(entite->Nom());
    tuile->Disposer();
    // Stored last: a layout set off by the calls above does not meet a tile that is only half set
    // up.
    FTuileInstanciateur = tuile;
}

void TBarreServeursAdministrables::AjouterControle(TGestionServeurAdministreSignale* AServeur,
                                                   bool ASelectionner) {
    auto tuile = std::make_unique<TControleServeurAdministrable>(nullptr);
    tuile->SetVisible(false);
    tuile->SetParent(this);
    tuile->Associer(this, AServeur, ImageEntite(*AServeur), FJeuxCouleurs, FCouleurFond,
                    FOcculterModificationLibelles, FImagesActions.get(), FRangImageBouclier);
    // The plain pointer is taken before the move empties the unique_ptr. Storing the new tile
    // under an identifier already present destroys the old one, and its selected state with it.
    TControleServeurAdministrable* ajoutee = tuile.get();
    // A server announced again takes a new tile.
    FTuiles[AServeur->Identifiant()] = std::move(tuile);
    if (ASelectionner) Selectionner(ajoutee, true);
}

// Sorted afresh at each call, so a changed caption counts from the next layout on. The pointers
// belong to FTuiles and are valid only until their tile is erased or replaced.
std::vector<TControleServeurAdministrable*> TBarreServeursAdministrables::TuilesTriees() const {
    std::vector<TControleServeurAdministrable*> tuiles;
    tuiles.reserve(FTuiles.size());
    for (const auto& [identifiant, tuile] : FTuiles) tuiles.push_back(tuile.get());
    std::stable_sort(tuiles.begin(), tuiles.end(), TComparateurControleServeurAdministrable());
    return tuiles;
}

TControleServeurAdministrable* TBarreServeursAdministrables::Tuile(
    const String& AIdentifiant) const {
    const auto trouvee = FTuiles.find(AIdentifiant);
    return trouvee == FTuiles.end() ? nullptr : trouvee->second.get();
}

// Asks the tiles, as no field records the selection. Null means that none is selected, which is
// the case Disposer looks for.
TCustomControleServeurAdministrable* TBarreServeursAdministrables::TuileSelectionnee() const {
    if (FTuileInstanciateur && FTuileInstanciateur->Selectionne()) return FTuileInstanciateur;
    for (const auto& [identifiant, tuile] : FTuiles)
        if (tuile->Selectionne()) return tuile.get();
    return nullptr;
}

void TBarreServeursAdministrables::Selectionner(TCustomControleServeurAdministrable* ATuile,
                                                bool ANotifier) {
    // Read before the loop below changes the tiles' states. It is null when the selected tile has
    // just been erased, so subscribers then receive no former entity.
    TCustomControleServeurAdministrable* ancienne = TuileSelectionnee();
    TEntiteAdministrable* ancienneEntite = ancienne ? ancienne->Entite() : nullptr;
    {
        // A tile whose look changes may lay the bar out meanwhile, while no
        // tile is selected yet: that layout must not choose one.
        FEnSelection = true;
        TGardeSortie fin([this] { FEnSelection = false; });
        for (const auto& [identifiant, tuile] : FTuiles)
            tuile->SetSelectionne(tuile.get() == ATuile);
        if (FTuileInstanciateur) FTuileInstanciateur->SetSelectionne(FTuileInstanciateur == ATuile);
    }
    TEntiteAdministrable* nouvelleEntite = ATuile ? ATuile->Entite() : nullptr;
    // Sent once all the tiles have their new state. The bar is a subscriber too: when the call
    // comes back to SurChangementServeurActif, the tile is already selected and nothing is
    // repeated.
    if (ANotifier && FGestion)
        FGestion->GetAbonnes()->SurChangementServeurActif(ancienneEntite, nouvelleEntite, true);
}

void TBarreServeursAdministrables::Disposer() {
    // A tile laid out here may change its height: the bar reads the
    // heights after laying each tile out.
    if (FEnDisposition) return;
    {
        // Cleared by the guard before a tile is chosen below; otherwise the layout that the new
        // selection asks for would be dropped.
        FEnDisposition = true;
        TGardeSortie fin([this] { FEnDisposition = false; });
        DisposerTuiles();
    }
    // The new selection may change a tile's height, which lays the bar out
    // again (with a selection then).
    if (!FEnSelection && !TuileSelectionnee()) {
        const std::vector<TControleServeurAdministrable*> tuiles = TuilesTriees();
        if (!tuiles.empty())
            Selectionner(tuiles.front(), true);
        else if (FTuileInstanciateur)
            Selectionner(FTuileInstanciateur, true);
    }
}

void TBarreServeursAdministrables::DisposerTuiles() {
    const int hauteurBarre = ClientHeight();
    const int largeurBarre = ClientWidth();
    const int ecart = Echelle(kEcartTuiles);
    int debut;
    if (FTuileInstanciateur) {
        FTuileInstanciateur->SetBounds(0, FHauteurBarreOutils, FTuileInstanciateur->Width(),
                                       FTuileInstanciateur->Height());
        FTuileInstanciateur->Disposer();
        FTuileInstanciateur->SetVisible(true);
        debut = FTuileInstanciateur->Top() + FTuileInstanciateur->Height() + ecart;
    } else {
        // Without the instanciateur's tile, the servers start a fifth of the way down: at 100 in a
        // bar 500 high.
        debut = hauteurBarre / 5;
    }

    const std::vector<TControleServeurAdministrable*> tuiles = TuilesTriees();
    const int nombre = static_cast<int>(tuiles.size());
    int total = 0;
    for (TControleServeurAdministrable* tuile : tuiles) {
        tuile->Disposer();
        total += tuile->Height();
    }
    // Gaps count only between tiles: three tiles of 60 with gaps of 10 make 200. Room for exactly
    // 200 is enough, and no arrow is shown.
    if (nombre > 1) total += ecart * (nombre - 1);

    const bool defilement = hauteurBarre - debut < total;
    int y = debut;
    if (defilement) {
        // Shown first: an arrow takes its picture's size once visible.
        FFlecheHaut->SetVisible(true);
        FFlecheHaut->SetBounds((largeurBarre - FFlecheHaut->Width()) / 2, debut,
                               FFlecheHaut->Width(), FFlecheHaut->Height());
        FFlecheBas->SetVisible(true);
        FFlecheBas->SetBounds((largeurBarre - FFlecheBas->Width()) / 2,
                              hauteurBarre - FFlecheBas->Height() - Echelle(kMargeFlecheBas),
                              FFlecheBas->Width(), FFlecheBas->Height());
        y = debut + FFlecheHaut->Height();
        // Never past the largest offset that still shows the last tile:
        // tiles removed or grown room left below would otherwise leave the
        // bar scrolled onto nothing.
        int decalageMaximum = nombre - 1;
        int hauteurFin = 0;
        // Walks up from the last tile while the tiles below still fit. With a bar of 400, y at
        // 100, a down arrow of 20, gaps of 10 and five tiles of 80, the sums are 200, 290 and 380,
        // then 470, which stops the loop: the largest offset is 2, showing tiles 2 to 4.
        for (int i = nombre - 1; i >= 0; --i) {
            hauteurFin += tuiles[static_cast<std::size_t>(i)]->Height();
            if (y + hauteurFin + FFlecheBas->Height() >= hauteurBarre) break;
            decalageMaximum = i;
            hauteurFin += ecart;
        }
        FDecalage = std::min(FDecalage, decalageMaximum);
    } else {
        FDecalage = 0;
        FFlecheHaut->SetVisible(false);
        FFlecheBas->SetVisible(false);
    }

    int dernierAffiche = -1;
    for (int i = 0; i < nombre; ++i) {
        TControleServeurAdministrable* tuile = tuiles[static_cast<std::size_t>(i)];
        // The fit test below must stay the exact opposite of the one that ends the loop above; if
        // they differed, the largest offset might not show the last tile.
        if (i < FDecalage) {
            tuile->SetVisible(false);
        } else if (!defilement || y + tuile->Height() + FFlecheBas->Height() < hauteurBarre) {
            tuile->SetBounds(0, y, tuile->Width(), tuile->Height());
            tuile->SetVisible(true);
            y += tuile->Height() + ecart;
            // The down arrow follows the last tile shown, and keeps the place at the bottom set
            // earlier only if no tile fits.
            FFlecheBas->SetTop(y);
            dernierAffiche = i;
        } else {
            tuile->SetVisible(false);
        }
    }
    FFlecheHaut->SetEnabled(FDecalage > 0);
    // With no tiles this compares -1 with -1, which leaves the arrow disabled.
    FFlecheBas->SetEnabled(dernierAffiche < nombre - 1);
}

void TBarreServeursAdministrables::Defiler(int APas) {
    // Only the lower bound is applied here. The upper one depends on the tiles' heights, so
    // DisposerTuiles brings an offset that is too large back down.
    FDecalage = std::max(0, FDecalage + APas);
    Disposer();
}

void TBarreServeursAdministrables::SupprimerServeur(TGestionServeurAdministreSignale* AServeur) {
    if (!AServeur || !PeutSupprimerServeur()) return;
    // The tile is left alone here; it goes when SurSuppressionServeur is called. The RefPtr lets
    // the queued work hold its own reference to the server.
    FTraitements->AjouterTraitement(
        Creer<TTraitementDiffereSupprimerServeur>(
            FGestion, RefPtr<TGestionServeurAdministreSignale>(AServeur), true),
        true);
}

void TBarreServeursAdministrables::ActualiserServeur(const String& AIdentifiant) {
    if (TControleServeurAdministrable* tuile = Tuile(AIdentifiant)) tuile->MettreAJourLibelles();
}

void TBarreServeursAdministrables::SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) {
    if (!AGestion) return;
    AjouterControle(AGestion, true);
    Disposer();
}

void TBarreServeursAdministrables::SurSuppressionServeur(
    TGestionServeurAdministreSignale* AGestion) {
    if (!AGestion) return;
    const auto trouvee = FTuiles.find(AGestion->Identifiant());
    if (trouvee == FTuiles.end()) return;
    // Destroys the tile. If it was the selected one, Disposer finds no selection and picks
    // another, notifying the subscribers.
    FTuiles.erase(trouvee);
    Disposer();
}

void TBarreServeursAdministrables::SurChangementServeurActif(TEntiteAdministrable*,
                                                             TEntiteAdministrable* ANouvelleGestion,
                                                             bool) {
    // A null new entity leaves the current selection as it is.
    if (!ANouvelleGestion) return;
    TCustomControleServeurAdministrable* tuile = nullptr;
    if (FTuileInstanciateur && FTuileInstanciateur->Entite() == ANouvelleGestion)
        tuile = FTuileInstanciateur;
    else if (TControleServeurAdministrable* serveur = Tuile(ANouvelleGestion->Identifiant());
             serveur && serveur->Entite() == ANouvelleGestion)
        tuile = serveur;
    // Selected without notifying, since this is already the answer to a notification; announcing
    // it again would send the change round once more.
    if (tuile && !tuile->Selectionne()) Selectionner(tuile, false);
}

HRESULT TBarreServeursAdministrables::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IAbonneGestionServeursAdministres::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IAbonneGestionServeursAdministres*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TBarreServeursAdministrables::Resize() {
    TCustomControl::Resize();
    Disposer();
}

void TBarreServeursAdministrables::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    // This height is stored in current pixels, so it must be scaled here: 40 becomes 60 from 96 to
    // 144 DPI. The gaps are recomputed from their 96 DPI values at each layout.
    FHauteurBarreOutils = MulDiv(FHauteurBarreOutils, AM, AD);
    Disposer();
}

void TBarreServeursAdministrables::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    // The tiles not selected take the bar's colour.
    if (AMessage.Msg == CM_COLORCHANGED) {
        // Each tile is passed its own present state, so the colours are applied again without
        // changing the selection.
        for (const auto& [identifiant, tuile] : FTuiles)
            tuile->AppliquerCouleur(tuile->Selectionne());
        if (FTuileInstanciateur)
            FTuileInstanciateur->AppliquerCouleur(FTuileInstanciateur->Selectionne());
    }
}

}  // namespace vx
