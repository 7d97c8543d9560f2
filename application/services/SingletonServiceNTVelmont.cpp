/*
 * Keeps the process's service state behind one function-local pointer and turns the class's calls
 * into status reports sent under the name that Initialiser read. A plain report goes out once; a
 * pending one also starts a thread that resends it until the next report, the time limit or a
 * failed send. Initialiser has to come first, since reports are dropped while there is no state.
 * Finaliser sends the last status from the one kept by Signaler, then frees the state.
 */
#include "application/services/SingletonServiceNTVelmont.h"

#include <chrono>
#include <thread>

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/time/VXTickCount.h"
#include "platform/environnement/Environnement.h"
#include "platform/synchronisation/Attente.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace pf = plateforme;

namespace {

constexpr std::int64_t kPasSignalementMs = 1000;

struct EtatServiceProcessus {
    bool Lance = true;
    std::string Nom;
    pf::EtatService DernierEtat;
    TypeRaisonArretServiceNT Raison = RA_NonSpecifiee;
    std::unique_ptr<TThreadSignalementStatusEnCours> Thread;
};

std::unique_ptr<EtatServiceProcessus>& Etat() {
    static std::unique_ptr<EtatServiceProcessus> etat;
    return etat;
}

void ArreterThread(EtatServiceProcessus& AEtat) {
    if (!AEtat.Thread) return;
    AEtat.Thread->Arreter();
    AEtat.Thread.reset();
}

}  // namespace

TThreadSignalementStatusEnCours::TThreadSignalementStatusEnCours(std::string ANomService,
                                                                 const pf::EtatService& AEtat,
                                                                 std::int64_t ALimiteTicks)
    : FNomService(std::move(ANomService)), FEtat(AEtat), FLimiteTicks(ALimiteTicks) {
    FFin.Creer(true, false);
}

TThreadSignalementStatusEnCours::~TThreadSignalementStatusEnCours() {
    // The thread uses this object's event and status, so it must have ended before they are
    // destroyed.
    Arreter();
}

void TThreadSignalementStatusEnCours::Arreter() {
    // Set before the join: it wakes Execute from its wait at once. A thread that was not started
    // is not waited for.
    FFin.Signaler();
    if (Started()) WaitFor();
}

void TThreadSignalementStatusEnCours::Execute() {
    // A result of 0 means the end event is set; anything else lets one more step run. The wait
    // comes first because Signaler has already sent the status: a check point of 3 is next sent as
    // 4, a second later.
    while (pf::AttendreObjet(FFin, kPasSignalementMs) != 0) {
        if (VXTickCount::TickCount64() > FLimiteTicks) return;
        ++FEtat.PointControle;
        if (!pf::SignalerEtatService(FNomService, FEtat)) return;
        ++FSignalements;
    }
}

bool TSingletonServiceNTVelmont::EstLance() {
    if (Etat()) return Etat()->Lance;
    for (int i = 1; i <= TLigneDeCommande::ParamCount(); ++i) {
        const String p = TLigneDeCommande::ParamStr(i);
        if (p.size() == 4 && (p[0] == u'-' || p[0] == u'/') &&
            SameText(p.substr(1), kSwitchService))
            return true;
    }
    return false;
}

bool TSingletonServiceNTVelmont::Initialiser() {
    std::string nom;
    if (!pf::LireVariable(pf::kVariableNomService, nom) || nom.empty()) return false;
    // Registered only when there is no state yet, so a repeated call replaces the state without a
    // second registration.
    if (!Etat()) InscrireFinalisation(cfFinalisationTardive);
    Etat() = std::make_unique<EtatServiceProcessus>();
    Etat()->Nom = nom;
    return true;
}

bool TSingletonServiceNTVelmont::EstInitialise() {
    return Etat() != nullptr;
}

bool TSingletonServiceNTVelmont::Signaler(const pf::EtatService& AEtat) {
    if (!Etat()) return false;
    // The repeating thread goes first, or its older status could still be sent after this one.
    ArreterThread(*Etat());
    Etat()->DernierEtat = AEtat;
    return pf::SignalerEtatService(Etat()->Nom, AEtat);
}

void TSingletonServiceNTVelmont::SignalerEnCours(const pf::EtatService& AEtat,
                                                 std::int64_t ADelaiMaxMs) {
    if (!Signaler(AEtat)) return;
    Etat()->Thread = std::make_unique<TThreadSignalementStatusEnCours>(
        Etat()->Nom, AEtat, VXTickCount::TickCount64() + ADelaiMaxMs);
    Etat()->Thread->Start();
}

void TSingletonServiceNTVelmont::SetRaisonArret(TypeRaisonArretServiceNT ARaison) {
    if (Etat()) Etat()->Raison = ARaison;
}

void TSingletonServiceNTVelmont::Finaliser() {
    if (!Etat()) return;
    const std::int32_t ralenti = OptionsLibrairies().TempsRalentissementArretServiceWindows;
    // The thread is still repeating during this delay, so a pending stop goes on showing progress.
    if (ralenti > 0) std::this_thread::sleep_for(std::chrono::seconds(ralenti));
    ArreterThread(*Etat());
    pf::EtatService e = Etat()->DernierEtat;
    e.Etat = pf::SERVICE_STOPPED;
    e.ControlesAcceptes = 0;
    e.PointControle = 0;
    e.DelaiAttente = 0;
    e.CodeSortieSpecifique = Etat()->Raison;
    // The service manager reads the specific code only beside this Win32 code: RA_MiseAJour sends
    // 1000 with it, while RA_NonSpecifiee sends 0 for both.
    e.CodeSortieWin32 = Etat()->Raison != RA_NonSpecifiee ? pf::ERROR_SERVICE_SPECIFIC_ERROR : 0;
    pf::SignalerEtatService(Etat()->Nom, e);
    Etat().reset();
}

}  // namespace vx
