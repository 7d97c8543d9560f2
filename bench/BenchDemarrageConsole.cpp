// The console's start-up, in one run (Qt offscreen): from CreerApplication
// to its main window shown, on one server (the test server on TCP
// loopback, named on the command line as scripts/console.sh does), beside
// a bare Qt main window of the same size made and shown. Both stop at the
// window's show event. Aim: the console within 300 ms.
//   build/default/bench/vx_bench_demarrage_console
//
// Each console run is a whole one: phase 1, the main window, then the
// loop asked to end and phases 3; only the part up to the show is timed.
// The user's folders, the registry and the machine's locks go to a
// temporary folder, so that a console running on the machine is not met.

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/ExecutionQt.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"
#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"
#include "ui/forms/orthographe/InstanciateurSpellRichEditDialog.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "updates/journal/JournalOperations.h"

namespace {

using THorloge = std::chrono::steady_clock;

// Notes when a top-level window whose title starts with APrefixe is shown,
// and then asks the main loop to end (the console's run stops there).
class TGuetteurAffichage : public QObject {
public:
    TGuetteurAffichage(QString APrefixe, bool ATerminer)
        : FPrefixe(std::move(APrefixe)), FTerminer(ATerminer) {
        qApp->installEventFilter(this);
    }
    ~TGuetteurAffichage() override { qApp->removeEventFilter(this); }
    std::optional<THorloge::time_point> Affichage;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        auto* fenetre = qobject_cast<QWidget*>(AObjet);
        if (AEvenement->type() != QEvent::Show || Affichage || !fenetre || !fenetre->isWindow() ||
            !fenetre->windowTitle().startsWith(FPrefixe))
            return false;
        Affichage = THorloge::now();
        if (FTerminer)
            QTimer::singleShot(0, [] {
                if (vx::RefPtr<vx::IBouclePrincipale> boucle = vx::BouclePrincipale())
                    boucle->Terminer();
            });
        return false;
    }

private:
    QString FPrefixe;
    bool FTerminer;
};

// What app/main.cpp sets up for the whole process, once.
vx::RefPtr<vx::IBouclePrincipale> PreparerProcessus() {
    vx::InscrireNomsGlyphesOrnafont();
    vx::DefinirFabriqueJournalOperations();
    vx::RefPtr<vx::IBouclePrincipale> boucle(vx::DemarrerCoucheFenetres().get());
    vx::InscrireAfficheurBoitesMessages();
    vx::InscrireDialoguesCertificats();
    vx::InscrireInstanciateurCorrecteur();
    vx::ChargerPoliceOrnafont();
    vx::InstallerDesactivateurFenetres();
    vx::InscrireGestionASBaseUTI();
    vx::RecensementApplicationConsole().DeclarationsClassesSerialisables.push_back(
        &vx::DeclarerResultatsEnvoiMailServeur);
    return boucle;
}

vx::RefPtr<vx::IBouclePrincipale> GBoucle;
std::uint16_t GPortServeur = 0;

void BM_DemarrageConsole(benchmark::State& AEtat) {
    if (!GPortServeur) {
        AEtat.SkipWithError("the test server did not start");
        return;
    }
    vx::TLigneDeCommande::DefinirParametres({u"console", u"-AdminDistance", u"-AdresseServeur",
                                             u"127.0.0.1", u"-PortServeur",
                                             vx::Utf8VersUtf16(std::to_string(GPortServeur))});
    for (auto _ : AEtat) {
        TGuetteurAffichage guetteur(QStringLiteral("Administration"), true);
        const THorloge::time_point debut = THorloge::now();
        std::unique_ptr<vx::TApplicationVelmont> application = vx::CreerApplication(GBoucle);
        application->Execute();
        if (!guetteur.Affichage || application->GetCodeSortie() != 0) {
            AEtat.SkipWithError("the console did not show its window");
            return;
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(*guetteur.Affichage - debut).count());
    }
}

void BM_FenetreQtNue(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TGuetteurAffichage guetteur(QStringLiteral("Fenêtre"), false);
        const THorloge::time_point debut = THorloge::now();
        QMainWindow fenetre;
        fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
        fenetre.setCentralWidget(new QLabel(QStringLiteral("Administration")));
        fenetre.resize(1110, 750);
        fenetre.show();
        if (!guetteur.Affichage) {
            AEtat.SkipWithError("the window did not show");
            return;
        }
        AEtat.SetIterationTime(std::chrono::duration<double>(*guetteur.Affichage - debut).count());
    }
}

BENCHMARK(BM_DemarrageConsole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FenetreQtNue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double console = ARapport.Temps("BM_DemarrageConsole");
    const double nue = ARapport.Temps("BM_FenetreQtNue");
    if (console <= 0 || nue <= 0) return;
    std::printf("\nconsole: %.1f ms (aim <= 300 ms)%s\n", console, console > 300 ? "  MISSED" : "");
    std::printf("bare Qt main window: %.2f ms\n", nue);
    std::printf("BM_DemarrageConsole / BM_FenetreQtNue: %.1f\n", console / nue);
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    // The user's folders, registry and locks of this run only.
    vx::tests::TDossierTemporaire dossier;
    for (const auto& [variable, sous] :
         {std::pair{"HOME", "home"}, std::pair{"XDG_DATA_HOME", "data"},
          std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_RUNTIME_DIR", "run"},
          std::pair{"VELMONT_VERROUS_MACHINE", "verrous"},
          std::pair{"VELMONT_REGISTRE_MACHINE", "hklm"},
          std::pair{"VELMONT_REGISTRE_UTILISATEUR", "hkcu"}})
        ::setenv(variable, dossier.Dossier(sous).string().c_str(), 1);
    std::filesystem::permissions(dossier.Dossier("run"), std::filesystem::perms::owner_all);
    vx::essai::TProcessusServeurEssai serveur({"--port", "0", "--profil", "serveur-http"}, false);
    if (const auto pret = serveur.AttendrePret(std::chrono::seconds(10), true); pret && pret->Port)
        GPortServeur = *pret->Port;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::ActiverPixelsPhysiques();
    QApplication qt(argc, argv);
    vx::InscrirePolicesSubstitution();
    GBoucle = PreparerProcessus();
    const int code = vx::bench::ExecuterAvecResume(argc, argv, Resumer);
    GBoucle = nullptr;
    return code;
}
