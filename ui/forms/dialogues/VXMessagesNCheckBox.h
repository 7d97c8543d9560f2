#pragma once
// The boxes with check boxes, radio buttons and choice buttons: a dialog
// box, a confirmation or an information whose content is a
// TFrameNCheckBox, filled through INCheckBoxable the same way for all three.
//
//   std::unique_ptr<TVXConfirmationNCheckBox> boite(
//       CreerVXForm<TVXConfirmationNCheckBox>(proprietaire, TVXBDBoutons{VXBYes, VXBNo}));
//   INCheckBoxable& n = *boite;
//   n.SetTitreMessage(u"Suppression des journaux");
//   n.SetTexteMessage(u"Les journaux de plus de 30 jours seront supprimés.");
//   n.AjouterUneCheckBox(u"Conserver les erreurs", 0, u"erreurs", -1, true, {});
//   n.SetTexteCheckBoxBas(u"Ne plus poser la question");
//   boite->Afficher(true);
//   if (boite->BoutonClique() == VXBYes && n.GetCheckBoxChecked(u"erreurs")) ...
//
// Every change of content fits the box again (at least 450 × 80 for the
// content, 96-DPI pixels). The texts are shown as plain text (escaped);
// SetDisplayHTML(True), set before SetTexteMessage, makes the message text
// mark-up: only for fixed templates of the program, never for a text from
// a server, a file or a user (see VXSkinCadreNCheckBox.h).
//
// Two buttons of the set may answer the same modal result ("&Envoyer le
// rapport" and "&Fermer" both answer mrOk): read BoutonClique().
//
// The controller belongs to the box and goes before it; the frame and the
// added controls live as long as the box.

#include <memory>

#include "foundation/core/Guid.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/dialogues/VXSkinCadreNCheckBox.h"

namespace vx {

class TVXHTMLViewer;

// Found on a box with dynamic_cast, as the other interfaces of the boxes.
class INCheckBoxable {
public:
    static constexpr TGUID IID = Guid("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");

    virtual String GetTexteMessage() const = 0;
    virtual String GetTexteQuestion() const = 0;
    virtual String GetTexteCheckBoxBas() const = 0;
    virtual String GetTitreMessage() const = 0;
    virtual String GetTitreQuestion() const = 0;
    virtual void SetTexteMessage(StringView AValue) = 0;
    virtual void SetTexteQuestion(StringView AValue) = 0;
    virtual void SetTexteCheckBoxBas(StringView AValue) = 0;
    virtual void SetTitreMessage(StringView AValue) = 0;
    virtual void SetTitreQuestion(StringView AValue) = 0;
    virtual bool GetDisplayHTML() const = 0;
    virtual void SetDisplayHTML(bool AValue) = 0;
    virtual bool GetCheckBoxBasChecked() const = 0;
    virtual void SetCheckBoxBasChecked(bool AValue) = 0;
    virtual bool GetCheckBoxBasEnabled() const = 0;
    virtual void SetCheckBoxBasEnabled(bool AValue) = 0;
    // By the name a control was added under: the check box or radio
    // button's state and click handler (EInvalidCast for a choice button);
    // Enabled of any added control. An unknown name reads False or no
    // handler, and a change to it does nothing.
    virtual bool GetCheckBoxChecked(StringView ANom) const = 0;
    virtual bool GetCheckBoxEnabled(StringView ANom) const = 0;
    virtual TNotifyEvent GetCheckBoxOnClick(StringView ANom) const = 0;
    virtual void SetCheckBoxChecked(StringView ANom, bool AValue) = 0;
    virtual void SetCheckBoxEnabled(StringView ANom, bool AValue) = 0;
    virtual void SetCheckBoxOnClick(StringView ANom, TNotifyEvent AValue) = 0;
    // The number of added controls that are visible, and the name of the
    // AIeme of them (from 0) in display order ('' when there is none).
    virtual int GetNbCheckBox() const = 0;
    virtual String GetNomIemeCheckBoxVisible(unsigned AIeme) const = 0;
    // ANom empty: the control is found under its text. APosition outside
    // the list: added at the end.
    virtual void AjouterUneCheckBox(StringView ATexte, int ANiveau, StringView ANom, int APosition,
                                    bool AChecked, TNotifyEvent AOnClick) = 0;
    virtual void AjouterUnRadioButton(StringView ATexte, int ANiveau, StringView ANom,
                                      int APosition, bool AChecked, TNotifyEvent AOnClick) = 0;
    virtual void AjouterUnBouton(StringView ATitre, StringView ANom, int APosition,
                                 TNotifyEvent AOnClick) = 0;

protected:
    ~INCheckBoxable() = default;
};

// The controller of a box's frame; it owns neither.
class TVXCustomNCheckBox final : public INCheckBoxable {
public:
    TVXCustomNCheckBox(TVXCustomBoiteDeDialogue* AParent, TFrameNCheckBox* AFrame);

