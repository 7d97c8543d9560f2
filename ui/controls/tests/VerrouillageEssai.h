/*
 * Gives the lock tests a lock whose state is a plain flag, and an environment that owns the
 * settings file, the folder of machine locks and the time. The lock writes down the requests that
 * reach AppliquerVerrouillage and can be told to fail them, so a test reads afterwards what was
 * asked and whether the state moved. An environment must outlive the clocks it hands out, since
 * they read its Temps through a captured pointer.
 */
#pragma once
// A lock object over one server, with a settings file in a folder of its
// own and a clock moved by hand.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"

namespace vx::tests {

class TVerrouillageEssai : public TCustomVerrouillageAdmin {
public:
    using TCustomVerrouillageAdmin::TCustomVerrouillageAdmin;

    bool EstVerrouille() override { return Verrou; }
    bool ToutEstVerrouille() override { return Verrou; }

    bool Verrou = true;
    bool LeverDansAppliquer = false;
    std::vector<std::string> Appels;  // "appliquer 1 0" = lock, current server
    std::function<void(TVXPopupMenu*, int, int)> SurMenu;

protected:
    void AppliquerVerrouillage(bool AVerrou, bool AToutes) override {
        Appels.push_back(std::string("appliquer ") + (AVerrou ? "1" : "0") +
                         (AToutes ? " 1" : " 0"));
        // The call is recorded before the throw and Verrou is written after it, so a failed
        // request leaves its trace in Appels and the state as it was.
        if (LeverDansAppliquer) throw Exception(u"serveur injoignable");
        Verrou = AVerrou;
    }
    void AfficherMenuDelais(TVXPopupMenu* AMenu, int X, int Y) override {
        if (SurMenu) SurMenu(AMenu, X, Y);
    }
};

// The settings file and the clock of a test.
class TEnvironnementVerrou {
public:
    TEnvironnementVerrou() {
        plateforme::DefinirDossierVerrousMachine(FDossier.Dossier("verrous").string());
    }
    ~TEnvironnementVerrou() { plateforme::DefinirDossierVerrousMachine(""); }

    std::string Chemin() const { return (FDossier / "console.xcfg").string(); }
    RefPtr<IPersistanceParametresApplicatif> Ouvrir() const {
        return RefPtr<IPersistanceParametresApplicatif>(
            TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(Chemin()), nullptr,
                                                            String(u"1")));
    }
    // The file without its layout (line breaks and indentation).
    std::string ContenuCompact() const {
        std::ifstream f(Chemin());
        std::string r;
        for (char c; f.get(c);)
            if (c != '\n' && c != '\r' && c != '\t') r += c;
        return r;
    }
    THorlogeTicks Horloge() {
        return [this] { return Temps; };
    }

    std::int64_t Temps = 5000000;

private:
    TDossierTemporaire FDossier;
    // Declared after FDossier because its initialiser uses it: members are built in order of
    // declaration and destroyed in reverse, so the variable is dropped while the folder object
    // still exists.
    TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
};

}  // namespace vx::tests
