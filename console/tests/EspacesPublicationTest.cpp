// The web spaces extension against the test server's web server: what it
// reads, each setter reaching its own remote method (the name setters in
// their own order, unlike the record's fields), the cache left alone until
// the next reading, no reading while the entity is not shown, the server's
// refusal shown once; and a server without the service.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

constexpr char16_t kNonRecenseEspaces[] =
    u"Service non recensé {45EBEF02-71AE-4C3C-ACA5-38B448F130E9}";

// The four records in their fields' order: the names joined by ",", then
// one digit per flag, "|" between records.
std::string Resume(const TGestionASPublicationEspacesOV& E) {
    const TypeInfosNomEspaces& n = E.NomsEspaces();
    std::string texte;
    for (const String* nom : {&n.NomPageAccueil, &n.NomEspaceEnseignants, &n.NomEspaceSecretariat,
                              &n.NomEspaceAppariteur, &n.NomEspaceEtudiants, &n.NomEspaceInvites,
                              &n.NomEspaceParents, &n.NomEspaceEntreprise})
        texte += Utf16VersUtf8(*nom) + ",";
    texte.back() = '|';
    const TypeInfosPreciserNomEspaces& p = E.PreciserNomsEspaces();
    for (bool b :
         {p.PreciserNomPageAccueil, p.PreciserNomEspaceEnseignants, p.PreciserNomEspaceSecretariat,
          p.PreciserNomEspaceAppariteur, p.PreciserNomEspaceEtudiants, p.PreciserNomEspaceInvites,
          p.PreciserNomEspaceParents, p.PreciserNomEspaceEntreprise})
        texte += b ? '1' : '0';
    texte += '|';
    const TypeInfosIntegrerKlx& k = E.InfosIntegrerKlx();
    for (bool b : {k.IntegrerLesKLXPourLesEnseignants, k.IntegrerLesKLXPourLesEtudiants,
                   k.IntegrerLesKLXPourLesDiplomes, k.IntegrerLesKLXPourLesSalles})
        texte += b ? '1' : '0';
    texte += '|';
    const TypeInfosEspaces& e = E.InfosEspaces();
    for (bool b : {e.AvecEspaceEtudiants, e.AvecEspaceParents, e.AvecEspaceEntreprise,
                   e.OptionActiverLesLogs})
        texte += b ? '1' : '0';
    return texte;
}

constexpr char kVide[] = ",,,,,,,|00000000|0000|0000";
constexpr char kNeuf[] =
    ",enseignant,secretariat,appariteur,etudiant,invite,parent,entreprise|00000000|0000|1110";

class EspacesPublication : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        if (Serveur) Espaces = Creer<TGestionASPublicationEspacesOV>(*Serveur);
    }
    // The entity's.
    TGestionASPublicationEspacesOV* Espaces = nullptr;
};

TEST_F(EspacesPublication, LaRoutageSuitLOrdreDesSettersEtNonCeluiDesChamps) {
    const std::vector<std::string> attendu = {
        "GetInfos",
        "SetNomPageAccueil",
        "SetNomEspaceEnseignants",
        "SetNomEspaceSecretariat",
        "SetNomEspaceAppariteur",
        "SetNomEspaceEtudiants",
        "SetNomEspaceParents",
        "SetNomEspaceEntreprise",
        "SetNomEspaceInvites",
        "SetPreciserNomPageAccueil",
        "SetPreciserNomEspaceEnseignants",
        "SetPreciserNomEspaceSecretariat",
        "SetPreciserNomEspaceAppariteur",
        "SetPreciserNomEspaceEtudiants",
        "SetPreciserNomEspaceInvites",
        "SetPreciserNomEspaceParents",
        "SetPreciserNomEspaceEntreprise",
        "SetOptionActiverLesLogs",
        "SetIntegrerLesKLXPourLesEnseignants",
        "SetIntegrerLesKLXPourLesEtudiants",
        "SetIntegrerLesKLXPourLesDiplomes",
        "SetIntegrerLesKLXPourLesSalles",
    };
    std::vector<std::string> methodes;
    for (const TMethodeInterface& m : TypeInfo_IServiceASPublicationEspacesOV()->Methodes)
        methodes.push_back(Utf16VersUtf8(m.Nom));
    // Position 6 and 8 from 0: the operations 7 and 9 counted from 1.
    EXPECT_EQ(methodes, attendu);
}

