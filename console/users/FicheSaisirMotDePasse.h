#pragma once
// The entry of one password, checked against the users database's rules as
// it is typed, with the rules shown beside the edit. The users list gives
// the password typed here to its selected users:
//
//   std::unique_ptr<TFicheSaisirMotDePasse> fiche(
//       CreerVXForm<TFicheSaisirMotDePasse>(nullptr, 1));
//   fiche->Initialiser(options, tailleMin, 32, chainesInterdites, application);
//   if (fiche->ShowModal() == mrOk) Affecter(fiche->GetMotDePasseSaisi());
//
// "Valider" is enabled exactly while the text as typed passes the rules;
// validating trims the text and checks it again, the screen staying open
// with the unmet rules marked when the trimmed text fails.

#include <cstdint>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/securite/UtilitaireMotDePasse.h"

namespace vx {

class TLabelLienPolitiqueMdP;
class TViewerContraintesMDP;
class TVXButton;
class TVXEdit;
class TVXLabel;
class TVXSkinPanel;

VX_RESOURCESTRING(SaisirMotdePasse_RS_MotDePasse, u"Mot de passe");
VX_RESOURCESTRING(SaisirMotdePasse_RS_SaisieMotDePasse, u"Saisissez le mot de passe");
VX_RESOURCESTRING(SaisirMotdePasse_RS_SaisirTexteSupConstValider, u"Valider");
VX_RESOURCESTRING(SaisirMotdePasse_RS_SaisirTexteSupConstAnnuler, u"Annuler");

class TFicheSaisirMotDePasse : public TVXSkinForm {
public:
    TFicheSaisirMotDePasse(TComponent* AOwner, int AIndexSkin);
    explicit TFicheSaisirMotDePasse(TComponent* AOwner) : TFicheSaisirMotDePasse(AOwner, 1) {}

    // The rules, the edit's maximum length and the strings the password
    // may not contain; AInformationApplication gives the policy link its
    // address. Once, between creation and showing.
    void Initialiser(const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                     std::int32_t ATailleMinMotDePasse, int ALongueurMax,
                     std::vector<String> AChainesInterdites,
                     IInformationApplication* AInformationApplication);
    // The edit's text (trimmed once validated).
    String GetMotDePasseSaisi() const;

    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnule = nullptr;
    TVXLabel* LabelAffecter = nullptr;
    TVXSkinPanel* PanelDroite = nullptr;
    TVXSkinPanel* PanelBoutton = nullptr;
    TVXSkinPanel* PanelSaisie = nullptr;
    TVXEdit* EditTexte = nullptr;

    TViewerContraintesMDP* Viewer() const { return FViewer; }
    TLabelLienPolitiqueMdP* LienPolitique() const { return FLienPolitique; }

protected:
    void DoShow() override;

private:
    void EditTexteChange();
    void BtnValiderClick();
    bool Verifier(StringView AMotDePasse);
    void CreerLienPolitique(IInformationApplication* AInformationApplication);
    // The client tall enough for the rules above the button bar.
    void AjusterHauteur();

    TViewerContraintesMDP* FViewer = nullptr;
    TLabelLienPolitiqueMdP* FLienPolitique = nullptr;
    TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse;
    std::int32_t FTailleMinMotDePasse = 0;
    std::vector<String> FChainesInterdites;
};

}  // namespace vx
