#pragma once
// The messages a server pushes to the console, kept in a short queue on
// the server's entity until the entity's display shows them: text, title,
// the time the console received it and whether the text is HTML. A message
// waits at most about 20 seconds: every add and every extract first drops
// the leading run of messages received 21 seconds ago or more (the queue is
// in order of arrival).
//
// The entity owns the queue: it registers itself as the entity's extension
// of the class TGestionASMessages (derived queues included), so that the
// display finds it by that class.
//
// The queue has no lock: it is touched on the UI thread only. A message
// delivered on another thread (the remote layer's) is posted to the main
// loop and queued there; it is lost when the entity has gone by then.

#include <functional>
#include <thread>
#include <vector>

#include "console/entites/EntiteAdministrable.h"
#include "database/session/I_MessagesServeur.vxd.h"
#include "foundation/core/DateTime.h"

namespace vx {

VX_RESOURCESTRING(GestionASMessages_RS_SuppressionVieuxMessages_DD,
                  u"suppression de %d vieux messages (reste %d)");

// A message older than this many whole seconds is dropped.
inline constexpr std::int64_t kAgeMaximumMessageServeur = 20;

struct TypeMessagesServeur {
    String Message;
    String Titre;
    // The local time at which the console received it.
    TDateTime Date = 0;
    bool FormatHTML = false;
};

// A source of the local date-time, injectable so that the tests move it.
using THorlogeDate = std::function<TDateTime()>;
THorlogeDate HorlogeDateSysteme();

class TGestionASMessages : public Implements<TObjetInterfacable, INotificationMessagesServeur> {
    VX_CLASSE(TGestionASMessages, TObjetInterfacable)

public:
    // Registers itself with AEntite, which owns it from then on (the entity
    // refuses a second queue: the constructor then raises).
    explicit TGestionASMessages(TEntiteAdministrable* AEntite,
                                THorlogeDate AHorloge = HorlogeDateSysteme());

    // From any thread. Queues the message (after the purge) and asks the
    // entity for a deferred refresh, so that its display shows it.
    void SurAjoutMessage(const String& AMessage, const String& ATitre, bool AFormatHTML) override;
    // The oldest message still young enough, taken off the queue; False and
    // an empty record when none is left.
    bool ExtraireMessage(TypeMessagesServeur& AMessage);

    const std::vector<TypeMessagesServeur>& Messages() const { return FMessages; }
    // The clock of the receipt times and of the purge (a queue made by its
    // server takes the system's: tests put theirs in its place).
    void SetHorloge(THorlogeDate AHorloge) { FHorloge = std::move(AHorloge); }
    TEntiteAdministrable* Entite() const { return FEntite; }

private:
    void Ajouter(const String& AMessage, const String& ATitre, bool AFormatHTML);
    void PurgerVieuxMessages();

    TEntiteAdministrable* FEntite;
    // Kept here so that another thread copies it without touching the
    // entity.
    GardeEntiteAdministrable FGarde;
    THorlogeDate FHorloge;
    std::thread::id FThreadUI;
    std::vector<TypeMessagesServeur> FMessages;
};

}  // namespace vx
