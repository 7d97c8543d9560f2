#include "application/modes/ApplicationFermetureApplicationSoeurs.h"

#include <csignal>

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/Utf.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/processus/ProcessusEnfant.h"
#include "platform/processus/ProcessusUtilisateur.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"

namespace vx {

namespace {

bool AttendreFin(plateforme::THandle AProcessus, std::uint32_t ADelaiMs) {
    plateforme::ProcessusAttendable fin(AProcessus);
    return plateforme::AttendreObjet(fin, ADelaiMs) == 0;
}

void Fermer(plateforme::THandle AProcessus, TMessageInterProcessus AArret,
            const TypeDelaisFermetureSoeurs& ADelais) {
    // Asked twice, the copy has time to finish what it is writing.
    for (int demande = 0; demande < 2; ++demande) {
        DiffuserMessage(AArret, false);
        if (AttendreFin(AProcessus, ADelais.DemandeArretMs)) return;
    }
    if (plateforme::SignalerProcessus(AProcessus, SIGTERM) &&
        AttendreFin(AProcessus, ADelais.TerminaisonMs))
        return;
    plateforme::SignalerProcessus(AProcessus, SIGKILL);
}

}  // namespace

std::int32_t FermerApplicationsSoeurs(const String& AChemin, bool AChercherSeulement,
                                      const TypeDelaisFermetureSoeurs& ADelais) {
    const TMessageInterProcessus arret = EnregistrerMessage(AChemin, OIP_ArretDemande);
    std::int32_t nombre = 0;
    for (const auto& processus : plateforme::ListerProcessusUtilisateur()) {
        // Paths are compared exactly, as the file system tells files apart.
        if (Utf8VersUtf16(processus.Executable) != AChemin) continue;
        // Opened first: the pid cannot name another process afterwards.
        plateforme::DescripteurPossede descripteur(
            static_cast<int>(plateforme::OuvrirProcessus(processus.Pid)));
        if (!descripteur.EstOuvert()) continue;
        ++nombre;
        if (!AChercherSeulement) Fermer(descripteur.Valeur(), arret, ADelais);
    }
    return nombre;
}

TApplicationFermetureApplicationSoeurs::TApplicationFermetureApplicationSoeurs()
    : TApplicationVelmont(u"FermetureApplicationsSoeurs", nullptr, nullptr) {}

String TApplicationFermetureApplicationSoeurs::CheminApplication() {
    std::string chemin;
    return plateforme::CheminExecutable(chemin) ? Utf8VersUtf16(chemin) : String();
}

void TApplicationFermetureApplicationSoeurs::Initialiser() {
    TApplicationVelmont::Initialiser();
    FCheminCompletApplication = CheminApplication();
    FChercherSeulement = TLigneDeCommande::ParametrePresent(u"RechercherUniquement");
}

void TApplicationFermetureApplicationSoeurs::Executer() {
    const std::int32_t nombre =
        FermerApplicationsSoeurs(FCheminCompletApplication, FChercherSeulement, FDelais);
    SetCodeSortie(nombre > 0 && FChercherSeulement ? kCodeSortieSoeursTrouvees
                                                   : kCodeSortieSoeursAucune);
}

// Failures are told by the exit code only: the caller is a program.
void TApplicationFermetureApplicationSoeurs::ErreurInitialisation(const String&, const String&) {
    SetCodeSortie(kCodeSortieErreurInitialisation);
}

void TApplicationFermetureApplicationSoeurs::ErreurExecution(const String&, const String&) {
    SetCodeSortie(kCodeSortieErreurExecution);
}

void TApplicationFermetureApplicationSoeurs::ErreurTerminaison(const String&, const String&) {
    SetCodeSortie(kCodeSortieErreurTerminaison);
}

}  // namespace vx
