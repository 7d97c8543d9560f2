// The "Connexion des internautes" page against the test server's web
// server: each space's address and that of its mobile version from the
// publication's settings, "Personnaliser" and the page names typed in
// place reaching the server, nothing changeable while published, absent
// spaces hidden, and the two history options.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/adressesconnexion/FrameAS_ParametresAdresseConnexion.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/tests/PageServeurHttpEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

using Frame = TFrameAS_ParametresAdresseConnexion;

// The fixture adds row and caption shorthands to the page's base fixture, and a way to type in an
// entry that isn't open yet. Taper must be called before the click that opens the entry: it only
// queues the typing, which Etape then does from the event loop.
class FrameAdresseConnexion : public TestPageServeurHttpDe<Frame> {
protected:
    void SetUp() override {
        TestPageServeurHttpDe::SetUp();
        // A fatal failure in the base SetUp returns from that method alone, so a null server is
        // checked here before the page is sized.
        if (!Serveur) return;
        Page.SetBounds(0, 0, 840, 520);
    }

    IServiceASPublicationServeurHttp& ServicePublication() {
        return *Serveur->GetService<IServiceASPublicationServeurHttp>();
    }
    // The row is looked up in the current Cadre at each use; don't keep the reference across a
    // call to Ouvrir.
    Frame::ControlesRangee& R(Frame::Rangee A) { return Cadre->Rangees[A]; }
    static std::string Texte(const TControl* AControle) {
        return Utf16VersUtf8(AControle->Caption());
    }
    // Once the next in-place entry is open: the key AAvant (none: 0), the
    // text typed, then Enter.
    void Taper(QString ATexte, Qt::Key AAvant = Qt::Key(0)) {
        // The text and key are kept in members because Etape runs after this method has returned.
        // A second call made before the first entry is typed would replace both.
        FTexte = std::move(ATexte);
        FAvant = AAvant;
        FTours = 0;
        // The zero delay queues the first attempt, which runs once events are processed again, not
        // during this call.
        QTimer::singleShot(0, [this] { Etape(); });
    }
    void Etape() {
        // One attempt to type. It needs a control in entry, a window found from that control's
        // handle, and a state still at esInit; if one is absent it tries again later.
        const auto controle = TSingletonGestionSaisies::ControleEnSaisie();
        IFenetreInscrite* fenetre = controle ? TrouverFenetre(controle->GetHandle()) : nullptr;
        if (!fenetre || TSingletonGestionSaisies::EtatSaisie() != esInit) {
            // Attempts are limited so that an entry that doesn't open can't keep the timer going
            // for good: 499 retries at 5 ms, about 2.5 seconds. After that nothing is typed, and
            // the caller's expectations report it.
            if (++FTours < 500) QTimer::singleShot(5, [this] { Etape(); });
            return;
        }
        QWidget* champ = fenetre->WidgetFenetre();
        // The qualification is required: the member Taper hides the namespace's function of the
        // same name. The key goes with an empty text, so End or Home moves the caret without
        // adding a character.
        if (FAvant != Qt::Key(0)) tests::Taper(champ, FAvant, QString());
        tests::TaperTexte(champ, FTexte);
        // Enter closes the entry and validates the text, which lets the checks after the click
        // read the final name.
        tests::Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
    }

private:
    QString FTexte;
    Qt::Key FAvant = Qt::Key(0);
    // Attempts made since the last Taper, which sets it back to 0.
    int FTours = 0;
};

