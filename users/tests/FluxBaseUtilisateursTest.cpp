// A users database of the test server's kind (the file forms of its
// tables, under a secret of its own, no file kept) written whole into a
// stream from memory, and read back as a console downloads a server's base
// at login: by a copy of the same kind, and by the console's own base,
// which opens the stream's secret block through the server.

#include <gtest/gtest.h>

#include <map>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceChiffrementAsymEssai.h"
#include "transport/chiffrement/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class FluxBaseUtilisateurs : public TestTablesUTI {};

std::string Detail(IResultat* AResultat) {
    if (!AResultat) return "";
    std::string d = Utf16VersUtf8(AResultat->GetMessage());
    for (const RefPtr<IResultat>& r : AResultat->GetTousResultats())
        d += " / " + Utf16VersUtf8(r->GetMessage());
    return d;
}

TEST_F(FluxBaseUtilisateurs, UneBaseEnMemoireSeRelitDansUneCopie) {
    auto serveur = essai::TBaseUtilisateursEssai::Serveur(nullptr);
    std::uint32_t pays = 0;
    serveur->Executer([&] {
        TypePaysBU p;
        serveur->Base().PaysBU->RemplirValeursParDefaut(p);
        p.Nom = u"France";
        p.Code = u"FR";
        pays = serveur->Base().PaysBU->CreerArticleCS(p);
    });
    TMemoryStream flux;
    EcrireBaseUtilisateursDansFlux(serveur->Moteur(), flux, true);
    auto copie = essai::TBaseUtilisateursEssai::Copie();
    try {
        LireBaseUtilisateursDepuisFlux(copie->Moteur(), flux);
    } catch (const EResultat& e) {
        FAIL() << Utf16VersUtf8(e.Message()) << " : " << Detail(e.Resultat().get());
    }
    ASSERT_EQ(copie->Base().PaysBU->GetNombreArticles(), 1);
    TypePaysBU lu;
    copie->Base().PaysBU->LireExistant(pays, lu);
    EXPECT_EQ(lu.Code, u"FR");
}

// The server's secret service as the console reaches it, without a peer;
// counts the blocks it opened.
class TConnexionSecretServeur
    : public Implements<TObjetInterfacable, IConnexionServiceChiffrementAsym> {
public:
    class TService : public essai::TServiceChiffrementAsymEssai {
    public:
        void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinte,
                                  const Octets& ABloc, const TypeTableauTailleCles& ATailles,
                                  std::int32_t ATailleIV, TypeEmpreinteSha1& ACertificat,
                                  TDateTime& ADate, TypeTableauChiffreurs& AChiffreurs) override {
            ++Ouvertures;
            essai::TServiceChiffrementAsymEssai::DechiffrerBlocClient(
                AVersion, AEmpreinte, ABloc, ATailles, ATailleIV, ACertificat, ADate, AChiffreurs);
        }
        int Ouvertures = 0;
    };
    PServiceChiffrementAsym ServiceChiffrementAsym(std::int32_t) override {
        return PServiceChiffrementAsym(Service.get());
    }
    RefPtr<TService> Service{vx::Creer<TService>()};
};

// The console's users base as its controller entity makes it, linked to a
// server's peer, its secrets asked of AConnexion (none: a console that
// cannot reach the service).
class TBaseConsole {
public:
    explicit TBaseConsole(RefPtr<IConnexionServiceChiffrementAsym> AConnexion) {
        PGestionChiffrementAsym asym;
        if (AConnexion)
            asym = PGestionChiffrementAsym(
                vx::Creer<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(
                    std::move(AConnexion), 0));
        RefPtr<TInstanciateurBaseUTIOVClient> instanciateur(
            vx::Creer<TInstanciateurBaseUTIOVClient>(
                nullptr, nullptr, nullptr, nullptr, std::move(asym), 2,
                RefPtr<IFournisseurInterlocuteur>(vx::Creer<TFournisseurInterlocuteur>(
                    RefPtr<IInterlocuteur>(FFournisseur.get()))),
                kMasqueInterlocuteurAdministrationUtilisateurs));
        ConnecterInterlocuteurs(FFournisseur.get(), FServeur.get());
        Instancier(*instanciateur, 0, Paire);
        Paire.NetBase->SetVersion(Paire.NetBase->GetVersionLogiciel(), true);
    }

private:
    RefPtr<TInterlocuteur> FFournisseur{essai::NouvelInterlocuteur(1024)};
    essai::Deconnexions FFinFournisseur{FFournisseur.get()};
    RefPtr<TInterlocuteur> FServeur{essai::NouvelInterlocuteur(kFonctionsInterlocuteurBaseUTI)};
    essai::Deconnexions FFinServeur{FServeur.get()};

public:
    // After the peers: it goes before them.
    TPaireBaseUTI Paire;
};

