#pragma once
// A zip archive read back by Python's zipfile (testing/archive/lire_zip.py,
// run with /usr/bin/python3): its JSON description, or a failure when the
// reader refuses the archive.

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vx::tests {

inline std::string LireZip(const std::string& AScript, const std::string& AArchive) {
    const std::string commande = "/usr/bin/python3 '" + AScript + "' '" + AArchive + "' 2>&1";
    FILE* sortie = ::popen(commande.c_str(), "r");
    if (!sortie) throw std::runtime_error("lecteur zip : lancement");
    std::string texte;
    for (int c; (c = std::fgetc(sortie)) != EOF;) texte += static_cast<char>(c);
    if (::pclose(sortie) != 0) throw std::runtime_error("lecteur zip : " + texte);
    return texte;
}

}  // namespace vx::tests
