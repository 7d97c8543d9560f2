#pragma once
// What the tests of the publication addresses page share: the test
// server's web server, the console's login that loads its users base, the
// web server's secondary-server article, a shown form with a list of
// local addresses, and the texts typed into the in-place entries as they
// open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/serveurhttp/parametrespublication/ContenuAffAdresseIP.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx::tests {

using Adresses = std::vector<String>;

class TestAdressesPublication : public TestServeurHttpEntite {
protected:
    void SetUp() override {
        // The base served holds the accounts' users: the login's user (a
        // super administrator) is known to the console's copy.
        // Under the entity's GUID, the web server's article is the
        // entity's.
        DemarrerServeurEssai({"--profil", "serveur-http", "--controle", CheminControle(),
                              "--utilisateurs-des-comptes", "1", "--guid",
                              Utf16VersUtf8(kGuidServeurHttpEssai)});
        if (HasFatalFailure()) return;
        Extension = CreerEntiteBaseUTI();
        ASSERT_NE(Extension, nullptr);
        ASSERT_TRUE(Loguer());
        ASSERT_NE(Extension->GetBaseUTI(), nullptr);
        // The web server's own article, the only secondary server the
        // profile's base starts with.
        const std::vector<std::uint32_t> secondaires =
            Extension->GetBaseUTI()->ServeurSecondaire->GetNumerosArticles();
        ASSERT_EQ(secondaires.size(), 1u);
        Numero = secondaires.front();
        ASSERT_TRUE(Vus.Empile());

        Forme.SetBounds(0, 0, 320, 300);
        Liste = TListeSelec::Create(&Forme, nullptr);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 300, 280);
        Liste->DefinirColonnes({0}, {200});
        Liste->SetColonnesEditables({0}, {0});
        Contenu = Creer<TContenuAffAdresseIP>(RefPtr<IGestionBaseUtilisateurs>(Extension));
        Contenu->NumeroServeurSecondaire = Numero;
        Forme.Show();
        QApplication::setActiveWindow(Forme.Widget());
    }
    void TearDown() override {
        if (Liste) Liste->DetacherContenu();
    }

    // The addresses written by another console, once the copy holds them,
    // and the list attached over them.
    void Stocker(const Adresses& AAdresses) {
        Service()->ModifierAdressesIpLocalesDonnees(Numero, AAdresses);
        Attendre(AAdresses);
        if (!Liste->GetContenu())
            Liste->SetContenu(Contenu.get(), {cSelecAvecLigneNouveau, cSelecEditableDoubleClic,
                                              cSelecSupprAvecInfoFantome});
        Liste->Actualiser(false);
        ASSERT_EQ(Contenu->Adresses(), AAdresses);
    }
    RefPtr<IServiceServeurSecondaire> Service() {
        return Extension->GetBaseUTI()->GetService<IServiceServeurSecondaire>();
    }
    TypeServeurSecondaire Article() {
        TypeServeurSecondaire a;
        Extension->GetBaseUTI()->ServeurSecondaire->LireExistant(Numero, a);
        return a;
    }
    Adresses Stockees() { return Article().ParametresPublication.AdressesIPLocale; }
    void Attendre(const Adresses& AAdresses) {
        AttendreQue([&] { return Stockees() == AAdresses; });
        ASSERT_EQ(Stockees(), AAdresses);
    }
    // Whatever the list sent before it has reached the copy: a change of
    // another field made after it comes back after it.
    void Marquer(const char16_t* AMarque) {
        Service()->ModifierNomMachineLocaleDonnees(Numero, AMarque);
        AttendreQue([&] { return Article().ParametresPublication.NomMachineLocal == AMarque; });
        ASSERT_EQ(Article().ParametresPublication.NomMachineLocal, String(AMarque));
    }

    // The texts typed, one per entry that opens, each validated by Enter.
    void Taper(std::vector<QString> ATextes) {
        FTextes.assign(ATextes.begin(), ATextes.end());
        FTours = 0;
        QTimer::singleShot(0, [this] { Etape(); });
    }
    void Etape() {
        if (FTextes.empty()) return;
        QWidget* champ = Champ();
        // The entry just validated stays registered until its loop ends:
        // only a running one takes the next text.
        if (!champ || TSingletonGestionSaisies::EtatSaisie() != esInit) {
            // Not open yet (a remote call or the previous entry's end).
            if (++FTours < 500) QTimer::singleShot(5, [this] { Etape(); });
            return;
        }
        const QString texte = FTextes.front();
        FTextes.pop_front();
        // The entry opens with its text selected: typing replaces it.
        tests::TaperTexte(champ, texte);
        tests::Taper(champ, Qt::Key_Return, QStringLiteral("\r"));
        FTours = 0;
        QTimer::singleShot(0, [this] { Etape(); });
    }
    static QWidget* Champ() {
        const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
        IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
        return fenetre ? fenetre->WidgetFenetre() : nullptr;
    }

    std::vector<MessageVu> Boites() const { return Vus.Vus(); }

    bool Refuser(const std::string& AMethode, const std::string& AMessage) const {
        const auto reponse = essai::TControleServeurEssai(CheminControle())
                                 .Envoyer({essai::kCommandeEchecHttp, AMethode, AMessage});
        return reponse && *reponse == essai::kReponseControleOk;
    }
    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }

    TDossierTemporaire Dossier;
    TGestionASBaseUTI* Extension = nullptr;
    std::uint32_t Numero = 0;
    TForm Forme{nullptr};
    TListeSelec* Liste = nullptr;  // the form's
    RefPtr<TContenuAffAdresseIP> Contenu;
    TMessagesTitresEmpiles Vus;

private:
    std::deque<QString> FTextes;
    int FTours = 0;
};

}  // namespace vx::tests
