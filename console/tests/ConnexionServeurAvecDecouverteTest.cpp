// The connection frame: what it shows, the events its in-place entries fire
// (address, then port; a new port, an unchanged one, a refused one), and
// the UDP search it opens: the settings and criteria it hands over, the
// chosen server's address (blanks removed from an IP address only) and
// port (none for port 0), the settings handed back to their service
// whether a server was chosen or not, a missing service, and a frame freed
// while the search window is open.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/tests/RechercheUDPNotee.h"
#include "platform/reseau/AdressesSocket.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"

namespace vx::tests {
namespace {

std::string TexteGroupe(const TypeAdresseSocket& AAdresse) {
    const TypeIpv4& a = AAdresse.Adresse;
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
           std::to_string(a[3]);
}

// Only the port and the group are set here; the group is tagged as IPv4, which TexteGroupe relies
// on when it reads the address back.
TypeParametresRechercheUDP Reglages(std::uint16_t APort, TypeIpv4 AGroupe) {
    TypeParametresRechercheUDP p;
    p.PortUdpServeur = APort;
    p.AdresseGroupeMulticast = {TypeAdresseSocket::kFamilleIpv4, AGroupe};
    return p;
}

// The search settings of the console, noting what is stored back, in order.
class TReglagesUdpNotes : public Implements<TObjetInterfacable, IParametresRechercheUDP> {
public:
    // Notes the call, then stores the value, so that a test can check both the order of the calls
    // and what GetParametres would answer next.
    void SetPortUdpServeur(std::uint16_t APort) override {
        Journal.push_back("port " + std::to_string(APort));
        Parametres.PortUdpServeur = APort;
    }
    void SetAdresseGroupeMulticast(const TypeAdresseSocket& AAdresse) override {
        Journal.push_back("groupe " + TexteGroupe(AAdresse));
        Parametres.AdresseGroupeMulticast = AAdresse;
    }
    TypeParametresRechercheUDP GetParametres() override { return Parametres; }
    TypeParametresRechercheUDP GetParametresParDefaut() override { return Defauts; }

    // The starting settings, which the search must receive unchanged. Tests that let the window
    // change them put these same values back before each pass.
    TypeParametresRechercheUDP Parametres = Reglages(21300, {239, 1, 2, 3});
    TypeParametresRechercheUDP Defauts = ParametresRechercheUDPParDefaut();
    std::vector<std::string> Journal;
};

// Holds a frame already showing "serveur-lycee" and port 8292, whose four callbacks all write to
// one list, so a test compares the events and their order at once. The two services are not
// registered at the start: a test that needs the search to open calls Inscrire(true) first.
class CadreConnexion : public SaisieEnPlaceEssai {
protected:
    CadreConnexion() {
        Forme->SetBounds(0, 0, 520, 160);
        Cadre = CreerCadre<TFrame_ConnexionServeurAvecDecouverte>(nullptr);
        Cadre->SetBounds(0, 40, Cadre->Width(), Cadre->Height());
        Cadre->SetParent(Forme.get());
        // The callbacks write to the fixture's own list through this, which holds because the
        // destructor frees the frame before the fixture's members go.
        Cadre->SurChangementAdresse = [this](const String& A) {
            Evenements.push_back("adresse " + Utf16VersUtf8(A));
        };
        Cadre->SurChangementPort = [this](std::uint16_t P) {
            Evenements.push_back("port " + std::to_string(P));
        };
        Cadre->SurFinSaisiePort = [this] { Evenements.push_back("fin saisie port"); };
        Cadre->SurFinAction = [this] { Evenements.push_back("fin action"); };
        // Called once the callbacks are in place, so an event fired by merely showing values would
        // end up in Evenements and be caught by the tests that expect it empty.
        Cadre->Afficher(u"serveur-lycee", 8292, true);
        Pomper();
    }
    // Deleting a null Cadre does nothing, which covers the test that has already freed the frame.
    // The services are taken out of the dictionary while Service and Information still hold them,
    // so no entry is left behind for the next test.
    ~CadreConnexion() override {
        delete Cadre;
        Inscrire(false);
    }

