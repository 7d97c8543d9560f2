// The remote administration tab and its extension against the test server,
// over the real remote-invocation layer: what the tab shows of the
// server's settings, the changes it sends (the box, the port entry, the
// defaults, the blocks through the range dialog, Enter or the Delete key),
// a refusal or a failure (made by the server's control socket) shown under
// the title of what was asked and followed by the server's real state, the
// rows' hints, the refresh passes, and a server without the service.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/admindistance/FrameAdministrationADistance.h"
#include "console/admindistance/GestionASAdministrationADistance.h"
#include "console/adressesip/FicheAjoutePlageIP.h"
#include "console/tests/AdressesIpEssai.h"
#include "console/tests/ServeurAdministreDistantEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx::tests {
namespace {

constexpr const char* kAucunBloc =
    "Vous n'avez défini aucun bloc d'adresses IP : personne n'est autorisé à se connecter au "
    "serveur à distance";
// Shared title: the refusal of the ticked box and that of a new port are both shown under it.
constexpr const char* kImpossibleActiver = "Impossible d'activer l'administration à distance";

// Groups the ranges of both families into the structure the service takes. IPv6 may be left out,
// as most tests define IPv4 ranges alone.
TypePlagesIp Plages(std::vector<TypePlageIpv4> AIpv4, std::vector<TypePlageIpv6> AIpv6 = {}) {
    TypePlagesIp p;
    p.PlagesIpv4 = std::move(AIpv4);
    p.PlagesIpv6 = std::move(AIpv6);
    return p;
}

// Each test sets the real test server through Administration, opens the tab on it, acts on the
// controls and then compares the screen with what the server answers. The frame belongs to the
// fixture, which deletes it unless the test already has.
class AdministrationADistance : public TestServeurAdministreDistantDe<SaisieEnPlaceEssai> {
protected:
    void SetUp() override {
        ConnecterServeurAdministre({"--controle", CheminControle()});
        // A fatal gtest assertion leaves just the function it is in, so a failed connection has to
        // be looked for here before the service is requested.
        if (HasFatalFailure()) return;
        Administration = Service<IServiceASAdministrationDistance>();
        ASSERT_TRUE(Administration) << "the test server does not serve the remote administration";
        Forme->SetBounds(0, 0, 640, 520);
    }
    // The frame goes first, while the form and the server it works with still exist, then the
    // service reference, before the base class takes down the rest. A test that freed the frame
    // itself has set Frame to null, which makes the delete harmless.
    void TearDown() override {
        delete Frame;
        Frame = nullptr;
        Administration = nullptr;
        TestServeurAdministreDistantDe::TearDown();
    }

    // The server's next call raises AMessage.
    void FaireEchouerProchainAppel(StringView AMessage) {
        // Applies to one call, whichever comes next. The tests therefore arm it after Ouvrir,
        // whose own reading of the server would otherwise use up the failure.
        ASSERT_TRUE(
            essai::TControleServeurEssai(CheminControle()).FaireEchouerProchainAppel(AMessage));
    }

    // The server's settings set directly, as another console would.
    void RegleServeur(bool AActiver, std::uint16_t APort, const TypePlagesIp& APlages) {
        // Goes straight to the service, so an open tab is not told: it takes Ouvrir or a refresh
        // pass to bring the new settings to the screen. The ranges are replaced as a whole.
        Administration->SetParametresAdministration(AActiver, u"", APort);
        Administration->AffecterPlagesIpAutorisees(APlages);
    }
    // The server's answer in one piece. Message holds its reason when it could not start
    // listening, as the refusal test shows.
    struct TEtatServeur {
        TypeParametresAdministrationDistance Parametres;
        TypePlagesIp Plages;
        String Message;
    };
    // Asks the server itself, past the extension and the frame, so that the tests compare the
    // screen with the real settings and not with a copy of them.
    TEtatServeur EtatServeur() {
        TEtatServeur e;
        Administration->GetParametresAdministration(e.Parametres, e.Plages, e.Message);
        return e;
    }