    String GetTexteMessage() const override { return FFrameNCheck->Texte(kTexteMessage); }
    String GetTexteQuestion() const override { return FFrameNCheck->Texte(kTexteQuestion); }
    String GetTexteCheckBoxBas() const override { return FFrameNCheck->Texte(kTexteCheckBoxBas); }
    String GetTitreMessage() const override { return FFrameNCheck->Texte(kTitreMessage); }
    String GetTitreQuestion() const override { return FFrameNCheck->Texte(kTitreQuestion); }
    void SetTexteMessage(StringView AValue) override { SetTexte(kTexteMessage, AValue); }
    void SetTexteQuestion(StringView AValue) override { SetTexte(kTexteQuestion, AValue); }
    void SetTexteCheckBoxBas(StringView AValue) override { SetTexte(kTexteCheckBoxBas, AValue); }
    void SetTitreMessage(StringView AValue) override { SetTexte(kTitreMessage, AValue); }
    void SetTitreQuestion(StringView AValue) override { SetTexte(kTitreQuestion, AValue); }
    bool GetDisplayHTML() const override { return FFrameNCheck->DisplayHTML(); }
    void SetDisplayHTML(bool AValue) override;
    bool GetCheckBoxBasChecked() const override;
    void SetCheckBoxBasChecked(bool AValue) override;
    bool GetCheckBoxBasEnabled() const override;
    void SetCheckBoxBasEnabled(bool AValue) override;
    bool GetCheckBoxChecked(StringView ANom) const override;
    bool GetCheckBoxEnabled(StringView ANom) const override;
    TNotifyEvent GetCheckBoxOnClick(StringView ANom) const override;
    void SetCheckBoxChecked(StringView ANom, bool AValue) override;
    void SetCheckBoxEnabled(StringView ANom, bool AValue) override;
    void SetCheckBoxOnClick(StringView ANom, TNotifyEvent AValue) override;
    int GetNbCheckBox() const override { return FFrameNCheck->NbControlesVisibles(); }
    String GetNomIemeCheckBoxVisible(unsigned AIeme) const override {
        return FFrameNCheck->NomIemeControleVisible(AIeme);
    }
    void AjouterUneCheckBox(StringView ATexte, int ANiveau, StringView ANom, int APosition,
                            bool AChecked, TNotifyEvent AOnClick) override;
    void AjouterUnRadioButton(StringView ATexte, int ANiveau, StringView ANom, int APosition,
                              bool AChecked, TNotifyEvent AOnClick) override;
    void AjouterUnBouton(StringView ATitre, StringView ANom, int APosition,
                         TNotifyEvent AOnClick) override;

    // The checked state of the message's input of id AID (a checkbox,
    // radio or toggleswitch input); False when there is none.
    bool GetHtmlNodeChecked(StringView AID) const;
    TVXHTMLViewer* GetHtmlViewer() const { return FFrameNCheck->HTMLViewer(); }
    TFrameNCheckBox* Frame() const { return FFrameNCheck; }

    // The content keeps AWidth (96-DPI pixels) at every fit from now on,
    // its height following its content; 0 gives the width back to the box.
    void SetLargeurContenu(int AWidth);
    // The frame laid out again and the box fitted around it.
    void Ajuster();

private:
    void SetTexte(int AIndex, StringView AValue);
    void AjouterCase(TControl* ACase, StringView ATexte, int ANiveau, StringView ANom,
                     int APosition);
    // The check box or radio button under ANom; nullptr when the name is
    // unknown, EInvalidCast for another control.
    TControl* CaseNommee(StringView ANom) const;

    TVXCustomBoiteDeDialogue* FParent;
    TFrameNCheckBox* FFrameNCheck;
    int FLargeurContenu = 0;
};

// The frame and its controller around one of the box classes, whose
// constructor takes the content last; INCheckBoxable forwards to the
// controller.
template <class TBase>
class TBoiteNCheckBox : public TBase, public INCheckBoxable {
public:
    TVXCustomNCheckBox& NCheckBox() const { return *FNCheckBox; }

