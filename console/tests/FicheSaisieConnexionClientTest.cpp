// The manual connection dialog: its texts and layout, when "&Valider" may
// be used (silently), the port checked again when the user leaves its
// edit, the UDP search that fills the three edits and validates, and the
// values handed back: trimmed host, port read strictly, the designation,
// the product of the chosen server only when the host or port changed,
// and the search settings always.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "application/identite/InformationApplication.h"
#include "console/decouverte/FicheSaisieConnexionClient.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/RechercheUDPNotee.h"
#include "foundation/text/Utf.h"
#include "platform/reseau/AdressesSocket.h"
#include "testing/EvenementsQt.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {
namespace {

// Handed to the dialog as its refused ports by both Ouverture and Saisir. Tests that need a
// well-formed port that is still refused use 21200 or 21201, so changing these values means
// changing those cases too.
const TypePortsInterdits kPortsConsole{21200, 21201};

// Sets only the port and the multicast group. The other fields stay as the type builds them, so
// two calls with the same arguments give settings that compare equal, which the tests rely on when
// they check what went into the search and what came out.
TypeParametresRechercheUDP Reglages(std::uint16_t APort, TypeIpv4 AGroupe) {
    TypeParametresRechercheUDP p;
    p.PortUdpServeur = APort;
    p.AdresseGroupeMulticast = {TypeAdresseSocket::kFamilleIpv4, AGroupe};
    return p;
}

// Margins count only when the panel is aligned with them. A panel 40 high with margins of 3 above
// and below takes 46 with AlignWithMargins and 40 without.
int HauteurAvecMarges(const TControl& APanneau) {
    return APanneau.Height() +
           (APanneau.AlignWithMargins() ? APanneau.Margins().Top + APanneau.Margins().Bottom : 0);
}

class FicheSaisieConnexion : public TestDialogues {
protected:
    // Opening values for the tests that drive the dialog directly. Sortie and Saisir repeat the
    // same values instead of sharing them, so a change here has to be made there as well. Each
    // call builds a fresh structure, which a test may alter before passing it to Ouvrir.
    TypeOuvertureSaisieConnexion Ouverture(bool AAvecRecherche = true) const {
        TypeOuvertureSaisieConnexion o;
        o.InformationApplication = Information.get();
        o.ParametresDefaut = ParametresRechercheUDPParDefaut();
        o.Parametres = Reglages(21300, {239, 1, 2, 3});
        o.AvecRecherche = AAvecRecherche;
        o.NombreNumerosVersion = 3;
        // Products and kinds are bit masks, one bit per enumerator, so several could be combined
        // with a bitwise or. The search test expects to receive these same masks.
        o.Produits = 1u << PZX_OV;
        o.Genres = 1u << GAI_ServeurHttp;
        o.PortsInterdits = kPortsConsole;
        o.Hote = u"serveur-lycee";
        o.Port = 8292;
        o.Description = u"Serveur du lycée";
        return o;
    }
    // Creates and prepares the dialog without showing it. The caller owns it and decides whether
    // to read its controls as they are, call Show, or run it through Modal. Tests that move the
    // focus show it first.
    std::unique_ptr<TFicheSaisieConnexionClient> Ouvrir(
        const TypeOuvertureSaisieConnexion& AOuverture) {
        std::unique_ptr<TFicheSaisieConnexionClient> f(
            CreerVXForm<TFicheSaisieConnexionClient>(nullptr));
        f->Preparer(AOuverture);
        return f;
    }

