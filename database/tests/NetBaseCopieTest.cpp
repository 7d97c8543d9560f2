// Copying a base under another name: the refusal of the base's own name,
// the copy's file and identity, a copy of the base's own class whose file
// reads back as the base, its per-user files placed by their path under
// the base's folder, the removal of residual files, and failures returned
// as results.

#include <gtest/gtest.h>

#include "database/tests/OutilsEcritureBase.h"
#include "database/tests/OutilsOuverture.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

class NetBaseCopie : public BaseSurDisque {
protected:
    NetBaseCopie() {
        std::ofstream(TFichierDisque::Chemin(NomBase)) << "base d'origine";
        Fichier().Ouvert = true;
    }
    // A per-user file of the base.
    fs::path Utilisateur(const std::string& ANom, const std::string& AContenu) {
        return Dossier.Ecrire("lycee/UTILISATEURS/" + ANom, AContenu);
    }
    String Nom(const std::string& ARelatif) { return Utf8VersUtf16((Dossier / ARelatif).string()); }
    std::string Message(const RefPtr<IResultat>& AResultat) {
        return AResultat ? Utf16VersUtf8(AResultat->GetMessage()) : "nil";
    }
};

// Any spelling that names the base file, the copy's extension included,
// and a link to it.
TEST_F(NetBaseCopie, UneCopieSousLeNomDeLaBaseEstRefusee) {
    const std::string dossier = Dossier.Chemin().string();
    fs::create_symlink(TFichierDisque::Chemin(NomBase), Dossier / "lien.xbase");
    for (const std::string& nom : {dossier + "/lycee.xbase", dossier + "/LYCEE.XBASE",
                                   dossier + "/Lycee", dossier + "/./lycee.xbase"}) {
        SCOPED_TRACE(nom);
        RefPtr<IResultat> resultat;
        Base->EnregistrerCopieSous(resultat, Utf8VersUtf16(nom), 0, true, true, 0.0);
        EXPECT_EQ(Message(resultat),
                  "Il est impossible de créer une copie de la base courante sous le nom de la "
                  "base d'origine (" +
                      nom + ")");
        EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(NomBase)), "base d'origine");
        // No copy object, so no file object but the base's own.
        EXPECT_EQ(Personnalisation->Fichiers.size(), 1u);
    }
}

TEST_F(NetBaseCopie, LaCopieEcritUnFichierAvecLIdentiteDeLaBaseEtSesFichiersUtilisateurs) {
    Utilisateur("1-42-3.util", "réglages de 42");
    Utilisateur("2-7-1.util", "réglages de 7");
    Dossier.Dossier("lycee/UTILISATEURS/sous-dossier");
    Base->SetFlagsEntete(0x2);
    RefPtr<IResultat> resultat;
    Base->EnregistrerCopieSous(resultat, Nom("archives/lycee-2026"), 4, true, true, 2.5);
    EXPECT_EQ(Message(resultat), "nil");

    ASSERT_EQ(Personnalisation->Fichiers.size(), 2u);
    TFichierDisque& copie = *Personnalisation->Fichiers[1];
    EXPECT_EQ(copie.Journal, (std::vector<std::string>{"supprimer", "creer 2", "fermer"}));
    ASSERT_EQ(copie.Ecritures.size(), 1u);
    EXPECT_EQ(copie.Ecritures[0].Option, 4);
    EXPECT_EQ(copie.Ecritures[0].Valeur, 2.5);
    EXPECT_EQ(copie.Ecritures[0].Identifiant, u"{ID-BASE}");
    EXPECT_EQ(copie.Ecritures[0].FlagsEntete, 0x2u);
    EXPECT_EQ(copie.Ecritures[0].Version, (TypeVersion{2026, 1, 0, 3}));
    EXPECT_EQ(LireContenuDisque(Dossier / "archives/lycee-2026.xbase"), "image {ID-BASE}");
    // The base itself is neither written nor renamed.
    EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(NomBase)), "base d'origine");
    EXPECT_EQ(Base->GetNomBase(), NomBase);
    EXPECT_TRUE(Fichier().Ecritures.empty());
    // The copy was made of the base's own class.
    EXPECT_EQ(Base->Etapes, (std::vector<std::string>{"copie creee"}));

    EXPECT_EQ(LireContenuDisque(Dossier / "archives/lycee-2026/UTILISATEURS/1-42-3.util"),
              "réglages de 42");
    EXPECT_EQ(LireContenuDisque(Dossier / "archives/lycee-2026/UTILISATEURS/2-7-1.util"),
              "réglages de 7");
    EXPECT_FALSE(fs::exists(Dossier / "archives/lycee-2026/UTILISATEURS/sous-dossier"));
}

