/*
 * Loads a language module file, shares one module across the process and updates the file over
 * https. Loading goes through LireOctets, then DefautModuleLangues, and the parsed content is
 * handed out as a shared pointer to const data. The attached module is a global guarded by a
 * mutex, whereas the content held by a TModuleDeRessources has no lock of its own. An update first
 * fetches the server's digest, compares it with the local file, and downloads the module only when
 * they differ or the file cannot be read.
 */
#include "application/langues/ModuleDeRessources.h"

#include <mutex>

#include "application/requetes/I_RequeteHttpThread.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "serialisation/versions/VersionFichier.h"
#include "transport/hachage/Hachage.h"
#include "transport/url/AutorisationBasique.h"

namespace vx {

namespace {

constexpr char16_t kAgentMiseAJour[] = u"MiseAJourModuleDeRessources";

// Guards gModuleAttache. Readers leave with their own shared pointer, so the content they use
// outlives a later replacement.
std::mutex gVerrouAttache;
PContenuModuleLangues gModuleAttache;

// Returns False on a failed open or read instead of raising. AOctets may already have been resized
// by then, so its content counts only after True.
bool LireOctets(const String& ANomFichier, Octets& AOctets) {
    try {
        TFileStream fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
        AOctets.resize(static_cast<std::size_t>(fichier.GetSize()));
        // An empty file is still a successful read; it is the parser that refuses it, for want of
        // the marker.
        if (!AOctets.empty())
            fichier.ReadBuffer(AOctets.data(), static_cast<std::int64_t>(AOctets.size()));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// One GET on the request thread; False unless the server answers "200". A
// failed exchange raises its error. The URL's login goes as Basic.
bool Telecharger(const String& AUrlTexte, Octets& ACorps) {
    TypeRequeteHttpThread r;
    r.Url = AUrlTexte;
    r.Entetes = String(u"User-Agent: ") + kAgentMiseAJour;
    const RefPtr<IRequeteHttpThread> requete = DemarrerRequeteHttpThread(r);
    requete->AttendreFin();
    // The error of the exchange is raised again on the calling thread, before the status and the
    // response are looked at.
    if (std::exception_ptr erreur = requete->GetErreur()) std::rethrow_exception(erreur);
    if (requete->GetStatut() != u"200") return false;
    ACorps = requete->GetReponse();
    return true;
}

String NomSansDossier(const String& AChemin) {
    // Without a "/" the whole text is the name; otherwise "/opt/app/textes.bin" gives
    // "textes.bin".
    const std::size_t barre = AChemin.rfind(u'/');
    return barre == String::npos ? AChemin : AChemin.substr(barre + 1);
}

String MD5Hexa(const Octets& AOctets) {
    return Hachage::MD5EnHexa(Hachage::MD5DeOctets(AOctets));
}

}  // namespace

// Parses the whole module although only its version is returned, so a file damaged after the
// version is refused too. A failed read is reported with ERROR_FILE_NOT_FOUND, refused content
// with ERROR_INVALID_DATA.
TypeVersion VersionModuleLangues(const String& ANomFichier) {
    Octets octets;
    if (!LireOctets(ANomFichier, octets))
        throw Exception(Version_RS_ErreurLectureVersion_SDS,
                        {ANomFichier, plateforme::TexteErreur(plateforme::ERROR_FILE_NOT_FOUND),
                         static_cast<std::int64_t>(plateforme::ERROR_FILE_NOT_FOUND)});
    TContenuModuleLangues contenu;
    if (!DefautModuleLangues(octets, contenu).empty())
        throw Exception(Version_RS_ErreurLectureVersion_SDS,
                        {ANomFichier, plateforme::TexteErreur(plateforme::ERROR_INVALID_DATA),
                         static_cast<std::int64_t>(plateforme::ERROR_INVALID_DATA)});
    const auto& v = contenu.Version;
    return TypeVersion{v[0], v[1], v[2], v[3]};
}

PContenuModuleLangues ModuleDeRessourcesAttache() {
    std::lock_guard verrou(gVerrouAttache);
    return gModuleAttache;
}

void AttacherModuleDeRessources(PContenuModuleLangues AModule) {
    // Declared before the lock, hence destroyed after it: if this was the last reference, the
    // former content is freed once the mutex is released.
    PContenuModuleLangues ancien;
    std::lock_guard verrou(gVerrouAttache);
    ancien = std::exchange(gModuleAttache, std::move(AModule));
}

TModuleDeRessources::TModuleDeRessources(String ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(std::move(ANomFichier)), FTraceur(ATraceur) {}

// The content is parsed into a local object and stored only once accepted, so a failure leaves
// nothing cached and the next call tries the file again.
PContenuModuleLangues TModuleDeRessources::Handle(bool AAppelantProprietaire) {
    if (!FDernierHandle) {
        Octets octets;
        auto contenu = std::make_shared<TContenuModuleLangues>();
        if (!LireOctets(FNomFichier, octets) || !DefautModuleLangues(octets, *contenu).empty())
            return nullptr;
        FDernierHandle = std::move(contenu);
    }
    // For an owning caller the exchange empties the member and hands over its reference; otherwise
    // the pointer is copied and the content stays cached.
    return AAppelantProprietaire ? std::exchange(FDernierHandle, nullptr) : FDernierHandle;
}

void TModuleDeRessources::AttacherATousLesModules() {
    TCustomTraceur::TracerChaine(FTraceur, u"Chargement de " + FNomFichier);
    // Handle gives nullptr for an unusable file, and that is attached as well: the process then
    // has no attached module.
    AttacherModuleDeRessources(Handle(true));
}

bool TModuleDeRessources::MettreAJourDepuis(const String& ACheminMiseAJour) {
    // The name is appended directly, so ACheminMiseAJour has to end with its "/".
    const String urlTexte = ACheminMiseAJour + NomSansDossier(FNomFichier);
    const TypeUrlDecomposee url = TypeUrlDecomposee::Create(urlTexte);
    // The URL's user and password stay out of the trace.
    TCustomTraceur::TracerChaine(
        FTraceur, u"Mise à jour de " + FNomFichier + u" depuis " + UrlSansIdentification(url));
    bool aJour = false;
    // This test comes before the first request, so nothing is sent to an address that is not
    // https.
    if (!url.Https) {
        TCustomTraceur::TracerChaine(
            FTraceur, ChargerChaineRessource(ModuleDeRessources_RS_HttpsExige_S), {FNomFichier});
    } else {
        const String md5 = EmpreinteServeur(urlTexte);
        Octets actuel;
        // When the local file cannot be read there is nothing to compare; aJour stays False and
        // the download below is attempted.
        if (LireOctets(FNomFichier, actuel)) {
            aJour = !md5.empty() && SameText(MD5Hexa(actuel), md5);
            TCustomTraceur::TracerChaine(FTraceur, FNomFichier + (aJour ? u" MD5 OK, pas de MAJ"
                                                                        : u" MD5 invalide, mise "
                                                                          u"à jour nécessaire"));
        }
        // Without a digest from the server there is nothing to check a download against, so none
        // is made and the update counts as failed. A content already cached by Handle is not
        // reread after a replacement.
        if (!aJour && !md5.empty()) aJour = Remplacer(urlTexte, md5);
    }
    TCustomTraceur::TracerChaine(FTraceur, aJour ? FNomFichier + u" est à jour"
                                                 : u"Échec de la mise à jour de " + FNomFichier);
    return aJour;
}

String TModuleDeRessources::EmpreinteServeur(const String& AUrlTexte) const {
    Octets corps;
    if (!Telecharger(AUrlTexte + u".md5", corps)) return {};
    // A trailing line break or blank is no part of the digest.
    return Trim(TEncodage::Windows1252().GetString(corps));
}

bool TModuleDeRessources::Remplacer(const String& AUrlTexte, const String& AMd5) const {
    Octets nouveau;
    TContenuModuleLangues contenu;
    // The checks run in this order: download, digest, then parsing. A failure at any of them
    // returns before the file on disk is touched; contenu serves the parsing check alone.
    if (!Telecharger(AUrlTexte, nouveau) || !SameText(MD5Hexa(nouveau), AMd5) ||
        !DefautModuleLangues(nouveau, contenu).empty())
        return false;
    return plateforme::EcrireFichierAtomique(Utf16VersUtf8(FNomFichier), nouveau.data(),
                                             nouveau.size(), 0644,
                                             plateforme::DroitsRemplacement::DeLExistant);
}

}  // namespace vx
