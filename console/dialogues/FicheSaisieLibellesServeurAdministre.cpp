#include "console/dialogues/FicheSaisieLibellesServeurAdministre.h"

#include "console/dialogues/BoutonsFiche.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurChamps = 320;
constexpr int kEcartLibelle = 4;
constexpr int kEcartChamps = 10;

}  // namespace

TFicheSaisieLibellesServeurAdministre::TFicheSaisieLibellesServeurAdministre(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheSaisieLibellesServeurAdministre_RS_Titre),
                  1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetClientSize(kLargeurChamps + 2 * kMargeFiche, 100);

    auto placer = [this](TVXLabel*& ALabel, TVXEdit*& AEdit, const String& ACaption, int ATop) {
        ALabel = new TVXLabel(this);
        ALabel->SetParent(this);
        ALabel->SetCaption(ACaption);
        ALabel->SetLeft(kMargeFiche);
        ALabel->SetTop(ATop);
        AEdit = new TVXEdit(this);
        AEdit->SetParent(this);
        AEdit->SetBounds(kMargeFiche, ALabel->Top() + ALabel->Height() + kEcartLibelle,
                         kLargeurChamps, AEdit->Height());
        return AEdit->Top() + AEdit->Height();
    };
    int bas =
        placer(LabelNom, EditNom,
               ChargerChaineRessource(FicheSaisieLibellesServeurAdministre_RS_Nom), kMargeFiche);
    bas = placer(LabelDescription, EditDescription,
                 ChargerChaineRessource(FicheSaisieLibellesServeurAdministre_RS_Description),
                 bas + kEcartChamps);
    SetClientSize(ClientWidth(), bas + kEcartChamps + kHauteurBandeauBoutons);

    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnAnnuler = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->Cancel = true;
    BtnValider = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk);
    BtnValider->Default = true;
    // Valider left of Annuler.

    EditNom->OnChange = [this](TControl*) { EditNomChange(); };
    EditNomChange();
    SetActiveControl(EditNom);
}

void TFicheSaisieLibellesServeurAdministre::SetLibelles(const String& ANom,
                                                        const String& ADescription) {
    EditNom->SetText(ANom);
    EditDescription->SetText(ADescription);
    EditNomChange();
}

String TFicheSaisieLibellesServeurAdministre::GetNom() const {
    return EditNom->Text();
}

String TFicheSaisieLibellesServeurAdministre::GetDescriptif() const {
    return EditDescription->Text();
}

void TFicheSaisieLibellesServeurAdministre::EditNomChange() {
    BtnValider->SetEnabled(!EditNom->Text().empty());
}

}  // namespace vx
