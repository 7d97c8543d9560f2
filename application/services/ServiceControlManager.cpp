#include "application/services/ServiceControlManager.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/lignecommande/ArgumentsLigneCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/services/GestionnaireServices.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/versions/VersionFichier.h"

namespace vx {

namespace pf = plateforme;

namespace {

constexpr std::uint32_t kPasAttenteMs = 1000;
constexpr std::uint32_t kBudgetParDefautMs = 10000;
constexpr std::uint32_t kRemiseAZeroSecondes = 1800;
const std::vector<std::uint32_t> kRedemarrages = {60000, 60000, 900000};

std::mutex gVerrou;
String gDossierProduit;

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

std::string U8(StringView ATexte) {
    return Utf16VersUtf8(ATexte);
}

bool EstEnAttente(std::uint32_t AEtat) {
    return AEtat == pf::SERVICE_START_PENDING || AEtat == pf::SERVICE_STOP_PENDING ||
           AEtat == pf::SERVICE_CONTINUE_PENDING || AEtat == pf::SERVICE_PAUSE_PENDING;
}

// The status, or state 0 when it cannot be read.
pf::EtatService Interroger(StringView AIdent) {
    pf::EtatService e;
    if (!pf::EtatDuService(U8(AIdent), e)) e = pf::EtatService{0};
    return e;
}

[[noreturn]] void Lever(StringView AAppel) {
    throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, AAppel);
}

void AttendreUnPas(IAttente* AAttente) {
    I_Attente::AttendreDelai(AAttente, kPasAttenteMs, 0);
}

}  // namespace

String FichierDeLigneCommandeService(StringView ALigne) {
    if (!ALigne.empty() && ALigne[0] == u'"') {
        const std::size_t fin = ALigne.find(u'"', 1);
        return String(ALigne.substr(1, fin == StringView::npos ? StringView::npos : fin - 1));
    }
    const String minuscules = LowerCase(ALigne);
    const std::size_t p = minuscules.rfind(u".exe");
    return p == String::npos ? String() : String(ALigne.substr(0, p + 4));
}

String TypeInfosServiceNT::LibelleEtat() const {
    switch (Etat) {
        case 1:
            return R(ServiceControlManager_RS_EtatArrete);
        case 2:
            return R(ServiceControlManager_RS_EtatDemarrage);
        case 3:
            return R(ServiceControlManager_RS_EtatArret);
        case 4:
            return R(ServiceControlManager_RS_EtatDemarre);
        case 5:
            return R(ServiceControlManager_RS_EtatRedemarrage);
        case 6:
            return R(ServiceControlManager_RS_EtatSuspension);
        case 7:
            return R(ServiceControlManager_RS_EtatSuspendu);
        default:
            return {};
    }
}

String TypeInfosServiceNT::LibelleModeDemarrage() const {
    switch (ModeDemarrage) {
        case 0:
        case 1:
        case 2:
            return R(ServiceControlManager_RS_ModeAutomatique);
        case 3:
            return R(ServiceControlManager_RS_ModeManuel);
        case 4:
            return R(ServiceControlManager_RS_ModeDesactive);
        default:
            return {};
    }
}

bool TListeServices::Charger() {
    FEntrees.clear();
    for (const std::string& nom : pf::ListerServices()) {
        pf::DeclarationService d;
        pf::EtatService e;
        if (!pf::LireDeclarationService(nom, d) || !pf::EtatDuService(nom, e)) continue;
        FEntrees.push_back({Utf8VersUtf16(nom), Utf8VersUtf16(d.Titre), e.Etat});
    }
    return true;
}

const TListeServices::Entree* TListeServices::GetService(std::uint32_t APosition) const {
    return APosition == 0 || APosition > FEntrees.size() ? nullptr : &FEntrees[APosition - 1];
}

