/*
 * Builds the table of translated strings and answers lookups by name or by resource identifier.
 * The constructor settles the list of languages, loads the module's texts, then lets the DRC texts
 * bind identifiers to entries and fill in missing French. One map owns the entries by lower-case
 * name, while the other only points into it. The second half keeps a single dictionary for the
 * process, created under its own lock on first request, and connects resource strings to it.
 */
#include "application/localisation/DictionnaireTraductions.h"

#include <algorithm>
#include <atomic>

#include "application/localisation/LectureTraductions.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"

namespace vx {

// ---- Creation ----

TDictionnaireTraductions::TDictionnaireTraductions(const TModuleLangues* AModule,
                                                   const std::vector<TTexteDrc>& ADrc,
                                                   bool AAjouterPrefixe)
    : FAjouterPrefixe(AAjouterPrefixe) {
    if (!AModule) throw Exception(DictionnaireTraductions_RS_InstallationIncorrecte);
    for (const auto& [langue, octets] : AModule->Chaines) FLangues.push_back(langue);
    auto francais = std::find(FLangues.begin(), FLangues.end(), kLangueFrancais);
    if (francais == FLangues.end()) {
        // French goes at the end so that the module's languages keep their positions. With two
        // languages and no French, French gets index 2 and the loop below still fills 0 and 1 from
        // the matching texts.
        FLangues.push_back(kLangueFrancais);
        FLangueDevAjoutee = true;
        francais = FLangues.end() - 1;
    }
    FIndiceLangueParDefaut = static_cast<std::size_t>(francais - FLangues.begin());
    for (std::size_t i = 0; i < AModule->Chaines.size(); ++i)
        LireChainesDeLangue(i, AModule->Chaines[i].second);
    // The DRC texts come last because AnalyserDrc supplies French only to entries that the module
    // left without it.
    for (const TTexteDrc& drc : ADrc) AnalyserDrc(drc);
}

// Finds or creates the entry, ignoring case. Entries sit behind unique_ptr, so their addresses
// survive a rehash of the map, which the raw pointers in FDictParModuleEtIdRessource depend on.
TChaineMultilingue& TDictionnaireTraductions::Entree(StringView ANom) {
    auto& e = FDictParCle[LowerCase(ANom)];
    if (!e) e = std::make_unique<TChaineMultilingue>(FLangues);
    return *e;
}

void TDictionnaireTraductions::LireChainesDeLangue(std::size_t AIndice, const Octets& AOctets) {
    for (TElementChaines& e : LireChaines(Utf8VersUtf16(AOctets.data(), AOctets.size()))) {
        TChaineMultilingue& entree = Entree(e.Cle);
        // Entries whose key contains "_RS_SP_" keep an empty prefix, even when the text read
        // carries one.
        if (e.Cle.find(u"_RS_SP_") == String::npos) entree.SetPrefixe(std::move(e.Prefixe));
        entree.SetTraductionDeLangue(AIndice, std::move(e.Texte));
    }
}

void TDictionnaireTraductions::AnalyserDrc(const TTexteDrc& ADrc) {
    TAnalyseurDrc analyseur(ADrc.Texte);
    String nom;
    std::uint32_t id = 0;
    while (analyseur.Suivante(nom, id)) {
        TChaineMultilingue& entree = Entree(nom);
        // Referencer succeeds once per entry, so a name met again is refused whether it comes from
        // the same DRC text or from another module's.
        if (!entree.Referencer()) throw Exception(DictionnaireTraductions_RS_CleEnDoublon, {nom});
        FDictParModuleEtIdRessource[{ADrc.Module, id}] = &entree;
        // A French text from the module takes precedence, and the DRC text is used only when there
        // is none.
        if (!entree.EstDefinie(FIndiceLangueParDefaut))
            entree.SetTraductionDeLangue(FIndiceLangueParDefaut, Trim(analyseur.TexteDe(nom)));
    }
}

String LireFichierDrc(const String& ANomFichier) {
    try {
        TFichierTexte fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
        String texte;
        fichier.LireContenu(texte, TEncodage::Windows1252());
        return texte;
    } catch (const Exception&) {
        return {};
    }
}

// ---- Lookups ----

TypeListeLangues TDictionnaireTraductions::GetLangues() {
    std::lock_guard verrou(FSectionCritique);
    return FLangues;
}

TypeListeLangues TDictionnaireTraductions::GetLanguesEvaluees() {
    std::lock_guard verrou(FSectionCritique);
    return TChaineMultilingue::LanguesEvaluees(FLangues, FIndiceLangueParDefaut);
}

String TDictionnaireTraductions::GetTraductionDeCle(StringView ANom) {
    std::lock_guard verrou(FSectionCritique);
    // Entree may insert into the map, so this lookup needs the lock as a writer would.
    return Entree(ANom).GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
}

String TDictionnaireTraductions::GetTraductionDeRessource(std::uint64_t AModule,
                                                          std::uint64_t AIdRessource) {
    std::lock_guard verrou(FSectionCritique);
    const auto it = FDictParModuleEtIdRessource.find({AModule, AIdRessource});
    if (it == FDictParModuleEtIdRessource.end()) return {};
    return it->second->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
}

bool TDictionnaireTraductions::ChercherTraduction(StringView ANom, String& ATraduction) {
    std::lock_guard verrou(FSectionCritique);
    // Uses find rather than Entree, so asking for an unknown name does not grow the dictionary.
    const auto it = FDictParCle.find(LowerCase(ANom));
    if (it == FDictParCle.end()) return false;
    bool definie = false;
    for (std::size_t i = 0; i < FLangues.size() && !definie; ++i)
        definie = it->second->EstDefinie(i);
    if (!definie) return false;
    ATraduction = it->second->GetTraduction(FLangues, FIndiceLangueParDefaut, FAjouterPrefixe);
    return true;
}

void TDictionnaireTraductions::PersonnaliserTraductions(
    IPersonnalisationTraductions* APersonnalisation, TypeIdLangue AIdLangue) {
    std::lock_guard verrou(FSectionCritique);
    // A language that is not loaded is skipped without error. Otherwise its position in FLangues
    // is the index under which every entry stores that translation.
    auto personnaliser = [&](TypeIdLangue ALangue) {
        const auto it = std::find(FLangues.begin(), FLangues.end(), ALangue);
        if (it == FLangues.end()) return;
        const auto indice = static_cast<std::size_t>(it - FLangues.begin());
        for (auto& [nom, entree] : FDictParCle)
            entree->PersonnaliserTraductions(*APersonnalisation, indice, ALangue);
    };
    personnaliser(AIdLangue);
    // The comparison keeps a language that is already neutral from being customised twice in one
    // call.
    if (LanguePrimaire(AIdLangue) != AIdLangue) personnaliser(LanguePrimaire(AIdLangue));
}

bool TDictionnaireTraductions::EstCharge() {
    // Both maps must hold something. Module texts without any DRC binding leave the second one
    // empty, and VerifierDictionnaireCharge then raises.
    return !FDictParCle.empty() && !FDictParModuleEtIdRessource.empty();
}

// ---- Process-wide dictionary ----

namespace {

std::mutex gVerrouSingleton;
TSingletonDictionnaireTraductions::TFournisseur gFournisseur;
RefPtr<IDictionnaireTraductions> gDictionnaire;
bool gCreationTentee = false;
// The creation reads resource strings itself: those get the code's texts.
thread_local bool tCreationEnCours = false;

bool AvecNumerosCles() {
    // The word is looked for anywhere inside each parameter, so a longer parameter that contains
    // it also turns the numbers on.
    for (const String& p : TLigneDeCommande::TousLesParametres())
        if (p.find(kNumerosClesTraduction) != String::npos) return true;
    return false;
}

}  // namespace

void TSingletonDictionnaireTraductions::DefinirFournisseur(TFournisseur AFournisseur) {
    std::lock_guard verrou(gVerrouSingleton);
    gFournisseur = std::move(AFournisseur);
}

RefPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
    // This test must precede the lock. Creation runs with gVerrouSingleton held, and a resource
    // string read by the same thread would come back here and lock a non-recursive mutex twice.
    // The flag is per thread, so other threads wait for the creation to end instead of getting
    // nullptr.
    if (tCreationEnCours) return nullptr;
    std::lock_guard verrou(gVerrouSingleton);
    if (gDictionnaire || gCreationTentee || !gFournisseur) return gDictionnaire;
    // Set before the attempt, so a failure is remembered as well. A request made with no provider
    // returns earlier and leaves the flag alone, so a provider set later still gets its chance.
    gCreationTentee = true;
    tCreationEnCours = true;
    try {
        const TSources sources = gFournisseur();
        gDictionnaire = RefPtr<IDictionnaireTraductions>(Creer<TDictionnaireTraductions>(
            sources.Module ? &*sources.Module : nullptr, sources.Drc, AvecNumerosCles()));
    } catch (const std::exception&) {
        gDictionnaire = nullptr;
    }
    tCreationEnCours = false;
    return gDictionnaire;
}

void TSingletonDictionnaireTraductions::Finaliser() {
    // Declared before the lock so that it is destroyed after it: if this was the last reference,
    // the dictionary is released with the mutex already free.
    RefPtr<IDictionnaireTraductions> ancien;
    std::lock_guard verrou(gVerrouSingleton);
    ancien = std::exchange(gDictionnaire, nullptr);
    gCreationTentee = false;
}

void InstallerTraducteurRessources() {
    DefinirTraducteurRessources([](const char* AIdentifiant, String& ATexte) {
        auto d = TSingletonDictionnaireTraductions::GetDictionnaire();
        // Returning false, with no dictionary or no translation, leaves the resource string with
        // the text from the code.
        return d && d->ChercherTraduction(Utf8VersUtf16(AIdentifiant), ATexte);
    });
}

void VerifierDictionnaireCharge() {
    auto d = TSingletonDictionnaireTraductions::GetDictionnaire();
    if (!d || !d->EstCharge()) throw Exception(DictionnaireTraductions_RS_InstallationIncorrecte);
}

}  // namespace vx
