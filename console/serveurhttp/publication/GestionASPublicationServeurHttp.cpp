#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"

#include <utility>

#include "invocation/erreurs/ExceptionSerialisable.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"

namespace vx {

// Hears the entity's state for the extension. Counted on its own: the
// entity's list keeps it until the list goes, which may be after the
// extension (the entity frees its extensions last) or before it (a derived
// entity's lists go before the base frees the extensions), so the
// extension only detaches it as it goes and never reaches the list then.
class TGestionASPublicationServeurHttp::TRelais
    : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre> {
public:
    explicit TRelais(TGestionASPublicationServeurHttp* AExtension) : FExtension(AExtension) {}
    void SurSignalement(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        if (FExtension) FExtension->SurSignalement(AServeur);
    }
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        if (FExtension) FExtension->SurChangementEtat(AServeur);
    }
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        if (FExtension) FExtension->SurModificationLibelles(AServeur);
    }
    void Detacher() { FExtension = nullptr; }

private:
    TGestionASPublicationServeurHttp* FExtension;
};

TGestionASPublicationServeurHttp::TGestionASPublicationServeurHttp(
    TGestionServeurAdministre& AEntite, String ANomOnglet)
    : Implements(false),
      FEntite(AEntite),
      FNomOnglet(std::move(ANomOnglet)),
      FRelais(Creer<TRelais>(this)) {
    // Under this class whatever the derived class: readers look it up so.
    FEntite.AjouterExtension(&TGestionASPublicationServeurHttp::ClasseStatique(), this, true, true,
                             true);
    FEntite.AbonnesGestionServeurAdministre().Abonner(FRelais.get());
}

// The subscription ends here: the relay, detached, hears nothing more.
TGestionASPublicationServeurHttp::~TGestionASPublicationServeurHttp() {
    FRelais->Detacher();
}

void TGestionASPublicationServeurHttp::Actualiser() {
    RefPtr<IServiceASPublicationServeurHttp> service;
    if (!FEntite.TryGetService(service)) return;
    // Read aside: the call runs the loop while it waits, and what reads the
    // publication meanwhile (the state, the banner) must see the last
    // reading, not a cleared one. A failed reading leaves nothing.
    TypeInfosEtatServeur infos{};
    TypeParametresPublicationServeurHttp parametres{};
    try {
        service->GetInfos(infos, parametres);
    } catch (...) {
        FInfos = {};
        FParametres = {};
        throw;
    }
    FInfos = std::move(infos);
    FParametres = std::move(parametres);
}

void TGestionASPublicationServeurHttp::Publier() {
    RefPtr<IServiceASPublicationServeurHttp> service =
        FEntite.GetService<IServiceASPublicationServeurHttp>();
    try {
        service->Publier();
    } catch (const EExceptionSerialisableAvecTitre& e) {
        I_MessageSimple::AfficherErreurAvecTitre(e.Message(), e.Titre());
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
    // Succeeded or not: the publication's tab shows the outcome.
    if (TVXControleCollectionAffichage* onglets = FEntite.ControleOnglets())
        onglets->ActiverParAdresse(FNomOnglet, false);
    Actualiser();
    FEntite.ForcerActualisation(false, 0, 0);
}

void TGestionASPublicationServeurHttp::ArreterPublication() {
    RefPtr<IServiceASPublicationServeurHttp> service;
    if (!FEntite.TryGetService(service)) return;
    try {
        service->ArreterPublication();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
    }
    Actualiser();
    FEntite.ForcerActualisation(false, 0, 0);
}

void TGestionASPublicationServeurHttp::SetAutoriserLogADistance(bool AAutoriser) {
    RefPtr<IServiceASPublicationServeurHttp> service =
        FEntite.GetService<IServiceASPublicationServeurHttp>();
    try {
        service->SetAutoriserLogADistance(AAutoriser);
        Actualiser();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
    }
}

void TGestionASPublicationServeurHttp::SurChangementEtat(const RefPtr<IGestionServeurAdministre>&) {
    Actualiser();
}

}  // namespace vx
