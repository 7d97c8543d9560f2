// The controller entity's connection-settings tab, built by the entity's
// own tab as the main window builds it, in a shown form: what it shows and
// enables by connection state (a manager of the test's for the states,
// the entity's own for the rest), the options and the defaults saved in
// the console's settings file, entries typed in place that reach the
// manager and the client and put the focus on the connect button, the
// refreshes they hurry, the search it opens, and its pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "console/controleur/cadres/FramePlanningsParametresConnexionControleurOuServeur.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/onglets/OngletAS.h"
#include "console/tests/RechercheUDPNotee.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

// A connection manager whose state and settings the test sets; it notes
// the changes asked of it.
class TGestionConnexionNotee
    : public Implements<TObjetInterfacable, IGestionConnexionPlanningControleurOuServeur> {
public:
    std::uint8_t GetEtatConnexion() override { return Etat; }
    std::uint16_t GetPortTCP() override { return P.PortTCPServeur; }
    // This setter and the other address and port setters write to Journal and leave P alone: after
    // SetPortTCP(5), GetPortTCP still answers 21201. A test that wants another value shown must
    // write it into P itself.
    void SetPortTCP(std::uint16_t A) override { Noter("port serveur " + std::to_string(A)); }
    String GetAdresseIP() override { return P.AdresseIPServeur; }
    void SetAdresseIP(const String& A) override { Noter("adresse serveur " + Utf16VersUtf8(A)); }
    void InitialiserParametres() override { Noter("défauts"); }
    void BasculerConnexion() override { Noter("bascule"); }
    String GetAdresseIPControleur() override { return P.AdresseIPControleur; }
    void SetAdresseIPControleur(const String& A) override {
        Noter("adresse contrôleur " + Utf16VersUtf8(A));
    }
    std::uint16_t GetPortTCPControleur() override { return P.PortTCPControleur; }
    void SetPortTCPControleur(std::uint16_t A) override {
        Noter("port contrôleur " + std::to_string(A));
    }
    bool GetConnexionDirecteAuServeur() override { return P.ConnexionDirecteAuServeur; }
    void SetConnexionDirecteAuServeur(bool A) override {
        // The option is the one setting that is stored as well as noted, so a tab that reads the
        // manager again after a choice finds the option just chosen.
        P.ConnexionDirecteAuServeur = A;
        Noter(A ? "direct" : "contrôleur");
    }

    // Public so that a test can put the manager in a state directly. Nothing is announced when it
    // changes, and the tab shows it at its next Actualiser.
    std::uint8_t Etat = kEtatConnexionInactive;
    // In order: the direct option, the controller's address and port, then the server's address
    // and port. The two sides differ in every value, so a field filled from the wrong side shows
    // up in a comparison.
    TypeParametresConnexionControleurOuServeur P{false, u"10.0.0.1", 21200, u"10.0.0.2", 21201};
    // One line per request, in the order received, for instance "port serveur 21500" or "direct".
    std::vector<std::string> Journal;

private:
    void Noter(std::string A) { Journal.push_back(std::move(A)); }
};

// The search settings of the console, as the search's opener reads them.
class TReglagesUdpEssai : public Implements<TObjetInterfacable, IParametresRechercheUDP> {
public:
    // Both setters ignore their value, and both getters answer the defaults, so the search
    // settings stay the same whatever is asked during a test.
    void SetPortUdpServeur(std::uint16_t) override {}
    void SetAdresseGroupeMulticast(const TypeAdresseSocket&) override {}
    TypeParametresRechercheUDP GetParametres() override {
        return ParametresRechercheUDPParDefaut();
    }
    TypeParametresRechercheUDP GetParametresParDefaut() override {
        return ParametresRechercheUDPParDefaut();
    }
};

