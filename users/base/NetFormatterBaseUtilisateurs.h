#pragma once
// The file format of a users database: the database-file layout under the
// signature word 341, reported as kind of base 5, whose header must name a
// product the engine accepts (TNetBaseUTI::ProduitAccepte).
// TListeNetFormatterClassBaseUtilisateurs writes and reads with that one
// class.

#include "database/fichier/NetDatabaseFormatter.h"

namespace vx {

VX_RESOURCESTRING(NetFormatterBaseUtilisateurs_RS_MauvaisProduit,
                  u"Fichier profils avec mauvais nom de produit");

inline constexpr std::uint16_t kSignatureBaseUtilisateurs = 341;
inline constexpr std::uint8_t kGenreBaseUtilisateurs = 5;

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
    VX_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)

public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;

    // Raises EExceptionLectureStream when the engine read into does not
    // accept the header's product; nothing of the file is loaded then.
    void LireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AMode) override;
    // The common header, naming the engine's product, so that the file is
    // read back by the product that wrote it.
    void EcrireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AOption, double ADate) override;

    static const TMethodesClasse* MethodesDeClasse();
};

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void DeclarerClasses() override;
};

}  // namespace vx
