/*
 * Collects texts by kind while an installed test answers true, and describes characters by glyph
 * name and code. All calls share one state, guarded by one mutex, that holds the collections, the
 * two installed callbacks and the glyph cache. The first text stored or glyph list loaded
 * registers a late finalisation, which empties the collections and the cache.
 */
#include "foundation/traces/TracePngEcran.h"

#include <array>
#include <memory>

#include "foundation/text/Format.h"

namespace vx {

namespace {

// Ensembles is indexed by TDebugType, and an entry stays null until its first text. A null Glyphes
// means not loaded yet, while an empty list is a loaded result.
struct TEtatCollecteur {
    std::mutex Verrou;
    std::array<std::unique_ptr<TypeEnsemble<String>>, 3> Ensembles;
    std::function<bool()> TestActivation;
    std::function<std::vector<TypeNomGlyphe>()> FournisseurGlyphes;
    std::unique_ptr<std::vector<TypeNomGlyphe>> Glyphes;
    bool Inscrit = false;
};

// Made on first use and kept until the late finalisers run.
TEtatCollecteur& Etat() {
    // The object is never deleted, so a call during static destruction still finds a live mutex.
    static TEtatCollecteur* etat = new TEtatCollecteur();
    return *etat;
}

// The caller must hold Verrou, which protects Inscrit.
void InscrireSiNecessaire(TEtatCollecteur& AEtat) {
    if (AEtat.Inscrit) return;
    AEtat.Inscrit = true;
    TDebuggerListeImage::InscrireFinalisation(cfFinalisationTardive);
}

}  // namespace

void TDebuggerListeImage::Reset() {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    for (auto& e : etat.Ensembles) e.reset();
}

bool TDebuggerListeImage::Actif() {
    auto& etat = Etat();
    // The test runs on a copy, outside the lock, so it may itself call Reset or Liste without
    // deadlock.
    std::function<bool()> test;
    {
        std::lock_guard verrou(etat.Verrou);
        test = etat.TestActivation;
    }
    return test && test();
}

void TDebuggerListeImage::DefinirTestActivation(std::function<bool()> ATest) {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    etat.TestActivation = std::move(ATest);
}

void TDebuggerListeImage::Ajouter(TDebugType AType, StringView ATexte) {
    if (ATexte.empty() || ATexte == StringView(u"\0", 1)) return;
    // Actif locks the same non-recursive mutex, so it must be called before the lock below is
    // taken.
    if (!Actif()) return;
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    InscrireSiNecessaire(etat);
    auto& ensemble = etat.Ensembles[AType];
    if (!ensemble) ensemble = std::make_unique<TypeEnsemble<String>>();
    ensemble->Add(String(ATexte));
}

void TDebuggerListeImage::TraceOrnafontChar(StringView AChars) {
    Ajouter(dtOrnaChar, AChars);
}
void TDebuggerListeImage::TraceImgRessource(StringView AImgRes) {
    Ajouter(dtPng, AImgRes);
}
void TDebuggerListeImage::TraceTexteBrut(StringView ATexte) {
    Ajouter(dtTextBrut, ATexte);
}

TypeEnsemble<String> TDebuggerListeImage::Liste(TDebugType AType) {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    const auto& ensemble = etat.Ensembles[AType];
    // The copy is made under the lock, so the caller can walk it while other threads add texts.
    return ensemble ? *ensemble : TypeEnsemble<String>();
}

std::vector<TypeNomGlyphe> TDebuggerListeImage::NomsGlyphesOrnafont() {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    if (!etat.Glyphes) {
        if (!etat.FournisseurGlyphes) return {};
        InscrireSiNecessaire(etat);
        // The provider runs with the mutex held and must not call back into functions that lock
        // it.
        etat.Glyphes = std::make_unique<std::vector<TypeNomGlyphe>>(etat.FournisseurGlyphes());
    }
    return *etat.Glyphes;
}

void TDebuggerListeImage::DefinirFournisseurNomsGlyphes(
    std::function<std::vector<TypeNomGlyphe>()> AFournisseur) {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    etat.FournisseurGlyphes = std::move(AFournisseur);
    // Dropping the cache makes the next lookup ask the new provider.
    etat.Glyphes.reset();
}

String TDebuggerListeImage::DescriptionCaractere(char32_t ACode) {
    // At least four hexadecimal digits: code 65 gives #0041, preceded by the glyph's name when one
    // matches.
    const String code = Format(u"#%.4x", {static_cast<std::uint32_t>(ACode)});
    for (const auto& g : NomsGlyphesOrnafont())
        if (g.Code == ACode) return g.Nom + u" " + code;
    return code;
}

void TDebuggerListeImage::Finaliser() {
    auto& etat = Etat();
    std::lock_guard verrou(etat.Verrou);
    for (auto& e : etat.Ensembles) e.reset();
    etat.Glyphes.reset();
    // Lets the next use register again; the installed callbacks are kept.
    etat.Inscrit = false;
}

}  // namespace vx
