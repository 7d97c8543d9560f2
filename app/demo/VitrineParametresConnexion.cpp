/*
 * Shows two connection tabs, one over a real controller entity and one over a stub secondary
 * server. Donnees first redirects the machine-wide lock and registry folders to a temporary
 * folder, then the constructor creates the settings store, the entity and its frame. The
 * right-hand frame comes from a factory given the stub server and a stub publication state. On the
 * way out the frames go first, then the entity and server, then the temporary folder.
 */
#include "app/demo/VitrineParametresConnexion.h"

#include <QDir>
#include <QTemporaryDir>

#include "app/demo/ControleurVitrine.h"
#include "app/demo/ServeurVitrine.h"
#include "application/administration/ServiceASConnexionServeurOV.vxd.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/connexion/FrameParametresConnexionServeurSecondaireOV.h"
#include "console/controleur/cadres/FramePlanningsParametresConnexionControleurOuServeur.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/onglets/OngletAS.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "ui/controls/boutons/VXButton.h"

namespace vx {

namespace {

// The secondary server's own connection, as the showcase's server keeps
// it: looking for its controller, and never finding it.
class TConnexionServeurVitrine
    : public Implements<TObjetInterfacable, IServiceASConnexionServeurSecondaireOV> {
public:
    TypeParametresConnexion GetParametresConnexion() override { return FParametres; }
    TypeInfosEtatInformationsConnexion GetInfosEtatConnexion() override { return FEtat; }
    void InitialiserParametres() override { FParametres = {u"127.0.0.1", 21200}; }
    void SetAdresseIP(const String& AAdresseIP) override { FParametres.AdresseIp = AAdresseIP; }
    void SetPortTCP(std::uint16_t APortTCP) override { FParametres.PortTcp = APortTCP; }
    // Ignores the credentials and opens no connection: it just raises the search flag, which stays
    // up until SeDeconnecter lowers it.
    void SeConnecter(const TypeLoginChiffreV2&, const TypeMotDePasseChiffreV2&,
                     const TypeConfirmationSurConnexion&) override {
        FEtat.EnRecherche = true;
    }
    void SeDeconnecter() override { FEtat.EnRecherche = false; }

private:
    TypeParametresConnexion FParametres{u"controleur.lycee-des-acacias.fr", 21200};
    TypeInfosEtatInformationsConnexion FEtat{true, true, false, false, false};
};

class TServeurSecondaireVitrine : public TServeurVitrine {
public:
    bool ServiceRecense(const TGUID& AGuid) override {
        return AGuid == IServiceASConnexionServeurSecondaireOV::IID;
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        // Uses the same test as ServiceRecense, so the service announced and the service handed
        // out cannot differ.
        if (!ServiceRecense(AGuid)) return false;
        AService = RefPtr<IInterface>(
            static_cast<IServiceASConnexionServeurSecondaireOV*>(Connexion.get()));
        return true;
    }

    RefPtr<TConnexionServeurVitrine> Connexion = Creer<TConnexionServeurVitrine>();
};

// The publication state of the showcase's web server: not published.
class TPublicationVitrine
    : public Implements<TObjetInterfacable, IConsultationEtatPublicationClient> {
public:
    bool EstPublie() override { return false; }
};

constexpr int kMarge = 8;

}  // namespace

struct TVitrineParametresConnexion::Donnees {
    // The machine-wide stores of the controller entity, in the showcase's
    // folder for its lifetime.
    Donnees() {
        // Done in the constructor, so both folders are redirected before the form creates the
        // entity.
        plateforme::DefinirDossierVerrousMachine(Chemin("verrous"));
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           Chemin("registre"));
    }
    ~Donnees() {
        // The references to the entity and the server are dropped while the lock and registry
        // folders still point into the temporary folder; the redirections are changed only
        // afterwards.
        Entite = nullptr;
        Serveur = nullptr;
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        plateforme::DefinirDossierVerrousMachine("");
    }
    // Only composes a path under the temporary folder; nothing is created on disk here.
    std::string Chemin(const char* ANom) const {
        return QDir(Dossier.path()).filePath(ANom).toStdString();
    }

    // Declared first, so it exists when the constructor calls Chemin and is destroyed last.
    // QTemporaryDir deletes its folder on destruction, after the members below have been released.
    QTemporaryDir Dossier;
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TPersistanceParametresApplicatif> Persistance;
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> Entite;
    RefPtr<TServeurSecondaireVitrine> Serveur;
};

TVitrineParametresConnexion::TVitrineParametresConnexion(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Paramètres de connexion");
    SetClientSize(kLargeur, kHauteur);
    Donnees& d = *FDonnees;
    d.Persistance = CreerPersistanceConsoleVitrine(d.Dossier);
    d.Entite = CreerEntiteControleurVitrine(d.Persistance.get(), d.Traitements.get());
    // The address and the connection mode are set before the frame is created, so the tab finds
    // them from the start.
    d.Entite->GestionConnexion()->SetAdresseIPControleur(u"controleur.lycee-des-acacias.fr");
    d.Entite->GestionConnexion()->SetConnexionDirecteAuServeur(false);
    // The cast is unchecked: the collection must hold an item under kOngletParametresPublication,
    // and that item must be a TAffichageAS.
    auto* onglet = static_cast<TAffichageAS*>(
        d.Entite->CollectionAffichage()->GetItemFromID(kOngletParametresPublication));
    FCadreControleur = onglet->Instanciateur->CreerFrame(this);
    FCadreControleur->SetParent(this);
    FCadreControleur->SetAlign(alLeft);
    // Each frame takes half the window less the margin: 1140 / 2 - 8 = 562, which leaves a gap of
    // 16 between the two.
    FCadreControleur->SetWidth(kLargeur / 2 - kMarge);

    d.Serveur = Creer<TServeurSecondaireVitrine>();
    d.Serveur->EtatVitrine = kEtatServeurEnService;
    d.Serveur->ActionConnexion()->SetCaption(u"Interrompre");
    // The factory is local to the constructor; the form keeps only the frame it makes.
    RefPtr<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV> fabrique =
        Creer<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV>(
            d.Serveur.get(),
            RefPtr<IConsultationEtatPublicationClient>(Creer<TPublicationVitrine>()));
    FCadreServeur = fabrique->CreerFrame(this);
    FCadreServeur->SetParent(this);
    FCadreServeur->SetAlign(alRight);
    FCadreServeur->SetWidth(kLargeur / 2 - kMarge);
}

TVitrineParametresConnexion::~TVitrineParametresConnexion() {
    // Both frames go before FDonnees, whose entity and server they were built on. The explicit
    // resets keep that order even if the members are rearranged in the header.
    FCadreServeur.reset();
    FCadreControleur.reset();
}

void TVitrineParametresConnexion::MontrerFocus() {
    // The frame is held as a plain TControl, so reaching its button relies on the tab chosen in
    // the constructor creating exactly this frame type.
    static_cast<TFramePlanningsParametresConnexionControleurOuServeur*>(FCadreControleur.get())
        ->BtnConnecter->SetFocus();
}

}  // namespace vx
