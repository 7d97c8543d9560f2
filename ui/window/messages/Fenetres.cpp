/*
 * Numbers the windows and delivers messages to them, at once with SendMessage or through Qt's
 * event queue with PostMessage. Both find the window through one registry at the moment of
 * delivery, and removing a window also stops its timers.
 */
#include "ui/window/Fenetres.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <unordered_map>

#include "ui/window/Application.h"
#include "ui/window/NombreObjets.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

namespace {

// Numbers count up from 1 and removal does not give them back, so an old number does not reach a
// newer window, and 0 can mean no window. The pointers are not owned: a window must be removed
// before it is destroyed.
struct TRegistre {
    std::unordered_map<HWND, IFenetreInscrite*> Fenetres;
    HWND Dernier = 0;
};

TRegistre& Registre() {
    static TRegistre registre;
    return registre;
}

// Registered once and kept, because each call of registerEventType reserves another number and the
// comparison in event would then fail.
QEvent::Type TypeMessagePoste() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class TEvenementMessage : public QEvent {
public:
    TEvenementMessage(HWND AFenetre, const TMessage& AMessage)
        : QEvent(TypeMessagePoste()), Fenetre(AFenetre), Message(AMessage) {}
    HWND Fenetre;
    TMessage Message;
};

// Receives the posted messages; one receiver keeps them in one queue, so
// they arrive in posting order whatever their window.
class TDistributeur : public QObject {
public:
    bool event(QEvent* AEvenement) override {
        if (AEvenement->type() != TypeMessagePoste()) return QObject::event(AEvenement);
        auto* e = static_cast<TEvenementMessage*>(AEvenement);
        // Looked up again here: the window may have gone since the posting, and its message is
        // then dropped.
        if (IFenetreInscrite* fenetre = TrouverFenetre(e->Fenetre))
            Application().Proteger([&] { fenetre->RecevoirMessage(e->Message); });
        return true;
    }
};

TDistributeur& Distributeur() {
    static TDistributeur* distributeur = new TDistributeur;  // lives as long as the process
    return *distributeur;
}

}  // namespace

HWND InscrireFenetre(IFenetreInscrite* AFenetre) {
    auto& registre = Registre();
    registre.Fenetres.emplace(++registre.Dernier, AFenetre);
    return registre.Dernier;
}

void RetirerFenetre(HWND AFenetre) {
    Registre().Fenetres.erase(AFenetre);
    ArreterMinuteriesFenetre(AFenetre);
}

IFenetreInscrite* TrouverFenetre(HWND AFenetre) {
    auto& fenetres = Registre().Fenetres;
    auto it = fenetres.find(AFenetre);
    return it == fenetres.end() ? nullptr : it->second;
}

bool IsWindow(HWND AFenetre) {
    return TrouverFenetre(AFenetre) != nullptr;
}

int NombreFenetres() {
    return static_cast<int>(Registre().Fenetres.size());
}

LRESULT SendMessage(HWND AFenetre, std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam) {
    IFenetreInscrite* fenetre = TrouverFenetre(AFenetre);
    if (!fenetre) return 0;
    // Result starts at 0, so a window that sets no result answers like a missing one.
    TMessage message{AMsg, AWParam, ALParam, 0};
    fenetre->RecevoirMessage(message);
    return message.Result;
}

bool PostMessage(HWND AFenetre, std::uint32_t AMsg, WPARAM AWParam, LPARAM ALParam) {
    if (!IsWindow(AFenetre)) return false;
    // Qt owns the event and deletes it after delivery; true means queued, not yet handled.
    QCoreApplication::postEvent(
        &Distributeur(), new TEvenementMessage(AFenetre, TMessage{AMsg, AWParam, ALParam, 0}));
    return true;
}

}  // namespace vx
