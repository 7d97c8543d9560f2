// Saves of a real base file interrupted at every file operation, and by a
// killed process: reopening finds exactly the tables of the old file (its
// journal replayed) or exactly those of the new image, never a mix, never
// a file that cannot be read.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "database/commandes/CommandeModification.h"
#include "database/ecriture/EcritureImageSure.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/tests/OutilsNetXi.h"
#include "database/tests/OutilsReprise.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

class TInfosVersion1 : public Implements<TObjetInterfacable, IInfosApplicationNetBase> {
public:
    TypeVersion GetVersionLogiciel() override { return TypeVersion{1, 0, 0, 0}; }
};

// A base whose file version is the application's: no conversion on reading.
struct TBaseVersion1 : TBaseParents {
    TBaseVersion1()
        : TBaseParents(nullptr, RefPtr<IInfosApplicationNetBase>(vx::Creer<TInfosVersion1>())) {}
};

Possede<TNetDatabaseFormatter> Formateur(TBinaryFormatter& ASupport, TNetBase* ABase) {
    auto f = CreerPossede<TNetDatabaseFormatter>(static_cast<IFormatter*>(&ASupport), nullptr);
    f->SetNetBase(ABase);
    return f;
}

// The image a save writes: header and every item's block, no journal.
Octets Image(TBaseVersion1& ABase) {
    auto support = FormateurVide();
    auto f = Formateur(*support, ABase.Base.get());
    RefPtr<IResultat> r;
    f->EcrireEntete(r, 0, 0.0);
    EXPECT_EQ(r, nullptr);
    f->EcrireNetDonnee(r, ABase.Item());
    EXPECT_EQ(r, nullptr);
    return OctetsDe(*support);
}

// One journal block as an append writes it: "CMD", its size, the command.
Octets BlocJournal(const Octets& ACommande) {
    auto bloc = FormateurVide();
    bloc->WriteString(u"CMD");
    bloc->WriteInteger(static_cast<std::int32_t>(ACommande.size()));
    bloc->WriteRaw(ACommande.data(), static_cast<std::uint32_t>(ACommande.size()));
    return OctetsDe(*bloc);
}