bool TServiceControlManager::InstallerServiceNT(StringView AIdentifiant, StringView ATitre,
                                                StringView ADescription, StringView AExecutable,
                                                StringView AParametresLigneDeCommande,
                                                StringView ANomCompte, StringView /*AMotDePasse*/,
                                                const std::vector<String>& ADependances,
                                                bool AAjouterPrefixeVelmont, bool ADebutDiffere) {
    std::vector<String> mots;
    if (!DecouperArguments(AParametresLigneDeCommande, mots)) return false;
    pf::DeclarationService d;
    d.Nom = U8(AIdentifiant);
    d.Titre =
        U8(AAjouterPrefixeVelmont ? kPrefixeTitreServiceVelmont + String(ATitre) : String(ATitre));
    d.LigneCommande = U8(u"\"" + String(AExecutable) + u"\" " + String(AParametresLigneDeCommande) +
                         u" -" + kSwitchService);
    d.Arguments.push_back(U8(AExecutable));
    for (const String& m : mots) d.Arguments.push_back(U8(m));
    d.Arguments.push_back(U8(u"-" + String(kSwitchService)));
    d.ModeDemarrage = pf::SERVICE_AUTO_START;
    for (const String& dep : ADependances) d.Dependances.push_back(U8(dep));
    d.Compte = U8(ANomCompte);
    if (!pf::DeclarerService(d)) return false;
    bool resultat = true;
    if (ADebutDiffere) resultat = pf::DefinirDebutDiffereService(d.Nom, true);
    pf::DefinirDescriptionService(d.Nom, U8(ADescription));
    pf::DefinirActionsEchecService(d.Nom, kRemiseAZeroSecondes, kRedemarrages);
    return resultat;
}

bool TServiceControlManager::DesinstallerServiceNT(StringView AIdentService) {
    return pf::SupprimerService(U8(AIdentService));
}

String TServiceControlManager::DossierProduit() {
    {
        std::lock_guard garde(gVerrou);
        if (!gDossierProduit.empty()) return gDossierProduit;
    }
    return VXPath::DossierBin(true);
}

void TServiceControlManager::DefinirDossierProduit(StringView ADossier) {
    std::lock_guard garde(gVerrou);
    gDossierProduit = ADossier.empty() ? String() : AvecSeparateurFinal(ADossier);
}

void TServiceControlManager::DesinstallerServicesVelmont(StringView ACritereTitre,
                                                         String& AMessage) {
    static constexpr const ChaineRessource* kLignes[] = {
        &ServiceControlManager_RS_Supprime_S,       &ServiceControlManager_RS_Arrete_S,
        &ServiceControlManager_RS_Demarrage_S,      &ServiceControlManager_RS_Arret_S,
        &ServiceControlManager_RS_Lance_S,          &ServiceControlManager_RS_Redemarrage_S,
        &ServiceControlManager_RS_VaEtreSuspendu_S, &ServiceControlManager_RS_Suspendu_S};
    AMessage.clear();
    const String dossier = DossierProduit();
    for (const TypeInfosServiceNT& s : ListerServicesVelmont(ACritereTitre, u"")) {
        // Only the product's own programs: a service that merely carries the
        // maker's prefix is not ours to remove.
        const String exe = FichierDeLigneCommandeService(s.Executable);
        if (!CommencePar(CheminAbsolu(exe), dossier)) continue;
        DesinstallerServiceNT(s.Ident);
        std::this_thread::sleep_for(std::chrono::milliseconds(kPasAttenteMs));
        const std::uint32_t etat = EtatDuServiceNT(s.Ident);
        if (!AMessage.empty()) AMessage += u"\r\n";
        AMessage += Format(R(*kLignes[etat <= 7 ? etat : 0]), {s.Titre});
    }
}

bool TServiceControlManager::GetInfosServiceNT(StringView AIdentifiantServiceNT,
                                               TypeInfosServiceNT& AInfos) {
    AInfos = TypeInfosServiceNT{};
    pf::DeclarationService d;
    if (!pf::LireDeclarationService(U8(AIdentifiantServiceNT), d)) return false;
    AInfos.Ident = String(AIdentifiantServiceNT);
    AInfos.ModeDemarrage = d.ModeDemarrage;
    AInfos.Executable = Utf8VersUtf16(d.LigneCommande);
    AInfos.Titre = Utf8VersUtf16(d.Titre);
    AInfos.Description = Utf8VersUtf16(d.Description);
    const String fichier = FichierDeLigneCommandeService(AInfos.Executable);
    pf::InfosEntree infos;
    if (!fichier.empty() && pf::LireInfos(U8(fichier), true, infos)) {
        try {
            AInfos.Version = Version::VersionFichier(fichier);
        } catch (const Exception&) {
            AInfos.Version = TypeVersion();
        }
    }
    AInfos.Etat = Interroger(AIdentifiantServiceNT).Etat;
    return true;
}