    // What Saisir hands back, from the opening values.
    struct Sortie {
        bool Valide = false;
        // These fields go into Saisir as opening values and are overwritten by what it hands back.
        // After a cancel, finding these defaults again therefore proves the dialog left them
        // alone.
        TypeParametresRechercheUDP Parametres = Reglages(21300, {239, 1, 2, 3});
        String Hote = u"serveur-lycee";
        std::uint16_t Port = 8292;
        String Description = u"Serveur du lycée";
        TypeProduitVelmont Produit = PZX_OV;
    };
    // Saisir, AAction run on the dialog once it is up; a dialog still open
    // a while after is cancelled and noted in ResteeOuverte.
    Sortie Saisir(std::function<void(TFicheSaisieConnexionClient&)> AAction,
                  bool AAvecRecherche = true) {
        return Saisir(std::move(AAction), AAvecRecherche, Sortie{});
    }
    // The same from other opening values: those of AEntree.
    Sortie Saisir(std::function<void(TFicheSaisieConnexionClient&)> AAction, bool AAvecRecherche,
                  Sortie AEntree) {
        // AEntree is a by-value copy, so writing results through this reference doesn't touch the
        // caller's structure.
        Sortie& s = AEntree;
        // Both flags are reset because some tests call Saisir several times in a loop, and a
        // dialog left open in one round must not count against the next.
        ResteeOuverte = false;
        Vu = false;
        // Shared by value with the timers because the 500 ms one can fire after this function has
        // returned. A reference to a local would then dangle, whereas the shared flag stays
        // readable and tells the timer that the dialog is finished.
        auto enCours = std::make_shared<bool>(true);
        // Queued before the blocking call below, since nothing after that call runs until the
        // dialog closes. The zero delay makes the action run as soon as the dialog's own event
        // loop turns.
        QTimer::singleShot(0, [this, AAction, enCours] {
            auto* fiche =
                dynamic_cast<TFicheSaisieConnexionClient*>(VXControlsUtils::GetFormePremierPlan());
            // Stays false when the foreground form is not this dialog, in which case the action
            // did not run. Tests assert it before trusting values that the action was meant to
            // collect.
            Vu = fiche != nullptr;
            if (!fiche) return;
            AAction(*fiche);
            // Started once the action has returned, so the half second is time for the dialog to
            // close by itself. The flag is tested before the pointer is used, because the dialog
            // may no longer exist once Saisir has returned.
            QTimer::singleShot(500, [this, fiche, enCours] {
                if (!*enCours) return;
                ResteeOuverte = true;
                fiche->BtnAnnuler->Click();
            });
        });
        // Blocks until the dialog closes. The settings, host, port, designation and product are
        // both the opening values and the place where the results arrive.
        s.Valide = TFicheSaisieConnexionClient::Saisir(
            Information.get(), ParametresRechercheUDPParDefaut(), s.Parametres, AAvecRecherche, 3,
            1u << PZX_OV, 1u << GAI_ServeurHttp, kPortsConsole, s.Hote, s.Port, s.Description,
            s.Produit);
        *enCours = false;
        return s;
    }

    // The dialogs receive only the raw pointer. As a fixture member this object outlives the
    // dialogs, which are local to each test or to the call of Saisir.
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};
    bool Vu = false;
};

TEST_F(FicheSaisieConnexion, LesTextesDeLaFenetre) {
    const auto f = Ouvrir(Ouverture());
    EXPECT_EQ(f->Caption(), u"Modifier le serveur");
    EXPECT_EQ(f->LabelConsigne->Caption(),
              u"Saisissez les paramètres de connexion directe au serveur :");
    EXPECT_EQ(f->LabelNomDHote->Caption(), u"Adresse de la machine (Nom ou IP) :");
    EXPECT_EQ(f->LabelPort->Caption(), u"Port TCP :");
    EXPECT_EQ(f->LabelDescription->Caption(), u"Désignation du serveur :");
    EXPECT_EQ(f->BtnValider->Caption(), u"&Valider");
    EXPECT_EQ(f->BtnAnnuler->Caption(), u"&Annuler");
    EXPECT_EQ(f->LabelRechercherServeurUDP->Caption(),
              u"Recherchez un serveur si vous êtes sur le réseau d'un établissement");
    EXPECT_EQ(f->BtnRechercherServeurUDP->ImageRessource(), u"SystemeRechercher");
    // Default and Cancel tie Enter and Escape to these buttons. The tests that press those keys in
    // an edit depend on this pairing.
    EXPECT_TRUE(f->BtnValider->Default);
    EXPECT_TRUE(f->BtnAnnuler->Cancel);
    EXPECT_EQ(f->BtnValider->ModalResult, mrOk);
    EXPECT_EQ(f->BtnAnnuler->ModalResult, mrCancel);

    TypeOuvertureSaisieConnexion creation = Ouverture();
    // Creating a server rather than modifying one is checked here only through the window title.
    creation.Creation = true;
    EXPECT_EQ(Ouvrir(creation)->Caption(), u"Paramètres de connexion au serveur");
}

