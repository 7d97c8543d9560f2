#pragma once
// The boxes with check boxes that close themselves after a delay: nobody
// answering, the box goes and answers mrNone (no button was clicked). The
// delay is not shown to the user.
//
//   std::unique_ptr<TVXConfirmationNCheckBoxAvecDelai> boite(
//       CreerVXForm<TVXConfirmationNCheckBoxAvecDelai>(proprietaire, TVXBDBoutons{VXBYes, VXBNo}));
//   boite->SetTexteMessage(u"Reprendre la synchronisation ?");
//   boite->SetDelai(10000);          // through IDelai
//   boite->Afficher(true);
//   const TModalResult r = boite->BoutonVersModalResult(boite->BoutonClique());
//
// Without SetDelai (or after SetDelai(0)) they are the boxes of
// VXMessagesNCheckBox.h.
//
// The countdown runs on the box's shown time: it starts at SetDelai and
// starts again from zero when the box is shown, so that a box that waited
// its turn behind another one (information boxes queue) is read for the
// whole delay. A second SetDelai restarts it from zero. The countdown is
// measured on VXTickCount, checked by a window timer a few times a second
// (ticks come between the UI thread's other events, never inside a
// handler).
//
// A click on a button before the end closes the box with that button's
// result; later ends only set ModalResult on the closed box until its
// creator frees it.

#include <cstdint>
#include <memory>

#include "foundation/core/Guid.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/window/controles/Composant.h"

namespace vx {

class TTimer;

// Found on a box with dynamic_cast.
class IDelai {
public:
    static constexpr TGUID IID = Guid("{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
    // In milliseconds; 0 when no delay is set.
    virtual std::uint32_t GetDelai() const = 0;
    // Starts (or starts again) a countdown of AValeur ms; 0 stops it.
    virtual void SetDelai(std::uint32_t AValeur) = 0;
    // Does at once what the end of the countdown does.
    virtual void Expirer() = 0;

protected:
    ~IDelai() = default;
};

// The countdown of one box, owned by the box.
class TVXCustomDelai : public TComponent {
public:
    explicit TVXCustomDelai(TVXCustomBoiteDeDialogue* ABoite);
    ~TVXCustomDelai() override;

    std::uint32_t GetDelai() const { return FDelai; }
    void SetDelai(std::uint32_t AValeur);
    // ModalResult := mrOk; a box in its modal loop is closed as its
    // system menu's Close would (its answer stays the clicked button's).
    void Expirer();
    // The box is being shown: the countdown starts again from zero.
    void BoiteAffichee();
    // What the timer does at each of its steps: the end of the countdown
    // once the delay has passed, the next countdown starting from it.
    void Verifier();
    // The timer that checks the countdown; nullptr while no delay is set.
    TTimer* Timer() const { return FTimer.get(); }

private:
    TVXCustomBoiteDeDialogue* FBoite;
    std::unique_ptr<TTimer> FTimer;
    std::uint32_t FDelai = 0;
    std::int64_t FDebut = 0;
};

// One of the boxes of VXMessagesNCheckBox.h with its countdown; the same
// constructors.
template <class TBase>
class TBoiteAvecDelai : public TBase, public IDelai {
public:
    using TBase::TBase;
    ~TBoiteAvecDelai() override {
        // Before the box's own parts go: no end of countdown can reach them.
        delete FGestionDelai;
    }

    std::uint32_t GetDelai() const override { return FGestionDelai->GetDelai(); }
    void SetDelai(std::uint32_t AValeur) override { FGestionDelai->SetDelai(AValeur); }
    void Expirer() override { FGestionDelai->Expirer(); }
    TVXCustomDelai& GestionDelai() const { return *FGestionDelai; }

protected:
    void DoShow() override {
        FGestionDelai->BoiteAffichee();
        TBase::DoShow();
    }

private:
    TVXCustomDelai* FGestionDelai = new TVXCustomDelai(this);
};

class TVXSkinBoiteDeDialogueNCheckBoxAvecDelai
    : public TBoiteAvecDelai<TVXSkinBoiteDeDialogueNCheckBox> {
public:
    using TBoiteAvecDelai::TBoiteAvecDelai;
};

class TVXConfirmationNCheckBoxAvecDelai : public TBoiteAvecDelai<TVXConfirmationNCheckBox> {
public:
    using TBoiteAvecDelai::TBoiteAvecDelai;
};

class TVXInformationNCheckBoxAvecDelai : public TBoiteAvecDelai<TVXInformationNCheckBox> {
public:
    using TBoiteAvecDelai::TBoiteAvecDelai;
};

}  // namespace vx