TEST_F(FrameAdresseConnexion, LesAdressesParDefautDesEspacesEtDeLeurVersionMobile) {
    Ouvrir();
    // The leading space belongs to the caption, so the expected texts carry it too.
    EXPECT_EQ(Texte(R(Frame::rEnseignants).Adresse), " http://NomDeDomaine/enseignant");
    EXPECT_EQ(Texte(R(Frame::rEnseignants).AdresseMobile),
              " http://NomDeDomaine/mobile.enseignant");
    // The home page has an empty name, so its address stops at the slash and its mobile form is
    // "mobile" without the dot that "mobile.enseignant" has.
    EXPECT_EQ(Texte(R(Frame::rAccueil).Adresse), " http://NomDeDomaine/");
    EXPECT_EQ(Texte(R(Frame::rAccueil).AdresseMobile), " http://NomDeDomaine/mobile");
    EXPECT_EQ(Texte(R(Frame::rInvites).Adresse), " http://NomDeDomaine/invite");
    // The guests have no mobile version; the pointer itself is null, so code that goes through the
    // rows must test AdresseMobile before using it.
    EXPECT_EQ(R(Frame::rInvites).AdresseMobile, nullptr);
    EXPECT_EQ(Texte(R(Frame::rEnseignants).Libelle), "Espace Enseignants :");
    EXPECT_EQ(Texte(R(Frame::rEnseignants).LibelleMobile), "Version mobile :");
    EXPECT_EQ(Texte(R(Frame::rSecretariat).Libelle), "Espace Secrétariat :");
    EXPECT_EQ(Texte(R(Frame::rEnseignants).Personnaliser), "Personnaliser");
    EXPECT_EQ(Utf16VersUtf8(Cadre->PanelTitre->Caption()), "Adresses de connexion des internautes");
    EXPECT_EQ(Texte(Cadre->CheckBoxAutoriserVelmont),
              "Rendre l'historique accessible aux services d'assistance d'VELMONT");
    // Nothing chosen on a fresh server: every name shown, none typable.
    for (const Frame::ControlesRangee& r : Cadre->Rangees) {
        // An unticked box leaves the name disabled, while the box stays enabled: that is how the
        // user makes the name typable.
        EXPECT_FALSE(r.Personnaliser->Checked());
        EXPECT_TRUE(r.Personnaliser->Enabled());
        EXPECT_FALSE(r.EditNomPage->Enabled());
    }
    // The default name is displayed although it can't be edited.
    EXPECT_EQ(Texte(R(Frame::rParents).EditNomPage), "parent");
}

// Each case changes the publication's settings through the function given to Ouvrir, then compares
// the teachers' address, which shows the scheme, host, port, root and page name in one text.
TEST_F(FrameAdresseConnexion, LeSchemaLePortLaRacineEtLAdressePubliqueFontLaBase) {
    struct Cas {
        const char* Nom;
        ReglagesPublicationEssai Reglages;
        const char* Enseignants;
    };
    const std::vector<Cas> cas = {
        {"HTTPS 443",
         [](IServiceASPublicationServeurHttp& s) {
             // 443 is the usual port of HTTPS, so the address leaves it out.
             s.SetSecurise(true);
             s.SetPortEcoute(443);
         },
         " https://NomDeDomaine/enseignant"},
        {"HTTPS 80",
         [](IServiceASPublicationServeurHttp& s) {
             // 80 is left out only with plain HTTP. Under HTTPS it must appear, hence ":80" in the
             // expected address.
             s.SetSecurise(true);
             s.SetPortEcoute(80);
         },
         " https://NomDeDomaine:80/enseignant"},
        {"racine 8080",
         [](IServiceASPublicationServeurHttp& s) {
             // The scheme is set back explicitly so that this case doesn't depend on the HTTPS
             // ones before it. Port and root then both appear, in that order, ahead of the page
             // name.
             s.SetSecurise(false);
             s.SetPortEcoute(8080);
             s.SetRacine(u"planning");
         },
         " http://NomDeDomaine:8080/planning/enseignant"},
        {"publique",
         [](IServiceASPublicationServeurHttp& s) {
             // A public address replaces scheme, host, port and root together: neither 8080 nor
             // "planning" is expected. Its final slash isn't doubled when "enseignant" is added.
             s.SetAdressePublique(u"https://edt.exemple.fr/ov/");
         },
         " https://edt.exemple.fr/ov/enseignant"},
    };
    for (const Cas& c : cas) {
        // The case's name goes with a failure, as all cases share the same expectation.
        SCOPED_TRACE(c.Nom);
        Ouvrir(c.Reglages);
        EXPECT_EQ(Texte(R(Frame::rEnseignants).Adresse), c.Enseignants);
    }
}

