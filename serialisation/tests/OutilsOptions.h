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

class EnvironnementOptionsEssai : public ::testing::Test {
protected:
    void SetUp() override {
        EnvironnementOptions::DefinirDossierOptions(Utf8VersUtf16(Dossier.Chemin().string()));
        EnvironnementOptions::DefinirProgrammeAvecParametres(true);
        EnvironnementOptions::DefinirOptionsSensiblesAutorisees(true);
        Afficheur = Creer<TAfficheurOptions>();
        FAfficheurAvant = DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(Afficheur.get()));
    }
    void TearDown() override {
        DefinirAfficheurBoitesMessages(FAfficheurAvant);
        EnvironnementOptions::DefinirDossierOptions(u"");
        EnvironnementOptions::DefinirProgrammeAvecParametres(std::nullopt);
        EnvironnementOptions::DefinirOptionsSensiblesAutorisees(std::nullopt);
    }

    // The set's own file is taken only where nobody but root can write.
    static bool Administrateur() { return ::geteuid() == 0; }

    std::filesystem::path Fichier(const std::string& ANomJeu) const { return Dossier / (ANomJeu + ".xml"); }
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
    RefPtr<IAfficheurBoitesMessages> FAfficheurAvant;
};

}  // namespace vx::essai
