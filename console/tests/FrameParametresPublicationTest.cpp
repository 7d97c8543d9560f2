// The publication addresses page against the test server's web server,
// its users base loaded by the console's login: what the page shows of the
// web server's secondary-server article in each edit state, and what its
// controls, clicked and typed into like a user does, store or say.

#include <gtest/gtest.h>

#include <QApplication>

#include "console/serveurhttp/adminwindows/GestionConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "console/tests/AdressesPublicationEssai.h"
#include "console/tests/PageServeurHttpEssai.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/httpsys/ConfigurationHttpSys.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/window/Touches.h"
#include "users/droits/QuiUTI.h"
#include "users/publication/Type_ParametresPublication.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {
namespace {

// Each test takes the same path. Preparer stores settings through Service() and waits until they
// are in the console's copy. Afficher then loads the page from that copy, with the edit state (0,
// 1 or 2) as its second argument. A click or a typed text makes the page send its change, and the
// test compares Stocke(), the fields and the message boxes in Boites().
class FramePublication : public TestAdressesPublication {
protected:
    void SetUp() override {
        TestAdressesPublication::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one would
        // go on and build the page over an Extension that may not be there.
        if (HasFatalFailure()) return;
        FormePage.SetBounds(0, 0, 760, 600);
        Frame = CreerCadre<TFrameParametresPublicationServeurSecondaire>(
            &FormePage, RefPtr<IGestionBaseUtilisateurs>(Extension));
        Frame->SetParent(&FormePage);
        Frame->SetBounds(0, 0, 740, 580);
        FormePage.Show();
        // Qt gives the keyboard focus to a widget of the active window, and the tests that type
        // into an entry opened over a field depend on that.
        QApplication::setActiveWindow(FormePage.Widget());
    }
    void TearDown() override {
        // The page was built over Extension, so it goes before the base fixture takes down what it
        // set up. Frame is then null, and FormePage, a member, is destroyed later with the
        // fixture.
        delete Frame;
        Frame = nullptr;
        TestAdressesPublication::TearDown();
    }

    // Reads the article again at each call. A change just sent through Service() may not have come
    // back yet, so a test that expects a new value goes through AttendreStocke first.
    TypeParametresPublication Stocke() { return Article().ParametresPublication; }
    // Settings another console stored, once the copy holds them.
    void Preparer(std::uint16_t APort, bool AChiffre, const Adresses& AAdresses,
                  const String& AEcoute = String(), const String& ARacine = u"planning") {
        // Five separate calls, so the copy can pass through mixed states, such as the new port
        // with the old protocol. The wait below compares the five values together and ends on the
        // complete set. The public URL is not among them: a test that needs one stores it itself,
        // and one stored earlier in the same test stays.
        Service()->ModifierPortTcpEcouteDonnees(Numero, APort);
        Service()->ModifierChiffre(Numero, AChiffre);
        Service()->ModifierRacine(Numero, ARacine);
        Service()->ModifierAdressesIpLocalesDonnees(Numero, AAdresses);
        Service()->ModifierAdresseIpEcouteDonnees(Numero, AEcoute);
        AttendreStocke([&](const TypeParametresPublication& p) {
            return p.PortTcpEcoute == APort && p.Chiffre == AChiffre && p.Racine == ARacine &&
                   p.AdressesIPLocale == AAdresses && p.AdresseIPEcoute == AEcoute;
        });
    }
    // The condition is tested a second time after the wait, so a wait that ended without it is
    // reported as a failure. ASSERT_TRUE leaves this helper but not the calling test, which goes
    // on to its next line.
    void AttendreStocke(std::function<bool(const TypeParametresPublication&)> ATest) {
        AttendreQue([&] { return ATest(Stocke()); });
        ASSERT_TRUE(ATest(Stocke()));
    }
    static void Cliquer(TWinControl* AControle) { CliquerAuMilieu(AControle); }
    // Builds the box expected after a refused change. MessageVu is compared whole, so a test using
    // this checks the title and the information kind along with the text.
    static MessageVu Refus(const char* ATexte) {
        return {ATexte, "Modification impossible !", tmsInformation};
    }
    // Captions are UTF-16; converting them lets the tests compare with plain literals, accents
    // included, and gives readable text when a comparison fails.
    static std::string Texte(const TControl* AControle) {
        return Utf16VersUtf8(AControle->Caption());
    }