TEST_F(FrameAdresseConnexion, DecocherPersonnaliserSurLAccueilRemetLeNomVide) {
    ASSERT_TRUE(Serveur->GetService<IServiceASPublicationEspacesOV>() != nullptr);
    // The flag and the name are two separate settings, and both are set on the server before the
    // page opens so that it starts from a customised home page.
    Serveur->GetService<IServiceASPublicationEspacesOV>()->SetPreciserNomPageAccueil(true);
    Serveur->GetService<IServiceASPublicationEspacesOV>()->SetNomPageAccueil(u"edt");
    Ouvrir();
    ASSERT_TRUE(R(Frame::rAccueil).Personnaliser->Checked());
    EXPECT_TRUE(R(Frame::rAccueil).EditNomPage->Enabled());
    EXPECT_EQ(Texte(R(Frame::rAccueil).Adresse), " http://NomDeDomaine/edt");
    // With a name, the home page follows the general form again: "mobile." and then "edt".
    EXPECT_EQ(Texte(R(Frame::rAccueil).AdresseMobile), " http://NomDeDomaine/mobile.edt");

    // Unticking does three things at once: it disables the entry, empties the name and recomputes
    // both addresses.
    Cliquer(R(Frame::rAccueil).Personnaliser);
    EXPECT_FALSE(R(Frame::rAccueil).Personnaliser->Checked());
    EXPECT_FALSE(R(Frame::rAccueil).EditNomPage->Enabled());
    EXPECT_EQ(Texte(R(Frame::rAccueil).EditNomPage), "");
    EXPECT_EQ(Texte(R(Frame::rAccueil).Adresse), " http://NomDeDomaine/");
    EXPECT_EQ(Texte(R(Frame::rAccueil).AdresseMobile), " http://NomDeDomaine/mobile");
    // Both reached the server; no other space changed.
    Espaces->Actualiser();
    // Espaces holds values read earlier, so it had to be refreshed for this to show what the
    // server now has and not what the page displays.
    EXPECT_FALSE(Espaces->PreciserNomsEspaces().PreciserNomPageAccueil);
    EXPECT_EQ(Espaces->NomsEspaces().NomPageAccueil, String());
    EXPECT_EQ(Espaces->NomsEspaces().NomEspaceEnseignants, String(u"enseignant"));
    // No message was shown, so the server refused neither change.
    EXPECT_TRUE(Vus.Vus().empty());

    // Checked again: typable, showing the cached name; the name is left.
    Cliquer(R(Frame::rAccueil).Personnaliser);
    EXPECT_TRUE(R(Frame::rAccueil).EditNomPage->Enabled());
    Espaces->Actualiser();
    EXPECT_TRUE(Espaces->PreciserNomsEspaces().PreciserNomPageAccueil);
    EXPECT_EQ(Espaces->NomsEspaces().NomPageAccueil, String());
}

TEST_F(FrameAdresseConnexion, UnNomTapeEstEpureAvantDePartir) {
    // Without this flag the name would be disabled and the click below would open no entry.
    Serveur->GetService<IServiceASPublicationEspacesOV>()->SetPreciserNomEspaceParents(true);
    Ouvrir();
    ASSERT_TRUE(R(Frame::rParents).EditNomPage->Enabled());
    // Blanks and "/" are dropped as they are typed (the server would
    // refuse them).
    Taper(QStringLiteral("mes parents/2"));
    // The click opens the entry, and the typing queued just before then fills it.
    Cliquer(R(Frame::rParents).EditNomPage);
    // "mes parents/2" loses its blank and its slash and becomes "mesparents2".
    EXPECT_EQ(Texte(R(Frame::rParents).EditNomPage), "mesparents2");
    EXPECT_EQ(Texte(R(Frame::rParents).Adresse), " http://NomDeDomaine/mesparents2");
    Espaces->Actualiser();
    EXPECT_EQ(Espaces->NomsEspaces().NomEspaceParents, String(u"mesparents2"));
    EXPECT_TRUE(Vus.Vus().empty());

    // A text that reaches the entry with blanks at its ends loses them.
    struct Cas {
        // The caption present before the entry opens, then the key that places the caret, the text
        // typed and the name expected on the server.
        const char16_t* Avant;
        Qt::Key Touche;
        const char* Tape;
        const char* Envoye;
    };
    // The first case goes from " ab" to " abc" and is sent as "abc". The second puts "x" ahead of
    // "ab" and its trailing blank and tab, and is sent as "xab".
    for (const Cas& c :
         {Cas{u" ab", Qt::Key_End, "c", "abc"}, Cas{u"ab \t", Qt::Key_Home, "x", "xab"}}) {
        SCOPED_TRACE(c.Envoye);
        // Setting the caption from code bypasses the filter on typed characters, so the blanks can
        // only be removed when the entry is validated.
        R(Frame::rParents).EditNomPage->SetCaption(c.Avant);
        Taper(QString::fromUtf8(c.Tape), c.Touche);
        Cliquer(R(Frame::rParents).EditNomPage);
        EXPECT_EQ(Texte(R(Frame::rParents).EditNomPage), c.Envoye);
        Espaces->Actualiser();
        EXPECT_EQ(Utf16VersUtf8(Espaces->NomsEspaces().NomEspaceParents), c.Envoye);
    }
    EXPECT_TRUE(Vus.Vus().empty());
}

