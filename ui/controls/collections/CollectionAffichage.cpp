/*
 * Keeps one level of the display tree: an ordered list of owned objects, the current one among
 * them, and the dictionaries handed to each object that joins. Membership is held twice, in the
 * list and in the object's FCollection, so joining and leaving change both. Update runs the
 * handlers down the tree, gathers the change bits on the way back up and then repairs the current
 * object.
 */
#include <algorithm>

#include "foundation/text/CasseLocale.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"

namespace vx {

// The owning pointers are declared before the plain ones in the class, so they are already filled
// when get() reads them here.
TCollectionAffichage::TCollectionAffichage(TObjetAffichage* AOwner)
    : FObjetsPossede(std::make_unique<TDictionnaireObjetParClasseEx>()),
      FExtensionsPossede(std::make_unique<TDictionnaireExtensions>()),
      FDictionnaireObjets(FObjetsPossede.get()),
      FExtensions(FExtensionsPossede.get()),
      FOwner(AOwner) {}

TCollectionAffichage::~TCollectionAffichage() {
    // The objects go first, while the dictionaries they use still exist.
    FObjetAffichageCourant = nullptr;
    // Moved to a local list, so a call that comes back into this collection during the release
    // finds it empty.
    decltype(FList) objets;
    objets.swap(FList);
    for (const auto& o : objets) {
        o->FCollection = nullptr;
        o->RecevoirDictionnaires(nullptr, nullptr);
    }
    // Given up in their order, once none of them refers to the others.
    for (auto& o : objets) o.reset();
    if (FExtensionsPossede) FExtensionsPossede->Vider();
    FExtensionsPossede.reset();
    FObjetsPossede.reset();
}

void TCollectionAffichage::SetObjetAffichageCourant(TObjetAffichage* AObjet) {
    // Nil passes this test and clears the current object.
    if (AObjet && AObjet->FCollection != this) return;
    FObjetAffichageCourant = AObjet;
}

int TCollectionAffichage::Ajouter(TObjetAffichage* AObjetAffichage) {
    // An object has one owner at most, so one that already sits in a collection must leave it
    // before it can join here.
    if (!AObjetAffichage || AObjetAffichage->FCollection) return -1;
    if (GetItemFromID(AObjetAffichage->ID())) return -1;
    FList.emplace_back(AObjetAffichage);
    AObjetAffichage->FCollection = this;
    AObjetAffichage->RecevoirDictionnaires(FDictionnaireObjets, FExtensions);
    return Nombre() - 1;
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(int AIndex) const {
    if (AIndex < 0 || AIndex >= Nombre()) return nullptr;
    return FList[static_cast<std::size_t>(AIndex)].get();
}

// Lets the list's unique_ptr give an object up through Liberer instead of deleting it.
void TCollectionAffichage::TLibererObjet::operator()(TObjetAffichage* AObjet) const {
    AObjet->Liberer();
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(StringView AID) const {
    const String cherche = MajusculesSelonLocale(AID);
    for (const auto& o : FList)
        if (MajusculesSelonLocale(o->ID()) == cherche) return o.get();
    return nullptr;
}

int TCollectionAffichage::IndexOf(const TObjetAffichage* AObjetAffichage) const {
    const auto it = std::find_if(FList.begin(), FList.end(),
                                 [&](const auto& o) { return o.get() == AObjetAffichage; });
    return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

int TCollectionAffichage::NombreVisibles() const {
    return static_cast<int>(
        std::count_if(FList.begin(), FList.end(), [](const auto& o) { return o->Visible(); }));
}

void TCollectionAffichage::AffecterDictionnaires(TDictionnaireObjetParClasseEx* ADictionnaireObjets,
                                                 TDictionnaireExtensions* AExtensions) {
    // A dictionary of its own given back to it stays its own.
    if (FObjetsPossede && FObjetsPossede.get() != ADictionnaireObjets) FObjetsPossede.reset();
    if (FExtensionsPossede && FExtensionsPossede.get() != AExtensions) {
        FExtensionsPossede->Vider();
        FExtensionsPossede.reset();
    }
    FDictionnaireObjets = ADictionnaireObjets;
    FExtensions = AExtensions;
    for (const auto& o : FList) o->RecevoirDictionnaires(FDictionnaireObjets, FExtensions);
}

void TCollectionAffichage::Retirer(TObjetAffichage* AObjet) {
    // Leaving, not given up: whoever frees it holds it.
    const auto it =
        std::find_if(FList.begin(), FList.end(), [&](const auto& o) { return o.get() == AObjet; });
    // release() must come before erase: otherwise the list's deleter would call Liberer on an
    // object that is already being freed.
    if (it != FList.end()) {
        (void)it->release();
        FList.erase(it);
    }
    if (FObjetAffichageCourant == AObjet) FObjetAffichageCourant = nullptr;
    AObjet->FCollection = nullptr;
}

void TCollectionAffichage::Update(TObject* AContexte, std::uint8_t& AChangements) {
    AChangements = 0;
    // Held for the walk: a handler may give an object up, or remove it.
    std::vector<RefPtr<TObjetAffichage>> objets;
    objets.reserve(FList.size());
    for (const auto& o : FList) objets.emplace_back(o.get());
    for (const RefPtr<TObjetAffichage>& ref : objets) {
        TObjetAffichage* o = ref.get();
        // An earlier handler may have taken this object out; the reference keeps it alive, but it
        // is no longer this level's to update.
        if (o->FCollection != this) continue;
        const String libelle = o->Libelle;
        const String libelleSecondaire = o->LibelleSecondaire;
        const String conseil = o->Conseil;
        // Visible starts at true, not at its present value: a hidden object shows again unless its
        // handler hides it on each update. Actif starts from the present value.
        TEtatAffichage etat{true, o->Actif(), false};
        if (o->OnMiseAJour) o->OnMiseAJour(AContexte, o, etat);
        if (OptionsLibrairies().AffichagesToujoursVisibles) {
            etat.Visible = true;
            etat.Actif = true;
        }
        if (o->Libelle != libelle || o->LibelleSecondaire != libelleSecondaire ||
            o->Conseil != conseil)
            AChangements |= cChangementTexteAffichage;
        TCollectionAffichage* sous = o->SousCollection();
        if (sous && sous->Nombre() > 0 && etat.Visible && etat.Actif) {
            // A separate variable, because the nested Update begins by zeroing the one it
            // receives.
            std::uint8_t changementsSous = 0;
            sous->Update(AContexte, changementsSous);
            // Overrides the handler's choice: with three sub-objects all hidden the count is 0 and
            // the parent hides too. An empty sub-collection never gets here.
            etat.Visible = sous->NombreVisibles() > 0;
            AChangements |= changementsSous;
        }
        if (etat.Visible != o->Visible() || etat.Actif != o->Actif() || etat.ForcerChangement) {
            AChangements |= cChangementEtatAffichage;
            TSetupObjetAffichage::SetActif(o, etat.Actif);
            TSetupObjetAffichage::SetVisible(o, etat.Visible);
        }
    }
    // Read after the walk, since handlers may have changed it. The replacement is stored without
    // calling activation handlers, and when none is found the current object stays, even hidden.
    TObjetAffichage* courant = FObjetAffichageCourant;
    if ((AChangements & cChangementEtatAffichage) && courant &&
        !(courant->Visible() && courant->Actif()))
        if (TObjetAffichage* suivant = courant->ObjetSuivantActivable(true))
            FObjetAffichageCourant = suivant;
}

}  // namespace vx
