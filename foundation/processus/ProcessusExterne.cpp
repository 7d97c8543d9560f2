#include "foundation/processus/ProcessusExterne.h"

#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/lignecommande/ArgumentsLigneCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/ProcessusEnfant.h"
#include "platform/shell/OuvertureBureau.h"

namespace vx {

namespace {

using plateforme::CodeErreur;

std::int64_t Echeance(std::uint64_t ADelai) {
    if (ADelai == 0) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t maintenant = VXTickCount::TickCount64();
    const auto reste =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - maintenant);
    return ADelai > reste ? std::numeric_limits<std::int64_t>::max()
                          : maintenant + static_cast<std::int64_t>(ADelai);
}

// A link keeps its text; a path goes to the system's form.
std::string CibleSysteme(StringView AFichier) {
    const std::string texte = Utf16VersUtf8(AFichier);
    return plateforme::SchemaUrl(texte).empty() ? CheminVersSysteme(AFichier) : texte;
}

bool Echec(StringView AFichier, bool ALeverException) {
    const CodeErreur code = plateforme::DerniereErreur();
    if (ALeverException)
        throw Exception(
            ProcessusExterne_RS_ImpossibleDeLancer_SDS,
            {String(AFichier), static_cast<std::int32_t>(code), plateforme::TexteErreur(code)});
    return false;
}

// Starts the file as the verb says; the child's handle, or
// INVALID_HANDLE_VALUE with the last error set. Without a holder, a
// document's opener is waited for (bounded) so that its failure is seen.
THandle Lancer(StringView AFichier, const std::vector<String>& AArguments, StringView ADossier,
               StringView AVerbe, bool AHandleVoulu, bool& AOuvertSansHandle) {
    AOuvertSansHandle = false;
    const bool ouvrir = AVerbe.empty() || SameText(AVerbe, u"open");
    const bool explorer = SameText(AVerbe, u"explore");
    if (!ouvrir && !explorer) {
        plateforme::DefinirDerniereErreur(plateforme::ERROR_NOT_SUPPORTED);
        return INVALID_HANDLE_VALUE;
    }
    const std::string cible = CibleSysteme(AFichier);
    if (ouvrir && plateforme::SchemaUrl(cible).empty() && plateforme::EstProgramme(cible)) {
        plateforme::DemandeLancement demande;
        demande.Programme = cible;
        for (const String& a : AArguments) demande.Arguments.push_back(Utf16VersUtf8(a));
        if (!ADossier.empty()) demande.Dossier = CheminVersSysteme(ADossier);
        return plateforme::LancerProcessus(demande);
    }
    if (!AHandleVoulu) {
        AOuvertSansHandle = plateforme::OuvrirAvecBureau(cible);
        return INVALID_HANDLE_VALUE;
    }
    return plateforme::LancerOuverture(cible);
}

}  // namespace

TConditionAttenteFinProcessus::TConditionAttenteFinProcessus(RefPtr<IHandle> AHandleProcessus,
                                                             std::uint64_t ADelai)
    : FHandleProcessus(std::move(AHandleProcessus)), FEcheance(Echeance(ADelai)) {}

bool TConditionAttenteFinProcessus::AttenteTerminee(bool AArretEnCours, bool /*AAuRepos*/) {
    if (FTerminee) return true;
    const THandle h = FHandleProcessus ? FHandleProcessus->GetHandle() : INVALID_HANDLE_VALUE;
    std::uint32_t code = 0;
    if (!plateforme::CodeSortieProcessus(h, code)) {
        // A handle that is not a child's can never end: the wait ends now,
        // with the error as the exit code.
        FCodeSortie = plateforme::DerniereErreur();
        FTerminee = true;
    } else if (code != plateforme::STILL_ACTIVE) {
        FCodeSortie = code;
        FTerminee = true;
    } else if (AArretEnCours) {
        FArreteParApplication = true;
        FTerminee = true;
        plateforme::TerminerProcessus(h, 0);
    } else if (FEcheance < VXTickCount::TickCount64()) {
        FDelaiDepasse = true;
        FCodeSortie = kCodeSortieDelaiDepasse;
        FTerminee = true;
        plateforme::TerminerProcessus(h, kCodeSortieDelaiDepasse);
    }
    return FTerminee;
}

void TConditionAttenteFinProcessus::ResultatProcessus(std::uint32_t& ACodeSortie,
                                                      bool& ADelaiDepasse,
                                                      bool& AArreteParApplication) {
    ACodeSortie = FCodeSortie;
    ADelaiDepasse = FDelaiDepasse;
    AArreteParApplication = FArreteParApplication;
}

