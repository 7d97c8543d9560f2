#pragma once
// The choice of the program's language, from the configuration menu. The
// list holds the languages the program offers, the start-up one selected;
// "Valider" saves the choice for the program's next start (the running
// program keeps its language) and says so; when it cannot be saved the user
// is told and the window stays open.
//
//   TFicheChoixLangue::Afficher();

#include <vector>

#include "application/langues/DefinitionsLangues.h"
#include "console/dialogues/BoutonsFiche.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXLabel;
class TVXListBox;

VX_RESOURCESTRING(FicheChoixLangue_RS_Titre, u"Choix de la langue de l'application");
VX_RESOURCESTRING(FicheChoixLangue_RS_Explication_S,
                  u"Choisissez la langue dans laquelle vous souhaitez exécuter %s");
VX_RESOURCESTRING(FicheChoixLangue_RS_PriseEnCompte_S,
                  u"La langue \"%s\" sera prise en compte au prochain démarrage de "
                  u"l'application.");
VX_RESOURCESTRING(FicheChoixLangue_RS_EchecEnregistrement_S,
                  u"Le choix de la langue \"%s\" n'a pas pu être enregistré.");

class TFicheChoixLangue : public TVXSkinForm {
public:
    // The languages the program offers (DefinitionsLangues), or those given.
    explicit TFicheChoixLangue(TComponent* AOwner);
    TFicheChoixLangue(TComponent* AOwner, TypeDefinitionsLangues ALangues);

    // Made, shown modally and freed.
    static void Afficher();

    TVXLabel* LabelExplication = nullptr;
    TVXListBox* CBLangues = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

private:
    void ActualiserValider();
    void BtnValiderClick();

    // One record per entry of the list, in its order.
    TypeDefinitionsLangues FLangues;
};

}  // namespace vx
