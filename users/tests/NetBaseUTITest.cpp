// The users-database engine: version and products, the sections it makes,
// the check of a file's version, the file format and its parameters.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "database/exceptions/AbandonLecture.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/moteur/NetParametresBase.h"
#include "database/ouverture/NetFichier.h"
#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/proxies/ProxyServiceInvocable.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "testing/DossierTemporaire.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/tests/OutilsNetBaseUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

const String kVersionSuperieure =
    u"La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure";

std::int32_t TailleMinParDefaut() {
    RefPtr<TParametresSaisieMotsDePasse> regles(vx::Creer<TParametresSaisieMotsDePasse>());
    regles->ReInitialiserParDefaut();
    const std::int32_t taille = regles->GetTailleMinMotDePasse();
    regles->Liberer();
    return taille;
}

class TInterventionsNotees : public Implements<TObjetInterfacable, IInterventionsBaseUtilisateurs> {
public:
    void SurLectureGroupeAdministration(TObject*, TypeGroupeUtilisateurs&) override {}
    void SurLectureGroupeAncienneVersion(TObject*, TypeGroupeUtilisateurs&) override {}
    void SurFinLectureBase(const TypeVersion& AVersion) override {
        FinsDeLecture.push_back(AVersion);
    }
    std::vector<TypeVersion> FinsDeLecture;
};

class NetBaseUTI : public TestTablesUTI {};

TEST_F(NetBaseUTI, ProduitsAcceptes) {
    TBaseUTI b(4, 0, 1u << 6);
    EXPECT_EQ(b.Moteur->GetVersionLogiciel(), (TypeVersion{8, 0, 12, 0}));
    struct Cas {
        std::uint8_t Produit;
        bool Accepte;
    };
    for (const Cas& c : {Cas{4, true}, Cas{6, true}, Cas{2, false}, Cas{3, false}, Cas{0, false},
                         Cas{32, false}, Cas{200, false}})
        EXPECT_EQ(b.Moteur->ProduitAccepte(c.Produit), c.Accepte) << int(c.Produit);

    // Beyond the set's range, only the product itself.
    TBaseUTI grand(40, 3, 0xFFFFFFFFu);
    EXPECT_TRUE(grand.Moteur->ProduitAccepte(40));
    EXPECT_FALSE(grand.Moteur->ProduitAccepte(41));
    EXPECT_TRUE(grand.Moteur->ProduitAccepte(31));
    EXPECT_EQ(grand.Moteur->GetVersionLogiciel(), (TypeVersion{8, 0, 12, 3}));
}

// What the table factory was asked, in order.
struct TAppelFabrique {
    String Nom;
    std::int32_t TailleMoyenne;
    bool BonneTable;
};

TFabriqueNetTableUTI FabriqueNotee(TBaseXiUTI* ABase, std::vector<TAppelFabrique>& AAppels) {
    return [ABase, &AAppels](TNetBaseUTI* AMoteur, TXiClientServeur_* ATable,
                             const TypeDescriptionNetTableUTI& ADescription) -> TCustomNetDonnee* {
        const bool bonne = ADescription.ClasseTable
                               ? ATable && ATable == ABase->GetTable(ADescription.ClasseTable)
                               : ATable == nullptr;
        AAppels.push_back({ADescription.Nom, ADescription.TailleMoyenne, bonne});
        return vx::Creer<TNetDonneeSansContenu>(AMoteur, String(ADescription.Nom));
    };
}

