// Copying a users database under another name, whoever made its engine
// (the product's instanciator, the tests' personalisation, the test
// server's double): the copy is a users engine, whose file reads back with
// the users and the password rules; a copy whose file cannot be made
// reports the file's own error.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// A users database and its engine, as one holder makes them.
class TDetenteurUTI {
public:
    virtual ~TDetenteurUTI() = default;
    virtual TBaseXiUTI& Base() = 0;
    virtual TNetBaseUTI& Moteur() = 0;
    // Runs a change of the tables as this holder makes one.
    virtual void Modifier(const std::function<void()>& AChangement) { AChangement(); }
};

// The product's instanciator, as the users-database manager uses it.
class TDetenteurInstanciateur : public TDetenteurUTI {
public:
    TDetenteurInstanciateur() {
        RefPtr<TInstanciateurBaseUTIOVClient> instanciateur(
            vx::Creer<TInstanciateurBaseUTIOVClient>(
                nullptr, nullptr, nullptr, nullptr, nullptr, 2,
                RefPtr<IFournisseurInterlocuteur>(vx::Creer<TFournisseurInterlocuteur>(
                    RefPtr<IInterlocuteur>(FFournisseur.get()))),
                kMasqueInterlocuteurAdministrationUtilisateurs));
        Instancier(*instanciateur, 0, FPaire);
        FPaire.NetBase->SetVersion(FPaire.NetBase->GetVersionLogiciel(), true);
    }
    TBaseXiUTI& Base() override { return *FPaire.Base; }
    TNetBaseUTI& Moteur() override { return *FPaire.NetBase; }

private:
    RefPtr<TInterlocuteur> FFournisseur{essai::NouvelInterlocuteur(1)};
    essai::Deconnexions FFin{FFournisseur.get()};
    TPaireBaseUTI FPaire;
};

// The tests' personalisation, with the tables' file forms.
class TDetenteurEssais : public TDetenteurUTI {
public:
    TBaseXiUTI& Base() override { return *FBase.Base; }
    TNetBaseUTI& Moteur() override { return *FBase.Moteur; }

private:
    TBaseFichierUTI FBase;
};

// The test server's users database: its changes are calls in a transaction.
class TDetenteurServeurEssai : public TDetenteurUTI {
public:
    TBaseXiUTI& Base() override { return FBase->Base(); }
    TNetBaseUTI& Moteur() override { return FBase->Moteur(); }
    void Modifier(const std::function<void()>& AChangement) override {
        FBase->Executer(AChangement);
    }

private:
    std::unique_ptr<essai::TBaseUtilisateursEssai> FBase{
        essai::TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {})};
};

template <class T>
std::unique_ptr<TDetenteurUTI> Detenteur() {
    return std::make_unique<T>();
}

void CreerUtilisateur(TBaseXiUTI& ABase, const String& ANom) {
    TypeUtilisateur u;
    ABase.Utilisateur->RemplirValeursParDefaut(u);
    u.Nom = ANom;
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(ANom);
    ABase.Utilisateur->CreerArticleCS(u);
}

void CreerPays(TBaseXiUTI& ABase, const String& ANom) {
    TypePaysBU p;
    ABase.PaysBU->RemplirValeursParDefaut(p);
    p.Nom = ANom;
    p.Code = ANom.substr(0, 2);
    ABase.PaysBU->CreerArticleCS(p);
}

template <class T, class TTable>
std::vector<String> Noms(TTable* ATable) {
    std::vector<String> noms;
    for (TArticle<T>* a : ATable->GetEnumerator()) noms.push_back(a->FContenu.Nom);
    std::sort(noms.begin(), noms.end());
    return noms;
}

class CopieSousNetBaseUTI : public TestTablesUTI {};

// What the base holds: the password rules, a country, and users where its
// holder gives the base the ciphers of their records (the product's
// instanciator gets its secrets from the console, which a test has not:
// there the users make a copy that cannot be written whole).
TEST_F(CopieSousNetBaseUTI, LaCopieSeRelitAvecSesUtilisateursOuSignaleSonFichier) {
    struct Cas {
        const char* Nom;
        std::function<std::unique_ptr<TDetenteurUTI>()> Creer;
        bool AvecUtilisateurs;
        std::string Destination;
        // "nil": the copy reads back as the base; "<>" stands for its path.
        std::string Message;
    };
    TDossierTemporaire dossier;
    // A plain file where the copy's folder should be.
    dossier.Ecrire("ordinaire", "pas un dossier");
    const Cas cas[] = {
        {"instanciateur du produit", Detenteur<TDetenteurInstanciateur>, false, "produit.profils",
         "nil"},
        {"personnalisation des essais", Detenteur<TDetenteurEssais>, true, "essais.profils", "nil"},
        {"double du serveur d'essai", Detenteur<TDetenteurServeurEssai>, true, "serveur.profils",
         "nil"},
        // Its users cannot be written: the copy's file, made, goes again.
        {"copie incomplete", Detenteur<TDetenteurInstanciateur>, true, "incomplete.profils",
         "TNetFichier.Ecrire : Erreur sur écriture <>"},
        {"dossier qui refuse le fichier", Detenteur<TDetenteurInstanciateur>, false,
         "ordinaire/refus.profils",
         "Impossible de créer le fichier \"<>\". Le chemin d'accès spécifié est introuvable."},
    };
    const std::vector<String> utilisateurs{u"Dupont", u"Martin"};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const fs::path chemin = dossier / c.Destination;
        std::string message = c.Message;
        if (const auto n = message.find("<>"); n != std::string::npos)
            message.replace(n, 2, chemin.string());
        std::unique_ptr<TDetenteurUTI> source = c.Creer();
        source->Modifier([&] {
            TBaseXiUTI& base = source->Base();
            base.ParametresSaisieMotsDePasse->SetTailleMinMotDePasse(13);
            CreerPays(base, u"France");
            if (c.AvecUtilisateurs)
                for (const String& nom : utilisateurs) CreerUtilisateur(base, nom);
        });

        RefPtr<IResultat> resultat;
        source->Moteur().EnregistrerCopieSous(resultat, Utf8VersUtf16(chemin.string()), 0, false,
                                              true, 0.0);
        EXPECT_EQ(resultat ? Utf16VersUtf8(resultat->GetMessage()) : "nil", message);
        const bool ecrite = fs::exists(chemin);
        EXPECT_EQ(ecrite, message == "nil");
        if (!ecrite || message != "nil") continue;
        std::unique_ptr<TDetenteurUTI> lecteur = c.Creer();
        TBaseXiUTI& copie = lecteur->Base();
        lecteur->Moteur().LireBaseDepuisFichiers(resultat, Utf8VersUtf16(chemin.string()),
                                                 {GOF_LectureEcriture}, nullptr, 0, 0, 0, false,
                                                 nullptr, nullptr);
        EXPECT_EQ(resultat, nullptr);
        EXPECT_EQ(copie.ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 13);
        EXPECT_EQ(Noms<TypePaysBU>(copie.PaysBU), std::vector<String>{u"France"});
        EXPECT_EQ(Noms<TypeUtilisateur>(copie.Utilisateur),
                  c.AvecUtilisateurs ? utilisateurs : std::vector<String>{});
    }
}

}  // namespace
}  // namespace vx::tests
