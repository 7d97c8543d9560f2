#pragma once
// Mails read back by a standard mail reader: testing/courriel/lire_courriel.py
// (Python's email package, run with /usr/bin/python3) parses each message
// text and prints what a reader sees as JSON (decoded headers, addresses,
// the HTML text, attachments, the longest raw line); see the script for the
// members.

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/DossierTemporaire.h"

namespace vx::tests {

// One JSON text per message, in the order given. AScript is the reader's
// path; the messages are written to files as they are (7-bit text).
inline std::vector<std::string> LireCourriels(const std::string& AScript,
                                              const std::vector<std::string>& AMessages) {
    TDossierTemporaire dossier;
    std::string commande = "/usr/bin/python3 '" + AScript + "'";
    for (std::size_t i = 0; i < AMessages.size(); ++i) {
        const std::string chemin = (dossier.Chemin() / ("m" + std::to_string(i) + ".eml")).string();
        std::ofstream(chemin, std::ios::binary) << AMessages[i];
        commande += " '" + chemin + "'";
    }
    FILE* sortie = ::popen(commande.c_str(), "r");
    if (!sortie) throw std::runtime_error("lecteur de courriels : lancement");
    std::vector<std::string> lignes;
    std::string ligne;
    for (int c; (c = std::fgetc(sortie)) != EOF;) {
        if (c != '\n') {
            ligne += static_cast<char>(c);
            continue;
        }
        lignes.push_back(ligne);
        ligne.clear();
    }
    if (::pclose(sortie) != 0 || lignes.size() != AMessages.size())
        throw std::runtime_error("lecteur de courriels : échec");
    return lignes;
}

}  // namespace vx::tests