TEST_F(EspacesPublication, ChaqueSetterSeVoitALaLectureSuivanteEtPasAvant) {
    TGestionASPublicationEspacesOV& e = *Espaces;
    EXPECT_EQ(Resume(e), kVide) << "before any reading";
    e.Actualiser();
    ASSERT_EQ(Resume(e), kNeuf);
    struct Pas {
        const char* Nom;
        std::function<bool()> Setter;
        const char* Apres;
    };
    // Each name setter writes its own field: parents and companies come
    // before guests among the setters, after them in the record.
    const std::vector<Pas> pas = {
        {"SetNomEspaceParents", [&] { return e.SetNomEspaceParents(u"familles"); },
         ",enseignant,secretariat,appariteur,etudiant,invite,familles,entreprise|00000000|0000|"
         "1110"},
        {"SetNomEspaceEntreprise", [&] { return e.SetNomEspaceEntreprise(u"stages"); },
         ",enseignant,secretariat,appariteur,etudiant,invite,familles,stages|00000000|0000|1110"},
        {"SetNomEspaceInvites", [&] { return e.SetNomEspaceInvites(u"visiteurs"); },
         ",enseignant,secretariat,appariteur,etudiant,visiteurs,familles,stages|00000000|0000|"
         "1110"},
        {"SetNomPageAccueil", [&] { return e.SetNomPageAccueil(u"index"); },
         "index,enseignant,secretariat,appariteur,etudiant,visiteurs,familles,stages|00000000|"
         "0000|1110"},
        {"SetNomEspaceEnseignants", [&] { return e.SetNomEspaceEnseignants(u"profs"); },
         "index,profs,secretariat,appariteur,etudiant,visiteurs,familles,stages|00000000|0000|"
         "1110"},
        {"SetNomEspaceSecretariat", [&] { return e.SetNomEspaceSecretariat(u"secr"); },
         "index,profs,secr,appariteur,etudiant,visiteurs,familles,stages|00000000|0000|1110"},
        {"SetNomEspaceAppariteur", [&] { return e.SetNomEspaceAppariteur(u"app"); },
         "index,profs,secr,app,etudiant,visiteurs,familles,stages|00000000|0000|1110"},
        {"SetNomEspaceEtudiants", [&] { return e.SetNomEspaceEtudiants(u"eleves"); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|00000000|0000|1110"},
        {"SetPreciserNomPageAccueil", [&] { return e.SetPreciserNomPageAccueil(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|10000000|0000|1110"},
        {"SetPreciserNomEspaceEnseignants", [&] { return e.SetPreciserNomEspaceEnseignants(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11000000|0000|1110"},
        {"SetPreciserNomEspaceSecretariat", [&] { return e.SetPreciserNomEspaceSecretariat(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11100000|0000|1110"},
        {"SetPreciserNomEspaceAppariteur", [&] { return e.SetPreciserNomEspaceAppariteur(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11110000|0000|1110"},
        {"SetPreciserNomEspaceEtudiants", [&] { return e.SetPreciserNomEspaceEtudiants(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111000|0000|1110"},
        {"SetPreciserNomEspaceInvites", [&] { return e.SetPreciserNomEspaceInvites(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111100|0000|1110"},
        {"SetPreciserNomEspaceParents", [&] { return e.SetPreciserNomEspaceParents(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111110|0000|1110"},
        {"SetPreciserNomEspaceEntreprise", [&] { return e.SetPreciserNomEspaceEntreprise(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|0000|1110"},
        {"SetOptionActiverLesLogs", [&] { return e.SetOptionActiverLesLogs(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|0000|1111"},
        {"SetIntegrerLesKLXPourLesEnseignants",
         [&] { return e.SetIntegrerLesKLXPourLesEnseignants(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|1000|1111"},
        {"SetIntegrerLesKLXPourLesEtudiants",
         [&] { return e.SetIntegrerLesKLXPourLesEtudiants(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|1100|1111"},
        {"SetIntegrerLesKLXPourLesDiplomes",
         [&] { return e.SetIntegrerLesKLXPourLesDiplomes(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|1110|1111"},
        {"SetIntegrerLesKLXPourLesSalles", [&] { return e.SetIntegrerLesKLXPourLesSalles(true); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111111|1111|1111"},
        {"SetPreciserNomEspaceParents (False)",
         [&] { return e.SetPreciserNomEspaceParents(false); },
         "index,profs,secr,app,eleves,visiteurs,familles,stages|11111101|1111|1111"},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.Nom);
        const std::string avant = Resume(e);
        EXPECT_TRUE(p.Setter());
        EXPECT_EQ(Resume(e), avant) << "the cache changed before a reading";
        e.Actualiser();
        EXPECT_EQ(Resume(e), p.Apres);
    }
    EXPECT_TRUE(Vus.Vus().empty());
}

TEST_F(EspacesPublication, LesEspacesAbsentsSeLisentDuServeur) {
    ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, "0", "1", "0"}));
    Espaces->Actualiser();
    const TypeInfosEspaces& e = Espaces->InfosEspaces();
    EXPECT_FALSE(e.AvecEspaceEtudiants);
    EXPECT_TRUE(e.AvecEspaceParents);
    EXPECT_FALSE(e.AvecEspaceEntreprise);
}

TEST_F(EspacesPublication, UneEntiteQuOnNeMontrePasNeLitRien) {
    // Armed: a reading would meet the refusal and raise.
    ASSERT_TRUE(Refuser("IServiceASPublicationEspacesOV.GetInfos", "Lecture refusée."));
    Serveur->SetControleOnglets(nullptr);
    Espaces->Actualiser();
    EXPECT_EQ(Resume(*Espaces), kVide);
    // Shown again, the reading is made: it meets the refusal still armed.
    Serveur->SetControleOnglets(Onglets);
    AttendreErreur<Exception>([&] { Espaces->Actualiser(); }, u"Lecture refusée.");
    EXPECT_EQ(Resume(*Espaces), kVide) << "a failed reading filled the cache";
    Espaces->Actualiser();
    EXPECT_EQ(Resume(*Espaces), kNeuf);
}

TEST_F(EspacesPublication, UnRefusSeMontreUneFoisEtNeChangeRien) {
    Espaces->Actualiser();
    ASSERT_TRUE(Refuser("SetNomEspaceInvites", "Nom réservé.", "Modification impossible"));
    EXPECT_FALSE(Espaces->SetNomEspaceInvites(u"visiteurs"));
    EXPECT_EQ(Vus.Vus(),
              (std::vector<MessageVu>{{"Nom réservé.", "Modification impossible", tmsErreur}}));
    Vus.Oublier();
    // The server's own refusal (a name no address can hold), untitled.
    EXPECT_FALSE(Espaces->SetNomEspaceParents(u"a/b"));
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte,
              "Le nom de page « a/b » n'est pas valide : seuls les lettres sans accent, les "
              "chiffres, « - », « . » et « _ » sont permis.");
    EXPECT_EQ(Vus.Vus()[0].Type, tmsErreur);
    Espaces->Actualiser();
    EXPECT_EQ(Resume(*Espaces), kNeuf);
    EXPECT_TRUE(PassagesDemandes().empty()) << "a setter asked the entity for a refresh";
}

// A server without the web servers' services.
class EspacesSansServeurWeb : public EspacesPublication {
protected:
    void SetUp() override {
        ConnecterServeurWeb({});
        if (Serveur) Espaces = Creer<TGestionASPublicationEspacesOV>(*Serveur);
    }
};

TEST_F(EspacesSansServeurWeb, LeCacheResteVideEtLesSettersLevent) {
    EXPECT_EQ(Serveur->GetExtension<TGestionASPublicationEspacesOV>(), Espaces);
    Espaces->Actualiser();
    Serveur->Actualisation()->Actualiser(true);
    EXPECT_EQ(Resume(*Espaces), kVide);
    AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { Espaces->SetNomEspaceParents(u"familles"); }, kNonRecenseEspaces);
    EXPECT_TRUE(Vus.Vus().empty());
}

}  // namespace
}  // namespace vx::tests