TEST_F(NetBaseUTI, SectionsDUnFichierCourant) {
    TBaseUTI b;
    std::vector<TAppelFabrique> appels;
    b.Moteur->SetFabriqueNetTables(FabriqueNotee(b.Base.get(), appels));
    b.Moteur->SetVersion({8, 0, 12, 0}, true);

    const std::vector<std::pair<String, std::int32_t>> attendues{
        {u"CompteExpediteur", 96},
        {u"FAMILLEBU", 29},
        {u"GroupeUtilisateurs", 50},
        {u"ModeleServeurDonnees", 50},
        {u"NOTIFICATIONAPPLICATIVE", 274},
        {u"PAYSBU", 37},
        {u"REGIONBU", 15},
        {u"ServeurDonnees", 260},
        {u"ServeurSecondaire", 120},
        {u"SOUSFAMILLEBU", 33},
        {u"UTILISATEURSERVEURDONNEES", 148},
        {u"VILLEBU", 31},
        {u"Utilisateur", 148},
        {u"AffectationUtilisateur", 16},
        {u"CIBLENOTIFICATIONAPPLICATIVE", 110},
        {u"CONTEXTENOTIFICATIONAPPLICATIVE", 110},
        {u"IdSourceIdentifiant", 128},
        {u"InformationsExpediteur", 96},
        {u"ModeleAffectationUtilisateur", 16},
        {u"RELATIONFAMILLEBU", 17},
        {u"SOURCECONNEXIONCONNUE", 20}};
    ASSERT_EQ(appels.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        EXPECT_EQ(Utf16VersUtf8(appels[i].Nom), Utf16VersUtf8(attendues[i].first)) << i;
        EXPECT_EQ(appels[i].TailleMoyenne, attendues[i].second) << i;
        EXPECT_TRUE(appels[i].BonneTable) << i;
    }
    EXPECT_EQ(b.Moteur->NetTable(kNomNetProfilServeur), nullptr);
    EXPECT_NE(b.Moteur->NetTable(u"Utilisateur"), nullptr);

    // The base parameters hold the password rules; the notifications come last.
    auto* parametres = dynamic_cast<TNetDonneeParametresBase*>(
        b.Moteur->RechercherNetDonnee(kNomNetDonneeParametresBase));
    ASSERT_NE(parametres, nullptr);
    EXPECT_EQ(parametres,
              static_cast<TNetDonneeParametresBase*>(b.Moteur->NetDonneeParametresBaseUTI()));
    ASSERT_NE(parametres->GetParametre(u"PSM"), nullptr);
    EXPECT_EQ(parametres->GetParametre(u"PSM")->GetParametres(),
              b.Base->ParametresSaisieMotsDePasse);
    EXPECT_NE(b.Moteur->RechercherNetDonnee(kNomNetDonneeNotifications), nullptr);
}

TEST_F(NetBaseUTI, UnFichierAncienALesProfilsEtPasLesTablesVenuesApres) {
    TBaseUTI b;
    std::vector<TAppelFabrique> appels;
    b.Moteur->SetFabriqueNetTables(FabriqueNotee(b.Base.get(), appels));
    b.Moteur->SetVersion({3, 9, 0, 0}, true);
    std::vector<String> noms;
    for (const TAppelFabrique& a : appels) {
        noms.push_back(a.Nom);
        EXPECT_TRUE(a.BonneTable) << Utf16VersUtf8(a.Nom);
    }
    EXPECT_EQ(noms, (std::vector<String>{
                        u"ProfilServeur", u"CompteExpediteur", u"GroupeUtilisateurs",
                        u"ServeurDonnees", u"ServeurSecondaire", u"UTILISATEURSERVEURDONNEES",
                        u"Utilisateur", u"AffectationUtilisateur", u"IdSourceIdentifiant",
                        u"InformationsExpediteur", u"SOURCECONNEXIONCONNUE"}));
    EXPECT_EQ(appels.front().TailleMoyenne, 168);
    EXPECT_NE(b.Moteur->NetTable(kNomNetProfilServeur), nullptr);

    // A table the file does not hold still numbers its articles.
    TypeFamilleBU famille;
    b.Base->FamilleBU->RemplirValeursParDefaut(famille);
    famille.Nom = u"Lettres";
    const std::uint32_t numero = b.Base->FamilleBU->CreerArticleCS(famille);
    EXPECT_NE(b.Base->FamilleBU->Contenu(numero)->Ident, 0u);

    // From 4 on, the server profiles are gone.
    appels.clear();
    b.Moteur->SetVersion({4, 0, 0, 0}, true);
    ASSERT_FALSE(appels.empty());
    EXPECT_EQ(Utf16VersUtf8(appels.front().Nom), "CompteExpediteur");
    EXPECT_EQ(b.Moteur->NetTable(kNomNetProfilServeur), nullptr);
}

TEST_F(NetBaseUTI, VerificationDeLaVersionDuFichier) {
    TBaseUTI b;
    struct Cas {
        std::int32_t Code;
        TypeVersion Version;
        std::int32_t Verdict;
        bool ErreurVersion;
    };
    const std::vector<Cas> cas{
        {kDetectionAcceptee, {8, 0, 12, 5}, 1, false},
        {kDetectionAcceptee, {8, 0, 12}, 1, false},
        {kDetectionAcceptee, {6, 0, 0, 0}, 1, false},
        {kDetectionAcceptee, {8, 0, 13, 0}, -1, true},
        {kDetectionAcceptee, {9, 0, 0, 0}, -1, true},
        // Files not opened or not recognised keep their own error: the
        // engine reports it on a verdict of 0.
        {kDetectionFormatInconnu, {8, 0, 12, 0}, 0, false},
        {kDetectionIllisible, {8, 0, 12, 0}, 0, false},
        {kDetectionFichierAbsent, {8, 0, 13, 0}, 0, false},
    };
    for (const Cas& c : cas) {
        RefPtr<IResultat> r;
        EXPECT_EQ(b.Moteur->VerifierCompatibiliteFichier(nullptr, c.Code, c.Version, r), c.Verdict)
            << c.Code << " " << Utf16VersUtf8(c.Version.EnChaine(u"."));
        if (c.ErreurVersion) {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(Utf16VersUtf8(r->GetMessage()), Utf16VersUtf8(kVersionSuperieure));
        } else {
            EXPECT_EQ(r, nullptr);
        }
    }
}