    // The tab as the main window makes it, in the shown form.
    // AActualiser: the extension read first, as the entity's full pass
    // does.
    TFrameAdministrationADistance& Ouvrir(bool AActualiser = true) {
        RefPtr<TInstanciateurFrameAdministrationADistance> instanciateur =
            Creer<TInstanciateurFrameAdministrationADistance>(Serveur.get());
        if (AActualiser) TGestionASAdministrationADistance::De(Serveur.get())->Actualiser();
        // release() hands the frame over to the fixture: from here on, the bare pointer in Frame
        // is what owns it.
        Frame = dynamic_cast<TFrameAdministrationADistance*>(
            instanciateur->CreerFrame(nullptr).release());
        EXPECT_NE(Frame, nullptr);
        Frame->SetParent(Forme.get());
        Frame->SetAlign(alClient);
        Pomper();
        return *Frame;
    }

    // The range dialog, once up, given to AAction, then closed with
    // "Valider" (AValider, which must be enabled) or "Annuler".
    void PendantDialogue(std::function<void(TFicheAjoutePlageIP&)> AAction, bool AValider) {
        DialogueVu = false;
        // Must be called before the action that opens the dialog, since that action does not
        // return until the dialog is closed. The zero-delay timer then fires in the dialog's own
        // event loop. Captures by reference in AAction stay valid for the same reason: the test is
        // still inside the opening call.
        QTimer::singleShot(0, [this, AAction, AValider] {
            auto* fiche =
                dynamic_cast<TFicheAjoutePlageIP*>(VXControlsUtils::GetFormePremierPlan());
            // When another form, or none, is in front, nothing is done and DialogueVu stays false,
            // which the tests check after the action.
            DialogueVu = fiche != nullptr;
            if (!fiche) return;
            AAction(*fiche);
            if (!AValider) return fiche->btnAnnuler->Click();
            // The button's state shows that the dialog took the entry as complete; clicking a
            // disabled one would not close it as expected.
            EXPECT_TRUE(fiche->btnOk->Enabled());
            fiche->btnOk->Click();
        });
    }

    std::vector<std::string> BlocsAffiches() const { return Textes(Frame->Edition().NomsBlocsIp); }
    // The grid counts its title rows among its rows, so they are taken off to leave one row per
    // block.
    std::int32_t LignesDeDonnees() const {
        TVelmontListe& g = *Frame->VXSkinListe1->Grille();
        return g.RowCount() - g.FixedRows();
    }
    std::string TextePort() const { return Utf16VersUtf8(Frame->VXPanelEditPort->Caption()); }

    RefPtr<IServiceASAdministrationDistance> Administration;
    TFrameAdministrationADistance* Frame = nullptr;
    bool DialogueVu = false;
};

TEST_F(AdministrationADistance, LAffichageSuitLEtatDuServeur) {
    const std::uint16_t port = PortTcpLibre();
    struct Cas {
        const char* Nom;
        bool Activer;
        TypePlagesIp Plages;
        std::vector<std::string> Blocs;
        bool Avertissement;
    };
    const Cas cas[] = {
        // Unticked: nothing may be changed, and the warning stays hidden
        // although no block is defined.
        {"décoché sans bloc", false, {}, {}, false},
        {"coché sans bloc", true, {}, {}, true},
        {"coché avec deux blocs",
         true,
         Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}, {PlageIpv6("fe80::", "fe80::1")}),
         {"10.0.0.0/24", "fe80::/127"},
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RegleServeur(c.Activer, port, c.Plages);
        TFrameAdministrationADistance& f = Ouvrir();
        EXPECT_EQ(f.chkAutoriser->Checked(), c.Activer);
        EXPECT_EQ(TextePort(), std::to_string(port));
        EXPECT_EQ(f.VXPanelEditPort->Enabled(), c.Activer);
        EXPECT_EQ(f.VXSkinListe1->Enabled(), c.Activer);
        EXPECT_EQ(f.btnDefaut->Enabled(), c.Activer);
        // The hint tells how to unlock the port, only while it is locked.
        EXPECT_EQ(f.VXPanelEditPort->ShowHint, !c.Activer);
        // The text is the same in all the cases; ShowHint alone decides whether it appears.
        EXPECT_EQ(Utf16VersUtf8(f.VXPanelEditPort->Hint),
                  "Pour modifier cette valeur, veuillez cocher l'option \"Configurer "
                  "l'administration\"");
        EXPECT_EQ(f.LabelAucuneAdresseDefinie->Visible(), c.Avertissement);
        EXPECT_EQ(Utf16VersUtf8(f.LabelAucuneAdresseDefinie->Caption()), kAucunBloc);
        EXPECT_EQ(BlocsAffiches(), c.Blocs);
        EXPECT_EQ(LignesDeDonnees(), static_cast<std::int32_t>(c.Blocs.size()));
        EXPECT_EQ(Utf16VersUtf8(f.LabelErreurActivation->Caption()), "");
        EXPECT_TRUE(Boites->Boites.empty());
        // The next case opens a frame of its own, so this one is removed first. The server entity
        // and its extension stay, and Ouvrir reads the server again.
        delete Frame;
        Frame = nullptr;
    }
}

