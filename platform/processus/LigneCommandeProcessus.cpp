#include "platform/processus/LigneCommandeProcessus.h"

#include <fstream>
#include <iterator>

namespace vx::plateforme {

namespace {

std::vector<std::string> LireArguments() {
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    const std::string contenu((std::istreambuf_iterator<char>(f)),
                              std::istreambuf_iterator<char>());
    // Each word ends with a NUL.
    std::vector<std::string> mots;
    std::string::size_type debut = 0;
    while (debut < contenu.size()) {
        std::string::size_type fin = contenu.find('\0', debut);
        if (fin == std::string::npos) fin = contenu.size();
        mots.push_back(contenu.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return mots;
}

}  // namespace

const std::vector<std::string>& ArgumentsProcessus() {
    static const std::vector<std::string> arguments = LireArguments();
    return arguments;
}

}  // namespace vx::plateforme