TEST_F(FicheSaisieConnexion, LaHauteurEstCelleDesPanneauxMontres) {
    for (const bool avecRecherche : {true, false}) {
        SCOPED_TRACE(avecRecherche ? "avec recherche" : "sans recherche");
        const auto f = Ouvrir(Ouverture(avecRecherche));
        f->Show();
        Pomper();
        EXPECT_EQ(f->PanelRechercheUDP->Showing(), avecRecherche);
        // The search band counts only when it is shown. With bands of 60, 90 and 40, margins
        // included, the client height must be 190 with the search and 130 without, so hiding the
        // band may not leave a gap.
        const int attendue = (avecRecherche ? HauteurAvecMarges(*f->PanelRechercheUDP) : 0) +
                             HauteurAvecMarges(*f->PanelSaisie) +
                             HauteurAvecMarges(*f->PanelBoutons);
        EXPECT_EQ(f->ClientHeight(), attendue);
        // Nothing overlaps: the band of buttons starts under the edits.
        EXPECT_GE(f->PanelBoutons->Top(), f->PanelSaisie->Top() + f->PanelSaisie->Height());
        if (avecRecherche) {
            // The button follows the label's actual width at a distance of 10 pixels. A label at
            // 12 that is 300 wide puts the button at 322, so a longer text pushes it along instead
            // of running under it.
            EXPECT_EQ(
                f->BtnRechercherServeurUDP->Left(),
                f->LabelRechercherServeurUDP->Left() + f->LabelRechercherServeurUDP->Width() + 10);
            Capturer(*f, "SaisieConnexionClient");
        }
        f->Hide();
    }
}

TEST_F(FicheSaisieConnexion, LesChampsSontRemplisALOuverture) {
    TypeOuvertureSaisieConnexion o = Ouverture();
    // Zero stands for no port: the edit must be empty rather than show "0", and with a field
    // missing the dialog can't be validated.
    o.Port = 0;
    const auto f = Ouvrir(o);
    EXPECT_EQ(f->EditNomDHote->Text(), u"serveur-lycee");
    EXPECT_EQ(f->EditPort->Text(), u"");
    EXPECT_EQ(f->EditDescription->Text(), u"Serveur du lycée");
    EXPECT_FALSE(f->BtnValider->Enabled());
}

