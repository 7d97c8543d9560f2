#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"

namespace vx {

// --- TObjetAffichage ---------------------------------------------------------

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, StringView AID)
    : TObjetInterfacable(false), FCollectionInitiale(ACollection), FID(AID) {}

TObjetAffichage::~TObjetAffichage() {
    // Freed by someone else than its collection: it leaves it first.
    if (FCollection) FCollection->Retirer(this);
}

void TObjetAffichage::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    if (FCollectionInitiale) FCollectionInitiale->Ajouter(this);
    FCollectionInitiale = nullptr;
}

void TObjetAffichage::SetVisible(bool AVisible) {
    TSetupObjetAffichage::SetVisible(this, AVisible);
}

void TObjetAffichage::SetActif(bool AActif) {
    TSetupObjetAffichage::SetActif(this, AActif);
}

int TObjetAffichage::Index() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

bool TObjetAffichage::EstCourant() const {
    return FCollection && FCollection->ObjetAffichageCourant() == this;
}

bool TObjetAffichage::EstActivable() const {
    for (const TObjetAffichage* o = this; o; o = o->Proprietaire())
        if (!o->FActif || !o->FVisible) return false;
    return true;
}

TObjetAffichage* TObjetAffichage::Proprietaire() const {
    return FCollection ? FCollection->Owner() : nullptr;
}

void TObjetAffichage::SetSousCollection(std::unique_ptr<TCollectionAffichage> ACollection) {
    if (ACollection.get() == FSousCollection.get()) {
        ACollection.release();
        return;
    }
    FSousCollection = std::move(ACollection);
    if (FSousCollection) {
        FSousCollection->FOwner = this;
        FSousCollection->AffecterDictionnaires(FObjets, FExtensions);
    }
}

void TObjetAffichage::RecevoirDictionnaires(TDictionnaireObjetParClasseEx* AObjets,
                                            TDictionnaireExtensions* AExtensions) {
    FObjets = AObjets;
    FExtensions = AExtensions;
    if (FSousCollection) FSousCollection->AffecterDictionnaires(AObjets, AExtensions);
}

void TObjetAffichage::Desactiver(bool AParam) {
    // Held: a handler may give the object up.
    RefPtr<TObjetAffichage> garde(this);
    if (OnDesactivation) OnDesactivation(this, AParam);
    if (FSousCollection)
        if (TObjetAffichage* courant = FSousCollection->ObjetAffichageCourant())
            courant->Desactiver(AParam);
}

TObjetAffichage* TObjetAffichage::AutreActivableDuNiveau() const {
    if (!FCollection) return nullptr;
    for (const auto& o : FCollection->FList)
        if (o.get() != this && o->FActif && o->FVisible) return o.get();
    return nullptr;
}

TObjetAffichage* TObjetAffichage::ObjetSuivantActivable(bool AMemeNiveau) const {
    TObjetAffichage* proprietaire = Proprietaire();
    if (!proprietaire || AMemeNiveau) return AutreActivableDuNiveau();
    if (proprietaire->EstActivable())
        if (TObjetAffichage* o = AutreActivableDuNiveau()) return o;
    return proprietaire->ObjetSuivantActivable(false);
}

TColor TObjetAffichage::CouleurFaceOnglet(bool, bool, bool) const {
    return TColor(0x0000FF);
}

TColor TObjetAffichage::CouleurFondOnglet() const {
    return clBtnFace;
}

TColor TObjetAffichage::CouleurAccentOnglet() const {
    return clHighlight;
}

TColor TObjetAffichage::CouleurContrasteOnglet() const {
    return TColor(0x000000);
}

QImage TObjetAffichage::BitmapMenuOnglet() const {
    return {};
}

// --- TGroupeDeTravail --------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(TCollectionAffichage* ACollection, StringView AID,
                                   const TJeuxCouleurs& AJeuxCouleurs)
    : TObjetAffichage(ACollection, AID), FJeuxCouleurs(AJeuxCouleurs) {}

TObject* TGroupeDeTravail::DonneesGroupe() const {
    return nullptr;
}

TJeuxCouleurs TGroupeDeTravail::JeuxCouleurs() const {
    return FJeuxCouleurs;
}

TColor TGroupeDeTravail::CouleurFaceOnglet(bool, bool, bool) const {
    return FJeuxCouleurs.CouleurFoncee;
}

TColor TGroupeDeTravail::CouleurFondOnglet() const {
    return FJeuxCouleurs.CouleurClaire;
}

TColor TGroupeDeTravail::CouleurAccentOnglet() const {
    return FJeuxCouleurs.CouleurFoncee;
}

TColor TGroupeDeTravail::CouleurContrasteOnglet() const {
    return FJeuxCouleurs.CouleurClaire;
}

// --- TSetupObjetAffichage ----------------------------------------------------

void TSetupObjetAffichage::SetActif(TObjetAffichage* AObjet, bool AActif) {
    AObjet->FActif = AActif || OptionsLibrairies().AffichagesToujoursVisibles;
}

void TSetupObjetAffichage::SetVisible(TObjetAffichage* AObjet, bool AVisible) {
    AObjet->FVisible = AVisible || OptionsLibrairies().AffichagesToujoursVisibles;
}

}  // namespace vx
