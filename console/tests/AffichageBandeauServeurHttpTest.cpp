// What the web server's banner shows in each publication state: the
// texts, the diode and the action each button carries, from plain values.

#include <gtest/gtest.h>

#include <string>

#include "console/serveurhttp/bandeau/AffichageBandeauServeurHttp.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

// Checks two calculations from tables: one gives the banner's texts and diode for a publication
// state, the other its button actions and shields. A row holds the inputs first and then the
// expected results, and the loop builds fresh input for it, so rows do not depend on one another.
// Texts are compared in UTF-8 because the tables hold narrow literals while the results are
// UTF-16.
struct CasAffichage {
    const char* Nom;
    std::uint8_t EtatPublication;
    std::uint8_t EtatConnexion;
    bool PairConnecte;
    bool ServiceInstalle;
    const char* NomSysteme;
    // Expected.
    const char* Etat;
    // Checked apart from the picture's name: the stopped-service row expects "DiodeGris24" with a
    // hidden diode, so the name is worked out even when nothing is shown.
    bool DiodeVisible;
    const char* Diode;
    const char* EtatConnexionServeur;
    // Holds more than a database name: states 0 and 1 put the reason here, state 4 gives "SRV
    // n'est pas en service", and "Planning 2025" appears from state 5 on. States 2 and 3 leave it
    // empty.
    const char* NomBase;
};

// Name "Web", published database "Planning 2025".
const CasAffichage kCas[] = {
    {"sans service", 0, 0, false, false, "", "Web indisponible", false, "", "",
     "Aucun service windows associé"},
    {"service arrêté", 0, 1, false, true, "", "Web indisponible", false, "DiodeGris24", "",
     "Le service windows est arrêté"},
    {"service injoignable", 0, 1, true, true, "", "Web indisponible", false, "DiodeRouge24", "",
     "Impossible de se connecter au service windows"},
    {"inconnue", 1, 2, true, true, "", "Web indisponible", true, "DiodeRouge24", "",
     "Cette publication est inconnue du contrôleur"},
    {"non connecté", 2, 2, true, true, "", "Web indisponible", true, "DiodeRouge24",
     "Déconnecté du serveur", ""},
    {"non connecté sans pair ni service", 2, 2, false, false, "", "Web indisponible", true, "",
     "Déconnecté du serveur", ""},
    {"en recherche", 3, 2, true, true, "", "Web indisponible", true, "DiodeRouge24",
     "Déconnecté du serveur", ""},
    {"base non chargée", 4, 2, true, true, "SRV", "Web indisponible", true, "DiodeRouge24", "",
     "SRV n'est pas en service"},
    {"base non chargée sans serveur de données", 4, 2, true, true, "", "Web indisponible", true,
     "DiodeRouge24", "", ""},
    {"à publier", 5, 2, true, true, "SRV", "Web indisponible", true, "DiodeRouge24", "À publier",
     "Planning 2025"},
    {"publié", 6, 3, true, true, "SRV", "Web publié", true, "DiodeVerte24", "", "Planning 2025"},
};

TEST(AffichageBandeauServeurHttp, TextesEtDiodeParEtat) {
    for (const CasAffichage& c : kCas) {
        SCOPED_TRACE(c.Nom);
        TypeEtatBandeauServeurHttp etat;
        etat.EtatPublication = c.EtatPublication;
        etat.EtatConnexion = c.EtatConnexion;
        etat.PairConnecte = c.PairConnecte;
        etat.ServiceInstalle = c.ServiceInstalle;
        etat.Nom = u"Web";
        etat.NomBaseAssociee = u"Planning 2025";
        // This name is the subject of the sentence in state 4: with "SRV" the line reads "SRV
        // n'est pas en service", with an empty name the whole line is empty.
        etat.NomSystemeServeurDonnees = Utf8VersUtf16(c.NomSysteme);
        const TypeAffichageBandeauServeurHttp a = CalculerAffichageBandeauServeurHttp(etat);
        EXPECT_EQ(Utf16VersUtf8(a.Etat), c.Etat);
        EXPECT_EQ(a.DiodeVisible, c.DiodeVisible);
        EXPECT_EQ(Utf16VersUtf8(a.Diode), c.Diode);
        EXPECT_EQ(Utf16VersUtf8(a.EtatConnexionServeur), c.EtatConnexionServeur);
        EXPECT_EQ(Utf16VersUtf8(a.NomBase), c.NomBase);
    }
}

struct CasBoutons {
    std::uint8_t EtatPublication;
    bool ServiceInstalle;
    bool Administrateur;
    TypeActionBandeauServeurHttp Action;
    // True when the button deletes, the service is installed and the user is no administrator, as
    // in {0, true, false} and {1, true, false}. Having the rights, or having no service, clears
    // it.
    bool BouclierAction;
    bool ServiceVisible;
    // Follows the rights alone in state 0: set even without an installed service, cleared for an
    // administrator. In the other states the service button is hidden and the shield is off.
    bool BouclierService;
};

TEST(AffichageBandeauServeurHttp, ActionDesBoutonsEtBouclier) {
    using A = TypeActionBandeauServeurHttp;
    const CasBoutons cas[] = {
        // Deleting a server whose service is installed needs the rights.
        {0, false, false, A::Supprimer, false, true, true},
        {0, true, false, A::Supprimer, true, true, true},
        {0, true, true, A::Supprimer, false, true, false},
        {1, true, false, A::Supprimer, true, false, false},
        {1, false, false, A::Supprimer, false, false, false},
        {2, true, false, A::Connexion, false, false, false},
        {3, true, false, A::Connexion, false, false, false},
        {4, true, false, A::Publication, false, false, false},
        {5, true, false, A::Publication, false, false, false},
        {6, true, false, A::Publication, false, false, false},
    };
    for (const CasBoutons& c : cas) {
        // to_string promotes the 8-bit state to int, so the label shows a number: {0, true, true}
        // gives "0 service admin".
        SCOPED_TRACE(std::to_string(c.EtatPublication) + (c.ServiceInstalle ? " service" : "") +
                     (c.Administrateur ? " admin" : ""));
        const TypeBoutonsBandeauServeurHttp b = CalculerBoutonsBandeauServeurHttp(
            c.EtatPublication, c.ServiceInstalle, c.Administrateur);
        EXPECT_EQ(b.Action, c.Action);
        EXPECT_EQ(b.BouclierAction, c.BouclierAction);
        EXPECT_EQ(b.ServiceVisible, c.ServiceVisible);
        EXPECT_EQ(b.BouclierService, c.BouclierService);
    }
}

}  // namespace
}  // namespace vx::tests