    // The two services the search takes from the dictionary of extensions.
    void Inscrire(bool AInscrire) {
        // Asking for the state already in place does nothing, so the destructor can call
        // Inscrire(false) whether or not the test registered anything.
        if (AInscrire == FInscrits) return;
        FInscrits = AInscrire;
        if (!AInscrire) {
            TSingletonDictionnaireExtensions::SupprimerExtension(IParametresRechercheUDP::IID);
            TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
            return;
        }
        // Filed under the interface's IID as a pointer to that same interface. The fixture's
        // RefPtr keeps the object alive for as long as it is registered.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IParametresRechercheUDP::IID}, static_cast<IParametresRechercheUDP*>(Service.get()));
        TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                            Information.get());
    }

    // Reads the text on screen, whereas Cadre->Port() gives the number: for port 0 the first is ""
    // and the second 0.
    std::string Adresse() const { return Utf16VersUtf8(Cadre->EditAdresseIP->Caption()); }
    std::string Port() const { return Utf16VersUtf8(Cadre->EditPortTCP->Caption()); }

    // Freed by the destructor, so a test that frees it earlier must set it back to null or it
    // would be deleted twice.
    TFrame_ConnexionServeurAvecDecouverte* Cadre = nullptr;
    std::vector<std::string> Evenements;
    RefPtr<TReglagesUdpNotes> Service = Creer<TReglagesUdpNotes>();
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};

private:
    // Whether the two services are in the dictionary at present; Inscrire alone changes it.
    bool FInscrits = false;
};

using Evts = std::vector<std::string>;

// The last argument of Afficher enables or disables the two entries and the search button
// together. The button counts as enabled here although it is not yet visible, since the two states
// are separate.
TEST_F(CadreConnexion, AfficherMontreEtActiveLesValeursEnsemble) {
    EXPECT_EQ(Adresse(), "serveur-lycee");
    EXPECT_EQ(Port(), "8292");
    EXPECT_EQ(Cadre->Port(), 8292);
    EXPECT_TRUE(Cadre->BtnRechercheUDP->Enabled());

    // Port 0 stands for no port and is shown as an empty text, not as "0".
    Cadre->Afficher(u"10.0.0.1", 0, false);
    EXPECT_EQ(Adresse(), "10.0.0.1");
    EXPECT_EQ(Port(), "");
    EXPECT_EQ(Cadre->Port(), 0);
    EXPECT_FALSE(Cadre->EditAdresseIP->Enabled());
    EXPECT_FALSE(Cadre->EditPortTCP->Enabled());
    EXPECT_FALSE(Cadre->BtnRechercheUDP->Enabled());
    // Covers both calls of Afficher, the fixture's and the one above: values set by the owner are
    // not reported back to it.
    EXPECT_TRUE(Evenements.empty());
}

TEST_F(CadreConnexion, LeBoutonDeRechercheNApparaitQueSurDemande) {
    EXPECT_FALSE(Cadre->BtnRechercheUDP->Visible());
    EXPECT_FALSE(Cadre->LabelRechercheUDP->Visible());
    EXPECT_FALSE(Cadre->BtnRechercheUDP->Showing());
    EXPECT_EQ(Cadre->BtnRechercheUDP->ImageRessource(), u"SystemeRechercher");

    // Products and kinds are handed over as bit sets, one bit per value, hence the shifts.
    Cadre->ActiverRechercheUDP(3, 1u << PZX_OV, 1u << GAI_ServeurHttp, false, u"", u"");
    Pomper();
    EXPECT_TRUE(Cadre->BtnRechercheUDP->Showing());
    EXPECT_TRUE(Cadre->LabelRechercheUDP->Showing());
    // Beside its label, with a gap.
    EXPECT_EQ(Cadre->BtnRechercheUDP->Left(),
              Cadre->LabelRechercheUDP->Left() + Cadre->LabelRechercheUDP->Width() + 10);
}

