#include "ui/forms/dialogues/VXMessagesAvecDelai.h"

#include <algorithm>

#include "foundation/time/VXTickCount.h"
#include "ui/window/Messages.h"
#include "ui/window/messages/Timer.h"

namespace vx {

namespace {

// How often the countdown is checked: the end comes at most this late.
constexpr std::uint32_t kPasVerificationMs = 50;

}  // namespace

TVXCustomDelai::TVXCustomDelai(TVXCustomBoiteDeDialogue* ABoite)
    : TComponent(ABoite), FBoite(ABoite) {}

TVXCustomDelai::~TVXCustomDelai() {
    FTimer.reset();
    FBoite = nullptr;
}

void TVXCustomDelai::SetDelai(std::uint32_t AValeur) {
    if (!FBoite) return;
    if (AValeur == 0) {
        FTimer.reset();
        FDelai = 0;
        return;
    }
    if (!FTimer) {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetEnabled(false);
        FTimer->SetOnTimer([this](TTimer*) { Verifier(); });
    } else {
        FTimer->SetEnabled(false);
    }
    FDelai = AValeur;
    FDebut = VXTickCount::TickCount64();
    FTimer->SetInterval(std::min(AValeur, kPasVerificationMs));
    FTimer->SetEnabled(true);
}

void TVXCustomDelai::BoiteAffichee() {
    if (FDelai != 0) FDebut = VXTickCount::TickCount64();
}

void TVXCustomDelai::Verifier() {
    if (!FBoite || FDelai == 0) return;
    const std::int64_t ecoule = VXTickCount::TickCount64() - FDebut;
    if (ecoule < static_cast<std::int64_t>(FDelai)) return;
    // The next end comes one delay after this one was due, however late
    // this check ran.
    FDebut += ecoule - ecoule % FDelai;
    Expirer();
}

void TVXCustomDelai::Expirer() {
    if (!FBoite) return;
    FBoite->SetModalResult(mrOk);
    if (static_cast<TCustomForm*>(FBoite)->EstModale()) FBoite->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace vx