TEST_F(FrameAdresseConnexion, PublieRienNEstModifiable) {
    // The guests' name would be typable if the server weren't published, so finding it disabled
    // below is the effect of publication and not of an unticked box.
    Serveur->GetService<IServiceASPublicationEspacesOV>()->SetPreciserNomEspaceInvites(true);
    ASSERT_TRUE(Commande({essai::kCommandeBaseChargee, "1"}));
    ServicePublication().Publier();
    Ouvrir();
    // The rest of the test means nothing if the publication didn't start, so it stops here in that
    // case.
    ASSERT_TRUE(Publication->Infos().Publie);
    for (const Frame::ControlesRangee& r : Cadre->Rangees) {
        EXPECT_FALSE(r.Personnaliser->Enabled());
        EXPECT_FALSE(r.EditNomPage->Enabled());
    }
    // Neither a click on the name nor a direct call opens an entry.
    Cadre->EditNomPageClick(Frame::rInvites);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());

    // Stopped: the next refresh gives the controls back.
    ServicePublication().ArreterPublication();
    // Lire brings the server's new state into the client's objects and Cadre->Actualiser then
    // displays it; in the opposite order the page would show the old state.
    Lire();
    Cadre->Actualiser();
    EXPECT_TRUE(R(Frame::rInvites).Personnaliser->Enabled());
    EXPECT_TRUE(R(Frame::rInvites).EditNomPage->Enabled());
    // Stopping gives back only what the boxes allow: the teachers' box is unticked, so their name
    // stays disabled.
    EXPECT_FALSE(R(Frame::rEnseignants).EditNomPage->Enabled());
}

TEST_F(FrameAdresseConnexion, LesEspacesAbsentsCachentLeurRangee) {
    // The three values stand for students, parents and companies, in that order; here only the
    // parents are present.
    ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, "0", "1", "0"}));
    Ouvrir();
    EXPECT_FALSE(R(Frame::rEtudiants).Libelle->Visible());
    EXPECT_FALSE(R(Frame::rEtudiants).EditNomPage->Visible());
    EXPECT_FALSE(R(Frame::rEtudiants).AdresseMobile->Visible());
    EXPECT_FALSE(R(Frame::rEntreprise).Personnaliser->Visible());
    EXPECT_TRUE(R(Frame::rParents).Adresse->Visible());
    EXPECT_TRUE(R(Frame::rInvites).Adresse->Visible());
    // The rows below a hidden one take its place: the guests right under
    // the ushers.
    EXPECT_LT(R(Frame::rInvites).Libelle->Top() - R(Frame::rAppariteur).Libelle->Top(), 40);

    // Both refreshes are needed: the first reads the spaces again, the second lays the rows out
    // from them.
    ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, "1", "1", "1"}));
    Espaces->Actualiser();
    Cadre->Actualiser();
    EXPECT_TRUE(R(Frame::rEtudiants).Libelle->Visible());
    EXPECT_TRUE(R(Frame::rEntreprise).Personnaliser->Visible());
    // The guests' row has moved down again, below the last line of the students' row.
    EXPECT_GT(R(Frame::rInvites).Libelle->Top(), R(Frame::rEtudiants).AdresseMobile->Top());
}

