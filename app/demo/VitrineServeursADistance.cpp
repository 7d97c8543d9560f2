/*
 * Shows the remote servers' banner and tab over a list of three invented servers. Donnees holds
 * the whole chain behind them: temporary folder, settings, deferred tasks, list, then entity. The
 * constructor fills the list before creating the entity on it, and asks the entity for the tab.
 * MontrerFocus then checks a row, so it needs a fully built window.
 */
#include "app/demo/VitrineServeursADistance.h"

#include <QTemporaryDir>
#include <tuple>

#include "app/demo/ControleurVitrine.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/admindistance/BandeauListeServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/admindistance/FrameListeServeursADistance.h"
#include "console/onglets/OngletAS.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

constexpr int kHauteurBandeau = 60;

}  // namespace

// The order of the members matters: each initialiser uses those above it, and destruction runs the
// other way. The entity goes first, the list and the settings next, and the folder last, once the
// objects here have let go of it.
struct TVitrineServeursADistance::Donnees {
    // Qt deletes the folder and its content when this object is destroyed, so the settings do not
    // outlast the showcase.
    QTemporaryDir Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance = CreerPersistanceConsoleVitrine(Dossier);
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TListeServeursAdministresADistance> Liste = Creer<TListeServeursAdministresADistance>(
        RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{21200, 21201});
    // Empty at first: the constructor sets it once the list has its servers.
    RefPtr<TEntiteAdministrableListeServeursADistance> Entite;
};

TVitrineServeursADistance::TVitrineServeursADistance(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Gestion des serveurs distants");
    SetClientSize(kLargeur, kHauteur);
    // The first element spells out the tuple type, from which the type of the whole list is
    // deduced; the other two can then be plain braces.
    for (const auto& [nom, adresse, port, description] :
         {std::tuple<String, String, std::uint16_t, String>{
              u"Lycée Jean Moulin", u"srv.jean-moulin.invalid", 8292, u"Salle des serveurs B"},
          {u"Collège Pasteur", u"10.0.4.12", 8300, u"Administration et vie scolaire"},
          {u"Rectorat", u"rectorat.invalid", 8292, u""}}) {
        TypeServeurAdministreADistance s;
        s.Nom = nom;
        s.AdresseServeur = adresse;
        s.PortServeur = port;
        s.Description = description;
        FDonnees->Liste->AjouterServeur(s.Identifiant, s);
    }
    FDonnees->Entite = Creer<TEntiteAdministrableListeServeursADistance>(
        nullptr, RefPtr<IGestionTraitementDiffere>(FDonnees->Traitements),
        RefPtr<IListeServeursAdministresADistance>(FDonnees->Liste.get()),
        TParametresEntiteListeServeursADistance{});

    RefPtr<TInstanciateurFrameBandeauListeServeursADistance> fabrique =
        Creer<TInstanciateurFrameBandeauListeServeursADistance>(nullptr, String());
    std::vector<TypeInfosMenus> menus;
    RefPtr<IInterface> fournisseur;
    FBandeau = fabrique->CreerFrameBandeau(this, nullptr, FDonnees->Entite.get(), nullptr,
                                           TColor(0xF0E6D8), u"", nullptr, menus, fournisseur);
    FBandeau->SetParent(this);
    FBandeau->SetAlign(alTop);
    FBandeau->SetHeight(kHauteurBandeau);

    // The tab is the first entry of the entity's display collection. The cast is unchecked, so
    // that entry must be a TAffichageAS; its own factory then makes the frame.
    auto* onglet =
        static_cast<TAffichageAS*>(FDonnees->Entite->CollectionAffichage()->GetItemFromIndex(0));
    FCadre = onglet->Instanciateur->CreerFrame(this);
    FCadre->SetParent(this);
    FCadre->SetAlign(alClient);
}

TVitrineServeursADistance::~TVitrineServeursADistance() {
    // Destroys the tab while the entity and the list in FDonnees are still there.
    FCadre.reset();
}

void TVitrineServeursADistance::MontrerFocus() {
    auto* cadre = static_cast<TFrameASListeServeursADistance*>(FCadre.get());
    // FCadre is kept as a plain TControl; the cast relies on the entity's first tab being the
    // servers' list.
    cadre->Liste->SetLignesCochees({0});
    // Called by hand, without a sender, so that the tab takes account of the row just checked by
    // code.
    cadre->SurChangementSelection(nullptr);
    cadre->Liste->ListeChoix->Grille()->SetFocus();
}

}  // namespace vx
