#pragma once
// The last step of a PDF: its producer and author, then its protection,
// written with libqpdf. Its own translation unit, in C++17: qpdf's headers
// do not compile as C++20 under clang (a vector of a class still being
// defined), so nothing of this project's C++20 headers comes in here.

#include <string>

namespace vx {

struct TProtectionPdf {
    bool Proteger = false;
    bool Impression = true;
    std::string MotDePasseUtilisateur;  // its bytes as they are (Windows-1252)
    std::string MotDePasseProprietaire;
};

// APdf's bytes with Producer and Author set to AProducteur (UTF-8) and, with
// Proteger, 128-bit AES protection: printing as asked, reading out for
// accessibility allowed, every other change or extraction denied. Raises
// qpdf's exceptions (std::exception) on a damaged document.
std::string FinaliserPdf(const std::string& APdf, const std::string& AProducteur,
                         const TProtectionPdf& AProtection);

}  // namespace vx
