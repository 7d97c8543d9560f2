// The list panel's update bracket, the states of its arrow, deploy and
// search buttons, and its colours.

#include <exception>

#include "database/tables/IndexComparaison.h"
#include "foundation/objects/GardeSortie.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

// --- Update bracket ---------------------------------------------------------

bool TVXCustomSkinListe::DebutMaj() {
    if (FMajEnCours) return false;
    FMajDifferee = 0;
    FMajEnCours = true;
    FGrille->DebutMaj();
    return true;
}

void TVXCustomSkinListe::FinMaj() {
    // An end without a bracket open changes nothing.
    if (!FMajEnCours) return;
    // The engine applies its pending widths and heights first: the layout
    // reads them. When its deferred work fails, the bracket still closes
    // and the panel's own pending work still runs (the next bracket would
    // forget it); the failure goes on afterwards.
    std::exception_ptr echec;
    try {
        FGrille->FinMaj();
    } catch (...) {
        echec = std::current_exception();
    }
    FMajEnCours = false;
    NoterHauteursParDefautFixedBottomRows();
    if (FMajDifferee & kMajAscenseurs) {
        FMajDifferee &= static_cast<std::uint8_t>(~kMajAscenseurs);
        // Each band shows or hides as its children now ask, and lays itself
        // out; a relayout that a change asks for joins the one pending.
        {
            TGardeSortie fin([this] { FEnDisposition = false; });
            FEnDisposition = true;
            FDispositionRedemandee = false;
            FAscenseurV->ActualiserVisibilite();
            FAscenseurH->ActualiserVisibilite();
        }
        if (FDispositionRedemandee) {
            FDispositionRedemandee = false;
            FMajDifferee |= kMajActualiser;
        }
    }
    if (FMajDifferee & kMajActualiser) {
        FMajDifferee &= static_cast<std::uint8_t>(~kMajActualiser);
        Actualiser();
    }
    ActualiserEtatBoutons();
    if (echec) std::rethrow_exception(echec);
}

bool TVXCustomSkinListe::DifererRafraichissementAscenseurs() {
    if (!FMajEnCours) return false;
    FMajDifferee |= kMajAscenseurs;
    return true;
}

// --- Tool buttons' states ---------------------------------------------------

bool TVXCustomSkinListe::AvecLignesDonnees() const {
    if (IInterfaceurListe* source = FGrille->Interfaceur()) {
        if (TIndexComparaison_* ordre = source->GetIndexComparaison())
            return ordre->GetNombre() > 0;
    }
    return FGrille->RowCount() - FGrille->FixedRows() > 0;
}

TVXCustomSkinListe::TEtatFleches TVXCustomSkinListe::EtatFlechesParDefaut() const {
    TEtatFleches etat;
    // In spreadsheet mode rows are not moved.
    if (FModeTableurStatistiques) return etat;
    if (FGrille->LignesSelectionnees().Count() != 1) return etat;
    const std::int32_t ligne = static_cast<std::int32_t>(FGrille->GetLigneSelectionnee(1));
    const std::int32_t fixes = FGrille->FixedRows();
    // The creation line is the first data row: the row below it may not
    // take its place.
    const std::int32_t rang = ligne + (FGrille->KlxOptions().Contient(AvecCreation) ? 1 : 0);
    etat.Haut = AvecLignesDonnees() && rang > std::max(1, fixes);
    etat.Bas = ligne < FGrille->RowCount() - fixes;
    return etat;
}

bool TVXCustomSkinListe::DoUpdateEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled) {
    if (!SurUpdateEtatBoutonsFleches) return false;
    SurUpdateEtatBoutonsFleches(this, ABasEnabled, AHautEnabled);
    return true;
}

void TVXCustomSkinListe::ActualiserEtatBoutons() {
    TVXAscenseurVListe& bande = *FAscenseurV;
    // The buttons are made on demand: one never shown has no state to set.
    auto bouton = [&bande](TypeBoutonInterne AKind) -> TVXSkinListeBoutonImage* {
        return bande.ExisteBouton(AKind) ? bande.BoutonInterne(AKind) : nullptr;
    };
    const bool avecLignes = AvecLignesDonnees();
    TVXSkinListeBoutonImage* haut = bouton(bFlecheHaut);
    if (haut && haut->Visible()) {
        bool bas = false, monte = false;
        if (!DoUpdateEtatBoutonsFleches(bas, monte)) {
            const TEtatFleches etat = EtatFlechesParDefaut();
            monte = etat.Haut;
            bas = etat.Bas;
        }
        haut->SetEnabled(monte && !FModeTableurStatistiques);
        if (TVXSkinListeBoutonImage* descendre = bouton(bFlecheBas))
            descendre->SetEnabled(bas && !FModeTableurStatistiques);
    }
    TVXSkinListeBoutonImage* deploiement = bouton(bDeploiement);
    IInterfaceurListe* source = FGrille->Interfaceur();
    if (deploiement && deploiement->Visible() && source && source->GetIndexComparaison())
        deploiement->SetDownSansEvenement(source->EstToutDeploye());
    TVXSkinListeBoutonImage* recherche = bouton(bRecherche);
    if (recherche && recherche->Visible()) recherche->SetEnabled(avecLignes);
}

void TVXCustomSkinListe::DoBoutonFlecheClick(std::int32_t ATag) {
    if (OnBoutonFlecheClick) OnBoutonFlecheClick(this, ATag);
    ActualiserEtatBoutons();
    FGrille->Invalidate();
}

// --- Colours ----------------------------------------------------------------

void TVXCustomSkinListe::SetJeuxCouleurs(const TJeuxCouleurs& AJeu) {
    FGrille->AppliquerJeuCouleurs(AJeu);
    DoCouleursChangees(AJeu, VXJeuxCouleurs::EstModeSombre() ? CouleursEtatsCellulesSombre
                                                             : CouleursEtatsCellulesClair);
}

void TVXCustomSkinListe::InitialiserSkinData(TVXSkinData* ASkinData) {
    if (ASkinData && FGrille) {
        SetJeuxCouleurs(ASkinData->JeuCouleurs());
        FGrille->Invalidate();
    }
    TVXCustomSkinPanel::InitialiserSkinData(ASkinData);
}

// --- Free zone and frame ----------------------------------------------------

void TVXCustomSkinListe::SetZoneLibre(bool AVisible, const String& ACaption) {
    FZoneLibre->SetVisible(AVisible);
    FZoneLibre->SetCaption(ACaption);
}

void TVXCustomSkinListe::SetAvecCadre(bool AValue) {
    if (AValue == FAvecCadre) return;
    FAvecCadre = AValue;
    Invalidate();
}

bool TVXCustomSkinListe::EstAscenseurVVisible() const {
    return FAscenseurV->Visible();
}

}  // namespace vx
