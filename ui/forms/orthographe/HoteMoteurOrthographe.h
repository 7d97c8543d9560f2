#pragma once
// What the spelling engine needs of the editor it checks: its text and
// selection, its state, its underlines and its check timer. The editor
// implements it and owns the engine; every call comes from the UI thread
// and none raises.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

enum class TTypeSoulignement : std::uint8_t {
    Pointille,  // a repeated word
    Ondule,     // a misspelt word
};

// Colour numbers of the editor's underline palette.
inline constexpr std::uint8_t kCouleurSoulignementMagenta = 5;
inline constexpr std::uint8_t kCouleurSoulignementRouge = 6;

struct TSoulignement {
    int Start = 0;  // UTF-16 units, a paragraph end counting one
    int Length = 0;
    TTypeSoulignement Type = TTypeSoulignement::Ondule;
    std::uint8_t Couleur = kCouleurSoulignementRouge;

    bool operator==(const TSoulignement&) const = default;
};

class IHoteMoteurOrthographe {
public:
    // The text as the editor gives it to its owner (trimmed when it trims),
    // a paragraph end being one character "\r\n", "\n" or U+2029.
    virtual String GetTexte() = 0;
    virtual bool Enabled() = 0;
    virtual bool ReadOnly() = 0;
    // The editor's own switch for spell checking.
    virtual bool SpellCheckingVelmont() = 0;
    // The editor's window exists (a check timer can run).
    virtual bool FenetreExiste() = 0;

    virtual int SelStart() = 0;
    virtual int SelLength() = 0;
    virtual String SelText() = 0;
    virtual void SetSelection(int AStart, int ALength) = 0;
    // Replaces the selection without the editor's change event.
    virtual void RemplacerSelection(const String& ATexte) = 0;

    // Around the marking of a check: the editor stops its change event and
    // its undo recording at the start and gives them back at the end
    // (called whatever happens in between).
    virtual void DebutVerification() = 0;
    virtual void FinVerification() = 0;
    // The underlines of the text, replacing all those shown (none: every
    // underline removed).
    virtual void Souligner(const std::vector<TSoulignement>& ASoulignements) = 0;

    // Window timer AId of the editor, (re)started with the period, or
    // stopped; its expiry calls TMoteurOrthographe::SurMinuterie(AId).
    virtual void SetTimer(std::uintptr_t AId, std::uint32_t APeriodeMs) = 0;
    virtual void KillTimer(std::uintptr_t AId) = 0;

protected:
    ~IHoteMoteurOrthographe() = default;
};

}  // namespace vx
