#pragma once
// A script of answers to the administrator's login and super-administrator
// dialogs, for the tests that log in to a server as a user would. It
// watches from the Qt loop: the dialogs are modal.

#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

#include "console/users/FicheCreationNouvelUtilisateur.h"
#include "console/users/FicheVerificationMDP.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {

struct Identifiants {
    String Login;
    String MotDePasse;
};

struct NouvelAdministrateur {
    String Nom, Prenom, Login, MotDePasse;
};

// Answers the login and super-administrator dialogs as they come up, each
// with the next step of its script (nothing: Cancel). A dialog with no step
// left is cancelled and counted as unexpected; one that stays open after
// its step (its entries refused) is cancelled too.
class TReponsesDialogues {
public:
    TReponsesDialogues() {
        FVeille.setInterval(0);
        QObject::connect(&FVeille, &QTimer::timeout, [this] { Veiller(); });
        FVeille.start();
    }

    std::deque<std::optional<Identifiants>> Logins;
    std::deque<std::optional<NouvelAdministrateur>> Creations;
    // The login each login dialog came up with.
    std::vector<String> LoginsProposes;
    // The caption and explanation of each super-administrator dialog, and
    // the name it came up with (the entries kept after a refusal).
    std::vector<String> TitresCreation, ExplicationsCreation, NomsProposes;
    int Imprevus = 0;
    int RestesOuverts = 0;

private:
    // Each dialog answered is marked: a form freed and the next one made
    // at its address are told apart.
    static constexpr char kRepondu[] = "vx_repondu";

    void Veiller() {
        for (TCustomForm* f : FormesVivantes()) {
            if (!f->Visible() || f->ModalResult() != mrNone) continue;
            auto* login = dynamic_cast<TDlgVerificationMDP*>(f);
            auto* creation = dynamic_cast<TFicheCreationNouvelUtilisateur*>(f);
            if (!login && !creation) continue;
            if (f->Widget()->property(kRepondu).toBool()) {
                ++RestesOuverts;
                if (login) login->BtnCancel->Click();
                if (creation) creation->BtnCancel->Click();
                return;
            }
            f->Widget()->setProperty(kRepondu, true);
            if (login) RepondreLogin(*login);
            if (creation) RepondreCreation(*creation);
            return;
        }
    }

    void RepondreLogin(TDlgVerificationMDP& AFiche) {
        LoginsProposes.push_back(AFiche.PUserName->Text());
        if (Logins.empty()) ++Imprevus;
        const std::optional<Identifiants> etape = Logins.empty() ? std::nullopt : Logins.front();
        if (!Logins.empty()) Logins.pop_front();
        if (!etape) {
            AFiche.BtnCancel->Click();
            return;
        }
        AFiche.PUserName->SetText(etape->Login);
        AFiche.EditMotDePasse->SetText(etape->MotDePasse);
        AFiche.BtnOK->Click();
    }

    void RepondreCreation(TFicheCreationNouvelUtilisateur& AFiche) {
        TitresCreation.push_back(AFiche.Caption());
        ExplicationsCreation.push_back(AFiche.LabelExplication->Caption());
        NomsProposes.push_back(AFiche.EditNom->Text());
        if (Creations.empty()) ++Imprevus;
        const std::optional<NouvelAdministrateur> etape =
            Creations.empty() ? std::nullopt : Creations.front();
        if (!Creations.empty()) Creations.pop_front();
        if (!etape) {
            AFiche.BtnCancel->Click();
            return;
        }
        AFiche.EditNom->SetText(etape->Nom);
        AFiche.EditPrenom->SetText(etape->Prenom);
        AFiche.EditLogin->SetText(etape->Login);
        AFiche.EditMotDePasse->SetText(etape->MotDePasse);
        AFiche.EditMotDePasseConf->SetText(etape->MotDePasse);
        AFiche.BtnOK->Click();
    }

    QTimer FVeille;
};

}  // namespace vx::tests
