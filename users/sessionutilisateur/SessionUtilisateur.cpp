/*
 * Holds one user session's identity, data and extensions, and refuses access to much of it once
 * the session is invalidated. The constructor runs the fillers that are ready and queues the
 * others for RemplirEnAttente. Accessors that start with Verifier throw after invalidation,
 * whereas the cache clean-up, the waiting fillers and the session stack do not check. Extensions
 * live in two dictionaries, and lookups by GUID ask the cache first.
 */
#include "users/sessionutilisateur/SessionUtilisateur.h"

#include "foundation/traces/HorodatageTraces.h"

namespace vx {

TSessionUtilisateur::TSessionUtilisateur(
    TypeGenreSession AGenre, const TGUID& AIdSession, std::vector<RefPtr<IInterface>> AInterfaces,
    const TGUID& AIdInterlocuteur, Possede<TQui> AQui,
    const TypeInfosConnexionSession& AInfosConnexion,
    const std::vector<RefPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs)
    : FGenre(AGenre),
      FIdSession(AIdSession),
      FInterfaces(std::move(AInterfaces)),
      FIdInterlocuteur(AIdInterlocuteur),
      FExtensions(std::make_unique<TDictionnaireExtensions>()),
      FExtensionsCache(std::make_unique<TDictionnaireExtensions>()),
      FQui(std::move(AQui)),
      FInfosConnexion(AInfosConnexion) {
    // Fillers receive a session whose dictionaries and identity are already set, but whose
    // creation time is still 0 until the loop ends.
    for (const RefPtr<IRemplisseurSessionUtilisateur>& r : ARemplisseurs) {
        // A filler that is not concerned is dropped for good: it never enters the waiting list.
        if (!r->Concerne(this)) continue;
        if (r->EstPret())
            r->Remplir(this);
        else
            FRemplisseursEnAttente.push_back(r);
    }
    FHeureCreation = HorodatageTraces::Maintenant();
}

// The explicit order matters because FQui is declared after the dictionaries, so automatic member
// destruction would free the identity before them.
TSessionUtilisateur::~TSessionUtilisateur() {
    // The rights the dictionaries hold may point to the identity: they go first.
    FExtensionsCache->Vider();
    FExtensionsCache.reset();
    FExtensions->Vider();
    FExtensions.reset();
    FQui.reset();
}

// Nothing in the class sets FInvalide back to false, so once this throws it throws for the rest of
// the session's life.
void TSessionUtilisateur::Verifier() const {
    if (FInvalide) throw Exception(SessionUtilisateur_RS_SessionInvalide);
}

// The pointer stays owned by the session and must not be used after the session is freed.
TDictionnaireExtensions* TSessionUtilisateur::GetExtensions() {
    Verifier();
    return FExtensions.get();
}

void TSessionUtilisateur::ReinitialiserCacheQui() {
    if (FQui) FQui->ReinitialiserCache();
}

void TSessionUtilisateur::RemplirEnAttente() {
    // A pass that meets a filler still not ready keeps the whole list: the
    // fillers before it run again at the next pass.
    for (const RefPtr<IRemplisseurSessionUtilisateur>& r : FRemplisseursEnAttente) {
        if (!r->EstPret()) throw Exception(SessionUtilisateur_RS_PasPretEncore);
        r->Remplir(this);
    }
    // Reached only when every waiting filler has run, so a later call finds an empty list and does
    // nothing.
    FRemplisseursEnAttente.clear();
}

TypeGenreSession TSessionUtilisateur::GetGenre() {
    Verifier();
    return FGenre;
}

TGUID TSessionUtilisateur::GetIdSession() {
    Verifier();
    return FIdSession;
}

TGUID TSessionUtilisateur::GetIdInterlocuteur() {
    Verifier();
    return FIdInterlocuteur;
}

void TSessionUtilisateur::SetIdInterlocuteur(const TGUID& AId) {
    Verifier();
    FIdInterlocuteur = AId;
}

TDateTime TSessionUtilisateur::GetHeureCreation() {
    Verifier();
    return FHeureCreation;
}

void TSessionUtilisateur::AjouterExtensionSession(const TGUID& AGuid, IInterface* AExtension) {
    Verifier();
    FExtensions->AjouterExtension(AGuid, AExtension);
}

void TSessionUtilisateur::AjouterExtensionCache(const TGUID& AGuid, IInterface* AExtension) {
    Verifier();
    FExtensionsCache->AjouterExtension(AGuid, AExtension);
}

void TSessionUtilisateur::SupprimerExtensionCache(const TGUID& AGuid) {
    Verifier();
    FExtensionsCache->SupprimerExtension(AGuid);
}

TDictionnaireExtensions* TSessionUtilisateur::GetExtensionsCache() {
    Verifier();
    return FExtensionsCache.get();
}

// No validity check, so the cache can still be emptied after invalidation.
void TSessionUtilisateur::ViderCache() {
    if (!FExtensionsCache->EstVide()) FExtensionsCache->Vider();
}

TypeInfosConnexionSession TSessionUtilisateur::GetInfosConnexion() {
    Verifier();
    return FInfosConnexion;
}

// Returns a copy: changing it leaves the session's list alone, and its references keep the
// interfaces alive.
std::vector<RefPtr<IInterface>> TSessionUtilisateur::GetInterfaces() {
    Verifier();
    return FInterfaces;
}

// Last in, first out: after pushing A then B, calls give B, A, then null. The move hands the
// stack's reference to the caller.
RefPtr<ISessionUtilisateurComplete> TSessionUtilisateur::Depiler() {
    if (FPileSessions.empty()) return nullptr;
    RefPtr<ISessionUtilisateurComplete> sommet = std::move(FPileSessions.back());
    FPileSessions.pop_back();
    return sommet;
}

void TSessionUtilisateur::Empiler(ISessionUtilisateurComplete* ASession) {
    FPileSessions.emplace_back(ASession);
}

bool TSessionUtilisateur::ConnaitExtension(const TGUID& AGuid) {
    Verifier();
    return FExtensionsCache->Connait(AGuid) || FExtensions->Connait(AGuid);
}

// The cache is asked first, so its entry hides a lasting one with the same GUID; emptying the
// cache makes the lasting one visible again.
bool TSessionUtilisateur::TryGetExtension(const TGUID& AGuid, RefPtr<IInterface>& AExtension) {
    Verifier();
    return FExtensionsCache->TryGetNonType(AGuid, AExtension) ||
           FExtensions->TryGetNonType(AGuid, AExtension);
}

}  // namespace vx