TEST_F(NetBaseCopie, SansParametresUtilisateursSeulLeFichierEstCopie) {
    Utilisateur("1-42-3.util", "réglages");
    RefPtr<IResultat> resultat;
    Base->EnregistrerCopieSous(resultat, Nom("copie"), 0, false, true, 0.0);
    EXPECT_EQ(Message(resultat), "nil");
    EXPECT_TRUE(fs::exists(Dossier / "copie.xbase"));
    EXPECT_FALSE(fs::exists(Dossier / "copie"));
}

// The file of a copy that could not be written whole goes, and the error
// comes back.
TEST_F(NetBaseCopie, UneCopieIncompleteEstSupprimeeEtSignalee) {
    struct Cas {
        const char* Nom;
        std::function<void(TFichierDisque&)> Echec;
        std::string Message;
    };
    const Cas cas[] = {
        {"résultat",
         [](TFichierDisque& F) {
             F.ResultatEcriture = RefPtr<IResultat>(vx::Creer<TErreur>(u"article illisible"));
         },
         "article illisible"},
        {"exception", [](TFichierDisque& F) { F.ExceptionEcriture = true; },
         "Taille écrite non valide"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Personnalisation->PreparerFichier = c.Echec;
        RefPtr<IResultat> resultat;
        Base->EnregistrerCopieSous(resultat, Nom("copie"), 0, false, false, 0.0);
        Personnalisation->PreparerFichier = nullptr;
        EXPECT_EQ(Message(resultat), c.Message);
        EXPECT_FALSE(fs::exists(Dossier / "copie.xbase"));
        EXPECT_EQ(Personnalisation->Fichiers.back()->Journal,
                  (std::vector<std::string>{"creer 2", "fermer", "supprimer"}));
    }
}

// An engine class that did not declare itself: it cannot be made again.
class TNetBaseFichierNonDeclaree : public TNetBaseFichier {
public:
    using TNetBaseFichier::TNetBaseFichier;
};

// An engine class whose own copy is of its parent class.
class TNetBaseFichierCopieParente : public TNetBaseFichier {
    VX_CLASSE_NETBASE(TNetBaseFichierCopieParente, TNetBaseFichier)

public:
    using TNetBaseFichier::TNetBaseFichier;

protected:
    RefPtr<TNetBase> CreerBaseCopie() override {
        return RefPtr<TNetBase>(
            vx::Creer<TNetBaseFichier>(GetGenreBase(), GetBaseXi(), kOptionCopieSecondaire,
                                       GetPersonnalisation(), GetInfosApplication()));
    }
};

// The copy is an engine of the base's own class: its file holds the base's
// sections and reads back as the base. A class that cannot make a copy of
// itself is refused before anything is written.
TEST(NetBaseCopieClasse, LaCopieEstDeLaClasseDeLaBaseOuNExistePas) {
    struct Cas {
        const char* Nom;
        TBaseSurFichier::TCreationMoteur Moteur;
        std::string Message;  // "nil": the copy reads back as the base
    };
    const Cas cas[] = {
        {"classe declaree", nullptr, "nil"},
        {"classe non declaree",
         [](TBaseXi* ABaseXi, RefPtr<IPersonnalisationNetBase> APersonnalisation,
            TypeVersion AVersion) -> TNetBaseFichier* {
             return vx::Creer<TNetBaseFichierNonDeclaree>(ABaseXi, std::move(APersonnalisation),
                                                          std::move(AVersion));
         },
         "Impossible de créer une copie d'une base de classe TNetBaseFichierNonDeclaree"},
        {"copie d'une autre classe",
         [](TBaseXi* ABaseXi, RefPtr<IPersonnalisationNetBase> APersonnalisation,
            TypeVersion AVersion) -> TNetBaseFichier* {
             return vx::Creer<TNetBaseFichierCopieParente>(ABaseXi, std::move(APersonnalisation),
                                                           std::move(AVersion));
         },
         "Impossible de créer une copie d'une base de classe TNetBaseFichierCopieParente"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDossierTemporaire dossier;
        TBaseSurFichier base({2026, 1, 0, 3}, nullptr, c.Moteur);
        base.Nouvelle(dossier / "lycee.xbase");
        base.Ajouter(u"Anne");
        base.Ajouter(u"Bruno");
        ASSERT_EQ(base.Enregistrer(), nullptr);

        RefPtr<IResultat> resultat;
        base.Base->EnregistrerCopieSous(resultat, Utf8VersUtf16((dossier / "copie").string()), 0,
                                        false, true, 0.0);
        EXPECT_EQ(resultat ? Utf16VersUtf8(resultat->GetMessage()) : "nil", c.Message);
        if (c.Message != "nil") {
            EXPECT_FALSE(fs::exists(dossier / "copie.xbase"));
            continue;
        }
        TBaseSurFichier lecteur;
        lecteur.Base->LireBaseDepuisFichiers(
            resultat, Utf8VersUtf16((dossier / "copie.xbase").string()), {GOF_LectureEcriture},
            nullptr, 0, 0, 0, false, nullptr, nullptr);
        EXPECT_EQ(resultat, nullptr);
        EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));

        // The copy's sections went with it: the base's table still has its
        // own, and what it takes next is saved with the base.
        base.Ajouter(u"Claire");
        ASSERT_EQ(base.Enregistrer(), nullptr);
        base.Base->GetFichier()->Fermer();
        TBaseSurFichier relu;
        relu.Base->LireBaseDepuisFichiers(
            resultat, Utf8VersUtf16((dossier / "lycee.xbase").string()), {GOF_LectureEcriture},
            nullptr, 0, 0, 0, false, nullptr, nullptr);
        EXPECT_EQ(relu.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire"}));
    }
}

TEST_F(NetBaseCopie, UnControleurQuiRefuseDonneUneErreurSansCopie) {
    class Refus : public Implements<TObjetInterfacable, IControleurPreEcriture> {
    public:
        void ControlerAvantEcriture(TNetBase*) override {
            throw EExceptionControlePreEcriture(
                RefPtr<IResultat>(vx::Creer<TErreur>(u"copie interdite en cours d'année")));
        }
    };
    Base->AjouterControleurPreEcriture(RefPtr<IControleurPreEcriture>(vx::Creer<Refus>()));
    RefPtr<IResultat> resultat;
    Base->EnregistrerCopieSous(resultat, Nom("copie"), 0, true, true, 0.0);
    EXPECT_EQ(Message(resultat), "copie interdite en cours d'année");
    EXPECT_EQ(Personnalisation->Fichiers.size(), 1u);
    EXPECT_FALSE(fs::exists(Dossier / "copie.xbase"));
}

// Residual files of a former base of that name go before the copy is
// written; when they cannot, nothing is written.
TEST_F(NetBaseCopie, LesFichiersResiduelsSontSupprimesAvantLaCopie) {
    Dossier.Ecrire("copie.xbase", "ancienne copie");
    const auto residuel = Dossier.Ecrire("copie/UTILISATEURS/9-9-9.util", "ancien utilisateur");
    RefPtr<IResultat> resultat;
    Base->EnregistrerCopieSous(resultat, Nom("copie"), 0, false, true, 0.0);
    EXPECT_EQ(Message(resultat), "nil");
    EXPECT_FALSE(fs::exists(residuel));
    EXPECT_EQ(LireContenuDisque(Dossier / "copie.xbase"), "image {ID-BASE}");

    Dossier.Ecrire("autre.xbase", "ancienne copie");
    Personnalisation->PreparerFichier = [](TFichierDisque& F) { F.RefuserSuppression = true; };
    Base->EnregistrerCopieSous(resultat, Nom("autre"), 0, false, true, 0.0);
    EXPECT_EQ(Message(resultat), "Impossible de supprimer les fichiers de même nom avant écriture");
    EXPECT_EQ(LireContenuDisque(Dossier / "autre.xbase"), "ancienne copie");
}

// A per-user file that cannot be copied is reported: the folder where the
// files should go is taken by a plain file.
TEST_F(NetBaseCopie, UnFichierUtilisateurQuiNePeutEtreCopieEstSignale) {
    const auto source = Utilisateur("1-42-3.util", "réglages");
    Dossier.Ecrire("copie/UTILISATEURS", "pas un dossier");
    RefPtr<IResultat> resultat;
    Base->EnregistrerCopieSous(resultat, Nom("copie"), 0, true, false, 0.0);
    EXPECT_EQ(Message(resultat), "Erreur de copie du fichier " + source.string() + " en " +
                                     (Dossier / "copie/UTILISATEURS/1-42-3.util").string());
    // The copy of the base itself is done.
    EXPECT_EQ(LireContenuDisque(Dossier / "copie.xbase"), "image {ID-BASE}");
}

// Targets are the files' paths under the source base's folder, put under
// the destination's; a file that lies elsewhere has no place in the copy
// and is reported.
TEST_F(NetBaseCopie, LesFichiersAnnexesGardentLeurPlaceSousLeDossierDeLaBase) {
    const auto source = Dossier.Ecrire("ecole/ecole/UTILISATEURS/ecole.util", "u");
    RefPtr<IResultat> resultat;
    TNetBase::CopierFichiersAnnexes(resultat, Nom("ecole/ecole.xbase"), Nom("copies/ecole.xbase"),
                                    nullptr, {Utf8VersUtf16(source.string())}, true);
    EXPECT_EQ(Message(resultat), "nil");
    EXPECT_EQ(LireContenuDisque(Dossier / "copies/ecole/UTILISATEURS/ecole.util"), "u");

    const auto ailleurs = Dossier.Ecrire("ailleurs.util", "x");
    TNetBase::CopierFichiersAnnexes(resultat, Nom("ecole/ecole.xbase"), Nom("copies/ecole.xbase"),
                                    nullptr, {Utf8VersUtf16(ailleurs.string())}, true);
    EXPECT_EQ(Message(resultat), "Erreur de copie du fichier " + ailleurs.string() + " en " +
                                     (Dossier / "copies/ecole.xbase").string());
}

TEST_F(NetBaseCopie, UnCopieurQuiRefuseArreteLaCopieDesFichiers) {
    class Copieur : public Implements<TObjetInterfacable, ICopieurFichiersBase> {
    public:
        std::vector<std::string> Appels;
        RefPtr<IResultat> PreparerCopie(const String& ADestination) override {
            Appels.push_back("preparer " + Utf16VersUtf8(ADestination));
            return nullptr;
        }
        RefPtr<IResultat> CopierVers(const String&, bool AEcraser) override {
            Appels.push_back(AEcraser ? "copier ecraser" : "copier");
            return RefPtr<IResultat>(vx::Creer<TErreur>(u"destination en lecture seule"));
        }
    };
    const auto source = Utilisateur("1-42-3.util", "réglages");
    RefPtr<Copieur> copieur(vx::Creer<Copieur>());
    RefPtr<IResultat> resultat;
    TNetBase::CopierFichiersAnnexes(resultat, NomBase, Nom("copie.xbase"), copieur.get(),
                                    {Utf8VersUtf16(source.string())}, true);
    EXPECT_EQ(Message(resultat), "destination en lecture seule");
    EXPECT_EQ(copieur->Appels,
              (std::vector<std::string>{"preparer " + (Dossier / "copie.xbase").string(),
                                        "copier ecraser"}));
    EXPECT_FALSE(fs::exists(Dossier / "copie"));
}

TEST_F(NetBaseCopie, ListerFichiersBaseDonneLeFichierPuisLesFichiersUtilisateurs) {
    const auto a = Utilisateur("a.util", "");
    const auto b = Utilisateur("b.imp", "");
    Dossier.Dossier("lycee/UTILISATEURS/dossier");
    EXPECT_EQ(Base->ListerFichiersBase(NomBase, true, nullptr),
              (std::vector<String>{NomBase, Utf8VersUtf16(a.string()), Utf8VersUtf16(b.string())}));
    EXPECT_EQ(Base->ListerFichiersBase(NomBase, false, &Fichier()), std::vector<String>{});
    EXPECT_EQ(Base->ListerFichiersBase(NomBase, false, nullptr), std::vector<String>{NomBase});
}

TEST_F(NetBaseCopie, SupprimerFichiersResiduelsEnleveLaBaseEtSesFichiersUtilisateurs) {
    const auto u = Utilisateur("a.util", "");
    EXPECT_TRUE(Base->SupprimerFichiersResiduels());
    EXPECT_FALSE(fs::exists(TFichierDisque::Chemin(NomBase)));
    EXPECT_FALSE(fs::exists(u));

    std::ofstream(TFichierDisque::Chemin(NomBase)) << "base";
    const auto v = Utilisateur("b.util", "");
    Fichier().RefuserSuppression = true;
    EXPECT_FALSE(Base->SupprimerFichiersResiduels());
    EXPECT_TRUE(fs::exists(v));
}

}  // namespace
}  // namespace vx::tests
