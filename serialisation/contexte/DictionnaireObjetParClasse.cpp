#include "serialisation/contexte/DictionnaireObjetParClasse.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

void AbandonObjetTenu::operator()(TObject* AObjet) const {
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet))
        interfacable->Liberer();
    else
        delete AObjet;
}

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

TObject* TDictionnaireObjetParClasse::TrouverParNomClasse(StringView ANom) const {
    for (TClass classe : FDictionnaire.Keys())
        if (classe && classe->Nom == ANom) return Get_(classe, true);
    return nullptr;
}

void TDictionnaireObjetParClasse::EnregistrerObjet(TClass AClasse, ObjetTenu&& AObjet) {
    FDictionnaire.Add(AClasse, AObjet.get());
    FTenus.emplace_back(AClasse, std::move(AObjet));
}

void TDictionnaireObjetParClasse::EnregistrerReference(TClass AClasse, TObject* AObjet) {
    FDictionnaire.Add(AClasse, AObjet);
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(TClass AClasse) {
    // Given up while still found: its own ending may look itself up.
    auto it = std::find_if(FTenus.begin(), FTenus.end(),
                           [&](const auto& ATenu) { return ATenu.first == AClasse; });
    if (it != FTenus.end()) {
        ObjetTenu tenu = std::move(it->second);
        FTenus.erase(it);
        tenu.reset();
    }
    FDictionnaire.Remove(AClasse);
}

ObjetTenu TDictionnaireObjetParClasse::RetirerObjet(TClass AClasse) {
    ObjetTenu tenu;
    auto it = std::find_if(FTenus.begin(), FTenus.end(),
                           [&](const auto& ATenu) { return ATenu.first == AClasse; });
    if (it != FTenus.end()) {
        tenu = std::move(it->second);
        FTenus.erase(it);
    }
    FDictionnaire.Remove(AClasse);
    return tenu;
}

void TDictionnaireObjetParClasse::Vider() {
    while (!FTenus.empty()) {
        auto [classe, objet] = std::move(FTenus.back());
        FTenus.pop_back();
        FDictionnaire.Remove(classe);
        objet.reset();
    }
    FDictionnaire.Clear();
}

}  // namespace vx