// Blanks around the port are accepted but one inside is not: " 8292 " passes and "82 92" fails.
// Zero, a number above 65535 and both refused ports fail, and a host made only of blanks counts as
// empty.
TEST_F(FicheSaisieConnexion, ValiderAttendLesTroisChampsEtUnPortPermis) {
    const auto f = Ouvrir(Ouverture());
    struct Cas {
        const char16_t* Hote;
        const char16_t* Port;
        const char16_t* Description;
        bool Valider;
    } const cas[] = {
        {u"serveur", u"8292", u"Lycée", true},   {u"serveur", u" 8292 ", u"Lycée", true},
        {u"", u"8292", u"Lycée", false},         {u"   ", u"8292", u"Lycée", false},
        {u"serveur", u"", u"Lycée", false},      {u"serveur", u"  ", u"Lycée", false},
        {u"serveur", u"8292", u"", false},       {u"serveur", u"21200", u"Lycée", false},
        {u"serveur", u"21201", u"Lycée", false}, {u"serveur", u"0", u"Lycée", false},
        {u"serveur", u"70000", u"Lycée", false}, {u"serveur", u"82 92", u"Lycée", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Hote) + " / " + Utf16VersUtf8(c.Port) + " / " +
                     Utf16VersUtf8(c.Description));
        // Every edit's change counts: the port is set last for some cases,
        // first for others.
        f->EditPort->SetText(u"8292");
        f->EditNomDHote->SetText(c.Hote);
        f->EditDescription->SetText(c.Description);
        f->EditPort->SetText(c.Port);
        EXPECT_EQ(f->BtnValider->Enabled(), c.Valider);
    }
    // The check says nothing.
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FicheSaisieConnexion, LaFrappeMetValiderAJour) {
    const auto f = Ouvrir(Ouverture());
    const TModalResult r = Modal(*f, [&] {
        f->EditPort->SetFocus();
        // The edit is emptied so that the keys make up the whole text. It reads 21200, which is
        // refused, then 2120 after the backspace, then 21205, which is allowed.
        f->EditPort->SetText({});
        TaperTexte(f->EditPort->Widget(), QStringLiteral("21200"));
        EXPECT_FALSE(f->BtnValider->Enabled());
        Taper(f->EditPort->Widget(), Qt::Key_Backspace, {});
        TaperTexte(f->EditPort->Widget(), QStringLiteral("5"));
        EXPECT_TRUE(f->BtnValider->Enabled());
        f->BtnAnnuler->Click();
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FicheSaisieConnexion, QuitterLePortRefuseDitPourquoiEtGardeLeFocus) {
    struct Cas {
        const char16_t* Port;
        const char* Message;
    } const cas[] = {
        {u"21200", "Le port 21200 n'est pas autorisé dans ce contexte"},
        {u"abc",
         "Impossible de trouver le service abc. Vérifier l'orthographe ou définir le "
         "service."},
        {u"70000", "70000 n'est pas un numéro de port valide."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Port));
        // Cleared for each case because the whole list is compared below. That comparison also
        // proves the refusal is reported once, and that cancelling afterwards adds no second
        // message.
        Messages->Textes.clear();
        const auto f = Ouvrir(Ouverture());
        TWinControl* focusApres = nullptr;
        Modal(*f, [&] {
            f->EditPort->SetFocus();
            f->EditPort->SetText(c.Port);
            // Moving the focus to another edit is what triggers the check. The three texts take
            // different paths: a refused number, a word looked up as a service name, and a number
            // out of range.
            f->EditDescription->SetFocus();
            Pomper();
            // Read while the dialog is still up, after pending events have run, because the focus
            // may be put back only after the attempted move.
            focusApres = f->ActiveControl();
            f->BtnAnnuler->Click();
        });
        EXPECT_EQ(Messages->Textes, (std::vector<std::string>{c.Message}));
        EXPECT_EQ(focusApres, f->EditPort);
    }
}

TEST_F(FicheSaisieConnexion, VersAnnulerLePortNEstPasVerifie) {
    const auto f = Ouvrir(Ouverture());
    TWinControl* focusApres = nullptr;
    Modal(*f, [&] {
        f->EditPort->SetFocus();
        f->EditPort->SetText(u"21200");
        // The focus is moved without clicking first, so the test covers the move to the cancel
        // button itself. The same refused port would give a message if another edit were entered.
        f->BtnAnnuler->SetFocus();
        Pomper();
        focusApres = f->ActiveControl();
        f->BtnAnnuler->Click();
    });
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(focusApres, f->BtnAnnuler);
}

TEST_F(FicheSaisieConnexion, EchapOuFermerNeVerifiePasLePort) {
    for (const bool echap : {true, false}) {
        SCOPED_TRACE(echap ? "Échap" : "fermeture");
        Messages->Textes.clear();
        const auto f = Ouvrir(Ouverture());
        const TModalResult r = Modal(*f, [&] {
            f->EditPort->SetFocus();
            f->EditPort->SetText(u"21200");
            // Both ways out leave with the focus still in the port edit and a refused port in it.
            // A check made while closing would add a message or keep the dialog open.
            if (echap)
                Taper(f->EditPort->Widget(), Qt::Key_Escape, {});
            else
                f->Close();
        });
        EXPECT_EQ(r, mrCancel);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_TRUE(Messages->Textes.empty());
    }
}

TEST_F(FicheSaisieConnexion, LaRechercheRemplitLesChampsEtValide) {
    // Not passed to the dialog, yet it records the search the dialog starts and supplies its
    // answer. It must therefore exist before the button is clicked and live until the results are
    // read.
    TRechercheUDPNotee recherche;
    recherche.Choix = TRechercheUDPNotee::Serveur(u"10.9.8.7", 8300, u"Lycee.2024.vxb", PZX_OV);
    recherche.ParametresRendus = Reglages(21400, {239, 4, 5, 6});
    std::string hote, port, description;
    const Sortie s = Saisir([&](TFicheSaisieConnexionClient& f) {
        // Nothing clicks the validate button: a usable choice closes the dialog by itself. The
        // edits are read inside the action because the dialog belongs to Saisir and can't be
        // reached after it returns.
        f.BtnRechercherServeurUDP->Click();
        hote = Utf16VersUtf8(f.EditNomDHote->Text());
        port = Utf16VersUtf8(f.EditPort->Text());
        description = Utf16VersUtf8(f.EditDescription->Text());
    });
    ASSERT_TRUE(Vu);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(hote, "10.9.8.7");
    EXPECT_EQ(port, "8300");
    // Only the last extension is removed, so "Lycee.2024.vxb" shows as "Lycee.2024". This is what
    // the edit displays; the designation handed back is checked separately below.
    EXPECT_EQ(description, "Lycee.2024");

    ASSERT_EQ(recherche.Appels.size(), 1u);
    const TRechercheUDPNotee::Appel& a = recherche.Appels[0];
    EXPECT_EQ(a.Parametres, Reglages(21300, {239, 1, 2, 3}));
    EXPECT_EQ(a.Defauts, ParametresRechercheUDPParDefaut());
    EXPECT_EQ(a.InformationApplication, Information.get());
    EXPECT_TRUE(a.AvecNomBase);
    EXPECT_EQ(a.NombreNumerosVersion, 3);
    EXPECT_EQ(a.Produits, 1u << PZX_OV);
    EXPECT_EQ(a.Genres, 1u << GAI_ServeurHttp);
    EXPECT_EQ(a.LibelleValider, "Sélectionner");

    EXPECT_TRUE(s.Valide);
    EXPECT_EQ(s.Hote, u"10.9.8.7");
    EXPECT_EQ(s.Port, 8300);
    // The designation the server had is kept.
    EXPECT_EQ(s.Description, u"Serveur du lycée");
    EXPECT_EQ(s.Parametres, Reglages(21400, {239, 4, 5, 6}));
}

TEST_F(FicheSaisieConnexion, LeProduitEstCeluiDuServeurChoisiQuandLesValeursChangent) {
    struct Cas {
        const char* Nom;
        const char16_t* Hote;
        std::uint16_t Port;
        TypeProduitVelmont Attendu;
    } const cas[] = {
        {"autre hôte", u"10.9.8.7", 8292, PZX_BASEUTILISATEUR},
        {"autre port", u"serveur-lycee", 8300, PZX_BASEUTILISATEUR},
        // The values given: the product stays what it was.
        {"mêmes valeurs", u"serveur-lycee", 8292, PZX_OV},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto f = Ouvrir(Ouverture());
        TRechercheUDPNotee recherche;
        recherche.Choix =
            TRechercheUDPNotee::Serveur(c.Hote, c.Port, u"Base.vxb", PZX_BASEUTILISATEUR);
        f->BtnRechercherServeurUDP->Click();
        EXPECT_EQ(f->ModalResult(), mrOk);
        // The host and port passed to Conclure start empty and zero, yet the third case must keep
        // its product. The comparison is therefore made with the values the dialog was opened
        // with, not with these variables.
        String hote, description;
        std::uint16_t port = 0;
        TypeProduitVelmont produit = PZX_OV;
        f->Conclure(hote, port, description, produit);
        EXPECT_EQ(produit, c.Attendu);
    }
}

TEST_F(FicheSaisieConnexion, UneFrappeApresLaRechercheOublieLeServeurChoisi) {
    struct Cas {
        const char* Nom;
        std::function<void(TFicheSaisieConnexionClient&)> Taper;
    } const cas[] = {
        {"hôte",
         [](TFicheSaisieConnexionClient& f) {
             // Entering the edit, changing it and leaving it replays a user's correction. The
             // choice must be forgotten by the time the focus has moved on.
             f.EditNomDHote->SetFocus();
             f.EditNomDHote->SetText(u"10.9.8.1");
             f.EditDescription->SetFocus();
         }},
        {"port",
         [](TFicheSaisieConnexionClient& f) {
             f.EditPort->SetFocus();
             f.EditPort->SetText(u"8301");
             f.EditDescription->SetFocus();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto f = Ouvrir(Ouverture());
        f->Show();
        Pomper();
        TRechercheUDPNotee recherche;
        recherche.Choix = TRechercheUDPNotee::Serveur(u"10.9.8.7", 8300, u"Base.vxb", PZX_OV);
        f->BtnRechercherServeurUDP->Click();
        // Makes sure the choice was recorded first; otherwise the empty host expected later would
        // prove nothing.
        ASSERT_EQ(f->ServeurChoisi().Hote, u"10.9.8.7");
        c.Taper(*f);
        Pomper();
        EXPECT_EQ(f->ServeurChoisi().Hote, u"");
        String hote, description;
        std::uint16_t port = 0;
        // Starts as an assigned product so that the expected PZX_NONASSIGNE can only come from
        // Conclure.
        TypeProduitVelmont produit = PZX_OV;
        f->Conclure(hote, port, description, produit);
        EXPECT_EQ(produit, PZX_NONASSIGNE);
        f->Hide();
    }
}

TEST_F(FicheSaisieConnexion, UneSaisieALaMainRendLesValeursNettoyees) {
    const Sortie s = Saisir(
        [](TFicheSaisieConnexionClient& f) {
            // Only the outer blanks of the host go, so "salle 12" keeps its inner one. The
            // designation comes back exactly as typed, blanks included.
            f.EditNomDHote->SetText(u"  salle 12  ");
            f.EditPort->SetText(u" 8300 ");
            f.EditDescription->SetText(u" Salle 12 ");
            f.BtnValider->Click();
        },
        false);
    ASSERT_TRUE(Vu);
    EXPECT_TRUE(s.Valide);
    EXPECT_EQ(s.Hote, u"salle 12");
    EXPECT_EQ(s.Port, 8300);
    EXPECT_EQ(s.Description, u" Salle 12 ");
    // No server was chosen: the changed values have no product.
    EXPECT_EQ(s.Produit, PZX_NONASSIGNE);
}

TEST_F(FicheSaisieConnexion, ValiderSansRienChangerGardeLeProduit) {
    const Sortie s = Saisir([](TFicheSaisieConnexionClient& f) { f.BtnValider->Click(); });
    EXPECT_TRUE(s.Valide);
    EXPECT_EQ(s.Hote, u"serveur-lycee");
    EXPECT_EQ(s.Port, 8292);
    EXPECT_EQ(s.Produit, PZX_OV);
}

TEST_F(FicheSaisieConnexion, AnnulerLaisseLesValeursMaisRendLesReglages) {
    TRechercheUDPNotee recherche;
    // No choice is set, only the settings the search hands back. They must reach the caller
    // although the dialog is cancelled, while the edited host is dropped.
    recherche.ParametresRendus = Reglages(21400, {239, 4, 5, 6});
    const Sortie s = Saisir([](TFicheSaisieConnexionClient& f) {
        // A search closed without choice, then cancelled.
        f.BtnRechercherServeurUDP->Click();
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.EditNomDHote->SetText(u"autre");
        f.BtnAnnuler->Click();
    });
    EXPECT_FALSE(s.Valide);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(s.Hote, u"serveur-lycee");
    EXPECT_EQ(s.Port, 8292);
    EXPECT_EQ(s.Description, u"Serveur du lycée");
    EXPECT_EQ(s.Produit, PZX_OV);
    EXPECT_EQ(s.Parametres, Reglages(21400, {239, 4, 5, 6}));
}

TEST_F(FicheSaisieConnexion, UnServeurSansDesignationPrendLeNomDeSaBase) {
    TypeOuvertureSaisieConnexion o = Ouverture();
    // With no designation at opening, the name taken from the base is handed back. When there was
    // one, it wins over that name unless the user types another.
    o.Description.clear();
    const auto f = Ouvrir(o);
    TRechercheUDPNotee recherche;
    recherche.Choix = TRechercheUDPNotee::Serveur(u"10.9.8.7", 8300, u"Lycee.2024.vxb");
    f->BtnRechercherServeurUDP->Click();
    ASSERT_EQ(f->ModalResult(), mrOk);
    String hote, description;
    std::uint16_t port = 0;
    TypeProduitVelmont produit = PZX_OV;
    f->Conclure(hote, port, description, produit);
    EXPECT_EQ(description, u"Lycee.2024");
}

TEST_F(FicheSaisieConnexion, UnServeurChoisiInutilisableLaisseLeDialogueOuvert) {
    struct Cas {
        const char* Nom;
        std::uint16_t Port;
        const char16_t* TextePort;
    } const cas[] = {
        {"sans port", 0, u""},
        {"port interdit", 21200, u"21200"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto f = Ouvrir(Ouverture());
        TRechercheUDPNotee recherche;
        recherche.Choix = TRechercheUDPNotee::Serveur(u"10.9.8.7", c.Port, u"Base.vxb");
        f->BtnRechercherServeurUDP->Click();
        // The choice still fills the edits so the user can correct it, but doesn't validate. A
        // port of 0 shows as empty and 21200 stays visible, and neither brings up a message.
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(f->EditNomDHote->Text(), u"10.9.8.7");
        EXPECT_EQ(f->EditPort->Text(), c.TextePort);
        EXPECT_FALSE(f->BtnValider->Enabled());
        EXPECT_TRUE(Messages->Textes.empty());
    }
}

// The values are read as they are when the dialog is validated, whether the
// host edit was left or not since the user typed in it.
TEST_F(FicheSaisieConnexion, UnHoteTapeSansQuitterLaSaisieOublieLeServeurChoisi) {
    struct Cas {
        const char* Nom;
        bool Entree;
    } const cas[] = {
        {"Entrée", true},
        {"lu sans quitter la saisie", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto f = Ouvrir(Ouverture());
        f->Show();
        Pomper();
        // A row without host name nor address leaves the host empty: the
        // dialog stays open for the user to give one.
        TRechercheUDPNotee recherche;
        recherche.Choix = TRechercheUDPNotee::Serveur(u"", 8300, u"Base.vxb", PZX_BASEUTILISATEUR);
        f->BtnRechercherServeurUDP->Click();
        ASSERT_EQ(f->ModalResult(), mrNone);
        f->EditNomDHote->SetFocus();
        TaperTexte(f->EditNomDHote->Widget(), QStringLiteral("10.9.8.1"));
        if (c.Entree) {
            // Enter goes through the default button, so the dialog validates while the focus is
            // still in the host edit.
            Taper(f->EditNomDHote->Widget(), Qt::Key_Return, {});
            EXPECT_EQ(f->ModalResult(), mrOk);
        }
        // Guards the point of the test: if the focus had moved, the edit would have been left and
        // the case would no longer differ from an ordinary correction.
        ASSERT_EQ(f->ActiveControl(), f->EditNomDHote);
        String hote, description;
        std::uint16_t port = 0;
        TypeProduitVelmont produit = PZX_OV;
        f->Conclure(hote, port, description, produit);
        EXPECT_EQ(hote, u"10.9.8.1");
        EXPECT_EQ(port, 8300);
        // The chosen row's product must not be attached to a host the user typed, even though port
        // 8300 still comes from that row.
        EXPECT_EQ(produit, PZX_NONASSIGNE);
        f->Hide();
    }
}

TEST_F(FicheSaisieConnexion, LHoteDOuvertureEstCompareSansSesBlancs) {
    Sortie entree;
    // Without trimming the opening host as well, " serveur-lycee " would differ from the trimmed
    // edit and the product would be lost.
    entree.Hote = u" serveur-lycee ";
    const Sortie s =
        Saisir([](TFicheSaisieConnexionClient& f) { f.BtnValider->Click(); }, true, entree);
    EXPECT_TRUE(s.Valide);
    EXPECT_EQ(s.Hote, u"serveur-lycee");
    // Nothing changed but the blanks: the product stays.
    EXPECT_EQ(s.Produit, PZX_OV);
}

TEST_F(FicheSaisieConnexion, UneDesignationTapeeApresLaRechercheEstGardee) {
    struct Cas {
        const char* Nom;
        std::uint16_t Port;
    } const cas[] = {
        {"sans port", 0},
        {"port interdit", 21200},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TRechercheUDPNotee recherche;
        recherche.Choix = TRechercheUDPNotee::Serveur(u"10.9.8.7", c.Port, u"Base.vxb");
        const Sortie s = Saisir([](TFicheSaisieConnexionClient& f) {
            f.BtnRechercherServeurUDP->Click();
            // A failed ASSERT leaves only this lambda, not the test. The dialog would then be
            // cancelled by the timer in Saisir, and the checks below would still run.
            ASSERT_EQ(f.ModalResult(), mrNone);
            f.EditPort->SetText(u"8300");
            // Typed over the name taken from the base. It must win over both that name and the
            // designation given at opening, unlike an untouched one, which gives way to the
            // latter.
            f.EditDescription->SetText(u"Salle B");
            f.BtnValider->Click();
        });
        ASSERT_TRUE(Vu);
        EXPECT_TRUE(s.Valide);
        EXPECT_EQ(s.Hote, u"10.9.8.7");
        EXPECT_EQ(s.Port, 8300);
        EXPECT_EQ(s.Description, u"Salle B");
    }
}

TEST_F(FicheSaisieConnexion, UnServeurSansNomDHotePrendLAdresseQuiARepondu) {
    TypeAffichageServeurUDP serveur =
        TRechercheUDPNotee::Serveur(u"", 8300, u"Base.vxb", PZX_BASEUTILISATEUR);
    int longueur = 0;
    // The address has to be filled in before the row is assigned to Choix below. It is the only
    // source for the host, since the row's host name is empty.
    ASSERT_TRUE(plateforme::TexteEnAdresseSocket(AF_INET, "10.9.8.7", serveur.Adresse, longueur));
    TRechercheUDPNotee recherche;
    recherche.Choix = serveur;
    std::string hote;
    const Sortie s = Saisir([&](TFicheSaisieConnexionClient& f) {
        f.BtnRechercherServeurUDP->Click();
        hote = Utf16VersUtf8(f.EditNomDHote->Text());
    });
    ASSERT_TRUE(Vu);
    EXPECT_EQ(hote, "10.9.8.7");
    EXPECT_TRUE(s.Valide);
    EXPECT_EQ(s.Hote, u"10.9.8.7");
    EXPECT_EQ(s.Port, 8300);
    // Still the chosen server: its product comes back.
    EXPECT_EQ(s.Produit, PZX_BASEUTILISATEUR);
}

}  // namespace
}  // namespace vx::tests