// Builds a real entity over files in a temporary folder, with a clock and a treatment queue that
// the tests drive by hand. A test opens the tab with Ouvrir, acts on its controls, then compares
// three views of the result: the controls themselves, the entity's client, and the settings file
// read again through Enregistres.
class CadreParametresConnexionControleur : public SaisieEnPlaceEssai {
protected:
    CadreParametresConnexionControleur() {
        // Both folders are redirected before CreerEntite, so that the entity already finds the
        // temporary ones while it is being built.
        plateforme::DefinirDossierVerrousMachine((Dossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (Dossier / "registre").string());
        Forme->SetBounds(0, 0, 600, 400);
        CreerEntite();
    }
    ~CadreParametresConnexionControleur() override {
        // The tab goes first, because it works on the entity, then the fixture lets the entity go,
        // and the folders are put back last. Deleting a null Cadre is harmless, which covers a
        // test that has already deleted its tab.
        delete Cadre;
        Entite = nullptr;
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        plateforme::DefinirDossierVerrousMachine("");
    }

    // Each call makes a new object over the same console.xcfg. The entity keeps the one stored in
    // Persistance, and Enregistres uses another, so a value that was changed in memory but not
    // written to the file is not mistaken for a saved one.
    RefPtr<TPersistanceParametresApplicatif> Fichier() {
        return TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "console.xcfg").string()), nullptr, String(u"1"));
    }
    void CreerEntite() {
        Persistance = Fichier();
        // The last argument is the entity's clock. It reads Ticks through this, so time stands
        // still until a test adds to Ticks, and the delays can be checked exactly.
        Entite = Creer<TGestionServeurAdministreClientControleurServeurSecondaire>(
            RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(), nullptr,
            String(), nullptr,
            RefPtr<IAttente>(
                Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))),
            nullptr, GAI_AdminServeurHttp, GAI_ServeurHttp, [this] { return Ticks; });
        // The machine is no longer driven on its own from here on; the loop below runs it by hand.
        // The limit of 10 turns keeps a machine that does not come to rest from hanging the test.
        Entite->Machine()->SetPilotageActif(false);
        // Ticked until it rests: with no address, the search is suspended.
        for (int i = 0; i < 10 && !Entite->Machine()->Executer(); ++i) {
        }
        // Done after the machine has run, so that a test does not start with the treatments that
        // building the entity put in the queue.
        Traitements->ViderTraitements();
    }
    // What the settings file holds, read afresh.
    TypeParametresConnexionControleurOuServeur Enregistres() {
        // Kept in a local declared before stockage, which receives a bare pointer to it: locals
        // are destroyed in reverse order, so the file object outlives its user.
        RefPtr<TPersistanceParametresApplicatif> fichier = Fichier();
        TStockageParametresConnexionControleurOuServeur stockage(
            fichier.get(), ParametresConnexionControleurOuServeurParDefaut());
        return stockage.GetParametres();
    }

    // The tab as the main window builds it from the entity's own tab, or
    // from a factory over AGestion.
    TFramePlanningsParametresConnexionControleurOuServeur& Ouvrir(
        IGestionConnexionPlanningControleurOuServeur* AGestion = nullptr,
        TWinControl* AParent = nullptr) {
        // Both ways of opening end with a factory, and the frame is created by the same code
        // below. Passing a manager lets a test choose the connection state; without one the tab
        // works on the entity's own manager and saves to the file.
        RefPtr<IInstanciateurFrameAS> instanciateur;
        if (AGestion) {
            instanciateur =
                Creer<TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur>(
                    Entite.get(), RefPtr<IGestionConnexionPlanningControleurOuServeur>(AGestion), 3,
                    1u << PZX_OV, 1u << GAI_Controleur);
        } else {
            // The checks here are EXPECT and not ASSERT because GoogleTest's fatal assertions need
            // a function that returns void, and this one returns a reference.
            auto* onglet = dynamic_cast<TAffichageAS*>(
                Entite->CollectionAffichage()->GetItemFromID(kOngletParametresPublication));
            EXPECT_NE(onglet, nullptr);
            if (onglet) instanciateur = onglet->Instanciateur;
        }
        EXPECT_TRUE(instanciateur) << "the tab has no factory";
        // release() hands the frame over to the fixture, which deletes it through Cadre in its
        // destructor. A test that deletes it earlier has to set Cadre to null.
        Cadre = dynamic_cast<TFramePlanningsParametresConnexionControleurOuServeur*>(
            instanciateur->CreerFrame(nullptr).release());
        EXPECT_NE(Cadre, nullptr);
        Cadre->SetParent(AParent ? AParent : Forme.get());
        Cadre->SetAlign(alClient);
        // Lets the events raised by the new parent and alignment run, so that the caller gets a
        // tab already laid out.
        Pomper();
        return *Cadre;
    }

    // The in-place entries of ACadre's address then port, typed.
    void Saisir(TFrame_ConnexionServeurAvecDecouverte* ACadre, const char* AAdresse,
                const char* APort) {
        // Queues four steps: type the address, Enter, type the port, Enter. They are queued before
        // the Click at the end, which opens the first entry, and Enter on the address leads to the
        // port's entry. texte is captured by value because the steps run once the loop is over.
        for (const char* texte : {AAdresse, APort}) {
            Puis([this, texte] {
                ASSERT_NE(Champ(), nullptr) << "no entry open";
                // Selects the value already in the field so that typing replaces it; otherwise
                // "21500" would be added to the "21201" shown.
                Champ()->SelectAll();
                TaperTexte(QString::fromUtf8(texte));
            });
            Puis([this] { Touche(Qt::Key_Return); });
        }
        // Starts it all, and always on the address, even for a caller interested in the port. The
        // callers check the results as soon as this returns, so both entries must be finished by
        // then.
        ACadre->EditAdresseIP->Click();
    }

    static std::string Texte(TVXPanelEdit* AZone) { return Utf16VersUtf8(AZone->Caption()); }

    // Declared first, hence destroyed last: the persistence object and the entity, declared below,
    // are released while the folder still exists.
    TDossierTemporaire Dossier;
    // Counted in milliseconds. The starting value has no meaning of its own, and the tests reason
    // on differences from it.
    std::int64_t Ticks = 500000;
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    RefPtr<TPersistanceParametresApplicatif> Persistance;
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> Entite;
    // Owned by the fixture although it is a bare pointer; null until Ouvrir has run.
    TFramePlanningsParametresConnexionControleurOuServeur* Cadre = nullptr;
};

