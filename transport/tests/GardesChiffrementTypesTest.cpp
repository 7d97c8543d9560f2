// The guarded cryptography calls take exactly the handle kinds of the calls
// they guard.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/chiffrement/BCrypt.h"
#include "transport/primitives/VXBCryptExcept.h"

namespace vx {
namespace {

namespace P = plateforme;
namespace G = VXBCryptExcept;

// Names the guarded function only inside decltype, so nothing is called and each answer is known
// at compile time.
template <class THandle>
constexpr bool kHashDataAccepte =
    std::is_invocable_v<decltype(G::BCryptHashData), THandle, const std::uint8_t*, std::uint32_t,
                        std::uint32_t>;
template <class THandle>
constexpr bool kEncryptAccepte =
    std::is_invocable_v<decltype(G::BCryptEncrypt), THandle, const std::uint8_t*, std::uint32_t,
                        void*, std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t,
                        std::uint32_t*, std::uint32_t>;
// The open call writes the new handle through its first argument, so the pointer type THandle* is
// what gets tested.
template <class THandle>
constexpr bool kOuvertureAccepte =
    std::is_invocable_v<decltype(G::BCryptOpenAlgorithmProvider), THandle*, const char16_t*,
                        const char16_t*, std::uint32_t>;

static_assert(kHashDataAccepte<P::BCRYPT_HASH_HANDLE>);
// The refusals hold only while the three handle kinds are distinct types with no implicit
// conversion between them. If they all became aliases of one pointer type, this line would stop
// compiling.
static_assert(!kHashDataAccepte<P::BCRYPT_KEY_HANDLE>);
static_assert(!kHashDataAccepte<P::BCRYPT_ALG_HANDLE>);
static_assert(kEncryptAccepte<P::BCRYPT_KEY_HANDLE>);
static_assert(!kEncryptAccepte<P::BCRYPT_HASH_HANDLE>);
static_assert(kOuvertureAccepte<P::BCRYPT_ALG_HANDLE>);
static_assert(!kOuvertureAccepte<P::BCRYPT_KEY_HANDLE>);
// A guarded call answers what the platform call answers.
static_assert(
    std::is_same_v<std::invoke_result_t<decltype(G::BCryptHashData), P::BCRYPT_HASH_HANDLE,
                                        const std::uint8_t*, std::uint32_t, std::uint32_t>,
                   P::NTSTATUS>);

// Computes the same digest twice, by one platform call and by a guarded hash object fed in two
// parts, and expects equal bytes.
TEST(GardesChiffrementTypes, UnHashGardeDonneLEmpreinteDUnAppelUnique) {
    const std::string texte = "des octets hachés par parties";
    const auto* p = reinterpret_cast<const std::uint8_t*>(texte.data());
    const auto n = static_cast<std::uint32_t>(texte.size());
    std::array<std::uint8_t, 32> unique{}, parParties{};
    ASSERT_EQ(P::BCryptHash(P::BCRYPT_SHA256_ALG_HANDLE, nullptr, 0, p, n, unique.data(), 32),
              P::STATUS_SUCCESS);
    P::BCRYPT_HASH_HANDLE h;
    EXPECT_EQ(G::BCryptCreateHash(P::BCRYPT_SHA256_ALG_HANDLE, &h, nullptr, 0, nullptr, 0, 0),
              P::STATUS_SUCCESS);
    G::BCryptHashData(h, p, 3, 0);
    // The second part starts where the first ended, so 3 + (n - 3) covers all n bytes. The text
    // must keep at least 3 bytes, since n is unsigned and the subtraction would wrap.
    G::BCryptHashData(h, p + 3, n - 3, 0);
    G::BCryptFinishHash(h, parParties.data(), 32, 0);
    EXPECT_EQ(parParties, unique);
    EXPECT_EQ(P::BCryptDestroyHash(h), P::STATUS_SUCCESS);
}

}  // namespace
}  // namespace vx