    TForm FormePage{nullptr};
    TFrameParametresPublicationServeurSecondaire* Frame = nullptr;  // the form's
};

// Afficher is given 7, 1 and true, yet without a users base none of it is kept: the number and the
// edit state stay at 0 and the page is not modifiable. No server is needed, hence a plain TEST
// outside the fixture.
TEST(FramePublicationSansBase, SeulLePanneauDErreurEstMontre) {
    TForm forme{nullptr};
    auto* frame = CreerCadre<TFrameParametresPublicationServeurSecondaire>(
        &forme, RefPtr<IGestionBaseUtilisateurs>());
    frame->SetParent(&forme);
    frame->Afficher(7, 1, true);
    EXPECT_TRUE(frame->PanelErreur->Visible());
    EXPECT_EQ(Utf16VersUtf8(frame->LabelErreur->Caption()),
              "Vous devez être connecté au contrôleur pour accéder à ces informations.");
    // The casts give the list one element type. The panels are of different classes, and a braced
    // list of mixed pointer types could not be deduced in a range for. The same form is used in
    // the other loops over controls.
    for (TControl* c : {static_cast<TControl*>(frame->PanelReseauInterne),
                        static_cast<TControl*>(frame->PanelAccesExterieur),
                        static_cast<TControl*>(frame->PanelOptionsTraitementsSvcW)})
        EXPECT_FALSE(c->Visible()) << Utf16VersUtf8(c->Name());
    EXPECT_EQ(frame->NumeroServeurSecondaire(), 0u);
    EXPECT_EQ(frame->EtatEdition(), 0);
    EXPECT_FALSE(frame->Modifiable());
}

// One stored address selects the single-card panel. State 0 with true as the last argument is the
// case where the most can be edited, so it is the reference for the tests with states 1 and 2.
TEST_F(FramePublication, UneSeuleCarteMontreSesChampsEtLePrefixe) {
    Preparer(8080, false, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    EXPECT_TRUE(Frame->Modifiable());
    EXPECT_FALSE(Frame->PanelErreur->Visible());
    EXPECT_EQ(Texte(Frame->LabelTitreConfiguration), "Configuration du serveur HTTP");
    EXPECT_FALSE(Frame->PanelOptionsTraitementsSvcW->Visible());
    EXPECT_TRUE(Frame->RBUneCarteReseau->Checked());
    EXPECT_FALSE(Frame->RBPlusieursCartesReseau->Checked());
    EXPECT_EQ(Texte(Frame->Edit1CRAdresseIP), "10.0.0.5");
    EXPECT_EQ(Texte(Frame->Edit1CRPort), "8080");
    EXPECT_EQ(Texte(Frame->Edit1CRPrefixe), "planning");
    // The port 8080 is stored, but with one card chosen the port field of the several-cards panel
    // stays blank. The protocol test relies on this when it looks at that field.
    EXPECT_EQ(Texte(Frame->EditPCRPortEcoute), "");
    EXPECT_TRUE(Frame->RB1CRHTTP->Checked());
    EXPECT_FALSE(Frame->RB1CRHTTPS->Checked());
    EXPECT_EQ(Texte(Frame->BtnReserverUrl), " Réserver le préfixe d'URL http://+:8080/planning/");
    // The name is taken from the article and not written out, so the two captions are checked
    // against what the base holds for this server.
    const std::string nom = Utf16VersUtf8(Article().NomPublie);
    EXPECT_EQ(Texte(Frame->RBUneCarteReseau),
              "Une seule carte réseau sur le poste abritant \"" + nom + "\"");
    EXPECT_EQ(Texte(Frame->LabelURLPublique), "URL publique de \"" + nom + "\"");
    // Free and local: everything of the single card may be changed, the
    // browser waits for the service.
    for (TControl* c :
         {static_cast<TControl*>(Frame->Edit1CRPort), static_cast<TControl*>(Frame->RB1CRHTTPS),
          static_cast<TControl*>(Frame->BtnReserverUrl),
          static_cast<TControl*>(Frame->EditURLServeurExterne)})
        EXPECT_TRUE(c->Enabled()) << Utf16VersUtf8(c->Name());
    EXPECT_FALSE(Frame->EditPCRPortEcoute->Enabled());
    EXPECT_FALSE(Frame->btnNavigateur->Enabled());
    EXPECT_FALSE(Frame->ImageExplication->Visible());
}

// Three stored addresses are enough for the page to choose the several-cards panel by itself; no
// radio button is clicked here.
TEST_F(FramePublication, PlusieursCartesUtiliseesNeMontrentQueLeurPanneau) {
    Preparer(80, false, {u"10.0.0.1", u"10.0.0.2", u"192.168.1.4"}, u"10.0.0.2");
    // Used, on another machine: the labels stand for the radio buttons and
    // the explanation shows.
    Frame->Afficher(Numero, 1, false);
    EXPECT_FALSE(Frame->PanelUneCarteReseau->Visible());
    EXPECT_TRUE(Frame->PanelPlusieursCartesReseau->Visible());
    EXPECT_FALSE(Frame->RBPlusieursCartesReseau->Visible());
    EXPECT_TRUE(Frame->LabelPlusieursCartesReseau->Visible());
    EXPECT_FALSE(Frame->PanelPrefixeURL->Visible());
    EXPECT_FALSE(Frame->btnNavigateur->Visible());
    EXPECT_TRUE(Frame->ImageExplication->Visible());
    EXPECT_EQ(Utf16VersUtf8(Frame->ImageExplication->Hint),
              "Cette publication est utilisée, l'adresse IP et le nom ne sont plus modifiables.");
    ASSERT_EQ(Frame->CBPCRUniquementAdresse->Count(), 3);
    EXPECT_EQ(Frame->CBPCRUniquementAdresse->ItemIndex(), 1);
    EXPECT_TRUE(Frame->RBPCRUniquementAdresse->Checked());
    EXPECT_TRUE(Frame->CBPCRUniquementAdresse->Enabled());
    EXPECT_EQ(Texte(Frame->EditPCRPortEcoute), "80");
    // The machine name is fixed once used; the port is not.
    EXPECT_TRUE(Frame->EditPCRPortEcoute->Enabled());
    EXPECT_FALSE(Frame->EditPCRNom->Enabled());
    EXPECT_EQ(Frame->ContenuAdresses()->Adresses(),
              (Adresses{u"10.0.0.1", u"10.0.0.2", u"192.168.1.4"}));
}

// A port follows the protocol when it is the usual one of the protocol being left: 80 becomes 443
// on the way to HTTPS, and 443 becomes 80 on the way back. A port chosen by hand, such as 8443,
// stays and only the protocol changes.
TEST_F(FramePublication, LeProtocoleEmmeneLePortDuSchema) {
    struct Cas {
        std::uint16_t Port;
        bool Chiffre;
        bool Https;
        std::uint16_t PortStocke;
        const char* Champ;
    };
    const Cas cas[] = {
        {80, false, true, 443, "443"},
        {443, true, false, 80, "80"},
        {8443, false, true, 8443, "8443"},
    };
    for (const Cas& c : cas) {
        Preparer(c.Port, c.Chiffre, {u"10.0.0.5"});
        Frame->Afficher(Numero, 0, true);
        Cliquer(c.Https ? Frame->RB1CRHTTPS : Frame->RB1CRHTTP);
        // Port and protocol are stored by two different calls, so the wait asks for both. Waiting
        // for one of them could let the field checks run halfway through the change.
        AttendreStocke([&](const TypeParametresPublication& p) {
            return p.Chiffre == c.Https && p.PortTcpEcoute == c.PortStocke;
        });
        EXPECT_EQ(Texte(Frame->Edit1CRPort), c.Champ) << c.Port;
        // Afficher leaves the several-cards port field blank for a single address. It is expected
        // to hold the port only when the protocol change has moved it, so the 8443 case says
        // nothing about it.
        if (c.PortStocke != c.Port) {
            EXPECT_EQ(Texte(Frame->EditPCRPortEcoute), c.Champ) << c.Port;
        }
        EXPECT_EQ(Frame->RB1CRHTTPS->Checked(), c.Https) << c.Port;
    }
    EXPECT_TRUE(Boites().empty());
}

TEST_F(FramePublication, UnProtocoleRefuseMontreCeQuiEstStocke) {
    // The protocol refused on a port that stays.
    Preparer(8443, false, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    // Arms a refusal for the named service call, before the click that makes the page issue it.
    // Port 8443 does not move with the protocol, so the protocol change is the one put to the test
    // here.
    ASSERT_TRUE(Refuser("ModifierChiffre", "Refusé"));
    Cliquer(Frame->RB1CRHTTPS);
    // A refused change brings no new value to wait for, so AttendreStocke would be of no use. The
    // tests of a refusal call Marquer at this point instead, then read Stocke().
    Marquer(u"apres-chiffre");
    EXPECT_FALSE(Stocke().Chiffre);
    EXPECT_TRUE(Frame->RB1CRHTTP->Checked());
    EXPECT_FALSE(Frame->RB1CRHTTPS->Checked());
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible de passer la publication en HTTPS.")}));

    // The port refused: neither the port nor the protocol changes.
    Preparer(443, true, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    // Boites() is compared as an exact list, so the message of the first half is forgotten before
    // the second refusal is provoked.
    Vus.Oublier();
    // Leaving 443 for HTTP takes two changes, port 80 and the protocol. With the port refused the
    // protocol must not go through alone, otherwise plain HTTP would be stored on 443. The user
    // gets a single message, about the protocol that was clicked and not about the port.
    ASSERT_TRUE(Refuser("ModifierPortTcpEcouteDonnees", "Refusé"));
    Cliquer(Frame->RB1CRHTTP);
    Marquer(u"apres-port");
    EXPECT_EQ(Stocke().PortTcpEcoute, 443);
    EXPECT_TRUE(Stocke().Chiffre);
    EXPECT_EQ(Texte(Frame->Edit1CRPort), "443");
    EXPECT_TRUE(Frame->RB1CRHTTPS->Checked());
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible de passer la publication en HTTP.")}));
}

TEST_F(FramePublication, UnPortTapeEstStockeEtUnRefusRemontreLAncien) {
    Preparer(8080, false, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    // The text is given before the click because the click itself runs the entry until it closes.
    // Given afterwards, it would come too late for that entry. The other typing tests keep this
    // order.
    Taper({QStringLiteral("8081")});
    Cliquer(Frame->Edit1CRPort);
    AttendreStocke([](const TypeParametresPublication& p) { return p.PortTcpEcoute == 8081; });
    EXPECT_EQ(Texte(Frame->Edit1CRPort), "8081");
    // The caption of the reservation button depends on the port, so it is brought up to date here
    // before being read: 8081 must now stand where 8080 was.
    Frame->ActualiserPrefixeEtUrl();
    EXPECT_EQ(Texte(Frame->BtnReserverUrl), " Réserver le préfixe d'URL http://+:8081/planning/");

    ASSERT_TRUE(Refuser("ModifierPortTcpEcouteDonnees", "Refusé"));
    Taper({QStringLiteral("9090")});
    Cliquer(Frame->Edit1CRPort);
    Marquer(u"apres-port");
    // The refused 9090 leaves no trace. The field goes back to 8081, the last port accepted, and
    // not to the 8080 the test began with.
    EXPECT_EQ(Stocke().PortTcpEcoute, 8081);
    EXPECT_EQ(Texte(Frame->Edit1CRPort), "8081");
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible de modifier le port d'écoute TCP.")}));
}

// Characters that are not accepted are dropped, not replaced: the blank and the accented letter of
// "mon édt-2" both go, which leaves "mondt-2" and not "monedt-2". The field shows the stored form,
// and no message tells the user of the change.
TEST_F(FramePublication, UneRacineTapeePerdSesBlancsEtSesAccents) {
    Preparer(8080, false, {u"10.0.0.5"}, String(), u"edt");
    Frame->Afficher(Numero, 0, true);
    Taper({QString::fromUtf8("mon édt-2")});
    Cliquer(Frame->Edit1CRPrefixe);
    AttendreStocke([](const TypeParametresPublication& p) { return p.Racine == u"mondt-2"; });
    EXPECT_EQ(Texte(Frame->Edit1CRPrefixe), "mondt-2");
    EXPECT_TRUE(Boites().empty());
}

TEST_F(FramePublication, UneUrlPubliqueSansSchemaNEstPasStockee) {
    Preparer(8080, false, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    // The caption before the entry is remembered, so the test can require that the refused text
    // disappears without assuming what the field displays while no public URL is stored.
    const std::string avant = Texte(Frame->EditURLServeurExterne);
    Taper({QStringLiteral("www.exemple.fr")});
    Cliquer(Frame->EditURLServeurExterne);
    Marquer(u"apres-url");
    EXPECT_EQ(Stocke().AdressePublique, String());
    EXPECT_EQ(Texte(Frame->EditURLServeurExterne), avant);
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{
                            Refus("L'adresse saisie ne respecte pas la syntaxe d'une URL publique "
                                  ": elle doit impérativement commencer par «http://» ou "
                                  "«https://».")}));

    // Typed with its scheme, with blanks around it: stored without them.
    Vus.Oublier();
    // The outer blanks are removed before the scheme is looked at: the text starts with two
    // spaces, and would otherwise be turned down like the previous one.
    Taper({QStringLiteral("  https://edt.exemple.fr/planning  ")});
    Cliquer(Frame->EditURLServeurExterne);
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdressePublique == u"https://edt.exemple.fr/planning";
    });
    EXPECT_EQ(Texte(Frame->EditURLServeurExterne), "https://edt.exemple.fr/planning");
    EXPECT_TRUE(Boites().empty());
}

TEST_F(FramePublication, UneAdresseDeCarteInvalideResteOuverte) {
    Preparer(8080, false, {u"10.0.0.5"});
    Frame->Afficher(Numero, 0, true);
    // Two texts for a single click: "abc" is turned down with a message and the entry stays open,
    // so the second text goes into that same entry. Its blanks are removed even inside the
    // address, so " 10. 0.0.9" is stored as 10.0.0.9.
    Taper({QStringLiteral("abc"), QStringLiteral(" 10. 0.0.9")});
    Cliquer(Frame->Edit1CRAdresseIP);
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdressesIPLocale == Adresses{u"10.0.0.9"};
    });
    EXPECT_EQ(Texte(Frame->Edit1CRAdresseIP), "10.0.0.9");
    EXPECT_EQ(
        Boites(),
        (std::vector<MessageVu>{{"Cette adresse IP n'est pas valide !", "", tmsInformation}}));

