/*
 * Picks the formatter class that can read a stream and reports the format, version and product
 * found there. DetecterFichier opens a file and passes it to DetecterFlux, which gets a class from
 * TrouverClasse and lets a temporary formatter of that class examine the same stream. Since the
 * stream is shared, its position is saved and put back around the readings.
 */
#include "database/fichier/NetFormatter.h"

#include <filesystem>

#include "database/netbase/NetBase.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Utf.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/formats/FormatsSerialisation.h"

namespace vx {

// Gives null for a null class, a class without a method table, or a table of another kind, which
// the dynamic_cast rejects.
const TMethodesNetFormatter* MethodesNetFormatter(TClass AClasse) {
    if (!AClasse || !AClasse->Methodes) return nullptr;
    return dynamic_cast<const TMethodesNetFormatter*>(AClasse->Methodes());
}

TNetFormatter::TNetFormatter(IFichierNetBase* AFichier, PGestionChiffrementAsym AChiffrement)
    : TBinaryFormatter(&TEncodage::UTF8(), AFichier && AFichier->GetFichierReseau()
                                               ? AFichier->GetFichierReseau()->GetFlux()
                                               : nullptr),
      FFichier(AFichier),
      FGestionChiffrement(std::move(AChiffrement)) {}

// Works on the stream of AFormateur, which must not be null, whereas the constructor above accepts
// a null file.
TNetFormatter::TNetFormatter(IFormatter* AFormateur, PGestionChiffrementAsym AChiffrement)
    : TBinaryFormatter(&TEncodage::UTF8(), AFormateur->GetFlux()),
      FGestionChiffrement(std::move(AChiffrement)) {}

// A base set directly on the formatter takes precedence over the file's.
TNetBase* TNetFormatter::GetNetBase() const {
    if (FNetBase) return FNetBase;
    return FFichier ? FFichier->GetNetBase() : nullptr;
}

TypeClasseFormatSerialisation TNetFormatter::ClasseFSCommandes() {
    return TFSFichierCommandes::Classe();
}

// --- TListeNetFormatterClass ------------------------------------------------------------

TListeNetFormatterClass::TListeNetFormatterClass(PGestionChiffrementAsym AGestionChiffrement)
    : Implements(true), FGestionChiffrement(std::move(AGestionChiffrement)) {}

void TListeNetFormatterClass::AfterConstruction() {
    Implements::AfterConstruction();
    DeclarerClasses();
}

TClass TListeNetFormatterClass::GetClasseLecture(IFichierNetBase* AFichier) {
    if (!AFichier || !AFichier->GetFichierReseau()) return nullptr;
    return TrouverClasse(AFichier->GetFichierReseau(), AFichier->GetExtension());
}

TClass TListeNetFormatterClass::TrouverClasse(IFormatter* AFormateur, const String& ANom) {
    std::uint16_t signature = 0;
    TStream* flux = AFormateur->GetFlux();
    const std::int64_t position = flux->GetPosition();
    // With fewer than 2 bytes the signature stays 0, and a class may still accept the name alone.
    // Otherwise a stream at position 10 is read at 0, then returned to 10.
    if (flux->GetSize() >= 2) {
        flux->SetPosition(0);
        signature = AFormateur->ReadWord();
        flux->SetPosition(position);
    }
    // The first class to accept wins, so the order of the list matters when several would.
    for (TClass classe : FClassesLecture) {
        const TMethodesNetFormatter* m = MethodesNetFormatter(classe);
        if (m && m->AccepteSignature(signature, ANom, AFormateur)) return classe;
    }
    return nullptr;
}

std::int32_t TListeNetFormatterClass::DetecterFlux(TypeModeOuvertureFichier AMode,
                                                   IFormatter* AFormateur, const String& ANom,
                                                   TClass& AClasse, TypeVersion& AVersion,
                                                   std::uint8_t& AProduit,
                                                   PGestionSecret& AGestionSecret) {
    AVersion = {};
    AProduit = 0;
    AGestionSecret = nullptr;
    AClasse = TrouverClasse(AFormateur, ANom);
    if (!AClasse) return kDetectionFormatInconnu;
    TStream* flux = AFormateur->GetFlux();
    const std::int64_t position = flux->GetPosition();
    std::int32_t resultat = kDetectionFormatInconnu;
    {
        // Restores the position even if detection throws. Declared before the formatter, the guard
        // runs after the formatter's destruction.
        TGardeSortie retour([&] { flux->SetPosition(position); });
        // The method table needs no null test here: TrouverClasse returns only classes that have
        // one.
        Possede<TNetFormatter> f =
            MethodesNetFormatter(AClasse)->CreerSurFormateur(AFormateur, FGestionChiffrement);
        resultat =
            f->DetecterFormat(static_cast<std::uint8_t>(AMode), AVersion, AProduit, AGestionSecret);
    }
    // An accepted file needs a non-zero first version number: 0.5 becomes an unknown format, 1.0
    // stays accepted. EstVide is tested first so that Numeros()[0] exists.
    if (resultat == kDetectionAcceptee && (AVersion.EstVide() || AVersion.Numeros()[0] == 0))
        resultat = kDetectionFormatInconnu;
    return resultat;
}

std::int32_t TListeNetFormatterClass::DetecterFichier(TypeModeOuvertureFichier AMode,
                                                      const String& ANomFichier, TClass& AClasse,
                                                      TypeVersion& AVersion, std::uint8_t& AProduit,
                                                      PGestionSecret& AGestionSecret) {
    AClasse = nullptr;
    AVersion = {};
    AProduit = 0;
    AGestionSecret = nullptr;
    std::error_code erreur;
    const std::filesystem::path chemin(Utf16VersUtf8(ANomFichier));
    // With the error code this call does not throw; a failed query gives false and counts as an
    // absent file.
    if (!std::filesystem::exists(chemin, erreur)) return kDetectionFichierAbsent;
    try {
        // Read-only, others may go on reading and writing.
        TFichierReseau fichier(ANomFichier, GOF_LectureSeule, false, false, false);
        // The extension keeps its dot: "base.abc" gives ".abc".
        String extension = Utf8VersUtf16(chemin.extension().string());
        return DetecterFlux(AMode, &fichier, extension, AClasse, AVersion, AProduit,
                            AGestionSecret);
    } catch (...) {
        // DetecterFlux may have filled some results before throwing, so they are cleared again.
        AClasse = nullptr;
        AVersion = {};
        AProduit = 0;
        AGestionSecret = nullptr;
        return kDetectionIllisible;
    }
}

}  // namespace vx
