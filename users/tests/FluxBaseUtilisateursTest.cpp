// A users database of the test server's kind (its tables store their
// articles as they are in memory, it keeps no file) written whole into a
// stream from memory, and read back by a copy of the same kind, as a
// console downloads a server's base at login.

#include <gtest/gtest.h>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class FluxBaseUtilisateurs : public TestTablesUTI {};

std::string Detail(IResultat* AResultat) {
    if (!AResultat) return "";
    std::string d = Utf16VersUtf8(AResultat->GetMessage());
    for (const RefPtr<IResultat>& r : AResultat->GetTousResultats())
        d += " / " + Utf16VersUtf8(r->GetMessage());
    return d;
}

TEST_F(FluxBaseUtilisateurs, UneBaseEnMemoireSeRelitDansUneCopie) {
    auto serveur = essai::TBaseUtilisateursEssai::Serveur(nullptr);
    std::uint32_t pays = 0;
    serveur->Executer([&] {
        TypePaysBU p;
        serveur->Base().PaysBU->RemplirValeursParDefaut(p);
        p.Nom = u"France";
        p.Code = u"FR";
        pays = serveur->Base().PaysBU->CreerArticleCS(p);
    });
    TMemoryStream flux;
    EcrireBaseUtilisateursDansFlux(serveur->Moteur(), flux, true);
    auto copie = essai::TBaseUtilisateursEssai::Copie();
    try {
        LireBaseUtilisateursDepuisFlux(copie->Moteur(), flux);
    } catch (const EResultat& e) {
        FAIL() << Utf16VersUtf8(e.Message()) << " : " << Detail(e.Resultat().get());
    }
    ASSERT_EQ(copie->Base().PaysBU->GetNombreArticles(), 1);
    TypePaysBU lu;
    copie->Base().PaysBU->LireExistant(pays, lu);
    EXPECT_EQ(lu.Code, u"FR");
}

}  // namespace
}  // namespace vx::tests
