#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/Tubes.h"

namespace vx {

using namespace plateforme;

namespace {

// The pipes folder and the socket path of a name: ADossier when given,
// else the user's own folder. 0 or the error code.
std::uint32_t PreparerChemin(const String& ANom, const std::string& ADossier,
                             std::string& AChemin) {
    std::string dossier = ADossier;
    if (dossier.empty() && !DossierTubesUtilisateur(dossier)) return DerniereErreur();
    AChemin = CheminTube(dossier, Utf16VersUtf8(ANom));
    return ERROR_SUCCESS;
}

String Decrire(const char16_t* AFormat, const String& ANom, THandle AHandle) {
    return Format(AFormat, {EchapperJson(ANom), static_cast<std::uint64_t>(AHandle)});
}

}  // namespace

String EchapperJson(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (Char c : ATexte) {
        if (c == u'\\' || c == u'"') r.push_back(u'\\');
        r.push_back(c);
    }
    return r;
}

// Server.

TPointDAttacheServeurTubesNommes::TPointDAttacheServeurTubesNommes(
    const String& ANom, std::uint32_t AModeOuverture, std::uint32_t AModeDonnees,
    std::uint32_t ANbInstancesMax, std::uint32_t ATailleTamponSortie,
    std::uint32_t ATailleTamponEntree, std::uint32_t ATimeoutParDefaut, const String& ASddl,
    const std::string& ADossier)
    : FNom(ANom),
      FModeOuverture(AModeOuverture),
      FModeDonnees(AModeDonnees),
      FNbInstancesMax(ANbInstancesMax),
      FTailleTamponSortie(ATailleTamponSortie),
      FTailleTamponEntree(ATailleTamponEntree),
      FTimeoutParDefaut(ATimeoutParDefaut),
      FSddl(ASddl),
      FDossier(ADossier),
      FUidAttendu(IdentifiantUtilisateur()) {
    if (!FSddl.empty()) FDroits = CreerDroitsWindows(FSddl, false);
}

TPointDAttacheServeurTubesNommes::~TPointDAttacheServeurTubesNommes() {
    FermerEcoute();
}

std::uint32_t TPointDAttacheServeurTubesNommes::Initialiser(PortTerminaison& APort) {
    FPort = &APort;
    FEchecEcoute = ERROR_SUCCESS;
    return PreparerChemin(FNom, FDossier, FChemin);
}

void TPointDAttacheServeurTubesNommes::FermerEcoute() {
    if (FEcoute == INVALID_HANDLE_VALUE) return;
    // A failed close or removal changes nothing here: the end point stops
    // listening either way.
    if (FPort && FPort->EstAssocie(FEcoute))
        FPort->Fermer(FEcoute);
    else
        static_cast<void>(FermerTube(FEcoute));
    FEcoute = INVALID_HANDLE_VALUE;
    // Removed only while it is still ours.
    static_cast<void>(SupprimerFichierTube(FChemin, FInodeEcoute));
}

std::uint32_t TPointDAttacheServeurTubesNommes::Finaliser() {
    FermerEcoute();
    return ERROR_SUCCESS;
}

std::uint32_t TPointDAttacheServeurTubesNommes::OuvrirCanal(PortTerminaison& APort,
                                                            POverlapped APtrOverlapped,
                                                            THandle& AHandle) {
    if (FEchecEcoute != ERROR_SUCCESS) return FEchecEcoute;
    if (FEcoute == INVALID_HANDLE_VALUE) {
        const std::uint32_t code = EcouterTube(FChemin, FEcoute, EstEnModeMessage());
        // Only the first instance of the end point's life asks to be the first.
        FModeOuverture &= ~FILE_FLAG_FIRST_PIPE_INSTANCE;
        if (code != ERROR_SUCCESS) {
            FEchecEcoute = code;
            return code;
        }
        std::uint64_t inode = 0;
        if (InodeFichierTube(FChemin, inode) == ERROR_SUCCESS) FInodeEcoute = inode;
        const std::uint32_t association = APort.Associer(
            FEcoute, EstEnModeMessage() ? GenreDescripteur::TubeMessages : GenreDescripteur::Tube);
        if (association != ERROR_SUCCESS) {
            FermerEcoute();
            return association;
        }
    }
    if (FNbInstancesMax < PIPE_UNLIMITED_INSTANCES && FInstances.size() >= FNbInstancesMax)
        return ERROR_PIPE_BUSY;
    THandle place;
    const std::uint32_t code = CreerPlaceInstance(place, EstEnModeMessage());
    if (code != ERROR_SUCCESS) return code;
    AHandle = place;
    FInstances.insert(place);
    // A client already waiting is taken at once: an open that needs no completion.
    const std::uint32_t acceptation = APort.Accepter(FEcoute, place, APtrOverlapped);
    if (acceptation != ERROR_SUCCESS && acceptation != ERROR_IO_PENDING) {
        // The port retries what a departed client causes: what is left is
        // the listening socket's own failure. Trying again would fail
        // again at once, so the end point stops here and says so.
        FEchecEcoute = acceptation;
        FermerEcoute();
    }
    return acceptation;
}

bool TPointDAttacheServeurTubesNommes::DecrireCanal(THandle AHandle, String& ANomCanal) {
    std::uint32_t uid = 0;
    std::int32_t pid = 0;
    if (!IdentitePair(AHandle, uid, pid) || !PairAutorise(uid, FUidAttendu)) {
        ++FClientsRefuses;
        return false;
    }
    ANomCanal = Decrire(kDescriptionTubeServeur, FNom, AHandle);
    return true;
}

std::uint32_t TPointDAttacheServeurTubesNommes::FermerCanal(THandle AHandle) {
    if (AHandle == INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
    FInstances.erase(AHandle);
    const THandle d = AHandle;
    // The disconnection; an instance no client reached has nothing to disconnect.
    const std::uint32_t deconnexion = DeconnecterTube(d);
    const std::uint32_t fermeture = FPort ? FPort->Fermer(d) : FermerTube(d);
    return deconnexion != ERROR_SUCCESS ? deconnexion : fermeture;
}

// Client.

TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme(const String& ANom,
                                                             std::uint32_t AAccesDesire,
                                                             std::uint32_t AMode,
                                                             const std::string& ADossier)
    : FNom(ANom),
      FAccesDesire(AAccesDesire),
      FMode(AMode),
      FDossier(ADossier),
      FUidAttendu(IdentifiantUtilisateur()) {}

std::uint32_t TPointDAttacheClientTubeNomme::Initialiser(PortTerminaison& APort) {
    FPort = &APort;
    FCanalOuvert = false;
    return PreparerChemin(FNom, FDossier, FChemin);
}

std::uint32_t TPointDAttacheClientTubeNomme::OuvrirCanal(PortTerminaison& APort, POverlapped,
                                                         THandle& AHandle) {
    // One channel per run.
    if (FCanalOuvert) return ERROR_SUCCESS;
    FCanalOuvert = true;
    THandle socket;
    // No wait for a busy pipe: ERROR_PIPE_BUSY at once.
    const std::uint32_t code = ConnecterTube(FChemin, socket, EstEnModeMessage());
    if (code != ERROR_SUCCESS) return code;
    AHandle = socket;
    // The server must be who the pipe's name promises: a process of ours.
    std::uint32_t uid = 0;
    std::int32_t pid = 0;
    if (!IdentitePair(socket, uid, pid)) return DerniereErreur();
    if (!PairAutorise(uid, FUidAttendu)) return ERROR_ACCESS_DENIED;
    return APort.Associer(
        socket, EstEnModeMessage() ? GenreDescripteur::TubeMessages : GenreDescripteur::Tube);
}

bool TPointDAttacheClientTubeNomme::DecrireCanal(THandle AHandle, String& ANomCanal) {
    ANomCanal = Decrire(kDescriptionTubeClient, FNom, AHandle);
    return true;
}

std::uint32_t TPointDAttacheClientTubeNomme::FermerCanal(THandle AHandle) {
    if (AHandle == INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
    if (FPort) return FPort->Fermer(AHandle);
    return FermerTube(AHandle);
}

}  // namespace vx
