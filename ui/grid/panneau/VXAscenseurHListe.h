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

    // Only once the band has its window: the labels (each as wide as its
    // text plus 10), the callers' buttons (squares of the band's height
    // less 2), then the bar; when the buttons and the bar need more room
    // than the labels leave, they cover the labels' right part.
    void Arranger() override;
    // The scroll mapping over the columns.
    void Defiler(TScrollCode AScrollCode, int& AScrollPos) override;
    std::int32_t TailleElement(std::int32_t AIndex) const override;
    std::int32_t TailleTotale() const override;
    void SetPremierVisible(std::int32_t AIndex) override;
    void ActualiserPosition() override;

protected:
    std::int32_t EtendueVisible() const override;
    // The bar or either label is shown.
    bool VisibiliteVoulue() const override;
    // Then the gap between the last label or button and the bar in a
    // light grey.
    void Paint() override;

private:
    TVXLabel* FLabelExtraction = nullptr;
    TVXLabel* FLabelSelection = nullptr;
    std::int32_t FGaucheMinAscenseur = 0;
    bool FAscenseurRaccourci = false;
};

}  // namespace vx