TEST_F(CadreParametresConnexionControleur, LOngletDeLEntiteMontreSesTextesEtLesReglagesDuFichier) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    EXPECT_EQ(Utf16VersUtf8(c.PanelTitre->Caption()), "Paramètres de connexion");
    EXPECT_EQ(c.PanelTitre->IdentifiantAide(), u"MFicheParametresConnexionClient");
    EXPECT_EQ(Utf16VersUtf8(c.RBConnexionServeur->Caption()), "Connexion au serveur");
    EXPECT_EQ(Utf16VersUtf8(c.RBConnexionControleur->Caption()), "Connexion au contrôleur");
    EXPECT_TRUE(c.RBConnexionServeur->Font().Style().Contient(fsBold));
    EXPECT_TRUE(c.RBConnexionControleur->Font().Style().Contient(fsBold));
    EXPECT_EQ(Utf16VersUtf8(c.BtnDefaut->Caption()), "Valeurs par défaut");
    EXPECT_FALSE(c.TabStop);
    for (TFrame_ConnexionServeurAvecDecouverte* cadre : {c.CadreServeur, c.CadreControleur}) {
        EXPECT_EQ(Utf16VersUtf8(cadre->LabelAdresseIP->Caption()), "Adresse IP ou nom de domaine");
        EXPECT_EQ(Utf16VersUtf8(cadre->LabelPortTCP->Caption()), "Port TCP");
    }
    // Only the controller can be searched for, 10 pixels right of its label.
    EXPECT_FALSE(c.CadreServeur->BtnRechercheUDP->Visible());
    ASSERT_TRUE(c.CadreControleur->BtnRechercheUDP->Visible());
    EXPECT_EQ(Utf16VersUtf8(c.CadreControleur->LabelRechercheUDP->Caption()),
              "Recherche du contrôleur sur le réseau de l'établissement");
    TVXLabel* libelle = c.CadreControleur->LabelRechercheUDP;
    EXPECT_EQ(c.CadreControleur->BtnRechercheUDP->Left(), libelle->Left() + libelle->Width() + 10);

    // A fresh console: straight to a data server with no address yet.
    EXPECT_TRUE(c.RBConnexionServeur->Checked());
    EXPECT_FALSE(c.RBConnexionControleur->Checked());
    EXPECT_EQ(Texte(c.CadreServeur->EditPortTCP), "21201");
    EXPECT_EQ(Texte(c.CadreControleur->EditPortTCP), "21200");
    // The connect button is the entity's action, docked after the title.
    Entite->ActionConnexion()->Update();
    EXPECT_EQ(Utf16VersUtf8(c.BtnConnecter->Caption()), "Se connecter");
    ASSERT_EQ(c.PanelTitre->Zone(0).size(), 1u);
    EXPECT_EQ(c.PanelTitre->Zone(0)[0]->Ctrl(), c.BtnConnecter);
    EXPECT_EQ(c.PanelTitre->Zone(0)[0]->CtrlSpace(), 5);
}

