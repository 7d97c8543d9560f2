/*
 * Resolves the given path, checks that it is the running program, and packs kVersionProduit into
 * the fixed version fields, which VersionFichier splits again into four numbers. Every refusal
 * goes through EchecLecture, which does not return, so the code after a check may rely on it.
 */
#include "serialisation/versions/VersionFichier.h"

#include <string>

#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/versions/VersionProduit.h"

namespace vx::Version {

namespace {

[[noreturn]] void EchecLecture(const String& AFichier, plateforme::CodeErreur ACode) {
    throw Exception(Version_RS_ErreurLectureVersion_SDS,
                    {AFichier, plateforme::TexteErreur(ACode), static_cast<std::int64_t>(ACode)});
}

// Both paths resolved, so that a link or a relative name to the program is
// still the program.
bool EstExecutableCourant(const std::string& ACheminReel) {
    // A failure to find or resolve the program's own path counts as "not the program".
    std::string executable, executableReel;
    return plateforme::CheminExecutable(executable) &&
           plateforme::CheminReel(executable, executableReel) && executableReel == ACheminReel;
}

}  // namespace

bool LireInfosVersionFichier(const String& AFichier, InfosVersionFixes& AInfos) {
    std::string reel;
    if (!plateforme::CheminReel(Utf16VersUtf8(AFichier), reel))
        EchecLecture(AFichier, plateforme::DerniereErreur());
    if (!EstExecutableCourant(reel)) EchecLecture(AFichier, plateforme::ERROR_NOT_SUPPORTED);
    const auto& v = kVersionProduit;
    // Each number keeps only its low 16 bits. For 2024.1.0.5, MS is 0x07E80001 and LS is
    // 0x00000005.
    AInfos.VersionFichierMS = (v[0] & 0xFFFF) << 16 | (v[1] & 0xFFFF);
    AInfos.VersionFichierLS = (v[2] & 0xFFFF) << 16 | (v[3] & 0xFFFF);
    AInfos.VersionProduitMS = AInfos.VersionFichierMS;
    AInfos.VersionProduitLS = AInfos.VersionFichierLS;
    return true;
}

TypeVersion VersionFichier(const String& AFichier) {
    InfosVersionFixes infos;
    // The result needs no test, since failure raises instead of answering false.
    LireInfosVersionFichier(AFichier, infos);
    return TypeVersion{infos.VersionFichierMS >> 16, infos.VersionFichierMS & 0xFFFF,
                       infos.VersionFichierLS >> 16, infos.VersionFichierLS & 0xFFFF};
}

TypeVersion VersionModule(const String& AModule) {
    return VersionFichier(AModule);
}

}  // namespace vx::Version
