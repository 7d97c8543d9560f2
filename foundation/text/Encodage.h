#pragma once
// Encodings of text into bytes and back: UTF-8, UTF-16 LE and BE, US-ASCII
// (best fit: a letter with a diacritic becomes its base letter, any other
// character "?"), Windows-1252 and ISO-8859-1, on ICU.
//
// The standard encodings are shared objects, never freed; GetEncoding makes
// a new one that the caller frees with LibererEncodage.

#include <memory>
#include <string>

#include "foundation/core/Types.h"

namespace vx {

class TEncodage {
public:
    virtual ~TEncodage() = default;

    // The bytes of the text (no byte-order mark).
    virtual Octets GetBytes(StringView ATexte) const = 0;
    // The same bytes in place of AOctets' content, reusing its memory (for
    // writers that convert many texts one after the other).
    virtual void EcrireOctets(StringView ATexte, Octets& AOctets) const {
        AOctets = GetBytes(ATexte);
    }
    // The text of the bytes; bytes that cannot be decoded become U+FFFD.
    virtual String GetString(const Octet* AOctets, std::size_t ATaille) const = 0;
    String GetString(const Octets& AOctets) const {
        return GetString(AOctets.data(), AOctets.size());
    }
    // The byte-order mark written before a whole text (may be empty).
    virtual Octets GetPreamble() const = 0;
    // The code page: 65001, 1200, 1201, 20127, 1252, 28591.
    virtual int CodePage() const = 0;
    // The encoding's name ("utf-8", "windows-1252"...).
    virtual String Nom() const = 0;
    // True for the shared standard encodings (never freed).
    virtual bool EstPartage() const { return false; }

    static const TEncodage& UTF8();
    static const TEncodage& Unicode();           // UTF-16 LE
    static const TEncodage& BigEndianUnicode();  // UTF-16 BE
    static const TEncodage& ASCII();             // US-ASCII with best fit
    static const TEncodage& Windows1252();
    static const TEncodage& Latin1();  // ISO-8859-1
    // The system's single-byte ("ANSI") encoding: Windows-1252.
    static const TEncodage& Default();

    // A new encoding for a code page (one of the above, or any page ICU
    // knows); nullptr for an unknown page. Freed with LibererEncodage.
    static TEncodage* GetEncoding(int ACodePage);

    // The encoding whose byte-order mark starts the buffer (UTF-8, UTF-16 LE
    // or BE), or AParDefaut when none does; returns the mark's length.
    static int GetBufferEncoding(const Octet* AOctets, std::size_t ATaille,
                                 const TEncodage*& AEncodage, const TEncodage& AParDefaut);
};

// Frees an encoding unless it is a shared one; sets the variable to nullptr.
void LibererEncodage(const TEncodage*& AEncodage);

// Clears AEncodage, then detects a byte-order mark at the head of the buffer:
// AEncodage becomes the matching encoding (AEncodageParDefaut without a mark)
// and the result is the mark's length (0 without one).
int DetecterEncodageTampon(const Octets& ATampon, const TEncodage*& AEncodage,
                           const TEncodage& AEncodageParDefaut);

// The text converted to the encoding's bytes and back: characters that the
// encoding cannot hold come back as its replacement character.
String ConvertirParEncodage(StringView ATexte, const TEncodage& AEncodage);

}  // namespace vx