    // Refused: the message names the address, the field shows the stored one.
    Vus.Oublier();
    ASSERT_TRUE(Refuser("ModifierAdressesIpLocalesDonnees", "Refusé"));
    Taper({QStringLiteral("10.0.0.10")});
    Cliquer(Frame->Edit1CRAdresseIP);
    Marquer(u"apres-adresse");
    EXPECT_EQ(Stocke().AdressesIPLocale, (Adresses{u"10.0.0.9"}));
    EXPECT_EQ(Texte(Frame->Edit1CRAdresseIP), "10.0.0.9");
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{
                            Refus("Impossible de modifier l'adresse IP du poste (10.0.0.10).")}));
}

TEST_F(FramePublication, UneSeuleCarteGardeLaPremiereAdresseEtEcouteSurToutes) {
    Preparer(8080, false, {u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"}, u"10.0.0.2");
    Frame->Afficher(Numero, 0, true);
    ASSERT_TRUE(Frame->RBPlusieursCartesReseau->Checked());
    EXPECT_TRUE(Frame->ListeAdresses()->Enabled());
    Cliquer(Frame->RBUneCarteReseau);
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdressesIPLocale == Adresses{u"10.0.0.1"} && p.AdresseIPEcoute.empty();
    });
    EXPECT_TRUE(Frame->RBUneCarteReseau->Checked());
    EXPECT_FALSE(Frame->RBPlusieursCartesReseau->Checked());
    EXPECT_EQ(Texte(Frame->Edit1CRAdresseIP), "10.0.0.1");
    EXPECT_EQ(Texte(Frame->Edit1CRPort), "8080");
    // The controls of the several-cards panel are emptied and disabled as well, so addresses that
    // are no longer stored cannot be picked there.
    EXPECT_EQ(Frame->CBPCRUniquementAdresse->Count(), 0);
    EXPECT_FALSE(Frame->ListeAdresses()->Enabled());
    EXPECT_FALSE(Frame->EditPCRNom->Enabled());
    EXPECT_TRUE(Boites().empty());

    // Refused halfway: said, and the stored choice shows again.
    Preparer(8080, false, {u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"}, u"10.0.0.2");
    Frame->Afficher(Numero, 0, true);
    Frame->RBPlusieursCartesReseauClick();
    // The refusal is aimed at the change of the list. The three addresses must all remain, and the
    // radio button must return to several cards although the user has just clicked the other one.
    ASSERT_TRUE(Refuser("ModifierAdressesIpLocalesDonnees", "Refusé"));
    Cliquer(Frame->RBUneCarteReseau);
    Marquer(u"apres-carte");
    EXPECT_EQ(Stocke().AdressesIPLocale, (Adresses{u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"}));
    EXPECT_TRUE(Frame->RBPlusieursCartesReseau->Checked());
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{Refus(
                            "Impossible de ne garder que la première adresse IP du poste.")}));
}

TEST_F(FramePublication, UneAdresseDEcouteChoisieEstStockee) {
    Preparer(8080, false, {u"10.0.0.1", u"10.0.0.2"});
    Frame->Afficher(Numero, 0, true);
    ASSERT_TRUE(Frame->RBPCRToutesLesAdresses->Checked());
    EXPECT_FALSE(Frame->CBPCRUniquementAdresse->Enabled());
    // Choosing to listen on one address stores one at once, the first of the list, before the user
    // has picked anything. The list becomes enabled at the same time, and picking index 1 then
    // moves the setting to 10.0.0.2.
    Cliquer(Frame->RBPCRUniquementAdresse);
    AttendreStocke(
        [](const TypeParametresPublication& p) { return p.AdresseIPEcoute == u"10.0.0.1"; });
    EXPECT_TRUE(Frame->CBPCRUniquementAdresse->Enabled());
    // Chosen in the list as a user does.
    Frame->CBPCRUniquementAdresse->ChoixUtilisateur(1);
    AttendreStocke(
        [](const TypeParametresPublication& p) { return p.AdresseIPEcoute == u"10.0.0.2"; });

    // A refusal names the address and leaves the stored choice shown.
    ASSERT_TRUE(Refuser("ModifierAdresseIpEcouteDonnees", "Refusé"));
    Cliquer(Frame->RBPCRToutesLesAdresses);
    Marquer(u"apres-ecoute");
    EXPECT_EQ(Stocke().AdresseIPEcoute, u"10.0.0.2");
    EXPECT_TRUE(Frame->RBPCRUniquementAdresse->Checked());
    EXPECT_EQ(Boites(),
              (std::vector<MessageVu>{Refus("Impossible d'écouter sur toutes les adresses.")}));
}

TEST_F(FramePublication, EnServiceRienNEstModifiableEtLeNavigateurSOuvre) {
    Preparer(8080, false, {u"10.0.0.1", u"10.0.0.2"});
    // Preparer does not deal with the public URL, so it is stored apart and waited for on its own.
    // The page must be loaded after that, as the browser button uses this address.
    Service()->ModifierUrlPubliqueDonnees(Numero, u"https://edt.exemple.fr");
    AttendreStocke([](const TypeParametresPublication& p) {
        return p.AdressePublique == u"https://edt.exemple.fr";
    });
    // State 2 stands for a publication in service. The page is local and the user is the same as
    // in the other tests, so the state alone accounts for the disabled controls below.
    Frame->Afficher(Numero, 2, true);
    for (TControl* c :
         {static_cast<TControl*>(Frame->RBPCRHTTP), static_cast<TControl*>(Frame->RBPCRHTTPS),
          static_cast<TControl*>(Frame->RBPCRToutesLesAdresses),
          static_cast<TControl*>(Frame->RBPCRUniquementAdresse),
          static_cast<TControl*>(Frame->CBPCRUniquementAdresse),
          static_cast<TControl*>(Frame->BtnReserverUrl),
          static_cast<TControl*>(Frame->EditPCRPortEcoute),
          static_cast<TControl*>(Frame->EditPCRPrefixe), static_cast<TControl*>(Frame->EditPCRNom),
          static_cast<TControl*>(Frame->EditURLServeurExterne)})
        EXPECT_FALSE(c->Enabled()) << Utf16VersUtf8(c->Name());
    EXPECT_FALSE(Frame->LabelTitrePrefixeURL->Visible());
    EXPECT_TRUE(Frame->btnNavigateur->Enabled());
    // An empty option set: the list of addresses is still shown but offers none of its editing
    // options.
    EXPECT_EQ(Frame->ListeAdresses()->GetOptions(), TypeOptionsListeSelec{});

    // Created before the click so that it records what the page asks to open. The page prefers the
    // public URL to an address made from the card and port 8080, and the recorder ends each
    // address with a line feed.
    TOuvreurEnregistreur ouvreur;
    Cliquer(Frame->btnNavigateur);
    AttendreQue([&] { return !ouvreur.Ouverts().empty(); });
    EXPECT_EQ(ouvreur.Ouverts(), "https://edt.exemple.fr\n");
}

TEST_F(FramePublication, UneAdresseStockeeQuiNEstPasWebNOuvreRien) {
    Preparer(8080, false, {u"10.0.0.1"});
    Frame->Afficher(Numero, 2, true);
    // What another tool may have stored, whatever the page accepts.
    Frame->EditURLServeurExterne->SetCaption(u"file:///x");
    TOuvreurEnregistreur ouvreur;
    Cliquer(Frame->btnNavigateur);
    // Asserted before the first box is read by its index. The message has to quote the address, so
    // the user can see which value was not opened.
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_NE(Boites()[0].Texte.find("file:///x"), std::string::npos);
    EXPECT_EQ(ouvreur.Ouverts(), "");
}

TEST_F(FramePublication, LaReservationDemandeLePrefixeDeLaPublication) {
    struct Cas {
        bool Chiffre;
        bool Ctrl;
        const char16_t* Racine;
        bool PagesHttp;
        const char16_t* Prefixe;
        const char16_t* Filtre;
    };
    // A plain click on an HTTP publication asks for the reservation without the HTTP server page.
    // Holding Ctrl adds that page, and so does HTTPS without any key, as the third case shows. The
    // prefix and the filter follow the protocol, the port and the root, whatever the keys held.
    const Cas cas[] = {
        {false, false, u"planning", false, u"http://+:8080/planning/", u"/planning/"},
        {false, true, u"planning", true, u"http://+:8080/planning/", u"/planning/"},
        {true, false, u"", true, u"https://+:8080/", u"//"},
    };
    std::vector<TypeParamConfigAdminWindows> demandes;
    // Answering true here and replacing the display function keeps the request in this process,
    // where it is recorded instead of shown. Both setters return the previous function; these are
    // put back at the end because the settings are shared with the tests that follow.
    const auto ancienTest = DefinirTestAdministrateurConfigAdminWindows([] { return true; });
    const auto ancienAfficheur = DefinirAfficheurConfigAdminWindows(
        [&](TWinControl*, const TypeParamConfigAdminWindows& AParametres,
            const RefPtr<ISessionsClientsHttp>&, IAttente*) { demandes.push_back(AParametres); });
    for (const Cas& c : cas) {
        Preparer(8080, c.Chiffre, {u"10.0.0.1"}, String(), c.Racine);
        Frame->Afficher(Numero, 0, true);
        // The modifier keys are simulated around the click alone and reset straight after it, so
        // Ctrl does not leak into the next case or into later clicks.
        DefinirLecteurModificateurs([&] { return TShiftState(c.Ctrl ? ssCtrl : 0); });
        demandes.clear();
        Cliquer(Frame->BtnReserverUrl);
        DefinirLecteurModificateurs(nullptr);
        ASSERT_EQ(demandes.size(), 1u) << Utf16VersUtf8(c.Prefixe);
        // What the elevated copy would read back from its command line.
        const TypeParamConfigAdminWindows lue =
            ParamConfigAdminWindowsDepuisTexte(ParamConfigAdminWindowsVersTexte(demandes[0]));
        EXPECT_EQ(lue.Titre, u"Configuration du serveur HTTP");
        EXPECT_EQ(lue.Affichages.Contient(cawServeurHttp), c.PagesHttp) << c.Ctrl;
        EXPECT_FALSE(lue.Affichages.Contient(cawServices));
        EXPECT_EQ(lue.UrlAReserver, c.Prefixe);
        EXPECT_EQ(lue.FiltreReservations, c.Filtre);
        // The expected host is computed from the stored settings by NomHotePublic, so the test
        // requires the request and that function to agree without fixing the name.
        EXPECT_EQ(lue.HotePourLiaisonSni, NomHotePublic(Stocke()));
    }
    DefinirAfficheurConfigAdminWindows(ancienAfficheur);
    DefinirTestAdministrateurConfigAdminWindows(ancienTest);
}

TEST_F(FramePublication, LaReservationFinitDansLaConfigurationDuPoste) {
    Preparer(8443, true, {u"10.0.0.1"}, String(), u"planning");
    Frame->Afficher(Numero, 0, true);
    // The in-process road, over the machine's reservations kept in memory:
    // what the button asks is what gets reserved.
    auto magasin = std::make_shared<plateforme::MagasinConfigHttpSysMemoire>();
    int appels = 0;
    // The reservation is made for the service account: one this machine has.
    DefinirCompteServiceConfigAdminWindows(u"root");
    const auto ancienTest = DefinirTestAdministrateurConfigAdminWindows([] { return true; });
    const auto ancienAfficheur = DefinirAfficheurConfigAdminWindows(
        [&](TWinControl*, const TypeParamConfigAdminWindows& AParametres,
            const RefPtr<ISessionsClientsHttp>&, IAttente*) {
            ++appels;
            TGestionConfigAdminWindows gestion(magasin, true);
            // The poster does nothing, so a pending message would not be displayed later by
            // itself. It is asked for explicitly two lines below, while the local object still
            // exists.
            gestion.DefinirPosteur([] {});
            EXPECT_TRUE(gestion.Configurer(AParametres, nullptr, nullptr));
            gestion.AfficherMessageEnAttente();
        });
    Cliquer(Frame->BtnReserverUrl);
    DefinirAfficheurConfigAdminWindows(ancienAfficheur);
    DefinirTestAdministrateurConfigAdminWindows(ancienTest);
    DefinirCompteServiceConfigAdminWindows(u"velmont");
    ASSERT_EQ(appels, 1);
    // Asserted before the reservation is read by its index. If the configuration failed, the text
    // of the first message box is added to the failure, since it is likely to give the reason.
    ASSERT_EQ(magasin->Contenu().Reservations.size(), 1u)
        << (Boites().empty() ? std::string() : Boites()[0].Texte);
    // Closes the loop with the stored settings: encrypted, 8443 and planning must give exactly
    // this prefix in the store, which is what the previous test could not show from the request
    // alone.
    EXPECT_EQ(magasin->Contenu().Reservations[0].Prefixe, "https://+:8443/planning/");
}

TEST(FramePublicationBouclier, LeBoutonDeReservationDitQuIlDemandeLesDroits) {
    for (const bool administrateur : {false, true}) {
        const auto ancien =
            DefinirTestAdministrateurConfigAdminWindows([=] { return administrateur; });
        TForm forme{nullptr};
        auto* frame = CreerCadre<TFrameParametresPublicationServeurSecondaire>(
            &forme, RefPtr<IGestionBaseUtilisateurs>());
        // The previous function is put back before the shield is checked. The page has therefore
        // asked its question while being created, and a later change of the answer is not needed
        // for the result.
        DefinirTestAdministrateurConfigAdminWindows(ancien);
        EXPECT_EQ(frame->ImageBouclier->Visible(), !administrateur);
        delete frame;
    }
}

TEST_F(FramePublication, LeCadreDuServeurWebMontreSonArticle) {
    Preparer(8080, false, {u"10.0.0.5"});
    // The frame the web server's publication tab makes.
    InscrireCadreParametresPublication();
    RefPtr<IInstanciateurFrameAS> instanciateur =
        RecensementServeurHttp::CreerCadre(CadreServeurHttp::ParametresPublication, *Http);
    ASSERT_NE(instanciateur, nullptr);
    // The smart pointer owns the page and ov is a view of it for the checks. The page goes at the
    // end of the test, before TearDown runs.
    std::unique_ptr<TControl> cadre = instanciateur->CreerFrame(&FormePage);
    auto* ov = dynamic_cast<TFrameOV_ParametresPublicationServeurHttp*>(cadre.get());
    ASSERT_NE(ov, nullptr);
    ov->SetParent(&FormePage);
    EXPECT_EQ(ov->Align(), alClient);
    EXPECT_EQ(ov->NumeroServeurSecondaire(), Numero);
    // Not published: used, the name and addresses fixed.
    EXPECT_EQ(ov->EtatEdition(), 1);
    EXPECT_FALSE(ov->PanelErreur->Visible());
    EXPECT_EQ(Texte(ov->Edit1CRPort), "8080");
    EXPECT_FALSE(ov->Edit1CRNom->Enabled());
    // Each refresh of the entity shows what came back into the copy.
    Service()->ModifierPortTcpEcouteDonnees(Numero, 8090);
    AttendreStocke([](const TypeParametresPublication& p) { return p.PortTcpEcoute == 8090; });
    // The new port is already in the copy, but the page displays it after a refresh, which the
    // test triggers by hand.
    ov->Actualiser();
    EXPECT_EQ(Texte(ov->Edit1CRPort), "8090");

    // A pass while an entry is open over a field leaves the page alone.
    ASSERT_TRUE(ov->Edit1CRPort->Enabled());
    Service()->ModifierPortTcpEcouteDonnees(Numero, 8095);
    AttendreStocke([](const TypeParametresPublication& p) { return p.PortTcpEcoute == 8095; });
    std::string pendant;
    // Tries again every 5 ms until the entry is open, then does its work from inside the event
    // loop that the entry runs. It captures itself and pendant by reference; both are locals that
    // outlive the click during which it runs.
    std::function<void()> observer = [&] {
        QWidget* champ = Champ();
        if (!champ || !TSingletonGestionSaisies::EstEnSaisie()) {
            QTimer::singleShot(5, observer);
            return;
        }
        // The copy now holds 8095 while the page still shows 8090, so a refresh that was not held
        // back would change the caption recorded on the next line.
        ov->Actualiser();
        pendant = Texte(ov->Edit1CRPort);
        TaperTexte(champ, QStringLiteral("8085"));
        // Qualified, because the fixture's own Taper, which takes a list of texts, would hide the
        // free function that sends a key to a widget. The key validates the entry and lets the
        // click return.
        tests::Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
    };
    // Scheduled before the click, since the click does not return until the entry has closed.
    QTimer::singleShot(0, observer);
    Cliquer(ov->Edit1CRPort);
    // 8090 proves the refresh left the page alone; 8095 would mean it had rewritten the fields
    // under the open entry. The value typed by the user, 8085, is then the one stored.
    EXPECT_EQ(pendant, "8090");
    AttendreStocke([](const TypeParametresPublication& p) { return p.PortTcpEcoute == 8085; });
    EXPECT_EQ(Texte(ov->Edit1CRPort), "8085");
}

}  // namespace
}  // namespace vx::tests

namespace vx::tests {
namespace {

// The session of a users base of this process, under the identity the test
// gives it.
class TSessionDroitsEssai
    : public Implements<TObjetInterfacable, ISessionUtilisateur, IAccesseurLectureSessionCourante> {
public:
    TQui* GetQui() override { return Qui.get(); }
    TDictionnaireExtensions* GetExtensions() override { return nullptr; }
    std::int32_t GetModeAcces() override { return 0; }
    // Without an identity there is no current session at all, which is how the test plays a user
    // who is not logged in. Otherwise the object hands itself out, so changing Qui changes the
    // user seen at the next call.
    RefPtr<ISessionUtilisateur> GetSessionCourante() override {
        if (!Qui) return nullptr;
        return RefPtr<ISessionUtilisateur>(static_cast<ISessionUtilisateur*>(this));
    }
    RefPtr<TQui> Qui;
};

TEST(FramePublicationDroits, SeulsLeSuperAdministrateurEtLAffecteLibrePeuventModifier) {
    RefPtr<TSessionDroitsEssai> session = Creer<TSessionDroitsEssai>();
    std::unique_ptr<TBaseXiUTI> base = CreerBaseXi<TBaseXiUTI>(
        5, RefPtr<IAccesseurLectureSessionCourante>(session.get()), nullptr, std::uint8_t{2});
    const PChiffreurBase chiffreur = Creer<TChiffreurBaseEssai>();
    // Every table receives the cipher before the first article is created, so the articles below
    // are all written with it in place.
    for (std::int32_t i = 0; i < base->GetNombreTables(); ++i)
        base->GetTableParRang(i)->SetChiffreurBase(chiffreur);
    RefPtr<TGestionBaseEssai> gestion = Creer<TGestionBaseEssai>(base.get());

    TypeServeurDonnees donnees;
    base->ServeurDonnees->RemplirValeursParDefaut(donnees);
    donnees.GUID = u"{A1B2C3D4-0000-4000-8000-000000000001}";
    donnees.NomSysteme = u"EDT";
    // Created first because its number is needed twice: by the web server's article and by each
    // assignment of a user to a group.
    const std::uint32_t serveurDonnees = base->ServeurDonnees->CreerArticleCS(donnees);
    TypeServeurSecondaire http;
    base->ServeurSecondaire->RemplirValeursParDefaut(http);
    http.GUID = u"{A1B2C3D4-0000-4000-8000-000000000002}";
    http.Genre = GSS_ServeurHttp;
    http.NumeroServeurDonnees = serveurDonnees;
    http.ParametresPublication.AdressesIPLocale = {u"10.0.0.5"};
    const std::uint32_t numero = base->ServeurSecondaire->CreerArticleCS(http);

    // Returns two different keys. The number links the user to an assignment, and the identifier
    // builds the identity of the session. The article is read back after its creation so that the
    // identifier returned is the one the base holds.
    const auto utilisateur = [&](const char16_t* ALogin, TypeFonctionsUtilisateur AFonctions) {
        TypeUtilisateur u;
        base->Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = ALogin;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.FonctionsUtilisateur = AFonctions;
        const std::uint32_t n = base->Utilisateur->CreerArticleCS(u);
        base->Utilisateur->LireExistant(n, u);
        return std::pair{n, u.Ident};
    };
    // Makes a new group for each call and assigns the user to it for this data server. The
    // Synchronise flag of the group is the one thing that differs between the two assigned users,
    // and it decides the result: free may modify, synchronized may not.
    const auto affecter = [&](std::uint32_t AUtilisateur, bool ASynchronise) {
        TypeGroupeUtilisateurs g;
        base->GroupeUtilisateurs->RemplirValeursParDefaut(g);
        g.Nom = ASynchronise ? u"Synchronisé" : u"Libre";
        g.Synchronise = ASynchronise;
        TypeAffectationUtilisateur a;
        base->AffectationUtilisateur->RemplirValeursParDefaut(a);
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = serveurDonnees;
        a.NumeroGroupeUtilisateurs = base->GroupeUtilisateurs->CreerArticleCS(g);
        base->AffectationUtilisateur->CreerArticleCS(a);
    };
    const auto lecteur = utilisateur(u"lecteur", {FU_UtilisateurBase});
    const auto admin = utilisateur(u"admin", {FU_UtilisateurBase, FU_SuperAdministrateur});
    const auto affecte = utilisateur(u"affecte", {FU_UtilisateurBase});
    affecter(affecte.first, false);
    const auto synchronise = utilisateur(u"synchro", {FU_UtilisateurBase});
    affecter(synchronise.first, true);

    TForm forme{nullptr};
    auto* frame = CreerCadre<TFrameParametresPublicationServeurSecondaire>(
        &forme, RefPtr<IGestionBaseUtilisateurs>(gestion.get()));
    frame->SetParent(&forme);
    struct Cas {
        const char* Nom;
        std::optional<std::uint32_t> Ident;
        bool Modifiable;
    };
    // The reader and the two assigned users hold the same basic function, so their different
    // results come from the assignment alone. The administrator has no assignment and is allowed
    // by the added function.
    const Cas cas[] = {
        {"sans session", std::nullopt, false},
        {"lecteur", lecteur.second, false},
        {"super administrateur", admin.second, true},
        {"affecté à un groupe libre", affecte.second, true},
        {"affecté à un groupe synchronisé", synchronise.second, false},
    };
    for (const Cas& c : cas) {
        // The same page serves for the five users. The identity is changed before Afficher, which
        // must work out the rights again each time: the reader's refusal must not survive into the
        // administrator's turn, nor the permission into the last case.
        session->Qui = c.Ident ? RefPtr<TQui>(Creer<TQuiUTI>(
                                     RefPtr<IGestionBaseUtilisateurs>(gestion.get()), *c.Ident))
                               : nullptr;
        frame->Afficher(numero, 0, true);
        EXPECT_EQ(frame->Modifiable(), c.Modifiable) << c.Nom;
        for (TControl* champ :
             {static_cast<TControl*>(frame->Edit1CRPort), static_cast<TControl*>(frame->RB1CRHTTPS),
              static_cast<TControl*>(frame->RBPlusieursCartesReseau),
              static_cast<TControl*>(frame->EditURLServeurExterne),
              static_cast<TControl*>(frame->BtnReserverUrl)})
            EXPECT_EQ(champ->Enabled(), c.Modifiable)
                << c.Nom << " " << Utf16VersUtf8(champ->Name());
        // Nothing a refused user clicks reaches the base: no service is
        // even asked (this base has none).
        if (!c.Modifiable) frame->ProtocoleClick(true);
    }
    // The identity was built over the base's management object, so it is released while that
    // object still exists; the page, built over the same object, follows.
    session->Qui = nullptr;
    delete frame;
}

}  // namespace
}  // namespace vx::tests
