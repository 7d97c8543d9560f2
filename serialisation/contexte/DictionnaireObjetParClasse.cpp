#include "serialisation/contexte/DictionnaireObjetParClasse.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

namespace {

// The owner gives the object up: an interfaced object still referenced
// goes with its last release.
void Abandonner(TObject* AObjet) {
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet))
        interfacable->Liberer();
    else
        delete AObjet;
}

}  // namespace

TDictionnaireObjetParClasse::TDictionnaireObjetParClasse(bool AGetPermissif)
    : FGetPermissif(AGetPermissif) {}

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse() {
    Vider();
}

TObject* TDictionnaireObjetParClasse::Get_(TClass AClassType, bool AGetPermissif) const {
    TObject* objet = nullptr;
    if (FDictionnaire.TryGetValue(AClassType, objet)) return objet;
    if (AGetPermissif || FGetPermissif) return nullptr;
    throw Exception(DictionnaireObjetParClasse_RS_ClasseNonRecensee_S,
                    {AClassType ? AClassType->Nom : String()});
}

void TDictionnaireObjetParClasse::EnregistrerObjet(TClass AClasse, TObject* AObjet,
                                                   bool ATenirObjet) {
    FDictionnaire.Add(AClasse, AObjet);
    if (ATenirObjet) FLiberationListeClass.push_back(AClasse);
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire) {
    auto it = std::find(FLiberationListeClass.begin(), FLiberationListeClass.end(), AClasse);
    if (it != FLiberationListeClass.end()) {
        FLiberationListeClass.erase(it);
        if (ALibererSiProprietaire) Abandonner(FDictionnaire.GetValeurOuDefaut(AClasse));
    }
    FDictionnaire.Remove(AClasse);
}

void TDictionnaireObjetParClasse::Vider() {
    while (!FLiberationListeClass.empty()) {
        TClass classe = FLiberationListeClass.back();
        FLiberationListeClass.pop_back();
        TObject* objet = FDictionnaire.GetValeurOuDefaut(classe);
        FDictionnaire.Remove(classe);
        Abandonner(objet);
    }
    FDictionnaire.Clear();
}

}  // namespace vx
