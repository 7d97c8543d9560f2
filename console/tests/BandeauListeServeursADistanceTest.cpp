// The banner of the remote-servers node: its title, what its factory adds
// to the configuration menu (the update action when the program has one,
// "A propos ..." bound to the application's about box) and what it refuses.

#include <gtest/gtest.h>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/admindistance/BandeauListeServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

// Stands in for a program that has an update client: once registered as an extension, it hands out
// a fresh action on each call, counts the calls in Appels and keeps the latest action in Action.
class TFabriqueActionMiseAJourNotee
    : public Implements<TObjetInterfacable, IFabriqueActionMiseAJour> {
public:
    RefPtr<TAction> CreerActionMiseAJour() override {
        ++Appels;
        Action = Creer<TAction>(String(u"Mise à jour ..."));
        return Action;
    }
    int Appels = 0;
    RefPtr<TAction> Action;
};

// The member Creer hides the namespace's template of the same name, so every object built inside
// this class has to be made with the qualified vx::Creer.
class BandeauListeServeursADistance : public TestDialogues {
protected:
    BandeauListeServeursADistance() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 640, 80);
        Gestion =
            new TGestionMenuConfiguration(Forme.get(), nullptr, nullptr, nullptr, nullptr, true);
        Gestion->SetMenuRacine(Racine.get());
    }
    // The extension dictionary is shared by the whole process, so the update factory is taken out
    // here even when a test stops early. Forme is then destroyed by hand: left to the reverse
    // order of declaration, it would outlive Racine, which is declared after it.
    ~BandeauListeServeursADistance() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueActionMiseAJour::IID);
        Forme.reset();
    }

    TVXSkinFrame* Creer(TEntiteAdministrable* AEntite, const String& ATitre = {}) {
        RefPtr<TInstanciateurFrameBandeauListeServeursADistance> fabrique =
            vx::Creer<TInstanciateurFrameBandeauListeServeursADistance>(
                [this] { ++AProposOuverts; }, ATitre);
        // One empty menu entry and a non-null provider go in on purpose: finding Menus empty and
        // Fournisseur null afterwards proves that the factory cleared them, not that they were
        // never filled.
        Menus = {TypeInfosMenus{}};
        Fournisseur = RefPtr<IInterface>(
            static_cast<IFabriqueActionMiseAJour*>(vx::Creer<TFabriqueActionMiseAJourNotee>()));
        return fabrique->CreerFrameBandeau(Forme.get(), Racine.get(), AEntite, nullptr, clTeal,
                                           u"Logo", Gestion, Menus, Fournisseur);
    }
    // Runs the actions' updates first, so that the captions read are current, then lists the
    // direct children of Racine in menu order.
    std::vector<String> Captions() {
        MettreAJourActions(*Racine);
        std::vector<String> r;
        for (int k = 0; k < Racine->Count(); ++k) r.push_back(Racine->Items(k)->Caption);
        return r;
    }

    // Declaration order matters from here on: the folder must exist before Persistance names a
    // file in it, Liste takes Persistance and Traitements, and Entite takes all but the folder and
    // the persistence directly.
    TDossierTemporaire Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "Console.xcfg").string()), nullptr, String(u"1"));
    RefPtr<TGestionTraitementDiffere> Traitements = vx::Creer<TGestionTraitementDiffere>();
    RefPtr<TListeServeursAdministresADistance> Liste =
        vx::Creer<TListeServeursAdministresADistance>(
            RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{});
    RefPtr<TVerrouillageNote> Verrou = vx::Creer<TVerrouillageNote>();
    RefPtr<TEntiteAdministrableListeServeursADistance> Entite =
        vx::Creer<TEntiteAdministrableListeServeursADistance>(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements),
            RefPtr<IListeServeursAdministresADistance>(Liste.get()),
            TParametresEntiteListeServeursADistance{});
    std::unique_ptr<TForm> Forme;
    RefPtr<TMenuItem> Racine = vx::Creer<TMenuItem>();
    TGestionMenuConfiguration* Gestion = nullptr;
    std::vector<TypeInfosMenus> Menus;
    RefPtr<IInterface> Fournisseur;
    int AProposOuverts = 0;
};