TEST_F(CadreParametresConnexionControleur, RienNeChangePendantUneConnexionEtLaJaugeTourneEnCours) {
    RefPtr<TGestionConnexionNotee> gestion = Creer<TGestionConnexionNotee>();
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir(gestion.get());
    // The three states crossed with the two options. Fields are usable in the inactive state
    // alone, and then just on the side chosen: inactive and direct gives the server's fields,
    // inactive and not direct the controller's. The gauge depends on the state and not on the
    // option.
    struct Cas {
        std::uint8_t Etat;
        bool Direct;
        bool Jauge;
        bool ChampsServeur;
        bool ChampsControleur;
    } const cas[] = {
        {kEtatConnexionInactive, true, false, true, false},
        {kEtatConnexionInactive, false, false, false, true},
        {kEtatConnexionEnCours, true, true, false, false},
        {kEtatConnexionEnCours, false, true, false, false},
        {kEtatConnexionEtablie, true, false, false, false},
        {kEtatConnexionEtablie, false, false, false, false},
    };
    Forme->Show();
    for (const Cas& e : cas) {
        SCOPED_TRACE(std::to_string(e.Etat) + (e.Direct ? " direct" : " contrôleur"));
        gestion->Etat = e.Etat;
        // Written into P and not through the setter, which would add a line to Journal and spoil
        // the check made after the loop.
        gestion->P.ConnexionDirecteAuServeur = e.Direct;
        c.Actualiser();
        Pomper();
        // The two options and the defaults button follow the state alone, so one value serves for
        // all three, whichever side is chosen.
        const bool libre = e.Etat == kEtatConnexionInactive;
        EXPECT_EQ(c.JaugeRechercheControleur->Visible(), e.Jauge);
        // Shown, it turns; hidden, it rests.
        EXPECT_EQ(c.JaugeRechercheControleur->EnPause(), !e.Jauge);
        EXPECT_EQ(c.RBConnexionServeur->Checked(), e.Direct);
        EXPECT_EQ(c.RBConnexionControleur->Checked(), !e.Direct);
        EXPECT_EQ(c.RBConnexionServeur->Enabled(), libre);
        EXPECT_EQ(c.RBConnexionControleur->Enabled(), libre);
        EXPECT_EQ(c.BtnDefaut->Enabled(), libre);
        EXPECT_EQ(c.CadreServeur->EditAdresseIP->Enabled(), e.ChampsServeur);
        EXPECT_EQ(c.CadreServeur->EditPortTCP->Enabled(), e.ChampsServeur);
        EXPECT_EQ(c.CadreControleur->EditAdresseIP->Enabled(), e.ChampsControleur);
        EXPECT_EQ(c.CadreControleur->BtnRechercheUDP->Enabled(), e.ChampsControleur);
        // The values show whatever the state.
        EXPECT_EQ(Texte(c.CadreServeur->EditAdresseIP), "10.0.0.2");
        EXPECT_EQ(Texte(c.CadreControleur->EditAdresseIP), "10.0.0.1");
    }
    // Setting the options from the manager clicks nothing.
    EXPECT_TRUE(gestion->Journal.empty());
}

