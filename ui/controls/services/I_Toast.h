#pragma once
// The small notification ("toast") service of the window kit: the factory
// that makes a toast for a window, the toast itself, and the variable that
// holds the factory. The toast form is registered once at start-up by the
// code that owns it; a program without it shows no toast.
//
// Skinned forms and panels keep one toast each through TDetenteurToast,
// made the first time one is shown:
//
//   TDetenteurToast FToast{this};
//   FToast.Afficher(0, u"Enregistré", true);   // nothing without a factory

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TControl;

class IToast : public IInterface {
public:
    static constexpr TGUID IID = Guid("{48474FE7-0E85-4003-8F28-5EBBF1D7C980}");

    // AGenre: the toast's kind (its glyph and background colour). AEnBas:
    // at the bottom right of the owner's client area, else centred on it.
    virtual void Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) = 0;
    virtual void Masquer() = 0;
    virtual bool EstVisible() = 0;

protected:
    ~IToast() = default;
};

class IInstanciateurToast : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8B4B3C52-4EA9-4C27-8B73-18A72FA3AE57}");

    virtual RefPtr<IToast> CreerToast(TControl* AOwner) = 0;

protected:
    ~IInstanciateurToast() = default;
};

// Set once at start-up, released at exit.
extern RefPtr<IInstanciateurToast> FabriqueToast;

// A window's toast: made through FabriqueToast the first time one is shown,
// then kept and reused until the holder goes with its window. Without a
// factory every call does nothing.
class TDetenteurToast {
public:
    explicit TDetenteurToast(TControl* AProprietaire) : FProprietaire(AProprietaire) {}
    TDetenteurToast(const TDetenteurToast&) = delete;
    TDetenteurToast& operator=(const TDetenteurToast&) = delete;

    // False when no toast could be made (no factory, or it gave none).
    bool Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas);
    // Only a toast that was made is asked to close.
    void Masquer();
    bool EstVisible() const;
    IToast* Toast() const { return FToast.get(); }

private:
    TControl* FProprietaire;
    RefPtr<IToast> FToast;
};

}  // namespace vx
