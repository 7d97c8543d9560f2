#include "ui/window/actions/Actions.h"

#include <algorithm>

#include "foundation/services/ServicesApplication.h"

namespace vx {

TAction::~TAction() {
    // The items hold the action by reference: none is left by now, but an
    // item detached without SetAction(nullptr) must not keep a dangling link.
    for (IClientAction* client : FClients) client->OublierAction();
}

void TAction::SetCaption(const String& ACaption) {
    if (FCaption == ACaption) return;
    FCaption = ACaption;
    MettreAJourClients();
}

void TAction::SetEnabled(bool AEnabled) {
    if (FEnabled == AEnabled) return;
    FEnabled = AEnabled;
    MettreAJourClients();
}

void TAction::SetVisible(bool AVisible) {
    if (FVisible == AVisible) return;
    FVisible = AVisible;
    MettreAJourClients();
}

void TAction::SetChecked(bool AChecked) {
    if (FChecked == AChecked) return;
    FChecked = AChecked;
    MettreAJourClients();
}

void TAction::SetAfficherBouclier(bool AAfficher) {
    FAfficherBouclier = AAfficher;
}

bool TAction::Update() {
    if (!OnUpdate) return false;
    RefPtr<TAction> garde(this);
    OnUpdate(this);
    return true;
}

bool TAction::Execute() {
    if (!FEnabled || !OnExecute) return false;
    RefPtr<TAction> garde(this);
    OnExecute(this);
    return true;
}

void TAction::AjouterClient(IClientAction* AClient) {
    if (std::find(FClients.begin(), FClients.end(), AClient) == FClients.end())
        FClients.push_back(AClient);
}

void TAction::EnleverClient(IClientAction* AClient) {
    std::erase(FClients, AClient);
}

void TAction::MettreAJourClients() {
    // Over a copy: a client may leave the list meanwhile.
    const std::vector<IClientAction*> clients = FClients;
    for (IClientAction* client : clients) client->ReprendreAction();
}

// Runs the list's updates at each idle moment; holds the list by a plain
// pointer, the list switching it off before it goes.
class TActionList::TServiceMiseAJour : public TServiceVelmontNonReentrant {
public:
    explicit TServiceMiseAJour(TActionList* AListe) : FListe(AListe) {}
    void Oublier() { FListe = nullptr; }
    bool Executer() override {
        if (FListe) FListe->MettreAJour();
        return true;
    }

private:
    TActionList* FListe;
};

TActionList::TActionList() : FService(Creer<TServiceMiseAJour>(this)) {
    TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, true);
}

TActionList::~TActionList() {
    FService->Oublier();
    TServicesApplication::Enlever(FService.get());
    for (const auto& action : FActions) action->FListe = nullptr;
}

void TActionList::Ajouter(RefPtr<TAction> AAction) {
    if (!AAction || AAction->FListe == this) return;
    if (AAction->FListe) AAction->FListe->Enlever(AAction.get());
    AAction->FListe = this;
    FActions.push_back(std::move(AAction));
}

void TActionList::Enlever(TAction* AAction) {
    auto it = std::find_if(FActions.begin(), FActions.end(),
                           [&](const RefPtr<TAction>& A) { return A.get() == AAction; });
    if (it == FActions.end()) return;
    (*it)->FListe = nullptr;
    FActions.erase(it);
}

TAction* TActionList::Actions(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FActions[static_cast<std::size_t>(AIndex)].get()
                                           : nullptr;
}

void TActionList::MettreAJour() {
    // Over a copy: an update may add or remove actions.
    const std::vector<RefPtr<TAction>> actions = FActions;
    for (const auto& action : actions) action->Update();
}

}  // namespace vx
