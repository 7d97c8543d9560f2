#pragma once
// The entry of the first super-administrator of a server's users
// database: name, first name, login and password (twice), with the
// password rules beside them. The dialog only collects and checks; the
// caller sends the values to the server and, when the server refuses
// them, opens the dialog again with what was typed:
//
//   while (SaisirNouvelUtilisateur(u"", explication, options, tailleMin, infos,
//                                  nom, prenom, login, motDePasse)) {
//       try { CreerPremierSuperAdministrateur(nom, prenom, login, motDePasse); break; }
//       catch (const Exception& e) { Afficher(e.Message()); }
//   }
//
// "Valider" is enabled exactly while the trimmed name and first name are
// not empty, the trimmed login has at least 2 characters and the trimmed
// password equals the trimmed confirmation (both not empty). On "Valider",
// a confirmation that differs as typed (blanks included) keeps the dialog
// open without a word; otherwise the trimmed password is checked against
// the rules, and a refusal keeps the dialog open with the unmet rules
// crossed. Every value handed back is trimmed.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/sessions/Type_OptionsGenerationMotDePasse.vxd.h"

namespace vx {

class IInformationApplication;
class TLabelLienPolitiqueMdP;
class TVXButton;
class TVXEdit;
class TVXEditPassword;
class TVXLabel;
class TVXSkinPanel;
class TViewerContraintesMDP;

VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_TitreFenetre,
                  u"Création du premier superadministrateur");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Nom, u"Nom :");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Prenom, u"Prénom :");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Login, u"Identifiant de connexion");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_SaisieDuMotDePasse,
                  u"Saisie du mot de passe (au moins %d caractères ) :");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_ConfirmationDuMotDePasse,
                  u"Confirmation du mot de passe :");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Valider, u"Valider");
VX_RESOURCESTRING(Fiche_CreationNouvelUtilisateur_RS_Annuler, u"Annuler");

// The dialog (skin 1, made by SaisirNouvelUtilisateur); True when it
// closed with "Valider", the four values then holding the trimmed entries;
// False leaves them as they were. An empty title gives the standard one.
// The values preset the edits, the password in both password edits.
bool SaisirNouvelUtilisateur(StringView ATitre, StringView AExplication,
                             const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                             std::int32_t ATailleMinMotDePasse,
                             IInformationApplication* AInformationApplication, String& ANom,
                             String& APrenom, TypeLoginChiffre& ALogin,
                             TypeMotDePasseChiffre& AMotDePasse);

class TFicheCreationNouvelUtilisateur : public TVXSkinForm {
public:
    explicit TFicheCreationNouvelUtilisateur(TComponent* AOwner);
    ~TFicheCreationNouvelUtilisateur() override;

    // Keeps the rules, builds the rules view and the policy link, and sets
    // the captions and the width. AExplication (may be empty) is shown
    // above the edits.
    void Preparer(StringView AExplication,
                  const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                  std::int32_t ATailleMinMotDePasse,
                  IInformationApplication* AInformationApplication);

    // The entries, trimmed.
    String GetNom() const;
    String GetPrenom() const;
    TypeLoginChiffre GetLogin() const;
    TypeMotDePasseChiffre GetMotDePasse() const;

    TViewerContraintesMDP* Viewer() const { return FViewer; }
    TLabelLienPolitiqueMdP* LienPolitique() const { return FLienPolitique; }

    TVXSkinPanel* PanelMotDePasse = nullptr;
    TVXLabel* LabelExplication = nullptr;
    TVXLabel* LabelNom = nullptr;
    TVXEdit* EditNom = nullptr;
    TVXLabel* LabelPrenom = nullptr;
    TVXEdit* EditPrenom = nullptr;
    TVXLabel* LabelLogin = nullptr;
    TVXEdit* EditLogin = nullptr;
    TVXLabel* LblMotDePasse = nullptr;
    TVXEditPassword* EditMotDePasse = nullptr;
    TVXLabel* LblConfirmationMDP = nullptr;
    TVXEditPassword* EditMotDePasseConf = nullptr;
    TVXSkinPanel* PanelMessages = nullptr;
    TVXSkinPanel* PanelBouton = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;

private:
    void FormShow();
    void EditChange();
    void BtnOKClick();

    std::int32_t FTailleMinMotDePasse = 0;
    TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse{};
    TViewerContraintesMDP* FViewer = nullptr;
    TLabelLienPolitiqueMdP* FLienPolitique = nullptr;
};

}  // namespace vx
