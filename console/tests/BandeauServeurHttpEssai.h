#pragma once
// What the tests of the web server's banner share: a web server entity on
// the test server's web-server profile (or on no end point at all), shown
// with its banner on a form; the server's control commands; the entity's
// extensions read again as the refresh passes would; the form's picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/barre/ControleServeurAdministrable.h"
#include "console/connexion/GestionASConnexionServeur.h"
#include "console/menus/BoutonBouclier.h"
#include "console/serveurhttp/bandeau/FrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/bandeau/InstanciateurFrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx::tests {

// The web server's GUID, which the test server announces too.
inline constexpr char kGuidBandeauServeurHttp[] = "{3C5A7E21-9B4D-4F60-8A12-6D0E4B7C9F35}";

class TestBandeauServeurHttp : public TestServeurSignale {
protected:
    ~TestBandeauServeurHttp() override { Liberer(); }

public:
    // The banner first (it leaves the entity), then the entity.
    void Liberer() {
        delete Bandeau;
        Bandeau = nullptr;
        Entite = nullptr;
    }

protected:
    // The test server as a web server, the entity on its pipe, connected.
    void Demarrer() {
        DemarrerServeurEssai({"--profil", "serveur-http", "--guid", kGuidBandeauServeurHttp,
                              "--controle", CheminControle(), "--nom-base", "Planning 2025"});
        if (HasFatalFailure()) return;
        CreerEntite(PointDAttache(TransportSignale::Tube));
        AttendreQue([&] { return Connecte(); });
        ASSERT_TRUE(Connecte()) << Utf16VersUtf8(Entite->DerniereErreur());
        // Logged in by the pipe's token: the web server's services are
        // offered after the login only.
        Entite->SetAuthentificationNecessaire(true);
        ASSERT_TRUE(Entite->TGestionServeurAdministreSignale::VerifierAuthentification());
        RefPtr<IServiceASPublicationServeurHttp> service;
        AttendreQue([&] { return Entite->TryGetService(service); });
        ASSERT_TRUE(service) << "no publication service after the login";
    }
    // The entity (on no end point with nil), named "Web", and its banner.
    void CreerEntite(RefPtr<IInstanciateurPointDAttache> APointDAttache) {
        CreerEntiteSeule(std::move(APointDAttache));
        CreerBandeau();
    }
    void CreerEntiteSeule(RefPtr<IInstanciateurPointDAttache> APointDAttache) {
        Entite = Creer<TGestionServeurAdministreServeurHttpOV>(
            std::move(APointDAttache), false, Utf8VersUtf16(kGuidBandeauServeurHttp),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), true, Attente,
            TypeServicesServeurHttp{}, [this] { return Horloge; });
        Entite->SetNom(u"Web");
    }
    void CreerBandeau() {
        Bandeau = dynamic_cast<TFrameBandeauServeurHttpOV*>(
            Fabrique->CreerFrameBandeau(&Forme, nullptr, Entite.get(), nullptr, clWhite,
                                        u"AssistanceLogoOV", Menu, Menus, Assistance));
        ASSERT_NE(Bandeau, nullptr);
        Bandeau->SetParent(&Forme);
        Bandeau->SetAlign(alTop);
    }
    bool Connecte() const {
        return Entite->EstConnecte() && Entite->InterlocuteurDistant() &&
               Entite->InterlocuteurDistant()->ProxiesActifs();
    }

    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }
    void Commande(const std::vector<std::string>& AChamps) const {
        const std::optional<std::string> reponse =
            essai::TControleServeurEssai(CheminControle()).Envoyer(AChamps);
        ASSERT_TRUE(reponse && *reponse == "OK")
            << AChamps.front() << " : " << reponse.value_or("");
    }
    // The controller link the server reports: active, searching, connected,
    // unknown GUID.
    void EtatConnexion(bool AEnRecherche, bool AConnecte, bool AGuidNonValide) const {
        Commande({essai::kCommandeEtatConnexion, "1", AEnRecherche ? "1" : "0",
                  AConnecte ? "1" : "0", AGuidNonValide ? "1" : "0"});
    }
    void BaseChargee(bool AChargee) const {
        Commande({essai::kCommandeBaseChargee, AChargee ? "1" : "0"});
    }

    // The two extensions read again, in the order the state needs them (the
    // publication is read only once the server is connected), until the
    // state settles; the banner follows through the entity's notices.
    std::uint8_t Relire() {
        for (int i = 0; i < 3; ++i) {
            if (auto* c =
                    Entite->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>())
                c->Actualiser();
            Entite->GetEtatPublication();
            if (auto* p = Entite->GetExtension<TGestionASPublicationServeurHttp>()) p->Actualiser();
        }
        const std::uint8_t etat = Entite->GetEtatPublication();
        Bandeau->ActualiserAffichage();
        return etat;
    }
    // The actions' idle updates, as the main window's list runs them.
    void MettreAJourActions() const {
        for (TAction* a :
             {Entite->ActionConnexion(), &Entite->ActionPublication(), &Entite->ActionSupprimer(),
              Entite->ActionServiceWindows(), Entite->ActionArretApplication()})
            a->Update();
    }

    // A 96-DPI length at the banner's resolution.
    int Echelle(int AValeur) const {
        return VXDPI::ValeurSelonDPIDonne(AValeur, Bandeau->PanelEtat->CurrentPPI());
    }
    static std::string Texte(const TVXLabel* ALabel) { return Utf16VersUtf8(ALabel->Caption()); }

    // Shown at ALargeur (96-DPI pixels), the post-resize run, saved as
    // <ANom>.png.
    QImage Photographier(const char* ANom, int ALargeur = 720) {
        Forme.SetBounds(0, 0, Echelle(ALargeur), Bandeau->Height() + Echelle(20));
        Forme.Show();
        Pomper();
        Bandeau->PanelEtatPostResize();
        Pomper();
        return Capturer(Forme, ANom);
    }

    TDossierTemporaire Dossier;
    TInscriptionCacheImages Cache;
    TForm Forme{nullptr};
    RefPtr<TInstanciateurFrameBandeauServeurHttpOV> Fabrique =
        Creer<TInstanciateurFrameBandeauServeurHttpOV>(nullptr, nullptr);
    TGestionMenuConfiguration* Menu = nullptr;
    std::vector<TypeInfosMenus> Menus;
    RefPtr<IInterface> Assistance;
    RefPtr<TGestionServeurAdministreServeurHttpOV> Entite;
    TFrameBandeauServeurHttpOV* Bandeau = nullptr;
};

}  // namespace vx::tests