TEST_F(CadreParametresConnexionControleur, LaJaugeSuitLeCentreDuPanneauPrincipal) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    TVXGaugeInfinie* jauge = c.JaugeRechercheControleur;
    // One size larger than the form's 600 by 400, then one smaller, so the gauge has to move both
    // ways.
    for (const TRect& bornes : {TRect{0, 0, 700, 500}, TRect{0, 0, 520, 380}}) {
        Forme->SetBounds(bornes.Left, bornes.Top, bornes.Right, bornes.Bottom);
        // Placed once the resizing has settled.
        EXPECT_TRUE(PomperJusqua([&] { return jauge->Top() == c.PanelPrincipal->Height() / 2; }))
            << bornes.Right;
        // Horizontally the middle of the gauge is compared, while vertically it is its top edge
        // that sits at half the height. The tolerance of 1 pixel absorbs the integer halves: for a
        // width of 33, Width() / 2 is 16.
        EXPECT_NEAR(jauge->Left() + jauge->Width() / 2, c.PanelPrincipal->Width() / 2, 1);
    }
}

TEST_F(CadreParametresConnexionControleur, ChoisirUneOptionLEnregistreEtNActiveQueSesChamps) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    // SetChecked here acts as a choice by the user and reaches the manager, unlike the checking
    // done by Actualiser. The file is read straight after, so the choice must be saved at once and
    // not when the tab closes.
    c.RBConnexionControleur->SetChecked(true);
    EXPECT_FALSE(Enregistres().ConnexionDirecteAuServeur);
    EXPECT_FALSE(c.RBConnexionServeur->Checked());
    EXPECT_TRUE(c.CadreControleur->EditAdresseIP->Enabled());
    EXPECT_FALSE(c.CadreServeur->EditAdresseIP->Enabled());
    // The client now aims at the controller.
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21200);

    c.RBConnexionServeur->SetChecked(true);
    EXPECT_TRUE(Enregistres().ConnexionDirecteAuServeur);
    EXPECT_FALSE(c.RBConnexionControleur->Checked());
    EXPECT_TRUE(c.CadreServeur->EditAdresseIP->Enabled());
    EXPECT_TRUE(c.CadreServeur->EditPortTCP->Enabled());
    EXPECT_FALSE(c.CadreControleur->EditAdresseIP->Enabled());
    EXPECT_FALSE(c.CadreControleur->BtnRechercheUDP->Enabled());
    // The port tells which side the client aims at: by default 21201 is the server's and 21200 the
    // controller's. The addresses could not, since both are still empty.
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21201);
}

