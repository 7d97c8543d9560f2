#pragma once
// The console's one login prompt: a login and a password, in two uses.
//
// Modal: SaisirLoginEtMotDePasse shows a dialog of its own and answers
// True with the two texts as typed (not trimmed) when the user validated:
//
//   String login, mdp;
//   if (SaisirLoginEtMotDePasse(u"", u"", loginRetenu, login, mdp)) Authentifier(login, mdp);
//
// Modeless: the owner makes the dialog once, attaches a checker
// (SetGestionVerificationMDP) and shows or hides it as its connection goes.
// Each showing asks the checker for the title and the login to preset; OK
// hands the checker the enciphered values and forbids input until the
// checker allows it again (AutoriserSaisie) or hides the dialog; Cancel and
// closing the window tell it the user gave up.
//
// A blank login (while the login edit is shown) or a blank password is
// refused with an error box; the dialog stays open with the focus there.

#include "console/users/GestionVerificationMDPReseau.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEdit;
class TVXEditPassword;
class TVXLabel;
class TVXSkinPanel;

VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_TitreFenetre, u"Identification");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Connexion, u"Connexion");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_MotDePasse, u"Mot de passe");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Valider, u"Valider");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_IdentifiantDeConnexion,
                  u"Identifiant de connexion");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_IdentifiantObligatoire,
                  u"La saisie de votre idenfiant est obligatoire");
VX_RESOURCESTRING(UtilitairesFicheVerificationMDP_RS_MotDePasseObligatoire,
                  u"La saisie du mot de passe est obligatoire");

// The longest login the edit takes.
inline constexpr int kLongueurMaxLogin = 128;

class TDlgVerificationMDP : public TVXSkinForm {
public:
    TDlgVerificationMDP(TComponent* AOwner, int AIndexSkin);
    explicit TDlgVerificationMDP(TComponent* AOwner) : TDlgVerificationMDP(AOwner, 1) {}

    // The checker of the modeless use; nullptr (the modal use) by default.
    void SetGestionVerificationMDP(RefPtr<IGestionVerificationMDPReseau> AGestion) {
        FGestionVerificationMDP = std::move(AGestion);
    }
    // The edit that takes the focus when the dialog is next shown.
    void AffecterEditInitial(TWinControl* AEdit) { FEditInitial = AEdit; }
    // OK, Cancel, the password edit and the form itself; the login edit
    // keeps its own state.
    void InterdireSaisie();
    void AutoriserSaisie();
    String GetLoginSaisi() const;
    String GetMotDePasseSaisi() const;

    TVXLabel* LabelExplication = nullptr;
    TVXLabel* LUserName = nullptr;
    TVXEdit* PUserName = nullptr;
    TVXLabel* Label1 = nullptr;
    TVXEditPassword* EditMotDePasse = nullptr;
    TVXSkinPanel* PanelBouton = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;

protected:
    void DoShow() override;

private:
    void FormShow();
    void BtnOKClick();
    void BtnCancelClick();
    void Disposer();
    void ActiverSaisie(bool AActif);

    RefPtr<IGestionVerificationMDPReseau> FGestionVerificationMDP;
    TWinControl* FEditInitial = nullptr;
};

// The modal prompt. An empty ATitre gives "Identification"; AMessage is an
// explanation line above the login (none when empty); ALogin is preset,
// the focus then starting in the password. Both outputs are emptied first.
bool SaisirLoginEtMotDePasse(const String& ATitre, const String& AMessage, const String& ALogin,
                             String& ALoginSaisi, String& AMotDePasseSaisi);

}  // namespace vx
