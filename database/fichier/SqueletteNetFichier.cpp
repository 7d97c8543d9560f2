/*
 * Builds the map part by part as the stream moves forward. For each section the caller hands over
 * positions and sizes; the matching Gerer method records an element, then skips the data still
 * ahead, so no content is decoded. Given a cutter, TElementSquelette reads the part's bytes itself
 * and puts the stream back, because the skip counts from the position it found.
 */
#include "database/fichier/SqueletteNetFichier.h"

#include "foundation/objects/GardeSortie.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// Moves the formatter's stream past a part whose size was checked by the reader.
void Sauter(IFormatter* AFormateur, std::int64_t ATaille) {
    TStream* flux = AFormateur->GetFlux();
    flux->SetPosition(flux->GetPosition() + ATaille);
}

}  // namespace

TElementSquelette::TElementSquelette(String ANom, TypeGenreElementSquelette AGenre,
                                     std::int64_t ADebut, std::int64_t ATaille, TStream* AStream,
                                     RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes)
    : FDebut(ADebut),
      FTaille(ATaille),
      FNom(std::move(ANom)),
      FGenre(AGenre),
      FDecoupeurDonneesBrutes(std::move(ADecoupeurDonneesBrutes)) {
    // Without a cutter or a stream the block list stays empty and the mode stays MD_Statique.
    if (!FDecoupeurDonneesBrutes || !AStream) return;
    Octets octets(static_cast<std::size_t>(ATaille));
    const std::int64_t position = AStream->GetPosition();
    // Set before the first move, so the position also comes back when the read or the cutter
    // throws.
    TGardeSortie retour([&] { AStream->SetPosition(position); });
    AStream->SetPosition(ADebut);
    if (ATaille > 0) AStream->ReadBuffer(octets.data(), ATaille);
    FModeDecoupage = FDecoupeurDonneesBrutes->GetModeDecoupage(FGenre, FNom);
    FInfosDonneesBrute = FDecoupeurDonneesBrutes->Decouper(FGenre, FNom, ADebut, octets);
    if (FModeDecoupage == MD_FonctionInfosClient)
        FDecoupeurDonneesBrutes->TraiterInfos(FGenre, FNom, FInfosDonneesBrute);
}

void TSqueletteNetFichier::AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
    FElementsSquelette.push_back(std::move(AElement));
}

TElementSquelette* TSqueletteNetFichier::GetElement(std::int32_t AIndice) const {
    return FElementsSquelette.at(static_cast<std::size_t>(AIndice)).get();
}

std::int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
    std::int32_t n = 0;
    // Example: Genres({GES_NetDonnee, GES_Commandes}) is 8 + 16 = 24; 24 >> 3 is odd, so a data
    // item counts, while 24 >> 2 is even, so the parameters do not.
    for (const auto& e : FElementsSquelette)
        if (AGenres == 0 || (AGenres >> e->FGenre) & 1u) ++n;
    return n;
}

TConstructeurSquelette::TConstructeurSquelette(
    TSqueletteNetFichier* ASquelette, RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(std::move(ADecoupeurDonneesBrutes)) {
    if (FDecoupeurDonneesBrutes)
        FSquelette->FTailleEmpreinte = FDecoupeurDonneesBrutes->GetTailleEmpreinte();
}

void TConstructeurSquelette::GererEnteteFichier(
    const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
    const TypeEnteteNetBase& AEnteteNetBase, PGestionSecret AGestionSecretChiffrement,
    std::int32_t AProduitEcrivain, std::int32_t ATypeLogicielEcrivain,
    std::int32_t APaysDistribution, const TypeVersion& AVersionBase) {
    FSquelette->FEnteteNetFichier = AEnteteFichier;
    FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
    FSquelette->FEnteteNetBase = AEnteteNetBase;
    FSquelette->FGestionSecretChiffrement = std::move(AGestionSecretChiffrement);
    FSquelette->FProduitEcrivain = AProduitEcrivain;
    FSquelette->FTypeLogicielEcrivain = ATypeLogicielEcrivain;
    FSquelette->FPaysDistribution = APaysDistribution;
    FSquelette->FVersionBase = AVersionBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormateur, std::int64_t ADebut,
                                                 std::int64_t ATailleEntete, std::int64_t ATaille) {
    // The element covers header and data, but the skip covers the data alone, as the header is
    // already read: start 100, header 10, data 50 gives bytes 100 to 160, reached from 110.
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(
        u"PARAMETRES", GES_ParametresBase, ADebut, ATailleEntete + ATaille, AFormateur->GetFlux(),
        FDecoupeurDonneesBrutes));
    Sauter(AFormateur, ATaille);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormateur, const String& ANomDonnee,
                                            std::int64_t APositionEntete,
                                            std::int64_t ATailleEntete,
                                            std::int64_t ATailleNetDonnee) {
    // The element starts at the section's marker, not at its header: marker 200, header at 206 of
    // 20 bytes, data 100 gives 6 + 20 + 100 = 126.
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(
        ANomDonnee, GES_NetDonnee, FPositionSignature,
        (APositionEntete - FPositionSignature) + ATailleEntete + ATailleNetDonnee,
        AFormateur->GetFlux(), FDecoupeurDonneesBrutes));
    Sauter(AFormateur, ATailleNetDonnee);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormateur, std::int64_t APositionEntete,
                                           std::int64_t ATailleEntete,
                                           std::int64_t ATailleCommande) {
    // Every command entry joins one contiguous element.
    if (!FElementCommandes) {
        // No stream or cutter is passed: the size still grows with later commands, so the bytes
        // cannot be cut yet.
        auto element = std::make_unique<TElementSquelette>(
            u"COMMANDES", GES_Commandes, FPositionSignature,
            (APositionEntete - FPositionSignature) + ATailleEntete + ATailleCommande, nullptr,
            nullptr);
        // The plain pointer outlives the move below and growth of the list, since the element
        // itself stays at its heap address.
        FElementCommandes = element.get();
        FSquelette->AjouterElement(std::move(element));
    } else {
        // Adds the span from this marker to the command's end. Element 400 to 445, then marker
        // 445, header at 450 of 10 bytes, command 20: adds 35, so it ends at 480. This holds only
        // if each marker follows the previous command directly.
        FElementCommandes->FTaille +=
            APositionEntete + ATailleEntete + ATailleCommande - FPositionSignature;
    }
    Sauter(AFormateur, ATailleCommande);
}

}  // namespace vx