TEST_F(CadreConnexion, LaRechercheRecoitLesReglagesEtLesCriteres) {
    Inscrire(true);
    // Takes the place of the search window and notes what it is given; it must exist before the
    // click.
    TRechercheUDPNotee recherche;
    Cadre->ActiverRechercheUDP(3, 1u << PZX_OV, 1u << GAI_ServeurHttp, true, u"Serveurs",
                               u"Choisissez un serveur");
    Cadre->BtnRechercheUDP->Click();

    // The size is asserted before Appels[0] is read. The click returns when the search is over, so
    // the call is already noted.
    ASSERT_EQ(recherche.Appels.size(), 1u);
    const TRechercheUDPNotee::Appel& a = recherche.Appels[0];
    EXPECT_EQ(a.Parametres, Service->Parametres);
    EXPECT_EQ(a.Defauts, ParametresRechercheUDPParDefaut());
    // Compares pointers: the search must get the very object registered in the dictionary.
    EXPECT_EQ(a.InformationApplication, Information.get());
    EXPECT_TRUE(a.AvecNomBase);
    EXPECT_EQ(a.NombreNumerosVersion, 3);
    EXPECT_EQ(a.Produits, 1u << PZX_OV);
    EXPECT_EQ(a.Genres, 1u << GAI_ServeurHttp);
    // This label is not among the arguments of ActiverRechercheUDP, unlike the title and the
    // instruction checked below it.
    EXPECT_EQ(a.LibelleValider, "Sélectionner");
    EXPECT_EQ(a.Titre, "Serveurs");
    EXPECT_EQ(a.Consigne, "Choisissez un serveur");
}

// A choice is reported in a fixed order, address, then port, then the end of the action. A part
// that brings nothing, port 0 or a blank host, is left out and the value shown before stays.
TEST_F(CadreConnexion, LeServeurChoisiDonneSonAdresseEtSonPort) {
    Inscrire(true);
    struct Cas {
        const char16_t* Hote;
        std::uint16_t PortTCP;
        Evts Attendus;
        std::string Adresse;
        std::string Port;
    } const cas[] = {
        // Blanks are no part of an IP address.
        {u" 10.1.2.3 ", 8300, {"adresse 10.1.2.3", "port 8300", "fin action"}, "10.1.2.3", "8300"},
        {u" fe80:: 1 ", 8300, {"adresse fe80::1", "port 8300", "fin action"}, "fe80::1", "8300"},
        // A name keeps them: what was found is what the owner sees.
        {u"salle des profs",
         8300,
         {"adresse salle des profs", "port 8300", "fin action"},
         "salle des profs",
         "8300"},
        // No port: the address alone changes.
        {u"10.1.2.3", 0, {"adresse 10.1.2.3", "fin action"}, "10.1.2.3", "8292"},
        // Nothing but blanks: no address either.
        {u"   ", 0, {"fin action"}, "serveur-lycee", "8292"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Hote));
        Cadre->Afficher(u"serveur-lycee", 8292, true);
        Evenements.clear();
        TRechercheUDPNotee recherche;
        recherche.Choix = TRechercheUDPNotee::Serveur(c.Hote, c.PortTCP);
        Cadre->ActiverRechercheUDP(3, 0, 0, false, u"", u"");
        Cadre->BtnRechercheUDP->Click();
        EXPECT_EQ(Evenements, c.Attendus);
        EXPECT_EQ(Adresse(), c.Adresse);
        EXPECT_EQ(Port(), c.Port);
    }
    // The boxes are not cleared between rows, so this covers the whole table: taking over a found
    // server shows no message.
    EXPECT_TRUE(Boites->Boites.empty());
}

// With an empty host name the frame falls back on the socket address of the answer, written as
// text. The port there comes from PortTCP, not from the socket address.
TEST_F(CadreConnexion, UnServeurSansNomDHoteDonneLAdresseQuiARepondu) {
    Inscrire(true);
    TypeAffichageServeurUDP serveur = TRechercheUDPNotee::Serveur(u"", 8300);
    int longueur = 0;
    // Fills the socket address from the text. If this failed there would be no address to fall
    // back on, so the test stops here.
    ASSERT_TRUE(plateforme::TexteEnAdresseSocket(AF_INET, "10.1.2.9", serveur.Adresse, longueur));
    TRechercheUDPNotee recherche;
    recherche.Choix = serveur;
    Cadre->ActiverRechercheUDP(3, 0, 0, false, u"", u"");
    Cadre->BtnRechercheUDP->Click();
    // The new port goes with the address it was found at, not with the
    // one shown before.
    EXPECT_EQ(Evenements, (Evts{"adresse 10.1.2.9", "port 8300", "fin action"}));
    EXPECT_EQ(Adresse(), "10.1.2.9");
    EXPECT_EQ(Port(), "8300");
}