// The lines between the parts and the rows show in a window without a
// skin (on the page's background), as many as there are gaps between
// shown rows, and take the skin's dark colour once a skin reaches them.
TEST_F(FrameAdresseConnexion, LesLignesDeSeparationSeVoient) {
    struct Cas {
        const char* Espaces;  // students, parents, companies
        std::size_t Lignes;   // the options' line, then one between rows
    };
    // With the options' line taken off, 7 leaves 6 lines between rows and 5 leaves 4.
    for (const Cas c : {Cas{"1", 7}, Cas{"0", 5}}) {
        SCOPED_TRACE(c.Espaces);
        ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, c.Espaces, c.Espaces, c.Espaces}));
        Ouvrir();
        // Pending events are run first so that the layout and painting are done before the image
        // is taken.
        Pomper();
        const QImage image = Page.Widget()->grab().toImage();
        std::size_t vues = 0;
        for (TVXSkinPanel* s : Cadre->Separateurs) {
            // A hidden separator is neither measured nor counted.
            if (!s->Visible()) continue;
            ++vues;
            SCOPED_TRACE(Utf16VersUtf8(s->Name()));
            // The image covers the whole page, so the middle of the line is converted from the
            // separator's coordinates to the page's.
            const QPoint milieu =
                s->Widget()->mapTo(Page.Widget(), QPoint(s->Width() / 2, s->Height() / 2));
            const QRgb ligne = image.pixel(milieu);
            // The background is sampled three pixels above the line, in the same column, so the
            // comparison is local to each separator.
            const QRgb fond = image.pixel(milieu.x(), milieu.y() - 3);
            // The sum of the three channel differences runs from 0 to 765. A grey of 200 on white
            // gives 3 x 55 = 165 and passes; a grey of 205 gives 150 and fails.
            const int ecart = std::abs(qRed(ligne) - qRed(fond)) +
                              std::abs(qGreen(ligne) - qGreen(fond)) +
                              std::abs(qBlue(ligne) - qBlue(fond));
            EXPECT_GT(ecart, 150) << std::hex << ligne << " on " << fond;
            EXPECT_GT(s->Width(), Cadre->Width() / 2);
        }
        EXPECT_EQ(vues, c.Lignes);
    }
    auto* skin = new TVXSkinData(&Page);
    // The colours are set before the frame receives the skin, so the separators find them at once.
    skin->AffecterJeuCouleurs(JeuCouleursIdentite);
    Cadre->SetVXSkinData(skin);
    // Hidden separators aren't skipped here: they must have the colour too, as they can be shown
    // later.
    for (TVXSkinPanel* s : Cadre->Separateurs)
        EXPECT_EQ(s->Color(), JeuCouleursIdentite.CouleurFoncee);
}

TEST_F(FrameAdresseConnexion, LesOptionsDHistorique) {
    Ouvrir();
    // The box must start unticked for the click below to ask for true, the value the server
    // refuses.
    ASSERT_FALSE(Cadre->CheckBoxAutoriserVelmont->Checked());
    // One call: refused, its message shown once; a second sending would
    // have gone through and changed the server's value.
    ASSERT_TRUE(Refuser("SetAutoriserLogADistance", "Option verrouillée."));
    Cliquer(Cadre->CheckBoxAutoriserVelmont);
    // The whole list is compared, so a second message would fail as surely as a missing one.
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Option verrouillée.", "", tmsErreur}}));
    Publication->Actualiser();
    EXPECT_FALSE(Publication->Infos().AutoriserLogADistance);
    // The expected refusal is forgotten so that the later checks for an empty list cover only what
    // follows.
    Vus.Oublier();

    // The box is put back to the server's value after the refusal; the next click then ticks it
    // again.
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->CheckBoxAutoriserVelmont->Checked());
    Cliquer(Cadre->CheckBoxAutoriserVelmont);
    Cliquer(Cadre->CheckBox_ActiverLogs);
    Lire();
    EXPECT_TRUE(Publication->Infos().AutoriserLogADistance);
    EXPECT_TRUE(Espaces->InfosEspaces().OptionActiverLesLogs);
    EXPECT_TRUE(Vus.Vus().empty());

    // Changed elsewhere: a refresh shows both, sending nothing (armed
    // refusals would be met).
    ServicePublication().SetAutoriserLogADistance(false);
    Serveur->GetService<IServiceASPublicationEspacesOV>()->SetOptionActiverLesLogs(false);
    // The new values are read before the refusals are armed, so the refresh below has both boxes
    // to change from ticked to unticked.
    Lire();
    ASSERT_TRUE(Refuser("SetAutoriserLogADistance", "Option verrouillée."));
    ASSERT_TRUE(Refuser("SetOptionActiverLesLogs", "Option verrouillée."));
    // Changing a box from code must not be taken for a user's click: if it sent the value, an
    // armed refusal would put a message in the list.
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->CheckBoxAutoriserVelmont->Checked());
    EXPECT_FALSE(Cadre->CheckBox_ActiverLogs->Checked());
    EXPECT_TRUE(Vus.Vus().empty());
}

}  // namespace
}  // namespace vx::tests
