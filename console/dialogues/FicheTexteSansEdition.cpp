#include "console/dialogues/FicheTexteSansEdition.h"

#include <memory>
#include <utility>

#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

constexpr int kLargeurTexte = 360;

ObservateurTexteSansEdition GObservateur;

}  // namespace

TFicheTexteSansEdition::TFicheTexteSansEdition(TComponent* AOwner) : TVXSkinForm(AOwner, u"", 1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    EditTexte = new TVXEdit(this);
    EditTexte->SetParent(this);
    EditTexte->SetBounds(kMargeFiche, kMargeFiche, kLargeurTexte, EditTexte->Height());
    SetClientSize(kLargeurTexte + 2 * kMargeFiche,
                  EditTexte->Top() + EditTexte->Height() + kMargeFiche + kHauteurBandeauBoutons);
    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnAnnuler = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->Cancel = true;
    BtnAnnuler->Default = true;
}

void TFicheTexteSansEdition::Preparer(const String& ACaption, const String& ATexte) {
    SetCaption(ACaption);
    FTexte = ATexte;
    EditTexte->SetText(FTexte);
}

void TFicheTexteSansEdition::DoShow() {
    EditTexte->SetText(FTexte);
    Clipboard().SetAsText(FTexte);
    EditTexte->SetReadOnly(true);
    BtnAnnuler->SetCaption(ChargerChaineRessource(FichesConsole_RS_Fermer));
    SetActiveControl(EditTexte);
    TVXSkinForm::DoShow();
}

void TFicheTexteSansEdition::Afficher(const String& ACaption, const String& ATexte) {
    std::unique_ptr<TFicheTexteSansEdition> fiche(CreerVXForm<TFicheTexteSansEdition>(nullptr));
    fiche->Preparer(ACaption, ATexte);
    if (const auto observateur = GObservateur) observateur(*fiche);
    fiche->ShowModal();
}

String TexteGUIDServeur(const TBaseXiUTI* ABase, std::uint32_t AIndiceServeurDonnees,
                        std::uint32_t AIndiceServeurSecondaire, const String& AGUID) {
    String guid = AGUID;
    if (guid.empty() && ABase) {
        if (AIndiceServeurSecondaire != 0) {
            TypeServeurSecondaire serveur;
            if (ABase->ServeurSecondaire &&
                ABase->ServeurSecondaire->Lire(AIndiceServeurSecondaire, serveur))
                guid = serveur.GUID;
        } else {
            TypeServeurDonnees serveur;
            if (ABase->ServeurDonnees &&
                ABase->ServeurDonnees->Lire(AIndiceServeurDonnees, serveur))
                guid = serveur.GUID;
        }
    }
    if (OptionsCommunProduits().debug) return u"-Serveur \"" + guid + u"\"";
    return guid;
}

void AfficherGUIDServeur(const TBaseXiUTI* ABase, std::uint32_t AIndiceServeurDonnees,
                         std::uint32_t AIndiceServeurSecondaire, const String& AGUID) {
    TFicheTexteSansEdition::Afficher(
        ChargerChaineRessource(FicheTexteSansEdition_RS_TitreGUID),
        TexteGUIDServeur(ABase, AIndiceServeurDonnees, AIndiceServeurSecondaire, AGUID));
}

ObservateurTexteSansEdition DefinirObservateurTexteSansEdition(
    ObservateurTexteSansEdition AObservateur) {
    return std::exchange(GObservateur, std::move(AObservateur));
}

}  // namespace vx
