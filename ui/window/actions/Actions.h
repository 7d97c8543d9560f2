#pragma once
// Actions: one command (caption, category, image, enabled, visible,
// checked, the elevation shield) shared by the menu items that show it.
//
// A menu item given an action takes the action's caption, enabled, visible
// and checked state at once and again whenever the action changes; clicking
// it executes the action. OnUpdate lets the owner recompute the state: a
// TActionList runs it for each of its actions at every idle moment of the
// main loop (an application service), so a state computed from the data
// follows the data without anyone calling it.
//
// On the main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TActionList;

// What shows an action (a menu item): told when the action's state changes,
// and when the action goes.
class IClientAction {
public:
    virtual void ReprendreAction() = 0;
    virtual void OublierAction() = 0;

protected:
    ~IClientAction() = default;
};

class TAction : public TObjetInterfacable {
public:
    using TNotification = std::function<void(TAction* AEmetteur)>;

    TAction() = default;
    explicit TAction(String ACaption) : FCaption(std::move(ACaption)) {}
    ~TAction() override;

    // Sub-menus grouping the action, "/"-separated (see the menu builders).
    String Category;
    std::intptr_t Tag = 0;
    int ImageIndex = -1;
    // Its group: where the menus that show it place it among their items,
    // and how owners gather their commands (0: none).
    int GroupIndex = 0;
    // Runs at each idle moment while the action is in a list.
    TNotification OnUpdate;
    TNotification OnExecute;

    const String& GetCaption() const { return FCaption; }
    void SetCaption(const String& ACaption);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool AEnabled);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool AVisible);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool AChecked);
    // The command needs administrator rights: its controls show the shield.
    bool GetAfficherBouclier() const { return FAfficherBouclier; }
    void SetAfficherBouclier(bool AAfficher);

    // Runs OnUpdate; True when there was one.
    virtual bool Update();
    // Runs OnExecute when the action is enabled; True when it ran.
    virtual bool Execute();

    TActionList* GetActionList() const { return FListe; }

    // What shows the action (kept by TMenuItem::SetAction).
    void AjouterClient(IClientAction* AClient);
    void EnleverClient(IClientAction* AClient);
    void MettreAJourClients();

private:
    friend class TActionList;
    String FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    bool FAfficherBouclier = false;
    TActionList* FListe = nullptr;
    std::vector<IClientAction*> FClients;
};

class TImageList;

class TActionList : public TObjetInterfacable {
public:
    TActionList();
    ~TActionList() override;

    // The actions' images (not owned).
    TImageList* Images = nullptr;

    // The action joins the list (leaving its former one); the list holds it.
    void Ajouter(RefPtr<TAction> AAction);
    void Enlever(TAction* AAction);
    int Count() const { return static_cast<int>(FActions.size()); }
    TAction* Actions(int AIndex) const;

    // Runs OnUpdate of every action, in list order.
    void MettreAJour();

private:
    class TServiceMiseAJour;
    std::vector<RefPtr<TAction>> FActions;
    RefPtr<TServiceMiseAJour> FService;
};

}  // namespace vx
