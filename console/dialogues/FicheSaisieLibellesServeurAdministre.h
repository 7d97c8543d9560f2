#pragma once
// The entry of an administered server's name and description, opened
// modally by the server's model to rename it:
//
//   std::unique_ptr<TFicheSaisieLibellesServeurAdministre> fiche(
//       CreerVXForm<TFicheSaisieLibellesServeurAdministre>(nullptr));
//   fiche->SetLibelles(nom, description);
//   if (fiche->ShowModal() == mrOk) Envoyer(fiche->GetNom(), fiche->GetDescriptif());
//
// "Valider" is enabled exactly while the name is not empty; the
// description may be empty.

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEdit;
class TVXLabel;

VX_RESOURCESTRING(FicheSaisieLibellesServeurAdministre_RS_Titre, u"Saisie des libellés du serveur");
VX_RESOURCESTRING(FicheSaisieLibellesServeurAdministre_RS_Nom, u"Nom");
VX_RESOURCESTRING(FicheSaisieLibellesServeurAdministre_RS_Description, u"Description");

class TFicheSaisieLibellesServeurAdministre : public TVXSkinForm {
public:
    explicit TFicheSaisieLibellesServeurAdministre(TComponent* AOwner);

    void SetLibelles(const String& ANom, const String& ADescription);
    String GetNom() const;
    String GetDescriptif() const;

    TVXLabel* LabelNom = nullptr;
    TVXEdit* EditNom = nullptr;
    TVXLabel* LabelDescription = nullptr;
    TVXEdit* EditDescription = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

private:
    void EditNomChange();
};

}  // namespace vx
