/*
 * Drives the certificate import, view and choice dialogs through their real modal calls, with
 * scripted clicks and keys instead of a user. The base fixture registers a Qt loop, the window
 * system, the dialogs, a scripted file choice and an observer that is told of the boxes shown. A
 * test first stores its steps in Etapes, then makes the blocking call; the observer plays the
 * steps from zero-delay timers inside the box's modal loop. Steps copy what they see into the
 * test's locals, which are checked once the call has returned, along with the contents of the
 * certificate store.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"
#include "ui/forms/certificats/VXAffichageCertificat.h"
#include "ui/forms/certificats/VXChoixCertificat.h"
#include "ui/forms/certificats/VXImportCertificat.h"
#include "ui/forms/tests/CertificatsEssai.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using Action = std::function<void(TVXCustomBoiteDeDialogue&)>;

// The dialogs as the screens call them, with the file chooser answering
// CheminChoisi and every box acted on by AgirSurBoite once it is up.
class DialoguesCertificats : public tests::TCertificatsEssai {
protected:
    DialoguesCertificats() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        ReglerEchange(&DefinirDialoguesCertificats, CreerDialoguesCertificats());
        // Reads CheminChoisi at the moment of the call, so a test may change the path between two
        // imports. The title and filter are kept because the chooser is the only place where they
        // can be seen.
        ReglerEchange(&DefinirChoixFichierCertificat,
                      ChoixFichierCertificat([this](const String& ATitre, const String& AFiltre) {
                          TitreChoix = ATitre;
                          FiltreChoix = AFiltre;
                          return CheminChoisi;
                      }));
        ReglerEchange(&DefinirObservateurBoitesCertificats,
                      ObservateurBoiteCertificat(
                          [this](TVXCustomBoiteDeDialogue& ABoite) { Observer(ABoite); }));
    }
    ~DialoguesCertificats() override {
        // Gives steps still queued their turn while the fixture's members exist. The flag may drop
        // only after this, since the timers test it before they touch anything else.
        tests::Pomper();
        *FVivant = false;
    }

    // Runs the steps on the shown box, one per turn of its modal loop, so
    // that the close a click asks for is granted or refused before the next
    // step. A box the steps left open is closed by its frame and noted in
    // ResteeOuverte, so that no test hangs.
    void Observer(TVXCustomBoiteDeDialogue& ABoite) {
        // Runs on over the whole test and is not reset between calls, so a loop of cases is
        // checked by its total.
        ++BoitesMontrees;
        Suivante(ABoite, Etapes, 0);
    }
    // Plays step i, then queues itself for i + 1. A list of n steps takes n + 1 timers: with two
    // steps, i = 0 and i = 1 act and i = 2 finds the list used up and checks that the box was
    // closed. The list is passed by value, so each queued timer owns its copy and a test may
    // reassign Etapes without disturbing it.
    void Suivante(TVXCustomBoiteDeDialogue& ABoite, std::vector<Action> AEtapes, std::size_t i) {
        // The first step runs once the modal loop is up; the next ones only
        // while the box's window lives (a step may have closed it). None
        // runs once the box is freed (its test may have ended).
        QPointer<QWidget> fenetre = ABoite.Widget();
        QTimer::singleShot(0, [this, &ABoite, AEtapes, i, fenetre, vivant = FVivant] {
            // Must come first: the lambda also holds the fixture and the box by address, and
            // either may be gone by now. The flag is reached through the lambda's own shared_ptr
            // copy, so reading it needs neither.
            if (!*vivant) return;
            const std::vector<TCustomForm*> vivantes = FormesVivantes();
            // Compares addresses only, without reading through ABoite, which could already refer
            // to a freed box. Any use of the box has to stay below this line.
            if (std::find(vivantes.begin(), vivantes.end(), &ABoite) == vivantes.end()) return;
            // The QPointer turns null by itself when the widget is destroyed. Step 0 is exempt
            // from this test, as its window was noted before the modal loop was up.
            if (i > 0 && !fenetre) return;
            if (i < AEtapes.size()) {
                AEtapes[i](ABoite);
                // Queued after the step has run, so the next step sees the box as this one left
                // it.
                Suivante(ABoite, AEtapes, i + 1);
                return;
            }
            // A result other than mrNone means that a step already ended the box, so there is
            // nothing left to close.
            if (ABoite.ModalResult() != mrNone) return;
            ResteeOuverte = true;
            ABoite.Close();
        });
    }
    // Replaces the whole list by a single step. Tests that need several turns of the loop assign
    // Etapes directly.
    void Agir(Action AAction) { Etapes = {std::move(AAction)}; }

    // False once the test is over: a step still queued then does nothing.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);

    // Escape as the keyboard gives it, to the control that has the focus:
    // the box's active control (the window system may not have activated
    // the offscreen window yet).
    static void Echap(TVXCustomBoiteDeDialogue& ABoite) {
        // The active control is required even when Qt reports a focus widget and the key goes
        // there, so a box that focuses nothing fails in either case.
        TWinControl* actif = ABoite.ActiveControl();
        ASSERT_NE(actif, nullptr) << "the box gives the focus to one of its controls";
        QWidget* cible = QApplication::focusWidget();
        tests::Taper(cible ? cible : actif->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }

    // Calls Click() on the control instead of sending mouse events, so the result does not depend
    // on the button's position. A failed ASSERT here leaves this helper only; the calling step and
    // the ones after it go on.
    static void Cliquer(TVXCustomBoiteDeDialogue& ABoite, TVXBDBouton ABouton) {
        TVXButton* bouton = ABoite.Bouton(ABouton);
        ASSERT_NE(bouton, nullptr);
        bouton->Click();
    }

    // Wraps the fabricated certificate and uses the same helper as the checks on stored ones, so
    // both sides of a comparison have the same text format.
    static String Empreinte(const PCertificat& ACertificat) {
        return THlpCertificat::EmpreinteSha1DeCertificat(CreerCertificat(ACertificat, false));
    }

    // A null image means that the step which should have grabbed the window did not get that far.
    // The folder is made first because QImage::save does not create it; the format follows from
    // the suffix of ANom.
    static void Sauver(const QImage& AImage, const char* ANom) {
        ASSERT_FALSE(AImage.isNull());
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        EXPECT_TRUE(AImage.save(dossier + "/" + ANom));
    }

    RefPtr<TBoucleQt> Boucle;
    // Left empty, it plays the user who closes the file chooser without choosing.
    String CheminChoisi;
    String TitreChoix, FiltreChoix;
    // Copied when a box is shown, so it must be filled before the call that opens the box.
    std::vector<Action> Etapes;
    int BoitesMontrees = 0;
    // Stays true once set; a test that opens several boxes resets it before each one.
    bool ResteeOuverte = false;
};

// Import.

TEST_F(DialoguesCertificats, ImporterUnPemAjouteExactementCeCertificat) {
    // Tests that save a picture register the fonts first, so that the text in the capture can be
    // drawn.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    const auto serveur = Fabriquer("CN=serveur.exemple.test, O=Velmont, C=FR", 5);
    CheminChoisi = Fichier("serveur.pem", serveur->PEM());
    auto magasin = Magasin();
    // Starts as "?" so that an empty message at the end proves that the step ran and read an empty
    // one.
    String message = u"?", destination;
    bool validerActif = false;
    QImage capture;
    // Capturing locals by reference works because the import call blocks until the box is closed,
    // so the step runs while they are alive.
    Agir([&](TVXCustomBoiteDeDialogue& B) {
        auto& page = dynamic_cast<TVXImportCertificat&>(B);
        message = page.Message();
        destination = page.Destination();
        validerActif = B.Bouton(VXBOK)->Enabled();
        EXPECT_EQ(page.SaisieMotDePasse(), nullptr);
        // Lets pending layout and painting finish before the window is grabbed.
        tests::Pomper();
        capture = B.Widget()->grab().toImage();
        Cliquer(B, VXBOK);
    });
    ImporterCertificatParAssistant(nullptr, u"Importer le certificat du serveur", magasin, false);

    EXPECT_EQ(BoitesMontrees, 1);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(TitreChoix, u"Importer le certificat du serveur");
    // Looks for the patterns only, leaving the labels around them free. *.cer is expected in two
    // groups, as that extension is used for both PEM and DER files.
    for (const char16_t* motif : {u"*.pem;*.crt;*.cer", u"*.der;*.cer", u"*.p12;*.pfx"})
        EXPECT_NE(FiltreChoix.find(motif), String::npos) << Utf16VersUtf8(motif);
    EXPECT_TRUE(message.empty()) << Utf16VersUtf8(message);
    EXPECT_EQ(destination, u"MY (utilisateur actuel)");
    EXPECT_TRUE(validerActif);
    const auto contenu = magasin->Certificats();
    ASSERT_EQ(contenu.size(), 1u);
    EXPECT_EQ(THlpCertificat::EmpreinteSha1DeCertificat(contenu.front()), Empreinte(serveur));
    // The import must reach the chosen store and no trusted root.
    EXPECT_TRUE(Magasin(u"ROOT")->Certificats().empty());
    Sauver(capture, "CertificatImport.png");
}

// The page shows each certificate's subject and thumbprint, and the scope.
TEST_F(DialoguesCertificats, LaPageMontreLeContenuEtLaDestinationFixe) {
    const auto a = Fabriquer("CN=Alpha", 1), b = Fabriquer("CN=Bêta", 2);
    auto magasin = OuvrirMagasinSysteme(u"MY", true);
    TVXImportCertificat* page = CreerVXForm<TVXImportCertificat>(
        nullptr, u"", Fichier("deux.pem", a->PEM() + b->PEM()), magasin, true);
    // The page is built with no owner and is not run modally, so the observer's steps play no part
    // and the test itself frees it, even if a check fails.
    std::unique_ptr<TVXImportCertificat> garde(page);
    EXPECT_EQ(page->Caption(), u"Importation de certificats");
    EXPECT_EQ(page->Destination(), u"MY (ordinateur local)");
    std::vector<String> textes;
    // Walks the control tree depth first, since labels may sit inside nested containers. It is a
    // std::function because a lambda held in auto could not call itself by name.
    std::function<void(TWinControl*)> lire = [&](TWinControl* AControle) {
        for (int i = 0; i < AControle->ControlCount(); ++i) {
            TControl* enfant = AControle->Controls(i);
            textes.push_back(enfant->Caption());
            if (auto* conteneur = dynamic_cast<TWinControl*>(enfant)) lire(conteneur);
        }
    };
    lire(page);
    // Matches a whole caption, not a part of it: "deux.pem" must stand alone, without its folder.
    const auto montre = [&](const String& ATexte) {
        return std::find(textes.begin(), textes.end(), ATexte) != textes.end();
    };
    EXPECT_TRUE(montre(u"Les 2 certificats du fichier seront tous importés :"));
    EXPECT_TRUE(montre(Empreinte(a)));
    EXPECT_TRUE(montre(Empreinte(b)));
    EXPECT_TRUE(montre(u"deux.pem"));
    // Nothing on the page can change the destination.
    for (const auto& texte : textes) EXPECT_EQ(texte.find(u"Parcourir"), String::npos);
    EXPECT_TRUE(magasin->Certificats().empty()) << "nothing added before Valider";
}

TEST_F(DialoguesCertificats, UnFichierRefuseNAjouteRienEtDitPourquoi) {
    const auto a = Fabriquer("CN=Alpha");
    auto magasin = Magasin();
    for (const auto& [nom, contenu] :
         std::vector<std::pair<std::string, std::string>>{{"cle.pem", a->ClePEM()},
                                                          {"liste.pem", tests::kListeRevocationPem},
                                                          {"illisible.cer", "pas un certificat"}}) {
        SCOPED_TRACE(nom);
        CheminChoisi = Fichier(nom, contenu);
        String message;
        // An optional, because a plain bool starting at false would pass even if the step never
        // ran: an empty optional does not compare equal to false.
        std::optional<bool> validerActif;
        Agir([&](TVXCustomBoiteDeDialogue& B) {
            message = dynamic_cast<TVXImportCertificat&>(B).Message();
            validerActif = B.Bouton(VXBOK)->Enabled();
            // Even pressed, Valider adds nothing.
            Cliquer(B, VXBOK);
        });
        // If the click leaves the box open, the check after the last step closes it, so the call
        // still returns. ResteeOuverte is therefore not tested here.
        ImporterCertificatParAssistant(nullptr, u"", magasin, false);
        // Reads the same file again, so the page must repeat the reader's own reason word for
        // word.
        EXPECT_EQ(message, TFichierCertificats(CheminChoisi).Raison());
        EXPECT_NE(message.find(Utf8VersUtf16(nom)), String::npos);
        EXPECT_EQ(validerActif, false);
    }
    EXPECT_TRUE(magasin->Certificats().empty());
}

TEST_F(DialoguesCertificats, AnnulerAChaqueEtapeNAjouteRien) {
    const auto serveur = Fabriquer("CN=serveur.exemple.test");
    auto magasin = Magasin();

    // No file chosen: no page at all.
    CheminChoisi.clear();
    ImporterCertificatParAssistant(nullptr, u"", magasin, false);
    EXPECT_EQ(BoitesMontrees, 0);

    const String pem = Fichier("serveur.pem", serveur->PEM());
    const String paquet = Paquet("serveur.p12", *serveur, "secret");
    // Only fills the field; validating is a separate step, so a case can also cancel with the
    // password typed.
    const auto motDePasse = [](auto& B) {
        dynamic_cast<TVXImportCertificat&>(B).SaisieMotDePasse()->SetText(u"secret");
    };
    const std::vector<std::pair<String, std::vector<Action>>> cas = {
        {pem, {[](auto& B) { Cliquer(B, VXBCancel); }}},
        {pem, {[](auto& B) { Echap(B); }}},
        {paquet, {motDePasse, [](auto& B) { Cliquer(B, VXBCancel); }}},
        // The password opened the bundle; cancelled on its contents.
        {paquet,
         {motDePasse, [](auto& B) { Cliquer(B, VXBOK); },
          [](auto& B) {
              // A null password field shows that the bundle was opened, so Escape is tried on the
              // contents and not on the password request. If this fails, the step ends before
              // Escape and the box is reported as left open.
              ASSERT_EQ(dynamic_cast<TVXImportCertificat&>(B).SaisieMotDePasse(), nullptr);
              Echap(B);
          }}},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(i);
        CheminChoisi = cas[i].first;
        Etapes = cas[i].second;
        ResteeOuverte = false;
        ImporterCertificatParAssistant(nullptr, u"", magasin, false);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_TRUE(magasin->Certificats().empty());
    }
    // One box for each of the four cases and none for the empty path. The password request and the
    // contents share a box, so the last case counts once.
    EXPECT_EQ(BoitesMontrees, 4);
}

// A wrong password keeps the box open and says so; the right one shows the
// bundle's certificate, which "&Valider" imports with its private key.
TEST_F(DialoguesCertificats, UnPaquetProtegeSImporteAvecSaCle) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    const auto serveur = Fabriquer("CN=serveur.exemple.test", 9);
    CheminChoisi = Paquet("serveur.pfx", *serveur, "Bon-Mot");
    auto magasin = Magasin();
    String messageDemande, messageRefus, saisieApresRefus = u"?";
    bool ouverteApresRefus = false, ouverteApresOuverture = false;
    QImage capture;
    const auto page = [](TVXCustomBoiteDeDialogue& B) -> TVXImportCertificat& {
        return dynamic_cast<TVXImportCertificat&>(B);
    };
    const auto ouverte = [](TVXCustomBoiteDeDialogue& B) {
        return B.Visible() && B.ModalResult() == mrNone;
    };
    // Three steps, because the effect of a click can only be read on a later turn: wrong password,
    // then its refusal and the right one, then the contents.
    Etapes = {
        [&](auto& B) {
            ASSERT_NE(page(B).SaisieMotDePasse(), nullptr);
            EXPECT_NE(page(B).SaisieMotDePasse()->PasswordChar(), 0) << "masked";
            messageDemande = page(B).Message();
            page(B).SaisieMotDePasse()->SetText(u"Mauvais");
            Cliquer(B, VXBOK);
        },
        [&](auto& B) {
            ouverteApresRefus = ouverte(B);
            messageRefus = page(B).Message();
            ASSERT_NE(page(B).SaisieMotDePasse(), nullptr);
            saisieApresRefus = page(B).SaisieMotDePasse()->Text();
            EXPECT_TRUE(magasin->Certificats().empty());
            tests::Pomper();
            capture = B.Widget()->grab().toImage();
            page(B).SaisieMotDePasse()->SetText(u"Bon-Mot");
            Cliquer(B, VXBOK);
        },
        [&](auto& B) {
            ouverteApresOuverture = ouverte(B);
            EXPECT_EQ(page(B).SaisieMotDePasse(), nullptr);
            EXPECT_TRUE(page(B).Message().empty());
            EXPECT_TRUE(magasin->Certificats().empty()) << "shown first, imported on Valider";
            Cliquer(B, VXBOK);
        },
    };
    ImporterCertificatParAssistant(nullptr, u"", magasin, false);

    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(messageDemande,
              u"Le fichier « serveur.pfx » est protégé par un mot de passe. Saisissez-le puis "
              u"validez.");
    EXPECT_TRUE(ouverteApresRefus);
    EXPECT_EQ(messageRefus, u"Le mot de passe est incorrect. Saisissez-le à nouveau puis validez.");
    EXPECT_TRUE(saisieApresRefus.empty()) << "the field is emptied after each try";
    EXPECT_TRUE(ouverteApresOuverture);
    const auto contenu = magasin->Certificats();
    ASSERT_EQ(contenu.size(), 1u);
    EXPECT_EQ(THlpCertificat::EmpreinteSha1DeCertificat(contenu.front()), Empreinte(serveur));
    EXPECT_TRUE(contenu.front()->AClePrivee());
    Sauver(capture, "CertificatMotDePasse.png");
}

// A store that cannot take the certificate: the failure is shown on the
// page, which stays open, and nothing is reported as imported.
TEST_F(DialoguesCertificats, UnEchecDuMagasinResteSurLaPage) {
    const auto serveur = Fabriquer("CN=serveur.exemple.test");
    CheminChoisi = Fichier("serveur.pem", serveur->PEM());
    auto magasin = Magasin();
    // A file where the store's folder should be made.
    const std::filesystem::path dossier(Utf16VersUtf8(magasin->Handle()));
    std::filesystem::create_directories(dossier.parent_path());
    // The temporary stream creates the file and closes it at the end of the statement. Only the
    // parent folder was made above, so the name is free for a plain file, and making a folder
    // there must fail.
    std::ofstream(dossier) << "pas un dossier";
    String message;
    bool ouverte = false;
    // Starts at 99 so that the 0 checked below can only come from the page.
    std::size_t importes = 99;
    Etapes = {
        [](auto& B) { Cliquer(B, VXBOK); },
        [&](auto& B) {
            ouverte = B.Visible() && B.ModalResult() == mrNone;
            message = dynamic_cast<TVXImportCertificat&>(B).Message();
            importes = dynamic_cast<TVXImportCertificat&>(B).Importes().size();
            Cliquer(B, VXBCancel);
        },
    };
    ImporterCertificatParAssistant(nullptr, u"", magasin, false);
    EXPECT_TRUE(ouverte);
    // rfind with position 0 looks at the start of the text only, so this checks the prefix and
    // leaves the cause that follows free.
    EXPECT_EQ(message.rfind(u"L'importation a échoué : ", 0), 0u) << Utf16VersUtf8(message);
    EXPECT_EQ(importes, 0u);
    EXPECT_FALSE(ResteeOuverte);
}

// View.

TEST_F(DialoguesCertificats, LaVueMontreLEmpreinteEtNeModifieRien) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    const auto serveur = Fabriquer("CN=serveur.exemple.test, O=Velmont, C=FR", 0x2A);
    const RefPtr<ICertificat> certificat = CreerCertificat(serveur, false);
    auto magasin = Magasin();
    String empreinte, serie;
    TVXBDBoutons boutons;
    // -1 until the count begins, so that 0 means controls were searched and no edit field was
    // found.
    int saisies = -1;
    QImage capture;
    Agir([&](TVXCustomBoiteDeDialogue& B) {
        auto& vue = dynamic_cast<TVXAffichageCertificat&>(B);
        empreinte = vue.ValeurAffichee(TChampCertificat::Empreinte);
        serie = vue.ValeurAffichee(TChampCertificat::NumeroSerie);
        boutons = B.Boutons();
        saisies = 0;
        std::function<void(TWinControl*)> compter = [&](TWinControl* AControle) {
            for (int i = 0; i < AControle->ControlCount(); ++i) {
                if (dynamic_cast<TEdit*>(AControle->Controls(i))) ++saisies;
                if (auto* c = dynamic_cast<TWinControl*>(AControle->Controls(i))) compter(c);
            }
        };
        compter(&B);
        tests::Pomper();
        capture = B.Widget()->grab().toImage();
        Cliquer(B, VXBFermer);
    });
    AfficherCertificat(nullptr, certificat);

    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(empreinte, THlpCertificat::EmpreinteSha1DeCertificat(certificat));
    // The serial number is shown in hexadecimal: 0x2A, not 42.
    EXPECT_EQ(serie, u"2A");
    EXPECT_EQ(boutons, TVXBDBoutons{VXBFermer}) << "no add-to-store, no edit";
    EXPECT_EQ(saisies, 0) << "read-only";
    EXPECT_TRUE(magasin->Certificats().empty());
    Sauver(capture, "CertificatAffichage.png");
}

// Choice.

class ChoixCertificat : public DialoguesCertificats {
protected:
    // Fills MY through the file store directly, which lets each certificate get a friendly name,
    // one of them empty. With GoogleTest, a fatal failure here keeps the test body from running.
    void SetUp() override {
        DialoguesCertificats::SetUp();
        auto magasin =
            plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Utilisateur, "MY");
        ASSERT_TRUE(magasin);
        for (const auto& [sujet, nom] : std::vector<std::pair<std::string, std::string>>{
                 {"CN=intranet.exemple.test, O=Velmont", "Intranet"},
                 {"CN=messagerie.exemple.test, O=Velmont", ""},
                 {"CN=serveur.exemple.test, O=Velmont", "Serveur web"}}) {
            // The serial number is computed before the push, so the three certificates get 1, 2
            // and 3.
            Fabriques.push_back(Fabriquer(sujet, static_cast<std::int64_t>(Fabriques.size() + 1)));
            ASSERT_TRUE(magasin->Ajouter(*Fabriques.back(), nom, false));
        }
    }
    std::vector<PCertificat> Fabriques;
};

TEST_F(ChoixCertificat, LaListeMontreLesQuatreColonnes) {
    std::unique_ptr<TVXChoixCertificat> choix(CreerVXForm<TVXChoixCertificat>(nullptr, Magasin()));
    ASSERT_EQ(choix->Certificats().size(), 3u);
    EXPECT_EQ(choix->Liste()->Count(), 3);
    EXPECT_EQ(choix->Liste()->ItemIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        // Row i of the list and entry i of Certificats() must be the same certificate, since a
        // choice is made by row.
        const auto& certificat = choix->Certificats()[static_cast<std::size_t>(i)];
        const auto& colonnes = choix->Colonnes(i);
        EXPECT_EQ(colonnes[0], certificat->NomSujet(CERT_SIMPLE_NAME_STR));
        EXPECT_EQ(colonnes[1], certificat->NomEmetteur(CERT_SIMPLE_NAME_STR));
        EXPECT_EQ(colonnes[2], TexteDateCertificat(certificat->FinValidite(), false));
        EXPECT_EQ(colonnes[3], certificat->NomConvivial());
        EXPECT_NE(colonnes[0].find(u".exemple.test"), String::npos);
    }
    std::vector<String> noms;
    for (int i = 0; i < 3; ++i) noms.push_back(choix->Colonnes(i)[3]);
    // Sorted so that the check does not rely on the order in which the store lists its
    // certificates; the empty name comes first.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<String>{u"", u"Intranet", u"Serveur web"}));
}

TEST_F(ChoixCertificat, LaLigneValideeEstLaReponseEtAnnulerRepondNil) {
    // Cases are checked by index against this list, although each opens the store anew, so the
    // store must list its certificates in the same order each time.
    const auto liste = Magasin()->Certificats();
    ASSERT_EQ(liste.size(), 3u);
    struct Cas {
        const char* Nom;
        Action Agir;
        int Attendu;  // index in the list, -1: nil
    };
    const std::vector<Cas> cas = {
        {"la deuxième validée",
         [](auto& B) {
             dynamic_cast<TVXChoixCertificat&>(B).Liste()->SetItemIndex(1);
             Cliquer(B, VXBOK);
         },
         1},
        {"la première, courante à l'ouverture", [](auto& B) { Cliquer(B, VXBOK); }, 0},
        {"annulée après un choix",
         [](auto& B) {
             dynamic_cast<TVXChoixCertificat&>(B).Liste()->SetItemIndex(2);
             Cliquer(B, VXBCancel);
         },
         -1},
        {"Échap", [](auto& B) { Echap(B); }, -1},
        {"double clic sur la troisième",
         [](auto& B) {
             TVXListBox* l = dynamic_cast<TVXChoixCertificat&>(B).Liste();
             auto* vue = dynamic_cast<QAbstractScrollArea*>(l->Widget());
             ASSERT_NE(vue, nullptr);
             const TRect r = l->ItemRect(2);
             // The row's rectangle is taken in the list widget's coordinates, while the events go
             // to its viewport, hence mapFrom. The point is 10 pixels in and halfway down: a row
             // with Top 40 and height 20 gives y = 50.
             const QPoint p =
                 vue->viewport()->mapFrom(vue, QPoint(r.Left + 10, r.Top + r.Hauteur() / 2));
             tests::Souris(vue->viewport(), QEvent::MouseButtonPress, p, 1000);
             tests::Souris(vue->viewport(), QEvent::MouseButtonRelease, p, 1010);
             // The second quick press is the double click.
             tests::Souris(vue->viewport(), QEvent::MouseButtonPress, p, 1100);
             // No button is clicked afterwards: the double click alone has to validate the row, or
             // the box is noted as left open.
             tests::Souris(vue->viewport(), QEvent::MouseButtonRelease, p, 1110);
         },
         2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Agir(c.Agir);
        ResteeOuverte = false;
        const RefPtr<ICertificat> choisi = ChoisirCertificat(Magasin(), nullptr);
        EXPECT_FALSE(ResteeOuverte);
        if (c.Attendu < 0) {
            EXPECT_FALSE(choisi);
        } else {
            ASSERT_TRUE(choisi);
            EXPECT_EQ(THlpCertificat::EmpreinteSha1DeCertificat(choisi),
                      THlpCertificat::EmpreinteSha1DeCertificat(liste[c.Attendu]));
        }
    }
}

TEST_F(ChoixCertificat, ValiderSurUnMagasinVideRepondNil) {
    bool validerActif = false;
    Agir([&](TVXCustomBoiteDeDialogue& B) {
        EXPECT_EQ(dynamic_cast<TVXChoixCertificat&>(B).Liste()->Count(), 0);
        validerActif = B.Bouton(VXBOK)->Enabled();
        Cliquer(B, VXBOK);
    });
    // SetUp fills only MY, so this store is empty. Valider stays enabled and closes the box, and
    // the caller gets the same null answer as after a cancel.
    EXPECT_FALSE(ChoisirCertificat(Magasin(u"TRUSTEDPEOPLE"), nullptr));
    EXPECT_TRUE(validerActif);
    EXPECT_FALSE(ResteeOuverte);
}

TEST_F(ChoixCertificat, CaptureDuChoix) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    QImage capture;
    Agir([&](TVXCustomBoiteDeDialogue& B) {
        // Picks the second row so that the picture shows a selection other than the one at
        // opening. The answer is ignored, as this test only makes the capture.
        dynamic_cast<TVXChoixCertificat&>(B).Liste()->SetItemIndex(1);
        tests::Pomper();
        capture = B.Widget()->grab().toImage();
        Cliquer(B, VXBCancel);
    });
    ChoisirCertificat(Magasin(), nullptr);
    Sauver(capture, "CertificatChoix.png");
}

TEST(InscriptionDialoguesCertificats, LesDialoguesDesFenetresSontCeuxDesEcrans) {
    // This test runs without the fixture, so it keeps the previous registration and puts it back
    // itself.
    const auto avant = InscrireDialoguesCertificats();
    // The vx:: is needed: inside the unnamed namespace, the plain name finds the fixture class
    // instead of the function.
    const auto inscrits = vx::DialoguesCertificats();
    // EXPECT and not ASSERT, so that a failure still reaches the line that restores the previous
    // dialogs.
    EXPECT_TRUE(inscrits);
    EXPECT_NE(inscrits.get(), avant.get());
    DefinirDialoguesCertificats(avant);
}

}  // namespace
}  // namespace vx
