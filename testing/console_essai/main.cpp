// A second console for the tests of start signalling: a registry of the
// machine's local servers with its signalling's manager (ConsoleLocaleEssai.h),
// which prints "PRET" once made, then a line per change:
//   AJOUT <identifier> / SUPPRESSION <identifier>  a server added or removed;
//   PROPRIETAIRE / AUDITEUR / SANS                 the pipes owned, listened
//                                                  to, or neither.
// It stops on SIGTERM or SIGINT. Its folders are those the environment
// names (the runtime folder for the pipes, the machine registry store and
// locks for the list), as the test that starts it set them.
//   vx_console_essai [--version <a.b.c.d>] [--pays <n>] [--produit <n>]

#include <QApplication>
#include <cstdio>
#include <exception>

#include "application/fenetres/SystemeFenetres.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ParametresFormat.h"
#include "testing/console_essai/ConsoleLocaleEssai.h"
#include "testing/serveur_essai/ArretSurSignal.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::essai {
namespace {

void Ecrire(const std::string& ALigne) {
    std::printf("%s\n", ALigne.c_str());
    std::fflush(stdout);
}

// Prints the manager's role each time it changes.
class TServiceRole : public TServiceVelmontNonReentrant {
public:
    explicit TServiceRole(const TGestionSignalementServeursAdministrables& AGestion)
        : FGestion(AGestion) {}
    bool Executer() override {
        const char* role = FGestion.EstProprietaire() ? "PROPRIETAIRE"
                           : FGestion.EstAuditeur()   ? "AUDITEUR"
                                                      : "SANS";
        if (role != FRole) {
            FRole = role;
            Ecrire(role);
        }
        return true;
    }

private:
    const TGestionSignalementServeursAdministrables& FGestion;
    const char* FRole = "SANS";
};

int Executer(const OptionsConsoleLocaleEssai& AOptions) {
    RefPtr<TBoucleQt> boucle = Creer<TBoucleQt>();
    DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    DefinirSystemeFenetres(CreerSystemeFenetresQt());
    TArretSurSignal arret(RefPtr<IBouclePrincipale>(boucle.get()));
    RefPtr<IAttente> attente(
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(boucle.get())));
    int code = 0;
    try {
        RefPtr<TGestionTraitementDiffere> traitements = Creer<TGestionTraitementDiffere>();
        {
            TConsoleLocaleEssai console(AOptions, RefPtr<IGestionTraitementDiffere>(traitements),
                                        attente, &Ecrire);
            RefPtr<TServiceRole> role = Creer<TServiceRole>(console.Signalement());
            TServicesApplication::Ajouter(role.get(), dsiIdle, psiEnDernier, true);
            Ecrire("PRET");
            boucle->Executer(CreerConditionAttenteBouclePrincipale().get());
            TServicesApplication::Enlever(role.get());
        }
        traitements->ViderTraitements();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    DefinirBouclePrincipale(nullptr);
    return code;
}

}  // namespace
}  // namespace vx::essai

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::DefinirParametresFormat(vx::TFormatSettings::Francais());
    // The test server's reader of the same options: only these three count.
    const auto lues = vx::essai::LireOptionsServeurEssai({argv + 1, argv + argc});
    if (!lues) {
        std::fputs("usage : vx_console_essai [--version <a.b.c.d>] [--pays <n>] [--produit <n>]\n",
                   stderr);
        return 2;
    }
    vx::essai::OptionsConsoleLocaleEssai options;
    options.Produit = lues->Produit;
    options.Version = lues->Version;
    options.Pays = lues->Pays;
    QApplication application(argc, argv);
    return vx::essai::Executer(options);
}
