#pragma once
// The dialog that changes a contact's mail address: one field, "Valider"
// and "Annuler". It closes, whichever way, only on one well-formed
// address: the field turns red and the dialog stays while it is empty or
// malformed.
//
//   std::unique_ptr<TFicheChangementAdresseContact> fiche(
//       CreerVXForm<TFicheChangementAdresseContact>(nullptr));
//   fiche->SetAdresse(adresse);
//   if (fiche->ShowModal() == mrOk) adresse = fiche->Adresse();

#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEdit;

VX_RESOURCESTRING(FicheChangementAdresseContact_RS_Titre, u"E-mail du destinataire :");
VX_RESOURCESTRING(FicheChangementAdresseContact_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheChangementAdresseContact_RS_Annuler, u"Annuler");

class TFicheChangementAdresseContact : public TVXSkinForm {
public:
    explicit TFicheChangementAdresseContact(TComponent* AOwner);

    // The address shown when the dialog shows.
    void SetAdresse(const String& AAdresse) { FAdresse = AAdresse; }
    // The address typed (as it stands in the field).
    const String& Adresse() const { return FAdresse; }

    TVXEdit* zurEmailContact = nullptr;
    TVXButton* btnOk = nullptr;
    TVXButton* btnCancel = nullptr;

protected:
    void DoShow() override;
    bool CloseQuery() override;

private:
    void EditChange();
    void EditExit();

    String FAdresse;
};

}  // namespace vx
