/*
 * Gives the users database its own signature and checks or writes the product in its header. The
 * class methods let the formatter list recognise a file and create the formatter, on an existing
 * formatter or on a file object. LireEntete and EcrireEntete then rely on the users engine bound
 * to it.
 */
#include "users/base/NetFormatterBaseUtilisateurs.h"

#include "database/exceptions/ExceptionNet.h"
#include "invocation/erreurs/Erreur.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

namespace {

// Counted from the start of the header: two bytes of signature, then two of version.
constexpr std::int64_t kPositionProduitEntete = 4;

class TMethodesNetFormatterBaseUtilisateurs : public TMethodesNetFormatter {
public:
    bool AccepteSignature(std::uint16_t ASignature, const String&, IFormatter*) const override {
        return ASignature == Signature();
    }
    std::uint16_t Signature() const override { return kSignatureBaseUtilisateurs; }
    std::uint8_t Produit() const override { return kGenreBaseUtilisateurs; }
    Possede<TNetFormatter> CreerSurFormateur(IFormatter* AFormateur,
                                             PGestionChiffrementAsym AChiffrement) const override {
        return CreerPossede<TNetFormatterBaseUtilisateurs>(AFormateur, std::move(AChiffrement));
    }
    Possede<TNetFormatter> CreerSurFichier(IFichierNetBase* AFichier,
                                           PGestionChiffrementAsym AChiffrement) const override {
        return CreerPossede<TNetFormatterBaseUtilisateurs>(AFichier, std::move(AChiffrement));
    }
};

}  // namespace

const TMethodesClasse* TNetFormatterBaseUtilisateurs::MethodesDeClasse() {
    static const TMethodesNetFormatterBaseUtilisateurs methodes{};
    return &methodes;
}

void TNetFormatterBaseUtilisateurs::LireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AMode) {
    // The inherited read must come first, since it supplies the product tested below. The range
    // test precedes the narrowing to a byte, which would turn 256 into 0. Without a users engine
    // the header is refused as well.
    TNetDatabaseFormatter::LireEntete(AResultat, AMode);
    auto* base = dynamic_cast<TNetBaseUTI*>(GetNetBase());
    const std::int32_t produit = GetProduitLu();
    if (!base || produit < 0 || produit > 255 ||
        !base->ProduitAccepte(static_cast<std::uint8_t>(produit)))
        throw EExceptionLectureStream(RefPtr<IResultat>(Creer<TErreur>(
            ChargerChaineRessource(NetFormatterBaseUtilisateurs_RS_MauvaisProduit))));
}

void TNetFormatterBaseUtilisateurs::EcrireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AOption,
                                                 double ADate) {
    TStream* flux = GetFlux();
    // The header need not start at 0: if it starts at 100, the product is rewritten at 104. The
    // position is then put back to the end, or the next write would overwrite the header.
    const std::int64_t debut = flux->GetPosition();
    TNetDatabaseFormatter::EcrireEntete(AResultat, AOption, ADate);
    auto* base = dynamic_cast<TNetBaseUTI*>(GetNetBase());
    if (!base) return;
    // The product follows the signature word and the two version bytes.
    const std::int64_t fin = flux->GetPosition();
    flux->SetPosition(debut + kPositionProduitEntete);
    WriteInteger(base->Produit());
    flux->SetPosition(fin);
}

void TListeNetFormatterClassBaseUtilisateurs::DeclarerClasses() {
    // Set before the reading list, which copies it.
    FClasseEcriture = &TNetFormatterBaseUtilisateurs::ClasseStatique();
    FClassesLecture = {FClasseEcriture};
}

}  // namespace vx