TEST_F(CadreParametresConnexionControleur,
       LesValeursParDefautRemettentLesReglagesEtLOptionDirecte) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    // Three values and the option are moved away from their defaults, on both sides, so that a
    // reset that forgets one of them is caught.
    Entite->GestionConnexion()->SetAdresseIPControleur(u"controleur.lycee");
    Entite->GestionConnexion()->SetPortTCPControleur(21300);
    Entite->GestionConnexion()->SetAdresseIP(u"10.9.9.9");
    c.RBConnexionControleur->SetChecked(true);
    // Proves that the tab was showing the changed address before the reset. Without it, the empty
    // text expected below could just mean that the address had never reached the field.
    ASSERT_EQ(Texte(c.CadreControleur->EditAdresseIP), "controleur.lycee");

    c.BtnDefaut->Click();
    // Compares the whole structure, so the option and both ports are covered along with the
    // addresses.
    EXPECT_EQ(Enregistres(), ParametresConnexionControleurOuServeurParDefaut());
    EXPECT_EQ(Texte(c.CadreControleur->EditAdresseIP), "");
    EXPECT_EQ(Texte(c.CadreControleur->EditPortTCP), "21200");
    EXPECT_EQ(Texte(c.CadreServeur->EditAdresseIP), "");
    // Back to a direct connection: its option checked, its fields usable.
    EXPECT_TRUE(c.RBConnexionServeur->Checked());
    EXPECT_FALSE(c.RBConnexionControleur->Checked());
    EXPECT_TRUE(c.CadreServeur->EditAdresseIP->Enabled());
    EXPECT_FALSE(c.CadreControleur->EditAdresseIP->Enabled());
}

TEST_F(CadreParametresConnexionControleur,
       UneSaisieVaAuGestionnaireEtDonneLeFocusAuBoutonConnecter) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    // Chosen before typing because the controller's fields are disabled while the direct option is
    // checked, and no entry would open over them.
    c.RBConnexionControleur->SetChecked(true);
    Saisir(c.CadreControleur, "controleur.lycee", "21300");
    EXPECT_EQ(Entite->GestionConnexion()->GetAdresseIPControleur(), u"controleur.lycee");
    EXPECT_EQ(Entite->GestionConnexion()->GetPortTCPControleur(), 21300);
    EXPECT_EQ(Enregistres().PortTCPControleur, 21300);
    // Applied to the client at once, the client still idle.
    EXPECT_EQ(Entite->Client()->GetAdresseDistant(), u"controleur.lycee");
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21300);
    EXPECT_FALSE(Entite->Client()->EstActif());
    EXPECT_TRUE(c.BtnConnecter->Focused());

    // The server's fields reach the data server's settings.
    c.RBConnexionServeur->SetChecked(true);
    // The first entry left the focus on the connect button. It is moved away, and checked to be
    // away, so that the last expectation can succeed only through the second entry.
    DonnerFocusAilleurs();
    ASSERT_FALSE(c.BtnConnecter->Focused());
    Saisir(c.CadreServeur, "10.1.2.3", "21500");
    EXPECT_EQ(Enregistres().AdresseIPServeur, u"10.1.2.3");
    EXPECT_EQ(Enregistres().PortTCPServeur, 21500);
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21500);
    EXPECT_TRUE(c.BtnConnecter->Focused());
}

TEST_F(CadreParametresConnexionControleur, SansBoutonConnecterLeFocusVaAuCadre) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    // A hidden control cannot take the focus, which makes the frame itself the one to receive it
    // after the entry.
    c.BtnConnecter->SetVisible(false);
    DonnerFocusAilleurs();
    ASSERT_FALSE(c.Focused());
    // Saisir is not used because it starts from the address. A click on the port opens the port's
    // entry directly, so a single text and a single Enter are enough. As in Saisir, the steps are
    // queued before the click.
    Puis([this] {
        ASSERT_NE(Champ(), nullptr) << "no entry over the port";
        Champ()->SelectAll();
        TaperTexte("21600");
    });
    Puis([this] { Touche(Qt::Key_Return); });
    c.CadreServeur->EditPortTCP->Click();
    EXPECT_EQ(Enregistres().PortTCPServeur, 21600);
    EXPECT_TRUE(c.Focused());
}