// The settings go back to the service in both cases, before any thought of a server: what the user
// changed in the window is kept even when the search is given up.
TEST_F(CadreConnexion, LesReglagesDeLaFenetreSontRendusAvecOuSansChoix) {
    Inscrire(true);
    // Activated once for two searches, so this also shows that a click leaves the frame ready for
    // the next one.
    Cadre->ActiverRechercheUDP(3, 0, 0, false, u"", u"");
    for (const bool choix : {false, true}) {
        SCOPED_TRACE(choix ? "choix" : "sans choix");
        // The first pass stores 21400 in the service; without this the second would start from the
        // settings already changed.
        Service->Parametres = Reglages(21300, {239, 1, 2, 3});
        Service->Journal.clear();
        Evenements.clear();
        TRechercheUDPNotee recherche;
        // As the user changed them in the window.
        recherche.ParametresRendus = Reglages(21400, {239, 4, 5, 6});
        if (choix) recherche.Choix = TRechercheUDPNotee::Serveur(u"10.1.2.3", 8300);
        Cadre->BtnRechercheUDP->Click();
        // The port first, then the group.
        EXPECT_EQ(Service->Journal, (Evts{"port 21400", "groupe 239.4.5.6"}));
        // Without a choice the end of the action is still reported, so the owner learns that the
        // window closed.
        const Evts attendus =
            choix ? Evts{"adresse 10.1.2.3", "port 8300", "fin action"} : Evts{"fin action"};
        EXPECT_EQ(Evenements, attendus);
    }
}

// Inscrire is not called, so the dictionary has no settings to give. A server is ready to be
// chosen all the same: had the window opened, its address would appear in the events.
TEST_F(CadreConnexion, SansServiceDeReglagesLaRechercheNeFaitRien) {
    TRechercheUDPNotee recherche;
    recherche.Choix = TRechercheUDPNotee::Serveur(u"10.1.2.3", 8300);
    Cadre->ActiverRechercheUDP(3, 0, 0, false, u"", u"");
    EXPECT_NO_THROW(Cadre->BtnRechercheUDP->Click());
    EXPECT_TRUE(recherche.Appels.empty());
    // Not even "fin action" is fired, unlike a search that opens and is closed without a choice.
    EXPECT_TRUE(Evenements.empty());
    EXPECT_EQ(Adresse(), "serveur-lycee");
}

TEST_F(CadreConnexion, UnCadreLiberePendantLaRechercheNEstPlusTouche) {
    Inscrire(true);
    TRechercheUDPNotee recherche;
    recherche.Choix = TRechercheUDPNotee::Serveur(u"10.1.2.3", 8300);
    recherche.ParametresRendus = Reglages(21400, {239, 4, 5, 6});
    // Frees the frame while its own click handler is still running, as a window closed by its
    // owner during the search would. Setting Cadre to null keeps the destructor from freeing it
    // again.
    recherche.PendantRecherche = [this] {
        delete Cadre;
        Cadre = nullptr;
    };
    Cadre->ActiverRechercheUDP(3, 0, 0, false, u"", u"");
    // A local copy, because the callback sets the member to null during the call. It dangles once
    // the handler returns and must not be used after that.
    TFrame_ConnexionServeurAvecDecouverte* cadre = Cadre;
    cadre->BtnRechercheUDPClick();
    // The choice and the end of the action are both dropped: reporting them would mean reading
    // callbacks that belonged to the freed frame.
    EXPECT_TRUE(Evenements.empty());
    // The settings are the service's, which outlives the frame.
    EXPECT_EQ(Service->Journal, (Evts{"port 21400", "groupe 239.4.5.6"}));
}

// An in-place port entry on the port shown: ATape typed (nothing when
// empty), then AFin.
struct CasPort {
    const char* Nom;
    const char* Tape;
    Qt::Key Fin;
    Evts Attendus;
    std::string Port;
    // The number of message boxes the entry must raise, a warning included.
    std::size_t Boites;
};

