// The web server's tabs, in the order the main window shows them.

#include "console/admindistance/FrameAdministrationADistance.h"
#include "console/connexion/FrameParametresConnexionServeurSecondaireOV.h"
#include "console/onglets/OngletAS.h"
#include "console/serveurhttp/entite/ConsultationEtatPublicationClientASServeurHttp.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "foundation/streams/ResourceStream.h"

namespace vx {

namespace {

constexpr char16_t kIconeParametresConnexion[] = u"ConsoleParametresConnexion";
constexpr char16_t kIconeParametresPublication[] = u"ConsoleParametreConnexion";
constexpr char16_t kIconeDeleguerAuthentification[] = u"ConsoleDeleguerAuthentification";
constexpr char16_t kIconeParametresSecurite[] = u"ConsoleParametreSecurite";
constexpr char16_t kIconeMiseAJour[] = u"ConsoleMiseAJour";
constexpr char16_t kIconeJournal[] = u"ConsoleJournal";
constexpr char16_t kIconeAdministrationDistance[] = u"ConsoleServeurDistant";

// A picture not among the program's resources leaves the tab without one
// rather than the entity without tabs.
TOngletAS* CreerOnglet(TCollectionAffichage& ACollection, StringView AID,
                       const ChaineRessource& ALibelle, StringView AIcone,
                       RefPtr<IInstanciateurFrameAS> AInstanciateur,
                       TGestionServeurAdministreServeurHttpOV* AEntite) {
    auto* onglet = Creer<TOngletAS>(&ACollection, AID, AEntite);
    onglet->Libelle = ChargerChaineRessource(ALibelle);
    try {
        onglet->AffecterIcone(AIcone);
    } catch (const EResNotFound&) {
    }
    onglet->Instanciateur = std::move(AInstanciateur);
    return onglet;
}

}  // namespace

std::unique_ptr<TCollectionAffichage>
TGestionServeurAdministreServeurHttpOV::CreerCollectionAffichage() {
    auto collection = std::make_unique<TCollectionAffichage>();
    const auto cadre = [this](CadreServeurHttp ACadre) {
        return RecensementServeurHttp::CreerCadre(ACadre, *this);
    };
    // The connection tab may not disconnect a publishing server: it asks
    // the publication's state.
    CreerOnglet(*collection, kOngletServeurHttpParametresConnexion,
                ServeurHttp_RS_OngletParametresConnexion, kIconeParametresConnexion,
                RefPtr<IInstanciateurFrameAS>(
                    Creer<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV>(
                        this, RefPtr<IConsultationEtatPublicationClient>(
                                  Creer<TConsultationEtatPublicationClientASServeurHttp>(this)))),
                this);
    TOngletAS* publication =
        CreerOnglet(*collection, kOngletServeurHttpParametresPublication,
                    ServeurHttp_RS_OngletParametresPublication, kIconeParametresPublication,
                    cadre(CadreServeurHttp::ParametresPublication), this);
    publication->OnMiseAJour = [this](TObject*, TObjetAffichage*, TEtatAffichage& AEtat) {
        ActualiserOngletPublication(AEtat);
    };
    // Current from the start, alone: its owners are not activated.
    ActiverObjetAffichage(publication, false, false);
    CreerOnglet(*collection, kOngletServeurHttpDeleguerAuthentification,
                ServeurHttp_RS_OngletDeleguerAuthentification, kIconeDeleguerAuthentification,
                cadre(CadreServeurHttp::DeleguerAuthentification), this);
    TOngletAS* securite = CreerOnglet(
        *collection, kOngletServeurHttpParametresSecurite, ServeurHttp_RS_OngletParametresSecurite,
        kIconeParametresSecurite, cadre(CadreServeurHttp::ParametresSecurite), this);
    securite->OnMiseAJour = [this](TObject*, TObjetAffichage*, TEtatAffichage& AEtat) {
        ActualiserOngletSecurite(AEtat);
    };
    CreerOnglet(*collection, kOngletServeurHttpMiseAJour, ServeurHttp_RS_OngletMiseAJour,
                kIconeMiseAJour, cadre(CadreServeurHttp::MiseAJour), this);
    CreerOnglet(*collection, kOngletServeurHttpJournal, ServeurHttp_RS_OngletJournal, kIconeJournal,
                cadre(CadreServeurHttp::Journal), this);
    // Remote administration is set up on the server's own machine.
    if (EstLocal())
        CreerOnglet(
            *collection, kOngletServeurHttpAdministrationDistance,
            ServeurHttp_RS_OngletAdministrationDistance, kIconeAdministrationDistance,
            RefPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameAdministrationADistance>(this)),
            this);
    return collection;
}

}  // namespace vx