TEST_F(NetBaseUTI, UnFichierAbsentEstSignaleCommeTel) {
    TDossierTemporaire dossier;
    TBaseUTI b;
    RefPtr<IResultat> r;
    AttendreErreur<EExceptionNet>(
        [&] {
            b.Moteur->LireBaseDepuisFichiers(r,
                                             Utf8VersUtf16((dossier / "absent.profils").string()),
                                             {}, nullptr, 0, 0, 0, false, nullptr, nullptr);
        },
        u"Le fichier n'existe pas !");
}

TEST_F(NetBaseUTI, UnFichierEcritSeRelitAvecSesRegles) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "base.profils";
    {
        TBaseUTI ecrivain(4, 5);
        ecrivain.Nouvelle(chemin);
        ecrivain.Regles().SetTailleMinMotDePasse(14);
        ASSERT_EQ(ecrivain.Enregistrer(), nullptr);
    }
    std::ifstream fichier(chemin, std::ios::binary);
    const int octet0 = fichier.get();
    const int octet1 = fichier.get();
    EXPECT_EQ(octet0 | (octet1 << 8), 341);

    // 8.0.12.5 is read by 8.0.12.0: only three numbers count. The host's
    // interventions hear the end of the read with the file's version.
    TBaseUTI lecteur(4, 0, 1u << 6);
    RefPtr<TInterventionsNotees> interventions(vx::Creer<TInterventionsNotees>());
    lecteur.Moteur->SetInterventions(interventions);
    lecteur.Lire(chemin);
    EXPECT_EQ(lecteur.Regles().GetTailleMinMotDePasse(), 14);
    EXPECT_EQ(interventions->FinsDeLecture, (std::vector<TypeVersion>{{8, 0, 12, 5}}));
}

TEST_F(NetBaseUTI, UnFichierDUnAutreProduitEstRefuse) {
    TDossierTemporaire dossier;
    const auto ecrire = [&](std::uint8_t AProduit) {
        const fs::path chemin = dossier / ("p" + std::to_string(AProduit) + ".profils");
        TBaseUTI ecrivain(AProduit);
        ecrivain.Nouvelle(chemin);
        EXPECT_EQ(ecrivain.Enregistrer(), nullptr);
        return chemin;
    };
    const fs::path produit3 = ecrire(3);
    const fs::path produit6 = ecrire(6);

    // The read is abandoned with the product's error among its causes, and
    // nothing of the file is loaded.
    TBaseUTI refus(4, 0, 1u << 6);
    RefPtr<IResultat> r;
    std::vector<std::string> messages;
    try {
        refus.Moteur->LireBaseDepuisFichiers(r, Utf8VersUtf16(produit3.string()), {}, nullptr, 0, 0,
                                             0, false, nullptr, nullptr);
        ADD_FAILURE() << "file of product 3 read";
    } catch (const EExceptionAbandonLecture& e) {
        ASSERT_NE(e.Resultat(), nullptr);
        messages.push_back(Utf16VersUtf8(e.Resultat()->GetMessage()));
        for (const RefPtr<IResultat>& cause : e.Resultat()->GetTousResultats())
            messages.push_back(Utf16VersUtf8(cause->GetMessage()));
    }
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "Fichier profils avec mauvais nom de produit"),
        messages.end())
        << ::testing::PrintToString(messages);
    EXPECT_FALSE(refus.Moteur->EstChargee());

    TBaseUTI accepte(4, 0, 1u << 6);
    accepte.Lire(produit6);
}