TEST_F(AdministrationADistance, CocherLaCaseEnvoieLActivationAvecLePortCourant) {
    const std::uint16_t port = PortTcpLibre();
    RegleServeur(false, port, Plages({PlageIpv4("10.0.0.1", "10.0.0.1")}));
    TFrameAdministrationADistance& f = Ouvrir();
    // Changing the box from code goes the same way as a user's click: the request has been sent by
    // the time the call returns, and the server can be questioned at once.
    f.chkAutoriser->SetChecked(true);
    EXPECT_TRUE(Boites->Boites.empty());
    const TEtatServeur e = EtatServeur();
    EXPECT_TRUE(e.Parametres.Activer);
    // Ticking sends the port already on screen along with the activation, so the server must not
    // fall back to another one.
    EXPECT_EQ(e.Parametres.PortTCP, port);
    EXPECT_TRUE(f.VXPanelEditPort->Enabled());
    EXPECT_TRUE(f.btnDefaut->Enabled());

    f.chkAutoriser->SetChecked(false);
    EXPECT_FALSE(EtatServeur().Parametres.Activer);
    EXPECT_FALSE(f.VXSkinListe1->Enabled());
}

TEST_F(AdministrationADistance, UnRefusMontreLeMessageDuServeurPuisSonEtatReel) {
    // Held by a listener of the test's own: the server refuses to listen
    // there.
    std::uint16_t occupe = 0;
    // The descriptor must live to the end of the test: once closed, the port would be free and the
    // server could listen on it. The call writes the port it obtained into occupe.
    const plateforme::DescripteurPossede ecoute = EcouteTcpBoucle(occupe);
    ASSERT_NE(occupe, 0);
    // The held port is recorded with the administration off, so nothing tries to listen on it yet
    // and the refusal comes from the ticking alone.
    RegleServeur(false, occupe, {});
    TFrameAdministrationADistance& f = Ouvrir();

    f.chkAutoriser->SetChecked(true);

    const TEtatServeur e = EtatServeur();
    ASSERT_FALSE(e.Message.empty()) << "the server took a port already held";
    EXPECT_NE(Utf16VersUtf8(e.Message).find(std::to_string(occupe)), std::string::npos);
    ASSERT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(Boites->Boites[0].Titre, kImpossibleActiver);
    EXPECT_EQ(Boites->Boites[0].Texte, Utf16VersUtf8(e.Message));
    EXPECT_EQ(Boites->Boites[0].Type, tmsInformation);
    // The box goes back to what the server holds, and the server's reason
    // stays on screen.
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_FALSE(f.chkAutoriser->Checked());
    EXPECT_FALSE(f.VXPanelEditPort->Enabled());
    // No block is defined here, but the box is back to unticked, and the warning is tied to a
    // ticked box.
    EXPECT_FALSE(f.LabelAucuneAdresseDefinie->Visible());
    EXPECT_EQ(Utf16VersUtf8(f.LabelErreurActivation->Caption()), Utf16VersUtf8(e.Message));
}

