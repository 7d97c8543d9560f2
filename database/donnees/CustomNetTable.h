#pragma once
// TCustomNetTable: what every table item of a database needs beside the
// steps of TCustomNetDonnee: the description of its stored record (its
// cipher, whether records are stored enciphered, their sensitivity), the
// serialiser of the stored record and one container that holds the record
// being written or read, and, for enciphered storage, the formatter and
// stream where a record is produced before it is enciphered.
//
// The stored record may differ from the article in memory (older files
// keep older records): each concrete table converts between the two.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "database/donnees/CustomNetDonnee.h"
#include "database/donnees/LecteurArticleDirect.h"
#include "foundation/objects/Possede.h"
#include "foundation/types/TypeInfo.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "invocation/descriptions/ISerialisateurParametre.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.vxd.h"

namespace vx {

struct TypeInfosArticle {
    PChiffreurBase ChiffreurBase;
    bool PersistanceChiffree = false;
    TypeSensibiliteDonnees SensibiliteDonnees = SD_Normale;
};

class TCustomNetTable : public TCustomNetDonnee {
    VX_CLASSE(TCustomNetTable, TCustomNetDonnee)

public:
    TCustomNetTable(TNetBase* ANetBase, String ANom, std::initializer_list<std::uint32_t> AVersion,
                    PChiffreurBase AChiffreurBase, bool APersistanceChiffree,
                    TypeSensibiliteDonnees ASensibiliteDonnees);

    const TypeInfosArticle& GetInfosArticle() const { return FInfosArticle; }
    ISerialisateurParametre* GetSerialisateurArticle() const { return FSerialisateurArticle.get(); }
    TConteneurParametre* GetContexteArticle() const { return FContexteArticle; }
    // The reader that puts a stored record straight into its memory, made
    // on first use; nullptr when the record's shape leaves it to the
    // serialiser.
    const TLecteurArticleDirect* GetLecteurArticleDirect();
    // Nil unless records are stored enciphered.
    TBinaryFormatter* GetFormateurChiffre() const { return FFormateurChiffre.get(); }
    TMemoryStream* GetFluxChiffre() const { return FFluxChiffre; }
    const RefPtr<IErreur>& GetErreur() const { return FErreur; }
    void SetErreur(RefPtr<IErreur> AErreur) { FErreur = std::move(AErreur); }

    // The stored record of AContexte into the article.
    void ConvertirLu(RefPtr<IResultat>& AResultat, TConteneurParametre* AContexte, void* AArticle,
                     std::int32_t AMode);
    // The article into AContexte's stored record, emptied first.
    void PreparerEcriture(RefPtr<IResultat>& AResultat, const void* AArticle,
                          TConteneurParametre* AContexte, std::int32_t AMode,
                          std::uint32_t ANumero);

    // Overridable operations.
    virtual RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(
        const TypeInfosArticle& AInfos) = 0;
    virtual RefPtr<IInterface> GetInterfaceOptionnelle3() { return nullptr; }
    virtual void ConvertirEnregistrementEnArticle(RefPtr<IResultat>& AResultat,
                                                  const void* AEnregistrement, void* AArticle,
                                                  std::int32_t AMode) = 0;
    virtual void ConvertirArticleEnEnregistrement(RefPtr<IResultat>& AResultat,
                                                  const void* AArticle, void* AEnregistrement,
                                                  std::int32_t AMode, std::uint32_t ANumero) = 0;
    virtual std::int32_t GetNombreArticles() = 0;
    virtual void SurAjoutEtat(std::uint32_t /*ABit*/) {}
    // The answer of the last table is what the engine's RetirerEtat returns.
    virtual bool SurRetraitEtat(std::uint32_t /*ABit*/) { return true; }
    virtual void SurEvenementTable() {}
    // AArticle: the record as the table now holds it.
    virtual void ApresChargementArticle(RefPtr<IResultat>& AResultat,
                                        const void* /*AEnregistrement*/, std::uint32_t /*ANumero*/,
                                        const void* /*AArticle*/) {
        AResultat = nullptr;
    }

protected:
    ~TCustomNetTable() override;
    void AfterConstruction() override;

private:
    TypeInfosArticle FInfosArticle;
    RefPtr<IErreur> FErreur;
    RefPtr<ISerialisateurParametre> FSerialisateurArticle;
    TConteneurParametre* FContexteArticle = nullptr;
    std::optional<TLecteurArticleDirect> FLecteurDirect;
    bool FLecteurDirectCompile = false;
    Possede<TBinaryFormatter> FFormateurChiffre;
    TMemoryStream* FFluxChiffre = nullptr;  // the formatter's
};

namespace CustomNetTable {

// The serialiser of a stored record type; a record that holds a plain
// enciphered string (a field that would be written deciphered) is refused
// ("Type interdit dans une structure de ce genre").
RefPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(PTypeInfo ATypeEnregistrement);

}  // namespace CustomNetTable

}  // namespace vx
