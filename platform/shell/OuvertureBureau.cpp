/*
 * Hands paths and links to helper programs and turns each helper's exit status into a result and a
 * last error. A target is first sorted by SchemaUrl into link or path, then checked, then launched
 * as a single argument. AttendreReponse waits for the helper and closes its handle, so a handle
 * passed to it must not be used again. Showing a file tries the message helper first and falls
 * back to opening the parent folder. Program names and the delay are shared settings, read and
 * written under one mutex.
 */
#include "platform/shell/OuvertureBureau.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/ProcessusEnfant.h"

namespace vx::plateforme {

namespace {

struct Reglages {
    std::string Ouverture = "xdg-open";
    std::string MessagesBureau = "dbus-send";
    std::int64_t DelaiConfirmation = 10000;
};

// Guards LesReglages: take it before each access. The getters return copies, so the lock is
// released before a program is launched or waited for, and a setter is not held up by a slow
// helper.
std::mutex GVerrou;
Reglages& LesReglages() {
    static Reglages r;
    return r;
}

// stat follows links, so a link to an executable file counts. The S_ISREG test is needed because
// folders usually carry the x bit too, and access alone would accept them.
bool EstFichierExecutable(const std::string& AChemin) {
    struct stat infos {};
    return ::stat(AChemin.c_str(), &infos) == 0 && S_ISREG(infos.st_mode) &&
           ::access(AChemin.c_str(), X_OK) == 0;
}

// Waits (bounded) for a helper program and reads its answer: True for a
// success or a helper still running at the end of the delay. The handle is
// closed.
bool AttendreReponse(THandle AHandle, std::uint32_t& ACode) {
    ProcessusAttendable p(AHandle);
    const int r = AttendreObjet(p, DelaiConfirmationOuverture());
    // Set before the wait so that the caller gets a defined code even when the wait times out or
    // fails. Only r == 0, the index of the single object waited for, means that the process has
    // ended.
    ACode = STILL_ACTIVE;
    if (r == 0) CodeSortieProcessus(AHandle, ACode);
    FermerHandle(AHandle);
    // Exit status 0 gives true, exit status 2 gives false with ACode at 2, and a timeout gives
    // true with ACode still STILL_ACTIVE. A failed wait gives false.
    return r == kAttenteDelaiEcoule || (r == 0 && ACode == 0);
}

}  // namespace

std::string SchemaUrl(const std::string& ATexte) {
    // The first character must be a letter, so "/tmp/a:b" and "./a:b" are paths whatever follows.
    // The casts to unsigned char matter because the cctype functions are undefined for negative
    // values.
    if (ATexte.empty() || !std::isalpha(static_cast<unsigned char>(ATexte[0]))) return {};
    for (std::size_t i = 1; i < ATexte.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(ATexte[i]);
        if (c == ':') {
            std::string schema = ATexte.substr(0, i);
            for (char& x : schema)
                x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
            return schema;
        }
        // A character that no scheme may hold ends the search before a later colon is reached:
        // "dir/a:b" stops at the slash and counts as a path.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

// Compares exactly, so it expects the lower-case form that SchemaUrl returns; "HTTP" would be
// refused.
bool SchemaAutorise(const std::string& ASchema) {
    return ASchema == "http" || ASchema == "https" || ASchema == "mailto";
}

bool EstProgramme(const std::string& AChemin) {
    if (AChemin.empty()) return false;
    // A name with a slash is tested as it stands, without searching PATH.
    if (AChemin.find('/') != std::string::npos) return EstFichierExecutable(AChemin);
    const char* path = std::getenv("PATH");
    const std::string dossiers = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t debut = 0;
    // For "/a:/b" (size 5) the pieces start at 0 and 3, then debut becomes 6 and the loop ends. An
    // empty entry is skipped, so it does not stand for the current folder.
    while (debut <= dossiers.size()) {
        std::size_t fin = dossiers.find(':', debut);
        if (fin == std::string::npos) fin = dossiers.size();
        const std::string dossier = dossiers.substr(debut, fin - debut);
        if (!dossier.empty() && EstFichierExecutable(dossier + "/" + AChemin)) return true;
        debut = fin + 1;
    }
    return false;
}

std::string ProgrammeOuverture() {
    std::lock_guard verrou(GVerrou);
    return LesReglages().Ouverture;
}
void DefinirProgrammeOuverture(const std::string& AProgramme) {
    std::lock_guard verrou(GVerrou);
    LesReglages().Ouverture = AProgramme;
}
std::string ProgrammeMessagesBureau() {
    std::lock_guard verrou(GVerrou);
    return LesReglages().MessagesBureau;
}
void DefinirProgrammeMessagesBureau(const std::string& AProgramme) {
    std::lock_guard verrou(GVerrou);
    LesReglages().MessagesBureau = AProgramme;
}
std::int64_t DelaiConfirmationOuverture() {
    std::lock_guard verrou(GVerrou);
    return LesReglages().DelaiConfirmation;
}
void DefinirDelaiConfirmationOuverture(std::int64_t ADelaiMs) {
    std::lock_guard verrou(GVerrou);
    LesReglages().DelaiConfirmation = ADelaiMs;
}

THandle LancerOuverture(const std::string& ACible) {
    // A copy, because a path may get a prefix below while a link is passed on unchanged.
    std::string cible = ACible;
    const std::string schema = SchemaUrl(ACible);
    if (!schema.empty()) {
        if (!SchemaAutorise(schema)) {
            DefinirDerniereErreur(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
    } else {
        struct stat infos {};
        // Checked here so that a missing path is reported at once, without starting the opener.
        // stat follows links, so a link to nothing counts as missing.
        if (ACible.empty() || ::stat(ACible.c_str(), &infos) != 0) {
            DefinirDerniereErreur(ERROR_FILE_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        // A relative name that begins with "-" must not read as an option.
        if (cible[0] == '-') cible = "./" + cible;
    }
    return LancerProcessus({ProgrammeOuverture(), {cible}, {}});
}

bool OuvrirAvecBureau(const std::string& ACible) {
    const THandle h = LancerOuverture(ACible);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::uint32_t code = 0;
    if (AttendreReponse(h, code)) return true;
    // A wait that failed leaves code at STILL_ACTIVE and so also ends as ERROR_NOT_SUPPORTED.
    DefinirDerniereErreur(code == 2 ? ERROR_FILE_NOT_FOUND : ERROR_NOT_SUPPORTED);
    return false;
}

std::string UriFichier(const std::string& ACheminAbsolu) {
    static const char kHexa[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char x : ACheminAbsolu) {
        const unsigned char c = static_cast<unsigned char>(x);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += x;
        } else {
            uri += '%';
            uri += kHexa[c >> 4];
            uri += kHexa[c & 15];
        }
    }
    return uri;
}

bool MontrerDansGestionnaireFichiers(const std::string& ACheminAbsolu) {
    // The leading slash also guarantees that the search for the last slash further down finds one.
    if (ACheminAbsolu.empty() || ACheminAbsolu[0] != '/') {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return false;
    }
    struct stat infos {};
    if (::stat(ACheminAbsolu.c_str(), &infos) != 0) {
        DefinirDerniereErreur(ERROR_FILE_NOT_FOUND);
        return false;
    }
    // The URI has no comma left, which dbus-send would take as a separator
    // of the array's elements.
    const THandle h =
        LancerProcessus({ProgrammeMessagesBureau(),
                         {"--session", "--print-reply", "--reply-timeout=5000",
                          "--dest=org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                          "org.freedesktop.FileManager1.ShowItems",
                          "array:string:" + UriFichier(ACheminAbsolu), "string:"},
                         {}});
    std::uint32_t code = 0;
    // A launch failure and a bad answer both lead to the folder fallback; a helper still running
    // after the delay counts as success and does not. With the default settings, the 5000 ms reply
    // limit runs out before the 10000 ms wait.
    if (h != INVALID_HANDLE_VALUE && AttendreReponse(h, code)) return true;
    const std::string::size_type dernier = ACheminAbsolu.find_last_of('/');
    // "/a/b.txt" opens "/a". For "/b.txt" the last slash is at 0 and the substring would be empty,
    // which LancerOuverture refuses, hence the explicit "/".
    return OuvrirAvecBureau(dernier == 0 ? "/" : ACheminAbsolu.substr(0, dernier));
}

}  // namespace vx::plateforme
