#include "database/donnees/CustomNetTable.h"

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, String ANom,
                                 std::initializer_list<std::uint32_t> AVersion,
                                 PChiffreurBase AChiffreurBase, bool APersistanceChiffree,
                                 TypeSensibiliteDonnees ASensibiliteDonnees)
    : TCustomNetDonnee(ANetBase, std::move(ANom)) {
    SetVersion(AVersion);
    FInfosArticle.ChiffreurBase = std::move(AChiffreurBase);
    FInfosArticle.PersistanceChiffree = APersistanceChiffree;
    FInfosArticle.SensibiliteDonnees = ASensibiliteDonnees;
    if (APersistanceChiffree) {
        auto flux = std::make_unique<TMemoryStream>();
        FFluxChiffre = flux.get();
        FFormateurChiffre = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::move(flux));
    }
}

void TCustomNetTable::AfterConstruction() {
    TCustomNetDonnee::AfterConstruction();
    // The serialiser is the concrete table's: asked once the object is whole.
    FSerialisateurArticle = CreerSerialisateurArticle(FInfosArticle);
    if (FSerialisateurArticle)
        FContexteArticle = FSerialisateurArticle->CreerConteneur(ClassName());
}

TCustomNetTable::~TCustomNetTable() {
    FFormateurChiffre.reset();
    FFluxChiffre = nullptr;
    if (FContexteArticle) FSerialisateurArticle->LibererConteneur(FContexteArticle, true);
}

const TLecteurArticleDirect* TCustomNetTable::GetLecteurArticleDirect() {
    if (!FLecteurDirectCompile) {
        FLecteurDirect = TLecteurArticleDirect::Compiler(FSerialisateurArticle.get());
        FLecteurDirectCompile = true;
    }
    return FLecteurDirect ? &*FLecteurDirect : nullptr;
}

void TCustomNetTable::ConvertirLu(RefPtr<IResultat>& AResultat, TConteneurParametre* AContexte,
                                  void* AArticle, std::int32_t AMode) {
    ConvertirEnregistrementEnArticle(AResultat, AContexte->GetAdresseValeur(), AArticle, AMode);
}

void TCustomNetTable::PreparerEcriture(RefPtr<IResultat>& AResultat, const void* AArticle,
                                       TConteneurParametre* AContexte, std::int32_t AMode,
                                       std::uint32_t ANumero) {
    FSerialisateurArticle->FinaliserValeur(AContexte->GetAdresseValeur(), false);
    ConvertirArticleEnEnregistrement(AResultat, AArticle, AContexte->GetAdresseValeur(), AMode,
                                     ANumero);
}

RefPtr<ISerialisateurParametre> CustomNetTable::CreerSerialisateurEnregistrement(
    PTypeInfo ATypeEnregistrement) {
    return CreerSerialisateurParametre(ATypeEnregistrement, {TypeInfo_TypeChaineChiffree()});
}

}  // namespace vx