std::vector<TypeInfosServiceNT> TServiceControlManager::ListerServicesVelmont(
    StringView ACritereTitre, StringView AFichierExe) {
    std::vector<TypeInfosServiceNT> r;
    TListeServices liste;
    liste.Charger();
    const String fichierExe = LowerCase(AFichierExe);
    for (std::uint32_t i = 1; i <= liste.Nombre(); ++i) {
        const TListeServices::Entree* e = liste.GetService(i);
        if (!CommencePar(e->Titre, kPrefixeTitreServiceVelmont)) continue;
        if (!ACritereTitre.empty() && e->Titre.find(ACritereTitre) == String::npos &&
            e->Nom.find(ACritereTitre) == String::npos)
            continue;
        TypeInfosServiceNT infos;
        if (!GetInfosServiceNT(e->Nom, infos)) continue;
        if (!fichierExe.empty()) {
            const String chemin = infos.Executable.starts_with(u"\"")
                                      ? FichierDeLigneCommandeService(infos.Executable)
                                      : infos.Executable;
            if (!CommencePar(LowerCase(chemin), fichierExe)) continue;
        }
        const auto position = std::find_if(r.begin(), r.end(), [&](const TypeInfosServiceNT& x) {
            return CompareText(x.Titre, infos.Titre) >= 0;
        });
        r.insert(position, std::move(infos));
    }
    return r;
}

bool TServiceControlManager::ServiceNTEstInstalle(StringView AIdentService) {
    return EtatDuServiceNT(AIdentService) != 0;
}

std::uint32_t TServiceControlManager::EtatDuServiceNT(StringView AIdentService) {
    return Interroger(AIdentService).Etat;
}

bool TServiceControlManager::ChangerEtatServiceNT(StringView AIdentService,
                                                  std::uint32_t AEtatDemande, IAttente* AAttente,
                                                  std::uint32_t& AEtatObtenu,
                                                  std::uint32_t& AExitCodeSpecifique) {
    AExitCodeSpecifique = 0;
    const std::string nom = U8(AIdentService);
    pf::DeclarationService d;
    if (!pf::LireDeclarationService(nom, d)) Lever(u"OpenService");
    pf::EtatService etat = Interroger(AIdentService);
    AEtatObtenu = etat.Etat;
    if (AEtatObtenu == AEtatDemande) return true;
    // A start or a stop is a request the service answers in its own time:
    // until it has, it still reports the state it was in, which is not a
    // refusal.
    const std::uint32_t etatAvant = AEtatObtenu;
    const bool attendreReponse =
        AEtatDemande == pf::SERVICE_STOPPED || AEtatDemande == pf::SERVICE_RUNNING;
    switch (AEtatDemande) {
        case 0:
            if (!pf::SupprimerService(nom)) Lever(u"DeleteService");
            break;
        case pf::SERVICE_STOPPED: {
            pf::EtatService retour;
            // A service already stopping refuses the control: wait for it.
            if (!pf::ArreterService(nom, retour) &&
                !(pf::DerniereErreur() == pf::ERROR_SERVICE_CANNOT_ACCEPT_CTRL &&
                  retour.Etat == pf::SERVICE_STOP_PENDING))
                Lever(u"ControlService");
            break;
        }
        case pf::SERVICE_RUNNING:
            if (!pf::DemarrerService(nom)) Lever(u"StartService");
            break;
        default:
            break;
    }
    AttendreUnPas(AAttente);
    etat = Interroger(AIdentService);
    AEtatObtenu = etat.Etat;
    const std::int64_t budget = etat.DelaiAttente ? etat.DelaiAttente : kBudgetParDefautMs;
    std::int64_t echeance = VXTickCount::TickCount64() + budget;
    std::uint32_t pointControle = etat.PointControle;
    while (EstEnAttente(AEtatObtenu) || (attendreReponse && AEtatObtenu == etatAvant)) {
        AttendreUnPas(AAttente);
        etat = Interroger(AIdentService);
        AEtatObtenu = etat.Etat;
        if (etat.PointControle > pointControle) {
            pointControle = etat.PointControle;
            echeance = VXTickCount::TickCount64() + budget;
        } else if (VXTickCount::TickCount64() > echeance) {
            break;
        }
    }
    if (AEtatObtenu == AEtatDemande) return true;
    if (AEtatDemande == pf::SERVICE_RUNNING) AExitCodeSpecifique = etat.CodeSortieSpecifique;
    return false;
}

}  // namespace vx
