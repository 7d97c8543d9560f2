#pragma once
// TVXAscenseurHListe: the horizontal band under a list's grid: two count
// labels, the buttons callers add, then the scroll bar over the columns.

#include "ui/grid/panneau/VXAscenseurListe.h"

namespace vx {

class TVXLabel;

class TVXAscenseurHListe : public TVXAscenseurListe {
public:
    TVXAscenseurHListe(TComponent* AOwner, TVXCustomSkinListe* AListe);
    ~TVXAscenseurHListe() override;

    // The labels "Extraction" (the rows' count) and "Selection" (the
    // selection's).
    TVXLabel* LabelExtraction() const { return FLabelExtraction; }
    TVXLabel* LabelSelection() const { return FLabelSelection; }
    // Set by the panel's layout: the bar never starts left of this x (the
    // fixed columns' right edge), and is one pixel narrower when shortened.
    std::int32_t GaucheMinAscenseur() const { return FGaucheMinAscenseur; }
    void SetGaucheMinAscenseur(std::int32_t AValue) { FGaucheMinAscenseur = AValue; }
    bool AscenseurRaccourci() const { return FAscenseurRaccourci; }
    void SetAscenseurRaccourci(bool AValue) { FAscenseurRaccourci = AValue; }

    void Arranger() override;
    std::int32_t TailleElement(std::int32_t AIndex) const override;
    std::int32_t TailleTotale() const override;
    void SetPremierVisible(std::int32_t AIndex) override;
    void ActualiserPlage() override;
    void ActualiserPosition() override;
    void ActualiserVisibilite() override;

protected:
    void Paint() override;

private:
    TVXLabel* FLabelExtraction = nullptr;
    TVXLabel* FLabelSelection = nullptr;
    std::int32_t FGaucheMinAscenseur = 0;
    bool FAscenseurRaccourci = false;
};

}  // namespace vx
