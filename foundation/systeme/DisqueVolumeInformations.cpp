#include "foundation/systeme/DisqueVolumeInformations.h"

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/systeme/Disques.h"

namespace vx {
namespace {

// The mount point of a path, or empty when it has none.
std::string Lecteur(const std::string& AChemin) {
    std::string point;
    if (!plateforme::PointDeMontage(AChemin, point)) return {};
    return point;
}

String TexteErreur(std::uint32_t ACode) {
    String t = TexteErreurSysteme(ACode);
    if (t.empty()) {
        t = plateforme::TexteErreurVolume(ACode);
        while (!t.empty() && (t.back() < 33 || t.back() == u'.')) t.pop_back();
    }
    return t;
}

}  // namespace

EDiskStatus TDisqueInfos::StatutDeCode(std::uint32_t ACode) {
    using namespace plateforme;
    switch (ACode) {
        case ERROR_SUCCESS:
            return DS_DiskHasFiles;
        case ERROR_FILE_NOT_FOUND:
            return DS_FileNotFound;
        case ERROR_PATH_NOT_FOUND:
            return DS_PathNotFound;
        case ERROR_NO_MORE_FILES:
            return DS_DiskIsEmpty;
        case ERROR_NOT_READY:
            return DS_NoDiskInDrive;
        case ERROR_NOT_DOS_DISK:
            return DS_DiskIsUnAccessible;
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL:
            return DS_DiskIsFull;
        case ERROR_NETWORK_UNREACHABLE:
        case ERROR_CONNECTION_ABORTED:
            return DS_NetworkUnReachable;
        case ERROR_DISK_CORRUPT:
            return DS_DiskIsCorrupted;
        case ERROR_UNRECOGNIZED_MEDIA:
            return DS_DiskIsUnFormatted;
        case static_cast<std::uint32_t>(STG_E_DISKISWRITEPROTECTED):
            return DS_DiskIsWriteProtected;
        default:
            return DS_UnKnown;
    }
}

String TDisqueInfos::TexteStatut(EDiskStatus AStatut) {
    return AStatut == DS_UnKnown ? ChargerChaineRessource(DisqueVolumeInformations_RS_Inconnu)
                                 : String();
}

EDiskStatus TDisqueInfos::GetStatutDisque(StringView AStrLecteur, String* APtrMessage,
                                          bool AEstUnLecteur) {
    std::string lecteur = Utf16VersUtf8(AStrLecteur);
    if (!AEstUnLecteur) lecteur = Lecteur(lecteur);
    const std::uint32_t code = lecteur.empty() ? plateforme::ERROR_PATH_NOT_FOUND
                                               : plateforme::PremiereEntreeDossier(lecteur);
    const EDiskStatus statut = StatutDeCode(code);
    if (APtrMessage && code != plateforme::ERROR_SUCCESS) {
        String texte = TexteStatut(statut);
        if (texte.empty()) texte = TexteErreur(code);
        String nom = Utf8VersUtf16(lecteur);
        if (nom.empty() || nom.back() != u'/') nom += u'/';
        *APtrMessage = texte + u" (" + nom + u")";
    }
    return statut;
}

bool TDisqueInfos::LeDisqueEstPret(StringView AStrLecteur, String* APtrMessage,
                                   bool AEstUnLecteur) {
    switch (GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur)) {
        case DS_Success:
        case DS_FileNotFound:
        case DS_DiskHasFiles:
        case DS_DiskIsEmpty:
        case DS_DiskIsFull:
            return true;
        default:
            return false;
    }
}

std::uint32_t TVXPartition::GetVolumeInformation(StringView APartionName) {
    const std::string chemin = Utf16VersUtf8(APartionName);
    if (chemin.empty() || plateforme::GenreVolumeDe(chemin) != plateforme::GenreVolume::Local)
        return 0;
    std::uint32_t numero = 0;
    return plateforme::NumeroSerieVolume(chemin, numero) ? numero : 0;
}

bool TVXPartition::EstDisqueDistant(StringView AChemin) {
    if (AChemin.empty()) return false;
    return plateforme::GenreVolumeDe(Utf16VersUtf8(AChemin)) != plateforme::GenreVolume::Local;
}

}  // namespace vx