// The parents' table as a reader finds it once the journal is replayed,
// "ident nom" per article in identifier order; "illisible" when a block
// fails.
std::string Tables(const std::string& AFichier) try {
    TBaseVersion1 base;
    auto support = FormateurSur(Octets(AFichier.begin(), AFichier.end()));
    auto f = Formateur(*support, base.Base.get());
    // Journal commands find their item by name.
    RefPtr<TContexteSerialisation> contexte(vx::Creer<TContexteSerialisation>());
    f->SetContexteSerialisation(
        RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
    RefPtr<IResultat> r;
    f->LireEntete(r, 0);
    if (r) return "illisible";
    TCustomNetDonnee* donnee = nullptr;
    while (f->DebutNetDonnee()) {
        f->LireNetDonnee(r, donnee);
        if (r) return "illisible";
    }
    contexte->SetObjet(u"PARENTS", base.Item());
    while (f->DebutCommande()) {
        TCommandeModification* c = nullptr;
        f->LireCommande(r, c);
        Possede<TCommandeModification> commande(c);
        if (r || !commande || commande->Executer()) return "illisible";
    }
    std::vector<std::pair<std::uint32_t, std::string>> articles;
    for (std::uint32_t n : base.Table()->GetNumeros()) {
        const TypeParentTest* p = base.Table()->Contenu(n);
        articles.emplace_back(p->Ident, Utf16VersUtf8(p->Nom));
    }
    std::sort(articles.begin(), articles.end());
    std::string texte;
    for (const auto& [ident, nom] : articles) texte += std::to_string(ident) + " " + nom + "\n";
    return texte;
} catch (const std::exception&) {
    return "illisible";
}

std::string Texte(const Octets& AOctets) {
    return {AOctets.begin(), AOctets.end()};
}

void Enregistrer(const std::filesystem::path& AChemin, const Octets& AImage) {
    const String nom = Utf8VersUtf16(AChemin.string());
    TFichierReseau fichier(nom, GOF_LectureEcriture, false, false, false);
    EcrireImageSure(fichier, nom, AImage);
}

TEST(PannesEnregistrement, UnePanneAChaqueOperationDonneLesAnciennesOuLesNouvellesTables) {
    TDossierTemporaire dossier;
    const auto chemin = dossier / "lycee.xbase";

    // The old file: "un" saved, then "deux" and "trois" appended to its journal.
    TBaseVersion1 base;
    base.Creer(u"un");
    std::string ancien = Texte(Image(base));
    const std::size_t dejaEcrits = base.Item()->Journal.size();
    base.Creer(u"deux");
    base.Creer(u"trois");
    for (std::size_t i = dejaEcrits; i < base.Item()->Journal.size(); ++i)
        ancien += Texte(BlocJournal(base.Item()->Journal[i]));
    const std::string tablesAnciennes = Tables(ancien);
    ASSERT_EQ(tablesAnciennes, "1 un\n2 deux\n3 trois\n");

    // The new image holds two more articles the journal never saw.
    base.Creer(u"quatre");
    base.Creer(u"cinq");
    const Octets neuf = Image(base);
    const std::string tablesNouvelles = Tables(Texte(neuf));
    ASSERT_EQ(tablesNouvelles, "1 un\n2 deux\n3 trois\n4 quatre\n5 cinq\n");

    EcrireTout(chemin, ancien);
    pf::CompterOperationsFichier();
    Enregistrer(chemin, neuf);
    const std::uint64_t total = pf::OperationsFichierComptees();
    pf::DesarmerPanne();
    ASSERT_GT(total, 5u);

    int anciennes = 0;
    int nouvelles = 0;
    for (std::uint64_t n = 0; n <= total; ++n) {
        SCOPED_TRACE(n);
        EcrireTout(chemin, ancien);
        try {
            pf::TPanneArmee panne(n, pf::FormePanne::Exception);
            Enregistrer(chemin, neuf);
        } catch (const pf::PanneSimulee&) {
        }
        const std::string tables = Tables(RecupererBase(chemin));
        EXPECT_TRUE(tables == tablesAnciennes || tables == tablesNouvelles) << tables;
        // Once the new image is safe beside the file, no crash loses it.
        if (nouvelles > 0) {
            EXPECT_EQ(tables, tablesNouvelles);
        }
        (tables == tablesNouvelles ? nouvelles : anciennes) += 1;
    }
    EXPECT_GT(anciennes, 0);
    EXPECT_GT(nouvelles, 0);
}

// Waits (at most ten seconds) for one byte from the child; False when none came.
bool AttendreSignal(int ALecture) {
    pollfd attente{ALecture, POLLIN, 0};
    char octet = 0;
    return ::poll(&attente, 1, 10000) == 1 && ::read(ALecture, &octet, 1) == 1;
}

// A child saves the base again and again, one article more each time, and
// is killed at a random moment: reopening finds a readable base holding
// the articles of one whole save. The child signals when it is ready and
// after each save, so that the kills fall at random points of the saves
// however fast the machine is.
TEST(PannesEnregistrement, UnProcessusTueEnPleinEnregistrementLaisseUneBaseCoherente) {
    TDossierTemporaire dossier;
    const auto chemin = dossier / "lycee.xbase";
    TBaseVersion1 depart;
    for (int i = 0; i < 300; ++i) depart.Creer(u"élève " + Utf8VersUtf16(std::to_string(i)));
    EcrireTout(chemin, Texte(Image(depart)));
    auto attendu = [](std::size_t ANombre) {
        std::string texte;
        for (std::size_t i = 0; i < ANombre; ++i)
            texte += std::to_string(i + 1) + " élève " + std::to_string(i) + "\n";
        return texte;
    };

    std::mt19937 hasard(20261218);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::size_t nombre = 300;
    int tours = 0;
    while (std::chrono::steady_clock::now() < fin && tours < 80) {
        ++tours;
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            // The child goes on from the base the parent found.
            TBaseVersion1 base;
            for (std::size_t i = 0; i < nombre; ++i)
                base.Creer(u"élève " + Utf8VersUtf16(std::to_string(i)));
            const char octet = 1;
            for (std::size_t i = nombre;; ++i) {
                if (::write(tube[1], &octet, 1) != 1) ::_exit(4);
                base.Creer(u"élève " + Utf8VersUtf16(std::to_string(i)));
                try {
                    Enregistrer(chemin, Image(base));
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        ::close(tube[1]);
        // Ready, then zero to two whole saves, then a random moment.
        const unsigned sauvegardes = hasard() % 3;
        for (unsigned i = 0; i <= sauvegardes; ++i) ASSERT_TRUE(AttendreSignal(tube[0]));
        std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 3000));
        ::kill(enfant, SIGKILL);
        ::close(tube[0]);
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself";
        const std::string tables = Tables(RecupererBase(chemin));
        ASSERT_NE(tables, "illisible") << "round " << tours;
        const auto lignes =
            static_cast<std::size_t>(std::count(tables.begin(), tables.end(), '\n'));
        ASSERT_GE(lignes, nombre + sauvegardes) << "round " << tours;
        ASSERT_EQ(tables, attendu(lignes)) << "round " << tours;
        nombre = lignes;
    }
    EXPECT_GT(nombre, 300u);
}

}  // namespace
}  // namespace vx::tests
