// The Windows-service parameters of the web server's secondary servers:
// names built from the server's GUID, the product's fixed texts, the
// product's service account, and a display name that follows the published
// name the users database gives the server.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "foundation/text/Format.h"
#include "foundation/values/Mathematique.h"
#include "testing/VerificationExceptions.h"
#include "users/serveurs/InstanciateursCommunsApplicationsServeurHttpOV.h"
#include "users/serveurs/ParametresServicesNTServeurSecondaire.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

const String kGuid = u"{6A1F0C3E-9B2D-4E57-8C41-D0F2A3B4C5E6}";
constexpr std::uint32_t kServeurDonneesAbsent = 99;

// A holder of one users database (or of none).
class TAccesBaseEssai : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return Base.get(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

    std::unique_ptr<TBaseXiUTI> Base;
};

class ParametresServeurSecondaire : public TestTablesUTI {
protected:
    ParametresServeurSecondaire() { Acces->Base = CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2); }

    RefPtr<IInstanciateurParametresServiceNT> Instanciateur(IGestionBaseUtilisateurs* AAcces) {
        return Gestion->CreerInstanciateur(Information.get(), nullptr, AAcces, u"/opt/ov/srv");
    }
    std::uint32_t CreerServeurDonnees() {
        TypeServeurDonnees d;
        Acces->Base->ServeurDonnees->RemplirValeursParDefaut(d);
        d.GUID = u"{D}";
        d.NomSysteme = u"MonoServeur";
        return Acces->Base->ServeurDonnees->CreerArticleCS(d);
    }
    std::uint32_t CreerSecondaire(std::uint32_t AServeurDonnees, const String& ANomPublie) {
        TypeServeurSecondaire s;
        Acces->Base->ServeurSecondaire->RemplirValeursParDefaut(s);
        s.GUID = kGuid;
        s.NomPublie = ANomPublie;
        s.NumeroServeurDonnees = AServeurDonnees;
        // A data server the table does not hold is added without the
        // reference checks, as a copy received from a server may hold it.
        if (AServeurDonnees == kServeurDonneesAbsent)
            return Acces->Base->ServeurSecondaire->Ajouter(s);
        return Acces->Base->ServeurSecondaire->CreerArticleCS(s);
    }
    void Renommer(std::uint32_t ANumero, const String& ANomPublie) {
        TypeServeurSecondaire s;
        ASSERT_TRUE(Acces->Base->ServeurSecondaire->Lire(ANumero, s));
        s.NomPublie = ANomPublie;
        Acces->Base->ServeurSecondaire->ModifierArticleCS(ANumero, s);
    }
    static String Crc(const String& ANom) {
        return Format(u"%x", {TMethodesMathematique::Crc32_Old(ANom)});
    }

    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};
    RefPtr<IGestionInstanciateurParametresServiceNT> Gestion{
        Creer<TGestionInstanciateurParametresServiceNTServeurHttpOV>()};
    RefPtr<TAccesBaseEssai> Acces{Creer<TAccesBaseEssai>()};
};

TEST_F(ParametresServeurSecondaire, NomsTextesEtCompteDuProduit) {
    const auto parametres = Instanciateur(nullptr)->CreerParametres(kGuid);
    EXPECT_EQ(parametres->GetIdentifiant(), u".NETOV20241Service" + Crc(kGuid));
    EXPECT_EQ(Crc(kGuid).size(), 8u);
    EXPECT_EQ(parametres->GetParametresLigneDeCommande(), u" -Serveur \"" + kGuid + u"\"");
    EXPECT_EQ(parametres->GetDependances(), std::vector<String>{u"HTTP"});
    EXPECT_EQ(parametres->GetDescription(),
              u"ORVANNE.net. Gestion de plannings annuels pour l'enseignement supérieur et la "
              u"formation.");
    EXPECT_EQ(parametres->GetExecutable(), u"/opt/ov/srv");
    // Never the service manager's own account: the product's, no password.
    EXPECT_EQ(parametres->GetLogin().EnClair(), u"velmont");
    EXPECT_EQ(parametres->GetMotDePasse().EnClair(), u"");
    // No users database: the server name is the label.
    EXPECT_EQ(parametres->GetTitre(),
              u"Serveur Http OV 20241 " + kGuid + u" (" + Crc(kGuid) + u")");

    // Each call makes its own object, with the same names.
    const auto autre = Instanciateur(nullptr)->CreerParametres(kGuid);
    EXPECT_NE(autre.get(), parametres.get());
    EXPECT_EQ(autre->GetIdentifiant(), parametres->GetIdentifiant());
}

