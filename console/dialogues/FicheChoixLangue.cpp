/*
 * Lets the user pick the language the program will start in. The constructor fills the list from
 * FLangues and selects the active language; the list's events then keep the Valider button enabled
 * while an entry is current. Valider looks the chosen record up by its index in the list and
 * writes its locale to the registry. The window closes with mrOk once that write has succeeded.
 */
#include "console/dialogues/FicheChoixLangue.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "application/identite/I_InformationApplication.h"
#include "application/langues/ChangementDeLangue.h"
#include "foundation/text/Format.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurContenu = 340;
constexpr int kHauteurListe = 120;
constexpr int kEcart = 8;

// Gives an empty name when no information service is registered; the explanation is then formatted
// with nothing in the name's place.
String NomApplication() {
    RefPtr<IInformationApplication> information;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(information) ||
        !information)
        return {};
    return information->GetNom();
}

}  // namespace

TFicheChoixLangue::TFicheChoixLangue(TComponent* AOwner)
    : TFicheChoixLangue(AOwner, DefinitionsLangues()) {}

TFicheChoixLangue::TFicheChoixLangue(TComponent* AOwner, TypeDefinitionsLangues ALangues)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheChoixLangue_RS_Titre), 1),
      FLangues(std::move(ALangues)) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetClientSize(kLargeurContenu + 2 * kMargeFiche, 200);

    LabelExplication = new TVXLabel(this);
    LabelExplication->SetParent(this);
    LabelExplication->SetLeft(kMargeFiche);
    LabelExplication->SetTop(kMargeFiche);
    LabelExplication->SetCaption(
        Format(ChargerChaineRessource(FicheChoixLangue_RS_Explication_S), {NomApplication()}));
    // The content is at least 340 wide and grows with a longer explanation: a label of 410 makes
    // the list 410 wide as well.
    const int largeur = std::max(kLargeurContenu, LabelExplication->Width());

    // Under the label the list's band, then the buttons' band at the
    // bottom (the band aligned last stands above the others).
    TPanel* bandeauBoutons = CreerBandeauBoutons(this);
    auto* bandeauListe = new TPanel(this);
    bandeauListe->SetParent(this);
    bandeauListe->SetParentColor(true);
    bandeauListe->SetHeight(kHauteurListe + kEcart);
    bandeauListe->SetAlign(alBottom);
    SetClientSize(largeur + 2 * kMargeFiche, LabelExplication->Top() + LabelExplication->Height() +
                                                 kEcart + bandeauListe->Height() +
                                                 bandeauBoutons->Height());

    CBLangues = new TVXListBox(bandeauListe);
    CBLangues->SetParent(bandeauListe);
    CBLangues->SetBounds(kMargeFiche, 0, largeur, kHauteurListe);
    int actif = -1;
    // The entries are added in the order of FLangues, so an entry's index also finds its record in
    // BtnValiderClick; a sorted list would break that. If several languages are marked active the
    // first one is selected; with none, actif stays -1 and Valider starts disabled.
    for (const TypeDefinitionLangue& langue : FLangues) {
        const int indice = CBLangues->Add(langue.Description);
        if (langue.Actif && actif < 0) actif = indice;
    }
    CBLangues->SetItemIndex(actif);
    // The list's arrows, Home and End move the current entry without a
    // click: the button follows on the key's release as well.
    CBLangues->OnClick = [this](TControl*) { ActualiserValider(); };
    CBLangues->OnKeyUp = [this](TControl*, WORD&, TShiftState) { ActualiserValider(); };

    BtnAnnuler =
        AjouterBouton(bandeauBoutons, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->Cancel = true;
    // mrNone keeps the click from closing the window by itself: BtnValiderClick sets the result
    // once the choice is saved.
    BtnValider =
        AjouterBouton(bandeauBoutons, ChargerChaineRessource(FichesConsole_RS_Valider), mrNone);
    BtnValider->Default = true;
    BtnValider->SetEnabled(actif >= 0);
    BtnValider->OnClick = [this](TControl*) { BtnValiderClick(); };
    SetActiveControl(CBLangues);
}

// The modal result is ignored, because the click handler has already saved the choice by the time
// the window closes with mrOk.
void TFicheChoixLangue::Afficher() {
    std::unique_ptr<TFicheChoixLangue> fiche(CreerVXForm<TFicheChoixLangue>(nullptr));
    fiche->ShowModal();
}

void TFicheChoixLangue::ActualiserValider() {
    BtnValider->SetEnabled(CBLangues->ItemIndex() >= 0);
}

void TFicheChoixLangue::BtnValiderClick() {
    const int indice = CBLangues->ItemIndex();
    if (indice < 0 || indice >= static_cast<int>(FLangues.size())) return;
    const TypeDefinitionLangue& langue = FLangues[static_cast<std::size_t>(indice)];
    // On failure the modal result is left alone, so the user can try again, pick another language
    // or cancel.
    if (!EcrireLocaleRegistre(false, ChangementDeLangueCourant().CheminExecutable(),
                              langue.IdLangue)) {
        I_MessageSimple::AfficherErreur(
            Format(ChargerChaineRessource(FicheChoixLangue_RS_EchecEnregistrement_S),
                   {langue.Description}));
        return;
    }
    SetModalResult(mrOk);
    I_MessageSimple::AfficherErreur(
        Format(ChargerChaineRessource(FicheChoixLangue_RS_PriseEnCompte_S), {langue.Description}));
}

}  // namespace vx