// Three events tell three things apart: "port" for a new value, "fin saisie port" for an accepted
// entry, "fin action" for any end. Typing 8300 and Enter gives all three, Enter on 8292 the last
// two, Escape the last alone.
TEST_F(CadreConnexion, LaSaisieDuPortNeSignaleQueCeQuiAChange) {
    const CasPort cas[] = {
        {"nouveau",
         "8300",
         Qt::Key_Return,
         {"port 8300", "fin saisie port", "fin action"},
         "8300",
         0},
        // Accepted as it is: nothing changed, but the entry ended.
        {"inchangé", "", Qt::Key_Return, {"fin saisie port", "fin action"}, "8292", 0},
        {"abandonné", "8300", Qt::Key_Escape, {"fin action"}, "8292", 0},
        // Accepted with its warning.
        {"réservé", "80", Qt::Key_Return, {"port 80", "fin saisie port", "fin action"}, "80", 1},
    };
    for (const CasPort& c : cas) {
        SCOPED_TRACE(c.Nom);
        Cadre->Afficher(u"serveur-lycee", 8292, true);
        Evenements.clear();
        Boites->Boites.clear();
        // With nothing to type, the end key is the first step and acts on the port as shown.
        if (*c.Tape) {
            // The steps are lined up before the click, since the click opens the entry and returns
            // once it is closed. For the same reason the lambdas can capture the row by reference.
            // A failed ASSERT here leaves the lambda, not the test, and the steps after it still
            // run.
            Puis([&] {
                ASSERT_NE(Champ(), nullptr) << "no entry over the port";
                Champ()->SelectAll();
                TaperTexte(QString::fromUtf8(c.Tape));
            });
        }
        Puis([&] { Touche(c.Fin); });
        // Opens the entry and plays the steps above; the events and the text can be checked as
        // soon as it returns.
        Cadre->EditPortTCP->Click();
        EXPECT_EQ(Evenements, c.Attendus);
        EXPECT_EQ(Port(), c.Port);
        EXPECT_EQ(Boites->Boites.size(), c.Boites);
    }
}

// 70000 is above 65535, so Enter brings up the message and leaves the entry open; Escape is then
// needed to close it. The end is that of an abandoned entry: "fin action" alone and the port still
// 8292.
TEST_F(CadreConnexion, UnPortHorsBornesEstRefuseParLaSaisie) {
    Puis([&] {
        ASSERT_NE(Champ(), nullptr);
        Champ()->SelectAll();
        TaperTexte("70000");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] { Touche(Qt::Key_Escape); });
    Cadre->EditPortTCP->Click();
    ASSERT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(Boites->Boites[0].Texte, "Le nombre saisi doit être compris entre 1 et 65535.");
    EXPECT_EQ(Evenements, (Evts{"fin action"}));
    EXPECT_EQ(Cadre->Port(), 8292);
}

// One click leads through both entries: accepting the address opens the port's entry by itself.
// "fin action" therefore comes once, after the port, and not between the two.
TEST_F(CadreConnexion, LAdresseSaisieEstSuivieDeLaSaisieDuPort) {
    Puis([&] {
        ASSERT_NE(Champ(), nullptr) << "no entry over the address";
        Champ()->SelectAll();
        // The blanks around the address are removed before it is reported and shown, as they are
        // for an IP address found by the search.
        TaperTexte("  10.0.0.7 ");
    });
    // Tab as well as Enter goes on to the port.
    Puis([&] { Touche(Qt::Key_Tab, "\t"); });
    Puis([&] {
        ASSERT_NE(Champ(), nullptr) << "no entry over the port";
        Champ()->SelectAll();
        TaperTexte("8300");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    Cadre->EditAdresseIP->Click();
    EXPECT_EQ(Evenements, (Evts{"adresse 10.0.0.7", "port 8300", "fin saisie port", "fin action"}));
    EXPECT_EQ(Adresse(), "10.0.0.7");
    EXPECT_EQ(Port(), "8300");
}

// Escape on the address stops the chain before the port's entry opens. No "fin action" follows,
// whereas Escape on the port does fire it.
TEST_F(CadreConnexion, UneAdresseAbandonneeNeSignaleRien) {
    Puis([&] {
        ASSERT_NE(Champ(), nullptr);
        TaperTexte("autre");
    });
    Puis([&] { Touche(Qt::Key_Escape); });
    Cadre->EditAdresseIP->Click();
    EXPECT_TRUE(Evenements.empty());
    EXPECT_EQ(Adresse(), "serveur-lycee");
    // Had the port's entry opened after all, it would still be in progress here.
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

}  // namespace
}  // namespace vx::tests
