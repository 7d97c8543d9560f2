#pragma once
// The message boxes: dialog boxes with a coloured title bar instead of a
// window frame, a thin frame in the title colour and a default button.
//
//   TVXInformation  green, "&Fermer", queued: it waits until no other
//                   message box is visible (TPileMessagesEnAttente)
//   TVXConfirmation red, the caller's buttons, shown at once
//   TVXMrFiche      orange, "&Fermer", a help sheet, shown at once
//
//   auto* info = CreerVXForm<TVXInformation>(proprietaire, contenu);
//   info->Afficher(false);   // queued: frees itself once closed, never touch it again
//
//   std::unique_ptr<TVXConfirmation> question(
//       CreerVXForm<TVXConfirmation>(proprietaire, TVXBDBoutons{VXBYes, VXBNo}, contenu));
//   question->Afficher(true);
//   if (question->BoutonClique() == VXBYes) ...
//
// Afficher(True) on a queued box waits, without spinning (the main loop
// sleeps between its events), until no message box shown through the
// queue is visible, then shows the queued boxes, this one included, in
// their order. A box shown at once or with waiting is freed by its creator.

#include "foundation/core/Guid.h"
#include "ui/forms/dialogues/PileMessagesEnAttente.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TVXPanelTitre;

VX_RESOURCESTRING(VXMessages_RS_VXMessageInformation, u"Information");
VX_RESOURCESTRING(VXMessages_RS_VXMessageConfiramtion, u"Confirmation");

// Found on a box with dynamic_cast, as the forms' other interfaces.
class IGestionEmpilable {
public:
    static constexpr TGUID IID = Guid("{026E9895-F86C-4C04-83E3-C974CDAEFD62}");
    virtual void SetEmpilable(bool AValeur) = 0;

protected:
    ~IGestionEmpilable() = default;
};

// The application's name and version when the application tells them,
// else the executable's name without folder and extension.
String TitreApplication();

class TVXCustomMessage : public TVXCustomBoiteDeDialogue, public IGestionEmpilable {
public:
    TVXCustomMessage(TComponent* AOwner, TVXBDBoutons AButtons, StringView ACaption,
                     TControl* AControl);
    ~TVXCustomMessage() override;

    // Fired by the title's help button when no help sheet can be opened.
    TNotifyEvent SurClicAide;

    void SetEmpilable(bool AValeur) override { FEmpilable = AValeur; }
    bool Empilable() const { return FEmpilable; }
    void SetCouleurEntete(TColor ACouleur);
    void SetGlyphe(const TypeInfoChar& AGlyphe);
    TVXPanelTitre* PanelTitre() const { return FPanelTitre; }

    void Afficher(bool AAttendre) override;
    void SetTitre(StringView ATitre) override;
    void MettreAJourAide() override;
    // Message boxes never count as the modal form in front.
    bool EstModale() override { return false; }

protected:
    void ApresInitialisationFiche() override;
    void CreerEntete() override;
    int HauteurEntete() override;
    virtual void InitialiserGenre() { FEmpilable = false; }
    virtual void SurAffichage(TControl* ASender);
    // Fermer alone, else Oui, takes the focus; otherwise the window system
    // decides.
    virtual void BoutonParDefaut();
    void PaintWindow(TCanvas& ACanvas) override;

private:
    void ClicAide(TControl* ASender);
    // Waits for the main loop's events until no message box shown through
    // the queue is visible, or the application ends.
    void AttendreSonTour();

    bool FEmpilable = false;
    TVXPanelTitre* FPanelTitre = nullptr;
};

class TVXInformation : public TVXCustomMessage {
public:
    TVXInformation(TComponent* AOwner, TControl* AControl);
    ~TVXInformation() override;

protected:
    void InitialiserGenre() override;
};

class TVXConfirmation : public TVXCustomMessage {
public:
    TVXConfirmation(TComponent* AOwner, TVXBDBoutons AButtons, TControl* AControl);
    ~TVXConfirmation() override;

protected:
    void InitialiserGenre() override;
};

class TVXMrFiche : public TVXCustomMessage {
public:
    TVXMrFiche(TComponent* AOwner, StringView ACaption, TControl* AControl);
    ~TVXMrFiche() override;

protected:
    void InitialiserGenre() override;
};

}  // namespace vx
