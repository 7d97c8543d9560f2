#pragma once
// What the tests of the e-mail settings store share: a temporary folder
// holding the company's special folder, the machine's locks and both
// registry stores; the application's identity registered (its version goes
// into the settings file); settings records to store; and the file's
// sections read back as text.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "foundation/text/Utf.h"
#include "mail/stockage/StockageParametresInternet.h"
#include "platform/registre/Registre.h"
#include "platform/synchronisation/MutexNomme.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/TickCountManuel.h"

namespace vx::tests {

// The special folders, all under one root: "<root>/<level>/<sub-folder>/".
class TDossiersEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersEssai(std::filesystem::path ARacine) : FRacine(std::move(ARacine)) {}
    String GetDossier(std::uint8_t, TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                      StringView ASousDossier) override {
        std::filesystem::path p = FRacine / ("niveau" + std::to_string(ANiveau));
        if (!ASousDossier.empty()) p /= Utf16VersUtf8(ASousDossier);
        if (AOptions & kDossierCreer) std::filesystem::create_directories(p);
        return Utf8VersUtf16(p.string() + "/");
    }
    String GetDossierNomme(StringView, std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau,
                           std::uint8_t AOptions, StringView ASousDossier) override {
        return GetDossier(ABase, ANiveau, AOptions, ASousDossier);
    }
    String GetDossierContexte(IContexteExecution*) override { return u""; }
    String GetDossierApplication() override { return u""; }
    bool SetDossierApplication(StringView) override { return false; }

private:
    std::filesystem::path FRacine;
};

class TestStockageParametres : public ::testing::Test {
protected:
    TestStockageParametres() {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                           (FDossier / "registre").string());
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier / "registre-machine").string());
        const RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0));
        TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                            info.get());
        FDossiers = RefPtr<IDossierSpecial>(Creer<TDossiersEssai>(FDossier / "dossiers"));
    }
    ~TestStockageParametres() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant, "");
        plateforme::DefinirDossierVerrousMachine("");
    }

    RefPtr<TStockageParametresInternet> Stockage(std::uint8_t AGenre = kStockageFichier,
                                                 std::uint8_t AOptions = 0) {
        return RefPtr<TStockageParametresInternet>(Creer<TStockageParametresInternet>(
            AGenre, AOptions, FDossiers.get(), nullptr, nullptr, nullptr));
    }

    std::filesystem::path DossierCommun() const { return FDossier / "dossiers/niveau0/Commun"; }
    std::filesystem::path Fichier() const { return DossierCommun() / "Config.xcfg"; }
    std::string Contenu() const {
        std::ifstream f(Fichier(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void EcrireFichier(const std::string& ASections) {
        std::filesystem::create_directories(DossierCommun());
        std::ofstream(Fichier(), std::ios::binary)
            << "<?xml version=\"1.0\"?><ROOT VERSION=\"1\">" << ASections << "</ROOT>";
    }
    int Droits() const {
        struct stat infos {};
        if (::stat(Fichier().c_str(), &infos) != 0) return -1;
        return static_cast<int>(infos.st_mode & 0777);
    }

    TTickCountManuel FHorloge{50000000};
    TDossierTemporaire FDossier;
    RefPtr<IDossierSpecial> FDossiers;
};

// A confirmed password account.
inline TypeConfigSmtp ConfigMotDePasse() {
    TypeConfigSmtp c = kConfigSmtpParDefaut;
    c.NomServeur = u"smtp.exemple.fr";
    c.PortTcpServeur = 465;
    c.AvecAuthentification = true;
    c.Identifiant = TypeLoginChiffre::Create(u"Jean.Dupont");
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"MotDePasseSecret");
    c.TLSImplicite = true;
    c.TimeOut = 30000;
    c.Confirmes = true;
    c.InitialiserValeursChiffrees();
    return c;
}

// A confirmed OAuth account with tokens expiring in an hour.
inline TypeConfigSmtp ConfigOAuth() {
    TypeConfigSmtp c = ConfigMotDePasse();
    c.GenreAuthentification = gasOAuth;
    TypeConfigOAuthSmtp& o = c.ConfigOAuth;
    o.Scenario = soaDeviceGrant;
    o.IdClient = TypeLoginChiffre::Create(u"IdDuClient");
    o.SecretClient = TypeMotDePasseChiffre::Create(u"SecretDuClient");
    o.PointTermAutorisation = u"https://auth.exemple.fr/autoriser";
    o.PointTermJeton = u"https://auth.exemple.fr/jeton";
    o.PointTermPeripherique = u"https://auth.exemple.fr/appareil";
    o.Etendue = u"smtp offline_access";
    o.Pkce = true;
    o.AvecJetons = true;
    o.JetonAcces = TypeMotDePasseChiffre::Create(u"JetonAccesClair");
    o.JetonActualisation = TypeMotDePasseChiffre::Create(u"JetonActualisationClair");
    o.ExpirationJetonAcces = VXTickCount::TickCount64() + 3600000;
    return c;
}

inline TypeComptesExpediteur ComptesEssai() {
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.NomEtAdresse = TypeNomEtAdresseEMail::Create(u"Jean Dupont", u"jean@exemple.fr");
    info.AdresseReponse = u"reponse@exemple.fr";
    info.ConserverUneCopie = true;
    info.AdresseDesCopies = u"copie@exemple.fr";
    info.TousEnCopieCachee = false;
    info.UtiliserIdentiteConnecte = false;
    info.Confirmes = true;
    TypeComptesExpediteur comptes = kComptesExpediteurParDefaut;
    comptes.AjouterInfoExpediteur(info);
    comptes.EnvoyerSurLeServeur = false;
    return comptes;
}

// Equal but for the expiry, which goes through the wall clock and back.
inline void AttendreMemeConfig(TypeConfigSmtp ALue, const TypeConfigSmtp& AAttendue) {
    EXPECT_NEAR(static_cast<double>(ALue.ConfigOAuth.ExpirationJetonAcces),
                static_cast<double>(AAttendue.ConfigOAuth.ExpirationJetonAcces), 1000.0);
    ALue.ConfigOAuth.ExpirationJetonAcces = AAttendue.ConfigOAuth.ExpirationJetonAcces;
    EXPECT_TRUE(ALue.Equals(AAttendue));
    EXPECT_TRUE(ALue.Confirmes);
}

}  // namespace vx::tests
