#include "users/droits/DroitsFonctionnels.h"

#include <bit>

namespace vx {

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::DePlages(
    std::initializer_list<std::array<std::uint8_t, 2>> APlages) {
    TypeEnsembleDroitsFonctionnels e;
    for (const auto& [debut, fin] : APlages)
        for (std::int32_t n = debut; n <= fin; ++n) e.Inclure(static_cast<std::uint8_t>(n));
    return e;
}

std::int32_t TypeEnsembleDroitsFonctionnels::Nombre() const {
    std::int32_t n = 0;
    for (std::uint8_t o : FOctets) n += std::popcount(o);
    return n;
}

TypeEnsembleDroitsFonctionnels TypeEnsembleDroitsFonctionnels::operator*(
    const TypeEnsembleDroitsFonctionnels& A) const {
    TypeEnsembleDroitsFonctionnels r;
    for (std::int32_t i = 0; i < kTailleOctets; ++i) r.FOctets[i] = FOctets[i] & A.FOctets[i];
    return r;
}

// clang-format off
const std::array<std::uint8_t, TypeDroitsFonctionnelsAdmin::kNombreChamps>
    ElementDeChampDroitFonctionnel{
    /*   0 */   1,   3,   4,   5, 100, 102, 101,  50,  51,  52,
    /*  10 */  53,   6,   7,   8,   9,  10,  11, 192, 182, 181,
    /*  20 */  12,  13,  14,  15,  16,  17,  18,  19,  20, 190,
    /*  30 */  21,  22,  23,  24,  25,  26,  27,  33,  28, 103,
    /*  40 */  55,  30,  31,  32,  56,  57,  58,  59,  34,  35,
    /*  50 */  42,  67,  60,  68,  61,  62,  63,  64,  65,  36,
    /*  60 */  37,  38,  39,  40, 191,  66,  41,  69,  43,  44,
    /*  70 */  45,  46, 153,  47,  70,  48,  49,  71,  72,  85,
    /*  80 */ 151,  73, 152,  74, 154, 155, 156, 157, 158, 159,
    /*  90 */ 160, 161,  75,  76,  77,  78,  79, 162, 163, 164,
    /* 100 */  80, 165, 166,  81, 167, 168, 169, 170,  82, 171,
    /* 110 */ 172, 220, 173, 174, 175, 104,  83, 176, 179, 177,
    /* 120 */ 178,  84,   0,   0, 184, 185, 186, 187, 188, 189,
    /* 130 */  86,  87};
// clang-format on

TypeEnsembleDroitsFonctionnels EnsembleDepuisDroits(const TypeDroitsFonctionnelsAdmin& ADroits) {
    TypeEnsembleDroitsFonctionnels e;
    for (std::int32_t champ = 0; champ < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++champ) {
        const std::uint8_t element = ElementDeChampDroitFonctionnel[champ];
        if (element != 0 && ADroits.Champs[champ]) e.Inclure(element);
    }
    return e;
}

TypeDroitsFonctionnelsAdmin DroitsDepuisEnsemble(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
    TypeDroitsFonctionnelsAdmin d;
    for (std::int32_t champ = 0; champ < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++champ) {
        const std::uint8_t element = ElementDeChampDroitFonctionnel[champ];
        d.Champs[champ] = element != 0 && AEnsemble.Contient(element);
    }
    return d;
}

TypeEnsembleDroitsFonctionnels DroitsFonctionnelsParDefaut(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
        case GA_Admin:
            return DroitsAdministrateur();
        case GA_Modif:
            return DroitsDefautModification();
        case GA_ModifRestreinte:
        case GA_Consult:
            break;
    }
    return DroitsDefautRestreint();
}

Octets OctetsDepuisEnsemble(const TypeEnsembleDroitsFonctionnels& AEnsemble) {
    return Octets(AEnsemble.Donnees().begin(), AEnsemble.Donnees().end());
}

TypeEnsembleDroitsFonctionnels EnsembleDepuisOctets(const Octets& AOctets) {
    TypeEnsembleDroitsFonctionnels e;
    const std::size_t n =
        std::min<std::size_t>(AOctets.size(), TypeEnsembleDroitsFonctionnels::kTailleOctets);
    for (std::size_t i = 0; i < n; ++i) e.Donnees()[i] = AOctets[i];
    return e;
}

const TypeEnsembleDroitsFonctionnels& DroitsPlafondRestreint() {
    static const auto e =
        TypeEnsembleDroitsFonctionnels::DePlages({{50, 58}, {60, 87}, {100, 104}, {185, 185}});
    return e;
}

const TypeEnsembleDroitsFonctionnels& DroitsAdministrateur() {
    static const auto e = TypeEnsembleDroitsFonctionnels::DePlages({{1, 87}, {150, 192}});
    return e;
}

const TypeEnsembleDroitsFonctionnels& DroitsPlafondAdministrateur() {
    static const auto e =
        TypeEnsembleDroitsFonctionnels::DePlages({{1, 87}, {150, 192}, {220, 220}});
    return e;
}

const TypeEnsembleDroitsFonctionnels& DroitsDefautRestreint() {
    static const auto e = TypeEnsembleDroitsFonctionnels::DePlages(
        {{50, 55}, {62, 65}, {67, 71}, {75, 87}, {100, 104}, {185, 185}});
    return e;
}

const TypeEnsembleDroitsFonctionnels& DroitsDefautModification() {
    static const auto e = TypeEnsembleDroitsFonctionnels::DePlages({{1, 33},
                                                                    {38, 40},
                                                                    {42, 65},
                                                                    {67, 71},
                                                                    {73, 73},
                                                                    {75, 87},
                                                                    {150, 153},
                                                                    {155, 161},
                                                                    {164, 172},
                                                                    {175, 178},
                                                                    {180, 180},
                                                                    {183, 183},
                                                                    {190, 192}});
    return e;
}

}  // namespace vx