TEST_F(AdministrationADistance, UnEchecMontreSonMessageSousLeTitreDeLaDemande) {
    const std::string raison = "Le service est momentanément indisponible.";
    struct Cas {
        const char* Nom;
        std::function<void(TFrameAdministrationADistance&)> Action;
        const char* Titre;
    };
    // Unlike a refusal, which the server returns as a message with its settings, these failures
    // are raised by the call itself. Unticking and restoring the defaults each have a title of
    // their own.
    const Cas cas[] = {
        {"décocher", [](TFrameAdministrationADistance& F) { F.chkAutoriser->SetChecked(false); },
         "Impossible de désactiver l'administration à distance"},
        {"valeurs par défaut", [](TFrameAdministrationADistance& F) { F.btnDefaut->Click(); }, ""},
    };
    const std::uint16_t port = PortTcpLibre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The recorder keeps the boxes of earlier cases, so it is emptied for the count of one
        // below to concern this case.
        Boites->Boites.clear();
        RegleServeur(true, port, Plages({PlageIpv4("10.0.0.1", "10.0.0.1")}));
        TFrameAdministrationADistance& f = Ouvrir();
        // Armed last, after the settings and the opening, so that the call that fails is the one
        // made by the action.
        FaireEchouerProchainAppel(Utf8VersUtf16(raison));

        c.Action(f);

        ASSERT_EQ(Boites->Boites.size(), 1u);
        EXPECT_EQ(Boites->Boites[0].Titre, c.Titre);
        EXPECT_EQ(Boites->Boites[0].Texte, raison);
        EXPECT_EQ(Boites->Boites[0].Type, tmsInformation);
        // Read again: the server kept its settings, and so does the screen.
        EXPECT_TRUE(EtatServeur().Parametres.Activer);
        EXPECT_TRUE(f.chkAutoriser->Checked());
        EXPECT_EQ(TextePort(), std::to_string(port));
        EXPECT_EQ(BlocsAffiches(), (std::vector<std::string>{"10.0.0.1/32"}));
        delete Frame;
        Frame = nullptr;
    }
}

TEST_F(AdministrationADistance, LaSaisieDuPortEnvoieLePortValide) {
    std::uint16_t occupe = 0;
    const plateforme::DescripteurPossede ecoute = EcouteTcpBoucle(occupe);
    ASSERT_NE(occupe, 0);
    const std::uint16_t ancien = PortTcpLibre();
    const std::uint16_t libre = PortTcpLibre();
    struct Cas {
        const char* Nom;
        std::uint16_t Tape;
        std::uint16_t Attendu;
        bool Refus;
    };
    // For the free port, the one expected is the one typed. For the held port it is the former
    // one: the server keeps it and stays activated, so the screen must drop the digits typed and
    // show the old port again.
    for (const Cas& c : {Cas{"libre", libre, libre, false}, Cas{"occupé", occupe, ancien, true}}) {
        SCOPED_TRACE(c.Nom);
        Boites->Boites.clear();
        RegleServeur(true, ancien, Plages({PlageIpv4("10.0.0.1", "10.0.0.1")}));
        TFrameAdministrationADistance& f = Ouvrir();
        // The steps are queued before the click because the entry lives inside it: when Click
        // returns, the port has been typed, confirmed and sent. Selecting everything first makes
        // the digits replace the present port instead of being added to it.
        Puis([&] {
            ASSERT_NE(Champ(), nullptr) << "no entry over the port";
            Champ()->SelectAll();
            TaperTexte(QString::number(c.Tape));
        });
        // A separate step, so that Enter comes after the text is in the field.
        Puis([&] { Touche(Qt::Key_Return); });
        f.VXPanelEditPort->Click();

        EXPECT_EQ(EtatServeur().Parametres.PortTCP, c.Attendu);
        EXPECT_EQ(TextePort(), std::to_string(c.Attendu));
        EXPECT_TRUE(f.chkAutoriser->Checked());
        if (c.Refus) {
            ASSERT_EQ(Boites->Boites.size(), 1u);
            EXPECT_EQ(Boites->Boites[0].Titre, kImpossibleActiver);
            EXPECT_FALSE(Utf16VersUtf8(f.LabelErreurActivation->Caption()).empty());
        } else {
            EXPECT_TRUE(Boites->Boites.empty());
        }
        delete Frame;
        Frame = nullptr;
    }
}

