#include "testing/serveur_essai/utilisateurs/services/ServicePaysBUEssai.h"

namespace vx::essai {

template <class F>
void TServicePaysBUEssai::Modifier(std::uint32_t ANumero, F AChanger) {
    Executer([&] { ModifierArticle(B().PaysBU, ANumero, AChanger); });
}

void TServicePaysBUEssai::Creer(const String& ANom, const String& ANationalite, const String& ACode,
                                std::uint32_t& ANumeroCree) {
    Executer([&] {
        ANumeroCree = CreerArticle(B().PaysBU, [&](TypePaysBU& p) {
            p.Nom = ANom;
            p.Nationalite = ANationalite;
            p.Code = ACode;
        });
    });
}

void TServicePaysBUEssai::ModifierNom(std::uint32_t ANumero, const String& A) {
    Modifier(ANumero, [&](TypePaysBU& p) { p.Nom = A; });
}

void TServicePaysBUEssai::ModifierNationalite(std::uint32_t ANumero, const String& A) {
    Modifier(ANumero, [&](TypePaysBU& p) { p.Nationalite = A; });
}

void TServicePaysBUEssai::ModifierCode(std::uint32_t ANumero, const String& A) {
    Modifier(ANumero, [&](TypePaysBU& p) { p.Code = A; });
}

void TServicePaysBUEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerArticles(B().PaysBU, {&ANumero, 1}); });
}

RefPtr<IResultat> TServicePaysBUEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            SupprimerArticles(B().PaysBU, {&n, 1});
        });
    });
}

}  // namespace vx::essai
