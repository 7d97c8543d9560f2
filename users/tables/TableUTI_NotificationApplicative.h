#pragma once
// The notifications that the applications address to users: kind, title
// and message (enciphered), dates. Neither kind nor title is unique; the
// title index compares the clear texts with the base's cipher.
//
// The record and its table are shared with the other products of the
// family (the CP classes); the users database uses the table derived from
// them without change.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/core/DateTime.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/tables/TableUTI_NotificationApplicative.vxd.h"

namespace vx {

struct TypeNotificationApplicativeCP {
    std::uint32_t Ident{};
    TypeGenreNotificationApplicative GenreNotifApp{};
    TypeChaineChiffree Titre;
    TypeChaineChiffree Message;
    TDateTime DateExpiration{};
    TDateTime DateCreation{};
};
PTypeInfo TypeInfo_TypeNotificationApplicativeCP();
template <>
struct DescriptionType<TypeNotificationApplicativeCP> {
    static PTypeInfo Get() { return TypeInfo_TypeNotificationApplicativeCP(); }
};

class TXiNotificationApplicativeCP_Base : public TXiClientServeur<TypeNotificationApplicativeCP> {
public:
    TXiNotificationApplicativeCP_Base();

protected:
    ~TXiNotificationApplicativeCP_Base() override = default;

    TIndexComparaison_* FIndexGenreTitre = nullptr;
    TIndexComparaison_* FIndexDateCreation = nullptr;
};

class TXiNotificationApplicativeCP : public TXiNotificationApplicativeCP_Base {
protected:
    ~TXiNotificationApplicativeCP() override = default;
};

class TXiNotificationApplicative : public TXiNotificationApplicativeCP {
protected:
    ~TXiNotificationApplicative() override = default;
};

}  // namespace vx
