#include "foundation/lignecommande/LigneDeCommande.h"

#include "foundation/text/Utf.h"
#include "platform/processus/LigneCommandeProcessus.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

// Read by the main thread at start-up and then only read; the replacement
// is for tests and start-up code.
std::optional<std::vector<String>> GParametresDefinis;
int GNombreParametres = -1;

std::vector<String> ParametresDuProcessus() {
    std::vector<String> parametres;
    const std::vector<std::string>& mots = plateforme::ArgumentsProcessus();
    std::string exe;
    parametres.push_back(plateforme::CheminExecutable(exe) ? Utf8VersUtf16(exe)
                         : mots.empty()                    ? String()
                                                           : Utf8VersUtf16(mots[0]));
    for (std::size_t i = 1; i < mots.size(); ++i) parametres.push_back(Utf8VersUtf16(mots[i]));
    return parametres;
}

}  // namespace

const std::vector<String>& TLigneDeCommande::Parametres() {
    if (GParametresDefinis) return *GParametresDefinis;
    static const std::vector<String> parametres = ParametresDuProcessus();
    return parametres;
}

void TLigneDeCommande::DefinirParametres(std::vector<String> AParametres) {
    if (AParametres.empty()) AParametres.emplace_back();
    GParametresDefinis = std::move(AParametres);
    GNombreParametres = -1;
}

void TLigneDeCommande::RetablirParametres() {
    GParametresDefinis.reset();
    GNombreParametres = -1;
}

int TLigneDeCommande::ParamCount() {
    if (GNombreParametres > 0) return GNombreParametres;
    const std::vector<String>& p = Parametres();
    int n = 0;
    while (static_cast<std::size_t>(n) + 1 < p.size() && p[n + 1] != kFinParametres) ++n;
    // Only a positive count is kept: 0 is counted again at each call.
    if (n > 0) GNombreParametres = n;
    return n;
}

String TLigneDeCommande::ParamStr(int AIndex) {
    if (AIndex < 0 || AIndex > ParamCount()) return {};
    return Parametres()[static_cast<std::size_t>(AIndex)];
}

bool TLigneDeCommande::IemeParametreEst(int AIndex, StringView ANom) {
    const String p = ParamStr(AIndex);
    return p.size() == ANom.size() + 1 && (p[0] == u'-' || p[0] == u'/') &&
           StringView(p).substr(1) == ANom;
}

bool TLigneDeCommande::ParametrePresent(StringView ANom) {
    const int n = ParamCount();
    for (int i = 0; i <= n; ++i)
        if (IemeParametreEst(i, ANom)) return true;
    return false;
}

bool TLigneDeCommande::ValeurParam(StringView ANom, String& AValeur) {
    const int n = ParamCount();
    for (int i = 0; i <= n; ++i)
        if (IemeParametreEst(i, ANom)) {
            AValeur = ParamStr(i + 1);
            return true;
        }
    return false;
}

std::vector<String> TLigneDeCommande::TousLesParametres() {
    const std::vector<String>& p = Parametres();
    return std::vector<String>(p.begin() + 1, p.end());
}

}  // namespace vx
