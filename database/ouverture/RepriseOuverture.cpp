/*
 * Brings a base file back to a whole state from the image a save left beside it, or discards that
 * image when it is incomplete or out of date. The image is read and judged first, then compared
 * with the file, and only then is the file rewritten. Each path that finds an image sets an
 * outcome and records one message in the report, which ResultatReprise later turns into a result
 * tree for the caller.
 */
#include "database/ouverture/RepriseOuverture.h"

#include <cstring>

#include "database/ouverture/FichierReprise.h"
#include "database/resultats/ResultatInformation.h"
#include "foundation/objects/Possede.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/fichiers/FluxFichierPartage.h"

namespace vx {

namespace {

// The text goes both to the report and to the trace log, so the event is logged even if the caller
// ignores the report.
void Noter(TypeCompteRenduReprise& ACompteRendu, const ChaineRessource& ARes,
           const String& ANomFichier) {
    const String texte = Format(ChargerChaineRessource(ARes), {ANomFichier});
    ACompteRendu.Traces.push_back(texte);
    TTraceSimple::Tracer(kTraceNetBase, texte, 1);
}

// Whether the stream starts with AImage.
bool CommencePar(TStream& AFlux, const Octets& AImage) {
    // Checked first so that the loop never reads past the end of the stream. An empty image
    // matches any stream, so the caller then drops it without truncating the file.
    if (AFlux.GetSize() < static_cast<std::int64_t>(AImage.size())) return false;
    AFlux.SetPosition(0);
    Octets tampon(static_cast<std::size_t>(std::min<std::int64_t>(
        TBinaryFormatter::kTailleTamponCopie, static_cast<std::int64_t>(AImage.size()))));
    std::size_t compare = 0;
    while (compare < AImage.size()) {
        // The last chunk is shortened: with a 4-byte buffer, a 10-byte image is compared as 4, 4,
        // then 2 bytes.
        const std::size_t n = std::min(tampon.size(), AImage.size() - compare);
        AFlux.ReadBuffer(tampon.data(), static_cast<std::int64_t>(n));
        if (std::memcmp(tampon.data(), AImage.data() + compare, n) != 0) return false;
        compare += n;
    }
    return true;
}

}  // namespace

TypeCompteRenduReprise ReprendreEnregistrementInterrompu(const String& ANomFichier) {
    TypeCompteRenduReprise compteRendu;
    const String nomReprise = NomFichierReprise(ANomFichier);
    Octets image;
    TypeOrigineReprise origine;
    switch (LireReprise(nomReprise, image, origine)) {
        case TypeEtatReprise::Absente:
            return compteRendu;
        case TypeEtatReprise::Incomplete:
            SupprimerReprise(ANomFichier);
            compteRendu.Issue = TypeIssueReprise::IncompleteSupprimee;
            Noter(compteRendu, RepriseOuverture_RS_RepriseIncomplete_S, nomReprise);
            return compteRendu;
        case TypeEtatReprise::Complete:
            break;
    }

    // With an origin time of 2000, a file at 1000 makes the image obsolete, while one at 2000 or
    // 3000 goes on to the content comparison.
    const TypeOrigineReprise actuel = OrigineDuFichier(ANomFichier);
    // A file older than the one the save began from was put back by hand
    // since: the image belongs to a history the file no longer follows.
    if (actuel.Taille >= 0 && origine.ModificationNs >= 0 &&
        actuel.ModificationNs < origine.ModificationNs) {
        SupprimerReprise(ANomFichier);
        compteRendu.Issue = TypeIssueReprise::DepasseeSupprimee;
        Noter(compteRendu, RepriseOuverture_RS_RepriseDepassee_S, nomReprise);
        return compteRendu;
    }

    // Writing, others may go on reading: compatible with the read-only
    // holders that a crashed writer leaves behind.
    Possede<TFichierReseau> fichier;
    // A file that cannot be opened for writing is left untouched and the image is kept, so a later
    // call can try again.
    try {
        fichier =
            CreerPossede<TFichierReseau>(ANomFichier, GOF_LectureEcriture, true, false, false);
    } catch (const Exception&) {
        compteRendu.Issue = TypeIssueReprise::Differee;
        Noter(compteRendu, RepriseOuverture_RS_RepriseDifferee_S, ANomFichier);
        return compteRendu;
    }
    try {
        TStream& flux = *fichier->GetFlux();
        // The save finished; what follows the image was appended afterwards.
        if (CommencePar(flux, image)) {
            fichier.reset();
            SupprimerReprise(ANomFichier);
            compteRendu.Issue = TypeIssueReprise::DepasseeSupprimee;
            Noter(compteRendu, RepriseOuverture_RS_RepriseDepassee_S, nomReprise);
            return compteRendu;
        }
        // From here until the sync succeeds the image is the only full copy. A failure leaves it
        // in place, and the next call can rewrite the file from the start.
        flux.SetSize(0);
        flux.SetPosition(0);
        for (std::size_t ecrit = 0; ecrit < image.size();) {
            const std::size_t n =
                std::min<std::size_t>(TBinaryFormatter::kTailleTamponCopie, image.size() - ecrit);
            flux.WriteBuffer(image.data() + ecrit, static_cast<std::int64_t>(n));
            ecrit += n;
        }
        // The bytes must reach the disk before the image is deleted; otherwise a crash could lose
        // both copies. A stream without a descriptor to sync therefore counts as a failure.
        auto* disque = dynamic_cast<TFluxFichierPartage*>(&flux);
        if (!disque || !plateforme::SynchroniserFichier(disque->Descripteur()))
            throw Exception(RepriseOuverture_RS_RepriseImpossible_S, {ANomFichier});
    } catch (const Exception&) {
        compteRendu.Issue = TypeIssueReprise::Echec;
        Noter(compteRendu, RepriseOuverture_RS_RepriseImpossible_S, ANomFichier);
        return compteRendu;
    }
    fichier.reset();
    SupprimerReprise(ANomFichier);
    compteRendu.Issue = TypeIssueReprise::Appliquee;
    Noter(compteRendu, RepriseOuverture_RS_RepriseAppliquee_S, ANomFichier);
    return compteRendu;
}

RefPtr<IResultat> ResultatReprise(const TypeCompteRenduReprise& ACompteRendu) {
    // Null means that no image was found, so callers must accept it.
    if (ACompteRendu.Traces.empty()) return nullptr;
    RefPtr<IResultat> groupe(
        Creer<TResultatInformation>(ChargerChaineRessource(RepriseOuverture_RS_Reprise)));
    for (const String& trace : ACompteRendu.Traces)
        groupe->AjouterResultat(RefPtr<IResultat>(Creer<TResultatInformation>(trace)).get());
    return groupe;
}

}  // namespace vx