    String GetTexteMessage() const override { return FNCheckBox->GetTexteMessage(); }
    String GetTexteQuestion() const override { return FNCheckBox->GetTexteQuestion(); }
    String GetTexteCheckBoxBas() const override { return FNCheckBox->GetTexteCheckBoxBas(); }
    String GetTitreMessage() const override { return FNCheckBox->GetTitreMessage(); }
    String GetTitreQuestion() const override { return FNCheckBox->GetTitreQuestion(); }
    void SetTexteMessage(StringView AValue) override { FNCheckBox->SetTexteMessage(AValue); }
    void SetTexteQuestion(StringView AValue) override { FNCheckBox->SetTexteQuestion(AValue); }
    void SetTexteCheckBoxBas(StringView AValue) override {
        FNCheckBox->SetTexteCheckBoxBas(AValue);
    }
    void SetTitreMessage(StringView AValue) override { FNCheckBox->SetTitreMessage(AValue); }
    void SetTitreQuestion(StringView AValue) override { FNCheckBox->SetTitreQuestion(AValue); }
    bool GetDisplayHTML() const override { return FNCheckBox->GetDisplayHTML(); }
    void SetDisplayHTML(bool AValue) override { FNCheckBox->SetDisplayHTML(AValue); }
    bool GetCheckBoxBasChecked() const override { return FNCheckBox->GetCheckBoxBasChecked(); }
    void SetCheckBoxBasChecked(bool AValue) override { FNCheckBox->SetCheckBoxBasChecked(AValue); }
    bool GetCheckBoxBasEnabled() const override { return FNCheckBox->GetCheckBoxBasEnabled(); }
    void SetCheckBoxBasEnabled(bool AValue) override { FNCheckBox->SetCheckBoxBasEnabled(AValue); }
    bool GetCheckBoxChecked(StringView ANom) const override {
        return FNCheckBox->GetCheckBoxChecked(ANom);
    }
    bool GetCheckBoxEnabled(StringView ANom) const override {
        return FNCheckBox->GetCheckBoxEnabled(ANom);
    }
    TNotifyEvent GetCheckBoxOnClick(StringView ANom) const override {
        return FNCheckBox->GetCheckBoxOnClick(ANom);
    }
    void SetCheckBoxChecked(StringView ANom, bool AValue) override {
        FNCheckBox->SetCheckBoxChecked(ANom, AValue);
    }
    void SetCheckBoxEnabled(StringView ANom, bool AValue) override {
        FNCheckBox->SetCheckBoxEnabled(ANom, AValue);
    }
    void SetCheckBoxOnClick(StringView ANom, TNotifyEvent AValue) override {
        FNCheckBox->SetCheckBoxOnClick(ANom, std::move(AValue));
    }
    int GetNbCheckBox() const override { return FNCheckBox->GetNbCheckBox(); }
    String GetNomIemeCheckBoxVisible(unsigned AIeme) const override {
        return FNCheckBox->GetNomIemeCheckBoxVisible(AIeme);
    }
    void AjouterUneCheckBox(StringView ATexte, int ANiveau, StringView ANom, int APosition,
                            bool AChecked, TNotifyEvent AOnClick) override {
        FNCheckBox->AjouterUneCheckBox(ATexte, ANiveau, ANom, APosition, AChecked,
                                       std::move(AOnClick));
    }
    void AjouterUnRadioButton(StringView ATexte, int ANiveau, StringView ANom, int APosition,
                              bool AChecked, TNotifyEvent AOnClick) override {
        FNCheckBox->AjouterUnRadioButton(ATexte, ANiveau, ANom, APosition, AChecked,
                                         std::move(AOnClick));
    }
    void AjouterUnBouton(StringView ATitre, StringView ANom, int APosition,
                         TNotifyEvent AOnClick) override {
        FNCheckBox->AjouterUnBouton(ATitre, ANom, APosition, std::move(AOnClick));
    }

protected:
    // The frame is made first: the box's constructor takes it as content.
    template <class... A>
    explicit TBoiteNCheckBox(TFrameNCheckBox* ACadre, A&&... AArgs)
        : TBase(std::forward<A>(AArgs)..., ACadre),
          FNCheckBox(std::make_unique<TVXCustomNCheckBox>(this, ACadre)) {}

private:
    std::unique_ptr<TVXCustomNCheckBox> FNCheckBox;
};

// The general bordered box; ApresCreation runs once the box is whole.
class TVXSkinBoiteDeDialogueNCheckBox : public TBoiteNCheckBox<TVXBoiteDeDialogueGenerale> {
public:
    TVXSkinBoiteDeDialogueNCheckBox(TComponent* AOwner, TVXBDBoutons AButtons, StringView ACaption);

protected:
    void ApresInitialisationFiche() override;
    virtual void ApresCreation() {}
};

// "Confirmation - " + the application's title; the caller's buttons.
class TVXConfirmationNCheckBox : public TBoiteNCheckBox<TVXConfirmation> {
public:
    TVXConfirmationNCheckBox(TComponent* AOwner, TVXBDBoutons AButtons);
};

// "Information - " + the application's title; the caller's buttons and
// "&Fermer".
class TVXInformationNCheckBox : public TBoiteNCheckBox<TVXInformation> {
public:
    TVXInformationNCheckBox(TComponent* AOwner, TVXBDBoutons AButtons);
};

}  // namespace vx