TEST_F(BandeauListeServeursADistance, TitreGrandEtGrasSurLaCouleurDonnee) {
    // An empty title falls back to the default wording, while any other title is shown unchanged.
    for (const auto& [donne, attendu] :
         {std::pair<String, String>{u"", u"Gestion des serveurs administrés à distance"},
          {u"Serveurs de l'académie", u"Serveurs de l'académie"}}) {
        auto* bandeau =
            dynamic_cast<TFrameBandeauListeServeursADistance*>(Creer(Entite.get(), donne));
        ASSERT_NE(bandeau, nullptr);
        EXPECT_EQ(bandeau->Entite, Entite.get());
        EXPECT_EQ(bandeau->LabelGestionDesPlannings->Caption(), attendu);
        EXPECT_EQ(bandeau->LabelGestionDesPlannings->Font().Size(), 18);
        EXPECT_TRUE(bandeau->LabelGestionDesPlannings->Font().Style().Contient(fsBold));
        EXPECT_EQ(bandeau->Color(), clTeal);
        EXPECT_TRUE(Menus.empty()) << "the banner declares no menu";
        EXPECT_EQ(Fournisseur, nullptr) << "no assistance provider yet";
        // Each round frees its banner before the next is created on the same form.
        delete bandeau;
    }
}

TEST_F(BandeauListeServeursADistance, CaptureHorsEcran) {
    auto* bandeau = Creer(Entite.get());
    bandeau->SetParent(Forme.get());
    bandeau->SetAlign(alClient);
    Forme->Show();
    Pomper();
    const QImage image = Capturer(*Forme, "BandeauListeServeursADistance");
    EXPECT_FALSE(image.isNull());
}

TEST_F(BandeauListeServeursADistance, MenuConfigurationAProposEtMiseAJour) {
    // Without an update client, no update action; "A propos ..." opens the
    // application's box.
    const std::vector<String> avant = Captions();
    // The banner is deleted at once because the menu is what is checked: the captions stay as they
    // were, and the about action still runs its callback with both banner and factory reference
    // gone.
    delete Creer(Entite.get());
    EXPECT_EQ(Captions(), avant);
    ASSERT_NE(Gestion->Action_APropos, nullptr);
    Gestion->Action_APropos->Execute();
    EXPECT_EQ(AProposOuverts, 1);

    RefPtr<TFabriqueActionMiseAJourNotee> fabrique = vx::Creer<TFabriqueActionMiseAJourNotee>();
    // This instance is not the one Creer passes as provider, so its single call shows that the
    // factory was looked up in the dictionary.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IFabriqueActionMiseAJour::IID}, static_cast<IFabriqueActionMiseAJour*>(fabrique.get()));
    delete Creer(Entite.get());
    EXPECT_EQ(fabrique->Appels, 1);
    const std::vector<String> apres = Captions();
    // This is the second banner on the same Gestion, so exactly one more item also shows that
    // nothing already in the menu was added twice.
    ASSERT_EQ(apres.size(), avant.size() + 1) << "one item more";
    // In the sector of "A propos ...", after it.
    const auto apropos = std::find(apres.begin(), apres.end(), u"A propos ...");
    const auto maj = std::find(apres.begin(), apres.end(), u"Mise à jour ...");
    ASSERT_NE(apropos, apres.end());
    // Needed before the comparison below: a missing item would give end(), which lies after
    // apropos and would pass.
    ASSERT_NE(maj, apres.end());
    EXPECT_GT(maj, apropos);
}

// The entity passed is null, and the exception has to come out through Creer instead of a banner
// being returned.
TEST_F(BandeauListeServeursADistance, AutreEntiteRefusee) {
    TEntiteAdministrable* autre = nullptr;
    EXPECT_THROW(Creer(autre), Exception);
}

}  // namespace
}  // namespace vx::tests
