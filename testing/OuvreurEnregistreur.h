#pragma once
// TOuvreurEnregistreur: the desktop's opener replaced, for its lifetime, by
// a script that appends each argument it gets on a line of a file, so that
// a test reads what would have been opened and nothing is launched. The
// previous opener is put back when it goes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

class TOuvreurEnregistreur {
public:
    TOuvreurEnregistreur() : FAncien(plateforme::ProgrammeOuverture()) {
        const std::filesystem::path p =
            FDossier.Ecrire("ouvreur", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                                           (FDossier / "ouverts").string() + "'\n");
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
        plateforme::DefinirProgrammeOuverture(p.string());
    }
    ~TOuvreurEnregistreur() { plateforme::DefinirProgrammeOuverture(FAncien); }
    TOuvreurEnregistreur(const TOuvreurEnregistreur&) = delete;
    TOuvreurEnregistreur& operator=(const TOuvreurEnregistreur&) = delete;

    // What was opened so far, one argument a line.
    std::string Ouverts() const {
        std::ifstream f(FDossier / "ouverts");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

private:
    TDossierTemporaire FDossier;
    std::string FAncien;
};

}  // namespace vx::tests
