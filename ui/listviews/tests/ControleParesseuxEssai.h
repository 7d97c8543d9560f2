#pragma once
// A lazy cell control for the selection list's tests: its real control is
// a plain window made in the grid, and every call the list makes of it is
// noted in a journal the test keeps (so that it outlives the control):
// "creer <n> <parametre> <defilement>", "replacer <n> <defilement>",
// "liberer <n>", "cacher <n>", and "detruit <n>" when the object goes.

#include <string>
#include <vector>

#include "ui/controls/paresseux/ControleParesseuxBase.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx::tests {

class TControleParesseuxEssai : public TControleParesseuxBase {
public:
    TControleParesseuxEssai(std::vector<std::string>& AJournal, int ANumero)
        : FJournal(AJournal), FNumero(ANumero) {}
    ~TControleParesseuxEssai() override {
        delete FControle;
        Noter("detruit");
    }

    void DoCreer(TWinControl* AGrille, std::intptr_t AParametre, bool AEnDefilement) override {
        Noter("creer", std::to_string(AParametre) + (AEnDefilement ? " 1" : " 0"));
        Grille = AGrille;
        FControle = new TCustomControl(AGrille);
        FControle->SetParent(AGrille);
    }
    void DoReplacer(bool AEnDefilement) override { Noter("replacer", AEnDefilement ? "1" : "0"); }
    void Liberer() override {
        Noter("liberer");
        delete FControle;
        FControle = nullptr;
    }
    void Cacher() override {
        Noter("cacher");
        if (FControle) FControle->SetVisible(false);
    }
    TControl* GetControle() override { return FControle; }

    // The parent DoCreer was given.
    TWinControl* Grille = nullptr;

private:
    void Noter(const char* AQuoi, const std::string& ADetail = {}) {
        FJournal.push_back(std::string(AQuoi) + " " + std::to_string(FNumero) +
                           (ADetail.empty() ? "" : " " + ADetail));
    }

    std::vector<std::string>& FJournal;
    int FNumero;
    TCustomControl* FControle = nullptr;
};

}  // namespace vx::tests