// Notes the entity's refresh passes, by the clock of the entity.
class TActualisableNote : public Implements<TObjetInterfacable, IActualisable> {
public:
    // Keeps a reference to the clock and not a copy, so each pass is noted with the time at which
    // it runs. The clock must therefore outlive the note.
    explicit TActualisableNote(const std::int64_t& AHorloge) : FHorloge(AHorloge) {}
    void Actualiser() override { Instants.push_back(FHorloge); }
    std::vector<std::int64_t> Instants;

private:
    const std::int64_t& FHorloge;
};

TEST_F(CadreParametresConnexionControleur,
       ApresUneSaisieLEntiteEstActualiseeToutesLes400msPendant4s) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    RefPtr<TActualisableNote> note = Creer<TActualisableNote>(Ticks);
    Saisir(c.CadreServeur, "10.1.2.3", "21500");
    // Registered once the entry is over: the passes counted are those the
    // clock brings, not one an idle moment of the entry would do.
    Entite->AjouterActualisable(note.get(), true);
    const std::int64_t debut = Ticks;
    // 60 steps of 100 ms cover 6 seconds, 2 more than the refreshes should last, so a pass at 4400
    // ms would be noted and make the comparison fail.
    for (int i = 0; i < 60; ++i) {
        Ticks += 100;
        // Runs treatments until the call returns true, before the clock moves again. Each pass is
        // thus noted at the step where it falls due and not at a later one.
        while (!Traitements->ExecuterUnTraitement(false)) {
        }
    }
    std::vector<std::int64_t> attendus;
    // Ten instants, from 400 to 4000 ms after the entry. With the clock still at 500000, that is
    // 500400, 500800 and so on up to 504000. Comparing the whole list checks the spacing, the end
    // and the absence of extra passes.
    for (std::int64_t t = 400; t <= 4000; t += 400) attendus.push_back(debut + t);
    EXPECT_EQ(note->Instants, attendus);
    // The entity lives until the fixture is destroyed, longer than this test's local note, so the
    // note is taken off its list first.
    Entite->EnleverActualisable(note.get(), true);
}

TEST_F(CadreParametresConnexionControleur, LaRechercheCherchePlutotLeControleur) {
    RefPtr<TReglagesUdpEssai> reglages = Creer<TReglagesUdpEssai>();
    RefPtr<IInformationApplication> information = InformationConsoleEssai();
    // Registered before the click because the opener looks both services up in this shared
    // dictionary when the search starts. The cast picks the exact interface pointer filed under
    // that identifier.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IParametresRechercheUDP::IID}, static_cast<IParametresRechercheUDP*>(reglages.get()));
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                        information.get());
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    c.RBConnexionControleur->SetChecked(true);
    // Stands in for the search window: it notes how the search was called and answers with Choix,
    // so no window waits for a user. It has to exist before the click.
    TRechercheUDPNotee recherche;
    recherche.Choix = TRechercheUDPNotee::Serveur(u"10.4.4.4", 21210);
    c.CadreControleur->BtnRechercheUDP->Click();
    // Removed before the first ASSERT below, which leaves the test at once if it fails. The
    // dictionary is shared by the whole program, and these entries would otherwise remain for the
    // tests that follow.
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresRechercheUDP::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);

    // An ASSERT because the next line reads the first call, which would not exist if the search
    // had not been opened.
    ASSERT_EQ(recherche.Appels.size(), 1u);
    const TRechercheUDPNotee::Appel& a = recherche.Appels[0];
    EXPECT_EQ(a.NombreNumerosVersion, 3);
    EXPECT_EQ(a.Produits, 16u);
    EXPECT_EQ(a.Genres, 32u);
    EXPECT_FALSE(a.AvecNomBase);
    EXPECT_EQ(a.Titre, "Rechercher un contrôleur sur le réseau");
    EXPECT_EQ(a.Consigne, "Contrôleurs du réseau accessibles de port UDP");
    // The controller chosen becomes the one the console dials.
    EXPECT_EQ(Entite->GestionConnexion()->GetAdresseIPControleur(), u"10.4.4.4");
    EXPECT_EQ(Enregistres().PortTCPControleur, 21210);
}

