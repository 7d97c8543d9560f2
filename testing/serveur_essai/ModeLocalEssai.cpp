#include "testing/serveur_essai/ModeLocalEssai.h"

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"
#include "application/serveurslocaux/SignalementServeurAdministrable.h"
#include "application/services/ParametresServicesNT.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Utf.h"
#include "platform/environnement/Environnement.h"
#include "platform/processus/Processus.h"
#include "platform/services/GestionnaireServices.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::essai {

namespace {

TPersistanceInfosServeursAdministres Persistance(IInformationApplication* AConsole,
                                                 RefPtr<IDossierSpecial>& ADossiers) {
    ADossiers = Creer<TDossierSpecial>(AConsole, nullptr, nullptr);
    return TPersistanceInfosServeursAdministres(AConsole, ADossiers.get(),
                                                AConsole->GetCodeGenre());
}

void SignalerEtat(const std::string& ANomService, std::uint32_t AEtat) {
    if (ANomService.empty()) return;
    plateforme::EtatService etat;
    etat.Etat = AEtat;
    etat.ControlesAcceptes =
        AEtat == plateforme::SERVICE_RUNNING ? plateforme::SERVICE_ACCEPT_STOP : 0;
    etat.Processus = plateforme::IdentifiantProcessus();
    plateforme::SignalerEtatService(ANomService, etat);
}

}  // namespace

RefPtr<IInformationApplication> InformationConsoleLocale(const OptionsServeurEssai& AOptions) {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", static_cast<TypeProduitVelmont>(AOptions.Produit), GAI_AdminServeurHttp,
        TypeVersion(AOptions.Version), TypePlateforme::linux64,
        static_cast<TypePaysDistribution>(AOptions.Pays), 0));
}

std::string IdentifiantServiceLocal(const OptionsServeurEssai& AOptions) {
    if (!AOptions.Service.empty()) return AOptions.Service;
    std::string nom;
    if (plateforme::LireVariable(plateforme::kVariableNomService, nom) && !nom.empty()) return nom;
    return AOptions.Tube;
}

TModeLocalEssai::TModeLocalEssai(const OptionsServeurEssai& AOptions, const String& AGuid)
    : FConsole(InformationConsoleLocale(AOptions)),
      FIdentifiant(IdentifiantServiceLocal(AOptions)) {
    plateforme::LireVariable(plateforme::kVariableNomService, FNomService);
    std::string exe;
    plateforme::CheminExecutable(exe);
    TypeInfosServeurAdministre entree;
    entree.NomTubeNomme = Utf8VersUtf16(AOptions.Tube);
    entree.Nom = Utf8VersUtf16(AOptions.Nom);
    entree.Descriptif = Utf8VersUtf16(AOptions.Description);
    entree.IdentifiantServiceWindows = Utf8VersUtf16(FIdentifiant);
    entree.CheminCompletExe = Utf8VersUtf16(exe);
    entree.Version = TypeVersion(AOptions.Version);
    entree.Plateforme = TypePlateforme::linux64;
    entree.PaysDistribution = static_cast<TypePaysDistribution>(AOptions.Pays);
    entree.GUID = AGuid;
    RefPtr<IDossierSpecial> dossiers;
    if (!Persistance(FConsole.get(), dossiers).EnregistrerServeur(entree))
        throw Exception(u"Liste des serveurs locaux non écrite : identifiant " +
                        entree.IdentifiantServiceWindows);
}

TModeLocalEssai::~TModeLocalEssai() {
    SignalerEtat(FNomService, plateforme::SERVICE_STOP_PENDING);
    try {
        RefPtr<IDossierSpecial> dossiers;
        Persistance(FConsole.get(), dossiers).SupprimerServeur(Utf8VersUtf16(FIdentifiant));
    } catch (...) {
        AbandonnerErreur(u"TModeLocalEssai.SupprimerServeur");
    }
    SignalerEtat(FNomService, plateforme::SERVICE_STOPPED);
}

bool TModeLocalEssai::Annoncer(const RefPtr<IAttente>& AAttente, int& AEssais) {
    SignalerEtat(FNomService, plateforme::SERVICE_RUNNING);
    return SignalerDemarrageServeur(NomTubeSignalementApplication(FConsole.get()), AAttente, 5000,
                                    {}, 3, &AEssais);
}

}  // namespace vx::essai
