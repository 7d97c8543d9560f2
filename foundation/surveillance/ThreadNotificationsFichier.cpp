#include "foundation/surveillance/ThreadNotificationsFichier.h"

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/paths/CheminsPosix.h"
#include "platform/surveillance/NotificationsDossier.h"
#include "platform/synchronisation/Attente.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

[[noreturn]] void Echec(const char16_t* AFonction) {
    throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, AFonction);
}

// The folder that holds the file ("/" for a file at the root).
std::string DossierDuFichier(const std::string& AChemin) {
    const auto pos = AChemin.find_last_of('/');
    if (pos == std::string::npos) return ".";
    return pos == 0 ? "/" : AChemin.substr(0, pos);
}

}  // namespace

TThreadNotificationsFichier::TThreadNotificationsFichier(StringView ANomFichier,
                                                         std::uint32_t AFlagNotifications)
    : TVXThread(nullptr, true),
      FNomFichier(ANomFichier),
      FCheminSysteme(CheminVersSysteme(CheminAbsolu(ANomFichier))),
      FFlagNotifications(AFlagNotifications) {
    // Auto-reset, not signalled: the stop request.
    if (!FEventFinThreadPrincipal.Creer(false, false)) Echec(u"CreateEvent");
}

TThreadNotificationsFichier::~TThreadNotificationsFichier() {
    // Execute uses this class's members: stop before they go.
    Arreter();
}

void TThreadNotificationsFichier::Arreter() {
    FEventFinThreadPrincipal.Signaler();
    WaitFor();
}

std::int64_t TThreadNotificationsFichier::LireDateModification() const {
    plateforme::InfosEntree infos;
    if (!plateforme::LireInfos(FCheminSysteme, true, infos)) return 0;
    return infos.ModificationSecondes * 1000 + infos.ModificationNanosecondes / 1000000;
}

void TThreadNotificationsFichier::Execute() {
    plateforme::NotificationsDossier notifications;  // closed on every exit
    if (!notifications.Ouvrir(DossierDuFichier(FCheminSysteme), FFlagNotifications))
        Echec(u"FindFirstChangeNotification");
    SignalerFinInitialisation();

    plateforme::ObjetAttendable* objets[] = {&FEventFinThreadPrincipal, &notifications};
    for (;;) {
        switch (plateforme::AttendreObjets(objets, plateforme::kDelaiInfini)) {
            case 0:
                return;
            case 1: {
                // Changes made from now on signal the next wait.
                notifications.Vider();
                const std::int64_t date = LireDateModification();
                if (date != FLastWriteTime) {
                    FLastWriteTime = date;
                    SetFichierModifie(true);
                    ReveillerThreadControle();
                }
                if (!notifications.Rearmer()) Echec(u"FindNextChangeNotification");
                break;
            }
            default:
                Echec(u"WaitForMultipleObjects");
        }
    }
}

}  // namespace vx
