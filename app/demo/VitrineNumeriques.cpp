/*
 * Fills a section with five labelled rows: four numeric edits made by one helper, then a spin
 * edit. The row's rank, counted from 0, places both the label and the edit. Where a row has
 * limits, they are set before its value.
 */
#include "app/demo/VitrineNumeriques.h"

#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kGaucheSaisie = 130;
constexpr int kPremiereLigne = 28;
constexpr int kInterligne = 28;

int Ligne(int ARang) {
    return kPremiereLigne + ARang * kInterligne;
}

void Libelle(TPanel* ASection, int ARang, const char16_t* ATexte) {
    auto* l = new TVXLabel(ASection);
    l->SetParent(ASection);
    l->SetLeft(16);
    l->SetTop(Ligne(ARang) + 4);
    l->SetCaption(ATexte);
}

// Sets what the four numeric edits share and returns the edit for its limit and value. No width is
// given: autosizing is turned on once the type and the unit text are in place.
TVXNumericEdit* Edition(TPanel* ASection, int ARang, TypeValueType AType, const char16_t* AUnite) {
    auto* e = new TVXNumericEdit(ASection);
    e->SetParent(ASection);
    e->SetLeft(kGaucheSaisie);
    e->SetTop(Ligne(ARang));
    e->SetValueType(AType);
    e->SetUnitText(AUnite);
    e->SetAutosize(true);
    return e;
}

}  // namespace

void ConstruireSaisiesNumeriques(TPanel* ASection) {
    Libelle(ASection, 0, u"Connexions :");
    TVXNumericEdit* entier = Edition(ASection, 0, vtInteger, u"postes");
    entier->SetMaxValue(500);
    entier->SetValue(120);

    Libelle(ASection, 1, u"Quota :");
    TVXNumericEdit* reel = Edition(ASection, 1, vtFloat, u"Go");
    reel->SetMaxValue(1000);
    reel->SetValue(12.5);

    Libelle(ASection, 2, u"Durée :");
    TVXNumericEdit* heures = Edition(ASection, 2, vtHours, u"h.mm");
    heures->SetMaxValue(99);
    // The unit h.mm puts minutes after the point: 7.3 reads as 7.30, seven hours and thirty
    // minutes.
    heures->SetValue(7.3);

    Libelle(ASection, 3, u"Sauvegarde à :");
    TVXNumericEdit* temps = Edition(ASection, 3, vtTime, u"chaque jour");
    temps->SetValue(23.15);

    Libelle(ASection, 4, u"Tentatives :");
    auto* spin = new TVXSpinEdit(ASection);
    spin->SetParent(ASection);
    // This control does not come from Edition, so it gets an explicit size.
    spin->SetBounds(kGaucheSaisie, Ligne(4), 80, 20);
    spin->SetMinValue(1);
    spin->SetMaxValue(10);
    spin->SetValue(3);
}

}  // namespace vx
