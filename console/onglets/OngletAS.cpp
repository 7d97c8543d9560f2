#include "console/onglets/OngletAS.h"

#include "console/entites/EntiteAdministrable.h"
#include "ui/drawing/images/GestionPngImage.h"

namespace vx {

namespace {

constexpr int kNombreEtatsIcone = 3;

// Checks requested: the entity decides (the login dialog when it needs
// one); an object without entity, or whose entity went during an earlier
// check of the same activation, has no one to vouch for it. Without
// checks the activation always goes on.
void DemandeActivation(TObjetAffichage* AObjet, bool AVerifier, bool& AAccepte) {
    if (!AVerifier) return;
    TEntiteAdministrable* entite = static_cast<TAffichageAS*>(AObjet)->Entite();
    AAccepte = entite && entite->VerifierAuthentification();
}

}  // namespace

TAffichageAS::TAffichageAS(TCollectionAffichage* ACollection, StringView AID,
                           TEntiteAdministrable* AEntite)
    : TObjetAffichage(ACollection, AID),
      FGarde(AEntite ? AEntite->GetGarde() : GardeEntiteAdministrable{}) {
    OnDemandeActivation = DemandeActivation;
}

TOngletAS::TOngletAS(TCollectionAffichage* ACollection, StringView AID,
                     TEntiteAdministrable* AEntite)
    : TAffichageAS(ACollection, AID, AEntite) {
    SetSousCollection(std::make_unique<TCollectionAffichage>(this));
}

void TOngletAS::AffecterIcone(StringView ANom) {
    if (ANom.empty()) {
        FImageNormale.reset();
        FImageDesactivee.reset();
        FImageActive.reset();
        return;
    }
    // Loaded first: a missing resource leaves the three pictures together.
    TVXPngImage bande;
    bande.LoadFromResourceNameNoDPI(ANom);
    for (auto* image : {&FImageNormale, &FImageDesactivee, &FImageActive})
        if (!*image) *image = std::make_unique<TVXPngImage>();
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(*FImageNormale, bande, 0,
                                                            kNombreEtatsIcone);
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(*FImageDesactivee, bande, 1,
                                                            kNombreEtatsIcone);
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(*FImageActive, bande, 2,
                                                            kNombreEtatsIcone);
}

}  // namespace vx
