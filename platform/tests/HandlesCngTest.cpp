// The handle types of the primitive-cryptography layer: one kind never
// passes where another is expected, and each is its raw value and nothing
// more.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/chiffrement/BCrypt.h"

namespace vx::plateforme {
namespace {

using Octets = std::vector<std::uint8_t>;

// Whether a value of kind THandle is accepted as the handle of each call.
template <class THandle>
constexpr bool kAccepteParHashData =
    std::is_invocable_v<decltype(&BCryptHashData), THandle, const std::uint8_t*, std::uint32_t,
                        std::uint32_t>;
template <class THandle>
constexpr bool kAccepteParEncrypt =
    std::is_invocable_v<decltype(&BCryptEncrypt), THandle, const std::uint8_t*, std::uint32_t,
                        void*, std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t,
                        std::uint32_t*, std::uint32_t>;
template <class THandle>
constexpr bool kAccepteParCreateHash =
    std::is_invocable_v<decltype(&BCryptCreateHash), THandle, BCRYPT_HASH_HANDLE*, std::uint8_t*,
                        std::uint32_t, const std::uint8_t*, std::uint32_t, std::uint32_t>;
template <class THandle>
constexpr bool kAccepteParGetProperty =
    std::is_invocable_v<decltype(&BCryptGetProperty), THandle, const char16_t*, std::uint8_t*,
                        std::uint32_t, std::uint32_t*, std::uint32_t>;

// Each call takes its own kind and no other.
static_assert(kAccepteParHashData<BCRYPT_HASH_HANDLE>);
static_assert(!kAccepteParHashData<BCRYPT_KEY_HANDLE>);
static_assert(!kAccepteParHashData<BCRYPT_ALG_HANDLE>);
static_assert(!kAccepteParHashData<HandleCng>);
static_assert(kAccepteParEncrypt<BCRYPT_KEY_HANDLE>);
static_assert(!kAccepteParEncrypt<BCRYPT_HASH_HANDLE>);
static_assert(!kAccepteParEncrypt<BCRYPT_ALG_HANDLE>);
static_assert(kAccepteParCreateHash<BCRYPT_ALG_HANDLE>);
static_assert(!kAccepteParCreateHash<BCRYPT_KEY_HANDLE>);
static_assert(!kAccepteParCreateHash<BCRYPT_HASH_HANDLE>);
// The output of a call is of its own kind too.
static_assert(!std::is_invocable_v<decltype(&BCryptCreateHash), BCRYPT_ALG_HANDLE,
                                   BCRYPT_KEY_HANDLE*, std::uint8_t*, std::uint32_t,
                                   const std::uint8_t*, std::uint32_t, std::uint32_t>);
// The property calls take any kind.
static_assert(kAccepteParGetProperty<BCRYPT_ALG_HANDLE>);
static_assert(kAccepteParGetProperty<BCRYPT_KEY_HANDLE>);
static_assert(kAccepteParGetProperty<BCRYPT_HASH_HANDLE>);

// No conversion between kinds, none from the handle of any object back to
// a kind, none to an integer.
static_assert(!std::is_convertible_v<BCRYPT_KEY_HANDLE, BCRYPT_HASH_HANDLE>);
static_assert(!std::is_convertible_v<BCRYPT_HASH_HANDLE, BCRYPT_KEY_HANDLE>);
static_assert(!std::is_convertible_v<BCRYPT_ALG_HANDLE, BCRYPT_KEY_HANDLE>);
static_assert(!std::is_convertible_v<BCRYPT_KEY_HANDLE, BCRYPT_ALG_HANDLE>);
static_assert(!std::is_convertible_v<HandleCng, BCRYPT_ALG_HANDLE>);
static_assert(!std::is_convertible_v<BCRYPT_KEY_HANDLE, std::uintptr_t>);
static_assert(std::is_convertible_v<BCRYPT_KEY_HANDLE, HandleCng>);

// Zero cost: the raw value, same size, copied as bytes.
template <class THandle>
constexpr bool kCommeSaValeur =
    sizeof(THandle) == sizeof(std::uintptr_t) && alignof(THandle) == alignof(std::uintptr_t) &&
    std::is_trivially_copyable_v<THandle>&& std::is_standard_layout_v<THandle>;
static_assert(kCommeSaValeur<BCRYPT_ALG_HANDLE> && kCommeSaValeur<BCRYPT_KEY_HANDLE> &&
              kCommeSaValeur<BCRYPT_HASH_HANDLE> && kCommeSaValeur<HandleCng>);

template <class THandle>
void VerifierAllerRetour(std::uintptr_t AValeur) {
    const THandle h = THandle::DepuisValeur(AValeur);
    EXPECT_EQ(h.Valeur(), AValeur);
    EXPECT_EQ(std::bit_cast<std::uintptr_t>(h), AValeur);
    EXPECT_EQ(HandleCng(h).Valeur(), AValeur);
    EXPECT_EQ(static_cast<bool>(h), AValeur != 0);
    EXPECT_TRUE(h == AValeur);
}

TEST(HandlesCng, LaValeurFaitLAllerRetour) {
    const std::uintptr_t valeurs[] = {0, 1, 0x21, 0x1A1, 0x7FFF'FFF0, ~std::uintptr_t{0} << 4};
    for (const std::uintptr_t v : valeurs) {
        SCOPED_TRACE(v);
        VerifierAllerRetour<BCRYPT_ALG_HANDLE>(v);
        VerifierAllerRetour<BCRYPT_KEY_HANDLE>(v);
        VerifierAllerRetour<BCRYPT_HASH_HANDLE>(v);
    }
}

TEST(HandlesCng, LesPseudoHandlesGardentLeursValeurs) {
    const struct {
        BCRYPT_ALG_HANDLE Handle;
        std::uintptr_t Valeur;
    } cas[] = {
        {BCRYPT_MD5_ALG_HANDLE, 0x21},      {BCRYPT_SHA1_ALG_HANDLE, 0x31},
        {BCRYPT_SHA256_ALG_HANDLE, 0x41},   {BCRYPT_SHA384_ALG_HANDLE, 0x51},
        {BCRYPT_SHA512_ALG_HANDLE, 0x61},   {BCRYPT_3DES_CBC_ALG_HANDLE, 0x141},
        {BCRYPT_AES_CBC_ALG_HANDLE, 0x1A1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Handle.Valeur(), c.Valeur);
        EXPECT_TRUE(EstPseudoHandleCng(c.Handle));
    }
    EXPECT_FALSE(BCRYPT_ALG_HANDLE{});
    EXPECT_EQ(BCRYPT_KEY_HANDLE{}.Valeur(), 0u);
}

TEST(HandlesCng, LesHandlesReelsGardentLeurGenreEtLeurValeur) {
    const Octets secret(16, 5);
    BCRYPT_KEY_HANDLE cle;
    ASSERT_EQ(BCryptGenerateSymmetricKey(BCRYPT_AES_CBC_ALG_HANDLE, &cle, nullptr, 0, secret.data(),
                                         16, 0),
              STATUS_SUCCESS);
    BCRYPT_HASH_HANDLE hash;
    ASSERT_EQ(BCryptCreateHash(BCRYPT_SHA256_ALG_HANDLE, &hash, nullptr, 0, nullptr, 0, 0),
              STATUS_SUCCESS);
    EXPECT_TRUE(cle);
    EXPECT_TRUE(hash);
    EXPECT_NE(cle.Valeur(), hash.Valeur());
    EXPECT_FALSE(EstPseudoHandleCng(cle));
    EXPECT_FALSE(EstPseudoHandleCng(hash));
    // A key's value, made a hash handle on purpose, is still refused by the
    // hash calls: the layer checks what lies behind the value too.
    const auto faux = BCRYPT_HASH_HANDLE::DepuisValeur(cle.Valeur());
    const std::uint8_t octet = 0;
    EXPECT_EQ(BCryptHashData(faux, &octet, 1, 0), STATUS_INVALID_HANDLE);
    // The value read back is the handle: it destroys what it stood for.
    EXPECT_EQ(BCryptDestroyKey(BCRYPT_KEY_HANDLE::DepuisValeur(cle.Valeur())), STATUS_SUCCESS);
    EXPECT_EQ(BCryptDestroyKey(cle), STATUS_INVALID_HANDLE);
    EXPECT_EQ(BCryptDestroyHash(hash), STATUS_SUCCESS);
}

}  // namespace
}  // namespace vx::plateforme
