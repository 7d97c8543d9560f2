/*
 * Places the page over a stub server that offers a single service, backed by a fixed list of four
 * displays. Donnees holds the server, and the two management objects are created on it before the
 * frame that uses it.
 */
#include "app/demo/VitrinePanneauxLumineux.h"

#include "app/demo/ServeurVitrine.h"
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

class TPanneauxVitrine : public Implements<TObjetInterfacable, IServiceASPanneauxLumineux> {
public:
    void GetInfos(TypeTableauInfosPanneauxLumineux& AInfosPanneaux) override {
        // Replaces whatever the caller's table held. The last entry's second text, "a b&c",
        // contains a space and an ampersand, two characters that need escaping in a URL.
        AInfosPanneaux = {
            {u"Salle des professeurs", u"profs", true},
            {u"Hall d'entrée", u"hall", true},
            {u"Cafétéria", u"cafet", false},
            {u"Accueil", u"a b&c", true},
        };
    }
};

// Answers the displays' service only.
class TServeurPanneauxVitrine : public TServeurVitrine {
public:
    bool ServiceRecense(const TGUID& AGuid) override {
        return AGuid == IServiceASPanneauxLumineux::IID;
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        // For another GUID, AService is left untouched and the result is false.
        if (AGuid != IServiceASPanneauxLumineux::IID) return false;
        AService = RefPtr<IInterface>(static_cast<IServiceASPanneauxLumineux*>(FService.get()));
        return true;
    }

private:
    RefPtr<TPanneauxVitrine> FService = Creer<TPanneauxVitrine>();
};

}  // namespace

struct TVitrinePanneauxLumineux::Donnees {
    RefPtr<TServeurPanneauxVitrine> Serveur = Creer<TServeurPanneauxVitrine>();
};

TVitrinePanneauxLumineux::TVitrinePanneauxLumineux(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Panneaux lumineux");
    SetClientSize(kLargeur, kHauteur);
    Creer<TGestionASPublicationServeurHttp>(*FDonnees->Serveur, String());
    Creer<TGestionASPanneauxLumineux>(*FDonnees->Serveur);
    FFrame = CreerCadre<TFrameASAdressesPanneauxLumineux>(this, FDonnees->Serveur.get());
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
}

TVitrinePanneauxLumineux::~TVitrinePanneauxLumineux() {
    // FDonnees is destroyed right after this body, before the base form's destructor runs. Left to
    // the form, the frame would outlive the server it was created on.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrinePanneauxLumineux::MontrerFocus() {
    FFrame->Liste->SetFocus();
}

}  // namespace vx