TEST_F(ParametresServeurSecondaire, CompteDeServiceReglable) {
    RefPtr<IGestionInstanciateurParametresServiceNT> gestion(
        Creer<TGestionInstanciateurParametresServiceNTServeurHttpOV>(u"ov-http"));
    const auto parametres = gestion->CreerInstanciateur(Information.get(), nullptr, nullptr, u"/x")
                                ->CreerParametres(kGuid);
    EXPECT_EQ(parametres->GetLogin().EnClair(), u"ov-http");
    AttendreErreur<EArgumentException>(
        [] { Creer<TGestionInstanciateurParametresServiceNTServeurHttpOV>(u""); },
        u"Le compte de service des serveurs secondaires ne peut pas être vide.");
}

TEST_F(ParametresServeurSecondaire, LeLibelleEstLeNomPublieEtSuitSesChangements) {
    const std::uint32_t secondaire = CreerSecondaire(CreerServeurDonnees(), u"Web principal");
    const auto parametres = Instanciateur(Acces.get())->CreerParametres(kGuid);
    const String fin = u" (" + Crc(kGuid) + u")";
    EXPECT_EQ(parametres->GetTitre(), u"Serveur Http OV 20241 Web principal" + fin);
    Renommer(secondaire, u"Web de secours");
    EXPECT_EQ(parametres->GetTitre(), u"Serveur Http OV 20241 Web de secours" + fin);
    // Even an empty published name is the label.
    Renommer(secondaire, u"");
    EXPECT_EQ(parametres->GetTitre(), u"Serveur Http OV 20241 " + fin);
    // The service name does not move.
    EXPECT_EQ(parametres->GetIdentifiant(), u".NETOV20241Service" + Crc(kGuid));
}

TEST_F(ParametresServeurSecondaire, SansServeurConnuLeLibelleDonneOuLeNomDuServeur) {
    struct Cas {
        const char* Quoi;
        bool AvecAcces;
        bool AvecBase;
        bool AvecSecondaire;
        String Libelle;
        String Attendu;
    };
    const std::vector<Cas> cas{
        {"sans accès", false, false, false, u"Mon libellé", u"Mon libellé"},
        {"sans accès ni libellé", false, false, false, u"", kGuid},
        {"accès sans base", true, false, false, u"Mon libellé", u"Mon libellé"},
        {"serveur inconnu", true, true, false, u"", kGuid},
        {"serveur sans serveur de données", true, true, true, u"Mon libellé", u"Mon libellé"},
    };
    for (const Cas& c : cas) {
        RefPtr<TAccesBaseEssai> acces(Creer<TAccesBaseEssai>());
        if (c.AvecBase) acces->Base = CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2);
        if (c.AvecSecondaire) {
            std::swap(acces->Base, Acces->Base);
            EXPECT_NE(CreerSecondaire(kServeurDonneesAbsent, u"Publié"), 0u);
            std::swap(acces->Base, Acces->Base);
        }
        const RefPtr<IParametresServicesNT> parametres(
            Creer<TParametresServicesNTServeurSecondaire>(
                Information.get(), nullptr, c.AvecAcces ? acces.get() : nullptr, kGuid, u".NETOV",
                u"Serveur Http OV", u"d", u"/x", std::vector<String>{u"HTTP"},
                TypeLoginChiffre::Create(u"velmont"), TypeMotDePasseChiffre::Create(u""),
                c.Libelle));
        EXPECT_EQ(parametres->GetTitre(),
                  u"Serveur Http OV 20241 " + c.Attendu + u" (" + Crc(kGuid) + u")")
            << c.Quoi;
    }
}

TEST_F(ParametresServeurSecondaire, UnLibelleDonneCedeAuNomPublie) {
    CreerSecondaire(CreerServeurDonnees(), u"Publié");
    const RefPtr<IParametresServicesNT> parametres(Creer<TParametresServicesNTServeurSecondaire>(
        Information.get(), nullptr, Acces.get(), kGuid, u".NETOV", u"Serveur Http OV", u"d", u"/x",
        std::vector<String>{u"HTTP"}, TypeLoginChiffre::Create(u"velmont"),
        TypeMotDePasseChiffre::Create(u""), u"Mon libellé"));
    EXPECT_EQ(parametres->GetTitre(), u"Serveur Http OV 20241 Publié (" + Crc(kGuid) + u")");
}

}  // namespace
}  // namespace vx::tests
