#include "ui/window/FacesPolice.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>

#include "foundation/text/ChainesBase.h"

namespace vx {

namespace {

struct TSubstitution {
    const char16_t* Face;
    const char* Famille;
};

constexpr std::array<TSubstitution, 4> kSubstitutions = {{
    {u"Arial", "Liberation Sans"},
    {u"Tahoma", "Liberation Sans"},
    {u"Courier New", "Liberation Mono"},
    {u"Small Fonts", "DejaVu Sans"},
}};

constexpr std::array<const char16_t*, 9> kFichiersSubstitution = {
    u"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    u"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    u"/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    u"/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
    u"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
    u"/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf",
    u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
};

}  // namespace

QString FamilleDeFace(StringView AFace) {
    for (const TSubstitution& s : kSubstitutions)
        if (SameText(AFace, s.Face)) return QString::fromLatin1(s.Famille);
    return QString::fromUtf16(AFace.data(), static_cast<qsizetype>(AFace.size()));
}

bool InscrireFichierPolice(const String& AChemin) {
    return QFontDatabase::addApplicationFont(QString::fromStdU16String(AChemin)) >= 0;
}

bool InscrirePolicesSubstitution() {
    bool toutes = true;
    // The registration stands left of && so that it runs for each file; the other way round, one
    // refused file would keep the later ones from being tried.
    for (const char16_t* fichier : kFichiersSubstitution)
        toutes = InscrireFichierPolice(fichier) && toutes;
    return toutes;
}

std::vector<String> FamillesPolicesDisponibles() {
    const QStringList familles = QFontDatabase::families();
    std::vector<String> resultat;
    resultat.reserve(static_cast<std::size_t>(familles.size()) + kSubstitutions.size());
    for (const QString& f : familles) resultat.push_back(f.toStdU16String());
    for (const TSubstitution& s : kSubstitutions)
        if (s.Face != String(u"Small Fonts") && familles.contains(QString::fromLatin1(s.Famille)))
            resultat.emplace_back(s.Face);
    // std::unique drops only neighbouring equals, so the sort must come first. A repeat arises
    // when the machine has both a real Arial and Liberation Sans.
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

}  // namespace vx
