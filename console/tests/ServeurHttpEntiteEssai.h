#pragma once
// What the web-server entity's tests share: the fixture that builds the
// entity on an end point (none, a pipe, the test server's pipe or port),
// with the start-up table emptied before and after each test, and the
// reading of its tabs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/onglets/OngletAS.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/text/Utf.h"

namespace vx::tests {

inline const String kGuidServeurHttpEssai = u"{7A1C3E5F-2B4D-4F60-8192-A3B4C5D6E7F8}";

// One tab as the main window would show it.
struct VueOngletServeurHttp {
    std::string Id;
    std::string Libelle;
    bool AvecCadre;
    bool operator==(const VueOngletServeurHttp&) const = default;
    friend void PrintTo(const VueOngletServeurHttp& A, std::ostream* AFlux) {
        *AFlux << A.Id << " \"" << A.Libelle << "\" " << A.AvecCadre;
    }
};

class TestServeurHttpEntite : public TestServeurSignale {
protected:
    TestServeurHttpEntite() { RecensementServeurHttp::Vider(); }
    ~TestServeurHttpEntite() override {
        Http = nullptr;
        RecensementServeurHttp::Vider();
    }

    // The entity on APointDAttache (nil: a server not reached yet, taken as
    // remote).
    void CreerEntite(RefPtr<IInstanciateurPointDAttache> APointDAttache) {
        Http = Creer<TGestionServeurAdministreServeurHttpOV>(
            std::move(APointDAttache), false, kGuidServeurHttpEssai,
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), false, Attente,
            TypeServicesServeurHttp{}, [this] { return Horloge; });
    }
    // The entity on the test server's pipe, the extension of the users base
    // registered first, once connected with its proxies active: its
    // extension (nil when it has none).
    TGestionASBaseUTI* CreerEntiteBaseUTI() {
        InscrireGestionASBaseUTI();
        CreerEntite(PointDAttache(TransportSignale::Tube));
        TGestionASBaseUTI* extension = Http->GetExtension<TGestionASBaseUTI>();
        if (!extension) return nullptr;
        AttendreQue(
            [&] { return Http->EstConnecte() && Http->InterlocuteurDistant()->ProxiesActifs(); });
        return extension;
    }
    // The entity's own login check.
    bool Loguer() {
        Http->SetAuthentificationNecessaire(true);
        return Http->TGestionServeurAdministreSignale::VerifierAuthentification();
    }
    // A local server whose pipe nobody serves.
    void CreerEntiteLocaleSansServeur() {
        CreerEntite(RefPtr<IInstanciateurPointDAttache>(
            Creer<TInstanciateurPointDAttacheTubeNomme>(u"ServeurHttpAbsent", DossierTubes())));
    }

    std::vector<VueOngletServeurHttp> Onglets() const {
        std::vector<VueOngletServeurHttp> vues;
        TCollectionAffichage* collection = Http->CollectionAffichage();
        for (int i = 0; i < collection->Nombre(); ++i) {
            auto* onglet = dynamic_cast<TOngletAS*>(collection->GetItemFromIndex(i));
            vues.push_back({Utf16VersUtf8(onglet->ID()), Utf16VersUtf8(onglet->Libelle),
                            onglet->Instanciateur != nullptr});
        }
        return vues;
    }
    // The tab's state after its update handler (visible, active).
    std::pair<bool, bool> EtatOnglet(StringView AId) const {
        TObjetAffichage* onglet = Http->CollectionAffichage()->GetItemFromID(String(AId));
        TEtatAffichage etat{false, false};
        if (onglet->OnMiseAJour) onglet->OnMiseAJour(nullptr, onglet, etat);
        return {etat.Visible, etat.Actif};
    }

    static std::string DossierTubes() { return ::testing::TempDir() + "tubes-serveurhttp"; }

    RefPtr<TGestionServeurAdministreServeurHttpOV> Http;
};

}  // namespace vx::tests