TEST_F(AdministrationADistance, ValeursParDefautRemetLesReglagesDuServeur) {
    RegleServeur(true, PortTcpLibre(), Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}));
    // Kept to show that the port really changes, without writing the server's default value into
    // the test.
    const TEtatServeur avant = EtatServeur();
    TFrameAdministrationADistance& f = Ouvrir();

    f.btnDefaut->Click();

    const TEtatServeur e = EtatServeur();
    EXPECT_FALSE(e.Parametres.Activer);
    EXPECT_NE(e.Parametres.PortTCP, avant.Parametres.PortTCP);
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty());
    EXPECT_FALSE(f.chkAutoriser->Checked());
    EXPECT_EQ(TextePort(), std::to_string(e.Parametres.PortTCP));
    EXPECT_TRUE(BlocsAffiches().empty());
    // The defaults switch the administration off, which locks the very button that was clicked.
    EXPECT_FALSE(f.btnDefaut->Enabled());
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(AdministrationADistance, LaLigneDeCreationAjouteUnBlocEtEnvoieLesPlages) {
    RegleServeur(true, PortTcpLibre(), Plages({PlageIpv4("10.0.0.1", "10.0.0.10")}));
    TFrameAdministrationADistance& f = Ouvrir();
    PendantDialogue(
        [](TFicheAjoutePlageIP& F) {
            // A family of 0 stands for no block yet, unlike a row opened on an existing one.
            EXPECT_EQ(F.FamilleBloc(), 0) << "the creation row opens an empty entry";
            // The dialog is put in range mode before its bounds are given; the second argument of
            // ValiderBornePlage is true for the first address and false for the last.
            F.irdbtnConfigPlage->SetChecked(true);
            EXPECT_TRUE(F.ValiderBornePlage(u"192.168.1.0", true));
            EXPECT_TRUE(F.ValiderBornePlage(u"192.168.1.255", false));
        },
        true);

    f.VXSkinListe1->Grille()->EntrerLigneCreation(0);

    EXPECT_TRUE(DialogueVu);
    EXPECT_EQ(Textes(EtatServeur().Plages.PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.10", "192.168.1.0-192.168.1.255"}));
    EXPECT_EQ(BlocsAffiches(),
              (std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/30", "10.0.0.8/31",
                                        "10.0.0.10/32", "192.168.1.0/24"}));
    EXPECT_EQ(LignesDeDonnees(), 6);
}

TEST_F(AdministrationADistance, UnDoubleClicOuEntreeOuvreLeBlocDeSaLigneIpv6ApresIpv4) {
    const TypePlagesIp plages =
        Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}, {PlageIpv6("fe80::", "fe80::1")});
    RegleServeur(true, PortTcpLibre(), plages);
    TFrameAdministrationADistance& f = Ouvrir();
    TVelmontListe& g = *f.VXSkinListe1->Grille();
    struct Cas {
        std::int32_t Ligne;  // data row, from 0
        bool Entree;         // else a double click
        const char* Adresse;
    };
    // Row 1 is the first IPv6 block, as a single IPv4 block comes before it. It is opened in both
    // ways, which must lead to the same dialog.
    for (const Cas& c :
         {Cas{0, false, "10.0.0.0"}, Cas{1, false, "fe80::"}, Cas{1, true, "fe80::"}}) {
        SCOPED_TRACE(std::string(c.Adresse) + (c.Entree ? " Entrée" : " double clic"));
        std::string montre;
        // Notes the first address shown by the dialog, which is then cancelled, so the ranges can
        // be compared unchanged at the end.
        const auto noter = [&](TFicheAjoutePlageIP& F) {
            montre = Utf16VersUtf8(F.VXPanelEditIPDebut->Caption());
        };
        // Grid coordinates include the title rows, hence the shift from the data row.
        const TListCoord cellule{0, g.FixedRows() + c.Ligne};
        if (c.Entree) {
            // The key acts on the focused cell and goes to the grid's widget, so both must be in
            // place before it is sent.
            g.FocusCell(cellule.X, cellule.Y, true);
            g.SetFocus();
            Pomper();
            // Armed after Pomper and not before: handling the pending events could fire the timer
            // while no dialog is up yet, and the real one would then wait with nobody to close it.
            PendantDialogue(noter, false);
            Taper(g.Widget(), Qt::Key_Return, QStringLiteral("\r"), {});
        } else {
            PendantDialogue(noter, false);
            g.EditerCellule(cellule);
        }
        EXPECT_TRUE(DialogueVu);
        EXPECT_EQ(montre, c.Adresse);
    }
    // Cancelled: the server keeps its ranges.
    EXPECT_EQ(Textes(EtatServeur().Plages.PlagesIpv4), Textes(plages.PlagesIpv4));
    EXPECT_EQ(Textes(EtatServeur().Plages.PlagesIpv6), Textes(plages.PlagesIpv6));
}

