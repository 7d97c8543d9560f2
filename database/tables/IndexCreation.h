#pragma once
// TIndexCreation_: the live numbers of a table in ascending order, computed
// from the table's free slots without storage of its own. The table makes
// it and frees it; it is not one of the table's hooks.

#include "database/tables/HookXi.h"

namespace vx {

class TIndexCreation_ : public TIndexXi {
public:
    explicit TIndexCreation_(TCustomXi* AXi) : TIndexXi(AXi) {}

    void Premier(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                 std::uint32_t& ANumero) override;
    void Suivant(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                 std::uint32_t& ANumero) override;
    // The r-th live number; with more than 7 free slots found by bisection.
    std::uint32_t NumeroDeRang(std::int32_t ARang) override;
    // 0 for a free slot; numbers are those of the range in use.
    std::int32_t RangDeNumero(std::uint32_t ANumero) override;
    TNumerosXi GetNumeros() override;
    std::int32_t GetNombre() override;

protected:
    ~TIndexCreation_() override = default;
};

}  // namespace vx