struct TypeUtilisateurEssai {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char16_t* Login;
    const char16_t* Adresse;  // normal data
    const char16_t* Email;    // sensitive data
};

const TypeUtilisateurEssai kUtilisateurs[] = {
    {u"Durand", u"Hélène", u"hdurand", u"3 rue des Lilas", u"helene.durand@exemple.fr"},
    {u"Martin", u"Noël", u"nmartin", u"12 avenue Foch", u"noel.martin@exemple.fr"},
    {u"Lefèvre", u"Zoé", u"zlefevre", u"", u"zoe@exemple.fr"},
};

// The server's base holding kUtilisateurs, their contact details
// enciphered under its own secret, written whole as its download goes.
void EcrireBaseServeur(TMemoryStream& AFlux) {
    auto serveur = essai::TBaseUtilisateursEssai::Serveur(nullptr);
    TBaseXiUTI& base = serveur->Base();
    serveur->Executer([&] {
        for (const TypeUtilisateurEssai& e : kUtilisateurs) {
            TypeUtilisateur u;
            base.Utilisateur->RemplirValeursParDefaut(u);
            u.Nom = e.Nom;
            u.Prenom = e.Prenom;
            u.SecretAuthentification.Login = TypeLoginChiffre::Create(e.Login);
            u.Adresse1 = base.ChiffrerChaine(e.Adresse);
            u.Email = base.ChiffrerChaineSensible(e.Email);
            base.Utilisateur->CreerArticleCS(u);
        }
    });
    EcrireBaseUtilisateursDansFlux(serveur->Moteur(), AFlux, true);
}

// The users as a base read them, by login.
std::map<String, const TypeUtilisateur*> ParLogin(TBaseXiUTI& ABase) {
    std::map<String, const TypeUtilisateur*> lus;
    for (TArticle<TypeUtilisateur>* a : ABase.Utilisateur->GetEnumerator())
        lus[a->FContenu.SecretAuthentification.Login.EnClair()] = &a->FContenu;
    return lus;
}

TEST_F(FluxBaseUtilisateurs, LaBaseConsoleLitLesUtilisateursEtLeursChampsChiffres) {
    TMemoryStream flux;
    EcrireBaseServeur(flux);
    RefPtr<TConnexionSecretServeur> connexion = vx::Creer<TConnexionSecretServeur>();
    TBaseConsole console{RefPtr<IConnexionServiceChiffrementAsym>(connexion.get())};
    try {
        LireBaseUtilisateursDepuisFlux(*console.Paire.NetBase, flux);
    } catch (const EResultat& e) {
        FAIL() << Utf16VersUtf8(e.Message()) << " : " << Detail(e.Resultat().get());
    }
    EXPECT_EQ(connexion->Service->Ouvertures, 1) << "the block is the server's to open";
    TBaseXiUTI& base = *console.Paire.Base;
    const std::map<String, const TypeUtilisateur*> lus = ParLogin(base);
    for (const TypeUtilisateurEssai& e : kUtilisateurs) {
        SCOPED_TRACE(Utf16VersUtf8(e.Login));
        const auto it = lus.find(e.Login);
        ASSERT_NE(it, lus.end());
        EXPECT_EQ(it->second->Nom, e.Nom);
        EXPECT_EQ(it->second->Prenom, e.Prenom);
        EXPECT_EQ(base.DechiffrerChaine(it->second->Adresse1), e.Adresse);
        EXPECT_EQ(base.DechiffrerChaineSensible(it->second->Email), e.Email);
    }
}

// Without the server's service the block does not open: the stream is
// refused whole, nothing of its users read.
TEST_F(FluxBaseUtilisateurs, SansLeServiceDuServeurLaBaseEstRefusee) {
    TMemoryStream flux;
    EcrireBaseServeur(flux);
    TBaseConsole console{nullptr};
    EXPECT_THROW(LireBaseUtilisateursDepuisFlux(*console.Paire.NetBase, flux), Exception);
    EXPECT_TRUE(ParLogin(*console.Paire.Base).empty());
}

}  // namespace
}  // namespace vx::tests