TEST_F(AdministrationADistance, LaBulleEtLeFantomeDUneLigneSontCeuxDeSonBloc) {
    RegleServeur(true, PortTcpLibre(),
                 Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}, {PlageIpv6("fe80::", "fe80::1")}));
    TFrameAdministrationADistance& f = Ouvrir();
    TVXSkinListe& l = *f.VXSkinListe1;
    const std::int32_t titres = l.Grille()->FixedRows();
    std::int32_t largeur = 0;
    // Here the rows are counted from 1 for the first block, whereas DoDragTitle below takes grid
    // coordinates, title rows included. Both must lead to the same block.
    EXPECT_EQ(Utf16VersUtf8(l.DoAccederHint(1, 1, u"BlocIp", largeur)),
              "Adresses IP de 10.0.0.0 à 10.0.0.255");
    // Just the start of the text is compared, enough to tell that row 2 gives the IPv6 block.
    EXPECT_EQ(
        Utf16VersUtf8(l.DoAccederHint(1, 2, u"BlocIp", largeur)).rfind("Adresses IP de fe80:", 0),
        0u);
    EXPECT_EQ(Utf16VersUtf8(l.DoDragTitle({0, titres})), "10.0.0.0/24");
    EXPECT_EQ(Utf16VersUtf8(l.DoDragTitle({0, titres + 1})), "fe80::/127");
    EXPECT_TRUE(l.SurForcerHint(&l, 1, u"BlocIp")) << "a block's hint is always shown";
}

TEST_F(AdministrationADistance, SupprimerLeDernierBlocEnvoieDesPlagesVidesEtAvertit) {
    RegleServeur(true, PortTcpLibre(), Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}));
    TFrameAdministrationADistance& f = Ouvrir();
    ASSERT_FALSE(f.LabelAucuneAdresseDefinie->Visible());
    TVelmontListe& g = *f.VXSkinListe1->Grille();
    // Row 1 is the first block, and the only one of this test.
    g.SelectionnerLignes(std::vector<std::int32_t>{1});
    g.SetFocus();
    Pomper();

    Taper(g.Widget(), Qt::Key_Delete, {}, {});
    Pomper();

    const TEtatServeur e = EtatServeur();
    // Both families must be empty on the server: the deletion sends the remaining ranges, even
    // when none is left. The box is still ticked, so the warning hidden at the start now appears.
    EXPECT_TRUE(e.Plages.PlagesIpv4.empty());
    EXPECT_TRUE(e.Plages.PlagesIpv6.empty());
    EXPECT_TRUE(BlocsAffiches().empty());
    EXPECT_EQ(LignesDeDonnees(), 0);
    EXPECT_TRUE(f.LabelAucuneAdresseDefinie->Visible());
}