namespace ProcessusExterne {

bool ExecuterArguments(StringView AFichier, const std::vector<String>& AArguments,
                       StringView ADossier, StringView AVerbe, int /*AModeAffichage*/,
                       bool ALeverException, IHandle* AHandleProcessus) {
    bool ouvert = false;
    const THandle h =
        Lancer(AFichier, AArguments, ADossier, AVerbe, AHandleProcessus != nullptr, ouvert);
    if (h == INVALID_HANDLE_VALUE) return ouvert || Echec(AFichier, ALeverException);
    if (AHandleProcessus)
        AHandleProcessus->AffecterHandle(h);
    else
        plateforme::FermerHandle(h);  // the child runs on; it is collected once ended
    return true;
}

bool Executer(StringView AFichier, StringView AParametres, StringView ADossier, StringView AVerbe,
              bool AAvecParametres, int AModeAffichage, bool ALeverException,
              IHandle* AHandleProcessus) {
    std::vector<String> arguments;
    if (AAvecParametres && !DecouperArguments(AParametres, arguments)) {
        plateforme::DefinirDerniereErreur(plateforme::ERROR_INVALID_PARAMETER);
        return Echec(AFichier, ALeverException);
    }
    return ExecuterArguments(AFichier, arguments, ADossier, AVerbe, AModeAffichage, ALeverException,
                             AHandleProcessus);
}

bool ExecuterArgumentsEtAttendre(StringView AFichier, const std::vector<String>& AArguments,
                                 StringView ADossier, StringView AVerbe, int AModeAffichage,
                                 bool ALeverException, std::uint32_t& ACodeSortie,
                                 IAttente* AAttente, std::uint64_t ADelai) {
    ACodeSortie = 0;
    struct TFenetresDesactivees {
        IAttente* Attente;
        void* Fenetres;
        ~TFenetresDesactivees() {
            if (Attente) Attente->ReactiverFenetres(Fenetres);
        }
    } fenetres{AAttente, AAttente ? AAttente->DesactiverFenetres() : nullptr};

    const RefPtr<IHandle> handle = CreerHandle(INVALID_HANDLE_VALUE);
    if (!ExecuterArguments(AFichier, AArguments, ADossier, AVerbe, AModeAffichage, ALeverException,
                           handle.get()))
        return false;
    const THandle h = handle->GetHandle();

    if (AAttente) {
        const RefPtr<TConditionAttenteFinProcessus> condition =
            Creer<TConditionAttenteFinProcessus>(handle, ADelai);
        AAttente->Attendre(condition.get(), 1000);
        bool delaiDepasse = false, arrete = false;
        condition->ResultatProcessus(ACodeSortie, delaiDepasse, arrete);
        if (arrete) throw I_Attente::ExceptionArretApplication();
        return !delaiDepasse;
    }

    plateforme::ProcessusAttendable processus(h);
    const std::int64_t delai = ADelai == 0 || ADelai > static_cast<std::uint64_t>(INT64_MAX)
                                   ? plateforme::kDelaiInfini
                                   : static_cast<std::int64_t>(ADelai);
    const int r = plateforme::AttendreObjet(processus, delai);
    if (r == plateforme::kAttenteDelaiEcoule) {
        ACodeSortie = kCodeSortieDelaiDepasse;
        plateforme::TerminerProcessus(h, kCodeSortieDelaiDepasse);
        return false;
    }
    if (r != 0 || !plateforme::CodeSortieProcessus(h, ACodeSortie)) {
        ACodeSortie = plateforme::DerniereErreur();
        return false;
    }
    return true;
}

bool ExecuterEtAttendre(StringView AFichier, StringView AParametres, StringView ADossier,
                        StringView AVerbe, bool AAvecParametres, int AModeAffichage,
                        bool ALeverException, std::uint32_t& ACodeSortie, IAttente* AAttente,
                        std::uint64_t ADelai) {
    ACodeSortie = 0;
    std::vector<String> arguments;
    if (AAvecParametres && !DecouperArguments(AParametres, arguments)) {
        plateforme::DefinirDerniereErreur(plateforme::ERROR_INVALID_PARAMETER);
        return Echec(AFichier, ALeverException);
    }
    return ExecuterArgumentsEtAttendre(AFichier, arguments, ADossier, AVerbe, AModeAffichage,
                                       ALeverException, ACodeSortie, AAttente, ADelai);
}

}  // namespace ProcessusExterne

void AfficherDansExplorateur(StringView AChemin) {
    const String chemin = CheminAbsolu(AChemin);
    if (FinitParSeparateur(AChemin)) {
        ProcessusExterne::Executer(chemin, u"", u"", u"explore", false, SW_SHOW, true);
        return;
    }
    if (!plateforme::MontrerDansGestionnaireFichiers(CheminVersSysteme(chemin)))
        Echec(chemin, true);
}

}  // namespace vx
