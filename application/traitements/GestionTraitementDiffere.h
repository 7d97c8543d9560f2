#pragma once
// The deferred-treatment manager: the one way code hands work to the UI
// thread. Two queues: the idle queue, served at every idle moment of any
// loop of the UI thread (modal windows and waits included), and the
// main-loop queue, served only by the application's main loop just before
// it would sleep, so never under a modal window or a nested wait. A pass
// runs at most one treatment, the oldest ready one; while treatments wait,
// a 500 ms timer of the loop keeps waking it so that they are asked again.
// It also keeps a registry of menu items by component name, so that a menu
// command can be clicked by name at once or later.
//
// The application makes one in its phase 1 and registers it under
// IGestionTraitementDiffere. UI thread only; no lock.

#include <map>
#include <memory>
#include <vector>

#include "application/fenetres/ElementsMenu.h"
#include "application/traitements/TraitementDiffere.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/services/ServiceVelmont.h"

namespace vx {

VX_RESOURCESTRING(GestionTraitementDiffere_RS_NomDejaInscrit_S,
                  u"Un élément de menu est déjà inscrit sous le nom \"%s\".");

// The queue choice of the operations: False the idle queue, True the
// main-loop queue.
class IGestionTraitementDiffere : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E8540033-B8D2-47A6-96C8-0DF357408A50}");
    // Every item of the menu, depth first, by name; unnamed items and names
    // already registered are skipped, alone.
    virtual void InscrireMenu(IMenu* AMenu) = 0;
    // Raises GestionTraitementDiffere_RS_NomDejaInscrit_S for a name
    // already registered.
    virtual void InscrireItemMenu(IElementMenu* AElement) = 0;
    // AEmetteur is borrowed: it must outlive the treatment.
    virtual bool AjouterNotifyEvent(TNotifyEventObjet AEvenement, TObject* AEmetteur,
                                    bool ABouclePrincipale) = 0;
    // The sender handed over: freed after the call, or with the treatment
    // when it goes without having run.
    virtual bool AjouterNotifyEvent(TNotifyEventObjet AEvenement,
                                    std::unique_ptr<TObject> AEmetteur, bool ABouclePrincipale) = 0;
    // False for a name not registered, an item without handler or disabled,
    // or (at once) a click that raised. AEmetteur nil: the item itself.
    virtual bool ExecuterItemMenu(const String& ANom, IInterface* AEmetteur, bool AImmediat,
                                  bool ABouclePrincipale) = 0;
    virtual bool AjouterTraitement(ITraitementDiffere* ATraitement, bool ABouclePrincipale) = 0;
    virtual bool AjouterCallback(std::function<void()> AMethode, bool ABouclePrincipale) = 0;
    virtual bool ExisteTraitementEnAttente() = 0;
    // A queued treatment of that name (the main-loop queue first); one that
    // has started running has left its queue.
    virtual bool ContientTraitement(const String& ANom) = 0;
    // Empties both queues without running anything.
    virtual void ViderTraitements() = 0;
};

class TGestionTraitementDiffere : public Implements<TObjetInterfacable, IGestionTraitementDiffere> {
public:
    static constexpr std::uint32_t kIntervalleMinuterie = 500;

    // ABoucle: the loop whose end drops the treatments and whose timer
    // wakes it (the process's loop when empty). Registers both services.
    explicit TGestionTraitementDiffere(RefPtr<IBouclePrincipale> ABoucle = nullptr);
    ~TGestionTraitementDiffere() override;

    void InscrireMenu(IMenu* AMenu) override;
    void InscrireItemMenu(IElementMenu* AElement) override;
    bool AjouterNotifyEvent(TNotifyEventObjet AEvenement, TObject* AEmetteur,
                            bool ABouclePrincipale) override;
    bool AjouterNotifyEvent(TNotifyEventObjet AEvenement, std::unique_ptr<TObject> AEmetteur,
                            bool ABouclePrincipale) override;
    bool ExecuterItemMenu(const String& ANom, IInterface* AEmetteur, bool AImmediat,
                          bool ABouclePrincipale) override;
    bool AjouterTraitement(ITraitementDiffere* ATraitement, bool ABouclePrincipale) override;
    bool AjouterCallback(std::function<void()> AMethode, bool ABouclePrincipale) override;
    bool ExisteTraitementEnAttente() override;
    bool ContientTraitement(const String& ANom) override;
    void ViderTraitements() override;

    // One pass over one queue: True when it is empty afterwards (or nothing
    // was ready), False when more is to do at once.
    bool ExecuterUnTraitement(bool ABouclePrincipale);
    // The wake-up timer (on while treatments wait).
    IMinuterie& GetMinuterie() { return *FMinuterie; }

private:
    class TServiceTraitementDiffere;
    using TFile = std::vector<RefPtr<ITraitementDiffere>>;

    TFile& File(bool ABouclePrincipale) { return ABouclePrincipale ? FFileBoucle : FFileIdle; }
    void Enfiler(ITraitementDiffere* ATraitement, bool ABouclePrincipale);
    void Retirer(TFile& AFile, ITraitementDiffere* ATraitement);
    void InscrireNiveau(const std::vector<RefPtr<IElementMenu>>& AElements);
    bool ApplicationTerminee() const;

    std::int32_t FCompteurEntrees = 0;
    std::map<String, RefPtr<IElementMenu>> FElementsMenu;
    TFile FFileIdle;
    TFile FFileBoucle;
    RefPtr<IServiceVelmont> FServiceIdle;
    RefPtr<IServiceVelmont> FServiceBoucle;
    RefPtr<IBouclePrincipale> FBoucle;
    RefPtr<IMinuterie> FMinuterie;
};

}  // namespace vx
