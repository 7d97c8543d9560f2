/*
 * Keeps the field and FAdresse in step around one modal showing. DoShow puts FAdresse into the
 * field, each change copies the text back, and leaving the field passes the text through the
 * shared address helper. CloseQuery then judges the field itself, so Adresse() gives what was last
 * shown there.
 */
#include "mail/ecrans/FicheChangementAdresseContact.h"

#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
constexpr int kLargeurChamp = 320;
constexpr int kLargeurBouton = 75, kHauteurBouton = 25, kEcartBoutons = 6;

}  // namespace

TFicheChangementAdresseContact::TFicheChangementAdresseContact(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheChangementAdresseContact_RS_Titre), 1) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;

    zurEmailContact = new TVXEdit(this);
    zurEmailContact->SetName(u"zurEmailContact");
    zurEmailContact->SetParent(this);
    zurEmailContact->SetBounds(kMarge, kMarge, kLargeurChamp, zurEmailContact->Height());

    const int haut = zurEmailContact->Top() + zurEmailContact->Height() + kMarge;
    const int droite = kMarge + kLargeurChamp;
    // ADroite is the button's right edge, as the row is built from the right. Annuler ends at 10 +
    // 320 = 330 and starts at 255; Valider ends at 255 - 6 = 249 and starts at 174. Annuler must
    // therefore be created first.
    auto bouton = [&](const char16_t* ANom, const String& ACaption, int AResultat, int ADroite) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(this);
        b->SetCaption(ACaption);
        b->ModalResult = AResultat;
        b->SetBounds(ADroite - kLargeurBouton, haut, kLargeurBouton, kHauteurBouton);
        return b;
    };
    btnCancel =
        bouton(u"btnCancel", ChargerChaineRessource(FicheChangementAdresseContact_RS_Annuler),
               mrCancel, droite);
    btnCancel->Cancel = true;
    btnOk = bouton(u"btnOk", ChargerChaineRessource(FicheChangementAdresseContact_RS_Valider), mrOk,
                   btnCancel->Left() - kEcartBoutons);
    btnOk->Default = true;
    SetClientSize(droite + kMarge, haut + kHauteurBouton + kMarge);

    zurEmailContact->OnChange = [this](TControl*) { EditChange(); };
    zurEmailContact->OnExit = [this](TControl*) { EditExit(); };
    SetActiveControl(zurEmailContact);
}

void TFicheChangementAdresseContact::DoShow() {
    TUtilitaireAdresseEmail::EditerDesAdresses(FAdresse, *zurEmailContact);
    TVXSkinForm::DoShow();
}

void TFicheChangementAdresseContact::EditChange() {
    FAdresse = zurEmailContact->Text();
}

void TFicheChangementAdresseContact::EditExit() {
    TUtilitaireAdresseEmail::EditerDesAdresses(zurEmailContact->Text(), *zurEmailContact);
    // Read back after the helper has worked on the field, so that FAdresse matches what is
    // displayed.
    FAdresse = zurEmailContact->Text();
}

// The base class may refuse first, and a forced close passes before the address is looked at.
bool TFicheChangementAdresseContact::CloseQuery() {
    if (!TVXSkinForm::CloseQuery()) return false;
    // A close the application forces is not the user's: it always passes.
    if (GetFermetureForcee()) return true;
    // The helper works directly on the field's font, so FontChanged must follow, whatever the
    // verdict, for the field to take up the new look.
    const bool bienFormee = TUtilitaireAdresseEmail::SetFontPourAdresseMail(
        zurEmailContact->Text(), zurEmailContact->Font(), true);
    zurEmailContact->FontChanged();
    return bienFormee;
}

}  // namespace vx
