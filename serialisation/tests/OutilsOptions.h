#pragma once
// Helpers of the options tests: the options folder, the program's
// parameters, the sensitive-options rule and the message boxes, each put
// back at the end of the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/EnvironnementOptions.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::essai {

class TAfficheurOptions : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    struct TBoite {
        String Titre, Texte;
        std::uint32_t Style;
    };
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons&) override {
        Boites.push_back({ATitre, ATexte, AStyle});
        return Reponse;
    }
    std::int32_t Reponse = IDNO;
    std::vector<TBoite> Boites;
};

// The environment's settings are read back computed, not as set: their
// defaults (the folder computed again, the program's and the build's own
// answers) are put back after the test.
class EnvironnementOptionsEssai : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        ReglerVers<String>(&EnvironnementOptions::DefinirDossierOptions, u"",
                           Utf8VersUtf16(Dossier.Chemin().string()));
        ReglerVers<std::optional<bool>>(&EnvironnementOptions::DefinirProgrammeAvecParametres,
                                        std::nullopt, true);
        ReglerVers<std::optional<bool>>(&EnvironnementOptions::DefinirOptionsSensiblesAutorisees,
                                        std::nullopt, true);
        Afficheur = Creer<TAfficheurOptions>();
        ReglerEchange(&DefinirAfficheurBoitesMessages,
                      RefPtr<IAfficheurBoitesMessages>(Afficheur.get()));
    }

    // The set's own file is taken only where nobody but root can write.
    static bool Administrateur() { return ::geteuid() == 0; }

    std::filesystem::path Fichier(const std::string& ANomJeu) const {
        return Dossier / (ANomJeu + ".xml");
    }
    void Ecrire(const std::filesystem::path& AChemin, const std::string& ATexte) const {
        std::ofstream(AChemin, std::ios::binary) << ATexte;
    }
    static std::string Lire(const std::filesystem::path& AChemin) {
        std::ifstream f(AChemin, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    tests::TDossierTemporaire Dossier;
    RefPtr<TAfficheurOptions> Afficheur;

private:
};

}  // namespace vx::essai