TEST_F(AdministrationADistance, LeBlocEditeEstRetrouveParSesAdressesApresLeDialogue) {
    // The second block, 192.168.1.0/24, edited into 172.16.0.0/24 while the
    // server's ranges change and a full pass runs inside the dialog.
    const TypePlagesIp depart =
        Plages({PlageIpv4("10.0.0.0", "10.0.0.255"), PlageIpv4("192.168.1.0", "192.168.1.255")});
    struct Cas {
        const char* Nom;
        TypePlagesIp PendantLeDialogue;
        std::vector<std::string> Attendu;
    };
    const Cas cas[] = {
        {"rien ne change", depart, {"10.0.0.0-10.0.0.255", "172.16.0.0-172.16.0.255"}},
        {"un bloc inséré devant",
         Plages({PlageIpv4("10.0.0.0", "10.0.0.255"), PlageIpv4("10.1.0.0", "10.1.0.255"),
                 PlageIpv4("192.168.1.0", "192.168.1.255")}),
         {"10.0.0.0-10.0.0.255", "10.1.0.0-10.1.0.255", "172.16.0.0-172.16.0.255"}},
        {"le bloc retiré entre-temps : la saisie s'ajoute",
         Plages({PlageIpv4("10.0.0.0", "10.0.0.255")}),
         {"10.0.0.0-10.0.0.255", "172.16.0.0-172.16.0.255"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RegleServeur(true, PortTcpLibre(), depart);
        TFrameAdministrationADistance& f = Ouvrir();
        std::vector<std::string> pendant;
        PendantDialogue(
            [&](TFicheAjoutePlageIP& F) {
                Administration->AffecterPlagesIpAutorisees(c.PendantLeDialogue);
                // The full pass reads the new ranges into the extension while the dialog is open.
                // The frame must not rebuild its blocks under it, which the copy taken on the next
                // line lets the test check.
                Serveur->Actualisation()->Actualiser(true);
                pendant = BlocsAffiches();
                F.irdbtnConfigPlage->SetChecked(true);
                EXPECT_TRUE(F.ValiderBornePlage(u"172.16.0.0", true));
                EXPECT_TRUE(F.ValiderBornePlage(u"172.16.0.255", false));
            },
            true);

        TVelmontListe& g = *f.VXSkinListe1->Grille();
        g.EditerCellule({0, g.FixedRows() + 1});

        EXPECT_TRUE(DialogueVu);
        // The blocks under the dialog stay those it was opened on.
        EXPECT_EQ(pendant, (std::vector<std::string>{"10.0.0.0/24", "192.168.1.0/24"}));
        EXPECT_EQ(Textes(EtatServeur().Plages.PlagesIpv4), c.Attendu);
        // The frame's own ranges must match the server's after the dialog, so a further edit
        // starts from the right list.
        EXPECT_EQ(Textes(f.Edition().PlagesIp.PlagesIpv4), c.Attendu);
        // Ranges and rows can be counted alike here because each expected range is a whole /24,
        // that is, one block.
        EXPECT_EQ(LignesDeDonnees(), static_cast<std::int32_t>(c.Attendu.size()));
        delete Frame;
        Frame = nullptr;
    }
}

TEST_F(AdministrationADistance, LeCadreLibereDansSonDialogueOuSaBoiteNEstPlusTouche) {
    const std::uint16_t port = PortTcpLibre();
    const std::uint16_t autrePort = PortTcpLibre();
    const TypePlagesIp depart = Plages({PlageIpv4("10.0.0.0", "10.0.0.255")});
    // Obtained before any frame exists. It hangs on the server entity, so it can still be read
    // once the frame has been freed.
    auto* extension = TGestionASAdministrationADistance::De(Serveur.get());
    // Freed inside: the server changed then is neither overwritten nor read
    // again for a frame that is gone.
    const auto liberer = [&] {
        // Deletes the frame from inside its own dialog or box, then gives the server another port
        // and another range. If the code resuming afterwards wrote its old settings or read the
        // server again, those values would betray it.
        delete Frame;
        Frame = nullptr;
        Administration->SetParametresAdministration(true, u"", autrePort);
        Administration->AffecterPlagesIpAutorisees(Plages({PlageIpv4("10.9.0.0", "10.9.0.255")}));
    };
    const auto verifier = [&] {
        EXPECT_EQ(Frame, nullptr);
        EXPECT_EQ(Textes(EtatServeur().Plages.PlagesIpv4),
                  (std::vector<std::string>{"10.9.0.0-10.9.0.255"}));
        EXPECT_EQ(extension->Parametres().PortTCP, port);
        EXPECT_EQ(Textes(extension->PlagesIp().PlagesIpv4), Textes(depart.PlagesIpv4));
    };
    {
        SCOPED_TRACE("dialogue de bloc validé");
        RegleServeur(true, port, depart);
        TFrameAdministrationADistance& f = Ouvrir();
        PendantDialogue(
            [&](TFicheAjoutePlageIP& F) {
                liberer();
                F.irdbtnConfigPlage->SetChecked(true);
                EXPECT_TRUE(F.ValiderBornePlage(u"172.16.0.0", true));
                EXPECT_TRUE(F.ValiderBornePlage(u"172.16.0.255", false));
            },
            true);
        // The result is false although the dialog was confirmed, since there is no frame left to
        // apply the entry to. From here on f refers to a destroyed object and must not be used.
        EXPECT_FALSE(f.EditerBloc(0));
        EXPECT_TRUE(DialogueVu);
        verifier();
    }
    struct Cas {
        const char* Nom;
        std::function<void(TFrameAdministrationADistance&)> Action;
    };
    const Cas cas[] = {
        {"boîte d'un refus de la case",
         [](TFrameAdministrationADistance& F) { F.chkAutoriser->SetChecked(false); }},
        {"boîte d'un échec des valeurs par défaut",
         [](TFrameAdministrationADistance& F) { F.btnDefautClick(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Undoes what liberer left on the server in the previous case; Ouvrir then brings the
        // extension back to the values that verifier expects.
        RegleServeur(true, port, depart);
        TFrameAdministrationADistance& f = Ouvrir();
        FaireEchouerProchainAppel(u"Le service est momentanément indisponible.");
        Boites->Boites.clear();
        // Runs while the message box is up, so the action resumes after the box with its frame
        // gone. It is removed right after the action, so that later boxes do not run it.
        Boites->PendantBoite = liberer;
        c.Action(f);
        Boites->PendantBoite = nullptr;
        EXPECT_EQ(Boites->Boites.size(), 1u);
        verifier();
    }
}

TEST_F(AdministrationADistance, UneBoiteOuverteRetientLAffichageQuiLeRattrapeEnsuite) {
    const std::uint16_t port = PortTcpLibre();
    const std::uint16_t autre = PortTcpLibre();
    RegleServeur(true, port, Plages({PlageIpv4("10.0.0.1", "10.0.0.1")}));
    TFrameAdministrationADistance& f = Ouvrir();
    FaireEchouerProchainAppel(u"Le service est momentanément indisponible.");
    std::string portPendant;
    // While the failure's box is open, the port changes on the server and a full pass runs. The
    // text noted then must still be the old port: the frame holds its display back during the box.
    Boites->PendantBoite = [&] {
        Administration->SetParametresAdministration(true, u"", autre);
        Serveur->Actualisation()->Actualiser(true);
        portPendant = TextePort();
    };
    f.btnDefautClick();
    Boites->PendantBoite = nullptr;
    EXPECT_EQ(portPendant, std::to_string(port));
    // The pass held back is not lost: the new port appears once the box is closed, with no further
    // refresh from the test.
    EXPECT_EQ(TextePort(), std::to_string(autre));
}

TEST_F(AdministrationADistance, LeCadreSuitLesPassagesDeLEntiteTantQuIlExiste) {
    const std::uint16_t premier = PortTcpLibre();
    RegleServeur(true, premier, {});
    // The first tab of an entity without the extension makes it and reads
    // the server at once.
    Ouvrir(false);
    // The extension was not refreshed by the test, so the port can only come from the reading done
    // when the frame made it.
    EXPECT_EQ(TextePort(), std::to_string(premier));
    // The extension is refreshed by the entity's full passes, the frame by
    // every pass.
    TGestionASAdministrationADistance* extension =
        Serveur->GetExtension<TGestionASAdministrationADistance>();
    ASSERT_NE(extension, nullptr);
    // Asking again gives the same extension and does not make a second one, so all the users of
    // the entity share one set of values.
    EXPECT_EQ(TGestionASAdministrationADistance::De(Serveur.get()), extension);
    const std::uint16_t second = PortTcpLibre();
    Administration->SetParametresAdministration(true, u"", second);
    // The change was made behind the tab's back; the full pass carries it to the extension, then
    // to the frame.
    Serveur->Actualisation()->Actualiser(true);
    EXPECT_EQ(TextePort(), std::to_string(second));

    delete Frame;
    Frame = nullptr;
    Administration->SetParametresAdministration(false, u"", premier);
    // With the frame deleted, the pass must not reach it any more, yet the extension goes on
    // following the server, as the next check shows.
    Serveur->Actualisation()->Actualiser(true);
    EXPECT_FALSE(extension->Parametres().Activer);
}

TEST_F(AdministrationADistance, UnServeurSansLeServiceGardeSesValeurs) {
    // Never read: empty values, port 0 shown as an empty field.
    Serveur->Distant = nullptr;
    TFrameAdministrationADistance& f = Ouvrir();
    EXPECT_EQ(TextePort(), "");
    EXPECT_FALSE(f.chkAutoriser->Checked());
    EXPECT_FALSE(f.VXPanelEditPort->Enabled());
    // There is no block here either, but the box is unticked, so the warning stays hidden.
    EXPECT_FALSE(f.LabelAucuneAdresseDefinie->Visible());
    EXPECT_TRUE(BlocsAffiches().empty());
    delete Frame;
    Frame = nullptr;

    // Read once, then the service gone: what was read stays.
    const std::uint16_t port = PortTcpLibre();
    // Works although the entity has no remote connection at this point: Administration was
    // obtained in SetUp and does not go through Serveur->Distant.
    RegleServeur(true, port, Plages({PlageIpv4("10.0.0.1", "10.0.0.1")}));
    // Put back for a single reading, then removed again. The second Actualiser finds no service
    // and must leave the values of the first in place instead of emptying them.
    Serveur->Distant = Distant;
    auto* extension = TGestionASAdministrationADistance::De(Serveur.get());
    extension->Actualiser();
    Serveur->Distant = nullptr;
    extension->Actualiser();
    EXPECT_TRUE(extension->Parametres().Activer);
    EXPECT_EQ(extension->Parametres().PortTCP, port);
    EXPECT_EQ(Textes(extension->PlagesIp().PlagesIpv4),
              (std::vector<std::string>{"10.0.0.1-10.0.0.1"}));
}

}  // namespace
}  // namespace vx::tests