// The list's detection of a users-database file answers the users
// database's formatter and reports the kind of base 5, whatever product
// the header names; a file whose first word is not 341 is none of its.
TEST_F(NetBaseUTI, LaDetectionDUnFichierRapporteLeGenreDeBase5) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "base.profils";
    {
        TBaseUTI ecrivain(4, 3);
        ecrivain.Nouvelle(chemin);
        ASSERT_EQ(ecrivain.Enregistrer(), nullptr);
    }
    RefPtr<IListeNetFormatterClass> liste(
        vx::Creer<TListeNetFormatterClassBaseUtilisateurs>(nullptr));
    const auto detecter = [&](TClass& AClasse, TypeVersion& AVersion, std::uint8_t& AGenre) {
        PGestionSecret secret;
        return liste->DetecterFichier(GOF_LectureSeule, Utf8VersUtf16(chemin.string()), AClasse,
                                      AVersion, AGenre, secret);
    };
    TClass classe = nullptr;
    TypeVersion version;
    std::uint8_t genre = 0;
    EXPECT_EQ(detecter(classe, version, genre), kDetectionAcceptee);
    EXPECT_EQ(classe, &TNetFormatterBaseUtilisateurs::ClasseStatique());
    EXPECT_EQ(genre, kGenreBaseUtilisateurs);
    EXPECT_EQ(version, (TypeVersion{8, 0, 12, 3}));

    {
        std::fstream fichier(chemin, std::ios::binary | std::ios::in | std::ios::out);
        fichier.put(0x56);  // 0x0156: the next word
    }
    EXPECT_EQ(detecter(classe, version, genre), kDetectionFormatInconnu);
    EXPECT_EQ(classe, nullptr);
    EXPECT_EQ(genre, 0);
}

TEST_F(NetBaseUTI, LesReglesNeSontLuesQuApres401) {
    const std::int32_t defaut = TailleMinParDefaut();
    ASSERT_NE(defaut, 12);
    struct Cas {
        TypeVersion Version;
        bool Lues;
    };
    for (const Cas& c : {Cas{{4, 0, 1}, false}, Cas{{4, 0, 0, 9}, false}, Cas{{4, 0, 2}, true},
                         Cas{{4, 0, 1, 0}, true}}) {
        TBaseUTI b;
        b.Moteur->SetVersion(c.Version, true);
        b.Regles().ReInitialiserParDefaut();
        auto f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
        f->WriteString(u"PSM");
        f->WriteInteger(12);
        f->WriteCardinal(0);
        f->GetFlux()->SetPosition(0);
        auto* fichier =
            static_cast<TNetFichierParametresUtilisateurs*>(b.Moteur->GetFichier().get());
        EXPECT_EQ(fichier->LireParametres(f.get()), nullptr);
        const std::string version = Utf16VersUtf8(c.Version.EnChaine(u"."));
        EXPECT_EQ(b.Regles().GetTailleMinMotDePasse(), c.Lues ? 12 : defaut) << version;
        EXPECT_EQ(f->GetFlux()->GetPosition() == f->GetFlux()->GetSize(), c.Lues) << version;
    }
}

TEST_F(NetBaseUTI, ViderLaBaseRemetLesReglesParDefaut) {
    TBaseUTI b;
    b.Moteur->SetVersion(b.Moteur->GetVersionLogiciel(), true);
    b.Regles().SetTailleMinMotDePasse(TailleMinParDefaut() + 5);
    b.Moteur->ViderContenu();
    EXPECT_EQ(b.Regles().GetTailleMinMotDePasse(), TailleMinParDefaut());
}

TEST_F(NetBaseUTI, LesServicesSeTrouventParLeurInterface) {
    TBaseUTI b;
    // The engine's own peer is the base's: the services it lists are the base's.
    const RefPtr<IInterlocuteur>& pair = b.Moteur->GetInterlocuteur();
    ASSERT_NE(pair, nullptr);
    RefPtr<TConcentrateurDInterface> service(vx::Creer<TConcentrateurDInterface>());
    service->GenererSouches(RefPtr<IInfoServiceInvocable>(
        vx::Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceUtilisateur())));
    RefPtr<TProxyServiceInvocable> proxy(
        vx::Creer<TProxyServiceInvocable>(IServiceUtilisateur::IID, -1, false));
    proxy->SetService(service->GetInterfaceGeneree());
    pair->GetListeProxies().AjouterProxy(proxy);

    RefPtr<IServiceUtilisateur> utilisateurs = b.Base->GetService<IServiceUtilisateur>();
    ASSERT_NE(utilisateurs, nullptr);
    EXPECT_EQ(static_cast<IInterface*>(utilisateurs.get()), service->GetInterfaceGeneree().get());
    EXPECT_THROW(b.Base->GetService<IServiceGroupeUtilisateurs>(), Exception);
    pair->GetListeProxies().Vider();
}

}  // namespace
}  // namespace vx::tests
