#include "ui/icones/PoliceOrnafont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <mutex>

#include "foundation/streams/RegistreRessources.h"

namespace vx {

namespace {

bool Ajouter() {
    TDonneesRessource donnees;
    if (!RegistreRessources::Trouver(RT_RCDATA, NomPoliceOrnafont, donnees)) return false;
    // A copy: the font database keeps the bytes for as long as the font.
    const QByteArray octets(reinterpret_cast<const char*>(donnees.Vue.data()),
                            static_cast<qsizetype>(donnees.Vue.size()));
    const int id = QFontDatabase::addApplicationFontFromData(octets);
    if (id < 0) return false;
    // Only a font that names itself "Ornafont" answers the face's name.
    if (QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf16(NomPoliceOrnafont)))
        return true;
    QFontDatabase::removeApplicationFont(id);
    return false;
}

}  // namespace

bool ChargerPoliceOrnafont() {
    // Once added, the font stays: a later call has nothing to add. A failed
    // call may be made again (the resource registered since).
    static std::mutex verrou;
    static bool ajoutee = false;
    std::lock_guard garde(verrou);
    if (!ajoutee) ajoutee = Ajouter();
    return ajoutee;
}

}  // namespace vx
