#pragma once
// Menu items for the tests: a name, a state, a click handler that notes
// its sender, and sub-items.

#include <functional>
#include <vector>

#include "application/fenetres/ElementsMenu.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TElementMenuEssai : public Implements<TObjetInterfacable, IElementMenu> {
public:
    explicit TElementMenuEssai(String ANom, std::vector<RefPtr<IElementMenu>> ASous = {})
        : Nom(std::move(ANom)), Sous(std::move(ASous)) {}
    String GetNom() override { return Nom; }
    bool GetActif() override { return Actif; }
    bool AGestionnaireClic() override { return static_cast<bool>(SurClic); }
    void Cliquer(IInterface* AEmetteur) override {
        Emetteurs.push_back(AEmetteur);
        if (SurClic) SurClic();
    }
    std::vector<RefPtr<IElementMenu>> GetSousElements() override { return Sous; }

    String Nom;
    std::vector<RefPtr<IElementMenu>> Sous;
    bool Actif = true;
    std::function<void()> SurClic = [] {};
    std::vector<IInterface*> Emetteurs;
};

class TMenuEssai : public Implements<TObjetInterfacable, IMenu> {
public:
    explicit TMenuEssai(std::vector<RefPtr<IElementMenu>> AElements)
        : Elements(std::move(AElements)) {}
    std::vector<RefPtr<IElementMenu>> GetElements() override { return Elements; }
    std::vector<RefPtr<IElementMenu>> Elements;
};

inline RefPtr<TElementMenuEssai> Element(String ANom,
                                         std::vector<RefPtr<IElementMenu>> ASous = {}) {
    return Creer<TElementMenuEssai>(std::move(ANom), std::move(ASous));
}

}  // namespace vx::tests
