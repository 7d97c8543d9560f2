#pragma once
// The showcase of the dialogs: message boxes, boxes with check boxes or a
// delay, help sheets, wait windows, certificate dialogs and toasts, each
// shown at once (not modally) beside the others under its name, so that
// they can be looked at together on a real display and at any resolution.
//
// Each kind of box is made, filled but not shown, by a function of its
// own file, and handed over in the constructor:
//
//   AjouterFenetre(u"Confirmation", CreerVitrineConfirmation(this));
//
// The windows flow left to right and wrap at the showcase's width; the
// showcase frees them with itself.

#include <vector>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TPanel;

// The windows shown: the dialogs and toasts, the spelling windows, the
// console's own windows, the e-mail screens, or the update prompts.
enum class TJeuVitrine { Dialogues, Orthographe, Console, Courriel, MiseAJour };

class TVitrineDialogues : public TForm {
public:
    // Its size at 96 DPI: the console's windows are more and larger.
    static constexpr int kLargeur = 1500, kHauteur = 1280;
    static constexpr int kLargeurConsole = 1900, kHauteurConsole = 4900;
    static constexpr int kLargeurCourriel = 1100, kHauteurCourriel = 1600;
    static constexpr int kLargeurMiseAJour = 1100, kHauteurMiseAJour = 960;
    static constexpr int Largeur(TJeuVitrine AJeu) {
        return AJeu == TJeuVitrine::Console     ? kLargeurConsole
               : AJeu == TJeuVitrine::Courriel  ? kLargeurCourriel
               : AJeu == TJeuVitrine::MiseAJour ? kLargeurMiseAJour
                                                : kLargeur;
    }
    static constexpr int Hauteur(TJeuVitrine AJeu) {
        return AJeu == TJeuVitrine::Console     ? kHauteurConsole
               : AJeu == TJeuVitrine::Courriel  ? kHauteurCourriel
               : AJeu == TJeuVitrine::MiseAJour ? kHauteurMiseAJour
                                                : kHauteur;
    }

    explicit TVitrineDialogues(TComponent* AOwner, TJeuVitrine AJeu = TJeuVitrine::Dialogues);
    ~TVitrineDialogues() override;

    // AFenetre (made with this showcase as owner, or none) is shown under
    // ATitre once the showcase shows; nullptr is skipped.
    void AjouterFenetre(const String& ATitre, TCustomForm* AFenetre);
    // Places and shows the windows; done when the showcase shows.
    void MontrerFenetres();
    // The panel a toast stands over.
    TPanel* ZoneToasts() const { return FZoneToasts; }

protected:
    void DoShow() override;

private:
    struct TEntree {
        String Titre;
        TCustomForm* Fenetre;
    };
    std::vector<TEntree> FEntrees;
    TPanel* FZoneToasts = nullptr;
    TJeuVitrine FJeu;
    bool FMontrees = false;
};

// The boxes of the dialog base and of the message boxes.
TCustomForm* CreerVitrineConfirmation(TComponent* AOwner);
TCustomForm* CreerVitrineInformation(TComponent* AOwner);
TCustomForm* CreerVitrineBoiteGenerale(TComponent* AOwner);
TCustomForm* CreerVitrineBoiteSaisie(TComponent* AOwner);

}  // namespace vx
