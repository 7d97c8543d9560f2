#pragma once
// "MA": the creation (Genre 0) or modification (Genre 1) of one article,
// carrying its identifier and its stored record.
//
//   body  = String item name | i32 Genre | u32 L | block (L bytes)
//   block = u32 ident | stored record (one byte array when the table
//           stores its records enciphered)
//
// The block is written by a formatter of its own (same text encoding) and
// copied whole, so a reader can keep it undecoded: the article is read only
// when its identifier or record is asked for.

#include "database/commandes/CommandeModificationArticle.h"
#include "database/netxi/ArticleNetXiSerialise.h"
#include "foundation/objects/Possede.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

VX_RESOURCESTRING(CommandeModification_RS_ArticleIndecodable,
                  u"Article de commande illisible : table inconnue");

class TCommandeModificationArticleElementaire : public TCommandeModificationArticle {
    VX_CLASSE(TCommandeModificationArticleElementaire, TCommandeModificationArticle)

public:
    static constexpr TGUID kGuidAlias = Guid("{9D4E7A10-3C25-4B86-A1F9-5E02B7C8D461}");

    explicit TCommandeModificationArticleElementaire(bool ALibererSurDernierRelease = true);
    // Captures the article's identifier and stored record now.
    TCommandeModificationArticleElementaire(TNetXi* ATable, std::uint8_t AGenre,
                                            std::uint32_t ANumero);

    std::uint8_t GetGenre() const { return FGenre; }
    // Both decode a deferred article first.
    TConteneurParametre* GetContexte();
    std::uint32_t GetIdent();
    // Whether the article is still undecoded.
    bool EstDiffere() const { return FFormateurDiffere && !FArticle; }

    void EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Appliquer(RefPtr<IResultat>& AResultat, TNetXi* ATable) override;

protected:
    ~TCommandeModificationArticleElementaire() override;

private:
    void Completer();

    std::uint8_t FGenre = 0;
    Possede<TBinaryFormatter> FFormateurDiffere;
    TypeClasseFormatSerialisation FFormatDiffere = nullptr;
    RefPtr<TArticleNetXiSerialise> FArticle;
};

}  // namespace vx