TEST_F(CadreParametresConnexionControleur, LeBoutonConnecterBasculeLaConnexion) {
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir();
    Forme->Show();
    // An address is needed first: the entity starts without one, and its search for a server is
    // then suspended.
    Entite->GestionConnexion()->SetAdresseIP(u"127.0.0.1");
    ASSERT_TRUE(c.BtnDefaut->Enabled());
    c.BtnConnecter->Click();
    Entite->ActionConnexion()->Update();
    EXPECT_EQ(Utf16VersUtf8(c.BtnConnecter->Caption()), "Interrompre");
    // The action's caption follows from its own Update, but the gauge and the fields are brought
    // up to date by the tab's Actualiser, called here by hand.
    c.Actualiser();
    EXPECT_TRUE(c.JaugeRechercheControleur->Visible());
    EXPECT_FALSE(c.BtnDefaut->Enabled());
    EXPECT_FALSE(c.RBConnexionControleur->Enabled());
    EXPECT_FALSE(c.CadreServeur->EditAdresseIP->Enabled());

    // The same button now interrupts the attempt, and the tab must come back to its idle look:
    // gauge hidden, defaults button and server fields usable again.
    c.BtnConnecter->Click();
    c.Actualiser();
    EXPECT_FALSE(c.JaugeRechercheControleur->Visible());
    EXPECT_TRUE(c.BtnDefaut->Enabled());
    EXPECT_TRUE(c.CadreServeur->EditAdresseIP->Enabled());
}

// The tab as shown, at both resolutions, the controller chosen and its
// address typed; saved for review.
class CadreParametresConnexionControleurImage : public CadreParametresConnexionControleur,
                                                public ::testing::WithParamInterface<int> {
protected:
    // The resolution is set in SetUp, which runs after the fixture's constructor. Forme already
    // exists by then, which is why the test below makes another form.
    void SetUp() override { Regler(&DefinirDpi, &DpiDefini, GetParam()); }
};

TEST_P(CadreParametresConnexionControleurImage, LOngletSeDessineEnEntier) {
    // A form of its own, made at the resolution asked: it scales as it shows.
    TForm fiche(nullptr);
    fiche.SetBounds(0, 0, 600, 400);
    TFramePlanningsParametresConnexionControleurOuServeur& c = Ouvrir(nullptr, &fiche);
    Entite->GestionConnexion()->SetAdresseIPControleur(u"controleur.lycee-des-acacias.fr");
    c.RBConnexionControleur->SetChecked(true);
    fiche.Show();
    // Qt gives the keyboard focus to a control only in the active window, so SetFocus on the
    // button below depends on this.
    QApplication::setActiveWindow(fiche.Widget());
    Pomper();
    c.BtnConnecter->SetFocus();
    Pomper();
    EXPECT_TRUE(c.BtnConnecter->Focused());
    const QImage image = fiche.Widget()->grab().toImage();
    // QImage::save does not create missing folders, so the output folder is made first. The
    // resolution is part of the file name, which keeps the second run from overwriting the first
    // one's picture.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/ParametresConnexionControleur" +
               QString::number(GetParam()) + ".png");
    ASSERT_FALSE(image.isNull());
    // The whole search row fits in the tab.
    TVXFlatBoutonImage* loupe = c.CadreControleur->BtnRechercheUDP;
    // Compares right edges in screen coordinates, because the button and the tab do not share a
    // parent and their own coordinates have different origins.
    EXPECT_LE(loupe->ClientToScreen({loupe->Width(), 0}).X, c.ClientToScreen({c.Width(), 0}).X);
    // The tab is a child of fiche, a local form destroyed when the test returns, before the
    // fixture's destructor. It is deleted here while its parent is alive, and the null keeps the
    // destructor from deleting it again.
    delete Cadre;
    Cadre = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Dpi, CadreParametresConnexionControleurImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
